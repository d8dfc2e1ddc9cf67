/*
 * Hands out dispatch queues. The main queue posts to the main run loop, and every other queue is a
 * threaded queue kept in one process-wide registry keyed by label. The prefixes keep global,
 * serial and serialThread labels from sharing an entry. A threaded queue starts its worker threads
 * on the first async it keeps. Workers take blocks in queued order under the mutex and run them
 * outside it. shutDownDispatchQueues joins every queue's threads, and a later async starts new
 * ones.
 */
#include "platform/runloop/DispatchQueue.h"

#include "platform/runloop/RunLoop.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

class MainDispatchQueue final : public DispatchQueue {
public:
    void async(Block block) override { RunLoop::main().post(std::move(block)); }
    const std::string& label() const override { return label_; }

private:
    std::string label_ = "main";
};

// A queue backed by `width` threads (1 for a serial queue), started on first real use. Unless it
// keeps its threads under a virtual clock, it then runs its blocks on the main run loop instead.
class ThreadedDispatchQueue final : public DispatchQueue {
public:
    ThreadedDispatchQueue(std::string label, std::size_t width, bool threadedUnderVirtualClock)
        : label_(std::move(label)), width_(width), threadedUnderVirtualClock_(threadedUnderVirtualClock) {}
    ~ThreadedDispatchQueue() override { shutDown(); }

    void async(Block block) override {
        // The clock is checked on every call, so after the main loop is reset with another kind of
        // clock, the queue follows the new clock. Blocks sent to the run loop create no threads.
        if (!threadedUnderVirtualClock_ && RunLoop::main().clock().isVirtual()) {
            RunLoop::main().post(std::move(block));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // A block queued while shutDown is joining is dropped.
            if (stopping_)
                return;
            blocks_.push_back(std::move(block));
            // Threads are started up to width on first use, and again after shutDown has emptied
            // threads_.
            while (threads_.size() < width_)
                threads_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
    }

    const std::string& label() const override { return label_; }

    // Threads are taken out under the lock and joined outside it, since workers need the mutex to
    // drain their remaining blocks. Clearing stopping_ afterwards lets the queue be used again.
    void shutDown() {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            threads.swap(threads_);
        }
        wake_.notify_all();
        for (auto& t : threads)
            t.join();
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }

private:
    void work() {
        for (;;) {
            Block block;
            {
                std::unique_lock lock(mutex_);
                // While stopping, a worker keeps taking blocks and returns only once the deque is
                // empty, so queued work finishes before the join.
                wake_.wait(lock, [this] { return stopping_ || !blocks_.empty(); });
                if (blocks_.empty())
                    return;
                block = std::move(blocks_.front());
                blocks_.pop_front();
            }
            // The block runs without the lock, so it may call async on its own queue. With width 1
            // it runs in queued order.
            block();
        }
    }

    std::string label_;
    std::size_t width_;
    bool threadedUnderVirtualClock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Block> blocks_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, std::unique_ptr<ThreadedDispatchQueue>>& registry() {
    static std::map<std::string, std::unique_ptr<ThreadedDispatchQueue>> queues;
    return queues;
}

ThreadedDispatchQueue& queueNamed(const std::string& label, std::size_t width,
                                  bool threadedUnderVirtualClock = false) {
    std::lock_guard lock(registryMutex());
    // The first call for a label fixes its width and flag; later calls get that queue whatever
    // they pass.
    auto& slot = registry()[label];
    if (!slot)
        slot = std::make_unique<ThreadedDispatchQueue>(label, width, threadedUnderVirtualClock);
    return *slot;
}

} // namespace

DispatchQueue& DispatchQueue::mainQueue() {
    static MainDispatchQueue queue;
    return queue;
}

DispatchQueue& DispatchQueue::global(Priority priority) {
    // Indexed in enum order, High to Background; each global queue has two threads.
    static const char* const labels[] = {"global.high", "global.default", "global.low", "global.background"};
    return queueNamed(labels[static_cast<int>(priority)], 2);
}

DispatchQueue& DispatchQueue::serial(const std::string& label) {
    return queueNamed("serial:" + label, 1);
}

DispatchQueue& DispatchQueue::serialThread(const std::string& label) {
    return queueNamed("thread:" + label, 1, true);
}

void shutDownDispatchQueues() {
    std::vector<ThreadedDispatchQueue*> queues;
    {
        std::lock_guard lock(registryMutex());
        for (auto& [label, queue] : registry())
            queues.push_back(queue.get());
    }
    for (auto* queue : queues)
        queue->shutDown();
}

} // namespace platform
