#pragma once

#include "core/BKService.h"
#include "onboarding/BKLogin4TouchIDServiceDelegate.h"

#include <memory>
#include <string>
#include <string_view>

// "lgn" sent by the Touch ID enrolment with a typed passcode that is to be stored once the server has
// accepted it. Request and reply are those of BKLoginService; only the delegate protocol differs. The
// registry knows it by class name only (the word "lgn" belongs to BKLoginService).
class BKLogin4TouchIDService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKLogin4TouchIDService";
    static constexpr std::string_view kCommandName = "lgn";

    static std::shared_ptr<BKLogin4TouchIDService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKLogin4TouchIDServiceDelegate.
    std::shared_ptr<BKLogin4TouchIDServiceDelegate> delegate() const {
        return delegateAs<BKLogin4TouchIDServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKLogin4TouchIDServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& Passcode() const { return passcode_; }
    void setPasscode(std::string passcode) { passcode_ = std::move(passcode); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKLogin4TouchIDService() = default;

    std::string passcode_;
};
