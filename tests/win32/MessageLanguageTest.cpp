// Which language's text serves a user, and the bytes it takes in the code page.
#include "MessageLanguage.h"
#include "UserLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarnwick::win32::FindMessageWithText;
using tarnwick::win32::ServeMessageText;
using tarnwick::win32::UserLocaleSettings;

constexpr DWORD kFileNotFound = 2;
constexpr DWORD kBadExeFormat = 193;

std::optional<LANGID> ServedLanguage(DWORD id, LANGID language, bool userDefault, UINT codePage)
{
    const auto served = ServeMessageText(*FindMessageWithText(id), language, userDefault, codePage);
    return served ? std::optional(served->language) : std::nullopt;
}

TEST(ServeMessageText, ServesTheUsersLanguageAnotherSublanguageOfItOrEnglish)
{
    struct Case {
        const char* locale;
        LANGID served;
    };
    const Case cases[] = {
        {"en_US.UTF-8", 0x0409},
        {"en_GB.UTF-8", 0x0409},
        {"ja_JP.UTF-8", 0x0411},
        {"de_DE.UTF-8", 0x0407},
        {"de_AT.UTF-8", 0x0407},
        {"de_CH.UTF-8", 0x0407},
        {"fr_FR.UTF-8", 0x040C},
        {"fr_CA.UTF-8", 0x040C},
        {"es_ES.UTF-8", 0x0C0A},
        {"es_MX.UTF-8", 0x0C0A},
        {"es_419.UTF-8", 0x0C0A},
        {"it_IT.UTF-8", 0x0410},
        {"it_CH.UTF-8", 0x0410},
        {"pt_BR.UTF-8", 0x0416},
        {"pt_PT.UTF-8", 0x0416},
        {"ru_RU.UTF-8", 0x0419},
        {"pl_PL.UTF-8", 0x0415},
        {"zh_CN.UTF-8", 0x0804},
        {"zh_SG.UTF-8", 0x0804},
        {"zh_TW.UTF-8", 0x0404},
        {"zh_HK.UTF-8", 0x0404},
        {"zh_MO.UTF-8", 0x0404},
        {"ko_KR.UTF-8", 0x0412},
        {"sv_SE.UTF-8", 0x0409},
        {"uk_UA.UTF-8", 0x0409},
        {"C", 0x0409},
    };
    for (const Case& c : cases) {
        const auto settings = UserLocaleSettings(c.locale, c.locale);
        EXPECT_EQ(ServedLanguage(kBadExeFormat, settings.uiLanguage, true, settings.ansiCodePage), c.served)
            << c.locale;
    }
}

TEST(ServeMessageText, TheUsersLanguageFallsBackToEnglishWhereTheCodePageCannotHoldIt)
{
    EXPECT_EQ(ServedLanguage(kBadExeFormat, 0x0411, true, 1252), 0x0409);
    EXPECT_EQ(ServedLanguage(kBadExeFormat, 0x0419, true, 1252), 0x0409);
    // Code page 1250 holds every letter of this German text.
    EXPECT_EQ(ServedLanguage(kBadExeFormat, 0x0407, true, 1250), 0x0407);
}

TEST(ServeMessageText, ANamedLanguageIsServedInItsOwnTextOrNotAtAll)
{
    const auto japanese = ServeMessageText(*FindMessageWithText(kFileNotFound), 0x0411, false, 1252);
    ASSERT_TRUE(japanese);
    EXPECT_EQ(japanese->language, 0x0411);
    EXPECT_EQ(japanese->text.find_first_not_of('?'), japanese->text.size() - 2);
    EXPECT_EQ(ServedLanguage(kFileNotFound, 0x0816, false, 1252), 0x0416);
    EXPECT_EQ(ServedLanguage(kFileNotFound, 0x0422, false, 1251), std::nullopt);
}

TEST(ServeMessageText, GivesEachLanguageInTheBytesOfItsCodePage)
{
    struct Case {
        LANGID language;
        UINT codePage;
        DWORD id;
        std::string bytes;
    };
    const Case cases[] = {
    {0x0407, 1252, 2,
        "Es wurde keine Datei mit dem angegebenen Namen gefunden.\r\n"},
    {0x0407, 1252, 193,
        "%1 kann nicht ausgef\xfchrt werden, da es sich nicht um ein Programm in einem Format han"
        "delt, das dieses System laden kann.\r\n"},
    {0x040C, 1252, 2,
        "Aucun fichier portant le nom indiqu\xe9 n'a \xe9t\xe9 trouv\xe9.\r\n"},
    {0x040C, 1252, 193,
        "%1 ne peut pas \xeatre ex\xe9" "cut\xe9, car ce n'est pas un programme dans un format qu"
        "e ce syst\xe8me peut charger.\r\n"},
    {0x0C0A, 1252, 2,
        "No se ha encontrado ning\xfan archivo con el nombre indicado.\r\n"},
    {0x0C0A, 1252, 193,
        "No se puede ejecutar %1 porque no es un programa con un formato que este sistema pueda c"
        "argar.\r\n"},
    {0x0410, 1252, 2,
        "Impossibile trovare un file con il nome specificato.\r\n"},
    {0x0410, 1252, 193,
        "Impossibile eseguire %1 perch\xe9 non \xe8 un programma in un formato caricabile da ques"
        "to sistema.\r\n"},
    {0x0416, 1252, 2,
        "N\xe3o foi encontrado nenhum arquivo com o nome informado.\r\n"},
    {0x0416, 1252, 193,
        "N\xe3o \xe9 poss\xedvel executar %1 porque n\xe3o \xe9 um programa em um formato que est"
        "e sistema consiga carregar.\r\n"},
    {0x0419, 1251, 2,
        "\xd4\xe0\xe9\xeb \xf1 \xf3\xea\xe0\xe7\xe0\xed\xed\xfb\xec \xe8\xec\xe5\xed\xe5\xec \xed"
        "\xe5 \xed\xe0\xe9\xe4\xe5\xed.\r\n"},
    {0x0419, 1251, 193,
        "\xcd\xe5\xe2\xee\xe7\xec\xee\xe6\xed\xee \xe7\xe0\xef\xf3\xf1\xf2\xe8\xf2\xfc %1: \xfd\xf2"
        "\xee \xed\xe5 \xef\xf0\xee\xe3\xf0\xe0\xec\xec\xe0 \xe2 \xf4\xee\xf0\xec\xe0\xf2\xe5, \xea"
        "\xee\xf2\xee\xf0\xfb\xe9 \xec\xee\xe6\xe5\xf2 \xe7\xe0\xe3\xf0\xf3\xe7\xe8\xf2\xfc \xfd\xf2"
        "\xe0 \xf1\xe8\xf1\xf2\xe5\xec\xe0.\r\n"},
    {0x0415, 1250, 2,
        "Nie mo\xbfna znale\x9f\xe6 pliku o podanej nazwie.\r\n"},
    {0x0415, 1250, 193,
        "Nie mo\xbfna uruchomi\xe6 pliku %1, poniewa\xbf nie jest to program w formacie, kt\xf3ry"
        " ten system mo\xbf" "e za\xb3" "adowa\xe6.\r\n"},
    {0x0804, 936, 2,
        "\xd5\xd2\xb2\xbb\xb5\xbd\xbe\xdf\xd3\xd0\xb8\xf8\xb6\xa8\xc3\xfb\xb3\xc6\xb5\xc4\xce\xc4"
        "\xbc\xfe\xa1\xa3\r\n"},
    {0x0804, 936, 193,
        "%1 \xb2\xbb\xca\xc7\xb4\xcb\xcf\xb5\xcd\xb3\xbf\xc9\xd2\xd4\xbc\xd3\xd4\xd8\xb5\xc4\xb3\xcc"
        "\xd0\xf2\xb8\xf1\xca\xbd\xa3\xac\xce\xde\xb7\xa8\xd4\xcb\xd0\xd0\xa1\xa3\r\n"},
    {0x0404, 950, 2,
        "\xa7\xe4\xa4\xa3\xa8\xec\xab\xfc\xa9w\xa6W\xba\xd9\xaa\xba\xc0\xc9\xae\xd7\xa1" "C\r\n"},
    {0x0404, 950, 193,
        "%1 \xa4\xa3\xacO\xa6\xb9\xa8t\xb2\xce\xaf\xe0\xb8\xfc\xa4J\xa4\xa7\xae\xe6\xa6\xa1\xaa\xba"
        "\xb5{\xa6\xa1\xa1" "A\xa6]\xa6\xb9\xb5L\xaak\xb0\xf5\xa6\xe6\xa1" "C\r\n"},
    {0x0412, 949, 2,
        "\xc1\xf6\xc1\xa4\xc7\xd1 \xc0\xcc\xb8\xa7\xc0\xc7 \xc6\xc4\xc0\xcf\xc0\xbb \xc3\xa3\xc0\xbb"
        " \xbc\xf6 \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9.\r\n"},
    {0x0412, 949, 193,
        "%1\xc0\xba(\xb4\xc2) \xc0\xcc \xbd\xc3\xbd\xba\xc5\xdb\xbf\xa1\xbc\xad \xb7\xce\xb5\xe5\xc7"
        "\xd2 \xbc\xf6 \xc0\xd6\xb4\xc2 \xc7\xfc\xbd\xc4\xc0\xc7 \xc7\xc1\xb7\xce\xb1\xd7\xb7\xa5"
        "\xc0\xcc \xbe\xc6\xb4\xcf\xb9\xc7\xb7\xce \xbd\xc7\xc7\xe0\xc7\xd2 \xbc\xf6 \xbe\xf8\xbd"
        "\xc0\xb4\xcf\xb4\xd9.\r\n"},
    };
    for (const Case& c : cases) {
        const auto served = ServeMessageText(*FindMessageWithText(c.id), c.language, false, c.codePage);
        ASSERT_TRUE(served) << std::hex << c.language;
        EXPECT_EQ(served->text, c.bytes) << std::hex << c.language << " " << std::dec << c.id;
    }
}

}
