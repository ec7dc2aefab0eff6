// The parts of an HRESULT: severity, facility and code.
#ifndef TARNWICK_LOOKUP_CLI_HRESULT_H
#define TARNWICK_LOOKUP_CLI_HRESULT_H

#include <windows.h>

#include <optional>
#include <string_view>

struct HresultParts {
    bool failure;
    unsigned facility;
    unsigned code;
    std::string_view facilityName; // empty for a facility without a name
};

// nullopt for a value below 0x10000, which reads as a Win32 code.
std::optional<HresultParts> HresultPartsOf(DWORD value);

#endif
