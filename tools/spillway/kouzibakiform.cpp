// The spillway screen's window (see kouzibakiform.h).
#include "tools/spillway/kouzibakiform.h"

namespace kelvo::gui {

namespace {

// Adds to the shared spillway-and-weir window what the spillway tool alone shows: the choice
// between the general spillway and the drain tower, and the drain tower's two frames. The controls
// are plain data here; the base window builds, binds and refreshes them, so no event handling
// stands in this code. The controller reaches a control by its name, in its field list and in its
// screen state, so a name changed in a row has to be changed there too.
constexpr int kRowHeight = 270, kBoxHeight = 300, kRight = 6720;
constexpr ControlStyle kValueStyle{.align = Align::Right, .border = Border::Single};

const SpillCaptions kCaptions{"洪水吐きおよび非越流部天端高の設計", "流量係数（Ｃ） =", "(C≧1.8)", "一般的洪水吐き",
                              "越流頂標高(m)", "HHWL=", "一般的洪水吐き"};

// Tab numbers 3, 4, 19 and 20 fill the gaps the shared rows leave after 2 and after 18. Frame7
// lies exactly on the shared Frame9, and Frame10 on Frame8 (left edge 6720 + 4320 = 11040);
// chooseForm() shows one pair and hides the other. Text17 and Text18 write the same two model
// levels as Text10 and Text11.
std::vector<ControlRow> OwnRows()
{
    return {
        // the spillway form
        {"Frame1", ControlKind::Frame, "洪水吐き形状", {240, 1260, 6240, 600}},
        {"Option1", ControlKind::OptionButton, "一般的洪水吐き", {120, 240, 2400, kBoxHeight}, "Frame1", kAllLayouts, 3},
        {"Option2", ControlKind::OptionButton, "排水塔形式", {2700, 240, 2000, kBoxHeight}, "Frame1", kAllLayouts, 4},
        // the drain tower's levels and first diagram
        {"Frame7", ControlKind::Frame, "排水塔形式", {60, 6360, 6420, 2340}},
        {"Label63", ControlKind::Label, "天端標高(m)", {600, 300, 1500, kRowHeight}, "Frame7"},
        {"Label64", ControlKind::Label, "EL", {180, 660, 360, kRowHeight}, "Frame7"},
        {"Text17", ControlKind::NumericField, "", {600, 630, 960, kBoxHeight}, "Frame7", kAllLayouts, 19},
        {"Label65", ControlKind::Label, "越流頂標高(m)", {3360, 300, 1800, kRowHeight}, "Frame7"},
        {"Label66", ControlKind::Label, "HWL", {2820, 660, 480, kRowHeight}, "Frame7"},
        {"Text18", ControlKind::NumericField, "", {3360, 630, 960, kBoxHeight}, "Frame7", kAllLayouts, 20},
        {"Label67", ControlKind::Label, "変曲点の越流水深H(m)と越流幅L(m)", {180, 1080, 6000, kRowHeight}, "Frame7"},
        {"Label68", ControlKind::Label, "L0=", {360, 1440, 600, kRowHeight}, "Frame7"},
        Styled({"Label45", ControlKind::Label, "", {1000, 1410, 1000, kBoxHeight}, "Frame7"}, kValueStyle),
        {"Label69", ControlKind::Label, "HHWL=", {2300, 1440, 700, kRowHeight}, "Frame7"},
        Styled({"Label59", ControlKind::Label, "", {3060, 1410, 1000, kBoxHeight}, "Frame7"}, kValueStyle),
        // the drain tower's sketch and second diagram
        {"Frame10", ControlKind::Frame, "排水塔形式", {kRight + 4320, 960, 2280, 3120}},
        {"Label55", ControlKind::Label, "L(越流幅)=一辺長×4=", {120, 300, 2040, kRowHeight}, "Frame10"},
        Styled({"Label5", ControlKind::Label, "", {900, 600, 1200, kBoxHeight}, "Frame10"}, kValueStyle),
        {"Label56", ControlKind::Label, "(一辺長)", {120, 1020, 1200, kRowHeight}, "Frame10"},
        {"Label57", ControlKind::Label, "H=", {120, 1440, 720, kRowHeight}, "Frame10"},
        Styled({"Label53", ControlKind::Label, "", {900, 1410, 1200, kBoxHeight}, "Frame10"}, kValueStyle),
        {"Label58", ControlKind::Label, "余裕=", {120, 1860, 720, kRowHeight}, "Frame10"},
        Styled({"Label54", ControlKind::Label, "", {900, 1830, 1200, kBoxHeight}, "Frame10"}, kValueStyle),
        {"Label70", ControlKind::Label, "HHWL=", {120, 2280, 720, kRowHeight}, "Frame10"},
        Styled({"Label46", ControlKind::Label, "", {900, 2250, 1200, kBoxHeight}, "Frame10"}, kValueStyle),
    };
}

}  // namespace

// The body is empty because the base constructor has already wired the controls and put the loaded
// values on them when it returns.
KouzibakiForm::KouzibakiForm(Kouzibaki& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : SpillForm(screen, prompt, exit, kCaptions, OwnRows(), kKouzibakiTitle.c_str(), parent)
{
}

}  // namespace kelvo::gui
