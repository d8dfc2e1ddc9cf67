#pragma once

#include "core/BKService.h"
#include "onboarding/BKLogin4SimCardServiceDelegate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The login by the SIM card's signature, in three types:
//   0 "msspsave": the first login after installation, no field; its reply brings the user code;
//   1 "mssplgn":  every later login, no field;
//   2 "mssplgna": the login with the application passcode (`passcode`, the one field) after type 1 was
//                 answered "NOTACTIVATED".
// No version ends the request. The command reads its bare reply itself (no tap sound, no archive row):
// - a status other than 200: serviceFailedWithError, code 400, with the localised text ("http.503" /
//   "http.504" for those statuses);
// - type 2: accepted, whatever the body;
// - type 1: "OK" accepted, "NOTACTIVATED" asks for the passcode, anything else is a refusal with the
//   localised text;
// - type 0: the value of the first "key=value" pair becomes the user code when it passes
//   BKIsAcceptableUserCode, then loginSimCardAfterInstallationRegisterMobile; a value that fails, or a
//   reply without such a pair, stores nothing and is a refusal with the localised
//   "APPLICATION_UI_INVALIDUSER". A replay stores nothing.
// Other types have no command word, so the request builder refuses to send them.
class BKLogin4SimCardService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKLogin4SimCardService";
    // The word of type 1, under which the registry knows the class.
    static constexpr std::string_view kCommandName = "mssplgn";

    static constexpr std::int32_t kLoginTypeAfterInstallation = 0;
    static constexpr std::int32_t kLoginTypeSimCard = 1;
    static constexpr std::int32_t kLoginTypeWithPasscode = 2;

    static std::shared_ptr<BKLogin4SimCardService> create(std::int32_t loginType = kLoginTypeSimCard);

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKLogin4SimCardServiceDelegate.
    std::shared_ptr<BKLogin4SimCardServiceDelegate> delegate() const {
        return delegateAs<BKLogin4SimCardServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKLogin4SimCardServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    std::int32_t loginType() const { return loginType_; }
    const std::string& passcode() const { return passcode_; }
    void setPasscode(std::string passcode) { passcode_ = std::move(passcode); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    explicit BKLogin4SimCardService(std::int32_t loginType) : loginType_(loginType) {}

    void decodeFirstLogin(BKLogin4SimCardServiceDelegate* receiver, const std::string& text);

    std::int32_t loginType_;
    std::string passcode_;
};
