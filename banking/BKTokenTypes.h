#pragma once

#include <string>
#include <string_view>

// The kinds of token a customer may confirm a transfer with. The server names each by a two-digit
// code; the screens keep the index of a kind (0 to 5) and show its label. Every screen that offers,
// shows or sends a token kind goes through this one table.
//
//   index  0    1    2    3    4    5
//   code  "05" "01" "10" "11" "08" "09"
//
// Index 6 stands for no kind: a code outside the table, or nothing chosen yet.
inline constexpr int kBKNoTokenType = 6;

// The confirmation mode in which the customer confirms with a token of one of the offered types (the
// flag a form hands its confirmation screen).
inline constexpr std::string_view kTokenConfirmation = "1";

// The index of `code`, or kBKNoTokenType for any other text.
int BKTokenTypeIndex(std::string_view code);
// The code of `index`; "" for kBKNoTokenType and any index outside the table.
std::string_view BKTokenTypeCode(int index);
// The localised label of `code`: the key "TOKEN" followed by the code (so "TOKEN" alone for "").
std::string BKTokenTypeLabel(std::string_view code);
