// The calculation a window runs once, when it first stands on screen, so that a message of the
// calculation comes over the window and not before it: through the form's run (re-entry guard,
// error boundary, refresh) and under the busy cursor.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "gui/busycursor.h"
#include "gui/form.h"

namespace kelvo::gui {

// Runs `calculation` once the form's window first stands, as the handler named `doing` (the name
// its error report gives the work). `form` owns the work and must outlive it; later showings run
// nothing.
template <class Window>
void CalculateOnceShown(FormWindow<Window>& form, std::string doing, std::function<void()> calculation)
{
    form.onFirstShown(
        [&form, doing = std::move(doing), calculation = std::move(calculation)] {
            form.run(doing, [&calculation] {
                const BusyCursor busy;
                calculation();
            });
        },
        FirstShown::OnceStanding);
}

}  // namespace kelvo::gui
