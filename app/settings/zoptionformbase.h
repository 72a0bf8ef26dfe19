// What the general settings screens "基本設定" of both product modes share (ZOptionForm and
// ZOptionK2Form): the window, the option groups of the level pitch, the printing pitch, the three
// precisions and the table choice, the drop-down boxes with Enter moving the focus on, "初期値に戻す"
// and OK. A screen adds its own option groups and box entries in its constructor and ends it with
// open(); its refresh() calls this one first.
#pragma once

#include <span>
#include <utility>

#include "core/model/model.h"
#include "gui/form.h"

namespace kelvo::gui {

// Controller: ZOptionController or ZOptionK2Controller; Box: the enum naming its boxes.
template <class Controller, class Box>
class GeneralSettingsForm : public Form {
public:
    Controller& controller() { return controller_; }

protected:
    struct Layout {
        const char* objectName;
        std::span<const ControlRow> controls;
        int clientWidth, clientHeight;  // twips
        // Each drop-down box by its old name, with the variable it picks.
        std::span<const std::pair<const char*, Box>> boxes;
        // Where Enter in a box sends the focus.
        std::span<const std::pair<const char*, const char*>> enterMoves;
    };

    GeneralSettingsForm(Model& m, Prompt& prompt, const Layout& layout, QWidget* parent);

    // The window's load, then the window centred: the last step of a screen's constructor.
    void open();
    void refresh() override;

    Controller controller_;

private:
    std::span<const std::pair<const char*, Box>> boxes_;
    OptionGroup* hqPitch_ = nullptr;
    OptionGroup* hqvPrint_ = nullptr;
    OptionGroup* flow_ = nullptr;
    OptionGroup* area_ = nullptr;
    OptionGroup* formulaB_ = nullptr;
    OptionGroup* routing_ = nullptr;
};

}  // namespace kelvo::gui
