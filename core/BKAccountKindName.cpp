/*
 * Looks up a localised kind name for the type code, falling back to the code itself.
 */
#include "core/BKAccountKindName.h"

#include "core/BKLocalization.h"

std::string BKAccountKindName(std::string_view typeCode) {
    return BKLocalizedStringIfAny("account.kind." + std::string(typeCode)).value_or(std::string(typeCode));
}
