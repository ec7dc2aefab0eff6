/*
 * Runs start-up as the program does, both in this process through WinMain and as a separate
 * process through posix_spawn, and checks the exit code, the main form, the icon, that
 * command-line arguments change nothing, and the one-line error when no display is reachable.
 * ProgramRun owns the child process: its constructor starts it with stderr on a pipe, EndsWithin
 * polls for its end, Stderr reads the pipe, and its destructor ends and reaps a child that is
 * still running.
 */
#include "Main.h"

#include "MessageBoxCapture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <QIcon>
#include <QWidget>

#include <csignal>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

int RunWinMain()
{
    char noCommandLine[] = "";
    return WinMain(nullptr, nullptr, noCommandLine, SW_SHOWDEFAULT);
}

TEST(Startup, ClosingTheWindowEndsTheProgramWithZero)
{
    // A zero-delay timer fires only once the event loop inside WinMain runs, so the window is
    // checked while it is shown and then closed, which lets WinMain return.
    QTimer::singleShot(0, [] {
        ASSERT_NE(grmTarnwick, nullptr);
        EXPECT_TRUE(grmTarnwick->Handle()->isVisible());
        EXPECT_EQ(Application->MainForm(), grmTarnwick);
        grmTarnwick->Close();
    });
    EXPECT_EQ(RunWinMain(), 0);
    EXPECT_EQ(Application->Title, "Tarnwick");
}

TEST(Startup, TheApplicationIconIsTheWindowIcon)
{
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

// Starts the built program with these arguments and environment changes; stderr goes to a pipe.
class ProgramRun {
public:
    ProgramRun(std::vector<std::string> arguments, const std::vector<std::string>& environmentChanges)
    {
        std::vector<std::string> environment = environmentChanges;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry = *variable;
            // The name keeps its '=', so "DISPLAY=" matches only that variable; an entry without
            // '=' gives an empty name and is kept.
            const std::string name = entry.substr(0, entry.find('=') + 1);
            // The inherited display and platform settings are dropped, so only the given changes,
            // which come first, decide them.
            if (name != "DISPLAY=" && name != "WAYLAND_DISPLAY=" && name != "QT_QPA_PLATFORM=")
                environment.push_back(entry);
        }
        // The executable's path becomes the child's argv[0].
        arguments.insert(arguments.begin(), TARNWICK_EXECUTABLE);
        const auto pointers = [](std::vector<std::string>& strings) {
            std::vector<char*> list;
            for (std::string& text : strings)
                list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        int pipeFds[2];
        EXPECT_EQ(::pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, stderr becomes the pipe's write end and the read end is closed.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        // The pointer lists are temporaries that live until posix_spawn returns; they point into
        // `arguments` and `environment`, which outlive the call.
        EXPECT_EQ(posix_spawn(&pid_, TARNWICK_EXECUTABLE, &actions, nullptr, pointers(arguments).data(),
                      pointers(environment).data()),
            0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        stderr_ = pipeFds[0];
    }

    ~ProgramRun()
    {
        if (!ended_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(stderr_);
    }

    // The exit status if the program ends within the time given, in tenths of a second.
    std::optional<int> EndsWithin(int tenths)
    {
        int status = 0;
        // For example, 20 tenths allow up to 20 polls about 0.1 seconds apart, about two seconds;
        // a child ended by a signal reports 128 plus the signal number.
        for (int poll = 0; poll < tenths && !ended_; ++poll) {
            ended_ = ::waitpid(pid_, &status, WNOHANG) == pid_;
            if (!ended_)
                ::usleep(100'000);
        }
        if (!ended_)
            return std::nullopt;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string Stderr() const
    {
        std::string text;
        char buffer[1024];
        // Reads until end of file or an error, so it blocks while the child still holds the pipe
        // open.
        for (ssize_t n; (n = ::read(stderr_, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    pid_t pid_ = 0;
    int stderr_ = -1;
    bool ended_ = false;
};

TEST(Startup, ArgumentsOnTheCommandLineChangeNothing)
{
    // Were "-platform xcb" obeyed, the program would fail at once for want of a display.
    ProgramRun run({"-platform", "xcb", "--help", "-style", "windows", "5"}, {"QT_QPA_PLATFORM=offscreen"});
    // Still running after about two seconds means the program opened its window offscreen instead
    // of failing.
    EXPECT_EQ(run.EndsWithin(20), std::nullopt);
}

TEST(Startup, WithoutADisplayItSaysSoInOneLineAndFails)
{
    ProgramRun run({}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:4711"});
    // Up to 20 seconds are allowed for the failing connection to end the program with status 1.
    EXPECT_EQ(run.EndsWithin(200), 1);
    EXPECT_EQ(run.Stderr(), "tarnwick: no window can be opened: could not connect to display :4711\n");
}

}
