/*
 * Checks an account password for emptiness first, then for its length in UTF-16 units, where a
 * character outside the Basic Multilingual Plane counts as two.
 */
#include "banking/BKAccountPasswordCheck.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

std::string BKAccountPasswordFailure(std::string_view password, std::string_view missingKey) {
    if (password.empty())
        return BKLocalizedString(missingKey);
    if (platform::utf16Length(password) != kBKAccountPasswordLength)
        return BKLocalizedString("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    return {};
}
