/*
 * Parses the confirmation fields that an inquiry reply carries after its first two: the mode, the
 * duplicate marker, and, in token mode, the token types separated by commas.
 */
#include "banking/BKInquiryConfirmation.h"

#include "core/BKReplyFields.h"

namespace {

constexpr std::string_view kNoDuplicate = "0";
constexpr std::string_view kTokenMode = "1";

} // namespace

std::vector<std::string> BKSplitTokenTypes(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Example: "a,,b" gives "a", "", "b"; an empty text gives one empty piece, because the last
    // piece is always added after the loop.
    for (auto comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
        pieces.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

BKDuplicateMarker BKReadDuplicateMarker(std::string_view field) {
    if (field == kNoDuplicate) {
        return {};
    }
    const auto flagged = splitFirstCharacter(field);
    // When splitFirstCharacter gives nothing, the marker still allows the duplicate, with an empty
    // trace.
    return {true, flagged ? unpackMarkedDigitPairs(flagged->second) : std::string()};
}

std::optional<BKInquiryConfirmation> BKReadInquiryConfirmation(const std::vector<std::string>& fields) {
    BKInquiryConfirmation confirmation;
    // Two fields or fewer mean there are no confirmation fields: an empty mode, no duplicate, and
    // no token types.
    if (fields.size() <= 2) {
        return confirmation;
    }
    if (fields.size() < 4) {
        return std::nullopt;
    }
    confirmation.tokenOrPin = fields[2];
    confirmation.duplicate = BKReadDuplicateMarker(fields[3]);
    if (confirmation.tokenOrPin == kTokenMode) {
        if (fields.size() < 5) {
            return std::nullopt;
        }
        confirmation.tokenArray = BKSplitTokenTypes(fields[4]);
    }
    return confirmation;
}
