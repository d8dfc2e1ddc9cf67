#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace test_bank {

namespace {

// The numbers of a dotted version ("5.96" gives 5 and 96), or nullopt when it is anything else.
std::optional<std::vector<long>> versionNumbers(std::string_view version) {
    std::vector<long> numbers;
    std::size_t at = 0;
    while (true) {
        const auto dot = version.find('.', at);
        const std::string_view part = version.substr(at, dot == std::string_view::npos ? dot : dot - at);
        if (part.empty() || part.size() > 9) {
            return std::nullopt;
        }
        long value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        numbers.push_back(value);
        if (dot == std::string_view::npos) {
            return numbers;
        }
        at = dot + 1;
    }
}

// Missing trailing numbers count as 0, so "6" and "6.0" are the same version.
bool isOlder(const std::vector<long>& version, const std::vector<long>& than) {
    for (std::size_t i = 0; i < std::max(version.size(), than.size()); ++i) {
        const long a = i < version.size() ? version[i] : 0;
        const long b = i < than.size() ? than[i] : 0;
        if (a != b) {
            return a < b;
        }
    }
    return false;
}

} // namespace

// The reply is a data reply ("vrs0KEY~VERSION~|VERSION|"; the data field is what makes it one) so that
// the client words it itself: the message key's text takes the version as its first argument and the
// bank's web address as its second.
// "vrs.new" carries the newer version offered; "vrs.current" the version the client runs.
BankReply handleCheckVersion(const CommandContext& context) {
    if (context.fields.size() != 1) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string& current = context.fields.front();
    const auto currentNumbers = versionNumbers(current);
    const auto latestNumbers = versionNumbers(context.data.latestVersion);
    if (!currentNumbers || !latestNumbers) {
        return {200, std::string(kRequestIncorrect)};
    }
    if (isOlder(*currentNumbers, *latestNumbers)) {
        const std::string& latest = context.data.latestVersion;
        return {200, replyText("vrs", kActionDone, "vrs.new", {latest}, {latest})};
    }
    return {200, replyText("vrs", kActionDone, "vrs.current", {current}, {current})};
}

} // namespace test_bank
