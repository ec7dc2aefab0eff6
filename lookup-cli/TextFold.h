// Text folded for matching: case, composed and decomposed letters, and full-width and
// half-width forms all compare alike.
#ifndef TARNWICK_LOOKUP_CLI_TEXT_FOLD_H
#define TARNWICK_LOOKUP_CLI_TEXT_FOLD_H

#include <string>
#include <string_view>

// The NFKC case folding of UTF-8 text: GRÖSSE and größe fold alike, as do a decomposed
// and a composed é, and ｱ and ア. A byte that is not UTF-8 becomes U+FFFD, never part of
// a neighbouring letter.
std::string FoldForMatching(std::string_view utf8);

#endif
