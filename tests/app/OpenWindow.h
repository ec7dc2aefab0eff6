// The main window, created and shown as start-up does, for the tests that drive it.
#ifndef TARNWICK_TESTS_OPEN_WINDOW_H
#define TARNWICK_TESTS_OPEN_WINDOW_H

#include "Main.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class OpenWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The title is set before the form is created, as start-up does.
        Application->Title = "Tarnwick";
        Application->CreateForm<TgrmTarnwick>(&form_);
        form_->Show();
        // Waiting until the window is active lets focus and key events reach its widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Handle()));
    }

    void TearDown() override { form_->Close(); }

    // The casts rely on the kind of Qt widget behind each control's handle.
    QLineEdit& CodeBox() const { return *static_cast<QLineEdit*>(form_->edtErrorCode->Handle()); }
    QPushButton& CallButton() const { return *static_cast<QPushButton*>(form_->btnCall->Handle()); }
    QPlainTextEdit& ResultBox() const { return *static_cast<QPlainTextEdit*>(form_->memMessage->Handle()); }

    // Set by CreateForm in SetUp; nullptr until then.
    TgrmTarnwick* form_ = nullptr;
};

#endif
