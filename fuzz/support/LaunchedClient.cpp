/*
 * Launches the application once for a returning customer, keeps a copy of its data folder as it
 * stood then, and relaunches from that copy on restore(). The constructor fixes the order:
 * assemble, launch, store the customer's mobile number, user code and three accounts, terminate,
 * copy the data folder, launch again. Every launch drains the run loop, and every terminate ends
 * the delegate and resets the shared application before the environment's relaunch. Each failure
 * aborts the process.
 */
#include "fuzz/support/LaunchedClient.h"

#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "core/model/Message.h"
#include "platform/foundation/Log.h"
#include "platform/runloop/RunLoop.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/view/Application.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz_support {

namespace {

// Copying without an overwrite option reports an error for a file that already exists, so `to` is
// emptied first while the folder itself stays.
void copyFolderContents(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::directory_iterator(to)) {
        std::filesystem::remove_all(entry.path());
    }
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

} // namespace

LaunchedClient::LaunchedClient() {
    // A runaway run loop is a fault the fuzzer must stop at (the environment's handler reports to a
    // test, and there is none).
    platform::RunLoop::main().setRunawayHandler([](const std::string& what) {
        std::fprintf(stderr, "run loop runaway: %s\n", what.c_str());
        std::abort();
    });
    // Every log line is dropped for the whole run; the destructor puts back an empty sink.
    platform::setLogSink([](std::string_view) {});
    // A random key held only in memory gives each process a keychain of its own.
    platform::Keychain::setShared(
        platform::Keychain::create({{}, platform::InMemoryKeyProvider::withRandomKey(), nullptr}));
    // Installed before assembly and launch, so every request the client makes is answered by
    // network_.
    platform::URLTransport::setShared(network_);
    BKAssembleApplication();
    launch();
    rememberCustomer();
    // The copy is taken from an ended application, after the customer is stored; restore() puts
    // back exactly this state.
    terminate();
    std::filesystem::copy(env_.dataFolder(), launchedState_.path(), std::filesystem::copy_options::recursive);
    launch();
}

LaunchedClient::~LaunchedClient() {
    terminate();
    platform::URLTransport::setShared(nullptr);
    platform::setLogSink({});
}

platform::ManagedObjectContext& LaunchedClient::context() {
    return *delegate_->managedObjectContext();
}

StoreRows LaunchedClient::storedRows() {
    return readStoreRows(delegate_->persistentStoreCoordinator()->storePath());
}

void LaunchedClient::restore() {
    terminate();
    copyFolderContents(launchedState_.path(), env_.dataFolder());
    launch();
}

void LaunchedClient::dropArchiveRowsBeyond(std::size_t kept) {
    // A failure here aborts, since later inputs would otherwise start from another inbox.
    if (!keepFirstRows(delegate_->persistentStoreCoordinator()->storePath(), Message::kEntityName, kept)) {
        std::fprintf(stderr, "the archive rows were not dropped\n");
        std::abort();
    }
}

void LaunchedClient::launch() {
    delegate_ = BKAppDelegate::create();
    if (!delegate_->applicationDidFinishLaunchingWithOptions()) {
        std::fprintf(stderr, "the client did not launch\n");
        std::abort();
    }
    // Running until idle lets the work posted during launch finish before the first input.
    env_.runLoop().runUntilIdle();
}

void LaunchedClient::terminate() {
    // Without a delegate there is nothing to end, so the destructor after a failed or repeated
    // terminate does nothing.
    if (delegate_ == nullptr) {
        return;
    }
    delegate_->applicationWillTerminate();
    delegate_.reset();
    platform::Application::resetShared();
    env_.runLoop().runUntilIdle();
    env_.simulateRelaunch();
}

void LaunchedClient::rememberCustomer() {
    auto& utility = BKUtility::sharedUtility();
    utility.setSilent(true);
    utility.setMobileNumber("09121234567");
    utility.setCode("u42");
    struct Stored {
        const char* number;
        const char* code;
        const char* name;
        bool isDefault;
    };
    for (const Stored& account :
         {Stored{"0101234567001", "j1", "Current", false}, Stored{"0101234567002", "k2", "Savings", true},
          Stored{"0101234567003", "p3", "Deposit", false}}) {
        auto row = context().insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber(account.number);
        row->setAccountcode(account.code);
        row->setName(account.name);
        row->setDefaultaccount(account.isDefault);
    }
    platform::Error error;
    // The accounts are saved here so the terminate and copy that follow find them in the store.
    if (!context().save(&error)) {
        std::fprintf(stderr, "the customer's accounts were not saved\n");
        std::abort();
    }
}

} // namespace fuzz_support
