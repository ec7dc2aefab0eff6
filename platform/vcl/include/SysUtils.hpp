// Exception, the class library's exception class: it carries a message in the ANSI code
// page. The application object shows it in an error box (Forms.hpp).
#ifndef TARNWICK_VCL_SYSUTILS_HPP
#define TARNWICK_VCL_SYSUTILS_HPP

#include <exception>
#include <string>

// Text as the program sees it: bytes in the ANSI code page.
using AnsiString = std::string;

class Exception : public std::exception {
public:
    explicit Exception(AnsiString message);

    const AnsiString& Message() const { return message_; }
    const char* what() const noexcept override;

private:
    AnsiString message_;
};

#endif
