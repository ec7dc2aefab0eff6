/*
 * Turns merged message entries into the C++ source of a message table, and lists its languages.
 * TableSource checks each entry, encodes each text into its language's ANSI code page and lays the
 * texts of each language end to end in a column, English first, recording where each entry's text
 * ends. It then cuts each column into zstd-packed blocks of whole texts and writes identifiers,
 * offsets, blocks, the names of each entry and an index of those names ordered without ASCII case,
 * as arrays of a MessageTableData named by the caller. Literal writes any bytes as a C++ string
 * literal; LanguageList writes one tag per column.
 */
#include "TableWriter.h"

#include "AsciiText.h"
#include "Languages.h"
#include "Transcoder.h"

#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>

namespace tarnwick::mcgen {
namespace {

constexpr std::uint16_t kEnglish = win32::kUsEnglish;

// The error points at the file and line of the entry's MessageId.
[[noreturn]] void Fail(const MessageEntry& entry, const std::string& message)
{
    throw SourceError(entry.file + ":" + std::to_string(entry.line) + ": " + message);
}

// English is always column 0, even with no text in it; the others follow once each, in ascending
// identifier order: texts in English, 0x411 and 0x407 give English, 0x407, 0x411.
std::vector<std::uint16_t> LanguageColumns(const std::vector<MessageEntry>& entries)
{
    std::set<std::uint16_t> others;
    for (const MessageEntry& entry : entries) {
        for (const MessageText& text : entry.texts) {
            if (text.language != kEnglish)
                others.insert(text.language);
        }
    }
    std::vector<std::uint16_t> columns{kEnglish};
    columns.insert(columns.end(), others.begin(), others.end());
    return columns;
}

// A block of texts packed with zstd at its highest level: a language is read far more
// often than it is built.
std::string Packed(const std::string& texts)
{
    // ZSTD_compressBound is the largest output the input can need, so compression has room; the
    // string is then cut to the size written.
    std::string packed(ZSTD_compressBound(texts.size()), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), texts.data(), texts.size(), ZSTD_maxCLevel());
    if (ZSTD_isError(size))
        throw SourceError(std::string("the texts could not be packed: ") + ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
}

// The text in its language's ANSI code page; nullopt where that page cannot hold it.
std::optional<std::string> InCodePage(const std::string& utf8, UINT codePage)
{
    const auto byteByByte = [](std::string_view) -> std::size_t { return 1; };
    win32::Conversion conversion = win32::Transcode(win32::IconvCharsetOf(codePage), "UTF-8", utf8, byteByByte, "");
    // Any character Transcode had to replace makes the text unfit, so the result is nullopt rather
    // than a text with substitutes.
    if (conversion.replacedAny)
        return std::nullopt;
    return std::move(conversion.bytes);
}

void CheckEntry(const MessageEntry& entry, const std::vector<MessageEntry>& entries)
{
    // Every entry needs a symbolic name. An entry without texts is accepted only as an HRESULT of
    // error severity and the Win32 facility whose code, its low 16 bits, is an entry with an
    // English text: 0x80070005 leans on entry 5. Any other entry needs an English text.
    if (entry.symbolicName.empty())
        Fail(entry, "MessageId " + Hex(entry.id, 8) + " has no SymbolicName");
    if (entry.texts.empty()) {
        const bool win32Hresult
            = HRESULT_SEVERITY(entry.id) == SEVERITY_ERROR && HRESULT_FACILITY(entry.id) == FACILITY_WIN32;
        const auto win32 = std::find_if(entries.begin(), entries.end(),
            [&](const MessageEntry& e) { return e.id == HRESULT_CODE(entry.id) && e.TextIn(kEnglish) != nullptr; });
        if (!win32Hresult || win32 == entries.end())
            Fail(entry, "only an HRESULT of the Win32 facility whose Win32 code has a text may have no text");
        return;
    }
    if (entry.TextIn(kEnglish) == nullptr)
        Fail(entry, "every message needs an English text");
}

std::string EncodedText(const MessageEntry& entry, const MessageText& text)
{
    // A text its language's code page cannot hold is an error naming that page, never a text with
    // substitutes.
    const UINT codePage = win32::AnsiCodePageOf(text.language);
    auto encoded = InCodePage(text.text, codePage);
    if (!encoded)
        Fail(entry,
            "the text in language " + Hex(text.language, 4) + " is not UTF-8 that code page " + std::to_string(codePage)
                + " can hold");
    return std::move(*encoded);
}

std::string Names(const MessageEntry& entry)
{
    // "ERROR_A" with aliases B and C gives "ERROR_A B C".
    std::string names = entry.symbolicName;
    for (const std::string& alias : entry.aliases)
        names.append(" ").append(alias);
    return names;
}

// The name views the entries' own strings, so the entries must outlive the index.
struct IndexedName {
    std::string_view name;
    std::uint32_t start; // its offset in the names of the table
};

// The index of the names: their offsets, in the order of the names in upper case.
std::vector<std::uint32_t> NameIndex(std::vector<IndexedName> names)
{
    // Stable, so entries that share a name keep the order in which they were added, that of the
    // entries passed in.
    std::stable_sort(names.begin(), names.end(),
        [](const IndexedName& a, const IndexedName& b) { return win32::CompareIgnoringAsciiCase(a.name, b.name) < 0; });
    std::vector<std::uint32_t> starts;
    for (const IndexedName& name : names)
        starts.push_back(name.start);
    return starts;
}

// Numbers written eight to a line.
template <typename Number, typename Format>
void WriteNumbers(std::ostringstream& out, const std::vector<Number>& numbers, Format format)
{
    // Each number gets a trailing comma and every eighth starts a new indented line; the caller
    // writes the opening brace.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        out << (i % 8 == 0 ? "\n    " : " ") << format(numbers[i]) << ",";
    out << "\n};\n";
}

}

std::string Literal(const std::string& text)
{
    std::string literal = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte >= 0x7F || c == '?') {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            literal += escape;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

std::string LanguageList(const std::vector<MessageEntry>& entries)
{
    std::string list;
    // One tag per line, in column order.
    for (const std::uint16_t language : LanguageColumns(entries))
        list.append(win32::LanguageTagOf(language)).append("\n");
    return list;
}

std::string TableSource(const std::vector<MessageEntry>& entries, const std::string& tableName)
{
    if (entries.empty())
        throw SourceError("the message sources hold no message");
    const std::vector<std::uint16_t> languages = LanguageColumns(entries);
    std::vector<std::uint32_t> ids;
    // Entry i's names are kNames from nameOffsets[i] to nameOffsets[i + 1]; the entries' names
    // follow one another with no separator.
    std::vector<std::uint32_t> nameOffsets{0};
    std::vector<IndexedName> indexedNames;
    std::uint32_t nameSize = 0;
    std::ostringstream names;
    // Each column's texts run one after another; the offsets of column c are
    // textOffsets[c * (entries + 1) ...].
    std::vector<std::string> columns(languages.size());
    // Each column's offsets start at 0 and gain the column's length after every entry, so an entry
    // without a text there repeats the last offset: texts of 30 and 0 bytes give 0, 30, 30.
    std::vector<std::vector<std::uint32_t>> columnOffsets(languages.size(), std::vector<std::uint32_t>{0});
    for (const MessageEntry& entry : entries) {
        CheckEntry(entry, entries);
        ids.push_back(entry.id);
        for (std::size_t column = 0; column < languages.size(); ++column) {
            const auto text = std::find_if(entry.texts.begin(), entry.texts.end(),
                [&](const MessageText& t) { return t.language == languages[column]; });
            if (text != entry.texts.end())
                columns[column] += EncodedText(entry, *text);
            columnOffsets[column].push_back(static_cast<std::uint32_t>(columns[column].size()));
        }
        const std::string entryNames = Names(entry);
        indexedNames.push_back({entry.symbolicName, nameSize});
        // Aliases start after the symbolic name and one space: "A_B X" at offset 10 indexes A_B at
        // 10 and X at 14, and the next entry starts at 15.
        std::uint32_t aliasStart = nameSize + static_cast<std::uint32_t>(entry.symbolicName.size()) + 1;
        for (const std::string& alias : entry.aliases) {
            indexedNames.push_back({alias, aliasStart});
            aliasStart += static_cast<std::uint32_t>(alias.size()) + 1;
        }
        names << "\n    " << Literal(entryNames);
        nameSize += static_cast<std::uint32_t>(entryNames.size());
        nameOffsets.push_back(nameSize);
    }

    std::ostringstream out;
    out << "// Generated by mcgen from the message-compiler sources; edit those, not this file.\n"
           "#include \"SystemMessageTable.h\"\n\n"
           "namespace tarnwick::win32 {\n\n"
           "namespace {\n\n"
           "constexpr LANGID kLanguages[] = {";
    for (const std::uint16_t language : languages)
        out << Hex(language, 4) << (language == languages.back() ? "" : ", ");
    out << "};\nconstexpr UINT kCodePages[] = {";
    for (const std::uint16_t language : languages)
        out << win32::AnsiCodePageOf(language) << (language == languages.back() ? "" : ", ");
    out << "};\nconstexpr DWORD kIds[] = {";
    WriteNumbers(out, ids, [](std::uint32_t id) { return Hex(id, 8) + "u"; });
    const auto decimal = [](std::uint32_t offset) { return std::to_string(offset) + "u"; };
    // Each column is packed in blocks of whole texts, so that a lookup unpacks only the
    // few kilobytes around its text.
    constexpr std::uint32_t kBlockSize = 16384;
    std::vector<std::uint32_t> textOffsets;
    std::vector<std::uint32_t> columnBlocks{0};
    std::vector<std::uint32_t> blockFirstEntries;
    std::vector<std::string> packedBlocks;
    for (std::size_t column = 0; column < languages.size(); ++column) {
        const std::vector<std::uint32_t>& offsets = columnOffsets[column];
        textOffsets.insert(textOffsets.end(), offsets.begin(), offsets.end());
        // A block takes texts until it reaches or passes kBlockSize, so it holds at least one
        // whole text and can pass the size by one text: texts of 10000, 5000, 3000 and 2000 bytes
        // make one block of the first three, 18000 bytes, and one of the last. offsets has one
        // element more than entries, so offsets[last] is valid at the end.
        for (std::size_t first = 0; first < entries.size();) {
            std::size_t last = first + 1;
            while (last < entries.size() && offsets[last] - offsets[first] < kBlockSize)
                ++last;
            blockFirstEntries.push_back(static_cast<std::uint32_t>(first));
            packedBlocks.push_back(Packed(columns[column].substr(offsets[first], offsets[last] - offsets[first])));
            first = last;
        }
        // columnBlocks gains the running count, so column c's blocks run from columnBlocks[c] to
        // columnBlocks[c + 1]; each column gets at least one, since entries is not empty.
        columnBlocks.push_back(static_cast<std::uint32_t>(packedBlocks.size()));
    }
    out << "constexpr std::uint32_t kTextOffsets[] = {";
    WriteNumbers(out, textOffsets, decimal);
    out << "constexpr std::uint32_t kColumnBlocks[] = {";
    WriteNumbers(out, columnBlocks, decimal);
    out << "constexpr std::uint32_t kBlockFirstEntries[] = {";
    WriteNumbers(out, blockFirstEntries, decimal);
    for (std::size_t block = 0; block < packedBlocks.size(); ++block)
        out << "constexpr char kBlock" << block << "[] =\n    " << Literal(packedBlocks[block]) << ";\n";
    out << "constexpr std::string_view kPackedBlocks[] = {";
    for (std::size_t block = 0; block < packedBlocks.size(); ++block)
        out << (block % 4 == 0 ? "\n    " : " ") << "{kBlock" << block << ", sizeof kBlock" << block << " - 1},";
    out << "\n};\n";
    out << "constexpr std::uint32_t kNameOffsets[] = {";
    WriteNumbers(out, nameOffsets, decimal);
    out << "constexpr std::uint32_t kNameIndex[] = {";
    WriteNumbers(out, NameIndex(indexedNames), decimal);
    // The names are adjacent literals that join into one string; its length, too, leaves out the
    // closing NUL.
    out << "constexpr char kNames[] =" << names.str() << ";\n\n}\n\n"
        << "constexpr MessageTableData " << tableName
        << "{kLanguages, kCodePages, kIds, kTextOffsets, kNameOffsets,\n"
           "    kNameIndex, kColumnBlocks, kBlockFirstEntries, kPackedBlocks, {kNames, sizeof kNames - 1}};\n\n}\n";
    return out.str();
}

}
