// The user's UI language and the ANSI code page, derived from the POSIX locale the way
// Windows ties code pages to languages. Both are read once: like their Windows
// counterparts they do not change while the process runs.
#ifndef TARNWICK_WIN32_USER_LOCALE_H
#define TARNWICK_WIN32_USER_LOCALE_H

#include <windows.h>

#include <optional>
#include <string_view>

namespace tarnwick::win32 {

struct LocaleSettings {
    LANGID uiLanguage;
    UINT ansiCodePage;
    friend bool operator==(const LocaleSettings&, const LocaleSettings&) = default;
};

struct LocaleName {
    std::string_view language;
    std::string_view territory;
    std::string_view modifier;
};

// The parts of a POSIX locale name, language[_territory][.codeset][@modifier]: a language
// of two or three letters, a territory of two letters or three digits; nullopt for a name
// not of that form, C and POSIX among them.
std::optional<LocaleName> ParseLocaleName(std::string_view name);

// The UI language comes from the messages locale (US English where it names none),
// unless LANGUAGE, a colon-separated list of languages as gettext reads it, names one that
// the message table has: then the first such. LANGUAGE counts only beside a messages
// locale other than C or POSIX. The code page comes from the character locale, or from
// the messages locale's language where the character locale names none (C.UTF-8 or a bare
// charset beside ja_JP, say).
LocaleSettings UserLocaleSettings(
    std::string_view characterLocale, std::string_view messagesLocale, std::string_view languageList = {});

// The locale name that governs a category such as "LC_CTYPE": LC_ALL, then the
// category's own variable, then LANG; a variable that is set but empty counts as unset.
std::string_view LocaleNameForCategory(const char* categoryVariable);

}

#endif
