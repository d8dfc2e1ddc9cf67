// Delivers arbitrary replies to every command the application registers, through the registry as the
// inbox and the last-reply command make them, to the launched client of a returning customer: fresh
// (through the network, as a reply to the command's own request) and replayed (as from the archive).
// Nothing may crash, hang or read past an end, and:
// - a replayed reply changes no stored row;
// - a fresh reply that the command's decoder takes for an error changes no stored row but adds at
//   most the reply's own entry to the inbox's archive (the notes the client keeps of the orders it
//   sends, written before the request leaves and settled by its outcome, are the sending's, not the
//   reply's, and are left out of that comparison).
//
// Input: the first byte picks the command, the second how the reply comes (bit 0: replayed) and its
// HTTP status; the rest is the reply body (fuzz/support/CommandReplyInput.h). The seeds in
// fuzz/corpus/command_reply/ hold a booked reply of every command that books an order.
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "core/model/Message.h"
#include "core/model/OrderNote.h"
#include "fuzz/support/AllCommandsScreen.h"
#include "fuzz/support/CommandReplyInput.h"
#include "fuzz/support/LaunchedClient.h"
#include "platform/store/ManagedObjectContext.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using fuzz_support::StoreRows;

struct Fixture {
    fuzz_support::LaunchedClient client;
    std::vector<BKServiceRegistry::Factory> commands = BKServiceRegistry::shared().everyCommand();
    std::shared_ptr<fuzz_support::AllCommandsScreen> screen =
        std::make_shared<fuzz_support::AllCommandsScreen>();
};

Fixture& fixture() {
    // Made once for the whole run (launching the client costs far more than one input); it ends with
    // the process and takes its folders with it.
    static Fixture made;
    return made;
}

[[noreturn]] void fail(const BKService& command, const char* what) {
    std::fprintf(stderr, "%s: %.*s, shown \"%s\"\n", what, static_cast<int>(command.className().size()),
                 command.className().data(), command.parsedMessage().c_str());
    std::abort();
}

std::size_t archivedRowCount(const StoreRows& rows) {
    const auto found = rows.find(Message::kEntityName);
    return found == rows.end() ? 0 : found->second.size();
}

// The rows alike but for rows added to the archive after the ones `before` held: at most `added` of
// them.
bool sameButArchived(const StoreRows& before, StoreRows after, std::size_t added) {
    const std::size_t kept = archivedRowCount(before);
    auto& archived = after[Message::kEntityName];
    if (archived.size() < kept || archived.size() > kept + added) {
        return false;
    }
    archived.resize(kept);
    if (kept == 0 && before.find(Message::kEntityName) == before.end()) {
        after.erase(Message::kEntityName);
    }
    return after == before;
}

// The rows without the notes of orders sent (see the top of this file).
StoreRows withoutOrderNotes(StoreRows rows) {
    rows.erase(OrderNote::kEntityName);
    return rows;
}

} // namespace

// Options of this target that come before the command line's, so that the command line can still
// override them. Each input runs a good part of the client: with the entropic schedule's bookkeeping
// of every feature, and a leak search after each input that leaves memory in the client's caches, it
// runs at a few inputs a second instead of some hundreds. Leaks are still searched for once, when the
// process ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> arguments;
    static char entropic[] = "-entropic=0";
    static char leaks[] = "-detect_leaks=0";
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, {entropic, leaks});
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size() - 1);
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& [client, commands, screen] = fixture();
    const auto input = fuzz_support::readCommandReplyInput({data, size}, commands.size());
    if (!input) {
        return 0;
    }
    const auto command = commands[input->command]();
    const bool replayed = input->replayed;
    const std::int64_t status = input->status;
    std::vector<std::uint8_t> body(input->body.begin(), input->body.end());

    const StoreRows before = client.storedRows();
    const bool pendingBefore = client.context().hasChanges();
    command->setDelegate(screen);
    if (replayed) {
        command->replayStoredReply(body, status);
    } else {
        client.network().setReply(static_cast<int>(status), std::move(body));
        command->sendData();
    }
    client.environment().runLoop().runUntilIdle();
    const StoreRows after = client.storedRows();

    if (replayed && after != before) {
        fail(*command, "a replayed reply changed the store");
    }
    if (!replayed && command->replyDecodedToError()) {
        if (!sameButArchived(withoutOrderNotes(before), withoutOrderNotes(after), 1)) {
            fail(*command, "a reply decoded to an error changed the store");
        }
        if (!pendingBefore && client.context().hasChanges()) {
            fail(*command, "a reply decoded to an error left changes pending");
        }
    }

    screen->events.clear();
    client.environment().alerts().clear();
    // Each input starts from the same stored state: the archive rows of a fresh reply are dropped, and
    // an accepted reply that changed anything else sends the client back to its launch.
    if (!sameButArchived(before, after, 1)) {
        client.restore();
    } else if (archivedRowCount(after) > archivedRowCount(before)) {
        client.dropArchiveRowsBeyond(archivedRowCount(before));
    }
    return 0;
}
