// Images compiled into the program under a resource name, as MAINICON is linked into a
// Windows executable: a static TXpmResource in the program registers an XPM image, and
// the class library finds it by name without reading or decoding any file.
#ifndef TARNWICK_VCL_XPM_RESOURCE_HPP
#define TARNWICK_VCL_XPM_RESOURCE_HPP

#include <string_view>

class TXpmResource {
public:
    TXpmResource(std::string_view name, const char* const* xpm);
    TXpmResource(const TXpmResource&) = delete;
    TXpmResource& operator=(const TXpmResource&) = delete;

    // The image registered under the name, or nullptr.
    static const char* const* Find(std::string_view name);

private:
    std::string_view name_;
    const char* const* xpm_;
    const TXpmResource* next_;
};

#endif
