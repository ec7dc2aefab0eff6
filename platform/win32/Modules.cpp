// GetModuleHandleA for the one module whose messages programs ask for by handle: ntdll,
// whose message table holds the NTSTATUS texts. The handle stands for that table; no
// code is loaded.
#include "AsciiText.h"

#include <windows.h>

// What the handles point at; only their addresses matter.
struct HINSTANCE__ { };

namespace {

HINSTANCE__ ntdll;
HINSTANCE__ program;

}

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName)
{
    if (lpModuleName == nullptr)
        return &program;
    const std::string_view name(lpModuleName);
    if (tarnwick::win32::EqualsIgnoringAsciiCase(name, "ntdll.dll")
        || tarnwick::win32::EqualsIgnoringAsciiCase(name, "ntdll"))
        return &ntdll;
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}
