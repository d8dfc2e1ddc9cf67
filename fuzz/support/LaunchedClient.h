#pragma once

#include "fuzz/support/AnsweringTransport.h"
#include "fuzz/support/StoreRows.h"
#include "testing/ScriptedReachability.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestEnvironment.h"

#include <cstddef>
#include <filesystem>
#include <memory>

class BKAppDelegate;

namespace platform {
class ManagedObjectContext;
}

namespace fuzz_support {

// The application launched in a test environment for a returning customer: every command registered,
// a registered mobile number and user code, three accounts (the second the default), no tap sound, a
// keychain of its own, a network that can be reached and answers every request with the reply set on
// network(), and a silent log (its lines would drown the fuzzer's report). restore() brings the data folder
// and the shared objects back to that state, so that each fuzzed input starts from the same client. Main
// thread only; one per process.
class LaunchedClient {
public:
    LaunchedClient();
    ~LaunchedClient();
    LaunchedClient(const LaunchedClient&) = delete;
    LaunchedClient& operator=(const LaunchedClient&) = delete;

    AnsweringTransport& network() { return *network_; }
    testing_support::TestEnvironment& environment() { return env_; }
    platform::ManagedObjectContext& context();

    // What the store file holds now.
    StoreRows storedRows();

    // Ends the application, puts the data folder back as it was after launch and launches again.
    void restore();
    // Deletes the rows the inbox's archive holds beyond its first `kept` (far quicker than restore()).
    void dropArchiveRowsBeyond(std::size_t kept);

private:
    void launch();
    void terminate();
    void rememberCustomer();

    testing_support::TestEnvironment env_;
    testing_support::InstalledScriptedReachability reachability_;
    std::shared_ptr<AnsweringTransport> network_ = std::make_shared<AnsweringTransport>();
    testing_support::TemporaryFolder launchedState_;
    std::shared_ptr<BKAppDelegate> delegate_;
};

} // namespace fuzz_support
