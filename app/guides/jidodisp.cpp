// The design guide window of the automatic calculation (see jidodisp.h).
#include "app/guides/jidodisp.h"

#include <string>

#include "report/figures/guidesketches.h"
#include "report/figures/guidetexts.h"
#include "gui/sketchpicture.h"

namespace kelvo::gui {

using report::BreakAtBlankRuns;
using report::DrawAutoPattern;
using report::kAutoGuideCaption;
using report::kAutoNotes;
using report::kAutoNotesFrame;
using report::kAutoPatternHeight;
using report::kAutoPatternWidth;
using report::kAutoSteps;
using report::kAutoStepsFrame;
using report::kGuideCloseCaption;

namespace {

// Places (twips).
constexpr int kClientWidth = 12600, kClientHeight = 9870;
// The height must hold the lowest label of both frames: Label1_3 ends at 1200 + 255 = 1455 and
// Label2_2 at 1050 + 480 = 1530.
constexpr int kFrameTop = 120, kFrameHeight = 1600;
// The steps frame ends at 120 + 6480 = 6600, leaving 120 before the notes frame at 6720.
constexpr int kStepsLeft = 120, kStepsWidth = 6480;
// Ends at 6720 + 5760 = 12480, again 120 short of the client width.
constexpr int kNotesLeft = 6720, kNotesWidth = 5760;
// kTwoRows is for notes that wrap; Label2_1 ends at 570 + 480 = 1050, exactly where Label2_2
// begins, so a third line would not fit.
constexpr int kRow = 255, kTwoRows = 480;
// The steps between the corners limit the pictures: beyond 6360 - 120 = 6240 wide or 5580 - 1860 =
// 3720 high they would overlap. The upper row starts below the frames, which end at 1720.
constexpr int kPatternLeft = 120, kPatternRight = 6360, kPatternUpper = 1860, kPatternLower = 5580;

// The Label2 captions are empty here because the constructor sets them after wrapping their text.
const ControlRow kControls[] = {
    {"Frame1", ControlKind::Frame, kAutoStepsFrame.c_str(), {kStepsLeft, kFrameTop, kStepsWidth, kFrameHeight}},
    {"Label1_0", ControlKind::Label, kAutoSteps[0].c_str(), {120, 300, kStepsWidth - 240, kRow}, "Frame1"},
    {"Label1_1", ControlKind::Label, kAutoSteps[1].c_str(), {120, 600, kStepsWidth - 240, kRow}, "Frame1"},
    {"Label1_2", ControlKind::Label, kAutoSteps[2].c_str(), {120, 900, kStepsWidth - 240, kRow}, "Frame1"},
    {"Label1_3", ControlKind::Label, kAutoSteps[3].c_str(), {120, 1200, kStepsWidth - 240, kRow}, "Frame1"},
    {"Frame2", ControlKind::Frame, kAutoNotesFrame.c_str(), {kNotesLeft, kFrameTop, kNotesWidth, kFrameHeight}},
    {"Label2_0", ControlKind::Label, "", {120, 300, kNotesWidth - 240, kRow}, "Frame2"},
    {"Label2_1", ControlKind::Label, "", {120, 570, kNotesWidth - 240, kTwoRows}, "Frame2"},
    {"Label2_2", ControlKind::Label, "", {120, 1050, kNotesWidth - 240, kTwoRows}, "Frame2"},
    // the patterns: none (upper left), smallest orifice (lower left), smallest volume (upper
    // right), a given orifice (lower right)
    {"Picture1", ControlKind::Custom, "", {kPatternLeft, kPatternUpper, kAutoPatternWidth, kAutoPatternHeight}},
    {"Picture2", ControlKind::Custom, "", {kPatternLeft, kPatternLower, kAutoPatternWidth, kAutoPatternHeight}},
    {"Picture3", ControlKind::Custom, "", {kPatternRight, kPatternUpper, kAutoPatternWidth, kAutoPatternHeight}},
    {"Picture4", ControlKind::Custom, "", {kPatternRight, kPatternLower, kAutoPatternWidth, kAutoPatternHeight}},
    {"Command1", ControlKind::CommandButton, kGuideCloseCaption.c_str(), {11280, 9300, 1200, 450}, "", kAllLayouts, 0},
};

}  // namespace

AutoGuideWindow::AutoGuideWindow(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("JidoDisp"));
    setWindowTitle(QString::fromStdString(kAutoGuideCaption));
    build(kControls, [](const ControlRow& row, QWidget& parent) -> QWidget* {
        // Takes the digits after "Picture", so "Picture3" gives pattern 3. Patterns count from 1,
        // and a new Custom row needs a name of the same form or std::stoi throws.
        const int pattern = std::stoi(std::string(row.name).substr(7));
        auto* picture = new SketchPicture(&parent);
        // Captures the pattern by value, since the drawing runs after this function has returned.
        picture->setSketch([pattern](report::DrawSurface& s) { DrawAutoPattern(s, pattern); });
        return picture;
    });
    setClientSize(kClientWidth, kClientHeight);
    // the notes wrap where their blank runs stand
    for (int k = 0; k < 3; ++k) setCaption("Label2_" + std::to_string(k), BreakAtBlankRuns(kAutoNotes[k]));
    // accept() ends the exec() in ShowAutoGuide.
    onClick("Command1", [this] { accept(); });
    refreshForm();
    centre();
}

void ShowAutoGuide(QWidget* parent)
{
    // The window lives on the stack and is destroyed on return, which is fine because exec() does
    // not return before it is closed.
    AutoGuideWindow window(parent);
    window.exec();
}

}  // namespace kelvo::gui
