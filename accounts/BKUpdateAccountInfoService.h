#pragma once

#include "accounts/BKAccountListService.h"
#include "accounts/BKUpdateAccountInfoServiceDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "lif": fetches the account list without changing it (the main menu sends it in the background); its
// replies are never archived. Its data reply is worded as the localised "acc.lif", whatever the
// reply's key; the account list in it is stored as BKAccountListService says.
class BKUpdateAccountInfoService final : public BKAccountListService {
public:
    static constexpr std::string_view kClassName = "BKUpdateAccountInfoService";
    static constexpr std::string_view kCommandName = "lif";

    static std::shared_ptr<BKUpdateAccountInfoService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKUpdateAccountInfoServiceDelegate.
    std::shared_ptr<BKUpdateAccountInfoServiceDelegate> delegate() const {
        return delegateAs<BKUpdateAccountInfoServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKUpdateAccountInfoServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

private:
    BKUpdateAccountInfoService() = default;

    std::optional<std::string> successText() const override;
    void reportToDelegate() override;
};
