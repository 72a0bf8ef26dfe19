// Binding a NumericField to the model: to a plain value (m.DeltaT) or to a cell of a model table
// (m.OutletSill(st, p, k)), with the field's storage kind taken from the value's type at compile
// time (float: single, double: double, int16_t: 16-bit integer), so a field can never store a
// double into a single-precision table. The typed cells themselves (FieldCell, StorageOf, the
// binders without a field) and MessageText are in gui/headless/fieldrows.h; this header applies
// such a cell to a field.
#pragma once

#include <array>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/vb/vbarray.h"
#include "gui/headless/fieldrows.h"
#include "gui/numericfield.h"

namespace kelvo::gui {

// Binds `field` to `cell` and sets the field's storage kind to the cell's.
inline void BindField(NumericField& field, FieldCell cell)
{
    field.rule().setStorage(cell.storage);
    field.bind(std::move(cell.get), std::move(cell.set));
}

// Binds `field` to `value` (a member of the Model, which must outlive the field) and sets the
// field's storage kind to that of T.
template <class T>
void BindValue(NumericField& field, T& value)
{
    BindField(field, BindValue(value));
}

// Binds `field` to the cell of `table` that `where()` names at the moment of each read or write
// (so a field follows the current pond: [&m] { return std::array{int(m.CurStage), int(m.CurPond)}; }),
// and sets the field's storage kind to that of the table's elements. A cell outside the table's
// bounds throws VbSubscriptError when read or written (the form's run reports it).
template <class T, int N>
void BindCell(NumericField& field, VbArray<T, N>& table,
              std::type_identity_t<std::function<std::array<int, N>()>> where)
{
    BindField(field, BindCell<T, N>(table, std::move(where)));
}

// The same for a fixed cell.
template <class T, int N>
void BindCell(NumericField& field, VbArray<T, N>& table, std::type_identity_t<std::array<int, N>> index)
{
    BindField(field, BindCell<T, N>(table, index));
}

}  // namespace kelvo::gui
