// The error-code reader: turns the text typed into the code box into the 32-bit code
// that is looked up. It is a digit reader, not a number parser: every byte of the text
// is one decimal place counted from the right-hand end, and a byte that is not "0".."9"
// counts as the digit 0 in its place. Arithmetic wraps modulo 2^32; every text, the
// empty one included, yields a code.
#ifndef TARNWICK_ERROR_CODE_READER_H
#define TARNWICK_ERROR_CODE_READER_H

#include <cstdint>
#include <string_view>

std::int32_t ErrorCodeFromText(std::string_view text);

#endif
