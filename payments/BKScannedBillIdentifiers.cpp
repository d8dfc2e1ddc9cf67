#include "payments/BKScannedBillIdentifiers.h"

#include "platform/foundation/Text.h"

#include <cstddef>

namespace {

// A code of two padded identifiers of equal length.
constexpr std::size_t kPaddedCodeLength = 36;
constexpr std::size_t kPaddedIdentifierLength = 18;
// The bill identifier of every other code.
constexpr std::size_t kShortBillIDLength = 13;

} // namespace

std::optional<BKBillIdentifiers> BKBillIdentifiersOfScannedText(std::string_view text) {
    const std::size_t length = platform::utf16Length(text);
    if (length < kShortBillIDLength)
        return std::nullopt;
    const std::size_t split = length == kPaddedCodeLength ? kPaddedIdentifierLength : kShortBillIDLength;
    BKBillIdentifiers identifiers;
    identifiers.billID = platform::utf16Substring(text, 0, split);
    identifiers.paymentID = platform::utf16Substring(text, split, length - split);
    return identifiers;
}
