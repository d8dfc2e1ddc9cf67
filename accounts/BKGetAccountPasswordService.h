#pragma once

#include "accounts/BKGetAccountPasswordServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "gap": obtains an account's password by proving possession of a card. The fields are the 16-digit
// card number without separators, the card's second password and the 13-digit account number. After
// the base parsing, a text that came with exactly one message parameter has every "[0]" replaced by
// that parameter's localised text; a data reply (the server sends none) becomes "ERR_BAD_FORMAT". Its
// replies are never archived. The text is complete before the delegate is told, so a replay without a
// delegate reads it from parsedMessage().
class BKGetAccountPasswordService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKGetAccountPasswordService";
    static constexpr std::string_view kCommandName = "gap";

    static std::shared_ptr<BKGetAccountPasswordService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKGetAccountPasswordServiceDelegate.
    std::shared_ptr<BKGetAccountPasswordServiceDelegate> delegate() const {
        return delegateAs<BKGetAccountPasswordServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKGetAccountPasswordServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& CardPassword() const { return cardPassword_; }
    void setCardPassword(std::string value) { cardPassword_ = std::move(value); }
    // The 13-digit account number (not the `accountcode`).
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKGetAccountPasswordService() = default;

    std::string cardNumber_;
    std::string cardPassword_;
    std::string accountNumber_;
};
