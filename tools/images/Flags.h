#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace images {

// The two-letter ISO country codes the platform knows, upper-case, in its order (ICU's list).
std::vector<std::string> isoCountryCodes();

struct FlagCount {
    int fromPackage = 0;
    int placeholders = 0;
    int failed = 0;
};

// Writes <bundle>/<CODE>.png for every code: the flag of that code from `packageFolder` (files
// named by the lower-case code, as Debian's iso-flags-png packages lay them out) fitted into 32 x 24
// points with rounded corners and a hairline edge, or a flat grey card showing the code when the
// package has no flag for it.
FlagCount drawFlags(const std::vector<std::string>& codes, const std::filesystem::path& bundle,
                    const std::filesystem::path& packageFolder, double scale);

} // namespace images
