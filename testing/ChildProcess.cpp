/*
 * Starts a child with posix_spawn, wiring its standard input and output to two pipes, keeps this
 * process's ends of them, and splits what the child writes into lines against a deadline. The
 * destructor kills and reaps a child still running. If a pipe cannot be made, every descriptor
 * stays -1. If the spawn fails, the pipes stay but pid_ stays -1, so running() is false and
 * readLine meets the end of output.
 */
#include "testing/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    // Close-on-exec, so that no other child started meanwhile keeps an end open and hides the end of
    // this child's output; the copies made for the child below lose the flag.
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (::pipe2(input, O_CLOEXEC) != 0)
        return;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // argv[0] serves both as the program's path, which is searched for nowhere, and as its first
    // argument.
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    // This process has dropped the child's ends, so the output pipe reaches its end once the child
    // and any copies of that end are closed.
    input_ = input[1];
    output_ = output[0];
    if (spawned == 0)
        pid_ = pid;
}

ChildProcess::~ChildProcess() {
    if (running())
        kill();
    if (input_ >= 0)
        ::close(input_);
    if (output_ >= 0)
        ::close(output_);
}

std::optional<std::string> ChildProcess::readLine(Deadline deadline) {
    for (;;) {
        if (const auto newline = pending_.find('\n'); newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return line;
        }
        if (ended_ || output_ < 0)
            return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Less than a whole millisecond left counts as passed.
        if (left.count() <= 0) {
            timedOut_ = true;
            return std::nullopt;
        }
        pollfd watched{output_, POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        // An interrupted poll goes round again with the time left recomputed.
        if (ready < 0 && errno != EINTR)
            return std::nullopt;
        if (ready <= 0)
            continue;
        char buffer[512];
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            ended_ = true; // a last line without its newline is dropped: it was cut off
        else
            pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

int ChildProcess::kill() {
    int status = 0;
    if (!running())
        return status;
    ::kill(pid_, SIGKILL);
    // Retried until the child is reaped; pid_ is reset so a second kill() returns 0 at once.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

} // namespace testing_support
