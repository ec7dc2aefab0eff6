#include "Arguments.h"

#include "Languages.h"
#include "UserLocale.h"

#include <algorithm>

const char* const kUsage = "usage: tarnwick-lookup [--lang=LL[-CC]] [--json] QUERY...\n"
                           "       tarnwick-lookup [--lang=LL[-CC]] [--json] --search WORD...\n"
                           "       tarnwick-lookup --help | --version\n"
                           "\n"
                           "QUERY is a Windows error code or HRESULT: decimal (5, -2147024891), hexadecimal\n"
                           "(0x80070005) or a symbolic name in any case (ERROR_ACCESS_DENIED, e_fail).\n"
                           "\n"
                           "  --lang=LL[-CC]  the message's language, such as de or pt-BR (default: the locale's)\n"
                           "  --json          one JSON object per line\n"
                           "  --search        list the codes whose names or messages hold every WORD\n"
                           "  --help          show this text\n"
                           "  --version       show the version\n"
                           "\n"
                           "Exit status: 0 when every code has a message, 1 when one has none, 2 for a\n"
                           "command line that cannot be run.\n";

namespace {

// LL or LLL, then optionally -CC or _CC (or three digits, as in es-419), read as the
// locale name it spells. A well-formed language the table does not know reads English.
LANGID LanguageOfTag(std::string_view tag)
{
    std::string name(tag);
    std::replace(name.begin(), name.end(), '-', '_');
    const auto parts = tarnwick::win32::ParseLocaleName(name);
    if (!parts || tag.find_first_of(".@") != std::string_view::npos)
        throw UsageError("--lang=" + std::string(tag) + " is not a language such as de or pt-BR");
    constexpr LANGID kUsEnglish = 0x0409;
    return tarnwick::win32::LanguageIdOf(parts->language, parts->territory, "").value_or(kUsEnglish);
}

}

Arguments ParseArguments(const std::vector<std::string>& arguments)
{
    Arguments parsed;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || !argument.starts_with("--")) {
            parsed.operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--json") {
            parsed.json = true;
        } else if (argument.starts_with("--lang=")) {
            parsed.language = LanguageOfTag(std::string_view(argument).substr(7));
        } else if (argument == "--search" || argument == "--help" || argument == "--version") {
            const Action action = argument == "--search" ? Action::Search
                : argument == "--help"                   ? Action::Help
                                                         : Action::Version;
            if (parsed.action != Action::Lookup && parsed.action != action)
                throw UsageError(argument + " cannot be combined with the option before it");
            parsed.action = action;
        } else {
            throw UsageError(argument + " is not an option");
        }
    }
    if ((parsed.action == Action::Lookup || parsed.action == Action::Search) && parsed.operands.empty())
        throw UsageError(parsed.action == Action::Search ? "--search needs a word" : "a code or a name is needed");
    if ((parsed.action == Action::Help || parsed.action == Action::Version) && !parsed.operands.empty())
        throw UsageError(parsed.operands.front() + " is not expected here");
    return parsed;
}
