// The per-pond menu's window (see zikeinkeiform.h).
#include "app/chain/zikeinkeiform.h"

#include <QComboBox>

#include "gui/programicon.h"

namespace kelvo::gui {

namespace {

// Lays out the menu's controls and joins them to a PondMenu, which makes the decisions. The
// constructor builds the controls, binds fields and commands to them, and only then loads the pond
// and refreshes the display. refresh takes visibility, captions and enabled state from the
// controller's answers, so it can be repeated after a change.
constexpr int kClientWidth = 5160, kClientHeight = 3600;

// Rectangles are left, top, width, height: Label13 runs from 240 to 4920 of the 5160 client width.
constexpr ControlRow kControls[] = {
    {"Label17", ControlKind::Label, "池", {240, 240, 360, 300}},
    {"Label16", ControlKind::Label, "", {720, 240, 2160, 300}},
    {"Label13", ControlKind::Label, "", {240, 600, 4680, 300}},
    {"Combo1", ControlKind::ComboBox, "", {240, 1020, 2400, 360}, "", kAllLayouts, 0},
    {"Label23", ControlKind::Label, "到達時間(分)", {240, 1560, 1560, 300}},
    {"Text1", ControlKind::NumericField, "", {1920, 1500, 900, 360}, "", kAllLayouts, 1},
    {"Command3", ControlKind::CommandButton, "入力", {480, 2040, 2175, 495}, "", kAllLayouts, 3},
    {"Command2", ControlKind::CommandButton, "ハイドロ出力", {2880, 2040, 1815, 495}, "", kAllLayouts, 4},
    // the file input stands at top 2760, left 480
    {"Command1", ControlKind::CommandButton, "ﾌｧｲﾙ入力ﾒﾆｭｰへ", {480, 2760, 2175, 495}, "", kAllLayouts, 2},
    {"Command4", ControlKind::CommandButton, "Cancel", {2880, 2760, 1815, 495}, "", kAllLayouts, 5},
};

}  // namespace

PondMenuForm::PondMenuForm(PondMenu& menu, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), menu_(menu)
{
    setExit(exit);
    setObjectName(QStringLiteral("ZikeInKei"));
    setWindowTitle(QString::fromStdString(kPondMenuCaption));
    setWindowIcon(ProgramIcon());
    // Comes before the lookups and bindings below, which find the controls by their names in the
    // table.
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);

    auto& combo = control<QComboBox>("Combo1");
    // The order matters: chooseKind and kindIndex take the combo's index as a place in
    // kFacilityKindClasses.
    for (const char* name : kFacilityKindNames) combo.addItem(QString::fromUtf8(name));

    bindFields(menu_.fields());

    onChosen("Combo1", [this](int index) {
        menu_.chooseKind(index);
        control<QWidget>("Command1").setFocus();
    });
    onRoute("Command1", RouteTarget(), [this] { return menu_.fileInput(); });
    // The target is a function because the output screen depends on the current pond's kind.
    onRoute("Command2", [this] { return menu_.hydroOutScreen(); }, [this] { return menu_.hydroOutput(); });
    onRoute("Command3", [this] { return menu_.inputScreen(); }, [this] { return menu_.input(); });
    onRoute("Command4", RouteTarget(), [this] { return menu_.cancel(); });
    escapeAs("Command4");  // Esc is "Cancel"

    menu_.load();
    refreshForm();
    centre();
}

void PondMenuForm::refresh()
{
    menu_.redisplay();
    const bool ordinary = !menu_.hydrographInput();
    setShown("Combo1", ordinary);
    setShown("Command2", ordinary);
    // A pond of the last stage has no pond downstream for its outflow to arrive at.
    setShown("Label23", !menu_.lastStage());
    setShown("Text1", !menu_.lastStage());
    setCaption("Label16", menu_.place());
    setCaption("Label13", menu_.fileTitle());
    control<QComboBox>("Combo1").setCurrentIndex(menu_.kindIndex());
    const bool second = menu_.secondMode();
    // Command3 and Command4 are left alone, so input and cancelling stay available in the second
    // mode.
    enableControl("Command1", !second);
    enableControl("Combo1", !second);
    enableControl("Command2", !second);
}

}  // namespace kelvo::gui
