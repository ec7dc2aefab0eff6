// What tarnwick-lookup prints, in the terminal's character set and checked as it goes:
// the program composes UTF-8; a locale of another character set gets its text converted,
// with what it cannot hold transliterated or replaced.
#ifndef TARNWICK_LOOKUP_CLI_TERMINAL_OUTPUT_H
#define TARNWICK_LOOKUP_CLI_TERMINAL_OUTPUT_H

#include <cstdio>
#include <string>
#include <string_view>

// The character set of the character locale: nl_langinfo(CODESET) where the C library
// has the locale, else the codeset its name spells ("ko_KR.EUC-KR"), else UTF-8, and
// ASCII for C and POSIX.
std::string TerminalCharset();

class TerminalOutput {
public:
    TerminalOutput(std::FILE* stream, std::string charset);
    TerminalOutput(const TerminalOutput&) = delete;
    TerminalOutput& operator=(const TerminalOutput&) = delete;
    ~TerminalOutput();

    void Write(std::string_view utf8);
    // Flushes the stream; the reason of the first failed write or flush, or "" where all
    // of it was written.
    std::string Finish();

private:
    std::FILE* stream_;
    bool utf8_;
    void* converter_; // an iconv_t where the charset is not UTF-8
    std::string failure_;
};

#endif
