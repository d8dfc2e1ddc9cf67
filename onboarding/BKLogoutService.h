#pragma once

#include "core/BKService.h"
#include "onboarding/BKLogoutServiceDelegate.h"

#include <memory>
#include <string_view>

// "lgt": tells the server that the customer logs out. It has no fields, and its reply is not read:
// whatever arrives (except "session.invalid", which the base turns into serviceSessionExpire) makes
// it tell logoutServiceSeccess once, without a tap sound, an archive row or any parsing. It stores and
// clears nothing itself.
class BKLogoutService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKLogoutService";
    static constexpr std::string_view kCommandName = "lgt";

    static std::shared_ptr<BKLogoutService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKLogoutServiceDelegate.
    std::shared_ptr<BKLogoutServiceDelegate> delegate() const {
        return delegateAs<BKLogoutServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKLogoutServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKLogoutService() = default;
};
