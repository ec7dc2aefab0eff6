// The program as a shell runs it: what it prints, where, and its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string Contents(const std::filesystem::path& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path).rdbuf();
    return contents.str();
}

// The arguments are the tests' own, free of anything a shell would read.
Outcome Lookup(const std::string& arguments, const std::string& locale = "en_US.UTF-8")
{
    const auto folder = std::filesystem::temp_directory_path();
    const auto out = folder / ("tarnwick-lookup-test-" + std::to_string(::getpid()) + ".out");
    const auto err = folder / ("tarnwick-lookup-test-" + std::to_string(::getpid()) + ".err");
    const std::string command
        = "LC_ALL=" + locale + " " + TARNWICK_LOOKUP + " " + arguments + " >" + out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    Outcome run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out), Contents(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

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

TEST(TarnwickLookup, NamesTheBadArgumentInOneLineAndExitsWithTwo)
{
    struct Case {
        const char* arguments;
        const char* error;
    };
    const Case cases[] = {
        {"5 ERROR_NO_SUCH", "tarnwick-lookup: ERROR_NO_SUCH is not a code or a symbolic name the table knows\n"},
        {"0x123456789", "tarnwick-lookup: 0x123456789 is not a code or a symbolic name the table knows\n"},
        {"--colour 5", "tarnwick-lookup: --colour is not an option\n"},
        {"--lang=german 5", "tarnwick-lookup: --lang=german is not a language such as de or pt-BR\n"},
        {"", "tarnwick-lookup: a code or a name is needed\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Lookup(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, c.error) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

TEST(TarnwickLookup, TakesTheLanguageFromTheLocaleOrFromLang)
{
    EXPECT_NE(Lookup("2", "de_DE.UTF-8").out.find("Es wurde keine Datei"), std::string::npos);
    EXPECT_NE(Lookup("--lang=en 2", "de_DE.UTF-8").out.find("No file with the given name"), std::string::npos);
    EXPECT_NE(Lookup("--json --lang=zh-HK 2").out.find("\"language\":\"zh-TW\""), std::string::npos);
}

TEST(TarnwickLookup, SearchesAndHelps)
{
    const Outcome search = Lookup("--search sharing violation");
    EXPECT_EQ(search.status, 0);
    EXPECT_NE(search.out.find("0x00000020  ERROR_SHARING_VIOLATION  "), std::string::npos);
    EXPECT_EQ(Lookup("--search no-such-word-anywhere").status, 1);
    const Outcome help = Lookup("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: tarnwick-lookup"));
    EXPECT_TRUE(Lookup("--version").out.starts_with("tarnwick-lookup "));
}

TEST(TarnwickLookupCompletion, CompletesOptionsLanguagesAndNamesInAnyCase)
{
    const auto completed = [](const std::string& word) {
        const auto out = std::filesystem::temp_directory_path() / ("completion-" + std::to_string(::getpid()));
        const std::string script = std::string("source ") + TARNWICK_LOOKUP_COMPLETION
            + "; COMP_WORDS=(tarnwick-lookup " + word + "); COMP_CWORD=1; _tarnwick_lookup; echo \"${COMPREPLY[*]}\"";
        std::ofstream(out.string() + ".sh") << script;
        EXPECT_EQ(std::system(("bash " + out.string() + ".sh >" + out.string()).c_str()), 0);
        const std::string result = Contents(out);
        std::filesystem::remove(out);
        std::filesystem::remove(out.string() + ".sh");
        return result;
    };
    EXPECT_EQ(completed("error_sharing_v"), "ERROR_SHARING_VIOLATION\n");
    EXPECT_EQ(completed("--js"), "--json\n");
    EXPECT_EQ(completed("--lang=zh"), "--lang=zh-CN --lang=zh-HK --lang=zh-TW\n");
}

}
