// Teaches fontconfig the Windows names of the common Japanese fonts, so that a form
// that asks for "ＭＳ Ｐゴシック" gets an installed Japanese Gothic font rather than
// fontconfig's default Latin one.
#ifndef TARNWICK_VCL_FONT_ALIASES_H
#define TARNWICK_VCL_FONT_ALIASES_H

// Call before the toolkit reads the font database.
void RegisterWindowsFontAliases();

#endif
