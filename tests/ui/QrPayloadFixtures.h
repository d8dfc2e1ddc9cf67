#pragma once

// Scanned QR texts made apart from this code (a general-purpose cipher tool), shared by the payload
// decoder's tests and the scanner's.

#include <string>

namespace qr_payload_fixtures {

// "TR 0912-345 6789\tسلام!\n" filled with zero bytes to two blocks, under the default key and IV.
inline constexpr const char* kDefaultKeyPayload = "Jw5RX9Eopucxc7NiWqm4dgV/lx2zeTwcAfJ4sgWghGw=";
// The same with line breaks and stray characters, as a reader may hand it over.
inline constexpr const char* kDefaultKeyPayloadAsScanned =
    "Jw5RX9Eopucxc7Ni\r\nWqm4dgV/lx2z eTwc.AfJ4sgWghGw=\n";
inline const std::string kDefaultKeyCleaned = "TR0912-3456789\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85!";

} // namespace qr_payload_fixtures
