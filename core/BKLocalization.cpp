#include "core/BKLocalization.h"

#include "core/BKSettings.h"
#include "platform/foundation/Bundle.h"

std::string BKCurrentStringTable() {
    return BKSettings::shared().stringTable();
}

std::string BKLocalizedString(std::string_view key) {
    return platform::Bundle::main().localizedString(key, BKCurrentStringTable());
}
