#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two identifiers printed on a bill, as the bill's bar code carries them.
struct BKBillIdentifiers {
    std::string billID;
    std::string paymentID;

    bool operator==(const BKBillIdentifiers&) const = default;
};

// Splits the text of a bill's bar code: a text of 36 characters holds two identifiers of 18 each;
// any other text holds a 13-character bill identifier followed by the payment identifier. A text of
// fewer than 13 characters is no bill's code: nothing, and the form keeps what it has.
std::optional<BKBillIdentifiers> BKBillIdentifiersOfScannedText(std::string_view text);
