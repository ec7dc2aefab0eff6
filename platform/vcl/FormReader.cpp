// The form-description reader: builds a form from its description, creating controls
// by class name from a fixed table, setting properties through each class's setters and
// binding published members and handlers by name through the form class's table.
#include "Forms.hpp"

#include "FormDescription.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

// A row of the fixed class table: the class name as a description writes it, and the function that
// creates a control of that class.
struct ControlClass {
    std::string_view name;
    TControl* (*create)(TComponent* owner);
};

// There is one instantiation per table row, so that the table can hold plain function pointers;
// the owner passed in owns the new control and frees it.
template <class TControlClass> TControl* Create(TComponent* owner)
{
    return new TControlClass(owner);
}

// Only these four class names can create a control; CreateControl rejects any other name with
// "unknown class".
constexpr std::array kControlClasses{
    ControlClass{"TButton", Create<TButton>},
    ControlClass{"TEdit", Create<TEdit>},
    ControlClass{"TLabel", Create<TLabel>},
    ControlClass{"TMemo", Create<TMemo>},
};

// Prefixes the place to every fault, so a report reads like "Main.dfm(3): unknown class TPanel".
[[noreturn]] void Fail(const std::string& where, const std::string& problem)
{
    throw Exception(where + ": " + problem);
}

}

// Reaches the components' reader side (SetProperty, SetEvent, Loaded) as their friend,
// always through TComponent.
class FormReader {
public:
    // Holds references only, so the form and its class table must outlive the reader; bound_
    // gathers the published members bound so far.
    FormReader(TForm& form, const TFormClassInfo& info) : form_(form), info_(info) { }

    void Read(const DescribedObject& root)
    {
        // The outermost object must be of the class whose table was given; a description of
        // another form fails before anything is set.
        if (root.className != info_.className)
            Fail(root.where, "the form is of class " + root.className + ", not " + std::string(info_.className));
        form_.SetName(root.name);
        // The form's own settings, its font among them, come before its controls exist.
        SetProperties(form_, root);

        // Every control exists before a control's property is set, since a property such
        // as a label's FocusControl may name a control described after it.
        std::vector<TControl*> controls;
        for (const DescribedObject& child : root.children)
            controls.push_back(&CreateControl(child));
        // controls[i] comes from root.children[i], since CreateControl either returns a control or
        // throws, so the indexes stay in step.
        for (std::size_t i = 0; i < controls.size(); ++i)
            SetProperties(*controls[i], root.children[i]);
        // Runs once every object is created, so that a published member that no object names fails
        // here instead of being left unbound.
        for (const TPublishedField& field : info_.fields) {
            if (std::find(bound_.begin(), bound_.end(), field.name) == bound_.end())
                Fail(root.where, "the published member " + std::string(field.name) + " has no object");
        }

        // Loaded is reached through TComponent, where this reader is a friend; the form goes
        // first, then its controls in description order.
        static_cast<TComponent&>(form_).Loaded();
        for (TComponent* control : controls)
            control->Loaded();
    }

private:
    // Only direct children of the form are accepted, and each becomes a control owned and parented
    // by the form and bound to its published member.
    TControl& CreateControl(const DescribedObject& object)
    {
        const auto* controlClass = std::find_if(kControlClasses.begin(), kControlClasses.end(),
            [&](const ControlClass& c) { return c.name == object.className; });
        if (controlClass == kControlClasses.end())
            Fail(object.where, "unknown class " + object.className);
        if (!object.children.empty())
            Fail(object.children.front().where, object.className + " cannot hold other controls");

        TControl& control = *controlClass->create(&form_);
        control.SetName(object.name);
        control.SetParent(&form_);
        Bind(object, control);
        return control;
    }

    // A repeated name fails before the member lookup. bind returns false when the member's type
    // does not match, for example a TEdit object named after a TButton member.
    void Bind(const DescribedObject& object, TControl& control)
    {
        if (std::find(bound_.begin(), bound_.end(), object.name) != bound_.end())
            Fail(object.where, "a second object named " + object.name);
        const auto field = std::find_if(
            info_.fields.begin(), info_.fields.end(), [&](const TPublishedField& f) { return f.name == object.name; });
        if (field == info_.fields.end())
            Fail(object.where, object.name + " is not a published member of " + std::string(info_.className));
        if (!field->bind(form_, control))
            Fail(object.where, "the published member " + object.name + " is not a " + object.className);
        bound_.push_back(field->name);
    }

    // A property name starting with "On" is taken as an event. Any other name goes to the
    // component's SetProperty chain, which returns false when no class knows it. Properties apply
    // in description order, so a repeated name keeps its last value.
    void SetProperties(TComponent& component, const DescribedObject& object)
    {
        for (const DescribedProperty& property : object.properties) {
            if (property.name.starts_with("On"))
                SetEvent(component, object, property);
            else if (!component.SetProperty(property.name, property.value))
                Fail(property.value.Where(), object.className + " has no property " + property.name);
        }
    }

    // The value must name a published method of the form class; method->bind(form_) yields the
    // handler tied to this form.
    void SetEvent(TComponent& component, const DescribedObject& object, const DescribedProperty& property)
    {
        const AnsiString& handlerName = property.value.Identifier();
        const auto method = std::find_if(info_.methods.begin(), info_.methods.end(),
            [&](const TPublishedMethod& m) { return m.name == handlerName; });
        if (method == info_.methods.end())
            Fail(property.value.Where(), handlerName + " is not a published method of " + std::string(info_.className));
        if (!component.SetEvent(property.name, method->bind(form_)))
            Fail(property.value.Where(), object.className + " has no event " + property.name);
    }

    TForm& form_;
    const TFormClassInfo& info_;
    std::vector<std::string_view> bound_;
};

// Parsing faults and reading faults both surface as an Exception that names the place.
void ReadForm(TForm& form, const TFormClassInfo& info, std::string_view description, std::string_view sourceName)
{
    FormReader(form, info).Read(ParseFormDescription(description, sourceName));
}

// The description is a Qt resource under ":/forms/" followed by info.formDescription; the same
// name serves as the source name in reported places.
void ReadForm(TForm& form, const TFormClassInfo& info)
{
    const QString name
        = QString::fromUtf8(info.formDescription.data(), static_cast<qsizetype>(info.formDescription.size()));
    QFile file(QStringLiteral(":/forms/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(std::string(info.formDescription) + ": the form description is missing from the program");
    const QByteArray description = file.readAll();
    ReadForm(form, info, std::string_view(description.constData(), static_cast<std::size_t>(description.size())),
        info.formDescription);
}
