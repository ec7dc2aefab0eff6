// TForm, a top-level window built from its form description, and TApplication, the
// process-wide object that creates the forms, runs the event loop and shows the
// exceptions that event handlers raise.
#ifndef TARNWICK_VCL_FORMS_HPP
#define TARNWICK_VCL_FORMS_HPP

#include "StdCtrls.hpp"

#include <memory>

class QApplication;
class TForm;

enum class TFormBorderStyle { bsSizeable, bsSingle, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };

// What a form class publishes to its form description: the members that receive the
// controls and the methods that handle their events, each bound by name.
struct TPublishedField {
    std::string_view name;
    bool (*bind)(TForm& form, TComponent& component); // false when the types differ
};

struct TPublishedMethod {
    std::string_view name;
    TNotifyEvent (*bind)(TForm& form);
};

struct TFormClassInfo {
    std::string_view className;
    std::string_view formDescription; // resource name, such as "Main.dfm"
    std::vector<TPublishedField> fields;
    std::vector<TPublishedMethod> methods;
};

namespace vcl_detail {
template <typename> struct MemberOf;
template <typename Class, typename Member> struct MemberOf<Member Class::*> {
    using ClassType = Class;
    using MemberType = Member;
};
}

// PublishedField<&TMyForm::edtName>("edtName")
template <auto Field> TPublishedField PublishedField(std::string_view name)
{
    using Form = typename vcl_detail::MemberOf<decltype(Field)>::ClassType;
    using ControlPointer = typename vcl_detail::MemberOf<decltype(Field)>::MemberType;
    return {name, [](TForm& form, TComponent& component) {
                auto* control = dynamic_cast<ControlPointer>(&component);
                if (control == nullptr)
                    return false;
                static_cast<Form&>(form).*Field = control;
                return true;
            }};
}

// PublishedMethod<&TMyForm::btnOkClick>("btnOkClick")
template <auto Method> TPublishedMethod PublishedMethod(std::string_view name)
{
    using Form = typename vcl_detail::MemberOf<decltype(Method)>::ClassType;
    return {name, [](TForm& form) -> TNotifyEvent {
                Form& self = static_cast<Form&>(form);
                return [&self](TObject* Sender) { (self.*Method)(Sender); };
            }};
}

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    void Show();
    void Close();

protected:
    bool SetProperty(std::string_view name, const TPropertyValue& value) override;
    void Loaded() override;

private:
    AnsiString DoGetText() const override;
    void DoSetText(const AnsiString& text) override;
    void ApplyBorderStyle();
    void ApplyFont();
    void SelectFirst();

    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TColor color_ = clBtnFace;
    TFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 0;
    bool shown_ = false;
};

// Builds a form from a form description: creates its controls, sets their properties
// and binds the published members and handlers. Every fault is an Exception that names
// its line. Without a description, it reads the form class's one from the program's
// resources.
void ReadForm(TForm& form, const TFormClassInfo& info, std::string_view description, std::string_view sourceName);
void ReadForm(TForm& form, const TFormClassInfo& info);

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // The caption of the error boxes and the name the desktop shows for the program.
    AnsiString Title;

    // Opens the connection to the display; ends the process with a message on stderr
    // when no display can be opened.
    void Initialize();

    // Constructs a form of the class with the application as owner, builds it from its
    // form description and stores it in *reference. The first form is the main form.
    template <class TFormClass> void CreateForm(TFormClass** reference)
    {
        Initialize();
        std::unique_ptr<TFormClass> form(new TFormClass(this));
        ReadForm(*form, TFormClass::Published);
        *reference = form.release();
        if (mainForm_ == nullptr)
            mainForm_ = *reference;
    }

    // Shows the main form and handles events until it is closed.
    void Run();
    void ShowException(Exception* E);
    // Shows the exception being handled; call it from a catch block.
    void HandleException(TObject* Sender) noexcept;
    TForm* MainForm() const { return mainForm_; }

private:
    std::unique_ptr<QApplication> qtApplication_;
    TForm* mainForm_ = nullptr;
    bool showingException_ = false;
};

extern TApplication* Application;

#endif
