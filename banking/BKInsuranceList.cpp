/*
 * Decodes the "gil" reply into a list of insurance types and looks names up by identifier. Each
 * field is split at its first comma and its name is trimmed. findType makes a repeated identifier
 * overwrite the earlier entry's name rather than add a second entry, so the list keeps the order
 * in which each identifier was first seen.
 */
#include "banking/BKInsuranceList.h"

#include <algorithm>
#include <string_view>

namespace {

std::string_view withoutBlanksAround(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const auto first = text.find_first_not_of(kBlanks);
    // A name made only of blanks and tabs becomes empty.
    if (first == std::string_view::npos) {
        return {};
    }
    // find_last_not_of cannot return npos here, because a non-blank was already found. Example: "
    // ab \t" gives "ab".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

BKInsuranceType* findType(BKInsuranceList& list, std::string_view identifier) {
    const auto found = std::find_if(
        list.begin(), list.end(), [&](const BKInsuranceType& type) { return type.identifier == identifier; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace

BKDecoded<BKInsuranceList> BKDecodeInsuranceList(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    BKInsuranceList list;
    for (const std::string& field : reply.parts.dataFields) {
        const auto comma = field.find(',');
        if (comma == std::string::npos) {
            return BKReplyError::badFormat();
        }
        const std::string_view identifier = std::string_view(field).substr(0, comma);
        std::string name(withoutBlanksAround(std::string_view(field).substr(comma + 1)));
        // Example: "7,A" followed by "7,B" gives one entry, "7" named "B".
        if (BKInsuranceType* known = findType(list, identifier)) {
            known->name = std::move(name);
        } else {
            list.push_back({std::string(identifier), std::move(name)});
        }
    }
    return list;
}

const std::string* BKInsuranceNameOf(const BKInsuranceList& list, const std::string& identifier) {
    const auto found = std::find_if(
        list.begin(), list.end(), [&](const BKInsuranceType& type) { return type.identifier == identifier; });
    // The pointer points into the list and is valid only while the list is alive and unchanged.
    return found == list.end() ? nullptr : &found->name;
}
