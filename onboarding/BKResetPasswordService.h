#pragma once

#include "core/BKService.h"
#include "onboarding/BKResetPasswordServiceDelegate.h"

#include <memory>
#include <string_view>

// "reset+": asks the server to start a passcode reset; the server sends a verification code to the
// registered number. The command word is "reset+" followed by BKResetDeviceDescription of the device,
// made once at creation; there are no fields, and the version ends the request. A status-200 reply is
// passed on whole without the base's parsing (no tap sound, no archive row); any other status is parsed
// by the base and its text reported as the failure. It stores nothing.
class BKResetPasswordService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKResetPasswordService";
    // The start of the command word, under which the registry knows the class.
    static constexpr std::string_view kCommandName = "reset+";

    static std::shared_ptr<BKResetPasswordService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKResetPasswordServiceDelegate.
    std::shared_ptr<BKResetPasswordServiceDelegate> delegate() const {
        return delegateAs<BKResetPasswordServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKResetPasswordServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKResetPasswordService() = default;
};
