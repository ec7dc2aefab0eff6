/*
 * Builds the bash completion script as one string, splicing in word lists computed at run time:
 * the language tags of the system table's messages, the symbolic names from both the system and
 * ntdll tables, every option word, and the language options as a case pattern. Each list is
 * gathered in a std::set first, so it comes out sorted, space-separated and without repeats.
 * Because of this, the script always matches the option table and the message tables it was built
 * from.
 */
#include "BashCompletion.h"

#include "MessageTable.h"
#include "Options.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace {

std::string LanguageTags()
{
    std::set<std::string> tags;
    for (const LANGID language : tarnwick::win32::MessageLanguages(tarnwick::win32::MessageTable::System))
        tags.insert(tarnwick::win32::LanguageTag(language));
    std::string list;
    for (const std::string& tag : tags)
        list.append(list.empty() ? "" : " ").append(tag);
    return list;
}

std::string SymbolicNames()
{
    std::set<std::string_view> names;
    using tarnwick::win32::MessageTable;
    for (const MessageTable table : {MessageTable::System, MessageTable::Ntdll}) {
        for (std::size_t i = 0; i < tarnwick::win32::MessageCount(table); ++i) {
            // The same name may appear in both tables or under several codes; the set keeps it
            // once.
            for (const std::string_view name : tarnwick::win32::MessageAt(table, i).NameList())
                names.insert(name);
        }
    }
    std::string list;
    for (const std::string_view name : names)
        list.append(list.empty() ? "" : " ").append(name);
    return list;
}

std::string OptionWords()
{
    std::string words;
    for (const Option& option : kOptions) {
        // An option that takes a value is offered with a trailing "=". When that is the only
        // match, the script turns off the space after it so the value can be typed straight on.
        words.append(words.empty() ? "" : " ").append(option.name).append(option.value.empty() ? "" : "=");
        if (!option.shortName.empty())
            words.append(" ").append(option.shortName);
    }
    return words;
}

std::string LanguageOptions()
{
    std::string names;
    for (const Option& option : kOptions) {
        if (option.kind == OptionKind::Language)
            names.append(names.empty() ? "" : "|").append(option.name);
    }
    return names;
}

}

std::string BashCompletionScript()
{
    // The begun word is upper-cased with ${cur^^} before matching, so a start typed in lower case
    // still completes names written in capitals. The "=" case covers "--lang =" as bash splits it.
    return "# bash completion for tarnwick-lookup, as tarnwick-lookup --bash-completion writes it: its\n"
           "# options, the languages of --lang, and the symbolic names of the message table, in\n"
           "# whatever case the word is begun.\n"
           "_tarnwick_lookup()\n"
           "{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    local before=${COMP_WORDS[COMP_CWORD-2]}\n"
           "    local languages=\""
        + LanguageTags()
        + "\"\n"
          "    # bash splits --lang=de at the \"=\", so a language follows \"--lang\", \"--lang =\" or is \"=\".\n"
          "    case $prev in\n"
          "    "
        + LanguageOptions()
        + ")\n"
          "        [[ $cur == = ]] && cur=\n"
          "        COMPREPLY=($(compgen -W \"$languages\" -- \"$cur\"))\n"
          "        return\n"
          "        ;;\n"
          "    =)\n"
          "        case $before in "
        + LanguageOptions()
        + ") COMPREPLY=($(compgen -W \"$languages\" -- \"$cur\")); return ;; esac\n"
          "        ;;\n"
          "    esac\n"
          "    case $cur in\n"
          "    -*)\n"
          "        COMPREPLY=($(compgen -W \""
        + OptionWords()
        + "\" -- \"$cur\"))\n"
          "        [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace\n"
          "        ;;\n"
          "    *)\n"
          "        COMPREPLY=($(compgen -W \""
        + SymbolicNames()
        + "\" -- \"${cur^^}\"))\n"
          "        ;;\n"
          "    esac\n"
          "}\n"
          "complete -F _tarnwick_lookup tarnwick-lookup\n";
}
