#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace fuzz_support {

// The HTTP statuses a command_reply input picks from.
inline constexpr std::array<std::int64_t, 8> kCommandReplyStatuses = {200, 400, 408, 500, 503, 504, 302, 0};

// One input of the command_reply fuzzer: the first byte picks the command (its index among
// BKServiceRegistry::everyCommand(), modulo their count), the second how the reply comes (bit 0:
// replayed, else fresh) and, by the bits above, its HTTP status; the rest is the reply body. Read the
// same way by the fuzzer and by the test that holds its seeds to the commands.
struct CommandReplyInput {
    std::size_t command = 0;
    bool replayed = false;
    std::int64_t status = 0;
    std::span<const std::uint8_t> body;
};

// The input read for `commandCount` commands; nothing for an input shorter than its two bytes.
inline std::optional<CommandReplyInput> readCommandReplyInput(std::span<const std::uint8_t> input,
                                                              std::size_t commandCount) {
    if (input.size() < 2 || commandCount == 0) {
        return std::nullopt;
    }
    return CommandReplyInput{input[0] % commandCount, (input[1] & 1) != 0,
                             kCommandReplyStatuses[(input[1] >> 1) % kCommandReplyStatuses.size()],
                             input.subspan(2)};
}

} // namespace fuzz_support
