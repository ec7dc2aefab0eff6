/*
 * Turns a query into codes by its first characters: "0x" or "0X" leads to hex, a digit or minus
 * sign to decimal, and anything else to a name search over the system and ntdll tables. Number
 * requires the whole text to be consumed, so "0x12g" or "5a" yields no code rather than a partial
 * value.
 */
#include "Query.h"

#include "MessageTable.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

std::optional<std::uint64_t> Number(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::optional<DWORD> Hexadecimal(std::string_view digits)
{
    // At most eight hex digits are accepted, so the 64-bit result always fits a DWORD and the cast
    // drops nothing.
    if (digits.size() > 8)
        return std::nullopt;
    const auto value = Number(digits, 16);
    return value ? std::optional(static_cast<DWORD>(*value)) : std::nullopt;
}

std::optional<DWORD> Decimal(std::string_view text)
{
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    // Ten digits at most keep the value below 2^64, so Number cannot overflow here.
    if (digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto value = Number(digits, 10);
    const std::uint64_t limit = negative ? 0x80000000u : 0xFFFFFFFFu;
    if (!value || *value > limit)
        return std::nullopt;
    // A negative value is taken as its two's-complement bits. For example, -2147024891 gives
    // 4294967296 - 2147024891 = 2147942405, which is 0x80070005, and -0 gives 0.
    return static_cast<DWORD>(negative ? 0x100000000u - *value : *value);
}

std::vector<DWORD> CodesOfName(std::string_view name)
{
    using tarnwick::win32::MessageTable;
    std::vector<DWORD> codes;
    for (const MessageTable table : {MessageTable::System, MessageTable::Ntdll}) {
        for (const auto& message : tarnwick::win32::FindMessagesByName(table, name)) {
            // A code reached from both tables, or under several names, is listed once, in the
            // order it is first met.
            if (std::find(codes.begin(), codes.end(), message.Id()) == codes.end())
                codes.push_back(message.Id());
        }
    }
    return codes;
}

}

std::vector<DWORD> CodesOfQuery(std::string_view query)
{
    std::optional<DWORD> number;
    if (query.starts_with("0x") || query.starts_with("0X"))
        number = Hexadecimal(query.substr(2));
    else if (!query.empty() && (query.front() == '-' || (query.front() >= '0' && query.front() <= '9')))
        number = Decimal(query);
    else
        return CodesOfName(query);
    // A numeric query that fails to parse, such as "0x" alone, yields an empty list and is not
    // retried as a name.
    return number ? std::vector<DWORD>{*number} : std::vector<DWORD>{};
}
