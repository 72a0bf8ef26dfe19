// What a screen's controls show, kept by its controller without widgets: for each control (by its
// old name) whether it is shown and enabled, its caption or text, whether an option button or a
// tick box is set, its place and its back colour. Only what the controller has said is kept;
// everything else stays as the control table built it. The form applies the whole state in its
// refresh (FormCore::apply), so a test reads the same state the user sees.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "gui/headless/controltable.h"

namespace kelvo::gui {

// The window's own back colour for ControlState::backColour.
inline constexpr int kWindowBackColour = -1;

struct ControlState {
    std::optional<bool> shown;
    std::optional<bool> enabled;
    std::optional<std::string> text;   // caption of a label, button, option, tick box or frame; text of a field
    std::optional<bool> checked;       // option button or tick box
    std::optional<TwipsPlace> place;
    std::optional<int> backColour;     // 0..15 of the 16-colour palette, or kWindowBackColour
};

class ScreenState {
public:
    void show(std::string_view name, bool shown = true) { at(name).shown = shown; }
    void hide(std::string_view name) { show(name, false); }
    void enable(std::string_view name, bool enabled = true) { at(name).enabled = enabled; }
    void setText(std::string_view name, std::string text) { at(name).text = std::move(text); }
    void setChecked(std::string_view name, bool checked = true) { at(name).checked = checked; }
    void setPlace(std::string_view name, const TwipsPlace& place) { at(name).place = place; }
    void setBackColour(std::string_view name, int colour) { at(name).backColour = colour; }

    // What the controller said of a control; the defaults when it said nothing (a control is shown
    // and enabled unless said otherwise, its text empty, not checked).
    bool shown(std::string_view name) const { return value(name, &ControlState::shown, true); }
    bool enabled(std::string_view name) const { return value(name, &ControlState::enabled, true); }
    bool checked(std::string_view name) const { return value(name, &ControlState::checked, false); }
    std::string text(std::string_view name) const { return value(name, &ControlState::text, std::string{}); }
    std::optional<TwipsPlace> place(std::string_view name) const
    {
        const auto it = controls_.find(name);
        return it == controls_.end() ? std::nullopt : it->second.place;
    }
    std::optional<int> backColour(std::string_view name) const
    {
        const auto it = controls_.find(name);
        return it == controls_.end() ? std::nullopt : it->second.backColour;
    }
    bool said(std::string_view name) const { return controls_.find(name) != controls_.end(); }

    const std::map<std::string, ControlState, std::less<>>& controls() const { return controls_; }

private:
    ControlState& at(std::string_view name)
    {
        auto it = controls_.find(name);
        if (it == controls_.end()) it = controls_.emplace(std::string(name), ControlState{}).first;
        return it->second;
    }
    template <class T>
    T value(std::string_view name, std::optional<T> ControlState::*member, T fallback) const
    {
        const auto it = controls_.find(name);
        if (it == controls_.end() || !(it->second.*member)) return fallback;
        return *(it->second.*member);
    }

    std::map<std::string, ControlState, std::less<>> controls_;
};

}  // namespace kelvo::gui
