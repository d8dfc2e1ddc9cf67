#pragma once

#include "core/BKService.h"
#include "onboarding/BKMobileChangeStepTwoServiceDelegate.h"

#include <memory>
#include <string>
#include <string_view>

// "cm2": sends the new mobile number and the verification code that "cm1" brought to it. The base
// parses the reply; it is never archived, because an accepted reply carries the new user code. An
// accepted reply is a data reply with the action code "0" whose first data field is the new user code:
// when that code passes BKIsAcceptableUserCode, the Touch ID item of the old number is deleted, then the
// new number and the code are stored, and the text is the localised message key. A code that fails the
// rule stores nothing and gives the localised "APPLICATION_UI_INVALIDUSER"; a data reply without a data
// field stores nothing and gives "ERR_BAD_FORMAT". Any other reply passes its parsed text unchanged. A
// replayed reply is worded the same way but stores and deletes nothing. The delegate hears every reply.
class BKMobileChangeStepTwoService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKMobileChangeStepTwoService";
    static constexpr std::string_view kCommandName = "cm2";

    static std::shared_ptr<BKMobileChangeStepTwoService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKMobileChangeStepTwoServiceDelegate.
    std::shared_ptr<BKMobileChangeStepTwoServiceDelegate> delegate() const {
        return delegateAs<BKMobileChangeStepTwoServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKMobileChangeStepTwoServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string number) { mobileNumber_ = std::move(number); }
    const std::string& ConfirmCode() const { return confirmCode_; }
    void setConfirmCode(std::string code) { confirmCode_ = std::move(code); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKMobileChangeStepTwoService() = default;

    void acceptDataReply();

    std::string mobileNumber_;
    std::string confirmCode_;
};
