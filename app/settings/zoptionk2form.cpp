// The general settings screen of the second product mode (see zoptionk2form.h).
#include "app/settings/zoptionk2form.h"

#include <QComboBox>

#include "app/settings/settingstexts.h"
#include "gui/optiongroup.h"

namespace kelvo::gui {

namespace {

// Two columns (twips): the precisions and the lateral-overflow settings on the left, the table
// frame with the pitch frames and their notes on the right.
constexpr int kClientWidth = 14460, kClientHeight = 5520;
// The right column starts 120 twips after the left one ends (120 + 7200 + 120 = 7440) and ends at
// 7440 + 6900 = 14340, which leaves the same margin of 120 before the client width of 14460. A
// change to one of these numbers has to be carried to the others.
constexpr int kLeft = 120, kLeftWidth = 7200, kRight = 7440, kRightWidth = 6900;
// Two frames share the left column with a gap of 120: (7200 - 120) / 2 = 3540. The second one
// starts at 120 + 3540 + 120 = 3780 and ends at 7320, flush with the full-width frames below.
constexpr int kHalfWidth = (kLeftWidth - 120) / 2;
constexpr int kRow = 270;
constexpr int kOptionHeight = 270;
// Holds one line of options: they stand at 270 and are 270 high, so they end at 540 of the 630.
constexpr int kPairFrameHeight = 630;
constexpr int kComboHeight = 330;
constexpr double kStartPitchStep = 0.1;  // m per entry of the start-section pitch list

// A row that names a frame is placed relative to that frame, so "Option16" at {120, 270} stands at
// {240, 390} in the window. Each frame's row comes before the rows that name it. The number after
// kAllLayouts is the tab position: it runs from the pitch options (0 to 3) through the left column
// to OK (12), so it doesn't follow the order of the rows.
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

// Ties each combo box to the list the controller knows it by. The names are looked up as text, so
// they have to match kControls exactly.
constexpr std::pair<const char*, ZOptionK2List> kLists[] = {{"Combo5", ZOptionK2List::StartPitch},
                                                             {"Combo6", ZOptionK2List::Cutoff}};

// Enter in a list sends the focus to OK.
constexpr std::pair<const char*, const char*> kEnterMoves[] = {{"Combo5", "Command21"}, {"Combo6", "Command21"}};

}  // namespace

// The base class gets the table, the size, the lists and the Enter moves, and builds what the
// settings screens share. The body adds only what is particular to this mode: the entries of the
// two lists and two option groups.
ZOptionK2Form::ZOptionK2Form(Model& m, Prompt& prompt, QWidget* parent)
    : GeneralSettingsForm(m, prompt, {"ZOptionK2", kControls, kClientWidth, kClientHeight, kLists, kEnterMoves}, parent)
{
    auto& pitches = control<QComboBox>("Combo5");
    // Counting starts at 1, so entry 0 is "0.1" and entry k - 1 stands for k * 0.1 m. Formatting
    // to one decimal hides the binary rounding: 3 * 0.1 is slightly more than 0.3 but shows as
    // "0.3".
    for (int k = 1; k <= kStartPitchEntries; ++k)
        pitches.addItem(QString::number(k * kStartPitchStep, 'f', 1));
    for (const std::string& item : kCutoffMultiples) control<QComboBox>("Combo6").addItem(QString::fromStdString(item));

    // Each pair gives a button and the setting value it stands for. The same value comes back in
    // onChoice and is what refresh() shows, so the controller never sees a button name.
    revetment_ = &optionGroup({{"Option5", kRevetmentVertical}, {"Option6", kRevetmentSlope}});
    onChoice(*revetment_, [this](int v) { controller_.chooseRevetment(v); });
    riverHead_ = &optionGroup({{"Option12", kRiverHeadSluiceGate}, {"Option13", kRiverHeadSubmergedOrifice}});
    onChoice(*riverHead_, [this](int v) { controller_.chooseRiverHead(v); });
    // Has to stay last: refresh() dereferences revetment_ and riverHead_, which are null until the
    // lines above have run, and the lists need their entries before one can be selected. It is
    // called here and not left to the base constructor, where a virtual call would not yet reach
    // this class's refresh().
    open();
}

void ZOptionK2Form::refresh()
{
    // This override replaces the base version, so without the call the controls handled there
    // would no longer be updated.
    GeneralSettingsForm::refresh();
    // Read through a const reference: showing the settings must not change them.
    const Model& m = controller_.model();
    revetment_->show(m.LatRevetmentOverMode);
    riverHead_->show(m.RiverHeadFormula);
}

}  // namespace kelvo::gui
