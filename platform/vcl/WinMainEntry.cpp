// The process entry point: it makes the application object, hands over to the
// program's WinMain and frees everything when WinMain returns. The command line is
// not passed on; the program takes none.
#include "Forms.hpp"

#include <windows.h>

#include <cstdio>

int main()
{
    TApplication application;
    Application = &application;
    int exitCode = 1;
    try {
        char noCommandLine[] = "";
        exitCode = WinMain(nullptr, nullptr, noCommandLine, SW_SHOWDEFAULT);
    } catch (const std::exception& exception) {
        // WinMain shows Exceptions itself; anything else ends up here.
        std::fprintf(stderr, "tarnwick: %s\n", exception.what());
    }
    Application = nullptr;
    return exitCode;
}
