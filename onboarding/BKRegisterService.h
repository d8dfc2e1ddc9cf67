#pragma once

#include "core/BKService.h"
#include "onboarding/BKRegisterServiceDelegate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The three steps of a first run, chosen by the register type:
//   0 "register": the device identifier and a description of the device (see BKDeviceDescription.h);
//   1 "confirm":  the verification code the server sent by SMS (`ConfirmCode`);
//   2 "save":     the passcode the user created or already has (`Passcode`).
// The field follows the command word after a "+" and no version ends the request. The command decodes
// its whole reply itself: no tap sound, no archive row. Exactly one outcome follows each reply:
// - a body beginning "w.code01", whatever the status: serviceWafFailedAndGoMobilePage with the body
//   without its marks, and NO;
// - status 200: "register" accepts "OK"; "confirm" accepts "OK2" (not registered at the bank's
//   mobile-banking centre) and "OK3" (registered), which set that flag of the settings, and "OK5" is the
//   permanent failure; any other text is error 11 with the text unchanged. "save" reads "password.locked"
//   as the permanent failure; otherwise it takes the value of the first "key=value" pair as the user code
//   and stores it when BKIsAcceptableUserCode passes; a value that fails, or a reply without such a pair,
//   stores nothing and takes the firewall path with the localised "APPLICATION_UI_INVALIDUSER" and YES;
// - any other status: "password.locked" is the permanent failure; anything else is error 400 with the
//   localised text ("http.503" / "http.504" for those statuses).
// Success is registerServiceRegisterMobile with the settings' mobile number. A replayed reply (see
// BKService::replayStoredReply) stores nothing. Types other than 0, 1 and 2 have no command word, so the
// request builder refuses to send them.
class BKRegisterService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKRegisterService";
    // The word of type 0, under which the registry knows the class; the types are chosen at creation.
    static constexpr std::string_view kCommandName = "register";

    static constexpr std::int32_t kRegisterTypeRegister = 0;
    static constexpr std::int32_t kRegisterTypeConfirm = 1;
    static constexpr std::int32_t kRegisterTypeSave = 2;

    // A command of one register type, with the command word of that type.
    static std::shared_ptr<BKRegisterService> create(std::int32_t registerType = kRegisterTypeRegister);

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKRegisterServiceDelegate.
    std::shared_ptr<BKRegisterServiceDelegate> delegate() const {
        return delegateAs<BKRegisterServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKRegisterServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    std::int32_t RegisterType() const { return registerType_; }
    const std::string& ConfirmCode() const { return confirmCode_; }
    void setConfirmCode(std::string code) { confirmCode_ = std::move(code); }
    const std::string& Passcode() const { return passcode_; }
    void setPasscode(std::string passcode) { passcode_ = std::move(passcode); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    explicit BKRegisterService(std::int32_t registerType) : registerType_(registerType) {}

    void decodeAcceptedStatus(const std::string& text);
    void decodeSaveReply(const std::string& text);
    void reportSuccess();
    void reportPermanentFailure();
    void reportError(long code, const std::string& description);
    void reportWafFailure(const std::string& text, bool goMobilePage);

    std::int32_t registerType_;
    std::string confirmCode_;
    std::string passcode_;
};
