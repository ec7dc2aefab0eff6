/*
 * Sends UTF-8 text to a stdio stream in the locale's character set. TerminalCharset works out the
 * charset, the constructor opens one iconv converter from UTF-8 for it, each Write converts and
 * writes, and Finish flushes and returns the first failure. After a failure, writes stop but
 * conversion still runs.
 */
#include "TerminalOutput.h"

#include "AsciiText.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The value iconv_open returns on failure.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

bool IsUtf8(std::string_view charset)
{
    return tarnwick::win32::EqualsIgnoringAsciiCase(charset, "UTF-8")
        || tarnwick::win32::EqualsIgnoringAsciiCase(charset, "UTF8");
}

std::string_view CharacterLocaleName()
{
    // The character locale's order of precedence: LC_ALL, then LC_CTYPE, then LANG. An empty value
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

}

std::string TerminalCharset()
{
    if (setlocale(LC_CTYPE, "") != nullptr)
        return nl_langinfo(CODESET);
    // Reached only where setlocale cannot set the locale from the environment.
    const std::string_view name = CharacterLocaleName();
    if (name == "C" || name == "POSIX")
        return "ANSI_X3.4-1968";
    const auto dot = name.find('.');
    if (dot == std::string_view::npos)
        return "UTF-8";
    // The codeset runs from after the dot to "@" or the end, so "de_DE.ISO-8859-1@euro" gives
    // "ISO-8859-1". Without "@", find returns npos, making the length huge, and substr clamps it.
    const std::string_view codeset = name.substr(dot + 1, name.find('@', dot) - dot - 1);
    return codeset.empty() ? "UTF-8" : std::string(codeset);
}

TerminalOutput::TerminalOutput(std::FILE* stream, std::string charset)
    : stream_(stream), utf8_(IsUtf8(charset)), converter_(nullptr)
{
    if (!utf8_) {
        iconv_t converter = iconv_open((charset + "//TRANSLIT").c_str(), "UTF-8");
        // Where iconv cannot convert to the charset, output falls back to unconverted UTF-8 rather
        // than failing.
        utf8_ = converter == kNoConverter;
        converter_ = utf8_ ? nullptr : converter;
    }
}

TerminalOutput::~TerminalOutput()
{
    if (converter_ != nullptr)
        iconv_close(static_cast<iconv_t>(converter_));
}

void TerminalOutput::Write(std::string_view utf8)
{
    std::string converted;
    if (!utf8_) {
        // What the charset cannot hold even transliterated becomes "?".
        auto* converter = static_cast<iconv_t>(converter_);
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        while (inLeft > 0) {
            char buffer[256];
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
            converted.append(buffer, static_cast<std::size_t>(out - buffer));
            // E2BIG only means the 256-byte buffer filled, so the loop drains it and goes on. Any
            // other error adds one "?" and skips the UTF-8 sequence at the point of failure, at
            // most what is left.
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                converted += '?';
                const std::size_t skip
                    = std::min(inLeft, tarnwick::win32::Utf8SequenceLength(static_cast<unsigned char>(*in)));
                in += skip;
                inLeft -= skip;
            }
        }
        utf8 = converted;
    }
    // Once failure_ is set nothing more is written, so it keeps the first reason.
    if (failure_.empty() && std::fwrite(utf8.data(), 1, utf8.size(), stream_) != utf8.size())
        failure_ = std::strerror(errno);
}

std::string TerminalOutput::Finish()
{
    if (std::fflush(stream_) != 0 && failure_.empty())
        failure_ = std::strerror(errno);
    return failure_;
}
