#pragma once

#include "core/BKService.h"
#include "settings_info/BKUpdateServiceInfoServiceDelegate.h"

#include <memory>
#include <string_view>

// "sif": brings back a service-information text. It has no fields; after the base parsing a data
// reply is worded as the localised message key (its data fields are not used, and nothing on the
// device changes). No screen sends it: it runs when the inbox replays a stored reply, which reads
// parsedMessage() without a delegate.
class BKUpdateServiceInfoService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKUpdateServiceInfoService";
    static constexpr std::string_view kCommandName = "sif";

    static std::shared_ptr<BKUpdateServiceInfoService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKUpdateServiceInfoServiceDelegate.
    std::shared_ptr<BKUpdateServiceInfoServiceDelegate> delegate() const {
        return delegateAs<BKUpdateServiceInfoServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKUpdateServiceInfoServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKUpdateServiceInfoService() = default;
};
