/*
 * Maps controls onto toolkit widgets: each TControl owns its widget, remembers its bounds and
 * visibility, and mirrors them into the widget, while a TWinControl also lists the controls
 * parented on it and manages focus and tab order. Properties from a form description arrive
 * through SetProperty, which tries each class's table of setters before its base class's.
 * Parenting goes through SetParent, which keeps the parent's list and the widget's toolkit parent
 * in step.
 */
#include "Controls.hpp"

#include "AnsiText.h"
#include "PropertyTable.h"

#include <windows.h>

#include <QWidget>

#include <algorithm>
#include <array>

TControl::TControl(TComponent* AOwner, std::unique_ptr<QWidget> widget) : TComponent(AOwner), widget_(std::move(widget))
{
}

TControl::~TControl()
{
    // Owned controls may live in this control's widget: free them before it.
    DestroyComponents();
    // Leaving the parent removes this control from the parent's list before widget_ is destroyed
    // with the object.
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent)
{
    // Setting the same parent again does nothing, so a control is never listed twice.
    if (parent == parent_)
        return;
    if (parent_ != nullptr)
        parent_->RemoveControl(this);
    parent_ = parent;
    widget_->setParent(parent != nullptr ? parent->Handle() : nullptr);
    if (parent_ != nullptr) {
        parent_->InsertControl(this);
        // A child shows with its window: only a hidden one, or one joining a window that
        // is already shown, needs telling.
        if (!visible_ || parent->Handle()->isVisible())
            widget_->setVisible(visible_);
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->setGeometry(left, top, width, height);
}

void TControl::ScaleBy(int m, int d)
{
    // MulDiv multiplies and then divides with rounding, so scaling a left edge of 11 by 13/12
    // gives 12 where plain integer division would give 11.
    SetBounds(MulDiv(left_, m, d), MulDiv(top_, m, d), MulDiv(width_, m, d), MulDiv(height_, m, d));
}

AnsiString TControl::GetText() const
{
    return DoGetText();
}

void TControl::SetText(const AnsiString& text)
{
    DoSetText(text);
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    // A widget without a parent would become a top-level window, so here only visible_ is
    // recorded; SetParent applies it later.
    if (parent_ != nullptr)
        widget_->setVisible(visible);
}

void TControl::SetAccessibleName(const AnsiString& name)
{
    widget_->setAccessibleName(FromAnsi(name));
}

namespace {

const std::array<PropertySetter<TControl>, 6> kControlProperties{{
    {"Left", [](TControl& c, const TPropertyValue& v) { c.SetBounds(v.Int(), c.Top(), c.Width(), c.Height()); }},
    {"Top", [](TControl& c, const TPropertyValue& v) { c.SetBounds(c.Left(), v.Int(), c.Width(), c.Height()); }},
    {"Width", [](TControl& c, const TPropertyValue& v) { c.SetBounds(c.Left(), c.Top(), v.Int(), c.Height()); }},
    {"Height", [](TControl& c, const TPropertyValue& v) { c.SetBounds(c.Left(), c.Top(), c.Width(), v.Int()); }},
    {"Visible", [](TControl& c, const TPropertyValue& v) { c.SetVisible(v.Boolean()); }},
    {"AccessibleName", [](TControl& c, const TPropertyValue& v) { c.SetAccessibleName(v.String()); }},
}};

const std::array<PropertySetter<TWinControl>, 2> kWinControlProperties{{
    {"TabOrder", [](TWinControl& c, const TPropertyValue& v) { c.SetTabOrder(v.Int()); }},
    {"TabStop", [](TWinControl& c, const TPropertyValue& v) { c.SetTabStop(v.Boolean()); }},
}};

}

bool TControl::SetProperty(std::string_view name, const TPropertyValue& value)
{
    // A name that is not in the table falls through to TComponent, which returns false.
    return ApplyProperty<TControl>(kControlProperties, *this, name, value) || TComponent::SetProperty(name, value);
}

TWinControl::TWinControl(TComponent* AOwner, std::unique_ptr<QWidget> widget, bool tabStop)
    : TControl(AOwner, std::move(widget)), tabStop_(tabStop)
{
    // The member initialiser only stores the flag; this call also sets the widget's focus policy
    // to match it.
    SetTabStop(tabStop);
}

TWinControl::~TWinControl()
{
    DestroyComponents();
    // Controls placed here by another owner leave with their widgets intact.
    while (!controls_.empty())
        controls_.back()->SetParent(nullptr);
}

void TWinControl::InsertControl(TControl* control)
{
    controls_.push_back(control);
}

void TWinControl::RemoveControl(TControl* control)
{
    std::erase(controls_, control);
}

void TWinControl::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    // A widget that never takes the focus, such as the form itself, stays that way; the
    // others take it by Tab and by click, or by click alone.
    if (Handle()->focusPolicy() != Qt::NoFocus)
        Handle()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TWinControl::Focused() const
{
    return Handle()->hasFocus();
}

void TWinControl::SetFocus()
{
    Handle()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::ScaleBy(int m, int d)
{
    TControl::ScaleBy(m, d);
    // Child bounds are relative to this control, so children scale their positions as well as
    // their sizes.
    for (TControl* control : controls_)
        control->ScaleBy(m, d);
}

void TWinControl::ArrangeTabOrder()
{
    std::vector<TWinControl*> stops;
    for (TControl* control : controls_) {
        auto* winControl = dynamic_cast<TWinControl*>(control);
        if (winControl != nullptr && winControl->TabStop())
            stops.push_back(winControl);
    }
    // stable_sort keeps controls with equal TabOrder in insertion order: orders 2, 0, 2 give the
    // second control, then the first, then the third.
    std::stable_sort(stops.begin(), stops.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    // Linking each neighbouring pair builds the toolkit's focus chain; with fewer than two stops
    // nothing is linked.
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->Handle(), stops[i]->Handle());
}

bool TWinControl::SetProperty(std::string_view name, const TPropertyValue& value)
{
    return ApplyProperty<TWinControl>(kWinControlProperties, *this, name, value) || TControl::SetProperty(name, value);
}
