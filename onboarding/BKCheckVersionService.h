#pragma once

#include "core/BKService.h"
#include "onboarding/BKCheckVersionServiceDelegate.h"

#include <memory>
#include <string>
#include <string_view>

// "vrs": sends the client's version (its one field) and brings back the server's text about it.
// After the base parsing, a data reply is worded as the localised message key used as a format
// over the reply's first message parameter and the localised "604555"; a data reply without a
// message parameter does not fit and becomes "ERR_BAD_FORMAT". The text is complete before the
// delegate is told, so a replay without a delegate reads it from parsedMessage().
class BKCheckVersionService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKCheckVersionService";
    static constexpr std::string_view kCommandName = "vrs";

    static std::shared_ptr<BKCheckVersionService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKCheckVersionServiceDelegate.
    std::shared_ptr<BKCheckVersionServiceDelegate> delegate() const {
        return delegateAs<BKCheckVersionServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKCheckVersionServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& CurrentVersion() const { return currentVersion_; }
    void setCurrentVersion(std::string version) { currentVersion_ = std::move(version); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKCheckVersionService() = default;

    std::string currentVersion_;
};
