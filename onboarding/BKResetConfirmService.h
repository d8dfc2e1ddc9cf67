#pragma once

#include "core/BKService.h"
#include "onboarding/BKResetConfirmServiceDelegate.h"

#include <memory>
#include <string>
#include <string_view>

// "rstfin": finishes a passcode reset with the verification code, the account number, the whole card
// number, the card's second PIN and the new passcode, each after a "+" directly behind the word, then
// the version. A status-200 reply is the new user code, read without the base's parsing (never archived,
// no tap sound): when a delegate is set and the body passes BKIsAcceptableUserCode, it becomes the
// user code and the delegate hears resetConfirmServiceWithPassCode; a body that fails the rule (a proxy's
// page, say) stores nothing and is reported as a failure with the localised "APPLICATION_UI_INVALIDUSER"
// ("ERR_BAD_FORMAT" for the server's "rcvmsgincorrect").
// Any other status is parsed by the base and its text reported as the failure. A replay stores nothing.
class BKResetConfirmService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKResetConfirmService";
    static constexpr std::string_view kCommandName = "rstfin";

    static std::shared_ptr<BKResetConfirmService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKResetConfirmServiceDelegate.
    std::shared_ptr<BKResetConfirmServiceDelegate> delegate() const {
        return delegateAs<BKResetConfirmServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKResetConfirmServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& ConfirmCode() const { return confirmCode_; }
    void setConfirmCode(std::string code) { confirmCode_ = std::move(code); }
    const std::string& accNo() const { return accNo_; }
    void setAccNo(std::string number) { accNo_ = std::move(number); }
    // The whole 16-digit card number, without separators.
    const std::string& card4last() const { return card4last_; }
    void setCard4last(std::string number) { card4last_ = std::move(number); }
    const std::string& card2pin() const { return card2pin_; }
    void setCard2pin(std::string pin) { card2pin_ = std::move(pin); }
    const std::string& Passcode() const { return passcode_; }
    void setPasscode(std::string passcode) { passcode_ = std::move(passcode); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKResetConfirmService() = default;

    std::string confirmCode_;
    std::string accNo_;
    std::string card4last_;
    std::string card2pin_;
    std::string passcode_;
};
