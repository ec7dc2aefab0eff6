/*
 * Parses message-compiler sources into entries and merges the entries of several files. A Parser
 * walks one source line by line, keeping the current line, its number and the languages the file
 * has declared. Each keyword line goes to a handler that either starts a new entry or fills in the
 * last one, and a Language line takes over the reading until its closing ".". Every fault throws
 * SourceError with a file and line. ReadMessageSources gives each file its own Parser, so
 * LanguageNames declarations do not carry from one file to the next, then sorts all entries by
 * identifier and folds entries of equal identifier together.
 */
#include "MessageSource.h"

#include "AsciiText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace tarnwick::mcgen {
namespace {

// Decimal, or hexadecimal after a 0x or 0X prefix, and the whole text must be digits: "0x1F" gives
// 31, while "0x" alone keeps base 10 and fails on the x, and "-1" or "4294967296", which
// overflows, gives nullopt.
std::optional<std::uint32_t> ParseNumber(std::string_view text)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Letters, digits and underscores only, at least one of them; a leading digit is accepted.
bool IsSymbol(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Holds a view of the source and a reference to the file name, so both must outlive it; Parse
// moves the entries out and is meant to run once.
class Parser {
public:
    Parser(std::string_view source, const std::string& fileName) : source_(source), file_(fileName) { }

    std::vector<MessageEntry> Parse()
    {
        while (NextLine()) {
            const std::string_view line = win32::TrimBlanks(line_);
            // Blank lines and ';' lines are skipped only here, between keywords; ReadText reads
            // the lines of a text without this test.
            if (line.empty() || line.front() == ';')
                continue;
            // Only the first '=' splits, so a value such as that of LanguageNames may hold another
            // '='.
            const auto equals = line.find('=');
            if (equals == std::string_view::npos)
                Fail("expected Keyword=value, found \"" + std::string(line) + "\"");
            const std::string_view keyword = win32::TrimBlanks(line.substr(0, equals));
            const std::string_view value = win32::TrimBlanks(line.substr(equals + 1));
            if (keyword == "LanguageNames")
                DeclareLanguage(value);
            else if (keyword == "MessageId")
                StartEntry(value);
            else if (keyword == "SymbolicName")
                SetSymbolicName(value);
            else if (keyword == "Aliases")
                SetAliases(value);
            else if (keyword == "Language")
                ReadText(value);
            else
                Fail("unsupported keyword \"" + std::string(keyword) + "\"");
        }
        return std::move(entries_);
    }

private:
    // Takes the line up to '\n' and drops one '\r' before it, so CR LF sources read like LF ones.
    // A last line without '\n' is still read, and a source that ends in '\n' yields no extra empty
    // line. lineNumber_ counts from 1.
    bool NextLine()
    {
        if (position_ >= source_.size())
            return false;
        const auto end = source_.find('\n', position_);
        line_ = source_.substr(position_, end == std::string_view::npos ? std::string_view::npos : end - position_);
        position_ = end == std::string_view::npos ? source_.size() : end + 1;
        if (!line_.empty() && line_.back() == '\r')
            line_.remove_suffix(1);
        ++lineNumber_;
        return true;
    }

    // The message reads "file:line: message", with the number of the line read last.
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw SourceError(file_ + ":" + std::to_string(lineNumber_) + ": " + message);
    }

    // LanguageNames=(Name=0xLANGID:BinaryName)
    void DeclareLanguage(std::string_view value)
    {
        if (value.size() < 2 || value.front() != '(' || value.back() != ')')
            Fail("LanguageNames expects (Name=0xLANGID:File)");
        // "(English=0x409:MSG00001)" gives the name English and the identifier 0x409; the part
        // after the colon must be there but is not kept, and the colon must follow the '='.
        value = value.substr(1, value.size() - 2);
        const auto equals = value.find('=');
        const auto colon = value.find(':');
        if (equals == std::string_view::npos || colon == std::string_view::npos || colon < equals)
            Fail("LanguageNames expects (Name=0xLANGID:File)");
        const std::string_view name = win32::TrimBlanks(value.substr(0, equals));
        const auto id = ParseNumber(win32::TrimBlanks(value.substr(equals + 1, colon - equals - 1)));
        // A language identifier must be a non-zero number that fits in 16 bits.
        if (!IsSymbol(name) || !id || *id == 0 || *id > 0xFFFF)
            Fail("LanguageNames expects (Name=0xLANGID:File)");
        // Declaring a name again replaces its identifier; texts read before keep the old one.
        languages_[std::string(name)] = static_cast<std::uint16_t>(*id);
    }

    void StartEntry(std::string_view value)
    {
        std::uint32_t id = 0;
        // An empty MessageId takes one more than the previous entry of this file: after 0x20 comes
        // 0x21. The test against UINT32_MAX keeps that addition from wrapping to 0.
        if (value.empty()) {
            if (entries_.empty())
                Fail("the first MessageId needs a value");
            if (entries_.back().id == UINT32_MAX)
                Fail("an empty MessageId after 0xFFFFFFFF has no value to take");
            id = entries_.back().id + 1;
        } else if (const auto parsed = ParseNumber(value)) {
            id = *parsed;
        } else {
            Fail("MessageId \"" + std::string(value) + "\" is not a number");
        }
        // The entry records the line of its MessageId, which Merge and the table writer quote in
        // their errors.
        entries_.push_back(MessageEntry{id, {}, {}, {}, file_, lineNumber_});
    }

    // Every keyword but LanguageNames applies to the latest entry, so a MessageId must come before
    // it.
    MessageEntry& Current()
    {
        if (entries_.empty())
            Fail("expected MessageId first");
        return entries_.back();
    }

    void SetSymbolicName(std::string_view value)
    {
        MessageEntry& entry = Current();
        if (!entry.symbolicName.empty())
            Fail("a second SymbolicName for one message");
        if (!IsSymbol(value))
            Fail("SymbolicName \"" + std::string(value) + "\" is not a name");
        entry.symbolicName = value;
    }

    void SetAliases(std::string_view value)
    {
        MessageEntry& entry = Current();
        if (!entry.aliases.empty())
            Fail("a second Aliases line for one message");
        // Names are split at runs of whitespace: "Aliases=A  B" gives A and B, and an empty value
        // fails below.
        std::istringstream names{std::string(value)};
        for (std::string name; names >> name;) {
            if (!IsSymbol(name))
                Fail("alias \"" + name + "\" is not a name");
            entry.aliases.push_back(name);
        }
        if (entry.aliases.empty())
            Fail("Aliases names no alias");
    }

    void ReadText(std::string_view value)
    {
        MessageEntry& entry = Current();
        const auto language = languages_.find(std::string(value));
        if (language == languages_.end())
            Fail("language \"" + std::string(value) + "\" is not declared in LanguageNames");
        if (entry.TextIn(language->second) != nullptr)
            Fail("a second " + std::string(value) + " text for one message");
        // Kept so that a text left open is reported at its Language line rather than at the end of
        // the file.
        const int start = lineNumber_;
        std::string text;
        while (NextLine()) {
            // Lines are taken untrimmed and a ';' line counts as text here; only a line of exactly
            // "." ends the text, so " ." does not.
            if (line_ == ".") {
                if (text.empty())
                    Fail("empty message text");
                entry.texts.push_back({language->second, std::move(text)});
                return;
            }
            // Each line gets CR LF: "Access denied." then "." gives "Access denied.\r\n". A blank
            // line adds "\r\n", so only a "." right after the Language line makes an empty text.
            text.append(line_).append("\r\n");
        }
        lineNumber_ = start;
        Fail("the text is not ended by a line that holds only \".\"");
    }

    std::string_view source_;
    const std::string& file_;
    std::size_t position_ = 0;
    std::string_view line_;
    int lineNumber_ = 0;
    // Language names of this file only, each mapped to its identifier.
    std::map<std::string, std::uint16_t, std::less<>> languages_;
    std::vector<MessageEntry> entries_;
};

}

// A linear search; the pointer stays valid only while texts is not changed.
const std::string* MessageEntry::TextIn(std::uint16_t language) const
{
    const auto text
        = std::find_if(texts.begin(), texts.end(), [language](const MessageText& t) { return t.language == language; });
    return text == texts.end() ? nullptr : &text->text;
}

std::vector<MessageEntry> ParseMessageSource(std::string_view source, const std::string& fileName)
{
    return Parser(source, fileName).Parse();
}

namespace {

std::string Place(const MessageEntry& entry)
{
    return entry.file + ":" + std::to_string(entry.line);
}

// Folds a later entry of the same identifier, from another file, into the first.
void Merge(MessageEntry& into, MessageEntry&& from)
{
    // Errors read "later place: MessageId id what at earlier place", with the identifier in
    // decimal.
    const auto fail = [&](const std::string& message) {
        throw SourceError(
            Place(from) + ": MessageId " + std::to_string(from.id) + " " + message + " at " + Place(into));
    };
    // Names clash only when both sides have one and they differ; otherwise the first non-empty
    // name is kept.
    if (!from.symbolicName.empty() && !into.symbolicName.empty() && from.symbolicName != into.symbolicName)
        fail("is named " + from.symbolicName + " here but " + into.symbolicName);
    if (into.symbolicName.empty())
        into.symbolicName = std::move(from.symbolicName);
    // Aliases may come from one side only, even when both lists are equal.
    if (!from.aliases.empty() && !into.aliases.empty())
        fail("has aliases here and");
    if (into.aliases.empty())
        into.aliases = std::move(from.aliases);
    // A language already present on the earlier side fails; other texts are appended after its
    // own.
    for (MessageText& text : from.texts) {
        if (into.TextIn(text.language) != nullptr)
            fail("already has a text in language " + Hex(text.language, 4));
        into.texts.push_back(std::move(text));
    }
}

}

std::vector<MessageEntry> ReadMessageSources(const std::vector<std::string>& paths)
{
    std::vector<MessageEntry> entries;
    for (const std::string& path : paths) {
        // Binary mode passes the bytes unchanged; NextLine removes the carriage returns.
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw SourceError(path + ": cannot be read");
        std::ostringstream contents;
        contents << file.rdbuf();
        auto parsed = ParseMessageSource(contents.str(), path);
        entries.insert(entries.end(), std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
    }
    // Being stable, the sort keeps entries of one identifier in the order of the paths and then of
    // their lines, so Merge folds each later one into the earliest; equal identifiers within one
    // file merge the same way.
    std::stable_sort(
        entries.begin(), entries.end(), [](const MessageEntry& a, const MessageEntry& b) { return a.id < b.id; });
    std::vector<MessageEntry> merged;
    for (MessageEntry& entry : entries) {
        // Since the list is sorted, only the last merged entry can share the identifier; the
        // result has one entry per identifier, ascending.
        if (!merged.empty() && merged.back().id == entry.id)
            Merge(merged.back(), std::move(entry));
        else
            merged.push_back(std::move(entry));
    }
    return merged;
}

}
