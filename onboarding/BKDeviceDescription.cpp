/*
 * Builds the device texts for the registration and reset requests by joining the device profile's
 * values. It replaces, one UTF-16 unit at a time, every character that would break a request
 * field. The registration text is also cut to a fixed length without splitting a surrogate pair,
 * then split back into its identifier and description.
 */
#include "onboarding/BKDeviceDescription.h"

#include "platform/foundation/Text.h"
#include "platform/services/DeviceProfile.h"

namespace {

// The longest joined registration text that is sent whole; a longer one is cut to this length.
constexpr std::size_t kLongestRegistrationText = 49;

// C0 controls, DEL and the C1 range U+0080 to U+009F.
bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

enum class PlusSign { ToHash, ToBlank };
enum class Blank { ToHash, Kept };

// Replaces, character for character, what could end or split a request field.
std::string screened(std::string_view text, PlusSign plus, Blank blank) {
    // Working on UTF-16 units keeps each replacement one for one; surrogate units match none of
    // the tests and stay intact.
    std::u16string units = platform::toUtf16(text);
    for (char16_t& c : units) {
        if (c == u'+') {
            c = plus == PlusSign::ToBlank ? u' ' : u'#';
        } else if (c == u' ') {
            c = blank == Blank::Kept ? u' ' : u'#';
        } else if (c == u'&' || c == u'=' || c == u'|' || isControl(c)) {
            c = u'#';
        }
    }
    return platform::toUtf8(units);
}

std::string orientationNumber(const platform::DeviceProfile& device) {
    return std::to_string(static_cast<long>(device.orientation));
}

} // namespace

std::string BKPrefixInUtf16Units(std::string_view text, std::size_t maxUnits) {
    const std::u16string units = platform::toUtf16(text);
    if (units.size() <= maxUnits) {
        return platform::toUtf8(units);
    }
    std::size_t length = maxUnits;
    // A high surrogate as the last kept unit would split its pair, so it is dropped as well: with
    // maxUnits 49 and a high surrogate at index 48, 48 units are kept.
    const bool endsInsidePair = length > 0 && units[length - 1] >= 0xD800 && units[length - 1] <= 0xDBFF;
    if (endsInsidePair) {
        --length;
    }
    return platform::toUtf8(std::u16string_view(units).substr(0, length));
}

std::vector<std::string> BKRegistrationDeviceFields(std::string_view identifier,
                                                    const platform::DeviceProfile& device) {
    const std::string description = device.systemVersion + device.systemName + device.model +
                                    device.localizedModel + orientationNumber(device) + device.name;
    std::string joined =
        std::string(identifier) + "+" + screened(description, PlusSign::ToHash, Blank::ToHash);
    // The length is counted in UTF-16 units: a 60-unit joined text keeps its first 49.
    if (platform::utf16Length(joined) > kLongestRegistrationText) {
        joined = BKPrefixInUtf16Units(joined, kLongestRegistrationText);
    }
    // The screened description holds no "+", so a "+" found after the identifier is the joining
    // one; if the cut removed it, a single field comes back.
    const auto plus = joined.find('+');
    if (plus == std::string::npos) {
        return {joined};
    }
    return {joined.substr(0, plus), joined.substr(plus + 1)};
}

std::string BKResetDeviceDescription(const platform::DeviceProfile& device) {
    const std::string description = device.systemVersion + "/" + device.systemName + "/" + device.model +
                                    "/" + device.localizedModel + "/" + orientationNumber(device) + "/" +
                                    device.name;
    return screened(description, PlusSign::ToBlank, Blank::Kept);
}
