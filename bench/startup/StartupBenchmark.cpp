// Start-up of Tarnwick against a bare Qt window with the same controls: the time from
// starting the process to its first frame reaching the X server, and the process's peak
// resident memory. Both programs run in turns on the same X server, which must be up.
// Usage: startup_benchmark PROBE.so ROUNDS NAME=PROGRAM NAME=PROGRAM
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// One run's figures: milliseconds from just before the spawn to the probe's first-frame time, and
// the peak resident memory in MiB.
struct Sample {
    double milliseconds;
    double peakMebibytes;
};

// A program under test, named by the text before the "=" of its argument, with one sample per
// completed round.
struct Program {
    std::string name;
    std::string path;
    std::vector<Sample> samples;
};

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // This is the same clock the probe reads inside the child, so the two readings can be
    // subtracted across processes.
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Reads the probe's line from the program's standard error, or nothing if it ends first.
std::optional<long long> FirstFrameTime(int fd)
{
    std::string received;
    char buffer[4096];
    for (;;) {
        // The whole buffer is searched again after each read, because the marker may arrive split
        // across two reads.
        const auto pos = received.find("first-frame ");
        // A match counts only once its line feed has arrived, so the number after it is complete;
        // the 12 skipped bytes are the length of "first-frame ".
        if (pos != std::string::npos && received.find('\n', pos) != std::string::npos)
            return std::atoll(received.c_str() + pos + 12);
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // Zero means end of file: every copy of the write end is closed, which normally means the
        // child exited without drawing. A negative value means a read error.
        if (n <= 0)
            return std::nullopt;
        received.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<Sample> RunOnce(const std::string& path, const std::string& probe)
{
    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of the program after exec. The dup2 onto standard error
    // makes a copy without the flag, so only that copy survives in the child.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);

    // The probe's LD_PRELOAD comes first, followed by every inherited variable, so the program
    // sees the caller's environment plus the probe.
    std::vector<std::string> environment{"LD_PRELOAD=" + probe};
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = path;
    // posix_spawn wants non-const char pointers, so the path is copied into a string whose buffer
    // can be handed over as argv[0].
    char* argv[] = {program.data(), nullptr};

    // The start time is taken before the spawn, so the cost of creating the process counts toward
    // the first-frame time.
    const long long start = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end at once. Otherwise the read in FirstFrameTime would never see
    // end of file if the child died before drawing.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    // This blocks with no timeout until the probe's line arrives or the child's standard error
    // closes.
    const std::optional<long long> firstFrame = FirstFrameTime(pipeFds[0]);
    // Let it settle, so that the peak covers more than the first frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // SIGTERM ends the program, and wait4 reaps it while filling in its resource usage, which
    // includes the peak resident set.
    kill(pid, SIGTERM);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // A run without a frame yields nothing, even though the child has been reaped and its
    // descriptors closed.
    if (!firstFrame)
        return std::nullopt;
    // Nanoseconds become milliseconds, for example 412,500,000 → 412.5 ms. On Linux ru_maxrss is
    // in kilobytes, so 51,200 → 50.0 MiB.
    return Sample{static_cast<double>(*firstFrame - start) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: {4, 1, 3, 2} sorts to 1 2 3 4, giving (2 + 3)
    // / 2 = 2.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PROBE.so ROUNDS NAME=PROGRAM NAME=PROGRAM\n", argv[0]);
        return 2;
    }
    const std::string probe = argv[1];
    // Rounds are at least 1, so a non-numeric ROUNDS (which atoi reads as 0) still runs once.
    const int rounds = std::max(1, std::atoi(argv[2]));
    std::vector<Program> programs;
    for (int i = 3; i < 5; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (equals == nullptr) {
            std::fprintf(stderr, "expected NAME=PROGRAM, got %s\n", argv[i]);
            return 2;
        }
        // The name ends at the first "=" and the path is everything after it, so "qt=/opt/a=b"
        // gives the name "qt" and the path "/opt/a=b".
        programs.push_back({std::string(argv[i], static_cast<std::size_t>(equals - argv[i])), equals + 1, {}});
    }

    // The programs take turns within each round, so a slow patch of the machine lands on both
    // rather than on one.
    for (int round = 0; round < rounds; ++round) {
        for (Program& program : programs) {
            const auto sample = RunOnce(program.path, probe);
            if (!sample) {
                std::fprintf(stderr, "%s showed no frame\n", program.name.c_str());
                // One run without a frame stops the whole benchmark, so no median is ever taken
                // over an empty or partial set.
                return 1;
            }
            program.samples.push_back(*sample);
        }
    }

    std::printf("%-10s %8s %22s %22s\n", "program", "runs", "first frame (median)", "peak memory (median)");
    std::vector<double> times;
    std::vector<double> peaks;
    for (const Program& program : programs) {
        std::vector<double> ms;
        std::vector<double> mib;
        for (const Sample& sample : program.samples) {
            ms.push_back(sample.milliseconds);
            mib.push_back(sample.peakMebibytes);
        }
        times.push_back(Median(ms));
        peaks.push_back(Median(mib));
        std::printf("%-10s %8zu %19.1f ms %18.2f MiB\n", program.name.c_str(), program.samples.size(), times.back(),
            peaks.back());
    }
    // The time ratio divides the first program's median by the second's. The memory figure is
    // their signed difference, printed with a sign such as +3.25 MiB.
    std::printf("%s / %s: time %.3fx, memory %+.2f MiB\n", programs[0].name.c_str(), programs[1].name.c_str(),
        times[0] / times[1], peaks[0] - peaks[1]);
    return 0;
}
