#pragma once

namespace platform {

// Whether the store's background writer may ever drop a hand-over. Most may go once the user has been
// told of the failure (MayDrop): when the store refuses them for themselves, when they have failed
// kMaxFailedAttempts times, or past the bound on kept hand-overs. A few small ones whose loss would
// lose what the user must still be told are never dropped (UntilLanded): they stay kept, tried again at
// each writing turn, holding back only the hand-overs that share a row with them. BackgroundStoreWriter
// gives the rules.
enum class WriteKeeping { MayDrop, UntilLanded };

} // namespace platform
