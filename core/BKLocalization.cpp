#include "core/BKLocalization.h"

#include "core/BKUtility.h"
#include "platform/foundation/Bundle.h"

std::string BKCurrentStringTable() {
    return BKUtility::sharedUtility().Language() != 0 ? "en" : "fa";
}

std::string BKLocalizedString(std::string_view key) {
    return platform::Bundle::main().localizedString(key, BKCurrentStringTable());
}
