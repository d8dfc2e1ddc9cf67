#pragma once

namespace platform {

// How the message composer ended; the numbers are those screens compare with.
enum class MessageComposeResult { Cancelled = 0, Sent = 1, Failed = 2 };

} // namespace platform
