#pragma once

#include "accounts/BKUpdateAccountInfoServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "lif": fetches the account list without changing it (the main menu sends it in the background); its
// replies are never archived. A data reply carries the customer's account list, which replaces every
// `Account` row in one save (a replay of a stored reply leaves the rows alone), and is worded as the
// localised "acc.lif", whatever the reply's key. A data reply that does not fit that layout becomes
// "ERR_BAD_FORMAT" and changes nothing. The text is complete before the delegate is told.
class BKUpdateAccountInfoService final : public BKService {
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

    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKUpdateAccountInfoService() = default;

    // The success text of a data reply, or nothing when the reply lacks what it needs.
    std::optional<std::string> successText() const;
};
