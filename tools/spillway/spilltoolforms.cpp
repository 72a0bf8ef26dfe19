// The windows of the spillway and overflow-weir tools (see spilltoolforms.h).
#include "tools/spillway/spilltoolforms.h"

#include <array>

#include "tools/spillway/spillsketch.h"

namespace kelvo::gui {

namespace {

// Describes how the spillway window and the weir window differ: captions, title and extra control
// rows. SpillToolForm hands its controller's law to SpillToolFormSetup, which picks an entry of
// kSetups, and that entry names the function that builds the tool's own rows. Positions are in
// twips, counted from the parent's corner where a row names a parent.
constexpr int kRowHeight = 270, kBoxHeight = 300;
constexpr ControlStyle kValueStyle{.align = Align::Right, .border = Border::Single};

// The spillway's own rows: the form options, and the drain tower's frames in the places of the
// general spillway's.
std::vector<ControlRow> SpillwayRows()
{
    // The caption's box is worked out from the same width and height the tower picture gets below,
    // and Label56 has that picture as parent. Sizing the picture differently here alone would part
    // the caption from its mark.
    const SpillSketchBox side = DrainTowerSideCaption(kSpillSketchWidth, kSpillSketchHeight);
    // The bordered value labels carry the names listed in kSpillTowerLabels, which Hbakikeisan and
    // Hhyoji write to, so a name changed here must change there too.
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
        // the drain tower's sketch (its side length captioned on the plan) and second diagram
        {"Frame10", ControlKind::Frame, "排水塔形式", {kSpillSketchFrameLeft, kSpillSketchFrameTop,
                                                      kSpillSketchFrameWidth, kSpillSketchFrameHeight}},
        {kSpillTowerPicture, ControlKind::Custom, "", {kSpillSketchLeft, kSpillSketchTop, kSpillSketchWidth,
                                                       kSpillSketchHeight}, "Frame10"},
        Styled({"Label56", ControlKind::Label, "一辺長", {side.left, side.top, side.width, side.height},
                kSpillTowerPicture},
               {.align = Align::Centre}),
        {"Label55", ControlKind::Label, "L(越流幅)=一辺長×4=", {120, 1530, 2040, kRowHeight}, "Frame10"},
        Styled({"Label5", ControlKind::Label, "", {900, 1800, 1200, kBoxHeight}, "Frame10"}, kValueStyle),
        {"Label57", ControlKind::Label, "H=", {120, 2160, 720, kRowHeight}, "Frame10"},
        Styled({"Label53", ControlKind::Label, "", {900, 2130, 1200, kBoxHeight}, "Frame10"}, kValueStyle),
        {"Label58", ControlKind::Label, "余裕=", {120, 2490, 720, kRowHeight}, "Frame10"},
        Styled({"Label54", ControlKind::Label, "", {900, 2460, 1200, kBoxHeight}, "Frame10"}, kValueStyle),
        {"Label70", ControlKind::Label, "HHWL=", {120, 2820, 720, kRowHeight}, "Frame10"},
        Styled({"Label46", ControlKind::Label, "", {900, 2790, 1200, kBoxHeight}, "Frame10"}, kValueStyle),
    };
}

// The weir's own rows: the legend of its formula.
std::vector<ControlRow> WeirRows()
{
    // Both legends solve Q = μ·L·H·√(2g·H) for H: squaring gives H³ = (1/2g)×(Q/μL)², the A of the
    // second row. With 2g = 19.6 and Q/μL = 4.427, A and H are both about 1.
    return {
        {"Label71", ControlKind::Label, "本間公式(完全越流時)", {240, 1290, 2400, kRowHeight}},
        {"Label72", ControlKind::Label, "H = {(1/2g)×(Q/μL)²}^(1/3)", {2760, 1290, 3600, kRowHeight}},
        {"Label73", ControlKind::Label, "基本公式", {240, 1590, 2400, kRowHeight}},
        {"Label74", ControlKind::Label, "A = (1/2g)×(Q/μL)²,  H = {A}^(1/3)", {2760, 1590, 3600, kRowHeight}},
    };
}

// The order matters: entry 0 is the spillway, entry 1 the weir. Headings and titles are pointers
// into the constant strings of spilltools.h, which are constructed before this table because the
// header defines them first.
const std::array<SpillFormSetup, 2> kSetups = {{
    {{kKouzibakiHeading.c_str(), "流量係数（Ｃ） =", "(C≧1.8)", "一般的洪水吐き", "越流頂標高(m)", "HHWL=", "HHWL",
      "一般的洪水吐き"},
     kKouzibakiTitle.c_str(),
     SpillwayRows},
    {{kEtsuryuZekiHeading.c_str(), "完全越流係数（μ） =", "(C=0.35)", "越流堰", "越流頂天端(m)", "HWL=", "HWL", "越流堰"},
     kEtsuryuZekiTitle.c_str(),
     WeirRows},
}};

}  // namespace

// A law other than Spillway gets the weir's entry, the same choice SpillToolSetup makes for the
// controller, so the two must change together.
const SpillFormSetup& SpillToolFormSetup(SpillFormula law) { return kSetups[law == SpillFormula::Spillway ? 0 : 1]; }

}  // namespace kelvo::gui
