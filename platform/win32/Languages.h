// Windows language identifiers for POSIX language and territory codes, and the ANSI code
// page that Windows gives each language. Shared by the KERNEL32 stand-in and by mcgen,
// which checks that every text fits the code page of its language.
#ifndef TARNWICK_WIN32_LANGUAGES_H
#define TARNWICK_WIN32_LANGUAGES_H

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::win32 {

// The language of the table's first column, and of every text where no other serves.
constexpr LANGID kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// The LANGID of an ISO 639 language code in an ISO 3166 territory (or none), any case;
// the modifier picks a script where a language has two ("latin" for Serbian). Nullopt
// for a language that has no Windows identifier here.
std::optional<LANGID> LanguageIdOf(std::string_view language, std::string_view territory, std::string_view modifier);

// The ANSI code page of a language; 1252 for one that Windows gives no other.
UINT AnsiCodePageOf(LANGID language);

// A language tag such as "pt-BR", or "" for a language not known here.
std::string LanguageTagOf(LANGID language);

}

#endif
