#include "cheques_loans_insurance/BKSuratHesabDasteCheckService.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

// The data field that fills each place of the statement's template, in order: the template names the
// cheque count twice.
constexpr std::array<std::size_t, 8> kFieldOfPlace = {0, 1, 2, 3, 3, 4, 5, 6};
constexpr std::size_t kStatementFields = 7;

} // namespace

BKDecoded<std::string> BKSuratHesabDasteCheckService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.size() < kStatementFields) {
        return BKReplyError::badFormat();
    }
    std::vector<platform::FormatArgument> values;
    for (const std::size_t field : kFieldOfPlace) {
        values.emplace_back(fields[field]);
    }
    return platform::formatTemplate(BKLocalizedString("cbi.a"), values);
}
