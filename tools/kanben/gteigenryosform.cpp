// The infiltration-facility table window of kind 5 (see gteigenryosform.h).
#include "tools/kanben/gteigenryosform.h"

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tools/kanben/facilitygridwiring.h"
#include "tools/kanben/kanbenscreencommon.h"
#include "tools/kanben/kanbentablelayout.h"

namespace kelvo::gui {

namespace {

constexpr int kClientWidth = 9600;
constexpr int kGridLeft = 480, kHeadTop = 1020, kHeadHeight = 480;
constexpr int kGridTop = kHeadTop + kHeadHeight;
constexpr int kGridWidth = 475 + 2275 + 1075 + 1555 + 1075 + 2 * kKanbenTableGridBorder;
constexpr int kTotalsTop = kGridTop + kKanbenTableGridHeight + 60;
// Left edges of the grid's columns.
constexpr int kCol1 = kGridLeft + 475, kCol2 = kCol1 + 2275, kCol3 = kCol2 + 1075, kCol4 = kCol3 + 1555;
constexpr int kNavRight = kClientWidth - 240 - kKanbenTableNavWidth;
constexpr int kRowButtonTop = kTotalsTop + 480, kRowButtonWidth = 1200, kRowButtonHeight = 450;

constexpr ControlStyle kHeading{.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single, .wrap = true};
constexpr ControlStyle kTotal{.align = Align::Right, .border = Border::Single};
constexpr ControlStyle kCentred{.align = Align::Centre};
constexpr ControlStyle kTitle{.align = Align::Centre, .points = 12, .bold = true};

const ControlRow kControls[] = {
    Styled({"Label1", ControlKind::Label, kGteigenryosTitle.c_str(), {0, 120, kClientWidth, 420}}, kTitle),
    {"Label2", ControlKind::Label, kGteigenryosHeading.c_str(), {kGridLeft, 660, 4800, 300}},
    Styled({"Label3", ControlKind::Label, kGteigenryosColumnHeadings[0].c_str(), {kGridLeft, kHeadTop, 475, kHeadHeight}}, kHeading),
    Styled({"Label4", ControlKind::Label, kGteigenryosColumnHeadings[1].c_str(), {kCol1, kHeadTop, 2275, kHeadHeight}}, kHeading),
    Styled({"Label5", ControlKind::Label, kGteigenryosColumnHeadings[2].c_str(), {kCol2, kHeadTop, 1075, kHeadHeight}}, kHeading),
    Styled({"Label6", ControlKind::Label, kGteigenryosColumnHeadings[3].c_str(), {kCol3, kHeadTop, 1555, kHeadHeight}}, kHeading),
    Styled({"Label11", ControlKind::Label, kGteigenryosColumnHeadings[4].c_str(), {kCol4, kHeadTop, 1075, kHeadHeight}}, kHeading),
    {"fa", ControlKind::Grid, "", {kGridLeft, kGridTop, kGridWidth, kKanbenTableGridHeight}, "", kAllLayouts, 0},
    Styled({"Label7", ControlKind::Label, kGteigenryosTotalCaption.c_str(), {kCol1, kTotalsTop, 2275, 300}}, kCentred),
    Styled({"Label8", ControlKind::Label, "", {kCol2, kTotalsTop, 1075, 300}}, kTotal),
    Styled({"Label30", ControlKind::Label, "", {kCol3, kTotalsTop, 1555, 300}}, kTotal),
    Styled({"Label31", ControlKind::Label, "", {kCol4, kTotalsTop, 1075, 300}}, kTotal),
    {"Command10", ControlKind::CommandButton, kKanbenClearCaption.c_str(), {kGridLeft, kRowButtonTop, kRowButtonWidth, kRowButtonHeight}, "",
     kAllLayouts, kNoTab, kKanbenClearTip.c_str()},
    {"Command8", ControlKind::CommandButton, kKanbenInsertCaption.c_str(),
     {kGridLeft + kRowButtonWidth + 240, kRowButtonTop, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts, kNoTab,
     kKanbenInsertTip.c_str()},
    {"Command9", ControlKind::CommandButton, kKanbenDeleteCaption.c_str(),
     {kGridLeft + 2 * (kRowButtonWidth + 240), kRowButtonTop, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts,
     kNoTab, kKanbenDeleteTip.c_str()},
    KanbenTableNavButton("Command1", kKanbenFirstCaption.c_str(), kNavRight, 3, 4),
    KanbenTableNavButton("Command4", kKanbenMenuCaption.c_str(), kNavRight, 2, 3),
    KanbenTableNavButton("Command20", kKanbenBackCaption.c_str(), kNavRight, 1, 2),
    KanbenTableNavButton("Command21", kKanbenNextCaption.c_str(), kNavRight, 0, 1),
};

}  // namespace

GteigenryosForm::GteigenryosForm(Gteigenryos& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenKanbenWindow(*this, exit, kKanbenInfilTableScreen, screen_.model());
    build(kControls);
    setClientSize(kClientWidth, kKanbenTableClientHeight);

    fa_ = &SetUpKanbenTable(*this, screen_);

    screen_.load();
    refreshForm();
    centre();
    focusLater("fa");
}

void GteigenryosForm::refresh()
{
    apply(screen_.state());
    ShowFacilityGrid(*fa_, screen_.grid());
}

}  // namespace kelvo::gui
