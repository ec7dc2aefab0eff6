/*
 * Builds the usage text: fixed synopsis lines, then one aligned line per kOptions entry, then the
 * exit statuses.
 */
#include "Options.h"

std::string UsageText()
{
    std::string usage = "usage: tarnwick-lookup [--lang=LL[-CC]] [--json] QUERY...\n"
                        "       tarnwick-lookup [--lang=LL[-CC]] [--json] --search WORD...\n"
                        "       tarnwick-lookup --help | --version | --bash-completion\n"
                        "\n"
                        "QUERY is a Windows error code or HRESULT: decimal (5, -2147024891), hexadecimal\n"
                        "(0x80070005) or a symbolic name in any case (ERROR_ACCESS_DENIED, e_fail).\n"
                        "A WORD may hold blanks: \"access denied\" finds what access and denied find.\n"
                        "\n";
    for (const Option& option : kOptions) {
        std::string names(option.name);
        // An option that takes a value shows its placeholder after "=".
        if (!option.value.empty())
            names.append("=").append(option.value);
        if (!option.shortName.empty())
            names.append(", ").append(option.shortName);
        // Pads the option column to 20 characters, with at least one space. "--lang=LL[-CC]" (14)
        // gets 6 spaces, "--help, -h" (10) gets 10, and a name of 20 or more gets one.
        usage.append("  ").append(names).append(names.size() < 20 ? 20 - names.size() : 1, ' ');
        usage.append(option.help).append("\n");
    }
    return usage
        + "\n"
          "Exit status: 0 when every code has a message, 1 when one has none or a search finds\n"
          "nothing, 2 for a command line that cannot be run or output that cannot be written.\n";
}
