// Each class's table of the properties a form description may set on it.
#ifndef TARNWICK_VCL_PROPERTY_TABLE_H
#define TARNWICK_VCL_PROPERTY_TABLE_H

#include "PropertyValue.h"

#include <span>
#include <string>
#include <string_view>

template <class Target> struct PropertySetter {
    std::string_view name;
    void (*set)(Target& target, const TPropertyValue& value);
};

// Sets the named property from the table; false when the table has no such property.
template <class Target>
bool ApplyProperty(
    std::span<const PropertySetter<Target>> table, Target& target, std::string_view name, const TPropertyValue& value)
{
    for (const PropertySetter<Target>& setter : table) {
        if (setter.name == name) {
            setter.set(target, value);
            return true;
        }
    }
    return false;
}

template <typename Value> struct NamedValue {
    std::string_view name;
    Value value;
};

// The entry of a table that an identifier names, by the entry's name.
template <typename Entry>
const Entry& EntryOfName(const TPropertyValue& value, std::span<const Entry> table, std::string_view kind)
{
    for (const Entry& entry : table) {
        if (entry.name == value.Identifier())
            return entry;
    }
    value.Fail("unknown " + std::string(kind) + " \"" + value.Identifier() + "\"");
}

// The value that an identifier names, as in "BorderStyle = bsDialog".
template <typename Value>
Value ValueOfName(const TPropertyValue& value, std::span<const NamedValue<Value>> names, std::string_view kind)
{
    return EntryOfName(value, names, kind).value;
}

// A number that must lie within [lowest, highest]; otherwise `problem` is reported.
inline long long NumberInRange(
    const TPropertyValue& value, long long lowest, long long highest, std::string_view problem)
{
    const long long number = value.Integer();
    if (number < lowest || number > highest)
        value.Fail(std::string(problem));
    return number;
}

#endif
