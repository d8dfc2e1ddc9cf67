#pragma once

#include "core/BKService.h"
#include "onboarding/BKChangePasscodeServiceDelegate.h"

#include <memory>
#include <string>
#include <string_view>

// "cpw": changes the application passcode; the fields are the current and the new passcode (the
// confirmation stays on the device). The base parses and archives the reply; a reply whose message key
// is "password.locked" is the lock, every other reply goes to the delegate with the parsed message. It
// stores nothing.
class BKChangePasscodeService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKChangePasscodeService";
    static constexpr std::string_view kCommandName = "cpw";

    static std::shared_ptr<BKChangePasscodeService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKChangePasscodeServiceDelegate.
    std::shared_ptr<BKChangePasscodeServiceDelegate> delegate() const {
        return delegateAs<BKChangePasscodeServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKChangePasscodeServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& CurrentPasscode() const { return currentPasscode_; }
    void setCurrentPasscode(std::string passcode) { currentPasscode_ = std::move(passcode); }
    const std::string& NewPasscode() const { return newPasscode_; }
    void setNewPasscode(std::string passcode) { newPasscode_ = std::move(passcode); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKChangePasscodeService() = default;

    std::string currentPasscode_;
    std::string newPasscode_;
};
