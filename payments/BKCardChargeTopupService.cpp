/*
 * Builds the request fields for "tcc" and turns its reply into the text shown, reading tarabord_
 * in both steps.
 */
#include "payments/BKCardChargeTopupService.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

namespace {

constexpr std::size_t kTopupFields = 2;

} // namespace

std::vector<std::string> BKCardChargeTopupService::requestFields() const {
    std::vector<std::string> fields = {cardNumber_, amount_.digits(), secondPassword_, mobileNumber_};
    // simType_ is appended as a fifth field only with tarabord_, so the request has four fields or
    // five.
    if (tarabord_) {
        fields.push_back(simType_);
    }
    return fields;
}

BKDecoded<BKTracedText> BKCardChargeTopupService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // Only fields 0 and 1 are used; any fields beyond those are ignored.
    if (fields.size() < kTopupFields) {
        return BKReplyError::badFormat();
    }
    return BKTracedText::untraced(platform::formatTemplate(
        BKLocalizedString("tcc.a.card"), {fields[0], tarabord_ ? groupThousands(fields[1]) : fields[1]}));
}
