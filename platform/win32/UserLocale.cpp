/*
 * Parses POSIX locale names of the form language[_territory][.codeset][@modifier] into Windows
 * language identifiers. It also works out, once per process, the user's interface language and
 * ANSI code page from the environment. GetACP and GetUserDefaultUILanguage both read the one
 * cached LocaleSettings, so the environment is read on the first call to either, and changes made
 * after that are not seen.
 */
#include "UserLocale.h"

#include "Languages.h"
#include "SystemMessageTable.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace tarnwick::win32 {
namespace {

constexpr std::size_t kLongestLocaleName = 255;

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsNameCharacter(char c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_';
}

bool AllOf(std::string_view text, bool (*test)(char))
{
    return std::all_of(text.begin(), text.end(), test);
}

// Splits off the part of `rest` that starts at `mark`, without the mark.
std::optional<std::string_view> TakeSuffix(std::string_view& rest, char mark)
{
    // An absent mark gives an empty suffix. A mark with nothing after it gives nullopt, which
    // rejects the name: "en_US." fails.
    const auto at = rest.find(mark);
    if (at == std::string_view::npos)
        return std::string_view();
    const std::string_view suffix = rest.substr(at + 1);
    rest = rest.substr(0, at);
    if (suffix.empty())
        return std::nullopt;
    return suffix;
}

}

std::optional<LocaleName> ParseLocaleName(std::string_view name)
{
    if (name.empty() || name.size() > kLongestLocaleName)
        return std::nullopt;
    std::string_view rest = name;
    // The suffixes are split off from the end inward. "sr_RS.UTF-8@latin" gives modifier "latin",
    // then codeset "UTF-8", then territory "RS", which leaves language "sr".
    const auto modifier = TakeSuffix(rest, '@');
    const auto codeset = TakeSuffix(rest, '.');
    const auto territory = TakeSuffix(rest, '_');
    if (!modifier || !codeset || !territory)
        return std::nullopt;
    // The language must be two or three letters. The territory may be empty, two letters or three
    // digits. The codeset and modifier may hold only letters, digits, '-' and '_'.
    const bool wellFormed = rest.size() >= 2 && rest.size() <= 3 && AllOf(rest, IsAsciiLetter)
        && (territory->empty() || (territory->size() == 2 && AllOf(*territory, IsAsciiLetter))
            || (territory->size() == 3 && AllOf(*territory, IsAsciiDigit)))
        && AllOf(*codeset, IsNameCharacter) && AllOf(*modifier, IsNameCharacter);
    if (!wellFormed)
        return std::nullopt;
    return LocaleName{rest, *territory, *modifier};
}

std::optional<LANGID> LanguageOfLocaleName(std::string_view name)
{
    const auto locale = ParseLocaleName(name);
    if (!locale)
        return std::nullopt;
    return LanguageIdOf(locale->language, locale->territory, locale->modifier);
}

std::string LanguageTag(LANGID language)
{
    return LanguageTagOf(language);
}

std::optional<LANGID> LanguageOfTag(std::string_view tag)
{
    // A tag may not carry a codeset or modifier. Turning '-' into '_' makes "pt-BR" parse as
    // pt_BR.
    if (tag.find_first_of(".@") != std::string_view::npos)
        return std::nullopt;
    std::string name(tag);
    std::replace(name.begin(), name.end(), '-', '_');
    return LanguageOfLocaleName(name);
}

LocaleSettings UserLocaleSettings(
    std::string_view characterLocale, std::string_view messagesLocale, std::string_view languageList)
{
    // A messages locale that does not parse, or whose language has no identifier, falls back to US
    // English.
    const LANGID messagesLanguage = LanguageOfLocaleName(messagesLocale).value_or(kUsEnglish);
    LANGID uiLanguage = messagesLanguage;
    const bool plainLocale = messagesLocale.empty() || messagesLocale == "C" || messagesLocale == "POSIX"
        || messagesLocale.starts_with("C.");
    // Under C or POSIX, the LANGUAGE list is ignored. Otherwise the first colon-separated entry
    // that the system table has a column for becomes the interface language.
    for (std::string_view rest = plainLocale ? std::string_view() : languageList; !rest.empty();) {
        const std::string_view entry = rest.substr(0, rest.find(':'));
        // min keeps the last entry, which has no colon after it, from removing more than is left.
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        if (const auto language = LanguageOfLocaleName(entry);
            language && FindColumnServing(kSystemMessageTable, *language)) {
            uiLanguage = *language;
            break;
        }
    }
    // The code page follows the character locale, or the messages language where that locale gives
    // no language.
    const LANGID characterLanguage = LanguageOfLocaleName(characterLocale).value_or(messagesLanguage);
    return {uiLanguage, AnsiCodePageOf(characterLanguage)};
}

std::string_view LocaleNameForCategory(const char* categoryVariable)
{
    // LC_ALL takes precedence over the category's variable, which takes precedence over LANG. A
    // variable set to an empty value is passed over. The result points into the environment's
    // storage.
    for (const char* variable : {"LC_ALL", categoryVariable, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

}

namespace {

const tarnwick::win32::LocaleSettings& ProcessLocale()
{
    using namespace tarnwick::win32;
    // Built on the first call. Later calls return the same settings.
    static const LocaleSettings settings = [] {
        const char* const languageList = std::getenv("LANGUAGE");
        return UserLocaleSettings(LocaleNameForCategory("LC_CTYPE"), LocaleNameForCategory("LC_MESSAGES"),
            languageList != nullptr ? languageList : "");
    }();
    return settings;
}

}

UINT WINAPI GetACP(void)
{
    return ProcessLocale().ansiCodePage;
}

LANGID WINAPI GetUserDefaultUILanguage(void)
{
    return ProcessLocale().uiLanguage;
}
