#include "StdCtrls.hpp"

#include "AnsiText.h"
#include "Events.h"
#include "PropertyTable.h"
#include "TextOverflow.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <limits>

namespace {

const std::array<PropertySetter<TEdit>, 3> kEditProperties{{
    {"Text", [](TEdit& e, const TPropertyValue& v) { e.SetText(v.String()); }},
    {"AutoSelect", [](TEdit& e, const TPropertyValue& v) { e.SetAutoSelect(v.Boolean()); }},
    {"MaxLength", [](TEdit& e, const TPropertyValue& v) { e.SetMaxLength(v.Int()); }},
}};

const std::array<PropertySetter<TButton>, 1> kButtonProperties{{
    {"Caption", [](TButton& b, const TPropertyValue& v) { b.SetText(v.String()); }},
}};

const std::array<PropertySetter<TMemo>, 3> kMemoProperties{{
    {"ReadOnly", [](TMemo& m, const TPropertyValue& v) { m.SetReadOnly(v.Boolean()); }},
    {"ParentColor", [](TMemo& m, const TPropertyValue& v) { m.SetParentColor(v.Boolean()); }},
    {"WordWrap", [](TMemo& m, const TPropertyValue& v) { m.SetWordWrap(v.Boolean()); }},
}};

// The control of the form that a form description names. The form reader sets properties
// once every control of the form exists, so the name may come before its control.
TWinControl& FocusableOfName(const TComponent& component, const TPropertyValue& value)
{
    const TComponent* form = component.Owner();
    for (int i = 0; form != nullptr && i < form->ComponentCount(); ++i) {
        TComponent* other = form->Components(i);
        if (other->Name() != value.Identifier())
            continue;
        auto* control = dynamic_cast<TWinControl*>(other);
        if (control == nullptr)
            value.Fail(value.Identifier() + " cannot take the focus");
        return *control;
    }
    value.Fail("no control named " + value.Identifier());
}

constexpr std::array<NamedValue<TAlignment>, 3> kAlignments{{
    {"taLeftJustify", TAlignment::taLeftJustify},
    {"taRightJustify", TAlignment::taRightJustify},
    {"taCenter", TAlignment::taCenter},
}};

const std::array<PropertySetter<TLabel>, 4> kLabelProperties{{
    {"Caption", [](TLabel& l, const TPropertyValue& v) { l.SetText(v.String()); }},
    {"FocusControl", [](TLabel& l, const TPropertyValue& v) { l.SetFocusControl(&FocusableOfName(l, v)); }},
    {"AutoSize", [](TLabel& l, const TPropertyValue& v) { l.SetAutoSize(v.Boolean()); }},
    {"Alignment",
        [](TLabel& l, const TPropertyValue& v) {
            l.SetAlignment(ValueOfName<TAlignment>(v, kAlignments, "alignment"));
        }},
}};

}

// --- TEdit

// Selects its whole text when it gets the focus by any means but a click, while
// AutoSelect is on.
// Qt 6.4 shapes a line edit's whole text again on every paint, and a blinking caret
// repaints twice a second: with megabytes in the box an idle window would keep a core
// busy. A text far longer than anyone types therefore gets a steady caret.
class TEdit::LineEditWidget : public QLineEdit {
public:
    LineEditWidget()
    {
        connect(this, &QLineEdit::textChanged, this, [this] { FollowTextLength(); });
    }
    ~LineEditWidget() override
    {
        if (steadyCaret_)
            QApplication::setCursorFlashTime(BlinkingFlashTime());
    }
    LineEditWidget(const LineEditWidget&) = delete;
    LineEditWidget& operator=(const LineEditWidget&) = delete;

    bool autoSelect = true;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (autoSelect && !restartingCaret_ && event->reason() != Qt::MouseFocusReason)
            selectAll();
    }

private:
    static constexpr qsizetype kLongestBlinkingText = 4096;

    // The desktop's flash time, as it was before any box made its caret steady.
    static int BlinkingFlashTime()
    {
        static const int flashTime = QApplication::cursorFlashTime();
        return flashTime;
    }

    void FollowTextLength()
    {
        const bool steady = text().size() > kLongestBlinkingText;
        if (steady == steadyCaret_)
            return;
        steadyCaret_ = steady;
        const int blinking = BlinkingFlashTime();
        QApplication::setCursorFlashTime(steady ? 0 : blinking);
        // The caret reads the flash time when it gets the focus; outside the key press
        // that changed the text, the box hands the focus on and takes it back as it was.
        QMetaObject::invokeMethod(
            this, [this] { RestartCaret(); }, Qt::QueuedConnection);
    }

    void RestartCaret()
    {
        if (!hasFocus())
            return;
        const int cursor = cursorPosition();
        const int start = selectionStart();
        const auto length = static_cast<int>(selectedText().size());
        restartingCaret_ = true;
        clearFocus();
        setFocus(Qt::OtherFocusReason);
        restartingCaret_ = false;
        if (start < 0)
            setCursorPosition(cursor);
        else if (cursor == start)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }

    bool steadyCaret_ = false;
    bool restartingCaret_ = false;
};

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<LineEditWidget>(), true)
{
    SetMaxLength(0);
}

TEdit::LineEditWidget* TEdit::LineEdit() const
{
    return static_cast<LineEditWidget*>(Handle());
}

void TEdit::SetAutoSelect(bool autoSelect)
{
    LineEdit()->autoSelect = autoSelect;
}

void TEdit::SetMaxLength(int maxLength)
{
    // 0 means no limit; the toolkit's own default would stop at 32767 characters.
    LineEdit()->setMaxLength(maxLength > 0 ? maxLength : std::numeric_limits<int>::max());
}

void TEdit::SelectAll()
{
    LineEdit()->selectAll();
}

void TEdit::SetFocus()
{
    // Focus that is already here brings no focus event, yet the text must be selected.
    const bool alreadyFocused = Focused();
    TWinControl::SetFocus();
    if (alreadyFocused && LineEdit()->autoSelect)
        SelectAll();
}

AnsiString TEdit::DoGetText() const
{
    return ToAnsi(LineEdit()->text());
}

void TEdit::DoSetText(const AnsiString& text)
{
    LineEdit()->setText(FromAnsi(text));
}

bool TEdit::SetProperty(std::string_view name, const TPropertyValue& value)
{
    return ApplyProperty<TEdit>(kEditProperties, *this, name, value) || TWinControl::SetProperty(name, value);
}

// --- TButton

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<QPushButton>(), true)
{
    // Enter presses the focused button; outside a dialog this makes no default button.
    PushButton()->setAutoDefault(true);
    QObject::connect(PushButton(), &QPushButton::clicked, [this] { DispatchEvent(this, [this] { Click(); }); });
}

QPushButton* TButton::PushButton() const
{
    return static_cast<QPushButton*>(Handle());
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

AnsiString TButton::DoGetText() const
{
    return ToAnsi(PushButton()->text());
}

void TButton::DoSetText(const AnsiString& text)
{
    PushButton()->setText(FromAnsi(text));
}

bool TButton::SetProperty(std::string_view name, const TPropertyValue& value)
{
    return ApplyProperty<TButton>(kButtonProperties, *this, name, value) || TWinControl::SetProperty(name, value);
}

bool TButton::SetEvent(std::string_view name, TNotifyEvent handler)
{
    if (name != "OnClick")
        return TWinControl::SetEvent(name, std::move(handler));
    OnClick = std::move(handler);
    return true;
}

// --- TMemo

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<QPlainTextEdit>(), true)
{
    PlainTextEdit()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlainTextEdit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetWordWrap(true);
}

QPlainTextEdit* TMemo::PlainTextEdit() const
{
    return static_cast<QPlainTextEdit*>(Handle());
}

void TMemo::SetReadOnly(bool readOnly)
{
    PlainTextEdit()->setReadOnly(readOnly);
    // Read-only text can still be selected, by mouse or keyboard, and copied.
    if (readOnly)
        PlainTextEdit()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetWordWrap(bool wordWrap)
{
    PlainTextEdit()->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::Loaded()
{
    if (parentColor_ && Parent() != nullptr) {
        QPalette palette = PlainTextEdit()->palette();
        palette.setColor(QPalette::Base, Parent()->Handle()->palette().color(QPalette::Window));
        PlainTextEdit()->setPalette(palette);
    }
}

AnsiString TMemo::DoGetText() const
{
    return ToAnsi(PlainTextEdit()->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

// A text taller than the box gets a scroll bar, so that none of it is out of reach; the
// box shows none otherwise, as it is a panel of text rather than a document.
void TMemo::DoSetText(const AnsiString& text)
{
    QPlainTextEdit& box = *PlainTextEdit();
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setPlainText(FromAnsi(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    box.setVerticalScrollBarPolicy(TextOverflow(box) > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (PlainTextEdit()->isReadOnly())
        Announce();
}

// This toolkit has no call that announces a text. A screen reader does speak a
// notification that appears, so the memo holds one without size, which carries the
// memo's name and the new text and appears anew with each text.
void TMemo::Announce()
{
    const QString text = PlainTextEdit()->toPlainText().simplified();
    if (text.isEmpty())
        return;
    const QString objectName = QStringLiteral("announcement");
    auto* notification = PlainTextEdit()->findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly);
    if (notification == nullptr) {
        notification = new QWidget(PlainTextEdit());
        notification->setObjectName(objectName);
        notification->setGeometry(0, 0, 0, 0);
        QAccessible::registerAccessibleInterface(new QAccessibleWidget(notification, QAccessible::Notification));
    }
    notification->hide();
    notification->setAccessibleName(PlainTextEdit()->accessibleName());
    notification->setAccessibleDescription(text);
    notification->show();
}

bool TMemo::SetProperty(std::string_view name, const TPropertyValue& value)
{
    return ApplyProperty<TMemo>(kMemoProperties, *this, name, value) || TWinControl::SetProperty(name, value);
}

// --- TLabel

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, std::make_unique<QLabel>())
{
    Label()->setTextFormat(Qt::PlainText);
    SetAlignment(TAlignment::taLeftJustify);
}

QLabel* TLabel::Label() const
{
    return static_cast<QLabel*>(Handle());
}

void TLabel::SetAlignment(TAlignment alignment)
{
    const Qt::Alignment horizontal = alignment == TAlignment::taCenter ? Qt::AlignHCenter
        : alignment == TAlignment::taRightJustify                      ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
    Label()->setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetFocusControl(TWinControl* control)
{
    Label()->setBuddy(control != nullptr ? control->Handle() : nullptr);
}

void TLabel::Loaded()
{
    if (autoSize_)
        SetBounds(Left(), Top(), Label()->sizeHint().width(), Label()->sizeHint().height());
}

AnsiString TLabel::DoGetText() const
{
    return ToAnsi(Label()->text());
}

void TLabel::DoSetText(const AnsiString& text)
{
    Label()->setText(FromAnsi(text));
}

bool TLabel::SetProperty(std::string_view name, const TPropertyValue& value)
{
    return ApplyProperty<TLabel>(kLabelProperties, *this, name, value) || TControl::SetProperty(name, value);
}
