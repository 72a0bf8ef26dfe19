// The part both general settings screens share (see zoptionformbase.h).
#include "app/settings/zoptionformbase.h"

#include <QComboBox>

#include "app/settings/settingstexts.h"
#include "app/settings/zoption.h"
#include "app/settings/zoptionk2.h"
#include "gui/fonts.h"
#include "gui/focuskeys.h"
#include "gui/optiongroup.h"
#include "gui/programicon.h"

namespace kelvo::gui {

template <class Controller, class Box>
GeneralSettingsForm<Controller, Box>::GeneralSettingsForm(Model& m, Prompt& prompt, const Layout& layout,
                                                          QWidget* parent)
    : Form(prompt, parent), controller_(m, prompt), boxes_(layout.boxes)
{
    setObjectName(QString::fromUtf8(layout.objectName));
    setWindowTitle(QString::fromStdString(kGeneralSettingsCaption));
    setWindowIcon(ProgramIcon());
    setFont(UiFont(kGothicFace, kSettingsFontPoints));
    // The controls must exist before the groups and handlers below look them up by name.
    build(layout.controls);
    setClientSize(layout.clientWidth, layout.clientHeight);

    // The group pointers set from here on are read by refresh(), so all of them must be set before
    // a screen calls open().
    hqPitch_ = &optionGroup({{"Option8", 1}, {"Option9", 2}, {"Option10", 3}, {"Option11", 4}});
    onChoice(*hqPitch_, [this](int v) { controller_.chooseHqPitch(v); });
    hqvPrint_ = &optionGroup({{"Option18", kHqvPrintAtTablePitch}, {"Option19", kHqvPrintThinned}});
    onChoice(*hqvPrint_, [this](int v) { controller_.chooseHqvPrint(v); });
    flow_ = &optionGroup({{"Option16", kDecimalsFour}, {"Option17", kDecimalsThree}});
    onChoice(*flow_, [this](int v) { controller_.chooseFlowDecimals(v); });
    area_ = &optionGroup({{"Option20", kDecimalsFour}, {"Option21", kDecimalsThree}});
    onChoice(*area_, [this](int v) { controller_.chooseAreaDecimals(v); });
    formulaB_ = &optionGroup({{"Option3", kBDecimalsThree}, {"Option4", kBDecimalsFour}});
    onChoice(*formulaB_, [this](int v) { controller_.chooseFormulaBDecimals(v); });
    routing_ = &optionGroup({{"Option24", kRoutingDirect}, {"Option25", kRoutingTable}});
    onChoice(*routing_, [this](int v) { controller_.chooseRouting(v); });

    // The init capture copies the enum value into the handler, which runs long after this loop has
    // ended.
    for (const auto& [name, box] : boxes_) onChosen(name, [this, box = box](int i) { controller_.pick(box, i); });
    for (const auto& [from, to] : layout.enterMoves)
        onKeyDown(from, [this, to = to](int key, int) {
            if (key != VbKey::Enter) return false;
            control(to).setFocus(Qt::OtherFocusReason);
            return true;
        });
    onClick("Command1", [this] { controller_.resetDefaults(); });
    // The reset itself happens on the click; releasing the mouse then moves the focus on to OK.
    onMouseUp("Command1", [this] { control("Command21").setFocus(Qt::OtherFocusReason); });
    onClick("Command21", [this] {
        // When ok() returns false the window stays open, and the choices made so far remain in the
        // settings in memory.
        if (controller_.ok()) accept();
    });
}

template <class Controller, class Box>
void GeneralSettingsForm<Controller, Box>::open()
{
    // The controller's load goes through run() like a user action instead of being called
    // directly.
    run(kScreenWorkDoing, [this] { controller_.open(); });
    centre();
}

template <class Controller, class Box>
void GeneralSettingsForm<Controller, Box>::refresh()
{
    const Model& m = controller_.model();
    hqPitch_->show(m.HqPitchCode);
    hqvPrint_->show(m.HqvPrintPitch);
    flow_->show(m.FlowDecimals);
    area_->show(m.AreaDecimals);
    formulaB_->show(m.FormulaBDecimals);
    routing_->show(m.RoutingOption);
    // A stored value outside the list gives position -1, which leaves the box with no entry
    // selected instead of a wrong one.
    for (const auto& [name, box] : boxes_) control<QComboBox>(name).setCurrentIndex(controller_.position(box));
    // These names are fixed here, so the control table of either mode must contain all five.
    for (const char* name : {"Frame7", "Frame11", "Label42", "Label36", "Label39"})
        setShown(name, controller_.pitchFramesShown());
}

// The member definitions live in this source file, so other files can link only against the
// instantiations listed here; a further screen needs its own line.
template class GeneralSettingsForm<ZOptionController, ZOptionBox>;
template class GeneralSettingsForm<ZOptionK2Controller, ZOptionK2List>;

}  // namespace kelvo::gui
