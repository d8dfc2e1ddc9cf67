#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_support {

// A program started with its standard input and output on pipes of this process (its standard error
// stays this process's), read line by line. Its input is never written: the child sees its end only
// when this object goes, which tells a child waiting on it to end. A child still running when the
// object goes is killed and reaped, so a failed test leaves no process behind.
class ChildProcess {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    // Starts `arguments[0]` with the arguments and this process's environment; running() tells
    // whether it started.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const { return pid_ > 0; }

    // The next line the child wrote, without its newline. Nothing at the end of its output (it ended
    // or closed it), or when `deadline` passes first: then timedOut() is true.
    std::optional<std::string> readLine(Deadline deadline);
    bool timedOut() const { return timedOut_; }

    // Sends SIGKILL and reaps the child; what it wrote before stays readable. Returns the wait
    // status.
    int kill();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    bool ended_ = false;
    bool timedOut_ = false;
};

} // namespace testing_support
