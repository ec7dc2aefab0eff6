#include "Forms.hpp"

#include "AnsiText.h"
#include "Graphics.h"
#include "PropertyTable.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <array>
#include <climits>

namespace {

constexpr std::array<NamedValue<TFormBorderStyle>, 3> kBorderStyles{{
    {"bsSizeable", TFormBorderStyle::bsSizeable},
    {"bsSingle", TFormBorderStyle::bsSingle},
    {"bsDialog", TFormBorderStyle::bsDialog},
}};

constexpr std::array<NamedValue<TPosition>, 2> kPositions{{
    {"poDesigned", TPosition::poDesigned},
    {"poScreenCenter", TPosition::poScreenCenter},
}};

int PositiveFrom(const TPropertyValue& value)
{
    return static_cast<int>(NumberInRange(value, 1, INT_MAX, "a positive number is expected"));
}

// A form's window is a plain widget, which the toolkit would present to assistive
// technology as an anonymous pane. It is a window of the program in its own right, a
// frame, whatever its border: a screen reader speaks the whole of a dialog's text as the
// context of every message from it.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QWidget") || widget == nullptr || !widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 96;
}

}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<QWidget>(), false)
{
    // Installed once the toolkit's own factories are, so that this one is asked first.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(WindowAccessible), true);
}

TForm::~TForm() = default;

// The form's font takes effect at once, before its controls exist, so that each control
// is set up once in it; the other settings take effect together in Loaded.
bool TForm::SetProperty(std::string_view name, const TPropertyValue& value)
{
    static const std::array<PropertySetter<TForm>, 8> kProperties{{
        {"Caption", [](TForm& f, const TPropertyValue& v) { f.SetText(v.String()); }},
        {"BorderStyle",
            [](TForm& f, const TPropertyValue& v) {
                f.borderStyle_ = ValueOfName<TFormBorderStyle>(v, kBorderStyles, "border style");
            }},
        {"ClientWidth", [](TForm& f, const TPropertyValue& v) { f.clientWidth_ = PositiveFrom(v); }},
        {"ClientHeight", [](TForm& f, const TPropertyValue& v) { f.clientHeight_ = PositiveFrom(v); }},
        {"Color", [](TForm& f, const TPropertyValue& v) { f.color_ = ColorFrom(v); }},
        {"Position",
            [](TForm& f, const TPropertyValue& v) { f.position_ = ValueOfName<TPosition>(v, kPositions, "position"); }},
        {"PixelsPerInch", [](TForm& f, const TPropertyValue& v) { f.pixelsPerInch_ = PositiveFrom(v); }},
        {"TextHeight", [](TForm& f, const TPropertyValue& v) { f.textHeight_ = PositiveFrom(v); }},
    }};
    constexpr std::string_view fontPrefix = "Font.";
    if (name.starts_with(fontPrefix)) {
        if (!font_.SetProperty(name.substr(fontPrefix.size()), value))
            return false;
        ApplyFont();
        return true;
    }
    if (!ApplyProperty<TForm>(kProperties, *this, name, value))
        return TWinControl::SetProperty(name, value);
    if (name == "PixelsPerInch")
        ApplyFont();
    return true;
}

void TForm::Loaded()
{
    ApplyBorderStyle();

    QPalette palette = Handle()->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    Handle()->setPalette(palette);
    Handle()->setAutoFillBackground(true);

    // The sizes were laid out for a font TextHeight pixels high; follow the real one.
    const int measuredTextHeight = QFontMetrics(Handle()->font()).height();
    if (textHeight_ > 0 && measuredTextHeight != textHeight_) {
        for (int i = 0; i < ControlCount(); ++i)
            Controls(i)->ScaleBy(measuredTextHeight, textHeight_);
        clientWidth_ = MulDiv(clientWidth_, measuredTextHeight, textHeight_);
        clientHeight_ = MulDiv(clientHeight_, measuredTextHeight, textHeight_);
    }
    if (borderStyle_ == TFormBorderStyle::bsSizeable)
        Handle()->resize(clientWidth_, clientHeight_);
    else
        Handle()->setFixedSize(clientWidth_, clientHeight_);
    if (position_ == TPosition::poDesigned)
        Handle()->move(Left(), Top());
    ArrangeTabOrder();
}

void TForm::ApplyBorderStyle()
{
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ != TFormBorderStyle::bsSizeable) {
        flags = borderStyle_ == TFormBorderStyle::bsDialog ? Qt::Dialog : Qt::Window;
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderStyle_ == TFormBorderStyle::bsSingle)
            flags |= Qt::WindowMinimizeButtonHint;
    }
    Handle()->setWindowFlags(flags);
}

void TForm::ApplyFont()
{
    Handle()->setFont(ToQFont(font_, pixelsPerInch_, ScreenPixelsPerInch()));
    if (font_.Color != clWindowText) {
        QPalette palette = Handle()->palette();
        palette.setColor(QPalette::WindowText, ToQColor(font_.Color));
        palette.setColor(QPalette::Text, ToQColor(font_.Color));
        Handle()->setPalette(palette);
    }
}

void TForm::Show()
{
    Handle()->show();
    // Centred once shown, when the frame that the desktop adds is known.
    if (!shown_ && position_ == TPosition::poScreenCenter) {
        if (const QScreen* screen = Handle()->screen()) {
            const QRect area = screen->availableGeometry();
            const QSize size = Handle()->frameGeometry().size();
            Handle()->move(
                area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
        }
    }
    Handle()->activateWindow();
    if (!shown_)
        SelectFirst();
    shown_ = true;
}

void TForm::SelectFirst()
{
    if (Handle()->focusWidget() != nullptr)
        return;
    TWinControl* first = nullptr;
    for (int i = 0; i < ControlCount(); ++i) {
        auto* control = dynamic_cast<TWinControl*>(Controls(i));
        if (control != nullptr && control->TabStop() && control->Visible()
            && (first == nullptr || control->TabOrder() < first->TabOrder()))
            first = control;
    }
    if (first != nullptr)
        first->Handle()->setFocus(Qt::TabFocusReason);
}

void TForm::Close()
{
    Handle()->close();
}

AnsiString TForm::DoGetText() const
{
    return ToAnsi(Handle()->windowTitle());
}

void TForm::DoSetText(const AnsiString& text)
{
    Handle()->setWindowTitle(FromAnsi(text));
}
