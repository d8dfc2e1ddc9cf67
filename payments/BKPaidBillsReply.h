#pragma once

#include "core/BKReply.h"

#include <string>

// The text of a paid-bills reply ("pgs"): one data field per paid bill, each worded with "pgs.a" (the
// bill type's name, the amount grouped in thousands, the day "yyyy/mm/dd", the bill's number) and
// followed by "\n\n". No field gives "". A field holds the bill type (two characters, "b" before them
// is the key of its name), the day (eight digits), from position 10 the number as a marked packed
// field, then "#" and the amount as a marked packed field. Packed digits "35" read as "#", so the
// separator is the first "#" from position 11 that an amount's marker ("p" or "u") follows, else the
// first "#" from there; a field without one, or with nothing behind it, makes the whole reply
// "ERR_BAD_FORMAT". A server text is a message.
BKDecoded<std::string> BKDecodePaidBills(const BKReply& reply);
