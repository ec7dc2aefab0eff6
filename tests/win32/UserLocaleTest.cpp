/*
 * Tests how locale names map to a UI LANGID and an ANSI code page, how environment variables
 * choose the name for each category, and what the process reports. UserLocaleSettings takes a
 * character locale and a messages locale, and LocaleNameForCategory reads the environment. The
 * last three suites expect different values from the same calls, so each can pass only in a
 * process started with its matching locale.
 */
#include "UserLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using tarnwick::win32::LocaleNameForCategory;
using tarnwick::win32::LocaleSettings;
using tarnwick::win32::UserLocaleSettings;

// What every unknown, neutral or malformed name maps to.
constexpr LocaleSettings kEnglish{0x0409, 1252};

struct LocaleCase {
    std::string name;
    LocaleSettings settings;
};

// One name for both categories; the full LANGID, sublanguage included.
const LocaleCase kLocaleCases[] = {
    {"en_US.UTF-8", kEnglish},
    {"en_GB.UTF-8", {0x0809, 1252}},
    {"ja_JP.UTF-8", {0x0411, 932}},
    {"ja_JP.eucJP", {0x0411, 932}},
    {"ja", {0x0411, 932}},
    {"JA_JP", {0x0411, 932}},
    {"de_DE@euro", {0x0407, 1252}},
    {"de_AT", {0x0C07, 1252}},
    {"fr_FR", {0x040C, 1252}},
    {"fr_CA", {0x0C0C, 1252}},
    {"es_ES", {0x0C0A, 1252}},
    {"es_MX", {0x080A, 1252}},
    {"es", {0x0C0A, 1252}},
    {"es_419.UTF-8", {0x580A, 1252}},
    {"it_IT", {0x0410, 1252}},
    {"pt_BR.UTF-8", {0x0416, 1252}},
    {"pt_PT", {0x0816, 1252}},
    {"ko_KR.UTF-8", {0x0412, 949}},
    {"zh_CN.GB18030", {0x0804, 936}},
    {"zh_SG", {0x1004, 936}},
    {"zh_TW.UTF-8", {0x0404, 950}},
    {"zh_HK", {0x0C04, 950}},
    {"zh_MO", {0x1404, 950}},
    {"ru_RU.KOI8-R", {0x0419, 1251}},
    {"uk_UA", {0x0422, 1251}},
    {"pl_PL", {0x0415, 1250}},
    {"el_GR", {0x0408, 1253}},
    {"tr_TR", {0x041F, 1254}},
    {"he_IL", {0x040D, 1255}},
    {"ar_EG", {0x0C01, 1256}},
    {"lt_LT", {0x0427, 1257}},
    {"vi_VN", {0x042A, 1258}},
    {"th_TH", {0x041E, 874}},
    {"sr_RS", {0x0C1A, 1251}},
    {"sr_RS@latin", {0x081A, 1250}},
    {"hr_HR", {0x041A, 1250}},
    {"nn_NO", {0x0814, 1252}},
    // Unknown, neutral and malformed names all give US English.
    {"xx_XX", kEnglish},
    {"", kEnglish},
    {"C", kEnglish},
    {"POSIX", kEnglish},
    {"C.UTF-8", kEnglish},
    {"UTF-8", kEnglish},
    {"ja_JP.", kEnglish},
    {"ja_JP@", kEnglish},
    {"_JP", kEnglish},
    {"ja__JP", kEnglish},
    {"ja_JAPAN", kEnglish},
    {"ja JP", kEnglish},
    {"ja_JP.UTF 8", kEnglish},
    {"jpn_JP/../x", kEnglish},
    {"\346\227\245\346\234\254", kEnglish},
    {std::string("ja\0_JP", 6), kEnglish},
    {std::string(100000, 'a'), kEnglish},
    {"ja_JP." + std::string(300, 'U'), kEnglish},
};

TEST(UserLocaleSettings, MapsLocaleNamesToFullLanguageIdentifiersAndCodePages)
{
    for (const LocaleCase& c : kLocaleCases) {
        // The same name serves both categories, so the LANGID and code page both come from it. The
        // codeset is ignored, so ja_JP.eucJP still gives 932, while @latin changes the Serbian
        // sublanguage.
        const LocaleSettings settings = UserLocaleSettings(c.name, c.name);
        // Names are cut to 40 characters because one case is 100000 bytes long.
        EXPECT_EQ(settings.uiLanguage, c.settings.uiLanguage) << "locale: " << c.name.substr(0, 40);
        EXPECT_EQ(settings.ansiCodePage, c.settings.ansiCodePage) << "locale: " << c.name.substr(0, 40);
    }
}

struct MixedLocaleCase {
    std::string characterLocale;
    std::string messagesLocale;
    LocaleSettings settings;
};

TEST(UserLocaleSettings, ACharacterLocaleThatNamesNoLanguageTakesTheMessagesCodePage)
{
    // The messages locale gives the LANGID and the character locale the code page, so en_US with
    // ja_JP gives 0x0411 with 1252. Only a character locale naming no language, such as C, POSIX,
    // UTF-8 or empty, borrows the messages code page.
    const MixedLocaleCase cases[] = {
        {"C.UTF-8", "ja_JP.UTF-8", {0x0411, 932}},
        {"UTF-8", "ja_JP.UTF-8", {0x0411, 932}},
        {"POSIX", "ru_RU.UTF-8", {0x0419, 1251}},
        {"", "zh_TW.UTF-8", {0x0404, 950}},
        {"en_US.UTF-8", "ja_JP.UTF-8", {0x0411, 1252}},
        {"ja_JP.UTF-8", "C", {0x0409, 932}},
        {"C", "C", kEnglish},
    };
    for (const MixedLocaleCase& c : cases)
        EXPECT_EQ(UserLocaleSettings(c.characterLocale, c.messagesLocale), c.settings)
            << c.characterLocale << " / " << c.messagesLocale;
}

TEST(LocaleNameForCategory, TakesLcAllThenTheCategoryThenLang)
{
    // Saved so it can be put back at the end; LANG, LC_CTYPE and LC_ALL are changed in this
    // process.
    const std::string lcAll = std::getenv("LC_ALL") != nullptr ? std::getenv("LC_ALL") : "";
    ::setenv("LANG", "ko_KR", 1);
    ::setenv("LC_CTYPE", "ru_RU", 1);
    ::setenv("LC_ALL", "", 1);
    // An empty LC_ALL is passed over, so LC_CTYPE answers for its own category and LANG for a
    // category with no variable set.
    EXPECT_EQ(LocaleNameForCategory("LC_CTYPE"), "ru_RU");
    EXPECT_EQ(LocaleNameForCategory("LC_MESSAGES"), "ko_KR");
    ::setenv("LC_ALL", "el_GR", 1);
    EXPECT_EQ(LocaleNameForCategory("LC_CTYPE"), "el_GR");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_CTYPE");
    ::unsetenv("LANG");
    // With none of the three variables set, the name is empty.
    EXPECT_EQ(LocaleNameForCategory("LC_CTYPE"), "");
    ::setenv("LC_ALL", lcAll.c_str(), 1);
}

TEST(UserLocale, EnglishProcessUsesCodePage1252)
{
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0409);
    EXPECT_EQ(GetACP(), 1252u);
}

TEST(UserLocaleJapanese, JapaneseProcessUsesCodePage932)
{
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0411);
    EXPECT_EQ(GetACP(), 932u);
}

TEST(UserLocaleGerman, GermanProcessUsesCodePage1252)
{
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0407);
    EXPECT_EQ(GetACP(), 1252u);
}

}
