/*
 * Tests ReadForm, which builds a form from a text description. It checks the header's class
 * against a TFormClassInfo, creates each described control and sets its properties. It binds each
 * object to the published member of the same name and each event to a published method. Faults are
 * thrown as Exception messages of the form "file(line): text". TTestForm and TTabForm each carry a
 * static Published table that is passed to ReadForm with the form, and Read creates an unowned
 * TTestForm for that call. The tests cover a working form, tab order, one fault per listed case
 * and a depth limit.
 */
#include <Forms.hpp>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>

namespace {

// ReadForm fills these pointer members only through the names listed in Published, so a test can
// tell that a member was bound by checking that it is no longer null.
class TTestForm : public TForm {
public:
    TEdit* edtName = nullptr;
    TButton* btnGo = nullptr;
    TLabel* lblName = nullptr;
    // Counts its calls, so the test can tell that "OnClick = btnGoClick" wired the button to this
    // method.
    void btnGoClick(TObject*) { ++clicks; }

    explicit TTestForm(TComponent* Owner) : TForm(Owner) { }

    int clicks = 0;
    static const TFormClassInfo Published;
};

// The first string must equal the class in the description's header, or the read fails with "the
// form is of class X, not TTestForm". Fields map object names to pointer members and methods map
// handler names. In the last fault case both btnGo and lblName lack an object, and btnGo, which
// this list puts first, is the one reported.
const TFormClassInfo TTestForm::Published{
    "TTestForm",
    "Test.dfm",
    {PublishedField<&TTestForm::edtName>("edtName"), PublishedField<&TTestForm::btnGo>("btnGo"),
        PublishedField<&TTestForm::lblName>("lblName")},
    {PublishedMethod<&TTestForm::btnGoClick>("btnGoClick")},
};

// In a quoted value a doubled quote stands for one quote, so 'it''s' reads as it's. Each snippet
// is indented as a child of the form. kEdit spans 3 lines and kButton and kLabel 4 each, and the
// expected line numbers below count on this.
const std::string kEdit = "  object edtName: TEdit\n    Text = 'it''s'\n  end\n";
const std::string kButton = "  object btnGo: TButton\n    Caption = '&Go'\n    OnClick = btnGoClick\n  end\n";
const std::string kLabel = "  object lblName: TLabel\n    Caption = 'Name:'\n    FocusControl = edtName\n  end\n";

// "t.dfm" is the name that prefixes each error message. If ReadForm throws, the unique_ptr
// destroys the half-built form as the exception leaves.
std::unique_ptr<TTestForm> Read(const std::string& description)
{
    auto form = std::make_unique<TTestForm>(nullptr);
    ReadForm(*form, TTestForm::Published, description, "t.dfm");
    return form;
}

TEST(ReadForm, CreatesTheControlsAndBindsMembersAndHandlers)
{
    // The label names its control before the control is described.
    const auto form = Read("object frmTest: TTestForm\n  Caption = 'Test'\n  ClientWidth = 100\n  ClientHeight = 50\n"
        + kLabel + kEdit + kButton + "end\n");
    // The name comes from the header "object frmTest: TTestForm", and the Caption property becomes
    // the form's text.
    EXPECT_EQ(form->Name(), "frmTest");
    EXPECT_EQ(form->GetText(), "Test");
    ASSERT_NE(form->edtName, nullptr);
    ASSERT_NE(form->btnGo, nullptr);
    EXPECT_EQ(form->edtName->GetText(), "it's");
    // A control at the first nesting level gets the form as both parent and owner.
    EXPECT_EQ(form->edtName->Parent(), form.get());
    EXPECT_EQ(form->btnGo->Owner(), form.get());
    // Click runs the handler that was bound by name, so one click gives clicks == 1.
    form->btnGo->Click();
    EXPECT_EQ(form->clicks, 1);
    // FocusControl becomes the buddy of the label's QLabel, which is the edit's native widget.
    EXPECT_EQ(static_cast<QLabel*>(form->lblName->Handle())->buddy(), form->edtName->Handle());
}

// One malformed or refused description and the exact message ReadForm must throw for it.
struct FaultCase {
    std::string description;
    std::string error;
};

const std::string kHead = "object frmTest: TTestForm\n";
const std::string kBody = kEdit + kButton;

const FaultCase kFaults[] = {
    // The text itself.
    {"", "t.dfm(1): the form description is empty"},
    {"end\n", "t.dfm(1): \"end\" without an object"},
    {"  Caption = 'x'\n", "t.dfm(1): a form description starts with \"object Name: TClass\""},
    {"object frmTest TTestForm\nend\n", "t.dfm(1): expected \"object Name: TClass\""},
    {kHead + kBody, "t.dfm(9): \"end\" is missing for object \"frmTest\""},
    {kHead + kBody + "end\nend\n", "t.dfm(10): text after the end of the form"},
    {kHead + "  Caption\n" + kBody + "end\n", "t.dfm(2): expected \"Property = value\", \"object\" or \"end\""},
    {kHead + "  1st = 2\n" + kBody + "end\n", "t.dfm(2): \"1st\" is not a property name"},
    {kHead + "  Caption = 'open\n" + kBody + "end\n", "t.dfm(2): the string is not closed"},
    {kHead + "  Caption = 'a'b\n" + kBody + "end\n", "t.dfm(2): text after the closing quote"},
    {kHead + "  ClientWidth = 12x\n" + kBody + "end\n", "t.dfm(2): \"12x\" is not a value"},
    {kHead + "  ClientWidth =\n" + kBody + "end\n", "t.dfm(2): the value is missing"},
    {kHead + "  Font.Style = [fsBold\n" + kBody + "end\n", "t.dfm(2): the set is not closed by \"]\""},
    {kHead + "  Font.Style = [fsBold,]\n" + kBody + "end\n", "t.dfm(2): a set holds names separated by commas"},
    // What the text asks for.
    {"object frmTest: TOtherForm\nend\n", "t.dfm(1): the form is of class TOtherForm, not TTestForm"},
    {kHead + "  Colour = clRed\n" + kBody + "end\n", "t.dfm(2): TTestForm has no property Colour"},
    {kHead + "  ClientWidth = 'wide'\n" + kBody + "end\n", "t.dfm(2): a number is expected"},
    {kHead + "  ClientWidth = -5\n" + kBody + "end\n", "t.dfm(2): a positive number is expected"},
    {kHead + "  BorderStyle = bsRound\n" + kBody + "end\n", "t.dfm(2): unknown border style \"bsRound\""},
    {kHead + "  Font.Style = [fsShiny]\n" + kBody + "end\n", "t.dfm(2): unknown font style \"fsShiny\""},
    {kHead + "  Font.Height = -2147483648\n" + kBody + "end\n", "t.dfm(2): a font height is from -4096 to 4096"},
    {kHead + "  Font.Height = 5000\n" + kBody + "end\n", "t.dfm(2): a font height is from -4096 to 4096"},
    {kHead + "  Color = clPlaid\n" + kBody + "end\n", "t.dfm(2): unknown colour \"clPlaid\""},
    {kHead + "  object pnlBox: TPanel\n  end\n" + kBody + "end\n", "t.dfm(2): unknown class TPanel"},
    {kHead + "  object edtOther: TEdit\n  end\n" + kBody + "end\n",
        "t.dfm(2): edtOther is not a published member of TTestForm"},
    {kHead + "  object edtName: TButton\n  end\n" + kButton + "end\n",
        "t.dfm(2): the published member edtName is not a TButton"},
    {kHead + kBody + kEdit + "end\n", "t.dfm(9): a second object named edtName"},
    {kHead + kEdit + "  object btnGo: TButton\n    OnClick = btnStopClick\n  end\nend\n",
        "t.dfm(6): btnStopClick is not a published method of TTestForm"},
    {kHead + "  object edtName: TEdit\n    OnChange = btnGoClick\n  end\n" + kButton + "end\n",
        "t.dfm(3): TEdit has no event OnChange"},
    {kHead + "  object edtName: TEdit\n    Wibble = 1\n  end\n" + kButton + "end\n",
        "t.dfm(3): TEdit has no property Wibble"},
    {kHead + "  object edtName: TEdit\n    object btnGo: TButton\n    end\n  end\nend\n",
        "t.dfm(3): TEdit cannot hold other controls"},
    {kHead + "  object lblName: TLabel\n    FocusControl = edtOther\n  end\n" + kBody + "end\n",
        "t.dfm(3): no control named edtOther"},
    {kHead + "  object lblName: TLabel\n    FocusControl = lblName\n  end\n" + kBody + "end\n",
        "t.dfm(3): lblName cannot take the focus"},
    {kHead + kEdit + "end\n", "t.dfm(1): the published member btnGo has no object"},
};

// A form with three edits and no published methods, used to check that focus follows TabOrder
// rather than the order in which the objects are read.
class TTabForm : public TForm {
public:
    TEdit* edtFirst = nullptr;
    TEdit* edtSecond = nullptr;
    TEdit* edtThird = nullptr;

    explicit TTabForm(TComponent* Owner) : TForm(Owner) { }

    static const TFormClassInfo Published;
};

const TFormClassInfo TTabForm::Published{
    "TTabForm",
    "Tab.dfm",
    {PublishedField<&TTabForm::edtFirst>("edtFirst"), PublishedField<&TTabForm::edtSecond>("edtSecond"),
        PublishedField<&TTabForm::edtThird>("edtThird")},
    {},
};

TEST(ReadForm, TabGoesInTabOrderNotInTheOrderOfCreation)
{
    // Lives on the stack with no owner, so it is destroyed when the test ends.
    TTabForm form(nullptr);
    // Created first, third, second; tabbed through first, second, third.
    ReadForm(form, TTabForm::Published,
        "object frmTab: TTabForm\n  ClientWidth = 100\n  ClientHeight = 50\n"
        "  object edtFirst: TEdit\n    TabOrder = 0\n  end\n"
        "  object edtThird: TEdit\n    TabOrder = 2\n  end\n"
        "  object edtSecond: TEdit\n    TabOrder = 1\n  end\nend\n",
        "tab.dfm");
    // Keyboard focus and Tab need an active window, so the test waits for activation before
    // checking focus.
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Handle()));
    // The list ends with edtFirst again, because Tab from the last control wraps to the first.
    for (TEdit* expected : {form.edtFirst, form.edtSecond, form.edtThird, form.edtFirst}) {
        EXPECT_TRUE(expected->Focused()) << expected->Name();
        // The key goes to whichever widget has focus, so a wrong focus shows up at the next check
        // and does not stop the loop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// Each case gets a fresh form. A case that throws nothing is reported and the loop goes on, so one
// run lists every failing case.
TEST(ReadForm, NamesTheLineOfEveryFault)
{
    for (const FaultCase& fault : kFaults) {
        try {
            Read(fault.description);
            ADD_FAILURE() << "no error for:\n" << fault.description;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), fault.error) << fault.description;
        }
    }
}

TEST(ReadForm, RefusesDeepNesting)
{
    std::string description;
    for (int depth = 0; depth < 100000; ++depth)
        description += "object o: TTestForm\n";
    try {
        Read(description);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "t.dfm(17): objects are nested too deeply");
    }
}

}
