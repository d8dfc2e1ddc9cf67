#pragma once

namespace platform {

// Who may read an item back. Stored with the item and authenticated with it.
enum class KeychainAccessControl : unsigned char {
    // Readable by the application without asking.
    None = 0,
    // Readable only after the biometric prompt approves; cannot be stored while no fingerprint
    // can be checked.
    BiometryCurrentSet = 1,
};

} // namespace platform
