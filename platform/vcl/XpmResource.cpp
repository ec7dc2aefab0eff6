#include "XpmResource.hpp"

namespace {

// The registered resources, a list threaded through the static objects themselves, so
// that registering allocates nothing before main.
const TXpmResource* first = nullptr;

}

TXpmResource::TXpmResource(std::string_view name, const char* const* xpm) : name_(name), xpm_(xpm), next_(first)
{
    first = this;
}

const char* const* TXpmResource::Find(std::string_view name)
{
    for (const TXpmResource* resource = first; resource != nullptr; resource = resource->next_) {
        if (resource->name_ == name)
            return resource->xpm_;
    }
    return nullptr;
}
