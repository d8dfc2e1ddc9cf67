#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// Queues of work as the phone platform offers them: the main queue (the main run loop), global
// queues of a priority, and named serial queues that run one block at a time in order.
//
// With a real clock, global and serial queues run on their own threads. With a virtual clock (tests)
// every queue runs its blocks on the main run loop, so work "on another thread" is as deterministic
// as the rest; a serial queue still runs its blocks in the order they were queued.
class DispatchQueue {
public:
    using Block = std::function<void()>;
    enum class Priority { High, Default, Low, Background };

    static DispatchQueue& mainQueue();
    static DispatchQueue& global(Priority priority = Priority::Default);
    // The serial queue of this label, created on first use and kept for the run.
    static DispatchQueue& serial(const std::string& label);
    // A serial queue on a thread of its own whatever the clock, for work that the main thread may
    // wait for: it never runs on the main run loop, so such a wait cannot wait on itself. Its labels
    // are apart from serial()'s.
    static DispatchQueue& serialThread(const std::string& label);

    virtual ~DispatchQueue() = default;
    // Queues the block; it keeps what it captures alive until it has run.
    virtual void async(Block block) = 0;
    virtual const std::string& label() const = 0;
};

// Shuts down the worker threads of global and serial queues after their queued work. The
// application calls it before it exits; tests that use real threads call it at their end.
void shutDownDispatchQueues();

} // namespace platform
