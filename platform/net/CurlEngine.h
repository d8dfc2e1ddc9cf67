#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class CurlTransfer;

// The worker of a CurlTransport: one thread driving one curl multi handle. The main thread hands it
// transfers to add and to cancel; the worker owns every curl call on them while they run. Transfers
// hold the engine weakly, so a cancel after the engine went away does nothing.
class CurlEngine {
public:
    CurlEngine();
    // Stops the worker and ends (abandons) the transfers still running, on the calling thread.
    ~CurlEngine();
    CurlEngine(const CurlEngine&) = delete;
    CurlEngine& operator=(const CurlEngine&) = delete;

    void add(std::shared_ptr<CurlTransfer> transfer);
    void cancel(std::shared_ptr<CurlTransfer> transfer);

private:
    struct Command {
        enum class Kind { Add, Cancel } kind;
        std::shared_ptr<CurlTransfer> transfer;
    };

    void enqueue(Command command);
    void run();
    void apply(const Command& command);
    void collectCompleted();

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::deque<Command> commands_;
    bool stopping_ = false;
    std::thread worker_;

    // Worker thread only while it runs; the destructor takes over after joining it.
    std::map<CURL*, std::shared_ptr<CurlTransfer>> running_;
};

} // namespace platform
