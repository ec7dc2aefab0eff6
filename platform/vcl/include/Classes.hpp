// TObject and TComponent, the roots of the class library, with ownership: a component
// owns the components created with it as their owner and frees them when it is freed.
#ifndef TARNWICK_VCL_CLASSES_HPP
#define TARNWICK_VCL_CLASSES_HPP

#include "SysUtils.hpp"

#include <functional>
#include <string_view>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TPropertyValue;
class FormReader;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const AnsiString& Name() const { return name_; }
    void SetName(const AnsiString& name) { name_ = name; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }

protected:
    // The form-description reader's side of a component.
    friend class FormReader;
    // Sets a property read from a form description; false when the class has no
    // property of that name.
    virtual bool SetProperty(std::string_view name, const TPropertyValue& value);
    // Binds an event such as OnClick to its handler; false when the class has no such event.
    virtual bool SetEvent(std::string_view name, TNotifyEvent handler);
    // Called once a form description has set every property of the component.
    virtual void Loaded() { }

    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
    AnsiString name_;
};

#endif
