// How fonts and colours of form descriptions become the toolkit's.
#ifndef TARNWICK_VCL_GRAPHICS_H
#define TARNWICK_VCL_GRAPHICS_H

#include "Graphics.hpp"

#include <windows.h>

#include <QColor>
#include <QFont>

TColor ColorFrom(const TPropertyValue& value);
QColor ToQColor(TColor color);

// The code page in which a font of this charset writes its name.
UINT CodePageOfCharset(TFontCharset charset);

// The font with its character height scaled from the form's pixels per inch to the screen's.
QFont ToQFont(const TFont& font, int designPixelsPerInch, int screenPixelsPerInch);

#endif
