#pragma once

#include "core/BKCommand.h"
#include "core/commands/BKAccountList.h"

#include <optional>
#include <string>
#include <vector>

// The value of a data reply that carries the customer's account list.
struct BKAccountListReply {
    // The text shown for it.
    std::string text;
    std::vector<BKAccountRecord> records;

    bool operator==(const BKAccountListReply&) const = default;
};

// Decodes a reply of an account-list command: a reply the base worded is that message; a data reply
// needs its success text (nothing when the reply lacks what the text needs) and a list that fits its
// layout, otherwise it is "ERR_BAD_FORMAT".
BKDecoded<BKAccountListReply> BKDecodeAccountListReply(const BKReply& reply,
                                                       const std::optional<std::string>& successText);

// Which message parameters the success text of a data reply is worded over: the localised message
// key as a format over the first parameter (which must be there) and, with UsedWhenPresent, also over
// the second when it is there and not empty.
enum class BKSecondParameter { Ignored, UsedWhenPresent };
std::optional<std::string> BKMessageKeyWordedWithParameters(const BKReplyParts& parts,
                                                            BKSecondParameter second);

// The shape shared by the commands whose data reply carries the customer's account list ("new", "rmv",
// "def", "lif", "rep"): a command class gives `static std::optional<std::string> successText(const
// BKReply&)`; a fresh data reply's list replaces every `Account` row in one save (a replay leaves the rows
// alone). When the list cannot be saved, the previous rows stay and the outcome is "ERR_NOT_SAVED" in
// place of the reply's text, so the customer is never told of a list the device does not hold. The text
// is complete before the command tells its delegate.
template <class Command, class Delegate> class BKAccountListCommand : public BKCommand<Command, Delegate> {
public:
    BKDecoded<BKAccountListReply> decode(const BKReply& reply) const {
        return BKDecodeAccountListReply(reply,
                                        reply.isDataReply() ? Command::successText(reply) : std::nullopt);
    }
    bool apply(const BKAccountListReply& list) { return BKStoreAccountRows(list.records); }
    std::string shownText(const BKAccountListReply& list) const { return list.text; }

protected:
    BKAccountListCommand() = default;
};
