// The rule of a stand-alone tool's result (see toolresult.h).
#include "tools/common/toolresult.h"

#include <utility>

#include "core/model/entrymark.h"

namespace kelvo::gui {

namespace {

// Keeps one mark in the model that tells whether an input was stored since the tool's last result.
// Edits set it, a result or a withdrawal clears it, and leave() reads it to decide whether to
// calculate again. ToolEdits connects a field to that rule by reporting stores that change its
// value.
constexpr int16_t kEdited = 1, kUnedited = 0;

}  // namespace

ToolResultRule::ToolResultRule(Model& m, std::function<void()> withdraw) : m_(&m), withdraw_(std::move(withdraw)) {}

void ToolResultRule::edited()
{
    m_->ToolEditedSinceResult = kEdited;
    MarkToolWorkUnsaved(*m_);
}

void ToolResultRule::resulted() { m_->ToolEditedSinceResult = kUnedited; }

void ToolResultRule::withdraw()
{
    if (withdraw_) withdraw_();
    m_->ToolEditedSinceResult = kUnedited;
}

bool ToolResultRule::editedSinceResult() const { return m_->ToolEditedSinceResult == kEdited; }

ToolLeave ToolResultRule::leave(const Recalculate& recalculate)
{
    if (!editedSinceResult()) return ToolLeave::Unchanged;
    // Without a function to calculate with, an edited result is treated like a refused one and
    // withdrawn.
    if (recalculate && recalculate()) {
        resulted();
        return ToolLeave::Recalculated;
    }
    withdraw();
    return ToolLeave::Withdrawn;
}

FieldCell ToolEdits(FieldCell cell, std::function<void()> edited)
{
    return FieldCell{cell.get,
                     [get = cell.get, set = cell.set, edited = std::move(edited)](double v) {
                         const double before = get();
                         set(v);
                         // The value is read back after the store, so what the cell really holds
                         // decides: storing 5 over 5 reports nothing.
                         if (get() != before && edited) edited();
                     },
                     cell.storage};
}

}  // namespace kelvo::gui
