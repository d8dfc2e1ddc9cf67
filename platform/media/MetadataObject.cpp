/*
 * Gives each code type the name a metadata output's types go by, with Other named "other".
 */
#include "platform/media/MetadataObject.h"

namespace platform {

std::string_view metadataObjectTypeName(MetadataObjectType type) {
    switch (type) {
    case MetadataObjectType::UPCE:
        return "org.gs1.UPC-E";
    case MetadataObjectType::Code39:
        return "org.iso.Code39";
    case MetadataObjectType::Code39Mod43:
        return "org.iso.Code39Mod43";
    case MetadataObjectType::EAN13:
        return "org.gs1.EAN-13";
    case MetadataObjectType::EAN8:
        return "org.gs1.EAN-8";
    case MetadataObjectType::Code93:
        return "com.intermec.Code93";
    case MetadataObjectType::Code128:
        return "org.iso.Code128";
    case MetadataObjectType::PDF417:
        return "org.iso.PDF417";
    case MetadataObjectType::Aztec:
        return "org.iso.Aztec";
    case MetadataObjectType::QR:
        return "org.iso.QRCode";
    case MetadataObjectType::Other:
        // A value outside the listed enumerators also reaches the final return and is named
        // "other".
        break;
    }
    return "other";
}

} // namespace platform
