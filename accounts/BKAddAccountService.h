#pragma once

#include "accounts/BKAccountListService.h"
#include "accounts/BKAddAccountServiceDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "new": registers an account for mobile banking: sends its 13-digit number and its password (at most 4
// characters). Its data reply is worded as the localised message key used as a format over the first
// message parameter; the account list in it is stored as BKAccountListService says.
class BKAddAccountService final : public BKAccountListService {
public:
    static constexpr std::string_view kClassName = "BKAddAccountService";
    static constexpr std::string_view kCommandName = "new";

    static std::shared_ptr<BKAddAccountService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKAddAccountServiceDelegate.
    std::shared_ptr<BKAddAccountServiceDelegate> delegate() const {
        return delegateAs<BKAddAccountServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKAddAccountServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassoword() const { return accountPassoword_; }
    void setAccountPassoword(std::string value) { accountPassoword_ = std::move(value); }

    void requestMessage() override;

private:
    BKAddAccountService() = default;

    std::optional<std::string> successText() const override;
    void reportToDelegate() override;
    std::string accountNumber_;
    std::string accountPassoword_;
};
