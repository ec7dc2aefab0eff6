// The Windows names of the common Japanese fonts, and the faces that stand in for them.
// A form that asks for "ＭＳ Ｐゴシック" is drawn in an installed Japanese Gothic font
// for a Japanese user, and in the desktop's own face for the user's language otherwise,
// so that no language is drawn in boxes or in full-width Latin or Cyrillic.
#ifndef TARNWICK_VCL_FONT_ALIASES_H
#define TARNWICK_VCL_FONT_ALIASES_H

// Call before the toolkit reads the font database; the user's language is read here.
void RegisterWindowsFontAliases();

#endif
