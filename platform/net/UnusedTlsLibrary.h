#pragma once

namespace platform {

// The system's libcurl also links a second TLS library, for a protocol the transport never allows,
// which by default sets itself up as it is loaded: it reads its configuration and loads its token
// modules, work and memory the transport's own TLS never needs. Called at start-up, before any
// thread, this asks it to wait for an explicit set-up, which only that protocol would do. An
// environment that already says otherwise is kept.
void leaveUnusedTlsLibraryUninitialised();

} // namespace platform
