#pragma once

#include "core/BKService.h"
#include "onboarding/BKMobileChangeStepOneServiceDelegate.h"

#include <memory>
#include <string>
#include <string_view>

// "cm1": names the new mobile number (country code and number, the one field), to which the server
// sends a verification code. The base parses and archives the reply; the action code "0" is the
// success, everything else (HTTP failures, which carry no action code, included) the other message,
// each with the parsed message. Nothing is stored: the new number travels to "cm2" with the screens.
class BKMobileChangeStepOneService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKMobileChangeStepOneService";
    static constexpr std::string_view kCommandName = "cm1";

    static std::shared_ptr<BKMobileChangeStepOneService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKMobileChangeStepOneServiceDelegate.
    std::shared_ptr<BKMobileChangeStepOneServiceDelegate> delegate() const {
        return delegateAs<BKMobileChangeStepOneServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKMobileChangeStepOneServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string number) { mobileNumber_ = std::move(number); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKMobileChangeStepOneService() = default;

    std::string mobileNumber_;
};
