#include "banking/BKAccountPasswordCheck.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

std::string BKAccountPasswordFailure(std::string_view password) {
    if (password.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    if (platform::utf16Length(password) != kBKAccountPasswordLength)
        return BKLocalizedString("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    return {};
}
