/*
 * Suggests what an unknown query may have meant. Names are compared by case-insensitive edit
 * distance across both tables. Bare hex digits are offered as hex only where the decimal reading
 * has no message and the hex reading has one.
 */
#include "Suggestions.h"

#include "AsciiText.h"
#include "MessageTable.h"

#include <algorithm>
#include <numeric>

namespace {

std::size_t EditDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    // Single-row edit distance. The row starts as 0..len(b), and diagonal carries the previous
    // row's value at j-1. For example, "abc" against "ABD" gives 1.
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = tarnwick::win32::AsciiUpper(a[i - 1]) == tarnwick::win32::AsciiUpper(b[j - 1]);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool HasMessage(DWORD code)
{
    using tarnwick::win32::MessageTable;
    return tarnwick::win32::FindMessageWithText(MessageTable::System, code).has_value()
        || tarnwick::win32::FindMessageWithText(MessageTable::Ntdll, code).has_value();
}

}

std::vector<std::string_view> NearestNames(std::string_view name)
{
    using namespace tarnwick::win32;
    // The allowed distance grows with length: a 20-character name may be 5 edits off, and a short
    // one still 2. best starts one past that, so no name farther away is ever kept.
    const std::size_t farthest = std::max<std::size_t>(2, name.size() / 4);
    std::size_t best = farthest + 1;
    std::vector<std::string_view> nearest;
    for (const MessageTable table : {MessageTable::System, MessageTable::Ntdll}) {
        for (std::size_t i = 0; i < MessageCount(table); ++i) {
            for (const std::string_view candidate : MessageAt(table, i).NameList()) {
                const std::size_t distance = EditDistance(name, candidate);
                // A strictly nearer name discards the earlier ones. Ties are kept up to three, in
                // table order and without repeats.
                if (distance < best) {
                    best = distance;
                    nearest.clear();
                }
                if (distance == best && nearest.size() < 3
                    && std::find(nearest.begin(), nearest.end(), candidate) == nearest.end())
                    nearest.push_back(candidate);
            }
        }
    }
    return nearest;
}

std::optional<DWORD> HexReading(std::string_view query)
{
    if (query.empty() || query.size() > 8
        || query.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    // The digit check above guarantees stoul cannot throw, and eight hex digits fit a DWORD.
    const auto hex = static_cast<DWORD>(std::stoul(std::string(query), nullptr, 16));
    const bool decimalDigits = query.find_first_not_of("0123456789") == std::string_view::npos;
    // For all-decimal digits, hex is offered only where the decimal value has no message and the
    // hex value has one. For "10", a message for code 10 means no hint. A query with a letter a to
    // f always returns its hex value.
    if (decimalDigits && (HasMessage(static_cast<DWORD>(std::stoull(std::string(query)))) || !HasMessage(hex)))
        return std::nullopt;
    return hex;
}
