// The planned sediment volume with yearly removal, its window (see ptaisajokyoform.h).
#include "tools/taisa/ptaisajokyoform.h"

#include "chains/screennames.h"
#include "tools/taisa/ptaisakouku.h"
#include "tools/taisa/ptaisashurui.h"
#include "tools/taisa/taisaframeform.h"

namespace kelvo::gui {

namespace {

// Lays out the item table of the yearly-removal method as one fixed list of control rows and opens
// it as a window over its controller. The window keeps no values of its own: the constructor
// builds the controls from the rows, starts the shared method form over the controller and
// refreshes, and a later refresh hands the controller over again. Control names are the link
// between the two sides, so a name changed here has to change in the controller as well.
constexpr int kRowHeadLeft = 2040, kRowHeadWidth = 2775;
// The four item columns run up to the total column: 4800 + 4 * 1290 = 9960, which is kTotalLeft. A
// new step or width has to move the total column too, or the borders no longer meet.
constexpr int kItemLeft = 4800, kItemStep = 1290, kItemWidth = 1290;
constexpr int kTotalLeft = 9960, kTotalWidth = 1455;
constexpr int kRowHeight = 360, kVolumeRowHeight = 495;
// The tops step by kRowHeight, so the bordered rows touch. The volume row is taller and comes
// last, ending at 3480 + 495 = 3975, above the button at 4320.
constexpr int kHeadTop = 2040, kNameTop = 2400, kVtTop = 2760, kAreaTop = 3120, kVolumeTop = 3480;
constexpr int kPanelTop = 5880;
constexpr ControlStyle kHeadingStyle{.points = 12, .bold = true};
constexpr ControlStyle kCell{.valign = VAlign::Middle, .border = Border::Single};
constexpr ControlStyle kNumberCell{.align = Align::Right, .valign = VAlign::Middle, .border = Border::Single};
constexpr ControlStyle kCentreCell{.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single};

// The list is built on the first call and shared afterwards. Its captions come from constants of
// static storage, so the c_str() pointers stay valid as long as the rows.
const std::vector<ControlRow>& Rows()
{
    static const std::vector<ControlRow> rows = [] {
        // The total heading is two rows high because names have no total: it covers the heading
        // and name rows and ends at 2040 + 720 = 2760, where the Vt row begins. Unit volumes are
        // not summed either, so that row's total cell holds kTaisaNoTotal.
        std::vector<ControlRow> r = {
            Styled({"Label1_1", ControlKind::Label, kTaisaRemovalCaption.c_str(), {480, 120, 5295, 375}}, kHeadingStyle),
            {"Label4", ControlKind::Label, kTaisaRemovalHeading.c_str(), {1560, 1320, 5400, 270}},
            TaisaRaisedThree("Label60", "Label4", kTaisaRemovalHeading),
            {"Label2", ControlKind::Label, kTaisaCountCaption.c_str(), {2040, 1710, 780, 270}},
            {"Text1", ControlKind::NumericField, "", {2880, 1680, 400, 285}, "", kAllLayouts, 0},
            {"Label5", ControlKind::Label, kTaisaRemovalYearsCaption.c_str(), {3480, 1710, 1740, 270}},
            {"Text2", ControlKind::NumericField, "", {5280, 1680, 460, 285}, "", kAllLayouts, 1},
            Styled({"Label23", ControlKind::Label, "", {kRowHeadLeft, kHeadTop, kRowHeadWidth, kRowHeight}}, kCell),
            Styled({"Label30", ControlKind::Label, kTaisaRemovalTotalHeading.c_str(),
                    {kTotalLeft, kHeadTop, kTotalWidth, 2 * kRowHeight}},
                   kCell),
            Styled({"Label6", ControlKind::Label, kTaisaNameRow.c_str(), {kRowHeadLeft, kNameTop, kRowHeadWidth, kRowHeight}},
                   kCell),
            Styled({"Label12", ControlKind::Label, kTaisaRemovalVtRow.c_str(), {kRowHeadLeft, kVtTop, kRowHeadWidth, kRowHeight}},
                   kCell),
            TaisaRaisedThree("Label56", "Label12", kTaisaRemovalVtRow, kRowHeight),
            Styled({"Label26", ControlKind::Label, kTaisaNoTotal.c_str(), {kTotalLeft, kVtTop, kTotalWidth, kRowHeight}},
                   kCentreCell),
            Styled({"Label17", ControlKind::Label, kTaisaRemovalAreaRow.c_str(),
                    {kRowHeadLeft, kAreaTop, kRowHeadWidth, kRowHeight}},
                   kCell),
            Styled({kTaisaTotalAreaLabel, ControlKind::Label, "", {kTotalLeft, kAreaTop, kTotalWidth, kRowHeight}},
                   kNumberCell),
            Styled({"Label20", ControlKind::Label, kTaisaRemovalVolumeRow.c_str(),
                    {kRowHeadLeft, kVolumeTop, kRowHeadWidth, kVolumeRowHeight}},
                   kCell),
            TaisaRaisedThree("Label57", "Label20", kTaisaRemovalVolumeRow, kVolumeRowHeight),
            Styled({kTaisaTotalVolumeLabel, ControlKind::Label, "", {kTotalLeft, kVolumeTop, kTotalWidth, kVolumeRowHeight}},
                   kNumberCell),
            {kTaisaCalcButtonName, ControlKind::CommandButton, kTaisaCalcButton.c_str(), {6120, 4320, 1455, 615}, "",
             kAllLayouts, 14},
        };
        // Listed one by one because the numbers skip 26, the name of the Vt row's total cell.
        const char* heads[4] = {"Label25", "Label27", "Label28", "Label29"};
        for (int i = 0; i < 4; ++i) {
            const int left = kItemLeft + i * kItemStep;
            r.push_back(Styled({heads[i], ControlKind::Label, kTaisaItemHeadings[i].c_str(),
                                {left, kHeadTop, kItemWidth, kRowHeight}},
                               kCentreCell));
            // The name comes from the header's array, so the window and the code that fills the
            // volumes share one spelling.
            r.push_back(Styled({kTaisaVolumeLabels[i].c_str(), ControlKind::Label, "",
                                {left, kVolumeTop, kItemWidth, kVolumeRowHeight}},
                               kNumberCell));
        }
        static const char* names[3][4] = {{"Text3_0", "Text3_1", "Text3_2", "Text3_3"},
                                           {"Text4_0", "Text4_1", "Text4_2", "Text4_3"},
                                           {"Text5_0", "Text5_1", "Text5_2", "Text5_3"}};
        // Same order as the rows of `names`: names, unit volumes, areas.
        const int tops[3] = {kNameTop, kVtTop, kAreaTop};
        // The closing number continues from Text2's 1: names take 2..5, unit volumes 6..9, areas
        // 10..13. The last area gives 2 + 4 * 2 + 3 = 13, just before the button's 14, so another
        // row or item would collide with it.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i)
                r.push_back({names[row][i], row == 0 ? ControlKind::NameField : ControlKind::NumericField, "",
                             {kItemLeft + i * kItemStep, tops[row], kItemWidth, kRowHeight}, "", kAllLayouts,
                             2 + 4 * row + i});
        return r;
    }();
    return rows;
}

}  // namespace

SedimentRemovalForm::SedimentRemovalForm(SedimentRemoval& screen, Prompt& prompt, const ScreenExit& exit,
                                         QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    setExit(exit);
    // The controls have to exist before the form is started and refreshed, since both work on them
    // by name.
    BuildTaisaMethodForm(*this, kSedimentByRemovalScreen, Rows(), screen_, kPanelTop);
    StartTaisaMethodForm(*this, screen_);
    refreshForm();
    centre();
}

void SedimentRemovalForm::refresh()
{
    RefreshTaisaMethodForm(*this, screen_);
}

}  // namespace kelvo::gui
