#include "Main.h"

#include "TestApplication.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <QWidget>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

int RunWinMain()
{
    char noCommandLine[] = "";
    return WinMain(nullptr, nullptr, noCommandLine, SW_SHOWDEFAULT);
}

TEST(Startup, ClosingTheWindowEndsTheProgramWithZero)
{
    QTimer::singleShot(0, [] {
        ASSERT_NE(grmTarnwick, nullptr);
        EXPECT_TRUE(grmTarnwick->Handle()->isVisible());
        EXPECT_EQ(Application->MainForm(), grmTarnwick);
        grmTarnwick->Close();
    });
    EXPECT_EQ(RunWinMain(), 0);
    EXPECT_EQ(Application->Title, "Tarnwick");
}

TEST(Startup, ArgumentsOnTheCommandLineChangeNothing)
{
    // Were "-platform xcb" obeyed, the program would fail at once for want of a display.
    std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") && !entry.starts_with("QT_QPA_PLATFORM="))
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string arguments[] = {TARNWICK_EXECUTABLE, "-platform", "xcb", "--help", "-style", "windows", "5"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, TARNWICK_EXECUTABLE, nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    pid_t ended = 0;
    for (int poll = 0; poll < 20 && ended == 0; ++poll) {
        ::usleep(100'000);
        ended = ::waitpid(pid, &status, WNOHANG);
    }
    EXPECT_EQ(ended, 0) << "the program ended with status " << status;
    if (ended == 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, &status, 0);
    }
}

}
