#include "UserLocale.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace tarnwick::win32 {
namespace {

constexpr std::size_t kLongestLocaleName = 255;

constexpr LANGID LanguageId(WORD primaryLanguage, WORD sublanguage)
{
    return static_cast<LANGID>(MAKELANGID(primaryLanguage, sublanguage));
}

constexpr LocaleSettings kUsEnglish{LanguageId(LANG_ENGLISH, SUBLANG_ENGLISH_US), 1252};

struct LanguageEntry {
    std::string_view code;
    WORD primaryLanguage;
    UINT ansiCodePage;
};

// ISO 639 language codes with Windows' primary language identifiers and the ANSI code
// page that Windows gives a locale of that language. Chinese and Serbian depend on more
// than the language and are handled apart.
constexpr std::array kLanguages{
    LanguageEntry{"af", 0x36, 1252},
    LanguageEntry{"ar", 0x01, 1256},
    LanguageEntry{"az", 0x2c, 1254},
    LanguageEntry{"be", 0x23, 1251},
    LanguageEntry{"bg", 0x02, 1251},
    LanguageEntry{"bs", 0x1a, 1250},
    LanguageEntry{"ca", 0x03, 1252},
    LanguageEntry{"cs", 0x05, 1250},
    LanguageEntry{"cy", 0x52, 1252},
    LanguageEntry{"da", 0x06, 1252},
    LanguageEntry{"de", 0x07, 1252},
    LanguageEntry{"el", 0x08, 1253},
    LanguageEntry{"en", 0x09, 1252},
    LanguageEntry{"es", 0x0a, 1252},
    LanguageEntry{"et", 0x25, 1257},
    LanguageEntry{"eu", 0x2d, 1252},
    LanguageEntry{"fa", 0x29, 1256},
    LanguageEntry{"fi", 0x0b, 1252},
    LanguageEntry{"fo", 0x38, 1252},
    LanguageEntry{"fr", 0x0c, 1252},
    LanguageEntry{"ga", 0x3c, 1252},
    LanguageEntry{"gl", 0x56, 1252},
    LanguageEntry{"he", 0x0d, 1255},
    LanguageEntry{"hr", 0x1a, 1250},
    LanguageEntry{"hu", 0x0e, 1250},
    LanguageEntry{"id", 0x21, 1252},
    LanguageEntry{"is", 0x0f, 1252},
    LanguageEntry{"it", 0x10, 1252},
    LanguageEntry{"ja", 0x11, 932},
    LanguageEntry{"kk", 0x3f, 1251},
    LanguageEntry{"ko", 0x12, 949},
    LanguageEntry{"ky", 0x40, 1251},
    LanguageEntry{"lt", 0x27, 1257},
    LanguageEntry{"lv", 0x26, 1257},
    LanguageEntry{"mk", 0x2f, 1251},
    LanguageEntry{"mn", 0x50, 1251},
    LanguageEntry{"ms", 0x3e, 1252},
    LanguageEntry{"nb", 0x14, 1252},
    LanguageEntry{"nl", 0x13, 1252},
    LanguageEntry{"nn", 0x14, 1252},
    LanguageEntry{"no", 0x14, 1252},
    LanguageEntry{"pl", 0x15, 1250},
    LanguageEntry{"pt", 0x16, 1252},
    LanguageEntry{"ro", 0x18, 1250},
    LanguageEntry{"ru", 0x19, 1251},
    LanguageEntry{"sk", 0x1b, 1250},
    LanguageEntry{"sl", 0x24, 1250},
    LanguageEntry{"sq", 0x1c, 1250},
    LanguageEntry{"sv", 0x1d, 1252},
    LanguageEntry{"sw", 0x41, 1252},
    LanguageEntry{"th", 0x1e, 874},
    LanguageEntry{"tr", 0x1f, 1254},
    LanguageEntry{"tt", 0x44, 1251},
    LanguageEntry{"uk", 0x22, 1251},
    LanguageEntry{"ur", 0x20, 1256},
    LanguageEntry{"uz", 0x43, 1254},
    LanguageEntry{"vi", 0x2a, 1258},
};

struct LocaleName {
    std::string_view language;
    std::string_view territory;
    std::string_view modifier;
};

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
    const auto at = rest.find(mark);
    if (at == std::string_view::npos)
        return std::string_view();
    const std::string_view suffix = rest.substr(at + 1);
    rest = rest.substr(0, at);
    if (suffix.empty())
        return std::nullopt;
    return suffix;
}

std::optional<LocaleName> SplitLocaleName(std::string_view name)
{
    if (name.empty() || name.size() > kLongestLocaleName)
        return std::nullopt;
    std::string_view rest = name;
    const auto modifier = TakeSuffix(rest, '@');
    const auto codeset = TakeSuffix(rest, '.');
    const auto territory = TakeSuffix(rest, '_');
    if (!modifier || !codeset || !territory)
        return std::nullopt;
    const bool wellFormed = rest.size() >= 2 && rest.size() <= 3 && AllOf(rest, IsAsciiLetter)
        && (territory->empty() || (territory->size() == 2 && AllOf(*territory, IsAsciiLetter))
            || (territory->size() == 3 && AllOf(*territory, IsAsciiDigit)))
        && AllOf(*codeset, IsNameCharacter) && AllOf(*modifier, IsNameCharacter);
    if (!wellFormed)
        return std::nullopt;
    return LocaleName{rest, *territory, *modifier};
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

struct ChineseRegion {
    std::string_view territory;
    WORD sublanguage;
    UINT ansiCodePage;
};

// Chinese takes its script, and so its code page, from the territory.
constexpr std::array kChineseRegions{
    ChineseRegion{"TW", 0x01, 950},
    ChineseRegion{"HK", 0x03, 950},
    ChineseRegion{"MO", 0x05, 950},
    ChineseRegion{"SG", 0x04, 936},
};

LocaleSettings ChineseSettings(std::string_view territory)
{
    constexpr WORD kChinese = 0x04;
    for (const ChineseRegion& region : kChineseRegions) {
        if (EqualsIgnoringCase(territory, region.territory))
            return {LanguageId(kChinese, region.sublanguage), region.ansiCodePage};
    }
    return {LanguageId(kChinese, 0x02), 936};
}

}

LocaleSettings LocaleSettingsFromName(std::string_view name)
{
    const auto locale = SplitLocaleName(name);
    if (!locale)
        return kUsEnglish;
    if (EqualsIgnoringCase(locale->language, "zh"))
        return ChineseSettings(locale->territory);
    if (EqualsIgnoringCase(locale->language, "sr")) {
        // Serbian is written in Cyrillic unless the locale asks for the Latin script.
        constexpr WORD kSerbian = 0x1a;
        if (EqualsIgnoringCase(locale->modifier, "latin"))
            return {LanguageId(kSerbian, 0x02), 1250};
        return {LanguageId(kSerbian, 0x03), 1251};
    }
    for (const LanguageEntry& entry : kLanguages) {
        if (EqualsIgnoringCase(locale->language, entry.code))
            return {LanguageId(entry.primaryLanguage, SUBLANG_DEFAULT), entry.ansiCodePage};
    }
    return kUsEnglish;
}

std::string_view LocaleNameForCategory(const char* categoryVariable)
{
    for (const char* variable : {"LC_ALL", categoryVariable, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

}

UINT WINAPI GetACP(void)
{
    using namespace tarnwick::win32;
    static const UINT codePage = LocaleSettingsFromName(LocaleNameForCategory("LC_CTYPE")).ansiCodePage;
    return codePage;
}

LANGID WINAPI GetUserDefaultUILanguage(void)
{
    using namespace tarnwick::win32;
    static const LANGID language = LocaleSettingsFromName(LocaleNameForCategory("LC_MESSAGES")).uiLanguage;
    return language;
}
