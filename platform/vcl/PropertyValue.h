// A property value as the form-description reader hands it to a component's setters.
#ifndef TARNWICK_VCL_PROPERTY_VALUE_H
#define TARNWICK_VCL_PROPERTY_VALUE_H

#include "Classes.hpp"

#include <vector>

// One property value as a form description gives it, with the place it came from so
// that a value of the wrong kind can be reported there.
class TPropertyValue {
public:
    enum class Kind { Integer, String, Identifier, Set };

    TPropertyValue(Kind kind, AnsiString text, long long integer, std::vector<AnsiString> items, AnsiString where);

    Kind GetKind() const { return kind_; }
    long long Integer() const;
    int Int() const;
    const AnsiString& String() const;
    const AnsiString& Identifier() const;
    bool Boolean() const;
    const std::vector<AnsiString>& Set() const;
    const AnsiString& Where() const { return where_; }

    // Throws an Exception that names the value's place in the form description.
    [[noreturn]] void Fail(const AnsiString& problem) const;

private:
    Kind kind_;
    AnsiString text_;
    long long integer_;
    std::vector<AnsiString> items_;
    AnsiString where_;
};

#endif
