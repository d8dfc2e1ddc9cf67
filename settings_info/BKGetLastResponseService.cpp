#include "settings_info/BKGetLastResponseService.h"

#include "core/BKLocalization.h"
#include "core/BKReply.h"
#include "core/BKServiceRegistry.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t kCommandWordLength = 3;
// What the bare reading puts for each byte that is not well-formed UTF-8.
constexpr std::string_view kReplacementMark = "\xEF\xBF\xBD";

} // namespace

std::optional<std::string_view> BKGetLastResponseService::classNameForCommandWord(std::string_view word) {
    const auto found = std::find_if(kCommandTable.begin(), kCommandTable.end(),
                                    [&](const auto& entry) { return entry.first == word; });
    if (found == kCommandTable.end())
        return std::nullopt;
    return found->second;
}

BKDecoded<std::string> BKGetLastResponseService::decode(const BKReply& reply) const {
    const std::string& text = reply.text.value_or("");
    if (const std::string_view key = BKReplyKey(text); key == "session.invalid" || key == "auth.error")
        return BKLocalizedString(key);
    // The bank's firewall answers in place of any command, this one included: its page is told as
    // every command tells it, not as an unreadable reply.
    if (auto page = BKFirewallPageText(text))
        return std::move(*page);
    // A body that was not UTF-8 cannot be handed on as it came.
    if (text.size() < kCommandWordLength || text.find(kReplacementMark) != std::string::npos)
        return BKReplyError::badFormat();
    const auto className = classNameForCommandWord(std::string_view(text).substr(0, kCommandWordLength));
    if (!className)
        return BKReplyError::badFormat();
    const auto replayed = BKServiceRegistry::shared().serviceForClassName(*className);
    if (!replayed)
        return BKReplyError::badFormat();
    replayed->replayStoredReply(std::vector<std::uint8_t>(text.begin(), text.end()), reply.status);
    return replayed->parsedMessage();
}
