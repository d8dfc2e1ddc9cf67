#include "platform/net/CurlEngine.h"

#include "platform/foundation/Log.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/URLError.h"

#include <csignal>
#include <mutex>

namespace platform {

namespace {

// How long the worker sleeps in curl when nothing happens; a new command wakes it at once.
constexpr int kIdleWaitMilliseconds = 1000;

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl().curl_global_init(CURL_GLOBAL_DEFAULT);
        // A peer that closes its end while TLS writes to it must fail the write, not end the
        // process; with several threads the signal cannot be masked around each write.
        std::signal(SIGPIPE, SIG_IGN);
    });
}

} // namespace

CurlEngine::CurlEngine() {
    initialiseCurlOnce();
    multi_ = curl().curl_multi_init();
    if (!multi_)
        log("URL transport: curl could not make a multi handle");
}

CurlEngine::~CurlEngine() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (multi_)
        curl().curl_multi_wakeup(multi_);
    if (worker_.joinable())
        worker_.join();

    // The worker is gone: take the handles out of curl here and end every transfer left, added or
    // still waiting in the queue, without a report.
    std::vector<std::shared_ptr<CurlTransfer>> left;
    for (auto& [handle, transfer] : running_) {
        curl().curl_multi_remove_handle(multi_, handle);
        left.push_back(transfer);
    }
    running_.clear();
    for (auto& command : commands_)
        left.push_back(command.transfer);
    commands_.clear();
    if (multi_)
        curl().curl_multi_cleanup(multi_);
    for (auto& transfer : left)
        transfer->abandon();
}

void CurlEngine::add(std::shared_ptr<CurlTransfer> transfer) {
    enqueue(Command{Command::Kind::Add, std::move(transfer)});
}

void CurlEngine::cancel(std::shared_ptr<CurlTransfer> transfer) {
    enqueue(Command{Command::Kind::Cancel, std::move(transfer)});
}

void CurlEngine::enqueue(Command command) {
    if (!multi_) {
        if (command.kind == Command::Kind::Add)
            command.transfer->failBeforeStart(makeURLError(URLErrorUnknown));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        commands_.push_back(std::move(command));
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
    }
    curl().curl_multi_wakeup(multi_);
}

void CurlEngine::run() {
    for (;;) {
        std::deque<Command> commands;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            commands.swap(commands_);
        }
        for (const auto& command : commands)
            apply(command);

        int stillRunning = 0;
        curl().curl_multi_perform(multi_, &stillRunning);
        collectCompleted();
        curl().curl_multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
}

void CurlEngine::apply(const Command& command) {
    const auto& transfer = command.transfer;
    if (command.kind == Command::Kind::Add) {
        // A transfer cancelled before the worker saw it never reaches curl.
        if (transfer->isCancelled())
            return;
        CURL* handle = transfer->prepare();
        if (!handle)
            return;
        if (curl().curl_multi_add_handle(multi_, handle) != CURLM_OK) {
            transfer->failBeforeStart(makeURLError(URLErrorUnknown));
            return;
        }
        running_.emplace(handle, transfer);
        return;
    }
    auto it = running_.find(transfer->handle());
    if (it == running_.end())
        return;
    curl().curl_multi_remove_handle(multi_, it->first);
    running_.erase(it);
}

void CurlEngine::collectCompleted() {
    int waiting = 0;
    while (CURLMsg* message = curl().curl_multi_info_read(multi_, &waiting)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The message is gone once its handle is removed: read it first.
        CURL* handle = message->easy_handle;
        const CURLcode result = message->data.result;
        auto it = running_.find(handle);
        if (it == running_.end())
            continue;
        auto transfer = it->second;
        curl().curl_multi_remove_handle(multi_, handle);
        running_.erase(it);
        transfer->completed(result);
    }
}

} // namespace platform
