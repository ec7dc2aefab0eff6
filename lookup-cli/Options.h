// tarnwick-lookup's options, in one table that the parser, the usage text and the bash
// completion all read.
#ifndef TARNWICK_LOOKUP_CLI_OPTIONS_H
#define TARNWICK_LOOKUP_CLI_OPTIONS_H

#include <array>
#include <string>
#include <string_view>

enum class Action { Lookup, Search, Help, Version, BashCompletion };

enum class OptionKind {
    Action, // chooses what the program does
    Language, // takes a language: --lang=VALUE or --lang VALUE
    Json,
};

struct Option {
    std::string_view name;
    std::string_view shortName; // empty for none
    OptionKind kind;
    Action action; // for OptionKind::Action
    std::string_view value; // what a value looks like, in the usage text
    std::string_view help;
};

inline constexpr std::array kOptions{
    Option{"--lang", "", OptionKind::Language, Action::Lookup, "LL[-CC]",
        "the message's language, such as de or pt-BR (default: the locale's)"},
    Option{"--json", "", OptionKind::Json, Action::Lookup, "", "one JSON object per line"},
    Option{"--search", "", OptionKind::Action, Action::Search, "",
        "list the codes whose names or messages hold every word"},
    Option{"--help", "-h", OptionKind::Action, Action::Help, "", "show this text"},
    Option{"--version", "", OptionKind::Action, Action::Version, "", "show the version"},
    Option{"--bash-completion", "", OptionKind::Action, Action::BashCompletion, "", "print the bash completion script"},
};

// The usage text, from the table.
std::string UsageText();

#endif
