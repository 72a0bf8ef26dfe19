// The general settings screen of the first product mode (see zoptionform.h).
#include "app/settings/zoptionform.h"

#include <QComboBox>

#include "app/settings/settingstexts.h"
#include "gui/optiongroup.h"

namespace kelvo::gui {

namespace {

// Two columns of frames (twips): the general settings on the left, the table frame on the right.
constexpr int kClientWidth = 14460, kClientHeight = 8010;
// The columns share 120-twip margins: the left one ends at 120 + 7200 = 7320, the right one starts
// 120 further at 7440 and ends at 14340, which leaves 120 before the client width of 14460.
// Changing one width means recomputing the others.
constexpr int kLeft = 120, kLeftWidth = 7200, kRight = 7440, kRightWidth = 6900;
constexpr int kRow = 270;        // a caption row
constexpr int kOptionHeight = 270;
// An option row starts 270 below the frame's top and is 270 high, so it ends at 540 and leaves 90
// below it. In the left column the next frame follows 90 lower, for example 2910 + 630 + 90 =
// 3630.
constexpr int kPairFrameHeight = 630;  // a frame with one row of options
// A box is 60 higher than a caption row, so its row in the table starts 30 above its label's (300
// against 330) to keep the two centred on each other.
constexpr int kComboHeight = 330;

// Two half frames and the 120 gap fill the left column exactly: (7200 - 120) / 2 = 3540, and the
// second frame runs from 3780 to 7320.
constexpr int kHalfWidth = (kLeftWidth - 120) / 2;

// Each row gives name, kind, caption, rectangle and, for a nested control, its parent frame; a
// nested rectangle counts from the parent's corner, so Option1 at 120, 270 lies inside Frame1. The
// names are the keys by which both this constructor and the shared base find the controls, so a
// rename here must be repeated there. The captions are bare pointers into the text constants,
// which therefore have to be constructed before this table and stay unchanged while it is in use.
const ControlRow kControls[] = {
    // left column
    {"Frame1", ControlKind::Frame, kHydroFrame.c_str(), {kLeft, 120, kLeftWidth, 1980}},
    {"Option1", ControlKind::OptionButton, kHydroYes.c_str(), {120, 270, 900, kOptionHeight}, "Frame1"},
    {"Option2", ControlKind::OptionButton, kHydroNo.c_str(), {1140, 270, 900, kOptionHeight}, "Frame1"},
    {"Label1", ControlKind::Label, kHydroHeading.c_str(), {120, 600, 6960, kRow}, "Frame1"},
    {"Label2", ControlKind::Label, kHydroNoteYes.c_str(), {120, 870, 6960, kRow}, "Frame1"},
    {"Label3", ControlKind::Label, kHydroNoteNo.c_str(), {120, 1140, 6960, 3 * kRow}, "Frame1"},
    {"Frame10", ControlKind::Frame, kFlowFrame.c_str(), {kLeft, 2190, kHalfWidth, kPairFrameHeight}},
    {"Option16", ControlKind::OptionButton, kFourDecimals.c_str(), {120, 270, 1560, kOptionHeight}, "Frame10"},
    {"Option17", ControlKind::OptionButton, kThreeDecimals.c_str(), {1740, 270, 1560, kOptionHeight}, "Frame10"},
    {"Frame9", ControlKind::Frame, kAreaFrame.c_str(), {kLeft + kHalfWidth + 120, 2190, kHalfWidth, kPairFrameHeight}},
    {"Option20", ControlKind::OptionButton, kFourDecimals.c_str(), {120, 270, 1560, kOptionHeight}, "Frame9"},
    {"Option21", ControlKind::OptionButton, kThreeDecimals.c_str(), {1740, 270, 1560, kOptionHeight}, "Frame9"},
    {"Frame4", ControlKind::Frame, kFormulaBFrame.c_str(), {kLeft, 2910, kLeftWidth, kPairFrameHeight}},
    {"Option3", ControlKind::OptionButton, kThreeDecimals.c_str(), {120, 270, 1560, kOptionHeight}, "Frame4"},
    {"Option4", ControlKind::OptionButton, kFourDecimals.c_str(), {1740, 270, 1560, kOptionHeight}, "Frame4"},
    {"Frame14", ControlKind::Frame, kPreferredExtFrame.c_str(), {kLeft, 3630, kLeftWidth, kPairFrameHeight}},
    {"Option26", ControlKind::OptionButton, kPreferredKelCaption.c_str(), {120, 270, 1000, kOptionHeight}, "Frame14"},
    {"Option27", ControlKind::OptionButton, kPreferredDatCaption.c_str(), {1260, 270, 1000, kOptionHeight}, "Frame14"},
    {"Option28", ControlKind::OptionButton, kPreferredAnyCaption.c_str(), {2400, 270, 1000, kOptionHeight}, "Frame14"},
    {"Frame2", ControlKind::Frame, kCaseOrderFrame.c_str(), {kLeft, 4350, kLeftWidth, 2130}},
    {"Label5", ControlKind::Label, kCaseOrder2Caption.c_str(), {120, 330, 1080, kRow}, "Frame2"},
    {"Combo1", ControlKind::ComboBox, "", {1260, 300, 1800, kComboHeight}, "Frame2"},
    {"Label6", ControlKind::Label, kCaseOrder3Caption.c_str(), {120, 720, 1080, kRow}, "Frame2"},
    {"Combo2", ControlKind::ComboBox, "", {1260, 690, 1800, kComboHeight}, "Frame2"},
    {"Label7", ControlKind::Label, kCaseOrder4Caption.c_str(), {120, 1110, 1080, kRow}, "Frame2"},
    {"Combo3", ControlKind::ComboBox, "", {1260, 1080, 1800, kComboHeight}, "Frame2"},
    {"Label8", ControlKind::Label, kCaseOrderNote.c_str(), {120, 1470, 6960, 2 * kRow}, "Frame2"},
    {"Frame3", ControlKind::Frame, kStageCountFrame.c_str(), {kLeft, 6570, kHalfWidth, 720}},
    {"Combo4", ControlKind::ComboBox, "", {120, 300, 900, kComboHeight}, "Frame3"},
    {"Frame15", ControlKind::Frame, kCutoffFrameFirstMode.c_str(), {kLeft + kHalfWidth + 120, 6570, kHalfWidth, 720}},
    {"Label9", ControlKind::Label, kCutoffBefore.c_str(), {120, 330, 1350, kRow}, "Frame15"},
    {"Combo6", ControlKind::ComboBox, "", {1500, 300, 900, kComboHeight}, "Frame15"},
    // right column: the table frame with the pitch frames and their notes
    {"Frame13", ControlKind::Frame, kRoutingFrame.c_str(), {kRight, 120, kRightWidth, 3360}},
    {"Option24", ControlKind::OptionButton, kRoutingDirectCaption.c_str(), {120, 270, 2400, kOptionHeight}, "Frame13",
     kAllLayouts, kNoTab, kRoutingDirectTip.c_str()},
    {"Option25", ControlKind::OptionButton, kRoutingTableCaption.c_str(), {2640, 270, 2400, kOptionHeight}, "Frame13",
     kAllLayouts, kNoTab, kRoutingTableTip.c_str()},
    {"Label4", ControlKind::Label, kRoutingRiverNote.c_str(), {120, 600, 6660, kRow}, "Frame13"},
    {"Frame7", ControlKind::Frame, kHqPitchFrame.c_str(), {120, 960, 6660, kPairFrameHeight}, "Frame13"},
    {"Option8", ControlKind::OptionButton, kHqPitch01.c_str(), {120, 270, 1200, kOptionHeight}, "Frame7"},
    {"Option9", ControlKind::OptionButton, kHqPitch005.c_str(), {1440, 270, 1200, kOptionHeight}, "Frame7"},
    {"Option10", ControlKind::OptionButton, kHqPitch002.c_str(), {2760, 270, 1200, kOptionHeight}, "Frame7"},
    {"Option11", ControlKind::OptionButton, kHqPitch001.c_str(), {4080, 270, 1200, kOptionHeight}, "Frame7"},
    {"Frame11", ControlKind::Frame, kHqvPrintFrame.c_str(), {120, 1680, 6660, kPairFrameHeight}, "Frame13"},
    {"Option18", ControlKind::OptionButton, kHqvPrintAtPitchCaption.c_str(), {120, 270, 1800, kOptionHeight}, "Frame11"},
    {"Option19", ControlKind::OptionButton, kHqvPrintThinnedCaption.c_str(), {2040, 270, 2400, kOptionHeight}, "Frame11"},
    {"Label42", ControlKind::Label, kPitchNoteLarge.c_str(), {120, 2400, 6660, kRow}, "Frame13"},
    {"Label36", ControlKind::Label, kPitchNoteSmall.c_str(), {120, 2670, 6660, kRow}, "Frame13"},
    {"Label39", ControlKind::Label, kPitchNoteGuide.c_str(), {120, 2940, 6660, kRow}, "Frame13"},
    // the commands
    {"Command1", ControlKind::MouseUpButton, kResetCaption.c_str(), {kRight + kRightWidth - 3000, 6840, 1560, 450}},
    {"Command21", ControlKind::CommandButton, kOkCaption.c_str(), {kRight + kRightWidth - 1320, 6840, 1320, 450}},
};

// Where Enter in a box sends the focus.
constexpr std::pair<const char*, const char*> kEnterMoves[] = {
    {"Combo1", "Combo2"}, {"Combo2", "Combo3"}, {"Combo3", "Command21"}, {"Combo4", "Command21"}, {"Combo6", "Command21"}};

// The base form keeps a span over this array and walks it at every refresh, so the array needs
// static storage; a local one would leave the span dangling once the constructor returned.
constexpr std::pair<const char*, ZOptionBox> kBoxes[] = {{"Combo1", ZOptionBox::CaseOrder2},
                                                          {"Combo2", ZOptionBox::CaseOrder3},
                                                          {"Combo3", ZOptionBox::CaseOrder4},
                                                          {"Combo4", ZOptionBox::StageCount},
                                                          {"Combo6", ZOptionBox::Cutoff}};

// Appends the texts in array order, and that order carries meaning: the entry at position 0 stands
// for the value 1, so reordering a text array changes what a stored setting shows. The length N is
// deduced from the array, so no separate count has to be passed.
template <std::size_t N>
void Fill(QComboBox& box, const std::string (&items)[N])
{
    // The texts are UTF-8, which fromStdString() decodes; the Japanese entries depend on it.
    for (const std::string& item : items) box.addItem(QString::fromStdString(item));
}

}  // namespace

// The base constructor has already created the controller, the controls and the shared option
// groups when this body starts. What remains is what only this mode has: the box entries and two
// more groups, then the load.
ZOptionForm::ZOptionForm(Model& m, Prompt& prompt, QWidget* parent)
    : GeneralSettingsForm(m, prompt, {"ZOption", kControls, kClientWidth, kClientHeight, kBoxes, kEnterMoves}, parent)
{
    // The three criteria boxes offer the same full list, including entries that conflict with
    // another box; the controller's pick() judges the combination afterwards. Filling must come
    // before open(), because setCurrentIndex() on a box without entries selects nothing.
    for (const char* name : {"Combo1", "Combo2", "Combo3"}) Fill(control<QComboBox>(name), kCaseCriteria);
    Fill(control<QComboBox>("Combo4"), kStageCounts);
    // The second entry, "10倍", is position 1 and so stands for the stored value 2.
    Fill(control<QComboBox>("Combo6"), kCutoffMultiples);

    // The group ties each button to the code stored in the settings, so the handler can pass the
    // code straight to the controller and refresh() can show the stored one without a translation.
    hydro_ = &optionGroup({{"Option1", kHydroCalculated}, {"Option2", kHydroByHand}});
    onChoice(*hydro_, [this](int v) { controller_.chooseHydro(v); });
    preferredExt_ = &optionGroup({{"Option26", kPreferredKel}, {"Option27", kPreferredDat}, {"Option28", kPreferredAny}});
    onChoice(*preferredExt_, [this](int v) { controller_.choosePreferredExt(v); });
    // Stays last: refresh() dereferences hydro_ and preferredExt_, which are null until the lines
    // above have run. Calling it from the base constructor would not do either, since virtual
    // calls there do not reach this class's override.
    open();
}

// Copies from the settings to the controls, never back. One action can change several settings, as
// the reset does, so everything is shown again instead of only the control that was used.
void ZOptionForm::refresh()
{
    // Shows the groups and boxes both modes share, and the visibility of the pitch frames; only
    // the two groups added here are left to do.
    GeneralSettingsForm::refresh();
    const Model& m = controller_.model();
    hydro_->show(m.AutoHydroCalc);
    preferredExt_->show(m.PreferredExt);
}

}  // namespace kelvo::gui
