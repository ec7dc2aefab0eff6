#include "Main.h"

#include "TestApplication.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

TEST(BrokenFormDescription, EndsInTheErrorBoxAndExitCodeZero)
{
    QString caption;
    QString message;
    WhenAModalBoxOpens([&](QMessageBox& box) {
        caption = box.windowTitle();
        message = box.text();
    });
    char noCommandLine[] = "";
    EXPECT_EQ(WinMain(nullptr, nullptr, noCommandLine, SW_SHOWDEFAULT), 0);
    EXPECT_EQ(caption, QStringLiteral("Tarnwick"));
    EXPECT_EQ(message, QStringLiteral("Main.dfm(4): TButton has no property Colour"));
    EXPECT_EQ(grmTarnwick, nullptr);
}

}
