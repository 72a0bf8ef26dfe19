// The side-weir conditions screen's window (see kelvo2isekijokenform.h).
#include "lateral/kelvo2isekijokenform.h"

#include <QTimer>

#include <string_view>

#include "chains/pondchains.h"
#include "gui/fonts.h"
#include "gui/optiongroup.h"
#include "gui/programicon.h"
#include "gui/sketchpicture.h"
#include "report/figures/sideweirsketches.h"

namespace kelvo::gui {

using report::DrawSideWeirPlan;
using report::DrawSideWeirProfile;
using report::DrawSideWeirSection;

namespace {

// The client area (twips); the window is 9720 twips high with its title bar.
constexpr int kClientWidth = 12975, kClientHeight = 9390;
constexpr double kScreenPoints = 9;
constexpr int kRow = 240;             // a caption's height, and the rows of the case table
constexpr int kFieldHeight = 300;
constexpr int kOptionHeight = 240;

// The figures' places.
constexpr TwipsPlace kProfile = {240, 480, 3960, 1380};
constexpr TwipsPlace kPlan = {240, 3360, 4200, 4560};
// The three figure places and the case table share their edges: 7560 + 5175 = 12735 is also the
// right edge of the case table (4560 + 8175), and the section ends at 1800 + 2940 = 4740, 240
// twips above the table's top at 4980. A figure made larger has to keep clear of that gap.
constexpr TwipsPlace kSection = {7560, 1800, 5175, 2940};

// The case table: columns across the frame at (kCaseLeft, 4980).
// Its title takes the first row, the heading the second, then one row a case.
constexpr int kCaseLeft = 4560, kCaseTop = 4980, kCaseWidth = 8175, kCaseHeight = 6 * kRow + 30;
// These columns count from the left edge of Frame2, not of the window, because the rows using them
// name Frame2 as parent. The slope column at 720 therefore stands at 4560 + 720 = 5280 in the
// window.
constexpr int kColCase = 120, kColDown = 720, kColUp = 2280, kColBounds = 3840;
constexpr int kSlopeColWidth = 1500, kBoundsColWidth = 4200;
// The two bounds stand under "完全" and "不完全" of the heading.
constexpr int kBound1 = kColBounds + 2070, kBound2 = kColBounds + 2880;
// Row -1 is the heading: 480 - 240 = 240, just under the frame's title. Row 0 starts at 480 and
// row 3 at 1200, so the last case ends at 1440 and leaves 30 of the frame's 1470. A fifth case
// needs a larger kCaseHeight, which also pushes the face-slope rows down.
constexpr int CaseRowTop(int row) { return 2 * kRow + row * kRow; }
// The face-slope rows below the case table.
constexpr int kFaceTop1 = kCaseTop + kCaseHeight + 60, kFaceTop2 = kFaceTop1 + 360;

// The names are the link to the rest of the form: MakeCustom picks a figure by them, and the
// constructor finds the option groups and the command buttons by the same strings, so a renamed
// row must be renamed there too. A row with a parent gives its place relative to that parent, and
// each frame is listed ahead of the rows that stand in it.
constexpr ControlRow kControls[] = {
    Styled({"Label1", ControlKind::Label, "横越流堰条件の入力", {4560, 120, 3600, 300}}, {.points = 12, .bold = true}),
    {"Picture1", ControlKind::Custom, "", kProfile},
    {"Picture2", ControlKind::Custom, "", kPlan},
    {"Picture3", ControlKind::Custom, "", kSection},

    // Fr and the velocity-head factor
    {"Label2", ControlKind::Label, " フルード数Fr(一般に1.0)=", {8160, 990, 2370, kRow}},
    {"Text9", ControlKind::NumericField, "", {10560, 960, 600, kFieldHeight}, "", kAllLayouts, 0},
    {"Label3", ControlKind::Label, " 流速水頭の補正係数(1.0､1.1)=", {8280, 1350, 2730, kRow}},
    {"Text10", ControlKind::NumericField, "", {11040, 1320, 600, kFieldHeight}, "", kAllLayouts, 1},
    // the width, the slope and the crest
    {"Label4", ControlKind::Label, "堰幅L(m)=", {1800, 1950, 930, kRow}},
    {"Text1", ControlKind::NumericField, "", {2760, 1920, 960, kFieldHeight}, "", kAllLayouts, 2},
    {"Frame1", ControlKind::Custom, "", {4320, 960, 3000, 420}},
    {"Option1", ControlKind::OptionButton, "河道縦断勾配", {60, 90, 1500, kOptionHeight}, "Frame1", kAllLayouts, 3},
    {"Option2", ControlKind::OptionButton, "独自勾配", {1620, 90, 1200, kOptionHeight}, "Frame1", kAllLayouts, 4},
    {"Label43", ControlKind::Label, "is=", {4560, 1470, 330, kRow}},
    {"Text4", ControlKind::NumericField, "", {4920, 1440, 960, kFieldHeight}, "", kAllLayouts, 5},
    {"Label44", ControlKind::Label, "(is=0は勾配なし)", {5940, 1470, 1500, kRow}},
    {"Label5", ControlKind::Label, "堰敷高Hc(m)=", {4560, 2910, 1170, kRow}},
    {"Text2", ControlKind::NumericField, "", {5760, 2880, 840, kFieldHeight}, "", kAllLayouts, 6},
    // the crest length of the old figure: never shown
    {"Label40", ControlKind::Label, "堤頂長LL(m)=", {7560, 4740, 1170, kRow}, "", 0},
    {"Text3", ControlKind::NumericField, "", {8760, 4710, 960, kFieldHeight}, "", 0, 7, "計算には使用していません"},

    // the discharge-coefficient case with its reference table
    {"Frame2", ControlKind::Frame, "堰の流量係数の選択", {kCaseLeft, kCaseTop, kCaseWidth, kCaseHeight}},
    {"Label6", ControlKind::Label, "Case", {kColCase, CaseRowTop(-1), 600, kRow}, "Frame2"},
    {"Label7", ControlKind::Label, "下流面勾配m2/n2", {kColDown, CaseRowTop(-1), kSlopeColWidth, kRow}, "Frame2"},
    {"Label8", ControlKind::Label, "上流面勾配m1/n1", {kColUp, CaseRowTop(-1), kSlopeColWidth, kRow}, "Frame2"},
    {"Label9", ControlKind::Label, "越流状態の境界(h2/h1)  完全　　不完全　　潜り", {kColBounds, CaseRowTop(-1), kBoundsColWidth, kRow}, "Frame2"},
    {"Option3", ControlKind::OptionButton, "1", {kColCase, CaseRowTop(0), 600, kOptionHeight}, "Frame2", kAllLayouts, 8},
    {"Option4", ControlKind::OptionButton, "2", {kColCase, CaseRowTop(1), 600, kOptionHeight}, "Frame2", kAllLayouts, 9},
    {"Option5", ControlKind::OptionButton, "3", {kColCase, CaseRowTop(2), 600, kOptionHeight}, "Frame2", kAllLayouts, 10},
    {"Option6", ControlKind::OptionButton, "4", {kColCase, CaseRowTop(3), 600, kOptionHeight}, "Frame2", kAllLayouts, 11},
    {"Label10", ControlKind::Label, "3/5以下", {kColDown, CaseRowTop(0), kSlopeColWidth, kRow}, "Frame2"},
    {"Label11", ControlKind::Label, "0～3/4", {kColUp, CaseRowTop(0), kSlopeColWidth, kRow}, "Frame2"},
    {"Label12", ControlKind::Label, "0.6", {kBound1, CaseRowTop(0), 600, kRow}, "Frame2"},
    {"Label13", ControlKind::Label, "0.7", {kBound2, CaseRowTop(0), 600, kRow}, "Frame2"},
    {"Label14", ControlKind::Label, "1/1付近", {kColDown, CaseRowTop(1), kSlopeColWidth, kRow}, "Frame2"},
    {"Label15", ControlKind::Label, "0～3/2", {kColUp, CaseRowTop(1), kSlopeColWidth, kRow}, "Frame2"},
    {"Label16", ControlKind::Label, "0.45", {kBound1, CaseRowTop(1), 600, kRow}, "Frame2"},
    {"Label17", ControlKind::Label, "0.8", {kBound2, CaseRowTop(1), 600, kRow}, "Frame2"},
    {"Label18", ControlKind::Label, "3/2付近", {kColDown, CaseRowTop(2), kSlopeColWidth, kRow}, "Frame2"},
    {"Label19", ControlKind::Label, "0～3/1", {kColUp, CaseRowTop(2), kSlopeColWidth, kRow}, "Frame2"},
    {"Label20", ControlKind::Label, "0.25", {kBound1, CaseRowTop(2), 600, kRow}, "Frame2"},
    {"Label21", ControlKind::Label, "0.8", {kBound2, CaseRowTop(2), 600, kRow}, "Frame2"},
    {"Label22", ControlKind::Label, "長方形断面  h1/LL<1/2", {kColDown, CaseRowTop(3), kColBounds - kColDown - 60, kRow}, "Frame2"},
    {"Label23", ControlKind::Label, "2/3", {kBound1, CaseRowTop(3), 600, kRow}, "Frame2"},
    {"Label24", ControlKind::Label, "2/3", {kBound2, CaseRowTop(3), 600, kRow}, "Frame2"},

    // the face slopes of a trapezoidal weir
    {"Label46", ControlKind::Label, "台形堰下流面勾配(m2/n2)", {7560, kFaceTop1 + 30, 2190, kRow}},
    {"Text5", ControlKind::NumericField, "", {9840, kFaceTop1, 600, kFieldHeight}, "", kAllLayouts, 12},
    {"Label48", ControlKind::Label, "／", {10470, kFaceTop1 + 30, 180, kRow}},
    {"Text6", ControlKind::NumericField, "", {10680, kFaceTop1, 600, kFieldHeight}, "", kAllLayouts, 13},
    {"Label47", ControlKind::Label, "台形堰上流面勾配(m1/n1)", {7560, kFaceTop2 + 30, 2190, kRow}},
    {"Text7", ControlKind::NumericField, "", {9840, kFaceTop2, 600, kFieldHeight}, "", kAllLayouts, 14},
    {"Label49", ControlKind::Label, "／", {10470, kFaceTop2 + 30, 180, kRow}},
    {"Text8", ControlKind::NumericField, "", {10680, kFaceTop2, 600, kFieldHeight}, "", kAllLayouts, 15},

    Styled({"Label50", ControlKind::Label,
            "※(注意)計算断面位置の選択　　No1=越流堰下流端(赤丸)かその下流点Non=越流堰上流端(赤丸)に固定",
            {4560, kFaceTop2 + 420, 8280, 3 * kRow}},
           {.wrap = true}),

    {"Command1", ControlKind::CommandButton, "当初", {9120, 8520, 855, 450}, "", kAllLayouts, 16},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {10080, 8520, 855, 450}, "", kAllLayouts, 17},
    {"Command20", ControlKind::CommandButton, "前画面", {11040, 8520, 855, 450}, "", kAllLayouts, 18},
    {"Command21", ControlKind::CommandButton, "次画面", {12000, 8520, 855, 450}, "", kAllLayouts, 19},
};

// The figures and the borderless frame of the slope options.
QWidget* MakeCustom(const ControlRow& row, QWidget& parent)
{
    const std::string_view name = row.name;
    // The lambda given to setSketch runs after MakeCustom has returned, so it holds its own copies
    // of the place and of the drawing function. Only width and height go to the drawing, which
    // therefore works from its own corner; the profile, for example, is drawn into 3960 x 1380
    // whatever its position in the window.
    auto picture = [&parent](const TwipsPlace& place, void (*draw)(report::DrawSurface&, double, double)) {
        auto* p = new SketchPicture(&parent);
        p->setSketch([place, draw](report::DrawSurface& s) { draw(s, place.width, place.height); });
        return p;
    };
    if (name == "Picture1") return picture(kProfile, DrawSideWeirProfile);
    if (name == "Picture2") return picture(kPlan, DrawSideWeirPlan);
    if (name == "Picture3") return picture(kSection, DrawSideWeirSection);
    // Frame1 is the one Custom row that is not a picture. It becomes a plain widget without border
    // or title that carries Option1 and Option2; the parent widget owns it and deletes it.
    return new QWidget(&parent);
}

}  // namespace

// The controls are built first because binding, option groups and routes look them up by name. The
// controller loads only after all of these are connected, and the form is then refreshed from the
// loaded state and centred at its final size.
SideWeirConditionsForm::SideWeirConditionsForm(SideWeirConditions& weir, Prompt& prompt, const ScreenExit& exit,
                                               QWidget* parent)
    : Form(prompt, parent), weir_(weir)
{
    setExit(exit);
    setObjectName(QString::fromStdString(kSideWeirScreen));
    setWindowIcon(ProgramIcon());
    setFont(UiFont(kGothicFace, kScreenPoints));
    build(kControls, MakeCustom);
    setClientSize(kClientWidth, kClientHeight);
    // Without usable data the user is told and sent to the menu, and the constructor stops here:
    // no field is bound, no route is set and load() does not run. The form object still exists
    // after that, which is why refresh() makes the same test.
    if (!weir_.usable()) {
        prompt.message(kLateralDataMissingMessage);
        exit.leave(Route::menu());
        return;
    }

    bindFields(weir_.fields());
    auto& slope = optionGroup({{"Option1", 1}, {"Option2", 2}});
    onChoice(slope, [this](int v) {
        weir_.chooseSlopeMode(v);
        markStored();
    });
    // The value handed on is the case number, not the button number: Option3 gives case 1 and
    // Option6 gives case 4, matching the digits on the buttons. The slope options form a group of
    // their own with the values 1 and 2.
    auto& kase = optionGroup({{"Option3", 1}, {"Option4", 2}, {"Option5", 3}, {"Option6", 4}});
    onChoice(kase, [this](int v) {
        weir_.chooseCase(v);
        markStored();
    });
    // Mouse releases are reported by button number, unlike the group values above: releasing on
    // Option3 sends 3 here, while its choice sends case 1. The number is captured by value since
    // the loop variable is gone by the time a button is released.
    for (int option = 1; option <= 6; ++option)
        onMouseUp("Option" + std::to_string(option), [this, option] { weir_.optionMouseUp(option); });

    // Each of these routes has two parts, the target and the move itself. The next and previous
    // screens ask the controller for both when needed, so the answer can follow what has been
    // entered by then.
    onRoute("Command21", [this] { return weir_.nextTarget(); }, [this] { return weir_.next(); });
    onRoute("Command20", [this] { return weir_.backTarget(); }, [this] { return weir_.back(); });
    onRoute("Command1", [this] { return RouteTarget(weir_.first()); }, [this] { return weir_.first(); });
    onRoute("Command4", RouteTarget(), [this] { return weir_.menu(); });

    weir_.load();
    refreshForm();
    centre();
}

// The state is applied before the focus is asked for, since applying it may change which controls
// can take the focus. The test on usable() covers a load that ended with the screen already left.
void SideWeirConditionsForm::refresh()
{
    if (!weir_.usable()) return;  // left while it loaded
    setWindowTitle(QString::fromStdString(weir_.caption()));
    apply(weir_.state());
    moveFocusLater(weir_.takeFocus());
}

// The focus moves once the event that asked for it has ended.
void SideWeirConditionsForm::moveFocusLater(const std::string& name)
{
    // An empty name means that the controller asks for no move, and the focus stays where it is.
    if (name.empty()) return;
    // A zero timer runs when control is back in the event loop. Passing this as the context object
    // drops the call if the form is destroyed first, and the name is copied because the caller's
    // string is gone by then.
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        // Tested when the timer fires, not when the move was asked for: the control may have been
        // hidden or disabled in between.
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
