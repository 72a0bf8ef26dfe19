// The caution window of the peak-cut method (see tippeakcut.h).
#include "app/guides/tippeakcut.h"

#include "report/figures/guidetexts.h"

namespace kelvo::gui {

using report::kPeakCutTipCaption;
using report::kPeakCutTipLines;
using report::kPeakCutTipSubtitle;
using report::kPeakCutTipTitle;

namespace {

// Places (twips).
constexpr int kClientWidth = 10440, kClientHeight = 3240;
// Counted from the corner of picTip: the texts end at 240 + 9720 = 9960, inside its width of
// 10200.
constexpr int kTextLeft = 240, kTextWidth = 9720, kRow = 300;

// The three caution lines stand 390 twips apart, and the last ends at 2100 of the box's 2400, so a
// fourth line needs a higher box, button place and window. The button is centred: 4620 + 1200 +
// 4620 = 10440, the client width.
const ControlRow kControls[] = {
    {"picTip", ControlKind::PictureBox, "", {120, 120, 10200, 2400}},
    {"lblTitle", ControlKind::Label, kPeakCutTipTitle.c_str(), {kTextLeft, 150, kTextWidth, kRow}, "picTip"},
    {"lblSubtitle", ControlKind::Label, kPeakCutTipSubtitle.c_str(), {kTextLeft, 630, kTextWidth, kRow}, "picTip"},
    {"lblTipText_0", ControlKind::Label, kPeakCutTipLines[0].c_str(), {kTextLeft, 1020, kTextWidth, kRow}, "picTip"},
    {"lblTipText_1", ControlKind::Label, kPeakCutTipLines[1].c_str(), {kTextLeft, 1410, kTextWidth, kRow}, "picTip"},
    {"lblTipText_2", ControlKind::Label, kPeakCutTipLines[2].c_str(), {kTextLeft, 1800, kTextWidth, kRow}, "picTip"},
    {"cmdOK", ControlKind::CommandButton, "OK", {4620, 2640, 1200, 450}, "", kAllLayouts, 0},
};

}  // namespace

// The window has no state of its own: its texts are set once by the table and nothing is read back
// from it.
PeakCutTipWindow::PeakCutTipWindow(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmTipPeakCut"));
    setWindowTitle(QString::fromStdString(kPeakCutTipCaption));
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);
    // Ends the exec() in ShowPeakCutTip.
    onClick("cmdOK", [this] { accept(); });
    refreshForm();
    centre();
}

void ShowPeakCutTip(QWidget* parent)
{
    // The result of exec() is not used: the window only informs, so closing it in another way than
    // by "OK" makes no difference to the caller.
    PeakCutTipWindow window(parent);
    window.exec();
}

}  // namespace kelvo::gui
