// The overflow-weir screen's window (see etsuryuzekiform.h).
#include "tools/spillway/etsuryuzekiform.h"

namespace kelvo::gui {

namespace {

constexpr int kRowHeight = 270;

// The "(C=0.35)" is plain text and does not follow kOverflowCoefficient in etsuryuzeki.cpp, so a
// new default has to be entered in both places.
const SpillCaptions kCaptions{"越流堰の幅と水深計算", "完全越流係数（μ） =", "(C=0.35)", "越流堰", "越流頂天端(m)",
                              "HWL=", "越流堰"};

std::vector<ControlRow> OwnRows()
{
    return {
        // the weir formula
        {"Label71", ControlKind::Label, "本間公式(完全越流時)", {240, 1290, 2400, kRowHeight}},
        {"Label72", ControlKind::Label, "H = {(1/2g)×(Q/μL)²}^(1/3)", {2760, 1290, 3600, kRowHeight}},
        {"Label73", ControlKind::Label, "基本公式", {240, 1590, 2400, kRowHeight}},
        {"Label74", ControlKind::Label, "A = (1/2g)×(Q/μL)²,  H = {A}^(1/3)", {2760, 1590, 3600, kRowHeight}},
    };
}

}  // namespace

EtsuryuZekiForm::EtsuryuZekiForm(EtsuryuZeki& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : SpillForm(screen, prompt, exit, kCaptions, OwnRows(), kEtsuryuZekiTitle.c_str(), parent)
{
}

}  // namespace kelvo::gui
