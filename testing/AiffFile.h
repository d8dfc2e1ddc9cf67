#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

// The header values of an AIFF file made up by a test.
struct AiffSound {
    std::uint32_t frames = 0;
    std::uint32_t rate = 0;
    std::uint16_t channels = 2;
    std::uint16_t sampleSize = 16;
    const char* formType = "AIFF";
    bool chunkBeforeCommon = false; // an odd-sized chunk first, so the pad byte must be skipped
};

// A whole AIFF file with those header values and no samples: enough for a player to know its length.
std::vector<std::uint8_t> makeAiff(const AiffSound& sound);

} // namespace testing_support
