// The wall time of whole processes, two commands started in turns so that drift of the
// machine's speed touches both alike; prints each one's median and the ratio of medians.
// Usage: process_start_benchmark ROUNDS "PROGRAM ARG..." "PROGRAM ARG..."
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
    std::string text;
    std::vector<std::string> words;
    std::vector<double> milliseconds;
};

double MonotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the command once with its output thrown away; the wall time from spawn to reap.
double RunOnce(const Command& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command.words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const double start = MonotonicMilliseconds();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double elapsed = MonotonicMilliseconds() - start;
    posix_spawn_file_actions_destroy(&actions);
    return elapsed;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char** argv)
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: process_start_benchmark ROUNDS \"COMMAND\" \"COMMAND\"\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Command> commands;
    for (int i = 2; i < 4; ++i) {
        Command command{argv[i], {}, {}};
        std::istringstream words(argv[i]);
        for (std::string word; words >> word;)
            command.words.push_back(word);
        commands.push_back(command);
    }
    for (Command& command : commands)
        RunOnce(command); // warm the page cache
    for (int round = 0; round < rounds; ++round) {
        for (Command& command : commands)
            command.milliseconds.push_back(RunOnce(command));
    }
    std::printf("%-60s %6s %12s\n", "command", "runs", "median wall");
    for (const Command& command : commands)
        std::printf("%-60s %6d %9.3f ms\n", command.text.c_str(), rounds, Median(command.milliseconds));
    std::printf("ratio of medians: %.2fx\n", Median(commands[0].milliseconds) / Median(commands[1].milliseconds));
    return 0;
}
