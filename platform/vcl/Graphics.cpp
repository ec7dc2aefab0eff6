/*
 * Turns the font and colour values of form descriptions into TFont fields and TColor values, then
 * those into Qt's QFont and QColor. Each named table serves both directions. kCharsets maps
 * charset identifiers to numbers and to the code page in which a font's name is decoded. kColors
 * maps colour identifiers to values, and system colours to palette roles. TFont::SetProperty
 * dispatches through kFontProperties, and ToQFont later reads the fields set there.
 */
#include "Graphics.h"

#include "AnsiText.h"
#include "PropertyTable.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

struct NamedCharset {
    std::string_view name;
    TFontCharset charset;
    UINT codePage;
};

// CodePageOfCharset returns the first entry whose number matches; a number missing from the table,
// like DEFAULT_CHARSET, gives CP_ACP.
constexpr std::array kCharsets{
    NamedCharset{"ANSI_CHARSET", ANSI_CHARSET, 1252},
    NamedCharset{"DEFAULT_CHARSET", DEFAULT_CHARSET, CP_ACP},
    NamedCharset{"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET, 932},
    NamedCharset{"HANGEUL_CHARSET", 129, 949},
    NamedCharset{"GB2312_CHARSET", 134, 936},
    NamedCharset{"CHINESEBIG5_CHARSET", 136, 950},
    NamedCharset{"GREEK_CHARSET", 161, 1253},
    NamedCharset{"TURKISH_CHARSET", 162, 1254},
    NamedCharset{"VIETNAMESE_CHARSET", 163, 1258},
    NamedCharset{"HEBREW_CHARSET", 177, 1255},
    NamedCharset{"ARABIC_CHARSET", 178, 1256},
    NamedCharset{"BALTIC_CHARSET", 186, 1257},
    NamedCharset{"RUSSIAN_CHARSET", 204, 1251},
    NamedCharset{"THAI_CHARSET", 222, 874},
    NamedCharset{"EASTEUROPE_CHARSET", 238, 1250},
};

struct NamedColor {
    std::string_view name;
    TColor color;
    // NoRole marks a fixed colour, which ToQColor decodes from its bytes instead of taking it from
    // the palette.
    QPalette::ColorRole role; // for system colours
};

constexpr std::array kColors{
    NamedColor{"clBlack", clBlack, QPalette::NoRole},
    NamedColor{"clWhite", clWhite, QPalette::NoRole},
    NamedColor{"clWindowText", clWindowText, QPalette::WindowText},
    NamedColor{"clBtnFace", clBtnFace, QPalette::Button},
    NamedColor{"clWindow", clWindow, QPalette::Base},
    NamedColor{"clBtnText", clBtnText, QPalette::ButtonText},
};

// Any integer from 0 to 255 is accepted as it stands, even one absent from kCharsets; otherwise
// the identifier must name a table entry.
TFontCharset CharsetFrom(const TPropertyValue& value)
{
    if (value.GetKind() == TPropertyValue::Kind::Integer)
        return static_cast<TFontCharset>(NumberInRange(value, 0, 255, "a charset is a number from 0 to 255"));
    return EntryOfName<NamedCharset>(value, kCharsets, "charset").charset;
}

// Pointers to members let one loop clear every flag and another set the named ones.
constexpr std::array<NamedValue<bool TFont::*>, 4> kStyles{{
    {"fsBold", &TFont::Bold},
    {"fsItalic", &TFont::Italic},
    {"fsUnderline", &TFont::Underline},
    {"fsStrikeOut", &TFont::StrikeOut},
}};

// Style replaces and does not add: all four flags are cleared first, so "Style = []" gives a plain
// font and "[fsBold]" removes an earlier italic. An unknown name fails with the flags before it
// already set.
void SetStyle(TFont& font, const TPropertyValue& value)
{
    for (const auto& style : kStyles)
        font.*style.value = false;
    for (const AnsiString& name : value.Set()) {
        const auto* style = std::find_if(kStyles.begin(), kStyles.end(), [&](const auto& s) { return s.name == name; });
        if (style == kStyles.end())
            value.Fail("unknown font style \"" + name + "\"");
        font.*style->value = true;
    }
}

const std::array<PropertySetter<TFont>, 5> kFontProperties{{
    {"Charset", [](TFont& f, const TPropertyValue& v) { f.Charset = CharsetFrom(v); }},
    {"Color", [](TFont& f, const TPropertyValue& v) { f.Color = ColorFrom(v); }},
    {"Height",
        [](TFont& f, const TPropertyValue& v) {
            // The sign is kept here; ToQFont uses only the magnitude.
            f.Height = static_cast<int>(NumberInRange(v, -4096, 4096, "a font height is from -4096 to 4096"));
        }},
    {"Name", [](TFont& f, const TPropertyValue& v) { f.Name = v.String(); }},
    {"Style", SetStyle},
}};

}

TColor ColorFrom(const TPropertyValue& value)
{
    if (value.GetKind() == TPropertyValue::Kind::Integer)
        return static_cast<TColor>(NumberInRange(value, 0, 0xFFFFFF, "a colour number is 0 to $FFFFFF"));
    return EntryOfName<NamedColor>(value, kColors, "colour").color;
}

// A system colour is looked up in the current application palette when converted, for example
// clBtnFace becomes the Button role. Any other value is read as $BBGGRR, so $0000FF gives red 255,
// green 0, blue 0.
QColor ToQColor(TColor color)
{
    for (const NamedColor& named : kColors) {
        if (named.color == color && named.role != QPalette::NoRole)
            return QGuiApplication::palette().color(named.role);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

UINT CodePageOfCharset(TFontCharset charset)
{
    for (const NamedCharset& named : kCharsets) {
        if (named.charset == charset)
            return named.codePage;
    }
    return CP_ACP;
}

// An empty name or a zero height leaves Qt's default family or size. A height of -12 designed at
// 96 pixels per inch, shown at 144, gives MulDiv(12, 144, 96) = 18 pixels, and never less than 1.
QFont ToQFont(const TFont& font, int designPixelsPerInch, int screenPixelsPerInch)
{
    QFont result;
    if (!font.Name.empty())
        result.setFamily(FromCodePage(font.Name, CodePageOfCharset(font.Charset)));
    // A negative height is the character height; a positive one includes the internal
    // leading, which the character height comes close enough to for a dialog.
    if (font.Height != 0)
        result.setPixelSize(std::max(1, MulDiv(std::abs(font.Height), screenPixelsPerInch, designPixelsPerInch)));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    return result;
}

bool TFont::SetProperty(std::string_view name, const TPropertyValue& value)
{
    return ApplyProperty<TFont>(kFontProperties, *this, name, value);
}
