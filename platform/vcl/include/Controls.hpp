// TControl, anything with a place on a form, and TWinControl, a control that can take
// the keyboard focus and hold other controls. Each control owns one widget of the
// toolkit underneath; texts cross that edge in the ANSI code page.
#ifndef TARNWICK_VCL_CONTROLS_HPP
#define TARNWICK_VCL_CONTROLS_HPP

#include "Graphics.hpp"

#include <memory>

class QWidget;
class TWinControl;

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);
    // Multiplies position and size by m / d, as when a form adapts to its font.
    virtual void ScaleBy(int m, int d);

    AnsiString GetText() const;
    void SetText(const AnsiString& text);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // What a screen reader calls the control when no label names it and its own text
    // does not, as for a memo that shows results.
    void SetAccessibleName(const AnsiString& name);

    // The widget that stands for the control.
    QWidget* Handle() const { return widget_.get(); }

protected:
    TControl(TComponent* AOwner, std::unique_ptr<QWidget> widget);
    bool SetProperty(std::string_view name, const TPropertyValue& value) override;

private:
    virtual AnsiString DoGetText() const = 0;
    virtual void DoSetText(const AnsiString& text) = 0;

    std::unique_ptr<QWidget> widget_;
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
};

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    bool Focused() const;
    virtual void SetFocus();

    void ScaleBy(int m, int d) override;

protected:
    TWinControl(TComponent* AOwner, std::unique_ptr<QWidget> widget, bool tabStop);
    bool SetProperty(std::string_view name, const TPropertyValue& value) override;

    // Links the child controls' widgets in the order of their TabOrder.
    void ArrangeTabOrder();

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> controls_;
    int tabOrder_ = -1;
    bool tabStop_;
};

#endif
