#pragma once

#include "core/BKCommand.h"
#include "core/orders/BKOrderParties.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

class ProbeOrder;

class ProbeOrderDelegate : public virtual BKServiceDelegate {
public:
    virtual void probeOrderSeccessWithString(ProbeOrder&, const std::string&) {}
};

// A money order of the simplest shape, between the parties it is made with: its one field is the
// amount, and a data reply whose first field says "ok" books it, under the trace of its second field
// when it has one.
class ProbeOrder final : public BKCommand<ProbeOrder, ProbeOrderDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {"acc.unknown", "no.balance"};
    static constexpr auto kFacts =
        BKCommandFacts("ProbeOrder", "ord").neverArchived().bookingAnOrder().refusedWith(kBankRefusals);
    static constexpr auto kDelegateMessage = &ProbeOrderDelegate::probeOrderSeccessWithString;

    std::vector<std::string> requestFields() const { return {parties_.amount}; }
    BKOrderParties orderParties() const { return parties_; }
    BKDecoded<BKTracedText> decode(const BKReply& reply) const {
        if (!reply.isDataReply())
            return BKReplyError::message(reply.message);
        const auto& fields = reply.parts.dataFields;
        if (fields.empty() || fields.size() > 2 || fields[0] != "ok")
            return BKReplyError::badFormat();
        return BKTracedText{"booked", fields.size() == 2 ? fields[1] : std::string()};
    }

private:
    friend BKCommand;
    explicit ProbeOrder(BKOrderParties parties = {"j1", "0100987654002", "100"})
        : parties_(std::move(parties)) {}

    BKOrderParties parties_;
};

} // namespace testing_support
