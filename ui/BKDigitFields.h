#pragma once

namespace platform {
class SearchBar;
class TextField;
} // namespace platform

// The one rule of every field that takes digits (a number, an amount, a password, a passcode, a code,
// a mobile number, wherever it is typed): Persian and Arabic-Indic digits typed or pasted into it are
// read as the ASCII digits as they enter the field (platform::withAsciiDigits), so that the field
// shows, the form keeps, the checks judge, the saved entries store and the request carries ASCII
// digits, byte for byte what ASCII typing gives; a description's Persian letters are kept, its digits
// read so too. Only a name kept on the device (a saved entry's) is left as typed. The form rows read
// so unless they are free text (BKFormRow::freeText).
//
// `reads` false takes what is typed as it comes: a field of a reused cell is told either way.
void BKReadDigitsAsASCII(platform::TextField& field, bool reads = true);
void BKReadDigitsAsASCII(platform::SearchBar& bar);
