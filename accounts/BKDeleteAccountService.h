#pragma once

#include "accounts/BKAccountListService.h"
#include "accounts/BKDeleteAccountServiceDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "rmv": removes an account from mobile banking: sends the row's account number. Its data reply is worded
// as the localised message key used as a format over the first message parameter, and also over the
// second when it is there and not empty; the account list in it is stored as BKAccountListService says.
class BKDeleteAccountService final : public BKAccountListService {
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

private:
    BKDeleteAccountService() = default;

    std::optional<std::string> successText() const override;
    void reportToDelegate() override;
    std::string accountNumber_;
};
