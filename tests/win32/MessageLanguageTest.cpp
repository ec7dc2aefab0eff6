// Which language's text serves a user, and the bytes it takes in the code page.
#include "MessageTable.h"
#include "UserLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarnwick::win32::FindMessageWithText;
using tarnwick::win32::ServeMessageText;
using tarnwick::win32::UserLocaleSettings;

// System message IDs whose texts these tests look up.
constexpr DWORD kFileNotFound = 2;
constexpr DWORD kBadExeFormat = 193;

// Returns only the language ServeMessageText chose, or nothing if it served none.
// FindMessageWithText is dereferenced without a check, so id must have a text in the system table.
// With userDefault true the tests below expect fallbacks to English; with false a language is
// served in its own text or not at all.
std::optional<LANGID> ServedLanguage(DWORD id, LANGID language, bool userDefault, UINT codePage)
{
    // scratch is handed to ServeMessageText and lives until the chosen language has been read.
    std::string scratch;
    const auto served = ServeMessageText(
        *FindMessageWithText(tarnwick::win32::MessageTable::System, id), language, userDefault, codePage, scratch);
    // Only the language is kept, and the text is not checked here.
    return served ? std::optional(served->language) : std::nullopt;
}

// Each locale string goes to UserLocaleSettings, whose UI language and ANSI code page are passed
// to ServeMessageText as the user's default.
TEST(ServeMessageText, ServesTheUsersLanguageAnotherSublanguageOfItOrEnglish)
{
    struct Case {
        const char* locale;
        LANGID served;
    };
    // Regions of one language share a single ID: en_GB gets the en_US ID, es_MX and es_419 get
    // es_ES's, zh_SG gets zh_CN's, and zh_HK and zh_MO get zh_TW's. sv_SE, uk_UA and "C" get the
    // en_US ID. ja_JP keeps its own ID although that ID falls back under 1252 in the next test, so
    // the code page derived from ja_JP must be able to hold the Japanese text.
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
        // The same locale is passed as both arguments.
        const auto settings = UserLocaleSettings(c.locale, c.locale);
        // Message 193 is the probe, and the expected ID is the one listed for the locale.
        EXPECT_EQ(ServedLanguage(kBadExeFormat, settings.uiLanguage, true, settings.ansiCodePage), c.served)
            << c.locale;
    }
}

TEST(ServeMessageText, TheUsersLanguageFallsBackToEnglishWhereTheCodePageCannotHoldIt)
{
    // Under 1252 the IDs that ja_JP and ru_RU map to above fall back to the en_US ID, because the
    // code page cannot hold those texts.
    EXPECT_EQ(ServedLanguage(kBadExeFormat, 0x0411, true, 1252), 0x0409);
    EXPECT_EQ(ServedLanguage(kBadExeFormat, 0x0419, true, 1252), 0x0409);
    // Code page 1250 holds every letter of this German text.
    EXPECT_EQ(ServedLanguage(kBadExeFormat, 0x0407, true, 1250), 0x0407);
}

// With userDefault false there is no English fallback, whatever the code page.
TEST(ServeMessageText, ANamedLanguageIsServedInItsOwnTextOrNotAtAll)
{
    std::string scratch;
    // The Japanese text is served under 1252 even though each of its characters is lost.
    const auto japanese = ServeMessageText(
        *FindMessageWithText(tarnwick::win32::MessageTable::System, kFileNotFound), 0x0411, false, 1252, scratch);
    ASSERT_TRUE(japanese);
    EXPECT_EQ(japanese->language, 0x0411);
    // Every character is "?" except the closing "\r\n", so the first other character is two from
    // the end.
    EXPECT_EQ(japanese->text.find_first_not_of('?'), japanese->text.size() - 2);
    // 0x0816 and 0x0416 share the low 10 bits 0x16, the primary language, so another sublanguage
    // of the named language serves it.
    EXPECT_EQ(ServedLanguage(kFileNotFound, 0x0816, false, 1252), 0x0416);
    // Nothing is served for 0x0422, because a named language gets no English fallback.
    EXPECT_EQ(ServedLanguage(kFileNotFound, 0x0422, false, 1251), std::nullopt);
}

// The expected texts are the exact bytes each language takes in its code page, line ending
// included.
TEST(ServeMessageText, GivesEachLanguageInTheBytesOfItsCodePage)
{
    // One language, the code page to convert into, the message ID and the exact bytes expected.
    struct Case {
        LANGID language;
        UINT codePage;
        DWORD id;
        std::string bytes;
    };
    // IDs 2 and 193 are checked for each language except 0x0409 and 0x0411, which appear only for
    // IDs 740 and 0x00090312. 0x0419 uses 1251, 0x0415 uses 1250, 0x0804 uses 936, 0x0404 uses
    // 950, 0x0412 uses 949, 0x0411 uses 932 and the rest use 1252.
    const Case cases[] = {
        {0x0407, 1252, 2, "Es wurde keine Datei mit dem angegebenen Namen gefunden.\r\n"},
        {0x0407, 1252, 193,
            "%1 kann nicht ausgef\374hrt werden, da es sich nicht um ein Programm in einem Format "
            "handelt, das dieses System laden kann.\r\n"},
        {0x040C, 1252, 2, "Aucun fichier portant le nom indiqu\351 n'a \351t\351 trouv\351.\r\n"},
        {0x040C, 1252, 193,
            "%1 ne peut pas \352tre ex\351cut\351, car ce n'est pas un programme dans un format "
            "que ce syst\350me puisse charger.\r\n"},
        {0x0C0A, 1252, 2, "No se ha encontrado ning\372n archivo con el nombre indicado.\r\n"},
        {0x0C0A, 1252, 193,
            "No se puede ejecutar %1 porque no es un programa con un formato que este sistema "
            "pueda cargar.\r\n"},
        {0x0410, 1252, 2, "Impossibile trovare un file con il nome specificato.\r\n"},
        {0x0410, 1252, 193,
            "Impossibile eseguire %1 perch\351 non \350 un programma in un formato caricabile da "
            "questo sistema.\r\n"},
        {0x0416, 1252, 2, "N\343o foi encontrado nenhum arquivo com o nome informado.\r\n"},
        {0x0416, 1252, 193,
            "N\343o \351 poss\355vel executar %1 porque n\343o \351 um programa em um formato que "
            "este sistema consiga carregar.\r\n"},
        {0x0419, 1251, 2,
            "\324\340\351\353 \361 \363\352\340\347\340\355\355\373\354 \350\354\345\355\345\354 "
            "\355\345 \355\340\351\344\345\355.\r\n"},
        {0x0419, 1251, 193,
            "\315\345\342\356\347\354\356\346\355\356 \347\340\357\363\361\362\350\362\374 %1: "
            "\375\362\356 \355\345 \357\360\356\343\360\340\354\354\340 \342 "
            "\364\356\360\354\340\362\345, \352\356\362\356\360\373\351 \354\356\346\345\362 "
            "\347\340\343\360\363\347\350\362\374 \375\362\340 \361\350\361\362\345\354\340.\r\n"},
        {0x0415, 1250, 2, "Nie mo\277na znale\237\346 pliku o podanej nazwie.\r\n"},
        {0x0415, 1250, 193,
            "Nie mo\277na uruchomi\346 pliku %1, poniewa\277 nie jest to program w formacie, "
            "kt\363ry ten system mo\277e za\263adowa\346.\r\n"},
        {0x0804, 936, 2,
            "\325\322\262\273\265\275\276\337\323\320\326\270\266\250\303\373\263\306\265\304\316\304\274\376\241\243\r"
            "\n"},
        {0x0804, 936, 193,
            "%1 "
            "\262\273\312\307\264\313\317\265\315\263\277\311\322\324\274\323\324\330\265\304\263\314\320\362\270\361"
            "\312\275\243\254\316\336\267\250\324\313\320\320\241\243\r\n"},
        {0x0404, 950, 2, "\247\344\244\243\250\354\253\374\251w\246W\272\331\252\272\300\311\256\327\241C\r\n"},
        {0x0404, 950, 193,
            "%1 "
            "\244\243\254O\246\271\250t\262\316\257\340\270\374\244J\244\247\256\346\246\241\252\272\265{"
            "\246\241\241A\246]\246\271\265L\252k\260\365\246\346\241C\r\n"},
        {0x0412, 949, 2,
            "\301\366\301\244\307\321 \300\314\270\247\300\307 \306\304\300\317\300\273 "
            "\303\243\300\273 \274\366 \276\370\275\300\264\317\264\331.\r\n"},
        {0x0412, 949, 193,
            "%1\300\272(\264\302) \300\314 \275\303\275\272\305\333\277\241\274\255 "
            "\267\316\265\345\307\322 \274\366 \300\326\264\302 \307\374\275\304\300\307 "
            "\307\301\267\316\261\327\267\245\300\314 \276\306\264\317\271\307\267\316 "
            "\275\307\307\340\307\322 \274\366 \276\370\275\300\264\317\264\331.\r\n"},
        // Codes of the current headers: a Win32 code and a success HRESULT.
        {0x0409, 1252, 740, "The operation needs elevated rights. Run it as an administrator.\r\n"},
        {0x0411, 932, 740,
            "\202\261\202\314\221\200\215\354\202\311\202\315\217\270\212i\202\263\202\352\202\275\214\240\214\300"
            "\202\252\225K\227v\202\305\202\267\201B\212\307\227\235\216\322\202\306\202\265\202\304\216\300\215s"
            "\202\265\202\304\202\255\202\276\202\263\202\242\201B\r\n"},
        {0x0407, 1252, 740, "Der Vorgang erfordert erh\366hte Rechte. F\374hren Sie ihn als Administrator aus.\r\n"},
        {0x0C0A, 1252, 740, "La operaci\363n necesita derechos elevados. Ejec\372tela como administrador.\r\n"},
        {0x040C, 1252, 740,
            "L'op\351ration n\351cessite des droits \351lev\351s. Ex\351cutez-la en tant qu'administrateur.\r\n"},
        {0x0410, 1252, 740, "L'operazione richiede diritti elevati. Eseguirla come amministratore.\r\n"},
        {0x0412, 949, 740,
            "\300\314 \300\333\276\367\277\241\264\302 \273\363\275\302\265\310 \261\307\307\321\300\314 "
            "\307\312\277\344\307\325\264\317\264\331. \260\374\270\256\300\332 \261\307\307\321\300\270\267\316 "
            "\275\307\307\340\307\317\275\312\275\303\277\300.\r\n"},
        {0x0415, 1250, 740,
            "Operacja wymaga podniesionych uprawnie\361. Nale\277y j\271 uruchomi\346 jako administrator.\r\n"},
        {0x0416, 1252, 740, "A opera\347\343o requer direitos elevados. Execute-a como administrador.\r\n"},
        {0x0419, 1251, 740,
            "\304\353\377 \356\357\345\360\340\366\350\350 \362\360\345\341\363\376\362\361\377 "
            "\357\356\342\373\370\345\355\355\373\345 \357\360\340\342\340. \307\340\357\363\361\362\350\362\345 "
            "\345\345 \356\362 \350\354\345\355\350 \340\344\354\350\355\350\361\362\360\340\362\356\360\340.\r\n"},
        {0x0804, 936, 740,
            "\264\313\262\331\327\367\320\350\322\252\314\341\311\375\265\304\310\250\317\336\241\243\307\353\322"
            "\324\271\334\300\355\324\261\311\355\267\335\324\313\320\320\241\243\r\n"},
        {0x0404, 950, 740,
            "\246\271\247@\267~"
            "\273\335\255n\264\243\260\252\252\272\305v\255\255\241C\275\320\245H\250t\262\316\272\336\262z\255\373"
            "\250\255\244\300\260\365\246\346\241C\r\n"},
        {0x0409, 1252, 0x00090312,
            "The security exchange goes on: send the token to the other side and wait for its reply.\r\n"},
        {0x0411, 932, 0x00090312,
            "\203Z\203L\203\205\203\212\203e\203B\214\360\212\267\202\315\221\261\215s\222\206\202\305\202\267\201B"
            "\203g\201["
            "\203N\203\223\202\360\221\212\216\350\221\244\202\311\221\227\220M\202\265\201A\211\236\223\232\202"
            "\360\221\322\202\301\202\304\202\255\202\276\202\263\202\242\201B\r\n"},
        {0x0407, 1252, 0x00090312,
            "Der Sicherheitsaustausch wird fortgesetzt: Senden Sie das Token an die Gegenseite, und warten Sie auf "
            "ihre Antwort.\r\n"},
        {0x0C0A, 1252, 0x00090312,
            "El intercambio de seguridad contin\372a: env\355e el token al otro extremo y espere su "
            "respuesta.\r\n"},
        {0x040C, 1252, 0x00090312,
            "L'\351change de s\351curit\351 se poursuit : envoyez le jeton \340 l'autre partie et attendez sa "
            "r\351ponse.\r\n"},
        {0x0410, 1252, 0x00090312,
            "Lo scambio di sicurezza prosegue: inviare il token all'altra parte e attendere la risposta.\r\n"},
        {0x0412, 949, 0x00090312,
            "\272\270\276\310 \261\263\310\257\300\314 \260\350\274\323\265\313\264\317\264\331. "
            "\273\363\264\353\271\346\277\241\260\324 \305\344\305\253\300\273 \272\270\263\273\260\355 "
            "\300\300\264\344\300\273 \261\342\264\331\270\256\275\312\275\303\277\300.\r\n"},
        {0x0415, 1250, 0x00090312,
            "Wymiana zabezpiecze\361 jest kontynuowana: nale\277y wys\263a\346 token do drugiej strony i "
            "zaczeka\346 na jej odpowied\237.\r\n"},
        {0x0416, 1252, 0x00090312,
            "A troca de seguran\347a continua: envie o token ao outro lado e aguarde a resposta.\r\n"},
        {0x0419, 1251, 0x00090312,
            "\316\341\354\345\355 \344\340\355\355\373\354\350 \341\345\347\356\357\340\361\355\356\361\362\350 "
            "\357\360\356\344\356\353\346\340\345\362\361\377: \356\362\357\360\340\342\374\362\345 "
            "\354\340\360\352\345\360 \344\360\363\343\356\351 \361\362\356\360\356\355\345 \350 "
            "\344\356\346\344\350\362\345\361\374 \345\345 \356\362\342\345\362\340.\r\n"},
        {0x0804, 936, 0x00090312,
            "\260\262\310\253\275\273\273\273\310\324\324\332\274\314\320\370\243\272\307\353\275\253\301\356\305"
            "\306\267\242\313\315\270\370\301\355\322\273\267\275\262\242\265\310\264\375\306\344\264\360\270\264"
            "\241\243\r\n"},
        {0x0404, 950, 0x00090312,
            "\246w\245\376\251\312\245\346\264\253\304~"
            "\304\362\266i\246\346\241G\275\320\261N\305v\247\372\266\307\260e\265\271\245t\244@"
            "\272\335\250\303\265\245\255\324\250\344\246^\302\320\241C\r\n"},
    };
    // Each case gets a fresh scratch that outlives its use of served.
    for (const Case& c : cases) {
        std::string scratch;
        // userDefault is false, so each case expects its named language's own text and never a
        // fallback.
        const auto served = ServeMessageText(
            *FindMessageWithText(tarnwick::win32::MessageTable::System, c.id), c.language, false, c.codePage, scratch);
        // ASSERT_TRUE ends the test at the first language that gets nothing, before served-> would
        // be read.
        ASSERT_TRUE(served) << std::hex << c.language;
        // The language is printed in hex and the ID in decimal, so a failure names both.
        EXPECT_EQ(served->text, c.bytes) << std::hex << c.language << " " << std::dec << c.id;
    }
}

}
