#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct DeviceProfile;
} // namespace platform

// The descriptions of the device that "register" and "reset+" carry. They hold whatever the user named
// the device, and the request line cannot be escaped, so every character that could end or split a
// request field is replaced before the text is sent. Malformed UTF-8 in a device value reads as U+FFFD.

// The request fields of "register": the device identifier and the device text D, which the request joins
// with "+". D is the system version, system name, model, localised model, orientation number and device
// name run together, with each "&", "=", "|", "+", blank and control character replaced by "#" (the
// joining "+" is the request's own). When the joined text is 50 UTF-16 units or longer it is cut to 49,
// never inside a character. The identifier is not screened. The joined text comes back split at its first
// "+" (one field only when the cut left no "+").
std::vector<std::string> BKRegistrationDeviceFields(std::string_view identifier,
                                                    const platform::DeviceProfile& device);

// The description that follows "reset+": "version/name/model/localised model/orientation/device name",
// with each "+" replaced by a blank and each "&", "=", "|" and control character by "#". Blanks stay; the
// text is not shortened.
std::string BKResetDeviceDescription(const platform::DeviceProfile& device);

// The longest beginning of the text that is at most `maxUnits` UTF-16 code units long and does not end
// inside a surrogate pair.
std::string BKPrefixInUtf16Units(std::string_view text, std::size_t maxUnits);
