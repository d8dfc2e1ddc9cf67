/*
 * Reads a "bc1" reply. A server message stays a text, while a data reply is worded by its message
 * key, and each field becomes one unpacked card number.
 */
#include "cards/BKCardMissingAccountStep1Service.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"

BKDecoded<BKAccountCards> BKCardMissingAccountStep1Service::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    BKAccountCards value;
    value.text = BKLocalizedString(reply.parts.messageKey);
    const auto& fields = reply.parts.dataFields;
    // A single field is not a list to choose from.
    if (fields.size() != 1) {
        // Zero fields also pass here and give an empty list, which still counts as listed.
        std::vector<std::string> cards;
        for (const auto& field : fields) {
            cards.push_back(unpackMarkedDigitPairs(field));
        }
        value.cards = std::move(cards);
    }
    return value;
}
