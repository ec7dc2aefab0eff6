// The command line of tarnwick-lookup.
#ifndef TARNWICK_LOOKUP_CLI_ARGUMENTS_H
#define TARNWICK_LOOKUP_CLI_ARGUMENTS_H

#include "Options.h"

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct Arguments {
    Action action = Action::Lookup;
    std::optional<LANGID> language; // from --lang; the user's when absent
    bool json = false;
    std::vector<std::string> operands; // queries, or the words of a search
};

// A command line that cannot be run; its message names the bad argument.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Arguments ParseArguments(const std::vector<std::string>& arguments);

#endif
