#pragma once

#include "accounts/BKAccountListService.h"
#include "accounts/BKSetDefaultAccountServiceDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "def": makes an account the default one: sends the row's account number. Its data reply is worded as
// the localised message key used as a format over the first message parameter; the account list in it
// is stored as BKAccountListService says.
class BKSetDefaultAccountService final : public BKAccountListService {
public:
    static constexpr std::string_view kClassName = "BKSetDefaultAccountService";
    static constexpr std::string_view kCommandName = "def";

    static std::shared_ptr<BKSetDefaultAccountService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKSetDefaultAccountServiceDelegate.
    std::shared_ptr<BKSetDefaultAccountServiceDelegate> delegate() const {
        return delegateAs<BKSetDefaultAccountServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKSetDefaultAccountServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    void requestMessage() override;

private:
    BKSetDefaultAccountService() = default;

    std::optional<std::string> successText() const override;
    void reportToDelegate() override;
    std::string accountNumber_;
};
