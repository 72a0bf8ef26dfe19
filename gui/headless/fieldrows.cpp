// Field rows declared by the controllers (see fieldrows.h).
#include "gui/headless/fieldrows.h"

#include <algorithm>

namespace kelvo::gui {

const FieldRow* FindField(const FieldRows& rows, std::string_view name)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [name](const FieldRow& r) { return r.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace kelvo::gui
