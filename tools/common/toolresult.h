// The one rule by which a stand-alone tool's result stands or is withdrawn, shared by every tool's
// frame: a result stays until an input it depends on is stored (ToolEditedSinceResult 1). Opening a
// screen, previewing, printing or cancelling a print leave the result and the mark alone. A way out
// of the tool's screen (its main button, "前画面", "ﾒﾆｭｰ") with an input stored since the result
// first calculates again with the screen's checks; when they refuse (the calculation says why), the
// result is withdrawn, so that nothing of earlier inputs is handed on.
//
// Usage in a tool's controller:
//   result_ = ToolResultRule(m, [&m] { ...clear what the tool hands on... });
//   an input stored:            result_.edited();
//   a calculation's result:     result_.resulted();
//   a calculation that refused: result_.withdraw();
//   a way out:                  if (result_.leave([this] { return calculate(); }) == ToolLeave::Withdrawn) ...
#pragma once

#include <cstdint>
#include <functional>

#include "core/model/model.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

// How a way out left the tool's result.
enum class ToolLeave {
    Unchanged,     // no input stored since the result: it stands as it was
    Recalculated,  // inputs stored since: calculated again, the new result stands
    Withdrawn,     // inputs stored since and the calculation refused: nothing is handed on
};

class ToolResultRule {
public:
    // What a calculation of the screen's inputs ended with: true when it produced a result.
    using Recalculate = std::function<bool()>;

    // `m` must outlive the rule; `withdraw` clears what the tool hands on (its results in the model).
    ToolResultRule(Model& m, std::function<void()> withdraw);

    // An input the result depends on was stored.
    void edited();
    // A calculation produced a result of the inputs shown: the mark is cleared.
    void resulted();
    // A calculation refused or found nothing to calculate with: the result is withdrawn and the
    // mark cleared.
    void withdraw();
    // Whether an input was stored since the last result (or its withdrawal).
    bool editedSinceResult() const;
    // Runs `load`, a screen's showing of its stored inputs (defaults, options chosen from code),
    // which is no edit: the mark stays as it was.
    template <class Load>
    void loading(Load&& load)
    {
        const int16_t kept = m_->ToolEditedSinceResult;
        load();
        m_->ToolEditedSinceResult = kept;
    }

    // A way out: with an input stored since the result, `recalculate` runs (its checks tell their
    // refusals); a refusal withdraws the result. Without one nothing runs and the result stands.
    ToolLeave leave(const Recalculate& recalculate);

private:
    Model* m_;
    std::function<void()> withdraw_;
};

// `cell` calling `edited` after a store that changed its value (a store of the value it holds, as
// leaving a field untouched makes, is no edit).
FieldCell ToolEdits(FieldCell cell, std::function<void()> edited);

}  // namespace kelvo::gui
