/*
 * Maps Windows code pages to iconv charset names and converts text through iconv. Each thread
 * keeps one handle per pair of charsets for its whole life, and it also keeps the pairs that iconv
 * refused to open. Transcode resets the handle and feeds it the input, growing an OutputBuffer
 * whenever iconv runs out of room. For a character that cannot be converted, it skips the number
 * of bytes that the caller's CharacterLength gives and writes the replacement instead. At the end
 * it flushes any shift state into the output.
 */
#include "Transcoder.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace tarnwick::win32 {
namespace {

struct CodePageCharset {
    unsigned codePage;
    const char* charset;
};

constexpr std::array kCharsets{
    CodePageCharset{874, "CP874"},
    CodePageCharset{932, "CP932"},
    CodePageCharset{936, "CP936"},
    CodePageCharset{949, "CP949"},
    CodePageCharset{950, "CP950"},
    CodePageCharset{1250, "CP1250"},
    CodePageCharset{1251, "CP1251"},
    CodePageCharset{1252, "CP1252"},
    CodePageCharset{1253, "CP1253"},
    CodePageCharset{1254, "CP1254"},
    CodePageCharset{1255, "CP1255"},
    CodePageCharset{1256, "CP1256"},
    CodePageCharset{1257, "CP1257"},
    CodePageCharset{1258, "CP1258"},
    CodePageCharset{65001, "UTF-8"},
};

class Converter {
public:
    Converter(const char* toCharset, const char* fromCharset)
        : to_(toCharset), from_(fromCharset), handle_(iconv_open(toCharset, fromCharset))
    {
    }
    ~Converter()
    {
        if (IsOpen())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    bool Converts(const char* toCharset, const char* fromCharset) const
    {
        return std::strcmp(to_, toCharset) == 0 && std::strcmp(from_, fromCharset) == 0;
    }
    iconv_t Handle() const { return handle_; }

private:
    // The pointers are stored, not copied, and later compared by strcmp, so the strings they point
    // to must outlive the thread's cache.
    const char* to_;
    const char* from_;
    iconv_t handle_;
};

Converter* ConverterFor(const char* toCharset, const char* fromCharset)
{
    // An iconv_t carries conversion state, so each thread has its own list, searched in order.
    thread_local std::vector<std::unique_ptr<Converter>> converters;
    for (const auto& converter : converters) {
        if (converter->Converts(toCharset, fromCharset))
            return converter->IsOpen() ? converter.get() : nullptr;
    }
    // A pair that fails to open stays in the list too, so later calls for that pair return nullptr
    // without calling iconv_open again.
    converters.push_back(std::make_unique<Converter>(toCharset, fromCharset));
    return converters.back()->IsOpen() ? converters.back().get() : nullptr;
}

class OutputBuffer {
public:
    // Starts with at least 16 bytes.
    explicit OutputBuffer(std::size_t expected) : bytes_(std::max<std::size_t>(expected, 16), '\0') { }

    char** Cursor() { return &cursor_; }
    std::size_t* Left() { return &left_; }
    // Grows to the larger of double the size and used + more, then recomputes cursor_ and left_,
    // because resize may move the storage. With size 16, 10 bytes used and more 20, the new size
    // is 32 and left_ is 22.
    void Reserve(std::size_t more)
    {
        if (left_ >= more)
            return;
        const std::size_t used = Used();
        bytes_.resize(std::max(bytes_.size() * 2, used + more));
        cursor_ = bytes_.data() + used;
        left_ = bytes_.size() - used;
    }
    void Append(std::string_view text)
    {
        Reserve(text.size());
        std::memcpy(cursor_, text.data(), text.size());
        cursor_ += text.size();
        left_ -= text.size();
    }
    std::string Take()
    {
        bytes_.resize(Used());
        return std::move(bytes_);
    }

private:
    std::size_t Used() const { return static_cast<std::size_t>(cursor_ - bytes_.data()); }

    std::string bytes_;
    // These members are declared after bytes_, so their initializers see the string already built.
    char* cursor_ = bytes_.data();
    std::size_t left_ = bytes_.size();
};

}

bool CanTranscode(const char* toCharset, const char* fromCharset)
{
    return ConverterFor(toCharset, fromCharset) != nullptr;
}

Conversion Transcode(const char* toCharset, const char* fromCharset, std::string_view input,
    CharacterLength characterLength, std::string_view replacement)
{
    Conversion result;
    Converter* converter = ConverterFor(toCharset, fromCharset);
    // An unusable pair or an empty input gives empty bytes with replacedAny false.
    if (converter == nullptr || input.empty())
        return result;

    iconv_t handle = converter->Handle();
    // Returns the reused handle to its initial shift state, so state from an earlier call does not
    // carry over.
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    OutputBuffer output(input.size() * 2);
    // iconv's interface is not const-correct; it never writes through the input pointer.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        if (iconv(handle, &in, &inLeft, output.Cursor(), output.Left()) != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG) {
            // iconv has already moved in and out past what it converted. The buffer grows by twice
            // the unconverted input plus 16, and the call is retried.
            output.Reserve(inLeft * 2 + 16);
            continue;
        }
        // EILSEQ or EINVAL: the next character cannot be converted, or is cut short.
        const std::size_t skip = std::clamp<std::size_t>(characterLength({in, inLeft}), 1, inLeft);
        in += skip;
        inLeft -= skip;
        output.Append(replacement);
        result.replacedAny = true;
    }
    // A call with null input writes any closing shift sequence, and the 16 bytes reserved here
    // give it room.
    output.Reserve(16);
    iconv(handle, nullptr, nullptr, output.Cursor(), output.Left());
    result.bytes = output.Take();
    return result;
}

const char* IconvCharsetOf(unsigned codePage)
{
    // A code page missing from kCharsets yields nullptr.
    const auto* entry = std::find_if(
        kCharsets.begin(), kCharsets.end(), [codePage](const CodePageCharset& c) { return c.codePage == codePage; });
    return entry == kCharsets.end() ? nullptr : entry->charset;
}

}
