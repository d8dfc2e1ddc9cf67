#pragma once

#include "core/BKService.h"
#include "onboarding/BKActivateLogin4SimCardServiceDelegate.h"

#include <memory>
#include <string_view>

// "mssplgns": activates the SIM-card login, so that later SIM-card logins need no passcode. No field; the
// version ends the request. The command reads its bare reply itself (no tap sound, no archive row):
// "OK" is the success whatever the status; otherwise, with a delegate, the text ("http.503" /
// "http.504" for those statuses) is looked up and reported as the refusal. It stores nothing.
class BKActivateLogin4SimCardService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKActivateLogin4SimCardService";
    static constexpr std::string_view kCommandName = "mssplgns";

    static std::shared_ptr<BKActivateLogin4SimCardService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKActivateLogin4SimCardServiceDelegate.
    std::shared_ptr<BKActivateLogin4SimCardServiceDelegate> delegate() const {
        return delegateAs<BKActivateLogin4SimCardServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKActivateLogin4SimCardServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKActivateLogin4SimCardService() = default;
};
