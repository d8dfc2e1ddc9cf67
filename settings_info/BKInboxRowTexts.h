#pragma once

#include "platform/foundation/Date.h"

#include <cstdint>
#include <span>
#include <string>

// What an inbox row shows for a stored reply. The reply body itself is never shown in the list.

// The title of a stored reply: the expired-session and authentication keys (as BKReplyKey reads a body)
// by their own entries;
// otherwise the entry of the command the reply begins with ("bal..." is "MESSAGECOMMAND_BAL_TITLE").
// A body that is not UTF-8, is shorter than three characters or begins with a word that has no
// entry gets "MESSAGECOMMAND_UNKNOWN_TITLE".
std::string BKInboxRowTitle(std::span<const std::uint8_t> body);

// The moment a reply came, as "yyyy/mm/dd hh:mm:ss": the Persian date and the local time of day,
// zero-padded as receipts write them ("1396/07/09 08:05:03").
std::string BKInboxRowDate(platform::Date when);
