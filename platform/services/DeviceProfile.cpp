/*
 * Keeps the run's device profile in a function-local static slot. current() fills that slot lazily
 * with the default phone profile, whose vendor identifier is read from the data folder or first
 * written there. setCurrent() and resetCurrent() replace or clear the profile, which leaves
 * dangling any reference taken from current() before. The file also makes version 4 UUID strings
 * and stores one as the vendor identifier.
 */
#include "platform/services/DeviceProfile.h"

#include "platform/foundation/DataFolder.h"
#include "platform/foundation/Log.h"

#include <array>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <random>
#include <unistd.h>

namespace platform {

namespace {

std::unique_ptr<DeviceProfile>& currentSlot() {
    static std::unique_ptr<DeviceProfile> profile;
    return profile;
}

// Accepts only the upper-case form makeUuidString() writes: 36 characters, dashes at 8, 13, 18 and
// 23 and upper-case hex elsewhere. A lower-case UUID fails, so a new identifier would be made.
bool looksLikeUuid(const std::string& text) {
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash != (c == '-'))
            return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

} // namespace

DeviceProfile DeviceProfile::phone() {
    return DeviceProfile{};
}

DeviceProfile DeviceProfile::tablet() {
    DeviceProfile profile;
    profile.userInterfaceIdiom = UserInterfaceIdiom::Pad;
    profile.model = "Tablet";
    profile.localizedModel = "Tablet";
    profile.screenSize = Size{768, 1024};
    return profile;
}

const DeviceProfile& DeviceProfile::current() {
    auto& slot = currentSlot();
    if (!slot) {
        // Only this path attaches a vendor identifier; phone() and tablet() leave it empty, and a
        // profile given to setCurrent() keeps whatever it carries.
        slot = std::make_unique<DeviceProfile>(phone());
        slot->identifierForVendor = loadOrMakeVendorIdentifier();
    }
    return *slot;
}

bool isTablet() {
    return DeviceProfile::current().userInterfaceIdiom == UserInterfaceIdiom::Pad;
}

std::int64_t statusBarOrientation() {
    // Cast straight from the enum, whose values match the interface orientations: LandscapeLeft
    // gives 3.
    return static_cast<std::int64_t>(DeviceProfile::current().orientation);
}

void DeviceProfile::setCurrent(DeviceProfile profile) {
    currentSlot() = std::make_unique<DeviceProfile>(std::move(profile));
}

void DeviceProfile::resetCurrent() {
    currentSlot().reset();
}

std::string makeUuidString() {
    std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (auto& b : bytes)
        b = static_cast<unsigned char>(device() & 0xFF);
    // Sets the version nibble to 4 and the top variant bits to 10; a byte 0xAB at index 6 becomes
    // 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping that looksLikeUuid()
        // checks.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 0x0F];
    }
    return out;
}

std::string loadOrMakeVendorIdentifier() {
    const auto file = DataFolder::root() / "Library" / "vendor-identifier";
    {
        std::ifstream in(file);
        std::string stored;
        // A missing, empty or misshapen file falls through to making a new identifier, which then
        // overwrites it.
        if (in && std::getline(in, stored) && looksLikeUuid(stored))
            return stored;
    }
    const std::string made = makeUuidString();
    if (DataFolder::makePrivateFolder(file.parent_path())) {
        // A newly created file gets mode 0600, owner only; O_TRUNC drops any rejected old content.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            const std::string line = made + "\n";
            // A short write counts as failure just like an error.
            const bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
            ::close(fd);
            if (ok)
                return made;
        }
    }
    // The identifier is still returned, but the next run finds no valid file and makes a different
    // one.
    log("device: cannot keep the vendor identifier; using one for this run only");
    return made;
}

} // namespace platform
