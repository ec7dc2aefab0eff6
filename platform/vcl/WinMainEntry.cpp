// The process entry point: it makes the application object, hands over to the
// program's WinMain and frees everything when WinMain returns. The command line is
// not passed on; the program takes none.
#include "Forms.hpp"

#include <windows.h>

#include <cstdio>

int main()
{
    try {
        TApplication application;
        Application = &application;
        char noCommandLine[] = "";
        const int exitCode = WinMain(nullptr, nullptr, noCommandLine, SW_SHOWDEFAULT);
        Application = nullptr;
        return exitCode;
    } catch (const std::exception& exception) {
        // Only exceptions that are not Exceptions get here; WinMain shows those itself.
        std::fprintf(stderr, "tarnwick: %s\n", exception.what());
        return 1;
    }
}
