// Colours and fonts as form descriptions give them.
#ifndef TARNWICK_VCL_GRAPHICS_HPP
#define TARNWICK_VCL_GRAPHICS_HPP

#include "Classes.hpp"

#include <cstdint>

// An RGB colour as 0x00BBGGRR, or a system colour (high bit set) that follows the desktop.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
constexpr TColor clWindow = static_cast<TColor>(0x80000005);
constexpr TColor clBtnText = static_cast<TColor>(0x80000012);

using TFontCharset = std::uint8_t;

constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;

struct TFont {
    AnsiString Name; // in the code page of Charset
    TFontCharset Charset = DEFAULT_CHARSET;
    int Height = 0; // negative: character height in pixels; 0: the desktop's size
    TColor Color = clWindowText;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    // Sets Font.<name>; false when there is no such font property.
    bool SetProperty(std::string_view name, const TPropertyValue& value);
};

#endif
