/*
 * Translates between a locale's language code, territory and modifier and a Windows LANGID, and
 * gives each LANGID an ANSI code page. LanguageIdOf takes the primary language and default
 * sublanguage from kLanguages, then a more exact sublanguage from kTerritories. LanguageTagOf goes
 * back from a LANGID to a tag such as "en-GB" or a bare code. AnsiCodePageOf reads the code page
 * from the language row, but lets the sublanguage decide for Chinese and for the primary language
 * shared by Serbian, Croatian and Bosnian. The tables are constexpr and searched linearly, and
 * nothing is cached, so every call is independent.
 */
#include "Languages.h"

#include <algorithm>
#include <array>

namespace tarnwick::win32 {
namespace {

// One row per ISO 639 code; codes that share a primary language, such as nb, nn and no, differ at
// most in their default sublanguage.
struct Language {
    std::string_view code;
    WORD primaryLanguage;
    WORD defaultSublanguage;
    // AnsiCodePageOf uses this from the first row with the primary language, except for Chinese
    // and for 0x1a, whose code page depends on the sublanguage.
    UINT ansiCodePage;
};

// ISO 639 codes with Windows' primary language, the sublanguage a locale without a known
// territory gets, and the ANSI code page of that language.
constexpr std::array kLanguages{
    Language{"af", 0x36, 0x01, 1252},
    Language{"ar", 0x01, 0x01, 1256},
    Language{"az", 0x2c, 0x01, 1254},
    Language{"be", 0x23, 0x01, 1251},
    Language{"bg", 0x02, 0x01, 1251},
    Language{"bs", 0x1a, 0x05, 1250},
    Language{"ca", 0x03, 0x01, 1252},
    Language{"cs", 0x05, 0x01, 1250},
    Language{"cy", 0x52, 0x01, 1252},
    Language{"da", 0x06, 0x01, 1252},
    Language{"de", 0x07, 0x01, 1252},
    Language{"el", 0x08, 0x01, 1253},
    Language{"en", 0x09, 0x01, 1252},
    Language{"es", 0x0a, 0x03, 1252},
    Language{"et", 0x25, 0x01, 1257},
    Language{"eu", 0x2d, 0x01, 1252},
    Language{"fa", 0x29, 0x01, 1256},
    Language{"fi", 0x0b, 0x01, 1252},
    Language{"fo", 0x38, 0x01, 1252},
    Language{"fr", 0x0c, 0x01, 1252},
    Language{"ga", 0x3c, 0x02, 1252},
    Language{"gl", 0x56, 0x01, 1252},
    Language{"he", 0x0d, 0x01, 1255},
    Language{"hr", 0x1a, 0x01, 1250},
    Language{"hu", 0x0e, 0x01, 1250},
    Language{"id", 0x21, 0x01, 1252},
    Language{"is", 0x0f, 0x01, 1252},
    Language{"it", 0x10, 0x01, 1252},
    Language{"ja", 0x11, 0x01, 932},
    Language{"kk", 0x3f, 0x01, 1251},
    Language{"ko", 0x12, 0x01, 949},
    Language{"ky", 0x40, 0x01, 1251},
    Language{"lt", 0x27, 0x01, 1257},
    Language{"lv", 0x26, 0x01, 1257},
    Language{"mk", 0x2f, 0x01, 1251},
    Language{"mn", 0x50, 0x01, 1251},
    Language{"ms", 0x3e, 0x01, 1252},
    Language{"nb", 0x14, 0x01, 1252},
    Language{"nl", 0x13, 0x01, 1252},
    Language{"nn", 0x14, 0x02, 1252},
    Language{"no", 0x14, 0x01, 1252},
    Language{"pl", 0x15, 0x01, 1250},
    Language{"pt", 0x16, 0x01, 1252},
    Language{"ro", 0x18, 0x01, 1250},
    Language{"ru", 0x19, 0x01, 1251},
    Language{"sk", 0x1b, 0x01, 1250},
    Language{"sl", 0x24, 0x01, 1250},
    Language{"sq", 0x1c, 0x01, 1250},
    Language{"sr", 0x1a, 0x03, 1251},
    Language{"sv", 0x1d, 0x01, 1252},
    Language{"sw", 0x41, 0x01, 1252},
    Language{"th", 0x1e, 0x01, 874},
    Language{"tr", 0x1f, 0x01, 1254},
    Language{"tt", 0x44, 0x01, 1251},
    Language{"uk", 0x22, 0x01, 1251},
    Language{"ur", 0x20, 0x01, 1256},
    Language{"uz", 0x43, 0x01, 1254},
    Language{"vi", 0x2a, 0x01, 1258},
    Language{"zh", 0x04, 0x02, 936},
};

// Rows are searched in order and the first match wins, both in LanguageIdOf and in LanguageTagOf.
struct Territory {
    std::string_view language;
    std::string_view territory;
    WORD sublanguage;
};

// Windows' sublanguages of the languages that have several; a territory not listed
// gets its language's default.
constexpr std::array kTerritories{
    Territory{"ar", "SA", 0x01},
    Territory{"ar", "IQ", 0x02},
    Territory{"ar", "EG", 0x03},
    Territory{"ar", "LY", 0x04},
    Territory{"ar", "DZ", 0x05},
    Territory{"ar", "MA", 0x06},
    Territory{"ar", "TN", 0x07},
    Territory{"ar", "OM", 0x08},
    Territory{"ar", "YE", 0x09},
    Territory{"ar", "SY", 0x0a},
    Territory{"ar", "JO", 0x0b},
    Territory{"ar", "LB", 0x0c},
    Territory{"ar", "KW", 0x0d},
    Territory{"ar", "AE", 0x0e},
    Territory{"ar", "BH", 0x0f},
    Territory{"ar", "QA", 0x10},
    Territory{"de", "DE", 0x01},
    Territory{"de", "CH", 0x02},
    Territory{"de", "AT", 0x03},
    Territory{"de", "LU", 0x04},
    Territory{"de", "LI", 0x05},
    Territory{"en", "US", 0x01},
    Territory{"en", "GB", 0x02},
    Territory{"en", "AU", 0x03},
    Territory{"en", "CA", 0x04},
    Territory{"en", "NZ", 0x05},
    Territory{"en", "IE", 0x06},
    Territory{"en", "ZA", 0x07},
    Territory{"en", "JM", 0x08},
    Territory{"en", "BZ", 0x0a},
    Territory{"en", "TT", 0x0b},
    Territory{"en", "ZW", 0x0c},
    Territory{"en", "PH", 0x0d},
    Territory{"en", "IN", 0x10},
    Territory{"en", "MY", 0x11},
    Territory{"en", "SG", 0x12},
    Territory{"es", "MX", 0x02},
    Territory{"es", "ES", 0x03},
    Territory{"es", "GT", 0x04},
    Territory{"es", "CR", 0x05},
    Territory{"es", "PA", 0x06},
    Territory{"es", "DO", 0x07},
    Territory{"es", "VE", 0x08},
    Territory{"es", "CO", 0x09},
    Territory{"es", "PE", 0x0a},
    Territory{"es", "AR", 0x0b},
    Territory{"es", "EC", 0x0c},
    Territory{"es", "CL", 0x0d},
    Territory{"es", "UY", 0x0e},
    Territory{"es", "PY", 0x0f},
    Territory{"es", "BO", 0x10},
    Territory{"es", "SV", 0x11},
    Territory{"es", "HN", 0x12},
    Territory{"es", "NI", 0x13},
    Territory{"es", "PR", 0x14},
    Territory{"es", "US", 0x15},
    Territory{"es", "419", 0x16},
    Territory{"fr", "FR", 0x01},
    Territory{"fr", "BE", 0x02},
    Territory{"fr", "CA", 0x03},
    Territory{"fr", "CH", 0x04},
    Territory{"fr", "LU", 0x05},
    Territory{"fr", "MC", 0x06},
    Territory{"hr", "HR", 0x01},
    Territory{"hr", "BA", 0x04},
    Territory{"it", "IT", 0x01},
    Territory{"it", "CH", 0x02},
    Territory{"ja", "JP", 0x01},
    Territory{"ko", "KR", 0x01},
    Territory{"ms", "MY", 0x01},
    Territory{"ms", "BN", 0x02},
    Territory{"nl", "NL", 0x01},
    Territory{"nl", "BE", 0x02},
    Territory{"pl", "PL", 0x01},
    Territory{"pt", "BR", 0x01},
    Territory{"pt", "PT", 0x02},
    Territory{"ru", "RU", 0x01},
    Territory{"ru", "MD", 0x02},
    Territory{"sv", "SE", 0x01},
    Territory{"sv", "FI", 0x02},
    Territory{"zh", "TW", 0x01},
    Territory{"zh", "CN", 0x02},
    Territory{"zh", "HK", 0x03},
    Territory{"zh", "SG", 0x04},
    Territory{"zh", "MO", 0x05},
};

constexpr WORD kChinese = 0x04;
// One primary language shared by Serbian, Croatian and Bosnian; only the sublanguage tells them
// apart.
constexpr WORD kSerbianCroatianBosnian = 0x1a;

// ASCII case folding only; texts of different lengths never match.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The first row whose code matches, ignoring case; nullptr for a code not in the table.
const Language* FindLanguage(std::string_view code)
{
    const auto* found = std::find_if(
        kLanguages.begin(), kLanguages.end(), [code](const Language& l) { return EqualsIgnoringCase(l.code, code); });
    return found == kLanguages.end() ? nullptr : found;
}

// Traditional Chinese for Taiwan, Hong Kong and Macao; Simplified elsewhere.
bool IsTraditionalChinese(WORD sublanguage)
{
    return sublanguage == 0x01 || sublanguage == 0x03 || sublanguage == 0x05;
}

// The Cyrillic forms of Serbian and Bosnian; Croatian and the Latin forms use 1250.
bool IsCyrillicSerbianOrBosnian(WORD sublanguage)
{
    // 0x02, which LanguageIdOf gives Serbian with the latin modifier, is not in this set, so it
    // maps to 1250.
    return sublanguage == 0x03 || sublanguage == 0x07 || sublanguage == 0x08 || sublanguage == 0x0a
        || sublanguage == 0x0c;
}

}

// Example: ("zh", "hk", "") finds zh with default 0x02, then the HK row, matched ignoring case,
// gives 0x03. With an empty or unlisted territory the default stays. An unknown language gives
// nullopt whatever the territory.
std::optional<LANGID> LanguageIdOf(std::string_view language, std::string_view territory, std::string_view modifier)
{
    const Language* entry = FindLanguage(language);
    if (entry == nullptr)
        return std::nullopt;
    WORD sublanguage = entry->defaultSublanguage;
    const auto* known = std::find_if(kTerritories.begin(), kTerritories.end(),
        [&](const Territory& t) { return t.language == entry->code && EqualsIgnoringCase(t.territory, territory); });
    if (known != kTerritories.end())
        sublanguage = known->sublanguage;
    // The latin modifier overrides any territory for Serbian; AnsiCodePageOf then gives 1250
    // instead of 1251.
    if (entry->code == "sr" && EqualsIgnoringCase(modifier, "latin"))
        sublanguage = 0x02;
    return static_cast<LANGID>(MAKELANGID(entry->primaryLanguage, sublanguage));
}

// Example: MAKELANGID(0x04, 0x03) gives 950 and MAKELANGID(0x04, 0x02) gives 936; a primary
// language not in kLanguages gives 1252.
UINT AnsiCodePageOf(LANGID language)
{
    const WORD primary = PRIMARYLANGID(language);
    const WORD sublanguage = SUBLANGID(language);
    if (primary == kChinese)
        return IsTraditionalChinese(sublanguage) ? 950 : 936;
    if (primary == kSerbianCroatianBosnian)
        return IsCyrillicSerbianOrBosnian(sublanguage) ? 1251 : 1250;
    // For other languages the sublanguage is ignored; for 0x14 the nb row is found first.
    const auto* entry = std::find_if(
        kLanguages.begin(), kLanguages.end(), [primary](const Language& l) { return l.primaryLanguage == primary; });
    return entry == kLanguages.end() ? 1252 : entry->ansiCodePage;
}

// Returns language-territory when a territory row has this sublanguage and primary language.
// Failing that, it returns the code of the row whose default sublanguage matches, then the first
// row with the primary language, then an empty string. Example: MAKELANGID(0x09, 0x02) gives
// en-GB; MAKELANGID(0x14, 0x02) has no territory row and gives nn.
std::string LanguageTagOf(LANGID language)
{
    const WORD primary = PRIMARYLANGID(language);
    const WORD sublanguage = SUBLANGID(language);
    for (const Territory& t : kTerritories) {
        // Every language in kTerritories has a row in kLanguages, so FindLanguage never returns
        // nullptr here. The primary-language check keeps a row of another language with the same
        // sublanguage, such as ar-IQ for 0x02, from matching German.
        if (t.sublanguage == sublanguage && FindLanguage(t.language)->primaryLanguage == primary)
            return std::string(t.language) + "-" + std::string(t.territory);
    }
    const Language* any = nullptr;
    for (const Language& candidate : kLanguages) {
        if (candidate.primaryLanguage != primary)
            continue;
        // A default sublanguage wins over the first row: MAKELANGID(0x1a, 0x03) matches no
        // territory row and gives sr, not bs.
        if (candidate.defaultSublanguage == sublanguage)
            return std::string(candidate.code);
        // Only the first row with the primary language is kept, as the fallback when no default
        // matches.
        any = any == nullptr ? &candidate : any;
    }
    // Empty for a primary language not in kLanguages.
    return any == nullptr ? std::string() : std::string(any->code);
}

}
