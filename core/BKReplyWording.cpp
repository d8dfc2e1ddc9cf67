/*
 * Turns a split status-200 reply into the text the user sees, through a localizer the caller
 * supplies. BKWordReply branches on the action code. Code 0 words only replies without data
 * fields, code 1 builds a template text, and any other code gives nothing. wordTemplate rewrites
 * the numbered placeholders of the localised template into sequential %@ and localises each
 * element they name. formatWithList then fills those elements in list order.
 */
#include "core/BKReplyWording.h"
#include "core/BKLocalization.h"

#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"

#include <vector>

namespace {

enum class TemplateList { MessageParams, DataFields };

std::string formatWithList(std::string_view format, const std::vector<std::string>& list) {
    // The list is copied into format arguments in order, so argument n is list element n.
    std::vector<platform::FormatArgument> arguments(list.begin(), list.end());
    return platform::formatTemplate(format, arguments);
}

// The localised key with "[0]" to "[9]" turned into sequential "%@" and the named elements
// localised; the arguments then follow list order, whatever number a placeholder carried.
std::string wordTemplate(const BKReplyParts& reply, std::vector<std::string> list, TemplateList kind,
                         const BKLocalizer& localize) {
    const std::string& key = reply.messageKey;
    const bool withParams = kind == TemplateList::MessageParams;
    // For these two limit keys, each named parameter is localised with "0" put in front of it, so
    // the parameter "5" is looked up as "05".
    const bool limitKey = withParams && (key == "ft.limit.reached" || key == "ft0.limit.reached");

    std::string text = localize(key);
    for (int i = 0; i <= 9; ++i) {
        const std::string placeholder = "[" + std::to_string(i) + "]";
        // Only a placeholder that is present causes its element to be localised; a placeholder
        // beyond the list is left for the formatter to fill with empty text.
        if (text.find(placeholder) == std::string::npos) {
            continue;
        }
        const auto index = static_cast<std::size_t>(i);
        if (index < list.size()) {
            list[index] = localize(limitKey ? "0" + list[index] : list[index]);
        }
        // Because every [i] becomes a plain %@, a template that uses [1] before [0] still receives
        // element 0 first.
        text = platform::replacingOccurrences(text, placeholder, "%@");
    }
    if (withParams && key == "other.cus.acct") {
        // With fewer than two parameters, a different template is used; otherwise the second
        // parameter takes the first one's place.
        if (list.size() < 2) {
            text = localize("other.cus.acct.old");
        } else {
            list[0] = list[1];
        }
    }
    return formatWithList(text, list);
}

} // namespace

std::string BKWordReply(const BKReplyParts& reply, const BKLocalizer& localize) {
    const auto& params = reply.messageParams;
    const auto& fields = reply.dataFields;

    if (reply.actionCode == "0") {
        if (!fields.empty()) {
            // Action 0 with data fields is a data reply, and the empty text keeps the reply's
            // message empty.
            return {};
        }
        if (params.empty()) {
            return localize(reply.messageKey);
        }
        std::vector<std::string> arguments = params;
        // The website text is appended as the last argument, after all the parameters.
        arguments.push_back(localize(BKOwnBankWebsiteKey()));
        return formatWithList(localize(reply.messageKey), arguments);
    }

    if (reply.actionCode == "1") {
        std::string text;
        if (!params.empty()) {
            text = wordTemplate(reply, params, TemplateList::MessageParams, localize);
        } else if (fields.empty()) {
            text = localize(reply.messageKey);
        } else {
            text = wordTemplate(reply, fields, TemplateList::DataFields, localize);
        }
        // An empty result, such as one from a table entry that is empty, falls back to the
        // localised "noservice".
        return text.empty() ? localize("noservice") : text;
    }

    // Every other action code gives empty text, so the command base treats the reply as a data
    // reply.
    return {};
}
