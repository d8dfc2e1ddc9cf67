// The time from the start of the program to the first frame that shows its first screen, headless: the
// program is started with --first-frame-only (a phone screen at scale 2, text measured with the real
// fonts), runs until the first screen stands in front (it comes once the keychain has answered, on
// another thread), draws it and prints the monotonic clock when the frame is done; the time counts
// from just before the process is made. A run in which no screen came fails.
// "FirstLaunch" starts each run in a new data folder (the store and the settings are created);
// "Relaunch" starts again in the same folder.
#include "testing/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The environment of the run: this one without a display, with its key file kept in `config`.
std::vector<std::string> childEnvironment(const std::filesystem::path& config) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
            text.starts_with("XDG_CONFIG_HOME="))
            continue;
        variables.emplace_back(text);
    }
    variables.push_back("XDG_CONFIG_HOME=" + config.string());
    return variables;
}

struct Run {
    std::string output;
    int status = -1;
};

// Starts the program with its output on a pipe and waits for it to end. Nothing when it cannot be
// started.
std::optional<Run> runProgram(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment) {
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    Run run;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    waitpid(child, &run.status, 0);
    return run;
}

// The monotonic time the program gave for its first frame, in nanoseconds.
std::optional<long long> firstFrameAt(const std::string& output) {
    static constexpr std::string_view marker = "first frame at monotonic ns ";
    const auto at = output.find(marker);
    if (at == std::string::npos)
        return std::nullopt;
    try {
        return std::stoll(output.substr(at + marker.size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void startToFirstFrame(benchmark::State& state, bool freshDataFolder) {
    testing_support::TemporaryFolder folder;
    const auto environment = childEnvironment(folder.path() / "config");
    int launch = 0;
    if (!freshDataFolder) // the first launch makes the folder; the runs measured find it made
        runProgram({ROVANTA_PROGRAM, "--first-frame-only", "--data-dir", (folder.path() / "data").string()},
                   environment);
    for (auto _ : state) {
        const auto data = folder.path() / (freshDataFolder ? "data-" + std::to_string(launch++) : "data");
        const std::vector<std::string> arguments{ROVANTA_PROGRAM, "--first-frame-only", "--data-dir",
                                                 data.string()};
        const auto start = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
        const auto run = runProgram(arguments, environment);
        const auto frame = run ? firstFrameAt(run->output) : std::nullopt;
        if (!run || !WIFEXITED(run->status) || WEXITSTATUS(run->status) != 0 || !frame) {
            state.SkipWithError("the program did not report the first frame of its first screen");
            return;
        }
        state.SetIterationTime(static_cast<double>(*frame - start) / 1e9);
    }
}

void BM_StartToFirstFrameFirstLaunch(benchmark::State& state) {
    startToFirstFrame(state, true);
}

void BM_StartToFirstFrameRelaunch(benchmark::State& state) {
    startToFirstFrame(state, false);
}

BENCHMARK(BM_StartToFirstFrameFirstLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartToFirstFrameRelaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
