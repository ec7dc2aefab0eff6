// The program as a shell runs it: what it prints, where, and its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Exit status, or -1 when the shell did not exit normally, plus everything written to stdout and
// stderr.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A file that was never written reads as an empty string, which the tests that send stdout
// elsewhere rely on.
std::string Contents(const std::filesystem::path& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path).rdbuf();
    return contents.str();
}

// The command inside single quotes for bash -c.
std::string Quoted(const std::string& command)
{
    // Each single quote becomes '\'' (close the quote, add an escaped quote, reopen), so a command
    // holding --search '' survives being wrapped in bash -c '...'.
    std::string quoted;
    for (const char c : command)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted;
}

// The arguments are the tests' own, read by sh: quotes and $'...' as a shell reads them.
// `environment` holds the locale variables, LC_ALL by default; `output` where stdout goes.
Outcome Lookup(
    const std::string& arguments, const std::string& environment = "LC_ALL=en_US.UTF-8", const std::string& output = "")
{
    // The file names carry the process ID, so test programs running at the same time do not share
    // files. Both files are removed after each run.
    const auto folder = std::filesystem::temp_directory_path();
    const auto out = folder / ("tarnwick-lookup-test-" + std::to_string(::getpid()) + ".out");
    const auto err = folder / ("tarnwick-lookup-test-" + std::to_string(::getpid()) + ".err");
    // The locale variables are unset first, so only those in `environment` reach the program. When
    // `output` is given it replaces the redirection to the .out file, and run.out stays empty.
    const std::string command = "env -u LC_ALL -u LANG -u LANGUAGE -u LC_MESSAGES -u LC_CTYPE " + environment + " "
        + TARNWICK_LOOKUP + " " + arguments + (output.empty() ? " >" + out.string() : " " + output) + " 2>"
        + err.string();
    const int status = std::system(("bash -c '" + Quoted(command) + "'").c_str());
    // WEXITSTATUS is only meaningful when WIFEXITED holds, hence the -1 otherwise.
    Outcome run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out), Contents(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

// Status 0 only when every query had a message. One code without a message (99999) makes it 1, but
// every query is still answered on stdout and nothing goes to stderr.
TEST(TarnwickLookup, AnswersEveryQueryAndSaysWhetherAllHadAMessage)
{
    EXPECT_EQ(Lookup("5 0x80070005 e_fail").status, 0);
    const Outcome mixed = Lookup("5 99999 0x80004005");
    EXPECT_EQ(mixed.status, 1);
    EXPECT_NE(mixed.out.find("0x00000005\n"), std::string::npos);
    EXPECT_NE(mixed.out.find("(the table has no message for this code)"), std::string::npos);
    EXPECT_NE(mixed.out.find("0x80004005\n"), std::string::npos);
    EXPECT_EQ(mixed.err, "");
}

// Each bad command line gives status 2, exactly one line on stderr, and nothing on stdout.
TEST(TarnwickLookup, NamesTheBadArgumentInOneLineAndExitsWithTwo)
{
    struct Case {
        const char* arguments;
        const char* error;
    };
    const Case cases[] = {
        {"0x123456789", "tarnwick-lookup: 0x123456789 is not a code or a symbolic name the table knows\n"},
        {"--colour 5", "tarnwick-lookup: --colour is not an option\n"},
        {"--lang=german 5", "tarnwick-lookup: --lang=german is not a language such as de or pt-BR\n"},
        {"--lang", "tarnwick-lookup: --lang needs a language such as de or pt-BR\n"},
        {"", "tarnwick-lookup: a code or a name is needed\n"},
        // A mistyped name gets the nearest names, and hex written without 0x a hint.
        {"5 ERROR_ACCES_DENIED",
            "tarnwick-lookup: ERROR_ACCES_DENIED is not a code or a symbolic name the table knows; did you mean "
            "ERROR_ACCESS_DENIED?\n"},
        {"8007000E",
            "tarnwick-lookup: 8007000E is not a code or a symbolic name the table knows; for hex write "
            "0x8007000E\n"},
        // Every word of a search must hold something.
        {"--search ''", "tarnwick-lookup: --search needs words, and \"\" holds none\n"},
        {"--search sharing ' '", "tarnwick-lookup: --search needs words, and \" \" holds none\n"},
    };
    // The empty argument string runs the program with no operands at all.
    for (const Case& c : cases) {
        const Outcome run = Lookup(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, c.error) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

// The language is chosen from --lang first, then from LANGUAGE, then from the locale. zh-HK is
// answered from the zh-TW table.
TEST(TarnwickLookup, TakesTheLanguageFromLangLanguageOrTheLocale)
{
    struct Case {
        const char* arguments;
        const char* environment;
        const char* language;
    };
    // LANGUAGE entries the table lacks, such as sv, are skipped. LANGUAGE is ignored when LANG is
    // C.
    const Case cases[] = {
        {"--json 2", "LC_ALL=de_DE.UTF-8", "de-DE"},
        {"--json --lang=en 2", "LC_ALL=de_DE.UTF-8", "en-US"},
        {"--json --lang ko 2", "LC_ALL=de_DE.UTF-8", "ko-KR"},
        {"--json --lang=zh-HK 2", "LC_ALL=en_US.UTF-8", "zh-TW"},
        // LANGUAGE as gettext reads it: the first language the table has, beside a real locale only.
        {"--json 2", "LANG=en_US.UTF-8 LANGUAGE=de", "de-DE"},
        {"--json 2", "LANG=en_US.UTF-8 LANGUAGE=sv:pt_BR:de", "pt-BR"},
        {"--json 2", "LANG=en_US.UTF-8 LANGUAGE=sv", "en-US"},
        {"--json 2", "LANG=C LANGUAGE=de", "en-US"},
    };
    // Each case checks only the "language" key of the JSON output.
    for (const Case& c : cases) {
        const Outcome run = Lookup(c.arguments, c.environment);
        EXPECT_NE(run.out.find("\"language\":\"" + std::string(c.language) + "\""), std::string::npos)
            << c.arguments << " " << c.environment << ": " << run.out;
    }
}

// Output bytes follow the locale's character set, not UTF-8.
TEST(TarnwickLookup, WritesInTheCharacterSetOfTheLocale)
{
    // Code page 949's bytes of "파일" ("file"), which the Korean message of 2 holds.
    EXPECT_NE(Lookup("2", "LC_ALL=ko_KR.EUC-KR").out.find("\xC6\xC4\xC0\xCF"), std::string::npos);
    // ASCII where the locale is C: what it cannot hold is transliterated or replaced.
    const Outcome ascii = Lookup("--lang=de 5", "LC_ALL=C");
    EXPECT_EQ(ascii.status, 0);
    // char is compared as signed here, so any byte of 0x80 or above is negative and fails, as do
    // NUL and DEL.
    EXPECT_TRUE(std::all_of(ascii.out.begin(), ascii.out.end(), [](char c) { return c > 0 && c < 0x7F; }));
}

// Each query must be found both in the text block (its names line) and in the JSON output (its
// "table" key).
TEST(TarnwickLookup, ReadsEveryValueInEveryWayTheTablesKnowIt)
{
    struct Case {
        const char* query;
        const char* names; // the names line of the first block
        const char* table; // "table" of the first JSON object
    };
    const Case cases[] = {
        {"0xC0000005", "  names       NTSTATUS STATUS_ACCESS_VIOLATION\n", "ntstatus"},
        {"0xc0000135", "  names       NTSTATUS STATUS_DLL_NOT_FOUND\n", "ntstatus"},
        {"STATUS_INVALID_IMAGE_FORMAT", "  names       NTSTATUS STATUS_INVALID_IMAGE_FORMAT\n", "ntstatus"},
        {"0xD0000005", "  names       NTSTATUS STATUS_ACCESS_VIOLATION (HRESULT_FROM_NT of 0xC0000005)\n", "ntstatus"},
        {"5", "  names       ERROR_ACCESS_DENIED\n", "win32"},
        {"0x80004005", "  names       E_FAIL\n", "hresult"},
    };
    for (const Case& c : cases) {
        const Outcome text = Lookup(c.query);
        EXPECT_EQ(text.status, 0) << c.query;
        EXPECT_NE(text.out.find(c.names), std::string::npos) << c.query << ": " << text.out;
        // An NTSTATUS is not read as an HRESULT of facility 0.
        if (std::string_view(c.table) == "ntstatus") {
            // An NTSTATUS query must not produce a facility line naming FACILITY_NULL.
            EXPECT_EQ(text.out.find("FACILITY_NULL"), std::string::npos) << c.query;
        }
        const Outcome json = Lookup("--json " + std::string(c.query));
        EXPECT_NE(json.out.find("\"table\":\"" + std::string(c.table) + "\""), std::string::npos) << json.out;
    }
    // A code that no table holds has "table" set to JSON null.
    EXPECT_NE(Lookup("--json 99999").out.find("\"table\":null"), std::string::npos);
}

// Hex digits without 0x are still read as decimal and answered on stdout, with status 1. The hint
// goes to stderr.
TEST(TarnwickLookup, SaysWhereHexWasReadAsDecimal)
{
    const Outcome run = Lookup("80070005");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("(the table has no message for this code)"), std::string::npos);
    EXPECT_EQ(run.err, "tarnwick-lookup: 80070005 read as decimal; for hex write 0x80070005\n");
}

TEST(TarnwickLookup, ReportsAnOutputThatCannotBeWritten)
{
    // Both the text path and the JSON search path must notice a failed write. /dev/full fails with
    // no space, and >&- closes stdout, so writing fails with a bad descriptor.
    for (const char* arguments : {"5", "--json --search access"}) {
        const Outcome full = Lookup(arguments, "LC_ALL=en_US.UTF-8", ">/dev/full");
        EXPECT_EQ(full.status, 2) << arguments;
        EXPECT_EQ(full.err, "tarnwick-lookup: write error: No space left on device\n") << arguments;
        const Outcome closed = Lookup(arguments, "LC_ALL=en_US.UTF-8", ">&-");
        EXPECT_EQ(closed.status, 2) << arguments;
        EXPECT_EQ(closed.err, "tarnwick-lookup: write error: Bad file descriptor\n") << arguments;
    }
    // A reader that stops early ends the program quietly, as SIGPIPE does.
    const Outcome piped = Lookup("--search e", "LC_ALL=en_US.UTF-8", "| head -c 1 >/dev/null");
    EXPECT_EQ(piped.err, "");
}

// Each case must give the same non-empty output as its alike form. A quoted phrase equals its
// words given separately. Case folding covers ß against SS. $'...' gives the decomposed accents,
// to match the precomposed créé. Half-width katakana must match full-width.
TEST(TarnwickLookup, SearchesPhrasesAndFoldsCaseAndFormAlike)
{
    struct Case {
        const char* arguments;
        const char* environment;
        const char* alike; // the search whose results it must give
    };
    const Case cases[] = {
        {"--search 'sharing violation'", "LC_ALL=en_US.UTF-8", "--search sharing violation"},
        {"--search GRÖSSE", "LC_ALL=de_DE.UTF-8", "--search größe"},
        {"--search $'cre\\xcc\\x81e\\xcc\\x81'", "LC_ALL=fr_FR.UTF-8", "--search créé"},
        {"--search ｱｸｾｽ", "LC_ALL=ja_JP.UTF-8", "--search アクセス"},
    };
    for (const Case& c : cases) {
        const Outcome run = Lookup(c.arguments, c.environment);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.out, Lookup(c.alike, c.environment).out) << c.arguments;
        EXPECT_NE(run.out, "") << c.arguments;
    }
    // A byte that is not UTF-8 is no part of a letter.
    EXPECT_EQ(Lookup("--search $'acci\\xc33n'", "LC_ALL=es_ES.UTF-8").status, 1);
    // The same word spelled correctly finds results, so status 1 above comes from the broken byte
    // alone.
    EXPECT_NE(Lookup("--search acción", "LC_ALL=es_ES.UTF-8").out, "");
}

// No match gives status 1 with nothing on stdout.
TEST(TarnwickLookup, SaysWhenASearchFindsNothingAndWhereItWould)
{
    const Outcome none = Lookup("--search no-such-word-anywhere");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "tarnwick-lookup: no code's names or messages hold every word\n");
    const Outcome chinese = Lookup("--search 拒绝");
    EXPECT_EQ(chinese.status, 1);
    // When the words occur only in another language's messages, the error names the --lang that
    // finds them.
    EXPECT_TRUE(chinese.err.starts_with("tarnwick-lookup: no code's names or messages hold every word; --lang=zh-CN "
                                        "finds "))
        << chinese.err;
}

// Both help options print usage on stdout with status 0, including the --lang form.
TEST(TarnwickLookup, Helps)
{
    for (const char* option : {"--help", "-h"}) {
        const Outcome help = Lookup(option);
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.starts_with("usage: tarnwick-lookup")) << option;
        EXPECT_NE(help.out.find("  --lang=LL[-CC]"), std::string::npos) << option;
    }
    EXPECT_TRUE(Lookup("--version").out.starts_with("tarnwick-lookup "));
}

TEST(TarnwickLookupCompletion, CompletesOptionsLanguagesAndNamesInAnyCase)
{
    // The words as bash splits the command line, = being a word of its own; the last is completed.
    const auto completed = [](const std::string& words) {
        const auto out = std::filesystem::temp_directory_path() / ("completion-" + std::to_string(::getpid()));
        // Sources the completion script, sets COMP_WORDS and points COMP_CWORD at the last word,
        // calls the completion function, and prints COMPREPLY joined by spaces.
        const std::string script = std::string("source ") + TARNWICK_LOOKUP_COMPLETION
            + "; COMP_WORDS=(tarnwick-lookup " + words + "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
            + "_tarnwick_lookup 2>/dev/null; echo \"${COMPREPLY[*]}\"";
        std::ofstream(out.string() + ".sh") << script;
        EXPECT_EQ(std::system(("bash " + out.string() + ".sh >" + out.string()).c_str()), 0);
        const std::string result = Contents(out);
        std::filesystem::remove(out);
        std::filesystem::remove(out.string() + ".sh");
        return result;
    };
    // Lower-case prefixes complete to the upper-case names the table holds.
    EXPECT_EQ(completed("error_sharing_v"), "ERROR_SHARING_VIOLATION\n");
    EXPECT_EQ(completed("--js"), "--json\n");
    EXPECT_EQ(completed("status_access_vi"), "STATUS_ACCESS_VIOLATION\n");
    // With or without "=" as a separate word, a language prefix completes to every matching
    // language. A bare "=" lists them all.
    EXPECT_EQ(completed("--lang = zh"), "zh-CN zh-TW\n");
    EXPECT_EQ(completed("--lang zh"), "zh-CN zh-TW\n");
    EXPECT_EQ(completed("--lang ="), "de-DE en-US es-ES fr-FR it-IT ja-JP ko-KR pl-PL pt-BR ru-RU zh-CN zh-TW\n");
}

}
