#pragma once

#include <memory>
#include <mutex>

// The one instance of T of the run: made on first use, safe from any thread; reset() forgets it, as a
// new process would start without it (tests). A reference taken before a reset must not be used after.
template <class T> class BKSharedInstance {
public:
    static T& get() {
        std::lock_guard lock(mutex());
        auto& instance = slot();
        if (!instance)
            instance = std::make_unique<T>();
        return *instance;
    }

    static void reset() {
        std::unique_ptr<T> old;
        {
            std::lock_guard lock(mutex());
            old = std::move(slot());
        }
        // `old` ends here, outside the lock, so that its destructor may reach get() again.
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
