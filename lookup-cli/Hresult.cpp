/*
 * Splits a 32-bit value into HRESULT fields and names its facility from a fixed table. The top bit
 * is the failure flag, bits 16 to 28 are the facility and the low 16 bits are the code. A value
 * below 0x10000 yields nothing, so a plain Win32 code is not shown as a success HRESULT of
 * facility 0.
 */
#include "Hresult.h"

#include <algorithm>
#include <array>

namespace {

struct Facility {
    unsigned number;
    std::string_view name;
};

// The facilities that winerror.h names; where it gives two names, the first.
constexpr std::array kFacilities{
    Facility{0, "FACILITY_NULL"},
    Facility{1, "FACILITY_RPC"},
    Facility{2, "FACILITY_DISPATCH"},
    Facility{3, "FACILITY_STORAGE"},
    Facility{4, "FACILITY_ITF"},
    Facility{7, "FACILITY_WIN32"},
    Facility{8, "FACILITY_WINDOWS"},
    Facility{9, "FACILITY_SECURITY"},
    Facility{10, "FACILITY_CONTROL"},
    Facility{11, "FACILITY_CERT"},
    Facility{12, "FACILITY_INTERNET"},
    Facility{13, "FACILITY_MEDIASERVER"},
    Facility{14, "FACILITY_MSMQ"},
    Facility{15, "FACILITY_SETUPAPI"},
    Facility{16, "FACILITY_SCARD"},
    Facility{17, "FACILITY_COMPLUS"},
    Facility{18, "FACILITY_AAF"},
    Facility{19, "FACILITY_URT"},
    Facility{20, "FACILITY_ACS"},
    Facility{21, "FACILITY_DPLAY"},
    Facility{22, "FACILITY_UMI"},
    Facility{23, "FACILITY_SXS"},
    Facility{24, "FACILITY_WINDOWS_CE"},
    Facility{25, "FACILITY_HTTP"},
    Facility{32, "FACILITY_BACKGROUNDCOPY"},
    Facility{33, "FACILITY_CONFIGURATION"},
    Facility{34, "FACILITY_STATE_MANAGEMENT"},
    Facility{35, "FACILITY_METADIRECTORY"},
    Facility{36, "FACILITY_WINDOWSUPDATE"},
    Facility{37, "FACILITY_DIRECTORYSERVICE"},
    Facility{2185, "FACILITY_AUDCLNT"},
};

}

std::optional<HresultParts> HresultPartsOf(DWORD value)
{
    if (value < 0x10000)
        return std::nullopt;
    // The mask keeps 13 bits, so the facility is 0 to 8191 and the severity bit never leaks into
    // it. A number absent from kFacilities leaves facilityName empty.
    const unsigned facility = (value >> 16) & 0x1FFF;
    const auto* named = std::find_if(
        kFacilities.begin(), kFacilities.end(), [facility](const Facility& f) { return f.number == facility; });
    // Example: 0x80070005 gives failure true, facility 7 named FACILITY_WIN32, and code 5.
    return HresultParts{(value & 0x80000000u) != 0, facility, value & 0xFFFF,
        named == kFacilities.end() ? std::string_view() : named->name};
}
