// The standard controls: a single-line edit box, a push button, a multi-line memo and
// a static label.
#ifndef TARNWICK_VCL_STDCTRLS_HPP
#define TARNWICK_VCL_STDCTRLS_HPP

#include "Controls.hpp"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Single line, no length limit unless MaxLength says so. With AutoSelect its whole text
// is selected whenever it gets the focus other than by a click.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    void SetAutoSelect(bool autoSelect);
    void SetMaxLength(int maxLength);
    void SelectAll();
    void SetFocus() override;

protected:
    bool SetProperty(std::string_view name, const TPropertyValue& value) override;

private:
    class LineEditWidget;
    LineEditWidget* LineEdit() const;
    AnsiString DoGetText() const override;
    void DoSetText(const AnsiString& text) override;
};

// "&" in the caption marks its accelerator: Alt and that letter press the button. The
// space bar and Enter press it while it has the focus. It is no dialog's default button.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    TNotifyEvent OnClick;
    // Presses the button as a click would.
    void Click();

protected:
    bool SetProperty(std::string_view name, const TPropertyValue& value) override;
    bool SetEvent(std::string_view name, TNotifyEvent handler) override;

private:
    QPushButton* PushButton() const;
    AnsiString DoGetText() const override;
    void DoSetText(const AnsiString& text) override;
};

// Multi-line text, word-wrapped, without scroll bars unless asked for. Line breaks are
// CR LF when its text is read; CR LF and a bare LF both break lines when it is set.
// A read-only memo announces each text it is given to screen readers, wherever the
// keyboard focus is.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);

    void SetReadOnly(bool readOnly);
    void SetWordWrap(bool wordWrap);
    void SetParentColor(bool parentColor) { parentColor_ = parentColor; }

protected:
    void Loaded() override;
    bool SetProperty(std::string_view name, const TPropertyValue& value) override;

private:
    QPlainTextEdit* PlainTextEdit() const;
    AnsiString DoGetText() const override;
    void DoSetText(const AnsiString& text) override;
    void Announce();

    bool parentColor_ = false;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// A caption that takes no focus. With AutoSize its width follows its text.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    void SetAlignment(TAlignment alignment);
    // The control that the label names for assistive technology, and that Alt with the
    // caption's "&" letter focuses.
    void SetFocusControl(TWinControl* control);

protected:
    void Loaded() override;
    bool SetProperty(std::string_view name, const TPropertyValue& value) override;

private:
    QLabel* Label() const;
    AnsiString DoGetText() const override;
    void DoSetText(const AnsiString& text) override;

    bool autoSize_ = true;
};

#endif
