// The design guide windows of combined facilities (see sintodispform.h).
#include "app/guides/sintodispform.h"

#include <QPlainTextEdit>
#include <string>

#include "report/figures/guidesketches.h"
#include "report/figures/guidetexts.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"

namespace kelvo::gui {

using report::DrawSinto2Case;
using report::DrawSintoCase;
using report::ProcedureText;
using report::kGuideCaseFrame;
using report::kGuideCloseCaption;
using report::kGuideStepsHead;
using report::kSinto2Case;
using report::kSinto2GuideCaption;
using report::kSinto2Steps;
using report::kSintoCaseOptions;
using report::kSintoCases;
using report::kSintoGroupHeadings;
using report::kSintoGuideCaption;
using report::kSintoPictureHeight;
using report::kSintoPictureWidth;
using report::kSintoSteps;
using report::kSintoStepsLeft;

namespace {

// SintoDisp (twips).
constexpr int kClientWidth = 12360, kClientHeight = 8640;
// The picture starts 80 twips below the case frame, which ends at 60 + 2380 = 2440.
constexpr int kPictureLeft = 480, kPictureTop = 2520;
// Also the step between the rows of the case frame: 280, 535, 790 and so on to 2065. The last row
// ends at 2320, inside the frame's 2380; one more row needs a higher frame and everything below it
// moved down.
constexpr int kRow = 255;  // a heading or option of the case frame
constexpr int kOptionLeft = 360, kHeadingLeft = 240, kRowWidth = 11400;
// These places count from the picture's corner, not the window's, because the heading and the box
// are children of the picture.
constexpr int kStepsTop = 900, kStepsBoxTop = 1200, kStepsWidth = 5820, kStepsHeight = 4080;
constexpr int kCloseLeft = 10920, kCloseTop = 8040, kCloseWidth = 1200, kCloseHeight = 450;

// SintoDisp2 (twips): its picture stands higher, under a frame of one option.
constexpr int kClient2Height = 7560;
// The picture stands 1080 twips higher than in SintoDisp (2520 - 1440). The button (8040 - 6960)
// and the client height (8640 - 7560) shrink by the same 1080, so the three values must move
// together.
constexpr int kPicture2Top = 1440;
constexpr int kClose2Top = 6960;

// Must give the same names as SINTO_PICTURE, since refresh() finds the pictures by them.
std::string PictureName(int kase) { return "Picture" + std::to_string(kase); }

// The three rows of case k: the picture, and on it the heading and the procedure box, which name
// the picture as their parent and so appear and vanish with it. The case number at the end of the
// names "Picture" and "Text1_" is data: GuideParts reads it back to choose the sketch and the
// procedure.
#define SINTO_PICTURE(k)                                                                                             \
    {"Picture" #k, ControlKind::Custom, "", {kPictureLeft, kPictureTop, kSintoPictureWidth, kSintoPictureHeight}},   \
        {"lblSteps_" #k, ControlKind::Label, kGuideStepsHead.c_str(), {kSintoStepsLeft, kStepsTop, 1200, kRow},      \
         "Picture" #k},                                                                                              \
        {"Text1_" #k, ControlKind::Custom, "", {kSintoStepsLeft, kStepsBoxTop, kStepsWidth, kStepsHeight}, "Picture" #k}

// The options stand under three group headings (cases 1 to 3, case 4, case 5) but form one
// numbering. The five pictures share one place, so no more than one may be visible at a time.
const ControlRow kSintoControls[] = {
    {"Frame1", ControlKind::Frame, kGuideCaseFrame.c_str(), {240, 60, 11880, 2380}},
    {"Label1", ControlKind::Label, kSintoGroupHeadings[0].c_str(), {kHeadingLeft, 280, kRowWidth, kRow}, "Frame1"},
    {"Option1_1", ControlKind::OptionButton, kSintoCaseOptions[0].c_str(), {kOptionLeft, 535, kRowWidth, kRow}, "Frame1", kAllLayouts, 0},
    {"Option1_2", ControlKind::OptionButton, kSintoCaseOptions[1].c_str(), {kOptionLeft, 790, kRowWidth, kRow}, "Frame1", kAllLayouts, 1},
    {"Option1_3", ControlKind::OptionButton, kSintoCaseOptions[2].c_str(), {kOptionLeft, 1045, kRowWidth, kRow}, "Frame1", kAllLayouts, 2},
    {"Label2", ControlKind::Label, kSintoGroupHeadings[1].c_str(), {kHeadingLeft, 1300, kRowWidth, kRow}, "Frame1"},
    {"Option1_4", ControlKind::OptionButton, kSintoCaseOptions[3].c_str(), {kOptionLeft, 1555, kRowWidth, kRow}, "Frame1", kAllLayouts, 3},
    {"Label3", ControlKind::Label, kSintoGroupHeadings[2].c_str(), {kHeadingLeft, 1810, kRowWidth, kRow}, "Frame1"},
    {"Option1_5", ControlKind::OptionButton, kSintoCaseOptions[4].c_str(), {kOptionLeft, 2065, kRowWidth, kRow}, "Frame1", kAllLayouts, 4},
    SINTO_PICTURE(1),
    SINTO_PICTURE(2),
    SINTO_PICTURE(3),
    SINTO_PICTURE(4),
    SINTO_PICTURE(5),
    {"Command1", ControlKind::CommandButton, kGuideCloseCaption.c_str(), {kCloseLeft, kCloseTop, kCloseWidth, kCloseHeight}, "", kAllLayouts, 5},
};
#undef SINTO_PICTURE

// Uses the same control names as SintoDisp with case number 1, so GuideParts serves both windows
// unchanged.
const ControlRow kSinto2Controls[] = {
    {"Frame1", ControlKind::Frame, kGuideCaseFrame.c_str(), {240, 60, 11880, 780}},
    {"Option1_1", ControlKind::OptionButton, kSinto2Case.c_str(), {kOptionLeft, 330, kRowWidth, kRow}, "Frame1", kAllLayouts, 0},
    {"Picture1", ControlKind::Custom, "", {kPictureLeft, kPicture2Top, kSintoPictureWidth, kSintoPictureHeight}},
    {"lblSteps_1", ControlKind::Label, kGuideStepsHead.c_str(), {kSintoStepsLeft, kStepsTop, 1200, kRow}, "Picture1"},
    {"Text1_1", ControlKind::Custom, "", {kSintoStepsLeft, kStepsBoxTop, kStepsWidth, kStepsHeight}, "Picture1"},
    {"Command1", ControlKind::CommandButton, kGuideCloseCaption.c_str(), {kCloseLeft, kClose2Top, kCloseWidth, kCloseHeight}, "", kAllLayouts, 1},
};

// The procedure box: multi-line, read-only, lines as written (a wider line scrolls).
QWidget* StepsBox(QWidget& parent, const std::vector<std::string>& steps)
{
    // Qt's parent ownership deletes the box together with `parent`; nobody else has to free it.
    auto* box = new QPlainTextEdit(&parent);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString text = QString::fromStdString(ProcedureText(steps));
    // Text with CR LF breaks is brought to LF alone before it goes into the box.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(text);
    return box;
}

// Makes the pictures and procedure boxes of a guide: `sketch` draws picture k, `steps` gives its procedure.
FormCore::ControlFactory GuideParts(std::function<void(report::DrawSurface&, int)> sketch,
                                    std::function<const std::vector<std::string>&(int)> steps)
{
    // The two functions are captured by copy because the factory is used after GuideParts has
    // returned. It tells its controls apart by name alone: whatever does not start with "Picture"
    // is taken for a procedure box, so another Custom row needs a branch of its own here.
    return [sketch, steps](const ControlRow& row, QWidget& parent) -> QWidget* {
        const std::string name = row.name;
        if (name.starts_with("Picture")) {
            // Skips the 7 characters of "Picture": "Picture3" gives 3. A name without a number
            // there would make std::stoi throw.
            const int k = std::stoi(name.substr(7));
            auto* picture = new SketchPicture(&parent);
            // The case number is captured by value, so each picture keeps drawing its own case
            // whichever one is chosen later.
            picture->setSketch([sketch, k](report::DrawSurface& s) { sketch(s, k); });
            return picture;
        }
        // Skips the 6 characters of "Text1_": "Text1_4" gives 4, and the steps of case 4 are
        // fetched.
        return StepsBox(parent, steps(std::stoi(name.substr(6))));
    };
}

}  // namespace

// `cases_` keeps a reference to `memory.sintoCase`, so `memory` must outlive the window. A choice
// is written there at once, not when the window closes.
SintoGuideWindow::SintoGuideWindow(GuideMemory& memory, QWidget* parent)
    : Form(parent), cases_(memory.sintoCase, kSintoCases)
{
    setObjectName(QStringLiteral("SintoDisp"));
    setWindowTitle(QString::fromStdString(kSintoGuideCaption));
    // Cases count from 1 and the array from 0, so case 5 takes kSintoSteps[4].
    build(kSintoControls, GuideParts(DrawSintoCase, [](int k) -> const std::vector<std::string>& { return kSintoSteps[k - 1]; }));
    setClientSize(kClientWidth, kClientHeight);

    // The number beside each option is the case it stands for and must equal the number in the
    // picture's name.
    OptionGroup& group = optionGroup({{"Option1_1", 1}, {"Option1_2", 2}, {"Option1_3", 3}, {"Option1_4", 4}, {"Option1_5", 5}});
    onChoice(group, [this](int k) { cases_.choose(k); });
    onClick("Command1", [this] { accept(); });

    // Comes after onChoice, because the choice has to reach GuideCases::choose: nothing else here
    // sets the shown case, and while it is 0 refresh() shows no picture. With nothing remembered,
    // case 1 is selected; with 4 remembered, case 4.
    group.select(cases_.caseOnLoad());
    refreshForm();
    centre();
}

// Derives the visibility of all pictures from the shown case alone, so it can run again at any
// time with the same result.
void SintoGuideWindow::refresh()
{
    // With case 3 shown, Picture3 is visible and the other four are hidden.
    for (int k = 1; k <= kSintoCases; ++k) setShown(PictureName(k), k == cases_.shown());
}

// With a single case, caseOnLoad() gives 1 whatever is remembered. The constructor keeps the order
// of SintoDisp all the same: build, connect, then select.
Sinto2GuideWindow::Sinto2GuideWindow(GuideMemory& memory, QWidget* parent)
    : Form(parent), cases_(memory.sinto2Case, 1)
{
    setObjectName(QStringLiteral("SintoDisp2"));
    setWindowTitle(QString::fromStdString(kSinto2GuideCaption));
    // The case number is ignored in both functions, as there is one sketch and one procedure.
    build(kSinto2Controls, GuideParts([](report::DrawSurface& s, int) { DrawSinto2Case(s); },
                                      [](int) -> const std::vector<std::string>& { return kSinto2Steps; }));
    setClientSize(kClientWidth, kClient2Height);

    OptionGroup& group = optionGroup({{"Option1_1", 1}});
    onChoice(group, [this](int k) { cases_.choose(k); });
    onClick("Command1", [this] { accept(); });

    group.select(cases_.caseOnLoad());
    refreshForm();
    centre();
}

// The picture stays hidden until the load has chosen case 1.
void Sinto2GuideWindow::refresh() { setShown("Picture1", cases_.shown() == 1); }

void ShowSintoGuide(QWidget* parent, GuideMemory& memory)
{
    // The window lives on the stack and is gone on return, while the chosen case stays in `memory`
    // for the next opening, however the window was closed.
    SintoGuideWindow window(memory, parent);
    window.exec();
}

void ShowSinto2Guide(QWidget* parent, GuideMemory& memory)
{
    // Uses the other field of the same `memory`, so the two guides remember their cases
    // independently.
    Sinto2GuideWindow window(memory, parent);
    window.exec();
}

}  // namespace kelvo::gui
