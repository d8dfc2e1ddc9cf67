#pragma once

#include <string>
#include <string_view>

// The optional settlement identifier or description a transfer carries, as the customer typed it.

// What is sent: the text without its invisible format characters (removeNonUnicodePrintable), "-" when
// nothing is left.
std::string BKSettlementToSend(std::string_view typed);

// The localised "APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID" when the text to send is no valid
// description or holds what a request field cannot carry (a blank, "=" or "|", which the description
// pattern lets through but which would split the request line); "" otherwise.
std::string BKSettlementCheckFailure(std::string_view typed);
