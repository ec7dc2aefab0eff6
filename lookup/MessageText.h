// The display text for one error code: the system's message for the code in the
// user's language (or "unknown error code." where the system has none), a line feed,
// and the code as "(Code:%08d)" with a line feed. The system's message is kept exactly
// as it came, trailing CR LF and insert sequences such as "%1" included. A text longer
// than the 255 characters of the usual buffer is returned whole.
#ifndef TARNWICK_MESSAGE_TEXT_H
#define TARNWICK_MESSAGE_TEXT_H

#include <cstdint>
#include <string>

std::string ComposeMessageText(std::int32_t code);

// The same display text for a message part that the caller already holds.
std::string DisplayText(const char* messagePart, std::int32_t code);

#endif
