#pragma once

#include "banking/BKGetInsuranceListServiceDelegate.h"
#include "banking/BKInsuranceList.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "gil" fetches the insurance types a premium can be paid for (BKDecodeInsuranceList). It sends no
// fields of its own. Its replies are never archived: the list is only the way into the payment form. A
// text in place of the list reaches its own message, so the screen that waits is never left covered.
class BKGetInsuranceListService final
    : public BKCommand<BKGetInsuranceListService, BKGetInsuranceListServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKGetInsuranceListService", "gil").neverArchived();

    // The list of the last decoded reply; empty before one.
    const BKInsuranceList& insurances() const { return insurances_; }

    std::vector<std::string> requestFields() const { return {}; }
    BKDecoded<BKInsuranceList> decode(const BKReply& reply) const { return BKDecodeInsuranceList(reply); }
    void keep(const BKInsuranceList& insurances) { insurances_ = insurances; }
    void report(BKGetInsuranceListServiceDelegate& delegate, const BKDecoded<BKInsuranceList>& decoded) {
        if (decoded) {
            delegate.getInsuranceListServiceSuccessWithInsurances(*this, *decoded);
        } else {
            delegate.getInsuranceListServiceWithString(*this, decoded.error().text);
        }
    }

private:
    friend BKCommand;
    BKGetInsuranceListService() = default;

    BKInsuranceList insurances_;
};
