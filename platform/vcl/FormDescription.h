// The text of a form description, parsed into its objects:
//
//   object grmMain: TgrmMain        one object per component, the form outermost
//     Caption = 'Main'              Property = 123 | -4 | 'text' | Identifier | [A, B]
//     Font.Height = -12             nested properties by dotted name
//     object btnOk: TButton
//       ...
//     end
//   end
//
// Strings are bytes as they stand in the file; '' inside one stands for a quote.
#ifndef TARNWICK_VCL_FORM_DESCRIPTION_H
#define TARNWICK_VCL_FORM_DESCRIPTION_H

#include "PropertyValue.h"

#include <string>
#include <string_view>
#include <vector>

struct DescribedProperty {
    std::string name;
    TPropertyValue value;
};

struct DescribedObject {
    std::string name;
    std::string className;
    std::string where; // "Main.dfm(3)"
    std::vector<DescribedProperty> properties;
    std::vector<DescribedObject> children;
};

// Throws an Exception naming the line of the first fault.
DescribedObject ParseFormDescription(std::string_view text, std::string_view sourceName);

#endif
