// The screen index: one entry for every registered screen name of chains/screennames.h, and one for
// every window outside the chains (WindowIndex), with the
// caption the user sees on that screen, the folder that holds it, its controller and form classes
// and what it is for. It is where to look first for "which screen is X, and where is it".
//
// The caption is the screen's own heading or fixed title, as the screen shows it. Most screens of
// a chain take their window title from the chain (the data file's caption), so their entry gives
// the heading over their contents instead; a screen without a heading gives the fixed title its
// controller sets. A screen not built yet gives the caption of the button that leads to it (the
// button of the pond-chain screen that starts its tool, also where the tool's chain passes its
// start screen first), or nothing where no button of its own leads there (only "次画面", "前画面"
// or its chain's start screen).
//
// `built` says whether the main window registers the screen today (app/chain/pondscreens.cpp,
// app/chain/startscreens.cpp); a route to a screen that is not built says that the screen is not
// available yet. A screen not built has no folder, controller or form yet.
#pragma once

#include <span>
#include <string_view>

namespace kelvo::gui {

struct ScreenIndexEntry {
    std::string_view name;        // the registered (old form) name, one of screennames.h
    std::string_view caption;     // the heading or title the user sees (Japanese)
    std::string_view folder;      // the source folder, e.g. "input/rain"
    std::string_view controller;  // the controller class (no Qt), in a header of `folder`
    std::string_view form;        // the window class, registered under `name`
    std::string_view purpose;     // what the screen is for
    bool built;                   // registered by the main window today
};

// Every screen, grouped as screennames.h groups the names.
std::span<const ScreenIndexEntry> ScreenIndex();

// The entry of the screen registered as `name`; nullptr when no screen has that name.
const ScreenIndexEntry* FindScreenEntry(std::string_view name);

// A window outside the chains: one the main window, a screen or another window opens by itself
// (settings, guides, the print frame, the tools menu, the animation), registered under no name.
// Its caption is its window title as the window sets it (the main window's: the first product
// mode's title, before its marks).
struct WindowIndexEntry {
    std::string_view name;        // the window's old form name ("ZOption")
    std::string_view caption;     // the title the user sees (Japanese)
    std::string_view folder;      // the source folder
    std::string_view controller;  // the controller class (no Qt) in a header of `folder`; "" for a
                                  // read-only window that has none
    std::string_view form;        // the window class
    std::string_view purpose;     // what the window is for
    std::string_view openedFrom;  // where the user opens it
};

// Every window outside the chains, grouped by where it belongs.
std::span<const WindowIndexEntry> WindowIndex();

// The entry of the window of old form name `name`; nullptr when no window has that name.
const WindowIndexEntry* FindWindowEntry(std::string_view name);

}  // namespace kelvo::gui
