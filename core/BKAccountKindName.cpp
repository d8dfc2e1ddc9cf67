#include "core/BKAccountKindName.h"

#include "core/BKLocalization.h"

std::string BKAccountKindName(std::string_view typeCode) {
    const std::string key = "account.kind." + std::string(typeCode);
    std::string name = BKLocalizedString(key);
    return name == key ? std::string(typeCode) : name;
}
