// The command line of tarnwick-lookup.
#ifndef TARNWICK_LOOKUP_CLI_ARGUMENTS_H
#define TARNWICK_LOOKUP_CLI_ARGUMENTS_H

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class Action { Lookup, Search, Help, Version };

struct Arguments {
    Action action = Action::Lookup;
    std::optional<LANGID> language; // from --lang; the locale's when absent
    bool json = false;
    std::vector<std::string> operands; // queries, or the words of a search
};

// A command line that cannot be run; its message names the bad argument.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Arguments ParseArguments(const std::vector<std::string>& arguments);

extern const char* const kUsage;

#endif
