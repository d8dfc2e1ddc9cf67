#pragma once

namespace platform {

// Whether the store's background writer may drop a hand-over while the file keeps failing for its own
// sake (a full disk): most rows may go once the user has been told (MayDrop); a few small ones whose
// loss would lose what the user must still be told wait until the file takes them (UntilLanded).
// BackgroundStoreWriter gives the rule.
enum class WriteKeeping { MayDrop, UntilLanded };

} // namespace platform
