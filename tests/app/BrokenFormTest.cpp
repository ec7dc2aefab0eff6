/*
 * Runs start-up with a form description naming a property TButton lacks, and expects the error in
 * a box, exit code zero and no main form.
 */
#include "Main.h"

#include "MessageBoxCapture.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

TEST(BrokenFormDescription, EndsInTheErrorBoxAndExitCodeZero)
{
    const auto box = CaptureNextMessageBox();
    char noCommandLine[] = "";
    EXPECT_EQ(WinMain(nullptr, nullptr, noCommandLine, SW_SHOWDEFAULT), 0);
    EXPECT_EQ(box->caption, QStringLiteral("Tarnwick"));
    EXPECT_EQ(box->text, QStringLiteral("Main.dfm(4): TButton has no property Colour"));
    EXPECT_EQ(grmTarnwick, nullptr);
}

}
