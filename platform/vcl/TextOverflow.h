// How much of a plain-text box's text lies below what the box shows.
#ifndef TARNWICK_VCL_TEXT_OVERFLOW_H
#define TARNWICK_VCL_TEXT_OVERFLOW_H

class QPlainTextEdit;

// How many pixels the last line that holds text ends below the box's viewport, at the
// top of the text; 0 or less where it all shows. A line break that ends the text opens
// no line of its own here, as none is seen.
int TextOverflow(const QPlainTextEdit& box);

#endif
