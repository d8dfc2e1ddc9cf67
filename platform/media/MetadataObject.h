#pragma once

#include "platform/view/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The kinds of machine-readable code a metadata output can report. The camera's reader does not
// tell Code 39 with and without its mod 43 check character apart: both come as Code39. Codes of
// other symbologies come as Other, which no screen asks for.
enum class MetadataObjectType {
    UPCE,
    Code39,
    Code39Mod43,
    EAN13,
    EAN8,
    Code93,
    Code128,
    PDF417,
    Aztec,
    QR,
    Other,
};

// "org.gs1.UPC-E", "org.iso.QRCode", ... (the names a metadata output's types go by); "other" for Other.
std::string_view metadataObjectTypeName(MetadataObjectType type);

// A code found in a camera frame: its type, its text (none when the code holds no text) and its
// bounds, in the frame's pixels when the reader made it, in a preview's points after
// CaptureVideoPreviewLayer::transformedMetadataObject.
struct MetadataObject {
    MetadataObjectType type = MetadataObjectType::Other;
    std::optional<std::string> stringValue;
    Rect bounds;
};

} // namespace platform
