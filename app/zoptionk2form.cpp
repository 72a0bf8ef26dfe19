// The general settings screen of the second product mode (see zoptionk2form.h).
#include "app/zoptionk2form.h"

#include <QComboBox>

#include "app/settingstexts.h"
#include "gui/fonts.h"
#include "gui/focuskeys.h"
#include "gui/optiongroup.h"
#include "gui/programicon.h"

namespace kelvo::gui {

namespace {

// Two columns (twips): the precisions and the lateral-overflow settings on the left, the table
// frame with the pitch frames and their notes on the right.
constexpr int kClientWidth = 14460, kClientHeight = 5520;
// All four are twips. The columns are separated by 7440 - (120 + 7200) = 120, the same distance as
// the outer margins.
constexpr int kLeft = 120, kLeftWidth = 7200, kRight = 7440, kRightWidth = 6900;
// With 3540 for each half, "Frame10" covers 120 to 3660 and "Frame9" 3780 to 7320, where the
// full-width frames of the column end too.
constexpr int kHalfWidth = (kLeftWidth - 120) / 2;
constexpr int kRow = 270;
constexpr int kOptionHeight = 270;
// The left column stacks its frames with gaps of 90, so a new height moves all that follows: 120 +
// 630 + 90 = 840 for "Frame4", then 840 + 630 + 90 = 1560 for "Frame5". The tops are written out
// in the table and don't adjust themselves.
constexpr int kPairFrameHeight = 630;
// 60 more than a text row, so "Label9" stands 30 lower than "Combo6" to share its middle line: 330
// + 135 = 300 + 165.
constexpr int kComboHeight = 330;
constexpr double kStartPitchStep = 0.1;  // m per entry of the start-section pitch list

// Rows with a parent name are measured from that frame: "Frame7" at 630 in "Frame13", which is
// itself at 120, stands at 750 in the window. The two buttons are placed from the right edge of
// the right column, so OK covers 13020 to 14340 and the other button ends 120 before it. Names are
// the only link to the code below; renaming a row means renaming it in the constructor and in
// refresh() too.
const ControlRow kControls[] = {
    // left column
    {"Frame10", ControlKind::Frame, kFlowFrameK2.c_str(), {kLeft, 120, kHalfWidth, kPairFrameHeight}},
    {"Option16", ControlKind::OptionButton, kFourDecimals.c_str(), {120, 270, 1560, kOptionHeight}, "Frame10", kAllLayouts, 6},
    {"Option17", ControlKind::OptionButton, kThreeDecimals.c_str(), {1740, 270, 1560, kOptionHeight}, "Frame10", kAllLayouts, 7},
    {"Frame9", ControlKind::Frame, kAreaFrameK2.c_str(), {kLeft + kHalfWidth + 120, 120, kHalfWidth, kPairFrameHeight}},
    {"Option20", ControlKind::OptionButton, kFourDecimals.c_str(), {120, 270, 1560, kOptionHeight}, "Frame9"},
    {"Option21", ControlKind::OptionButton, kThreeDecimals.c_str(), {1740, 270, 1560, kOptionHeight}, "Frame9"},
    {"Frame4", ControlKind::Frame, kFormulaBFrameK2.c_str(), {kLeft, 840, kLeftWidth, kPairFrameHeight}},
    {"Option3", ControlKind::OptionButton, kThreeDecimals.c_str(), {120, 270, 1560, kOptionHeight}, "Frame4", kAllLayouts, 8},
    {"Option4", ControlKind::OptionButton, kFourDecimals.c_str(), {1740, 270, 1560, kOptionHeight}, "Frame4", kAllLayouts, 9},
    {"Frame5", ControlKind::Frame, kRevetmentFrame.c_str(), {kLeft, 1560, kLeftWidth, kPairFrameHeight}},
    {"Option5", ControlKind::OptionButton, kRevetmentVerticalCaption.c_str(), {120, 270, 1800, kOptionHeight}, "Frame5",
     kAllLayouts, 10},
    {"Option6", ControlKind::OptionButton, kRevetmentSlopeCaption.c_str(), {2040, 270, 1800, kOptionHeight}, "Frame5",
     kAllLayouts, 11},
    {"Frame6", ControlKind::Frame, kStartPitchFrame.c_str(), {kLeft, 2280, kLeftWidth, 1020}},
    {"Combo5", ControlKind::ComboBox, "", {120, 300, 900, kComboHeight}, "Frame6"},
    {"Label10", ControlKind::Label, kStartPitchNote.c_str(), {120, 690, 6960, kRow}, "Frame6"},
    {"Frame15", ControlKind::Frame, kCutoffFrameSecondMode.c_str(), {kLeft, 3390, kLeftWidth, 720}},
    {"Label9", ControlKind::Label, kCutoffBefore.c_str(), {120, 330, 1350, kRow}, "Frame15"},
    {"Combo6", ControlKind::ComboBox, "", {1500, 300, 900, kComboHeight}, "Frame15"},
    {"Frame8", ControlKind::Frame, kRiverHeadFrame.c_str(), {kLeft, 4200, kLeftWidth, 930}},
    {"Option12", ControlKind::OptionButton, kRiverHeadGateK2.c_str(), {120, 270, 6960, kOptionHeight}, "Frame8"},
    {"Option13", ControlKind::OptionButton, kRiverHeadSubmerged.c_str(), {120, 570, 6960, kOptionHeight}, "Frame8"},
    // right column
    {"Frame13", ControlKind::Frame, kRoutingFrameK2.c_str(), {kRight, 120, kRightWidth, 3000}},
    {"Option24", ControlKind::OptionButton, kRoutingDirectCaption.c_str(), {120, 270, 2400, kOptionHeight}, "Frame13",
     kAllLayouts, kNoTab, kRoutingDirectTip.c_str()},
    {"Option25", ControlKind::OptionButton, kRoutingTableCaption.c_str(), {2640, 270, 2400, kOptionHeight}, "Frame13",
     kAllLayouts, kNoTab, kRoutingTableTip.c_str()},
    {"Frame7", ControlKind::Frame, kHqPitchFrame.c_str(), {120, 630, 6660, kPairFrameHeight}, "Frame13"},
    {"Option8", ControlKind::OptionButton, kHqPitch01.c_str(), {120, 270, 1200, kOptionHeight}, "Frame7", kAllLayouts, 0},
    {"Option9", ControlKind::OptionButton, kHqPitch005.c_str(), {1440, 270, 1200, kOptionHeight}, "Frame7", kAllLayouts, 1},
    {"Option10", ControlKind::OptionButton, kHqPitch002.c_str(), {2760, 270, 1200, kOptionHeight}, "Frame7", kAllLayouts, 2},
    {"Option11", ControlKind::OptionButton, kHqPitch001.c_str(), {4080, 270, 1200, kOptionHeight}, "Frame7", kAllLayouts, 3},
    {"Frame11", ControlKind::Frame, kHqvPrintFrame.c_str(), {120, 1350, 6660, kPairFrameHeight}, "Frame13"},
    {"Option18", ControlKind::OptionButton, kHqvPrintAtPitchCaption.c_str(), {120, 270, 1800, kOptionHeight}, "Frame11",
     kAllLayouts, 4},
    {"Option19", ControlKind::OptionButton, kHqvPrintThinnedCaption.c_str(), {2040, 270, 2400, kOptionHeight}, "Frame11",
     kAllLayouts, 5},
    {"Label42", ControlKind::Label, kPitchNoteLarge.c_str(), {120, 2070, 6660, kRow}, "Frame13"},
    {"Label36", ControlKind::Label, kPitchNoteSmall.c_str(), {120, 2340, 6660, kRow}, "Frame13"},
    {"Label39", ControlKind::Label, kPitchNoteGuide.c_str(), {120, 2610, 6660, kRow}, "Frame13"},
    // the commands
    {"Command1", ControlKind::MouseUpButton, kResetCaption.c_str(), {kRight + kRightWidth - 3000, 4380, 1560, 450}},
    {"Command21", ControlKind::CommandButton, kOkCaption.c_str(), {kRight + kRightWidth - 1320, 4380, 1320, 450}, "",
     kAllLayouts, 12},
};

// Used twice: the constructor attaches the handlers of both lists from it and refresh() selects
// their entries, so a list added here gets both.
constexpr std::pair<const char*, ZOptionK2List> kLists[] = {{"Combo5", ZOptionK2List::StartPitch},
                                                             {"Combo6", ZOptionK2List::Cutoff}};

}  // namespace

// The controller works on the caller's model, and the form keeps no copy of the settings. Work
// runs in a fixed order: build the controls, fill the lists, attach the handlers, then load.
ZOptionK2Form::ZOptionK2Form(Model& m, Prompt& prompt, QWidget* parent) : Form(prompt, parent), controller_(m, prompt)
{
    setObjectName(QStringLiteral("ZOptionK2"));
    setWindowTitle(QString::fromStdString(kGeneralSettingsCaption));
    setWindowIcon(ProgramIcon());
    setFont(UiFont(kGothicFace, kSettingsFontPoints));
    // Creates the controls of the table. All lookups by name below depend on it.
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);
    // Filled before onChosen is attached: Qt selects the first entry by itself when an empty combo
    // box gets one, and that must not reach the controller as a user's choice.
    auto& pitches = control<QComboBox>("Combo5");
    // The upper bound is included, so the list has exactly kStartPitchEntries entries, from 0.1 m
    // in steps of 0.1 m; entry 4 reads "0.5".
    for (int k = 1; k <= kStartPitchEntries; ++k)
        pitches.addItem(QString::number(k * kStartPitchStep, 'f', 1));
    for (const std::string& item : kCutoffMultiples) control<QComboBox>("Combo6").addItem(QString::fromStdString(item));

    // The setting holds a code from 1 to 4 and not the pitch itself, so the order of the pairs
    // matters: the second button, "Option9", stores 2.
    hqPitch_ = &optionGroup({{"Option8", 1}, {"Option9", 2}, {"Option10", 3}, {"Option11", 4}});
    onChoice(*hqPitch_, [this](int v) { controller_.chooseHqPitch(v); });
    hqvPrint_ = &optionGroup({{"Option18", kHqvPrintAtTablePitch}, {"Option19", kHqvPrintThinned}});
    onChoice(*hqvPrint_, [this](int v) { controller_.chooseHqvPrint(v); });
    flow_ = &optionGroup({{"Option16", kDecimalsFour}, {"Option17", kDecimalsThree}});
    onChoice(*flow_, [this](int v) { controller_.chooseFlowDecimals(v); });
    area_ = &optionGroup({{"Option20", kDecimalsFour}, {"Option21", kDecimalsThree}});
    onChoice(*area_, [this](int v) { controller_.chooseAreaDecimals(v); });
    // The formula value has its own pair of constants, apart from those of the flow and the area,
    // and its three-decimals button comes first.
    formulaB_ = &optionGroup({{"Option3", kBDecimalsThree}, {"Option4", kBDecimalsFour}});
    onChoice(*formulaB_, [this](int v) { controller_.chooseFormulaBDecimals(v); });
    routing_ = &optionGroup({{"Option24", kRoutingDirect}, {"Option25", kRoutingTable}});
    onChoice(*routing_, [this](int v) { controller_.chooseRouting(v); });
    revetment_ = &optionGroup({{"Option5", kRevetmentVertical}, {"Option6", kRevetmentSlope}});
    onChoice(*revetment_, [this](int v) { controller_.chooseRevetment(v); });
    riverHead_ = &optionGroup({{"Option12", kRiverHeadSluiceGate}, {"Option13", kRiverHeadSubmergedOrifice}});
    onChoice(*riverHead_, [this](int v) { controller_.chooseRiverHead(v); });

    for (const auto& [name, list] : kLists) {
        // `list = list` copies the value into the handler, which outlives the loop. The index
        // passed on is the zero-based entry, the same counting that position() gives back in
        // refresh().
        onChosen(name, [this, list = list](int i) { controller_.pick(list, i); });
        // Enter moves the focus to OK without pressing it, so a second Enter is needed to finish.
        // The handler returns true for that key alone; other keys are reported as not handled.
        onKeyDown(name, [this](int key, int) {
            if (key != VbKey::Enter) return false;
            control("Command21").setFocus(Qt::OtherFocusReason);
            return true;
        });
    }
    onClick("Command1", [this] { controller_.resetDefaults(); });
    // Separate from the click: the reset is tied to the click, the move of the focus to the
    // release of the mouse, so the next key press goes to OK.
    onMouseUp("Command1", [this] { control("Command21").setFocus(Qt::OtherFocusReason); });
    onClick("Command21", [this] {
        // The form closes only when the controller accepts the settings; otherwise it stays open
        // with the user's entries.
        if (controller_.ok()) accept();
    });

    // Comes after all groups are assigned, since refresh() dereferences all eight pointers and
    // they start as null.
    run(kScreenWorkDoing, [this] { controller_.open(); });
    centre();
}

// Brings every control in line with the model and the controller's state. It reads only, so it can
// run again at any time after the constructor has set the groups.
void ZOptionK2Form::refresh()
{
    const Model& m = controller_.model();
    hqPitch_->show(m.HqPitchCode);
    hqvPrint_->show(m.HqvPrintPitch);
    flow_->show(m.FlowDecimals);
    area_->show(m.AreaDecimals);
    formulaB_->show(m.FormulaBDecimals);
    routing_->show(m.RoutingOption);
    revetment_->show(m.LatRevetmentOverMode);
    riverHead_->show(m.RiverHeadFormula);
    // An index of -1 would leave the combo box with no selection, by Qt's rule.
    for (const auto& [name, list] : kLists) control<QComboBox>(name).setCurrentIndex(controller_.position(list));
    // The two frames take their options with them when hidden, so the options aren't named.
    // "Frame13" and its routing buttons are left out because the user needs them to switch the
    // routing again.
    for (const char* name : {"Frame7", "Frame11", "Label42", "Label36", "Label39"})
        setShown(name, controller_.pitchFramesShown());
}

}  // namespace kelvo::gui
