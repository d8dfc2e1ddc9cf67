/*
 * Looks up texts in the string table the settings name, through the main bundle, and builds the
 * bank's own name and website keys from its card prefix.
 */
#include "core/BKLocalization.h"

#include "core/BKOwnBank.h"

#include "core/BKSettings.h"
#include "platform/foundation/Bundle.h"

std::string BKCurrentStringTable() {
    return BKSettings::shared().stringTable();
}

std::string BKLocalizedString(std::string_view key) {
    return platform::Bundle::main().localizedString(key, BKCurrentStringTable());
}

std::optional<std::string> BKLocalizedStringIfAny(std::string_view key) {
    std::string text = BKLocalizedString(key);
    // A missing key comes back as the key itself, so a text equal to its key counts as missing.
    if (text == key)
        return std::nullopt;
    return text;
}

std::string BKLocalizedStringOr(std::string_view key, std::string_view fallbackKey) {
    auto text = BKLocalizedStringIfAny(key);
    return text ? std::move(*text) : BKLocalizedString(fallbackKey);
}

std::string BKOwnBankName() {
    return BKLocalizedString(kBKOwnCardPrefix);
}

std::string BKOwnBankWebsiteKey() {
    return std::string(kBKOwnCardPrefix) + ".website";
}

std::string BKOwnBankWebsite() {
    return BKLocalizedString(BKOwnBankWebsiteKey());
}
