#pragma once

#include "accounts/BKDeleteAccountServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "rmv": removes an account from mobile banking: sends the row's account number. A data reply carries the
// customer's account list, which replaces every `Account` row in one save (a replay of a stored reply leaves
// the rows alone), and is worded as the localised message key used as a format over the first message
// parameter, and also over the second when it is there and not empty. A data reply that does not fit that
// layout becomes "ERR_BAD_FORMAT" and changes nothing. The text is complete before the delegate is told.
class BKDeleteAccountService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKDeleteAccountService";
    static constexpr std::string_view kCommandName = "rmv";

    static std::shared_ptr<BKDeleteAccountService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKDeleteAccountServiceDelegate.
    std::shared_ptr<BKDeleteAccountServiceDelegate> delegate() const {
        return delegateAs<BKDeleteAccountServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKDeleteAccountServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKDeleteAccountService() = default;

    // The success text of a data reply, or nothing when the reply lacks what it needs.
    std::optional<std::string> successText() const;
    std::string accountNumber_;
};
