// Runs an event handler on behalf of the event loop. An exception it raises goes to the
// application object to be shown and never reaches the toolkit's signal machinery,
// which cannot carry one.
#ifndef TARNWICK_VCL_EVENTS_H
#define TARNWICK_VCL_EVENTS_H

#include "Forms.hpp"

template <typename Handler> void DispatchEvent(TObject* Sender, Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        if (Application != nullptr)
            Application->HandleException(Sender);
    }
}

#endif
