#pragma once

#include "accounts/BKAddAccountServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "new": registers an account for mobile banking: sends its 13-digit number and its password (at most 4
// characters). A data reply carries the customer's account list, which replaces every `Account` row
// in one save (a replay of a stored reply leaves the rows alone), and is worded as the localised message key
// used as a format over the first message parameter. A data reply that does not fit that layout becomes
// "ERR_BAD_FORMAT" and changes nothing. The text is complete before the delegate is told.
class BKAddAccountService final : public BKService {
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
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKAddAccountService() = default;

    // The success text of a data reply, or nothing when the reply lacks what it needs.
    std::optional<std::string> successText() const;
    std::string accountNumber_;
    std::string accountPassoword_;
};
