/*
 * Drives the main window with keyboard, mouse and clipboard, and checks what the result box shows,
 * where the focus goes, the window's size, placement and credits, and how it copes with very long
 * input, handlers that throw, and other languages. Every fixture builds on OpenWindow, which
 * creates and shows the form before each test. The suites named after a language expect the window
 * to answer in it; NewCode takes the expected text for code 740 from the message table itself
 * instead of spelling it out.
 */
#include "OpenWindow.h"

#include "MessageBoxCapture.h"
#include "MessageTable.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

class MainWindow : public OpenWindow {
protected:
    // keyClicks sends each character as a key press, so the text passes through the box's own key
    // handling and goes in at the cursor.
    void Type(const QString& text) { QTest::keyClicks(&CodeBox(), text); }

    // After each call the focus is back in the code box with all its text selected, so the next
    // code typed replaces the old one.
    void ExpectCodeBoxFocusedAndSelected() const
    {
        EXPECT_TRUE(CodeBox().hasFocus());
        EXPECT_EQ(CodeBox().selectedText(), CodeBox().text());
    }
};

// An accelerator presses its button the way a click looks: down, then up a moment later.
void PressAltC(QPushButton& button, QLineEdit& box)
{
    QTest::keyClick(&box, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&button] { return !button.isDown(); }));
}

// One way of pressing Call, the code typed before it, and the exact text the result box must then
// show.
struct CallGesture {
    const char* name;
    std::function<void(QPushButton&, QLineEdit&)> press;
    QString typed;
    QString shown;
};

TEST_F(MainWindow, EveryWayOfPressingCallShowsTheMessageAndReturnsToTheCodeBox)
{
    // Makes a gesture that gives the button focus, as Tab would, and then presses `key` on it.
    const auto focusAndPress = [](Qt::Key key) {
        return [key](QPushButton& button, QLineEdit&) {
            button.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&button, key);
        };
    };
    // The expected texts show the rules: "x" reads as code 0, every code is padded to eight
    // places, and an unknown code gets a single newline before its code line where a known one
    // gets a blank line.
    const CallGesture gestures[] = {
        {"click", [](QPushButton& button, QLineEdit&) { QTest::mouseClick(&button, Qt::LeftButton); },
            QStringLiteral("193"),
            QStringLiteral("%1 cannot be run because it is not a program in a format this system can load.\n\n"
                           "(Code:00000193)\n")},
        {"Alt+C", [](QPushButton& button, QLineEdit& box) { PressAltC(button, box); }, QStringLiteral("1603"),
            QStringLiteral("The installation failed because of an error it could not recover from.\n\n"
                           "(Code:00001603)\n")},
        {"Space", focusAndPress(Qt::Key_Space), QStringLiteral("x"),
            QStringLiteral("The operation finished without any error.\n\n(Code:00000000)\n")},
        {"Enter", focusAndPress(Qt::Key_Return), QStringLiteral("99999"),
            QStringLiteral("unknown error code.\n(Code:00099999)\n")},
    };
    for (const CallGesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        // Each gesture starts from an empty box, whatever the previous one left behind.
        CodeBox().clear();
        Type(gesture.typed);
        gesture.press(CallButton(), CodeBox());
        EXPECT_EQ(ResultBox().toPlainText(), gesture.shown);
        ExpectCodeBoxFocusedAndSelected();
    }
}

TEST_F(MainWindow, CallWithAnEmptyCodeBoxShowsSuccessAndTheSameTextTwice)
{
    // With nothing typed, the code is 0; the second press must give the identical text, so the
    // result replaces the earlier one and is not appended to it.
    QTest::mouseClick(&CallButton(), Qt::LeftButton);
    const QString first = ResultBox().toPlainText();
    EXPECT_TRUE(first.endsWith(QStringLiteral("\n\n(Code:00000000)\n")));
    QTest::mouseClick(&CallButton(), Qt::LeftButton);
    EXPECT_EQ(ResultBox().toPlainText(), first);
}

TEST_F(MainWindow, TabVisitsOnlyTheCodeBoxAndTheButton)
{
    ASSERT_TRUE(CodeBox().hasFocus());
    // Tab moves between just these two widgets; Shift+Backtab goes the other way round.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &CallButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &CodeBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &CallButton());
}

TEST_F(MainWindow, EnterAndEscapeInTheCodeBoxDoNothing)
{
    Type(QStringLiteral("5"));
    // Both Return and the keypad's Enter are tried, then Escape: none of them calls, closes the
    // window or changes the code.
    QTest::keyClick(&CodeBox(), Qt::Key_Return);
    QTest::keyClick(&CodeBox(), Qt::Key_Enter);
    QTest::keyClick(&CodeBox(), Qt::Key_Escape);
    EXPECT_TRUE(ResultBox().toPlainText().isEmpty());
    EXPECT_TRUE(form_->Handle()->isVisible());
    EXPECT_EQ(CodeBox().text(), QStringLiteral("5"));
}

TEST_F(MainWindow, TheResultCanBeSelectedAndCopiedButNotChanged)
{
    Type(QStringLiteral("5"));
    QTest::mouseClick(&CallButton(), Qt::LeftButton);
    const QString shown = ResultBox().toPlainText();

    // A click in the viewport must give the read-only box focus; Ctrl+A and Ctrl+C then copy all
    // of it, while typing, Delete and pasting leave it unchanged.
    QTest::mouseClick(ResultBox().viewport(), Qt::LeftButton);
    EXPECT_TRUE(ResultBox().hasFocus());
    QTest::keyClick(&ResultBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&ResultBox(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), shown);

    QTest::keyClicks(&ResultBox(), QStringLiteral("typed"));
    QTest::keyClick(&ResultBox(), Qt::Key_Delete);
    QTest::keyClick(&ResultBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ResultBox().toPlainText(), shown);
}

TEST_F(MainWindow, IsAFixedCentredDialogOfItsDesignedSize)
{
    QWidget& window = *form_->Handle();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarnwick"));
    // Laid out for a font 12 pixels high, the window follows the real font's height.
    const double scale = QFontMetrics(window.font()).height() / 12.0;
    // For example, a font 15 pixels high gives a scale of 1.25 and a window of 400 by 160×1.25 =
    // 200.
    EXPECT_EQ(window.size(), QSize(qRound(320 * scale), qRound(160 * scale)));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The gaps to the left and right of the frame, and above and below it, may differ by one
    // pixel, for an odd leftover.
    EXPECT_LE(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())), 1);
    EXPECT_LE(std::abs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())), 1);
}

TEST_F(MainWindow, ReadsLikeAPanelOfTextOnTheFormsColour)
{
    // The result box's background is the window's own colour, so it reads as a panel of text
    // rather than a field.
    EXPECT_EQ(ResultBox().palette().color(QPalette::Base), form_->Handle()->palette().color(QPalette::Window));
    EXPECT_TRUE(ResultBox().isReadOnly());
    EXPECT_EQ(ResultBox().lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(ResultBox().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(MainWindow, CreditsItsAuthorsAndTheToolsThatReallyBuiltIt)
{
    const std::string credit = form_->lblCopyRight->GetText();
    EXPECT_TRUE(credit.starts_with("The Tarnwick authors (") && credit.ends_with(")")) << credit;
    const std::string tools = form_->lblCompiler->GetText();
    // QT_VERSION_STR is the Qt version this test was built against; the compiler version is
    // checked only under GCC, since Clang also defines __GNUC__.
    EXPECT_NE(tools.find("Qt " QT_VERSION_STR), std::string::npos) << tools;
#if defined(__GNUC__) && !defined(__clang__)
    const std::string gcc = "GCC " + std::to_string(__GNUC__) + "." + std::to_string(__GNUC_MINOR__) + "."
        + std::to_string(__GNUC_PATCHLEVEL__);
    EXPECT_NE(tools.find(gcc), std::string::npos) << tools;
#endif
}

TEST_F(MainWindow, TakesAPastedMebibyte)
{
    // 1 << 20 = 1048576 nines, whose last four become 1603.
    std::string text(1 << 20, '9');
    text.replace(text.size() - 4, 4, "1603");
    QApplication::clipboard()->setText(QString::fromLatin1(text.c_str()));
    QTest::keyClick(&CodeBox(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(CodeBox().text().size(), static_cast<qsizetype>(text.size()));
    PressAltC(CallButton(), CodeBox());
    // Only the last 32 digits count: 28 nines and 1603, modulo 2^32.
    EXPECT_EQ(ResultBox().toPlainText(), QStringLiteral("unknown error code.\n(Code:-0008397)\n"));
    ExpectCodeBoxFocusedAndSelected();
}

// Qt repaints a blinking caret by laying out the whole line again: a text no one types
// gets a steady caret, so that an idle window costs nothing, and a short one blinks again.
TEST_F(MainWindow, ALongTextGetsASteadyCaretThatBlinksAgainForAShortOne)
{
    const int blinking = QApplication::cursorFlashTime();
    // A flash time of 0 at the start would leave nothing to tell a steady caret from a blinking
    // one.
    ASSERT_GT(blinking, 0);
    // 1 << 16 = 65536 sevens; processEvents lets the window react to the paste before the caret is
    // checked.
    QApplication::clipboard()->setText(QString(1 << 16, QLatin1Char('7')));
    QTest::keyClick(&CodeBox(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    EXPECT_TRUE(CodeBox().hasFocus());
    EXPECT_EQ(CodeBox().cursorPosition(), 1 << 16);
    EXPECT_FALSE(CodeBox().hasSelectedText());

    // Select all and type "5": the whole long text is replaced, and the short text gets back the
    // flash time saved above.
    QTest::keyClick(&CodeBox(), Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::cursorFlashTime(), blinking);
    EXPECT_EQ(CodeBox().text(), QStringLiteral("5"));
    EXPECT_TRUE(CodeBox().hasFocus());
}

TEST_F(MainWindow, ShowsAHandlersExceptionAndKeepsWorking)
{
    // The real handler is kept so that the second half can check that the window still calls after
    // the failure.
    const TNotifyEvent call = form_->btnCall->OnClick;
    form_->btnCall->OnClick = [](TObject*) { throw Exception("the handler failed"); };
    // The capture is set up before the click, because the box opens while the click is being
    // handled.
    const auto box = CaptureNextMessageBox();
    QTest::mouseClick(&CallButton(), Qt::LeftButton);
    EXPECT_EQ(box->caption, QStringLiteral("Tarnwick"));
    EXPECT_EQ(box->text, QStringLiteral("the handler failed"));

    form_->btnCall->OnClick = call;
    Type(QStringLiteral("99999"));
    QTest::mouseClick(&CallButton(), Qt::LeftButton);
    EXPECT_EQ(ResultBox().toPlainText(), QStringLiteral("unknown error code.\n(Code:00099999)\n"));
}

TEST_F(MainWindow, AnExceptionRaisedWhileOneIsShownIsNotShownOnTop)
{
    form_->btnCall->OnClick = [](TObject*) { throw Exception("first"); };
    // Stays -1 if the callback never runs; 1 means the first box was still the active modal widget
    // after the second failure, 2 that something else was.
    int boxesOpenDuringSecond = -1;
    WhenAModalBoxOpens([&](QMessageBox& box) {
        form_->btnCall->OnClick = [](TObject*) { throw Exception("second"); };
        QTest::mouseClick(&CallButton(), Qt::LeftButton);
        boxesOpenDuringSecond = QApplication::activeModalWidget() == &box ? 1 : 2;
    });
    QTest::mouseClick(&CallButton(), Qt::LeftButton);
    EXPECT_EQ(boxesOpenDuringSecond, 1);
}

class MainWindowJapanese : public MainWindow { };

TEST_F(MainWindowJapanese, ShowsTheMessageInJapanese)
{
    Type(QStringLiteral("5"));
    PressAltC(CallButton(), CodeBox());
    EXPECT_EQ(ResultBox().toPlainText(),
        QStringLiteral("アクセスが拒否されました。権限の不足、読み取り専用または削除待ちのファイル、ファイルとして開か"
                       "れたディレクトリ、管理者権限が必要な操作などが原因として考えられます。\n\n(Code:00000005)\n"));
    ExpectCodeBoxFocusedAndSelected();
}

// Code 740 (a program that needs administrator rights), new to the table, in the user's
// own language: the window shows the table's text for it.
class NewCode : public MainWindow {
protected:
    void ExpectExplainsCode740()
    {
        using namespace tarnwick::win32;
        // The column is the table's column for the user's interface language; it must exist for
        // the locale this suite runs in.
        const auto column = ColumnServing(MessageTable::System, GetUserDefaultUILanguage());
        ASSERT_TRUE(column);
        const QString text = QString::fromStdString(FindMessage(MessageTable::System, 740)->Utf8Text(*column));
        ASSERT_FALSE(text.isEmpty());
        Type(QStringLiteral("740"));
        PressAltC(CallButton(), CodeBox());
        // The table's CRLF line ends become plain newlines, as the result box shows them.
        EXPECT_EQ(ResultBox().toPlainText(),
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                + QStringLiteral("\n(Code:00000740)\n"));
    }
};

// NTSTATUS values are ntdll's messages, not the system's: the window does not know them.
TEST_F(MainWindow, LeavesNtstatusValuesToNtdll)
{
    Type(QStringLiteral("3221225477"));
    PressAltC(CallButton(), CodeBox());
    // 3221225477 does not fit a signed 32-bit value: 3221225477 − 4294967296 = −1073741819, the
    // code the window shows as unknown.
    EXPECT_EQ(ResultBox().toPlainText(), QStringLiteral("unknown error code.\n(Code:-1073741819)\n"));
}

// Each suite runs the same check, in the language its name gives.
class NewCodeGerman : public NewCode { };
class NewCodeChineseSimplified : public NewCode { };
class NewCodeKorean : public NewCode { };

TEST_F(NewCodeGerman, ExplainsCode740)
{
    ExpectExplainsCode740();
}

TEST_F(NewCodeChineseSimplified, ExplainsCode740)
{
    ExpectExplainsCode740();
}

TEST_F(NewCodeKorean, ExplainsCode740)
{
    ExpectExplainsCode740();
}

}
