/*
 * Exception stores its message and returns it from what() to standard handlers.
 */
#include "SysUtils.hpp"

Exception::Exception(AnsiString message) : message_(std::move(message)) { }

const char* Exception::what() const noexcept
{
    return message_.c_str();
}
