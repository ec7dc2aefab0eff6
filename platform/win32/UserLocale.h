// The user's UI language and the ANSI code page, derived from the POSIX locale the way
// Windows ties code pages to languages. Both are read once: like their Windows
// counterparts they do not change while the process runs.
#ifndef TARNWICK_WIN32_USER_LOCALE_H
#define TARNWICK_WIN32_USER_LOCALE_H

#include <windows.h>

#include <string_view>

namespace tarnwick::win32 {

struct LocaleSettings {
    LANGID uiLanguage;
    UINT ansiCodePage;
    friend bool operator==(const LocaleSettings&, const LocaleSettings&) = default;
};

// Reads a POSIX locale name, language[_territory][.codeset][@modifier]. C, POSIX, an
// empty, malformed or unknown name gives US English and code page 1252.
LocaleSettings LocaleSettingsFromName(std::string_view name);

// The locale name that governs a category such as "LC_CTYPE": LC_ALL, then the
// category's own variable, then LANG; a variable that is set but empty counts as unset.
std::string_view LocaleNameForCategory(const char* categoryVariable);

}

#endif
