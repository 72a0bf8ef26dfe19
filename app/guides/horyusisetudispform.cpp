// The input help window of the outlet facilities (see horyusisetudispform.h).
#include "app/guides/horyusisetudispform.h"

#include <string>

#include "report/figures/guidesketches.h"
#include "report/figures/guidetexts.h"
#include "gui/sketchpicture.h"

namespace kelvo::gui {

using report::DrawOutletFacility;
using report::kGuideCloseCaption;
using report::kOutletHelpFrame;
using report::kOutletSketchHeight;
using report::kOutletSketchWidth;

namespace {

// Places (twips): every frame at one spot, its sketch inside.
constexpr int kFrameLeft = 600, kFrameTop = 480, kFrameWidth = 8700, kFrameHeight = 4560;
// The width leaves 600 on both sides of the frames (600 + 8700 + 600); the close button ends at
// 8100 + 1200 = 9300, flush with their right edge.
constexpr int kClientWidth = 9900, kClientHeight = 5760;

// Makes two rows, a frame and the picture inside it. The argument must be a literal digit, because
// #k turns it into the end of both names.
#define OUTLET_FRAME(k)                                                                                              \
    {"Frame1_" #k, ControlKind::Frame, kOutletHelpFrame.c_str(), {kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight}}, \
        {"Picture1_" #k, ControlKind::Custom, "", {150, 300, kOutletSketchWidth, kOutletSketchHeight}, "Frame1_" #k}

const ControlRow kControls[] = {
    OUTLET_FRAME(0), OUTLET_FRAME(1), OUTLET_FRAME(2), OUTLET_FRAME(3),
    OUTLET_FRAME(4), OUTLET_FRAME(5), OUTLET_FRAME(6), OUTLET_FRAME(7),
    {"Command1", ControlKind::CommandButton, kGuideCloseCaption.c_str(), {8100, 5160, 1200, 450}, "", kAllLayouts, 0},
};
#undef OUTLET_FRAME

// Must build the same names as OUTLET_FRAME, since refresh() finds the frames by them.
std::string FrameName(int frame) { return "Frame1_" + std::to_string(frame); }

}  // namespace

OutletHelpWindow::OutletHelpWindow(const Model& m, const std::string& tag, QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("horyusisetuDisp"));
    setWindowTitle(QString::fromStdString(kOutletHelpFrame));  // kept for an index without a frame
    build(kControls, [](const ControlRow& row, QWidget& parent) -> QWidget* {
        // "Picture1_" has nine characters, so "Picture1_3" leaves "3". A Custom row whose name has
        // no number there would make std::stoi throw.
        const int frame = std::stoi(std::string(row.name).substr(9));
        auto* picture = new SketchPicture(&parent);
        picture->setFrameShape(QFrame::NoFrame);
        // The frame number is captured by value because the drawing function outlives this call.
        picture->setSketch([frame](report::DrawSurface& s) { DrawOutletFacility(s, frame); });
        return picture;
    });
    setClientSize(kClientWidth, kClientHeight);
    onClick("Command1", [this] { accept(); });

    // Must be set before refreshForm(), as refresh() reads it to pick the frame.
    choice_ = OutletHelpForTag(m, tag);
    if (choice_) setWindowTitle(QString::fromStdString(choice_->caption));
    refreshForm();
    centre();
}

void OutletHelpWindow::refresh()
{
    // All eight frames share one spot, so at most one may be visible; without a choice all are
    // hidden.
    for (int k = 0; k < kOutletHelpFrames; ++k) setShown(FrameName(k), choice_ && choice_->frame == k);
}

void ShowOutletHelp(QWidget* parent, const Model& m, int listIndex)
{
    // The index travels as text and is parsed back: 3 becomes "3", then frame 2 for an ordinary
    // pond. exec() blocks until the window closes, so a local object is enough.
    OutletHelpWindow window(m, std::to_string(listIndex), parent);
    window.exec();
}

}  // namespace kelvo::gui
