#pragma once

#include "core/BKService.h"
#include "onboarding/BKLoginServiceDelegate.h"

#include <memory>
#include <string>
#include <string_view>

// "lgn": logs a registered device in with its passcode, the one field, sent after a blank and with no
// version after it. The command reads its bare reply itself (BKDecodeLoginReply): no tap sound, no
// archive row, no split. "OK" is the success whatever the status; without a delegate nothing else is
// read. Then "password.locked" (with a status other than 503 and 504) is the lock, and anything else a
// refusal with the text looked up in the string table. It stores nothing.
class BKLoginService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKLoginService";
    static constexpr std::string_view kCommandName = "lgn";

    static std::shared_ptr<BKLoginService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKLoginServiceDelegate.
    std::shared_ptr<BKLoginServiceDelegate> delegate() const { return delegateAs<BKLoginServiceDelegate>(); }
    void setDelegate(std::weak_ptr<BKLoginServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& Passcode() const { return passcode_; }
    void setPasscode(std::string passcode) { passcode_ = std::move(passcode); }
    // Whether the passcode came from the Touch ID item; never sent, read back by the delegate when the
    // login is refused.
    bool touchId() const { return touchId_; }
    void setTouchId(bool fromTouchId) { touchId_ = fromTouchId; }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKLoginService() = default;

    std::string passcode_;
    bool touchId_ = false;
};
