// The combined-storage reduction window of kind 4 (see gteigenryoform.h).
#include "tools/kanben/gteigenryoform.h"

#include <QFontMetrics>
#include <QLabel>

#include "chains/screennames.h"
#include "gui/calculateonceshown.h"
#include "gui/flexgrid.h"
#include "tools/kanben/facilitygridwiring.h"
#include "tools/kanben/kanbenscreencommon.h"
#include "tools/kanben/kanbentablelayout.h"

namespace kelvo::gui {

namespace {

constexpr int kClientWidth = 12480;
constexpr int kGridLeft = 240, kHeadTop = 1020, kHeadHeight = 480;
constexpr int kGridTop = kHeadTop + kHeadHeight;
constexpr int kGridWidth = 475 + 2245 + 1055 + 1535 + 950 + 1075 + 2 * kKanbenTableGridBorder;
constexpr int kTotalsTop = kGridTop + kKanbenTableGridHeight + 60;
// Left edges of the grid's columns.
constexpr int kCol1 = kGridLeft + 475, kCol2 = kCol1 + 2245, kCol3 = kCol2 + 1055, kCol4 = kCol3 + 1535,
              kCol5 = kCol4 + 950;
// The result box right of the grid and its lines.
constexpr int kBoxLeft = kGridLeft + kGridWidth + 240, kBoxWidth = kClientWidth - kBoxLeft - 240;
constexpr int kBoxCaptionWidth = 2040, kBoxValueLeft = 2400, kBoxValueWidth = 1560;
// Section 3 under the totals.
constexpr int kSection3Top = kTotalsTop + 420, kVolumeTop = kSection3Top + 360, kVolumeStep = 360;
constexpr int kVolumeCaptionLeft = 480, kVolumeCaptionWidth = 4200, kVolumeValueLeft = 4800, kVolumeValueWidth = 1800;
constexpr int kUnitLeft = kVolumeValueLeft + kVolumeValueWidth + 60, kUnitWidth = 600;
// The row buttons under the result box.
constexpr int kRowButtonTop = 4200, kRowButtonWidth = 1200, kRowButtonHeight = 450, kRowButtonStep = 600;
constexpr int kNavRight = kClientWidth - 240 - kKanbenTableNavWidth;
// The exponent "3" of m3: font size 7.
constexpr double kExponentPoints = 7;
constexpr int kExponentWidth = 120, kExponentHeight = 180;

constexpr ControlStyle kHeading{.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single, .wrap = true};
constexpr ControlStyle kTotal{.align = Align::Centre, .border = Border::Single};
constexpr ControlStyle kResult{.align = Align::Right, .border = Border::Single};
constexpr ControlStyle kCentred{.align = Align::Centre};
constexpr ControlStyle kTitle{.align = Align::Centre, .points = 12, .bold = true};
constexpr ControlStyle kExponent{.points = kExponentPoints};

const ControlRow kControls[] = {
    Styled({"Label1", ControlKind::Label, kGteigenryoTitle.c_str(), {0, 120, kClientWidth, 420}}, kTitle),
    {"Label2", ControlKind::Label, kGteigenryoSection2.c_str(), {kGridLeft, 660, 4800, 300}},
    Styled({"Label3", ControlKind::Label, kGteigenryoColumnHeadings[0].c_str(), {kGridLeft, kHeadTop, 475, kHeadHeight}}, kHeading),
    Styled({"Label4", ControlKind::Label, kGteigenryoColumnHeadings[1].c_str(), {kCol1, kHeadTop, 2245, kHeadHeight}}, kHeading),
    Styled({"Label5", ControlKind::Label, kGteigenryoColumnHeadings[2].c_str(), {kCol2, kHeadTop, 1055, kHeadHeight}}, kHeading),
    Styled({"Label6", ControlKind::Label, kGteigenryoColumnHeadings[3].c_str(), {kCol3, kHeadTop, 1535, kHeadHeight}}, kHeading),
    Styled({"Label40", ControlKind::Label, "3", {0, 0, kExponentWidth, kExponentHeight}, "Label6"}, kExponent),
    Styled({"Label7", ControlKind::Label, kGteigenryoColumnHeadings[4].c_str(), {kCol4, kHeadTop, 950, kHeadHeight}}, kHeading),
    Styled({"Label41", ControlKind::Label, "3", {0, 0, kExponentWidth, kExponentHeight}, "Label7"}, kExponent),
    Styled({"Label11", ControlKind::Label, kGteigenryoColumnHeadings[5].c_str(), {kCol5, kHeadTop, 1075, kHeadHeight}}, kHeading),
    {"fa", ControlKind::Grid, "", {kGridLeft, kGridTop, kGridWidth, kKanbenTableGridHeight}, "", kAllLayouts, 0},
    Styled({"Label12", ControlKind::Label, kGteigenryoTotalCaption.c_str(), {kCol1, kTotalsTop, 2245, 300}}, kCentred),
    Styled({"Label8", ControlKind::Label, "", {kCol2, kTotalsTop, 1055, 300}}, kTotal),
    Styled({"Label9", ControlKind::Label, "", {kCol3, kTotalsTop, 1535, 300}}, kTotal),
    Styled({"Label13", ControlKind::Label, kGteigenryoMeanCaption.c_str(), {kCol4, kTotalsTop, 950, 300}}, kCentred),
    Styled({"Label10", ControlKind::Label, "", {kCol5, kTotalsTop, 1075, 300}}, kTotal),
    {"Frame1", ControlKind::Frame, kGteigenryoResultFrame.c_str(), {kBoxLeft, kGridTop, kBoxWidth, 2280}},
    {"Label14", ControlKind::Label, kGteigenryoResultHeading.c_str(), {180, 360, 3000, 300}, "Frame1"},
    {"Label15", ControlKind::Label, kGteigenryoResultLines[0].c_str(), {180, 840, kBoxCaptionWidth, 300}, "Frame1"},
    Styled({"Label18", ControlKind::Label, "", {kBoxValueLeft, 840, kBoxValueWidth, 300}, "Frame1"}, kResult),
    {"Label16", ControlKind::Label, kGteigenryoResultLines[1].c_str(), {180, 1320, kBoxCaptionWidth, 300}, "Frame1"},
    Styled({"Label19", ControlKind::Label, "", {kBoxValueLeft, 1320, kBoxValueWidth, 300}, "Frame1"}, kResult),
    {"Label17", ControlKind::Label, kGteigenryoResultLines[2].c_str(), {180, 1800, kBoxCaptionWidth, 300}, "Frame1"},
    Styled({"Label20", ControlKind::Label, "", {kBoxValueLeft, 1800, kBoxValueWidth, 300}, "Frame1"}, kResult),
    {"Command10", ControlKind::CommandButton, kKanbenClearCaption.c_str(),
     {kBoxLeft, kRowButtonTop, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts, kNoTab, kKanbenClearTip.c_str()},
    {"Command8", ControlKind::CommandButton, kKanbenInsertCaption.c_str(),
     {kBoxLeft, kRowButtonTop + kRowButtonStep, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts, kNoTab,
     kKanbenInsertTip.c_str()},
    {"Command9", ControlKind::CommandButton, kKanbenDeleteCaption.c_str(),
     {kBoxLeft, kRowButtonTop + 2 * kRowButtonStep, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts, kNoTab,
     kKanbenDeleteTip.c_str()},
    {"Label23", ControlKind::Label, kGteigenryoSection3.c_str(), {kGridLeft, kSection3Top, 4800, 300}},
    {"Label25", ControlKind::Label, kGteigenryoVolumeLines[0].c_str(), {kVolumeCaptionLeft, kVolumeTop, kVolumeCaptionWidth, 300}},
    Styled({"Label21", ControlKind::Label, "", {kVolumeValueLeft, kVolumeTop, kVolumeValueWidth, 300}}, kResult),
    {"Label28", ControlKind::Label, kGteigenryoUnit.c_str(), {kUnitLeft, kVolumeTop, kUnitWidth, 300}},
    Styled({"Label42", ControlKind::Label, "3", {0, 0, kExponentWidth, kExponentHeight}, "Label28"}, kExponent),
    {"Label26", ControlKind::Label, kGteigenryoVolumeLines[1].c_str(),
     {kVolumeCaptionLeft, kVolumeTop + kVolumeStep, kVolumeCaptionWidth, 300}},
    Styled({"Label22", ControlKind::Label, "", {kVolumeValueLeft, kVolumeTop + kVolumeStep, kVolumeValueWidth, 300}}, kResult),
    {"Label29", ControlKind::Label, kGteigenryoUnit.c_str(), {kUnitLeft, kVolumeTop + kVolumeStep, kUnitWidth, 300}},
    Styled({"Label43", ControlKind::Label, "3", {0, 0, kExponentWidth, kExponentHeight}, "Label29"}, kExponent),
    {"Label27", ControlKind::Label, kGteigenryoVolumeLines[2].c_str(),
     {kVolumeCaptionLeft, kVolumeTop + 2 * kVolumeStep, kVolumeCaptionWidth, 300}},
    Styled({"Label24", ControlKind::Label, "", {kVolumeValueLeft, kVolumeTop + 2 * kVolumeStep, kVolumeValueWidth, 300}},
           kResult),
    {"Label30", ControlKind::Label, kGteigenryoUnit.c_str(), {kUnitLeft, kVolumeTop + 2 * kVolumeStep, kUnitWidth, 300}},
    Styled({"Label44", ControlKind::Label, "3", {0, 0, kExponentWidth, kExponentHeight}, "Label30"}, kExponent),
    KanbenTableNavButton("Command1", kKanbenFirstCaption.c_str(), kNavRight, 3, 4),
    KanbenTableNavButton("Command4", kKanbenMenuCaption.c_str(), kNavRight, 2, 3),
    KanbenTableNavButton("Command20", kKanbenBackCaption.c_str(), kNavRight, 1, 2),
    KanbenTableNavButton("Command21", kKanbenNextCaption.c_str(), kNavRight, 0, 1),
};

// The unit texts break at their blanks before "(" as the old labels wrapped them: the unit on a line
// of its own.
QString UnitOnItsOwnLine(const QString& caption)
{
    const int open = caption.indexOf(QLatin1Char('('));
    if (open <= 0) return caption;
    return caption.left(open).trimmed() + QLatin1Char('\n') + caption.mid(open);
}

// Lays `exponent` (a child of `label`) over the gap after "(m" of the label's last line.
void PlaceExponent(QLabel& label, QLabel& exponent)
{
    const QFontMetrics fm(label.font());
    const QString text = label.text();
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    const QString last = text.section(QLatin1Char('\n'), -1);
    const QRect area = label.contentsRect();
    int left = area.left();
    if (label.alignment() & Qt::AlignHCenter) left += (area.width() - fm.horizontalAdvance(last)) / 2;
    int top = area.top();
    if (label.alignment() & Qt::AlignVCenter) top += (area.height() - lines * fm.lineSpacing()) / 2;
    top += (lines - 1) * fm.lineSpacing();
    const int gap = static_cast<int>(last.indexOf(QStringLiteral("m ")));
    if (gap < 0) return;
    exponent.adjustSize();
    exponent.move(left + fm.horizontalAdvance(last.left(gap + 1)), top - fm.ascent() / 4);
    exponent.raise();
}

}  // namespace

GteigenryoForm::GteigenryoForm(Gteigenryo& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenKanbenWindow(*this, exit, kKanbenReductionScreen, screen_.model());
    build(kControls);
    setClientSize(kClientWidth, kKanbenTableClientHeight);
    for (const char* heading : {"Label6", "Label7"}) {
        auto& label = control<QLabel>(heading);
        label.setText(UnitOnItsOwnLine(label.text()));
    }

    fa_ = &SetUpKanbenTable(*this, screen_);

    screen_.load();
    refreshForm();
    centre();
    focusLater("fa");
    CalculateOnceShown(*this, "計算実行", [this] { screen_.activate(); });
}

void GteigenryoForm::placeExponents()
{
    const std::pair<const char*, const char*> pairs[] = {
        {"Label6", "Label40"}, {"Label7", "Label41"}, {"Label28", "Label42"}, {"Label29", "Label43"}, {"Label30", "Label44"}};
    for (const auto& [label, exponent] : pairs) PlaceExponent(control<QLabel>(label), control<QLabel>(exponent));
}

void GteigenryoForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    placeExponents();
}

void GteigenryoForm::refresh()
{
    apply(screen_.state());
    ShowFacilityGrid(*fa_, screen_.grid());
}

}  // namespace kelvo::gui
