/*
 * Decodes the account-list reply and words a reply's success text from its localised message key
 * and message parameters.
 */
#include "core/commands/BKAccountListCommand.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

BKDecoded<BKAccountListReply> BKDecodeAccountListReply(const BKReply& reply,
                                                       const std::optional<std::string>& successText) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    auto records = BKDecodeAccountList(reply.parts);
    // Missing text and an undecodable list are treated alike, both reported as a bad format.
    if (!successText || !records) {
        return BKReplyError::badFormat();
    }
    return BKAccountListReply{*successText, std::move(*records)};
}

std::optional<std::string> BKMessageKeyWordedWithParameters(const BKReplyParts& parts,
                                                            BKSecondParameter second) {
    const auto first = parts.messageParam(0);
    if (!first) {
        return std::nullopt;
    }
    const auto format = BKLocalizedString(parts.messageKey);
    if (second == BKSecondParameter::UsedWhenPresent) {
        // With UsedWhenPresent and parameters "A" and "", the empty second parameter is dropped
        // and only "A" fills the format.
        if (const auto other = parts.messageParam(1); other && !other->empty()) {
            return platform::formatTemplate(format, {*first, *other});
        }
    }
    return platform::formatTemplate(format, {*first});
}
