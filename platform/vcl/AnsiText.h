// Conversions between the program's ANSI text and the toolkit's Unicode strings, done
// by the KERNEL32 stand-in so that a character the code page lacks becomes "?".
#ifndef TARNWICK_VCL_ANSI_TEXT_H
#define TARNWICK_VCL_ANSI_TEXT_H

#include <windows.h>

#include <QString>

#include <string>
#include <string_view>

QString FromCodePage(std::string_view bytes, UINT codePage);
std::string ToCodePage(const QString& text, UINT codePage);

inline QString FromAnsi(std::string_view text)
{
    return FromCodePage(text, CP_ACP);
}
inline std::string ToAnsi(const QString& text)
{
    return ToCodePage(text, CP_ACP);
}

#endif
