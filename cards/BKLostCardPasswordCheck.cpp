/*
 * Checks a lost-card password in a fixed order: an empty password first, then its length.
 */
#include "cards/BKLostCardPasswordCheck.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

std::string BKLostCardPasswordFailure(std::string_view password, std::string_view emptyKey,
                                      std::string_view wrongLengthKey) {
    if (password.empty())
        return BKLocalizedString(emptyKey);
    // Length is counted in UTF-16 units, so four Persian digits (two UTF-8 bytes each) pass, while
    // "12345" gives the length text.
    if (platform::utf16Length(password) != kBKLostCardPasswordLength)
        return BKLocalizedString(wrongLengthKey);
    return {};
}
