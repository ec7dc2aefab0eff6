/*
 * Checks, through Qt's accessibility interfaces, what a screen reader learns from the main window:
 * the window's role and name, the code box's name and its label, the result box's name, read-only
 * state and text, and the notification that announces each result. Each test opens the window
 * through OpenWindow. Call types a code and presses Alt+C as a person would, then waits until the
 * button is up again, so the result is in place before it is read.
 */
#include "OpenWindow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

class Accessibility : public OpenWindow {
protected:
    // Fails the test, by an exception, for a widget that assistive technology cannot see.
    static QAccessibleInterface& Accessible(QWidget& widget)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        if (accessible == nullptr)
            throw std::runtime_error("no accessible interface");
        return *accessible;
    }

    // Replaces the code box's text with `code` and presses Call through its accelerator, which
    // holds the button down for a moment; the wait lets that press finish before the caller looks
    // at the result.
    void Call(const QString& code)
    {
        // Clearing first keeps a second call from adding to the earlier code: two calls with "5"
        // would otherwise read "55".
        CodeBox().clear();
        QTest::keyClicks(&CodeBox(), code);
        QTest::keyClick(&CodeBox(), Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !CallButton().isDown(); }));
    }
};

TEST_F(Accessibility, TheWindowIsAFrameNamedByItsCaption)
{
    QAccessibleInterface& window = Accessible(*form_->Handle());
    EXPECT_EQ(window.role(), QAccessible::Window);
    EXPECT_EQ(window.text(QAccessible::Name), QStringLiteral("Tarnwick"));
}

TEST_F(Accessibility, TheCodeBoxIsNamedByItsLabel)
{
    QAccessibleInterface& codeBox = Accessible(CodeBox());
    EXPECT_EQ(codeBox.text(QAccessible::Name), QStringLiteral("ErrorCode:"));
    // Exactly one Label relation is expected, and it must lead to lblErrorCode's widget, so the
    // name comes from the label itself.
    const auto labels = codeBox.relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), form_->lblErrorCode->Handle());
}

TEST_F(Accessibility, TheResultBoxIsNamedAndReadsAsItsText)
{
    Call(QStringLiteral("5"));
    QAccessibleInterface& resultBox = Accessible(ResultBox());
    EXPECT_EQ(resultBox.text(QAccessible::Name), QStringLiteral("Message"));
    EXPECT_TRUE(resultBox.state().readOnly);
    QAccessibleTextInterface* text = resultBox.textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), ResultBox().toPlainText());
}

// Counts the times a widget appears.
class ShowCounter : public QObject {
public:
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds 1 for each Show event and 0 for any other; returning false lets every event
        // through, so counting changes nothing the widget does.
        shown += event->type() == QEvent::Show;
        return false;
    }
};

// Returns the first direct child of `parent` whose role is Notification, or nullptr when there is
// none; deeper descendants are not searched.
QAccessibleInterface* NotificationIn(QAccessibleInterface& parent)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i)->role() == QAccessible::Notification)
            return parent.child(i);
    }
    return nullptr;
}

// A screen reader speaks a notification as it appears, wherever the focus is.
TEST_F(Accessibility, EveryResultAppearsAsANotificationOfTheResultBox)
{
    Call(QStringLiteral("5"));
    QAccessibleInterface* notification = NotificationIn(Accessible(ResultBox()));
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->text(QAccessible::Name), QStringLiteral("Message"));
    EXPECT_EQ(notification->text(QAccessible::Description),
        QStringLiteral("Access was refused. Likely causes: a missing permission, a read-only file or one marked for "
                       "deletion, a directory opened as a file, or an action needing administrator rights. "
                       "(Code:00000005)"));

    // Counting starts after the first result, so the two calls below must each show the
    // notification anew: even a repeat of the same code 5, and one pressed by Space with focus on
    // the button.
    ShowCounter counter;
    notification->object()->installEventFilter(&counter);
    Call(QStringLiteral("5"));
    CodeBox().setText(QStringLiteral("99999"));
    CallButton().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&CallButton(), Qt::Key_Space);
    EXPECT_EQ(counter.shown, 2);
    // The same notification object carries the newest text, so a reader finds each result in one
    // place.
    EXPECT_EQ(notification->text(QAccessible::Description), QStringLiteral("unknown error code. (Code:00099999)"));
}

}
