/*
 * Checks the control wrappers over Qt widgets. Texts pass between the wrappers and the widgets
 * through the ANSI code page. A memo turns line breaks into CRLF on the way back. An edit has no
 * length limit. The owner set at construction frees its components, while SetParent only adds the
 * control to the parent's control list.
 */
#include <Forms.hpp>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace {

// Texts cross into the toolkit in the ANSI code page: 1252 here, 932 in the Japanese run.
TEST(Controls, GiveAndTakeTextsInTheAnsiCodePage)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    // \351 is the single byte that must arrive as é. The character set afterwards has no code-page
    // byte, so GetText gives '?'.
    edit->SetText("caf\351");
    EXPECT_EQ(static_cast<QLineEdit*>(edit->Handle())->text(), QStringLiteral("caf\u00e9"));
    static_cast<QLineEdit*>(edit->Handle())->setText(QStringLiteral("\u65e5x"));
    EXPECT_EQ(edit->GetText(), "?x");
}

TEST(ControlsJapanese, GiveAndTakeTextsInCodePage932)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    // The two bytes form one full-width digit, and they must come back as the same two bytes.
    // SetParent is not needed for text to pass.
    edit->SetText("\202\120"
                  "5");
    EXPECT_EQ(static_cast<QLineEdit*>(edit->Handle())->text(), QStringLiteral("\uff115"));
    EXPECT_EQ(edit->GetText(),
        "\202\120"
        "5");
}

TEST(Controls, MemoBreaksLinesAtCrLfAndLfAndGivesCrLfBack)
{
    TForm form(nullptr);
    auto* memo = new TMemo(&form);
    // Both CRLF and a bare LF start a new line. Reading back writes CRLF for every line, the empty
    // one included.
    memo->SetText("one\r\n\ntwo\n");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(memo->Handle())->toPlainText(), QStringLiteral("one\n\ntwo\n"));
    EXPECT_EQ(memo->GetText(), "one\r\n\r\ntwo\r\n");
}

TEST(Controls, EditBoxHasNoLengthLimit)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    const std::string text(100000, '7');
    edit->SetText(text);
    EXPECT_EQ(edit->GetText(), text);
}

TEST(Controls, OwnerFreesWhatItOwnsAndParentForgetsWhatLeaves)
{
    auto form = std::make_unique<TForm>(nullptr);
    auto* first = new TButton(form.get());
    auto* second = new TLabel(form.get());
    first->SetParent(form.get());
    second->SetParent(form.get());
    // ComponentCount counts what the form owns and ControlCount what it parents. Deleting a
    // control removes it from both.
    EXPECT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(form->ControlCount(), 2);
    delete first;
    EXPECT_EQ(form->ComponentCount(), 1);
    EXPECT_EQ(form->ControlCount(), 1);
    form.reset(); // frees the label; the sanitizers see to it that nothing is freed twice
}

}
