// Binding a NumericField to the model: to a plain value (m.DeltaT) or to a cell of a model table
// (m.OutletSill(st, p, k)), with the field's storage kind taken from the value's type at compile
// time (float: single, double: double, int16_t: 16-bit integer), so a field can never store a
// double into a single-precision table. And MessageText, which composes a refusal message from the
// parts a screen gives (texts, and numbers written as text) for fields of a grid or an array.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/vb/vbarray.h"
#include "core/vb/vbtext.h"
#include "gui/numericfield.h"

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

// Binds `field` to `value` (a member of the Model, which must outlive the field) and sets the
// field's storage kind to that of T.
template <class T>
void BindValue(NumericField& field, T& value)
{
    field.rule().setStorage(StorageOf<T>());
    field.bind([&value] { return static_cast<double>(value); }, [&value](double v) { value = static_cast<T>(v); });
}

// Binds `field` to the cell of `table` that `where()` names at the moment of each read or write
// (so a field follows the current pond: [&m] { return std::array{int(m.CurStage), int(m.CurPond)}; }),
// and sets the field's storage kind to that of the table's elements. A cell outside the table's
// bounds throws VbSubscriptError when read or written (the form's run reports it).
template <class T, int N>
void BindCell(NumericField& field, VbArray<T, N>& table,
              std::type_identity_t<std::function<std::array<int, N>()>> where)
{
    field.rule().setStorage(StorageOf<T>());
    auto cell = [&table, where = std::move(where)]() -> T& {
        return std::apply([&table](auto... i) -> T& { return table(i...); }, where());
    };
    field.bind([cell] { return static_cast<double>(cell()); }, [cell](double v) { cell() = static_cast<T>(v); });
}

// The same for a fixed cell.
template <class T, int N>
void BindCell(NumericField& field, VbArray<T, N>& table, std::type_identity_t<std::array<int, N>> index)
{
    BindCell<T, N>(field, table, std::function<std::array<int, N>()>([index] { return index; }));
}

// A message from parts (a refusal composer receives the refused value as a double: cast the value
// of a single-precision field back to float to write it as the single it is): texts as they are, whole numbers in plain digits, singles and doubles as
// the number text of the data files (NumText: 0.5, 1E-05). MessageText("仮定断面", 2, "･No", 5, "の幅")
// gives "仮定断面2･No5の幅".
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
