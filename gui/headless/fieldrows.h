// Field rows: a controller declares its numeric fields as a table of rows, one per field, without
// widgets: the control's old name, its NumericRule (mask, typing limit, checks and messages), the
// model cell it shows and stores, and what its focus, its Enter and its leaving do. The form binds
// the whole table in one call (FormCore::bindFields, gui/form.h).
//
// A cell comes from a typed binder over a model value (BindValue) or a cell of a model table
// (BindCell), so a field's storage kind is always the one of the value's type (float: single,
// double: double, int16_t: 16-bit integer) and a field can never store a double into a
// single-precision table:
//
//   std::vector<FieldRow> Screen::fields()
//   {
//       auto here = [this] { return std::array{int(m_.CurStage), int(m_.CurPond)}; };
//       return {
//           FieldRow{"Text2", NumericRule("###0"), BindCell(m_.RainHours, here)}
//               .onFocus([this] { hoursFocused(); })
//               .onEnter([this] { return hoursEntered(); })   // where the focus goes, "" stays
//               .onLeft([this] { hoursLeft(); }),
//       };
//   }
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/vb/vbarray.h"
#include "core/vb/vbtext.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

// The storage kind of a model value of type T; other types do not compile.
template <class T>
constexpr NumericStorage StorageOf()
{
    if constexpr (std::is_same_v<T, float>)
        return NumericStorage::Single;
    else if constexpr (std::is_same_v<T, double>)
        return NumericStorage::Double;
    else if constexpr (std::is_same_v<T, int16_t>)
        return NumericStorage::Integer;
    else
        static_assert(sizeof(T) == 0, "a numeric field stores a float, a double or an int16_t");
}

// The model cell of a field: how it is read, how a number is stored (`set` receives the number
// already converted to `storage`), and the storage kind of the cell's type.
struct FieldCell {
    std::function<double()> get;
    std::function<void(double)> set;
    NumericStorage storage = NumericStorage::Double;

    // The same cell, running `after` once each store has been made (what the screen shows of the
    // stored value).
    FieldCell then(std::function<void()> after) &&
    {
        set = [set = std::move(set), after = std::move(after)](double v) {
            set(v);
            after();
        };
        return std::move(*this);
    }
};

// The cell of `value` (a member of the Model, which must outlive the field).
template <class T>
FieldCell BindValue(T& value)
{
    return {[&value] { return static_cast<double>(value); }, [&value](double v) { value = static_cast<T>(v); },
            StorageOf<T>()};
}

// The cell of `table` that `where()` names at the moment of each read or write (so a field follows
// the current pond: [&m] { return std::array{int(m.CurStage), int(m.CurPond)}; }). A cell outside
// the table's bounds throws VbSubscriptError when read or written (the form's run reports it).
template <class T, int N>
FieldCell BindCell(VbArray<T, N>& table, std::type_identity_t<std::function<std::array<int, N>()>> where)
{
    auto cell = [&table, where = std::move(where)]() -> T& {
        return std::apply([&table](auto... i) -> T& { return table(i...); }, where());
    };
    return {[cell] { return static_cast<double>(cell()); }, [cell](double v) { cell() = static_cast<T>(v); },
            StorageOf<T>()};
}

// The same for a fixed cell.
template <class T, int N>
FieldCell BindCell(VbArray<T, N>& table, std::type_identity_t<std::array<int, N>> index)
{
    return BindCell<T, N>(table, std::function<std::array<int, N>()>([index] { return index; }));
}

// A cell the controller keeps through functions of its own (a value stored with an effect, or
// into one of two tables): typed as T, so its storage kind is that of T.
template <class T>
FieldCell BindThrough(std::function<T()> get, std::function<void(T)> set)
{
    return {[get = std::move(get)] { return static_cast<double>(get()); },
            [set = std::move(set)](double v) { set(static_cast<T>(v)); }, StorageOf<T>()};
}

// One numeric field of a screen as its controller declares it.
struct FieldRow {
    // The rule's storage kind is the cell's.
    FieldRow(std::string name, NumericRule rule, FieldCell cell)
        : name(std::move(name)), rule(std::move(rule)), cell(std::move(cell))
    {
        this->rule.setStorage(this->cell.storage);
    }

    std::string name;  // the control's old name ("Text2")
    NumericRule rule;  // mask, typing limit, checks with their messages
    FieldCell cell;
    // The user gives the field the focus (not: the focus comes back from another window), before
    // the field shows its stored value.
    std::function<void()> focused;
    // An accepted Enter, after the value is stored: returns the control the focus moves to; ""
    // keeps it in the field (after a refusal of the controller's own, or where nothing follows).
    // Without it Enter moves to `next` (else `fallback` when `next` is hidden or disabled), or on in
    // the tab order when neither is named.
    std::function<std::string()> entered;
    std::string next;
    std::string fallback;
    // What an accepted Enter does besides moving to `next` (a row whose Enter rule decides the
    // target has no use for it).
    std::function<void()> enterAction;
    // An accepted value stored on leaving: what it recomputes (and the controller's own checks).
    std::function<void()> left;
    // A click or a key in the field.
    std::function<void()> touched;
    // Whether a value the rule refuses on leaving takes the focus back (off: the focus goes where
    // the user sent it, as on the screens whose controller reports its own refusals).
    bool refocus = true;

    FieldRow onFocus(std::function<void()> handler) &&
    {
        focused = std::move(handler);
        return std::move(*this);
    }
    FieldRow onEnter(std::function<std::string()> handler) &&
    {
        entered = std::move(handler);
        return std::move(*this);
    }
    FieldRow enterTo(std::string to, std::string otherwise = {}) &&
    {
        next = std::move(to);
        fallback = std::move(otherwise);
        return std::move(*this);
    }
    FieldRow onEnterDo(std::function<void()> action) &&
    {
        enterAction = std::move(action);
        return std::move(*this);
    }
    FieldRow onLeft(std::function<void()> handler) &&
    {
        left = std::move(handler);
        return std::move(*this);
    }
    FieldRow onTouch(std::function<void()> handler) &&
    {
        touched = std::move(handler);
        return std::move(*this);
    }
    FieldRow refocusOnRefusal(bool on) &&
    {
        refocus = on;
        return std::move(*this);
    }
};

using FieldRows = std::vector<FieldRow>;

// The row of that control name in `rows`, or nullptr.
const FieldRow* FindField(const FieldRows& rows, std::string_view name);

// A message from parts (a refusal composer receives the refused value as a double: cast the value
// of a single-precision field back to float to write it as the single it is): texts as they are,
// whole numbers in plain digits, singles and doubles as the number text of the data files
// (NumText: 0.5, 1E-05). MessageText("仮定断面", 2, "･No", 5, "の幅") gives "仮定断面2･No5の幅".
template <class... Parts>
std::string MessageText(const Parts&... parts)
{
    std::string text;
    auto append = [&text](const auto& part) {
        using P = std::decay_t<decltype(part)>;
        if constexpr (std::is_same_v<P, bool>)
            static_assert(sizeof(P) == 0, "write a flag as text");
        else if constexpr (std::is_arithmetic_v<P>)
            text += NumText(part);
        else
            text += std::string_view(part);
    };
    (append(parts), ...);
    return text;
}

}  // namespace kelvo::gui
