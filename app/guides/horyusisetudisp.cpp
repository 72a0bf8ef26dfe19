// The input help window of the outlet facilities (see horyusisetudisp.h).
#include "app/guides/horyusisetudisp.h"

#include <string>

#include "report/figures/guidesketches.h"
#include "report/figures/guidetexts.h"
#include "core/model/runvalues.h"
#include "core/vb/vbtext.h"
#include "gui/sketchpicture.h"

namespace kelvo::gui {

namespace {

// The window captions of the frames.
const std::string kFrameCaptions[kOutletHelpFrames] = {
    "０．雨降後のｵﾘﾌｨｽ高変更(榊野市)",
    "１．矩形オリフィス",
    "２．円形オリフィス",
    "３．浸透(一定量差引モデル)",
    "４．ポンプ",
    "５．浸透トレンチ(貯留浸透モデル)",
    "６．穴無底(施設のない池底)",
    "７．台形オリフィス(洪水吐のみ)",
};
// The lateral-overflow pond's list numbers the pump third.
const std::string kLateralPumpCaption = "３．ポンプ";

constexpr int16_t kLateralPondTypeStorage = 11, kLateralPondTypeInfiltration = 12;

// Places (twips): every frame at one spot, its sketch inside.
constexpr int kFrameLeft = 600, kFrameTop = 480, kFrameWidth = 8700, kFrameHeight = 4560;
constexpr int kClientWidth = 9900, kClientHeight = 5760;

#define OUTLET_FRAME(k)                                                                                              \
    {"Frame1_" #k, ControlKind::Frame, kOutletHelpFrame.c_str(), {kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight}}, \
        {"Picture1_" #k, ControlKind::Custom, "", {150, 300, kOutletSketchWidth, kOutletSketchHeight}, "Frame1_" #k}

const ControlRow kControls[] = {
    OUTLET_FRAME(0), OUTLET_FRAME(1), OUTLET_FRAME(2), OUTLET_FRAME(3),
    OUTLET_FRAME(4), OUTLET_FRAME(5), OUTLET_FRAME(6), OUTLET_FRAME(7),
    {"Command1", ControlKind::CommandButton, kGuideCloseCaption.c_str(), {8100, 5160, 1200, 450}, "", kAllLayouts, 0},
};
#undef OUTLET_FRAME

std::string FrameName(int frame) { return "Frame1_" + std::to_string(frame); }

}  // namespace

std::optional<OutletHelpChoice> ChooseOutletHelp(int n, bool lateralPond, bool orificeRaiseRule)
{
    if (lateralPond) {
        switch (n) {
        case 2: return OutletHelpChoice{1, kFrameCaptions[1]};
        case 3: return OutletHelpChoice{2, kFrameCaptions[2]};
        case 4: return OutletHelpChoice{4, kLateralPumpCaption};
        case 5: return OutletHelpChoice{6, kFrameCaptions[6]};
        default: return std::nullopt;
        }
    }
    if (n == 1 && !orificeRaiseRule) return std::nullopt;
    if (n < 1 || n > kOutletHelpFrames) return std::nullopt;
    return OutletHelpChoice{n - 1, kFrameCaptions[n - 1]};
}

bool IsSecondModeLateralPond(const Model& m)
{
    const int16_t type = m.PondType(m.CurStage, m.CurPond);
    return m.ProductMode == kProductLateral && (type == kLateralPondTypeStorage || type == kLateralPondTypeInfiltration);
}

OutletHelpWindow::OutletHelpWindow(const Model& m, const std::string& tag, QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("horyusisetuDisp"));
    setWindowTitle(QString::fromStdString(kOutletHelpFrame));  // kept for an index without a frame
    build(kControls, [](const ControlRow& row, QWidget& parent) -> QWidget* {
        const int frame = std::stoi(std::string(row.name).substr(9));
        auto* picture = new SketchPicture(&parent);
        picture->setFrameShape(QFrame::NoFrame);
        picture->setSketch([frame](report::DrawSurface& s) { DrawOutletFacility(s, frame); });
        return picture;
    });
    setClientSize(kClientWidth, kClientHeight);
    onClick("Command1", [this] { accept(); });

    // the index as text, read as the old Val read it ("3", " 3", "3abc" all give 3)
    const double n = Val(tag);
    const bool whole = n == static_cast<int>(n);
    choice_ = whole ? ChooseOutletHelp(static_cast<int>(n), IsSecondModeLateralPond(m), m.OrificeRaiseRule != 0)
                    : std::nullopt;
    if (choice_) setWindowTitle(QString::fromStdString(choice_->caption));
    refreshForm();
    centre();
}

void OutletHelpWindow::refresh()
{
    for (int k = 0; k < kOutletHelpFrames; ++k) setShown(FrameName(k), choice_ && choice_->frame == k);
}

void ShowOutletHelp(QWidget* parent, const Model& m, int listIndex)
{
    OutletHelpWindow window(m, std::to_string(listIndex), parent);
    window.exec();
}

}  // namespace kelvo::gui
