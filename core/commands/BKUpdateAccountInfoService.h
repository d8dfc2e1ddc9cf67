#pragma once

#include "core/BKLocalization.h"
#include "core/commands/BKAccountListCommand.h"
#include "core/commands/BKUpdateAccountInfoServiceDelegate.h"

#include <string>
#include <vector>

// "lif": fetches the account list without changing it (the main menu sends it in the background); its
// replies are never archived. Its data reply is worded as the localised "acc.lif", whatever the
// reply's key; the account list in it is stored.
class BKUpdateAccountInfoService final
    : public BKAccountListCommand<BKUpdateAccountInfoService, BKUpdateAccountInfoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKUpdateAccountInfoService", "lif").neverArchived();
    static constexpr auto kDelegateMessage =
        &BKUpdateAccountInfoServiceDelegate::updateAccountInfoServiceSeccessWithString;

    std::vector<std::string> requestFields() const { return {}; }
    static std::optional<std::string> successText(const BKReply&) { return BKLocalizedString("acc.lif"); }

private:
    friend BKCommand;
    BKUpdateAccountInfoService() = default;
};
