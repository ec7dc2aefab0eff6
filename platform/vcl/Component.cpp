/*
 * Holds a parsed property value behind typed accessors, each of which throws an Exception naming
 * the value's place when the kind does not match. It also keeps the ownership tree, in which an
 * owner deletes its components when it is destroyed or cleared.
 */
#include "PropertyValue.h"

#include <algorithm>
#include <climits>

TPropertyValue::TPropertyValue(
    Kind kind, AnsiString text, long long integer, std::vector<AnsiString> items, AnsiString where)
    : kind_(kind), text_(std::move(text)), integer_(integer), items_(std::move(items)), where_(std::move(where))
{
}

void TPropertyValue::Fail(const AnsiString& problem) const
{
    // The message starts with where_, the value's source location, so an error in a form
    // description points at its place.
    throw Exception(where_ + ": " + problem);
}

long long TPropertyValue::Integer() const
{
    if (kind_ != Kind::Integer)
        Fail("a number is expected");
    return integer_;
}

int TPropertyValue::Int() const
{
    const long long value = Integer();
    // Int narrows Integer's result, so a value such as 3000000000 fails here instead of wrapping.
    if (value < INT_MIN || value > INT_MAX)
        Fail("the number is out of range");
    return static_cast<int>(value);
}

const AnsiString& TPropertyValue::String() const
{
    if (kind_ != Kind::String)
        Fail("a quoted string is expected");
    return text_;
}

const AnsiString& TPropertyValue::Identifier() const
{
    if (kind_ != Kind::Identifier)
        Fail("a name is expected");
    return text_;
}

bool TPropertyValue::Boolean() const
{
    // A boolean is an identifier spelled exactly True or False; any other name, including true in
    // lower case, fails.
    const AnsiString& name = Identifier();
    if (name == "True")
        return true;
    if (name == "False")
        return false;
    Fail("True or False is expected");
}

const std::vector<AnsiString>& TPropertyValue::Set() const
{
    if (kind_ != Kind::Set)
        Fail("a set in [brackets] is expected");
    return items_;
}

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner)
{
    if (owner_ != nullptr)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_ != nullptr)
        std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents()
{
    // Newest first, so that a component outlives everything created after it.
    while (!components_.empty()) {
        TComponent* component = components_.back();
        components_.pop_back();
        // Clearing owner_ first stops the child's destructor from erasing itself from components_,
        // since this loop has already popped it.
        component->owner_ = nullptr;
        delete component;
    }
}

// The base knows no properties; false tells the caller that the name was not taken.
bool TComponent::SetProperty(std::string_view, const TPropertyValue&)
{
    return false;
}

bool TComponent::SetEvent(std::string_view, TNotifyEvent)
{
    return false;
}
