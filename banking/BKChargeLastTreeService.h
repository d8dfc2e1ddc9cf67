#pragma once

#include "banking/BKChargeLastTreeServiceDelegate.h"
#include "banking/BKChargeReplies.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "sci": the last charge codes the customer bought. It sends no field; the reply lists the codes (see
// BKDecodeChargeList).
class BKChargeLastTreeService final
    : public BKCommand<BKChargeLastTreeService, BKChargeLastTreeServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKChargeLastTreeService", "sci");
    static constexpr auto kDelegateMessage =
        &BKChargeLastTreeServiceDelegate::chargeLastTreeServiceSeccessWithString;

    std::vector<std::string> requestFields() const { return {}; }
    BKDecoded<std::string> decode(const BKReply& reply) const { return BKDecodeChargeList(reply); }

private:
    friend BKCommand;
    BKChargeLastTreeService() = default;
};
