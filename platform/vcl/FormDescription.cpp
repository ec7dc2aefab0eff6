/*
 * Parses a form description into a tree of described objects, one line at a time. A line "object
 * Name: TClass" opens an object, "end" closes it, and any other non-blank line is a "Name = value"
 * property of the innermost open object. Parser keeps a stack of open objects and the current line
 * number, which every error message and every parsed value carries as "source(line)". Any syntax
 * error throws an Exception, so the caller gets either the whole tree or nothing.
 */
#include "FormDescription.h"

#include "AsciiText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// Deeper nesting than any form needs is refused rather than followed.
constexpr std::size_t kDeepestNesting = 16;

bool IsIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

bool IsIdentifier(std::string_view text)
{
    // An identifier is an ASCII letter or underscore followed by letters, digits or underscores;
    // an empty view is not one.
    return !text.empty() && IsIdentifierStart(text.front()) && std::all_of(text.begin(), text.end(), IsIdentifierPart);
}

// A property name: identifiers joined by dots, as in Font.Height.
bool IsPropertyName(std::string_view text)
{
    // Each dot-separated part must be an identifier, so "Font.Height" passes while "Font." and
    // ".Height" fail on their empty part.
    for (std::size_t start = 0;;) {
        const auto dot = text.find('.', start);
        if (!IsIdentifier(text.substr(start, dot == std::string_view::npos ? dot : dot - start)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

class Parser {
public:
    Parser(std::string_view text, std::string_view sourceName) : text_(text), source_(sourceName) { }

    DescribedObject Parse()
    {
        // root holds the tree by value, and open holds pointers into root and into children
        // vectors, innermost last.
        std::optional<DescribedObject> root;
        std::vector<DescribedObject*> open;
        while (NextLine()) {
            const std::string_view line = tarnwick::win32::TrimBlanks(line_);
            if (line.empty())
                continue;
            // Once the root object is closed, any further non-blank line is an error, so a text
            // holds exactly one form.
            if (root && open.empty())
                Fail("text after the end of the form");
            if (line.starts_with("object ")) {
                DescribedObject object = ParseObjectHeader(line.substr(7));
                if (open.empty()) {
                    root = std::move(object);
                    open.push_back(&*root);
                } else {
                    if (open.size() >= kDeepestNesting)
                        Fail("objects are nested too deeply");
                    // Only the last child of each open object is on the stack, so growing
                    // open.back()->children can move only siblings that are already closed, never
                    // an object that open points to.
                    open.back()->children.push_back(std::move(object));
                    open.push_back(&open.back()->children.back());
                }
            } else if (line == "end") {
                if (open.empty())
                    Fail("\"end\" without an object");
                open.pop_back();
            } else if (open.empty()) {
                Fail("a form description starts with \"object Name: TClass\"");
            } else {
                open.back()->properties.push_back(ParseProperty(line));
            }
        }
        if (!root)
            Fail("the form description is empty");
        if (!open.empty())
            Fail("\"end\" is missing for object \"" + open.back()->name + "\"");
        return std::move(*root);
    }

private:
    bool NextLine()
    {
        // position_ passes text_.size() only after the last line has been read; "a\n" yields "a"
        // and then an empty line, which Parse skips.
        if (position_ > text_.size())
            return false;
        // npos is larger than any size, so min turns a missing newline into the end of the text.
        const auto end = std::min(text_.find('\n', position_), text_.size());
        line_ = text_.substr(position_, end - position_);
        position_ = end + 1;
        ++lineNumber_;
        return true;
    }

    std::string Where() const { return std::string(source_) + "(" + std::to_string(lineNumber_) + ")"; }

    [[noreturn]] void Fail(const std::string& problem) const { throw Exception(Where() + ": " + problem); }

    DescribedObject ParseObjectHeader(std::string_view header)
    {
        const auto colon = header.find(':');
        const std::string_view name = tarnwick::win32::TrimBlanks(header.substr(0, colon));
        const std::string_view className = colon == std::string_view::npos
            ? std::string_view()
            : tarnwick::win32::TrimBlanks(header.substr(colon + 1));
        if (!IsIdentifier(name) || !IsIdentifier(className))
            Fail("expected \"object Name: TClass\"");
        // Where() records the header line as the object's own location.
        return DescribedObject{std::string(name), std::string(className), Where(), {}, {}};
    }

    DescribedProperty ParseProperty(std::string_view line)
    {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            Fail("expected \"Property = value\", \"object\" or \"end\"");
        const std::string_view name = tarnwick::win32::TrimBlanks(line.substr(0, equals));
        if (!IsPropertyName(name))
            Fail("\"" + std::string(name) + "\" is not a property name");
        return DescribedProperty{std::string(name), ParseValue(tarnwick::win32::TrimBlanks(line.substr(equals + 1)))};
    }

    TPropertyValue ParseValue(std::string_view text)
    {
        using Kind = TPropertyValue::Kind;
        if (text.empty())
            Fail("the value is missing");
        if (text.front() == '\'')
            return {Kind::String, ParseString(text), 0, {}, Where()};
        if (text.front() == '[')
            return {Kind::Set, {}, 0, ParseSet(text), Where()};
        if (IsIdentifier(text))
            return {Kind::Identifier, std::string(text), 0, {}, Where()};
        // Anything else must be a whole decimal integer: from_chars accepts a leading minus but
        // not a plus, and reports an error for values outside long long; the stop check rejects
        // trailing text such as "12px".
        long long number = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (error == std::errc() && stop == end)
            return {Kind::Integer, {}, number, {}, Where()};
        Fail("\"" + std::string(text) + "\" is not a value");
    }

    std::string ParseString(std::string_view text)
    {
        std::string value;
        // i starts after the opening quote; a doubled quote stands for one quote, so 'it''s'
        // yields it's.
        std::size_t i = 1;
        for (;;) {
            const auto quote = text.find('\'', i);
            if (quote == std::string_view::npos)
                Fail("the string is not closed");
            value.append(text.substr(i, quote - i));
            if (quote + 1 < text.size() && text[quote + 1] == '\'') {
                value.push_back('\'');
                i = quote + 2;
                continue;
            }
            // The closing quote must end the value, so 'a' b fails.
            if (quote + 1 != text.size())
                Fail("text after the closing quote");
            return value;
        }
    }

    std::vector<std::string> ParseSet(std::string_view text)
    {
        // The text starts with '[' and so has at least one character; "[" alone ends with '[' and
        // fails here.
        if (text.back() != ']')
            Fail("the set is not closed by \"]\"");
        std::vector<std::string> items;
        // Blanks inside the brackets are trimmed, so "[ ]" gives an empty set, while an empty
        // item, as in "[a,,b]" or "[a,]", fails as a non-identifier.
        const std::string_view inside = tarnwick::win32::TrimBlanks(text.substr(1, text.size() - 2));
        for (std::size_t start = 0; !inside.empty();) {
            const auto comma = inside.find(',', start);
            const std::string_view item = tarnwick::win32::TrimBlanks(
                inside.substr(start, comma == std::string_view::npos ? comma : comma - start));
            if (!IsIdentifier(item))
                Fail("a set holds names separated by commas");
            items.emplace_back(item);
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        return items;
    }

    std::string_view text_;
    std::string_view source_;
    std::size_t position_ = 0;
    std::string_view line_;
    int lineNumber_ = 0;
};

}

DescribedObject ParseFormDescription(std::string_view text, std::string_view sourceName)
{
    // A temporary Parser serves a single call; the tree it returns holds copied strings, so it
    // does not depend on text after the call returns.
    return Parser(text, sourceName).Parse();
}
