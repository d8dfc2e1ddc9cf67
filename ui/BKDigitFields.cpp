/*
 * Sets a field's digit reading to platform::withAsciiDigits or to none; a search bar's field is
 * always set to read.
 */
#include "ui/BKDigitFields.h"

#include "platform/foundation/Text.h"
#include "platform/view/SearchBar.h"
#include "platform/view/TextField.h"

void BKReadDigitsAsASCII(platform::TextField& field, bool reads) {
    field.setInputReading(reads ? &platform::withAsciiDigits : nullptr);
}

void BKReadDigitsAsASCII(platform::SearchBar& bar) {
    BKReadDigitsAsASCII(*bar.searchField());
}
