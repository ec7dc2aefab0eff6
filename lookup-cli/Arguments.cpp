/*
 * Turns tarnwick-lookup's argument list into an Arguments value. Each argument becomes an operand,
 * the "--" marker, or an option found in kOptions by its long or short name. The option's kind
 * then decides whether it sets the language, JSON output or the action. After the loop, the chosen
 * action decides whether operands are required or forbidden, and any bad input raises UsageError.
 */
#include "Arguments.h"

#include "MessageTable.h"

#include <algorithm>

namespace {

const Option* FindOption(std::string_view name)
{
    // An option with an empty short name is matched on its long name only, so an empty query
    // cannot match it by accident.
    const auto* option = std::find_if(kOptions.begin(), kOptions.end(),
        [name](const Option& o) { return o.name == name || (!o.shortName.empty() && o.shortName == name); });
    return option == kOptions.end() ? nullptr : option;
}

LANGID LanguageOf(std::string_view tag)
{
    const auto language = tarnwick::win32::LanguageOfTag(tag);
    // A tag that LanguageOfTag cannot map becomes a usage error naming the tag as typed.
    if (!language)
        throw UsageError("--lang=" + std::string(tag) + " is not a language such as de or pt-BR");
    return *language;
}

void SetAction(Arguments& parsed, const Option& option)
{
    // Lookup is the default and counts as unset. Repeating the same action option is allowed, but
    // a second, different action throws.
    if (parsed.action != Action::Lookup && parsed.action != option.action)
        throw UsageError(std::string(option.name) + " cannot be combined with the option before it");
    parsed.action = option.action;
}

}

Arguments ParseArguments(const std::vector<std::string>& arguments)
{
    Arguments parsed;
    bool optionsEnded = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // After "--", every argument is an operand. A lone "-" is always an operand.
        if (optionsEnded || !argument->starts_with("-") || *argument == "-") {
            parsed.operands.push_back(*argument);
            continue;
        }
        if (*argument == "--") {
            optionsEnded = true;
            continue;
        }
        // The name is the part before any "=", so "--lang=de" looks up "--lang" and keeps "de" as
        // its value.
        const auto equals = argument->find('=');
        const Option* option = FindOption(std::string_view(*argument).substr(0, equals));
        // Giving "=value" to an option that takes no value is treated like an unknown option.
        if (option == nullptr || (equals != std::string::npos && option->value.empty())) {
            // A negative decimal code is an operand, not an option.
            if (argument->find_first_not_of("0123456789", 1) == std::string::npos) {
                parsed.operands.push_back(*argument);
                continue;
            }
            throw UsageError(*argument + " is not an option");
        }
        switch (option->kind) {
        case OptionKind::Language:
            if (equals != std::string::npos) {
                parsed.language = LanguageOf(std::string_view(*argument).substr(equals + 1));
            } else {
                // The separate-word form takes the next argument as the language even when it
                // begins with "-".
                if (++argument == arguments.end())
                    throw UsageError(std::string(option->name) + " needs a language such as de or pt-BR");
                parsed.language = LanguageOf(*argument);
            }
            break;
        case OptionKind::Json:
            parsed.json = true;
            break;
        case OptionKind::Action:
            SetAction(parsed, *option);
            break;
        }
    }
    // Lookup and search need at least one operand. Every other action rejects them.
    const bool takesOperands = parsed.action == Action::Lookup || parsed.action == Action::Search;
    if (takesOperands && parsed.operands.empty())
        throw UsageError(parsed.action == Action::Search ? "--search needs a word" : "a code or a name is needed");
    if (!takesOperands && !parsed.operands.empty())
        throw UsageError(parsed.operands.front() + " is not expected here");
    return parsed;
}
