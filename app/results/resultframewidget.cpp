// The result frame "計算結果" built from its control table (see resultframewidget.h).
#include "app/results/resultframewidget.h"

#include <QLabel>
#include <QStyle>
#include <QTableWidget>

#include "gui/flexgrid.h"
#include "gui/palette16.h"
#include "gui/print/pagepreview.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// The frame (twips) and the rows of the four results: caption, value, and beside the first two
// the limit and its mark.
constexpr int kFrameWidth = 4560, kFrameHeight = 6600;
constexpr int kLeft = 120, kValueLeft = 1320, kRowTop = 840, kRowStep = 240, kRowHeight = 225;
constexpr int kPreviewTop = 1860, kPreviewHeight = 2400, kInitialTop = 4320;
constexpr int kGridWidth = 4260;

// A caption with the unit m³: the caption keeps a blank after "m" for the exponent, which is
// composed into that place as the superscript character, so it stands right after the "m"
// whatever the font.
std::string WithCubeExponent(const std::string& caption)
{
    QString text = QString::fromStdString(caption);
    const qsizetype at = text.indexOf(QStringLiteral("(m "));
    if (at >= 0 && kCubeExponent == "3") text[at + 2] = QChar(0x00B3);  // "³"
    return text.toStdString();
}

const std::string kUnitCaptions[] = {WithCubeExponent(kOutflowCaption), kLevelCaption, kAreaCaption,
                                     WithCubeExponent(kStorageCaption)};

// The result values on white, right-aligned, and the marks in light red.
constexpr ControlStyle kValueStyle = {
    .align = Align::Right, .valign = VAlign::Middle, .back = PaletteRgb(kPaletteBrightWhite)};
constexpr ControlStyle kMarkStyle = {.fore = PaletteRgb(kPaletteLightRed)};
// The notice beside the heading: 9 points, so that the longest one, that no value kept the
// limits (15 full-width characters, 180 px), goes on one line in the room the heading leaves.
constexpr ControlStyle kNoticeStyle = {.points = 9};

// Printer3: the compact graph of the current pond, the page alone.
QWidget* MakePrinter3(const ControlRow&, QWidget& parent)
{
    auto* page = new PagePreview(&parent);
    page->setNavigationVisible(false);
    return page;
}

const ControlRow kControls[] = {
    // heading, shapes and the busy label
    {"Label43", ControlKind::Label, "", {kLeft, 240, 1560, kRowHeight}},
    Styled({"Label47", ControlKind::Label, "", {1740, 240, 2760, kRowHeight}}, kNoticeStyle),
    {"Label45", ControlKind::Label, "", {1740, 480, 420, kRowHeight}},
    {"Label44", ControlKind::Label, "", {2220, 480, 2220, kRowHeight}},
    {"Label37", ControlKind::Label, "", {kLeft, 540, 900, kRowHeight}},
    // the four results: their units, values, and the limits of the first two with their marks
    {"lblUnit0", ControlKind::Label, kUnitCaptions[0].c_str(), {kLeft, kRowTop, 1200, kRowHeight}},
    Styled({"Label49", ControlKind::Label, "", {kValueLeft, kRowTop, 1200, kRowHeight}}, kValueStyle),
    {"lblUnit1", ControlKind::Label, kUnitCaptions[1].c_str(), {kLeft, kRowTop + kRowStep, 1200, kRowHeight}},
    Styled({"Label34", ControlKind::Label, "", {kValueLeft, kRowTop + kRowStep, 1200, kRowHeight}}, kValueStyle),
    {"lblUnit2", ControlKind::Label, kUnitCaptions[2].c_str(), {kLeft, kRowTop + 2 * kRowStep, 1200, kRowHeight}},
    Styled({"Label38", ControlKind::Label, "", {kValueLeft, kRowTop + 2 * kRowStep, 1200, kRowHeight}}, kValueStyle),
    {"lblUnit3", ControlKind::Label, kUnitCaptions[3].c_str(), {kLeft, kRowTop + 3 * kRowStep, 1200, kRowHeight}},
    Styled({"Label39", ControlKind::Label, "", {kValueLeft, kRowTop + 3 * kRowStep, 1200, kRowHeight}}, kValueStyle),
    {"Label40", ControlKind::Label, "", {2640, kRowTop, 1200, kRowHeight}},
    Styled({"Label53", ControlKind::Label, "", {3900, kRowTop, 540, kRowHeight}}, kMarkStyle),
    {"Label41", ControlKind::Label, "", {2640, kRowTop + kRowStep, 1200, kRowHeight}},
    Styled({"Label42", ControlKind::Label, "", {3900, kRowTop + kRowStep, 540, kRowHeight}}, kMarkStyle),
    // the small page control and the grid in its place; the initial table below
    {"Printer3", ControlKind::Custom, "", {kLeft, kPreviewTop, kGridWidth, kPreviewHeight}},
    {"fb", ControlKind::Grid, "", {kLeft, kPreviewTop, kGridWidth, kPreviewHeight}},
    {"Label46", ControlKind::Label, "", {kLeft, kInitialTop, kGridWidth, kRowHeight}},
    {"fa", ControlKind::Grid, "", {kLeft, kInitialTop + kRowStep, kGridWidth, 1560}},
    {"Command3", ControlKind::CommandButton, "OK", {3600, 6120, 840, 360}},
};

}  // namespace

ResultFrameWidget::ResultFrameWidget(ResultFrameController& controller, QWidget* parent)
    : FormFrame(parent), controller_(controller)
{
    setObjectName(QStringLiteral("Frame5"));
    resize(Twips::ToPixels(kFrameWidth), Twips::ToPixels(kFrameHeight));
    build(kControls, MakePrinter3);
    refreshForm();
}

void ResultFrameWidget::refresh()
{
    const ResultFrameState& s = controller_.state();
    setTitle(QString::fromStdString(s.caption));
    for (const auto& [name, label] : s.labels) {
        if (!form().has(name)) continue;
        setCaption(name, label.text);
        setShown(name, label.visible);
    }
    auto& notice = control<QLabel>("Label47");
    QPalette pal = notice.palette();
    pal.setColor(QPalette::WindowText, Palette16(s.noticeAlert ? kPaletteLightRed : kPaletteBlack));
    notice.setPalette(pal);
    setShown("Printer3", s.printer3Visible);
    syncGrid(control<FlexGrid>("fa"), s.fa);
    syncGrid(control<FlexGrid>("fb"), s.fb);
    setVisible(s.visible);
}

void ResultFrameWidget::syncGrid(FlexGrid& grid, const LevelGrid& state)
{
    setShown(grid.objectName().toStdString(), state.visible);
    if (state.cols() == 0) return;
    grid.setRedraw(false);
    grid.setRows(state.rows());
    grid.setCols(state.cols());
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int c = 0; c < state.cols(); ++c) grid.setColWidth(c, state.colWidths[static_cast<size_t>(c)]);
    for (int r = 0; r < state.rows(); ++r) {
        for (int c = 0; c < state.cols(); ++c) {
            grid.setTextMatrix(r, c, QString::fromStdString(state.cell(r, c)));
            grid.setCellBackColor(r, c, c == state.tintedCol ? Palette16(kPaletteLightCyan) : QColor());
        }
    }
    grid.resize(Twips::ToPixels(state.widthTwips), grid.height());
    fitColumns(grid, state);
    grid.setRedraw(true);
}

void ResultFrameWidget::fitColumns(FlexGrid& grid, const LevelGrid& state)
{
    // The columns fill the grid's width; its frame and, when the rows need it, its vertical scroll
    // bar take room from them: the last column gives it up, so that no column is hidden.
    const auto* table = grid.findChild<QTableWidget*>();
    if (!table || state.cols() == 0) return;
    const int frame = 2 * table->frameWidth();
    int rows = 0;
    for (int r = 0; r < state.rows(); ++r) rows += Twips::ToPixels(grid.RowHeight(r));
    const bool scrolls = rows > grid.height() - frame;
    const int bar = scrolls ? table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table) : 0;
    int columns = 0;
    for (int w : state.colWidths) columns += Twips::ToPixels(w);
    const int excess = columns - (grid.width() - frame - bar);
    if (excess <= 0) return;
    const int last = state.cols() - 1;
    grid.setColWidth(last, Twips::FromPixels(Twips::ToPixels(state.colWidths[static_cast<size_t>(last)]) - excess));
}

}  // namespace kelvo::gui
