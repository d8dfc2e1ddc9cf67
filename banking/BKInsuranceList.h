#pragma once

#include "core/BKReply.h"

#include <string>
#include <vector>

// One insurance type that a premium may be paid for: the bank's identifier and the name shown.
struct BKInsuranceType {
    std::string identifier;
    std::string name;

    bool operator==(const BKInsuranceType&) const = default;
};

// The insurance types in the order the bank first named each identifier.
using BKInsuranceList = std::vector<BKInsuranceType>;

// The list that "gil" answers with: one data field per type, "IDENTIFIER,NAME". Only the first comma
// separates the two, so a name keeps any further commas; the name loses its blanks and tabs at both ends,
// the identifier keeps everything before the comma. An identifier named again keeps its place and takes
// the later name. A reply without fields is an empty list; a field without a comma makes the whole reply
// "ERR_BAD_FORMAT", and a server text is a message.
BKDecoded<BKInsuranceList> BKDecodeInsuranceList(const BKReply& reply);

// The name of the type with this identifier, if the list holds it.
const std::string* BKInsuranceNameOf(const BKInsuranceList& list, const std::string& identifier);
