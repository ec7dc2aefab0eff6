/*
 * Starts the program: it titles the application, creates the main window into grmTarnwick and runs
 * the message loop, and shows any exception that escapes.
 */
#include <vcl.h>

#include "Main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    try {
        Application->Initialize();
        Application->Title = "Tarnwick";
        Application->CreateForm<TgrmTarnwick>(&grmTarnwick);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(&exception);
    }
    return 0;
}
