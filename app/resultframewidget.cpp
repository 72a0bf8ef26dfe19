// The result frame "計算結果" built in code (see resultframewidget.h).
#include "app/resultframewidget.h"

#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "gui/palette16.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// Placement of the frame's controls (twips within the frame).
constexpr int kFrameWidth = 4560, kFrameHeight = 6600;
// The four rows start at 840, 1080, 1320 and 1560; the last ends at 1785, just above the preview
// at 1860.
constexpr int kLeft = 120, kValueLeft = 1320, kRowTop = 840, kRowStep = 240, kRowHeight = 225;
// The preview ends at 1860 + 2400 = 4260, before the Label46 line at 4320. The grid fa starts one
// row step lower, at 4560, and its height of 1560 takes it to 6120, where the OK button begins.
// Changing one height means moving everything below it.
constexpr int kPreviewTop = 1860, kPreviewHeight = 2400, kInitialTop = 4320;
constexpr int kGridWidth = 4260;

// A caption with the unit m³: the caption keeps a blank after "m" for the exponent, which is
// composed into that place as the superscript character, so it stands right after the "m"
// whatever the font.
QString WithCubeExponent(const std::string& caption)
{
    QString text = QString::fromStdString(caption);
    const qsizetype at = text.indexOf(QStringLiteral("(m "));
    // The match starts at the bracket, so the blank is two places on: "(m )" becomes "(m³)". A
    // caption without the pattern is returned unchanged.
    if (at >= 0 && kCubeExponent == "3") text[at + 2] = QChar(0x00B3);  // "³"
    return text;
}

QLabel* MakeLabel(QWidget* parent, const std::string& name, int left, int top, int width, bool white = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromStdString(name));
    Twips::Place(*label, left, top, width, kRowHeight);
    if (white) {
        // A QLabel does not paint its own background unless autofill is on, so the white Window
        // colour would not show without this.
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Palette16(kPaletteBrightWhite));
        label->setPalette(pal);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return label;
}

}  // namespace

// Each label is stored in labels_ under the same name as its object name; sync() uses that key to
// find the label's entry in the controller's state. The widgets are children of this frame, which
// deletes them.
ResultFrameWidget::ResultFrameWidget(ResultFrameController& controller, QWidget* parent)
    : QGroupBox(parent), controller_(controller)
{
    setObjectName(QStringLiteral("Frame5"));
    resize(Twips::ToPixels(kFrameWidth), Twips::ToPixels(kFrameHeight));

    // heading, shapes and the busy label
    labels_["Label43"] = MakeLabel(this, "Label43", kLeft, 240, 1560);
    labels_["Label47"] = MakeLabel(this, "Label47", 1740, 240, 2700);
    labels_["Label45"] = MakeLabel(this, "Label45", 1740, 480, 420);
    labels_["Label44"] = MakeLabel(this, "Label44", 2220, 480, 2220);
    labels_["Label37"] = MakeLabel(this, "Label37", kLeft, 540, 900);

    // four rows: caption, value, limit, mark
    const std::string captions[] = {kOutflowCaption, kLevelCaption, kAreaCaption, kStorageCaption};
    // Matched to captions by index, so both arrays must keep the same order.
    const char* values[] = {"Label49", "Label34", "Label38", "Label39"};
    for (int row = 0; row < 4; ++row) {
        const int top = kRowTop + row * kRowStep;
        // The captions are not entered in labels_, so sync() never changes their text or
        // visibility.
        auto* caption = new QLabel(WithCubeExponent(captions[row]), this);
        Twips::Place(*caption, kLeft, top, 1200, kRowHeight);
        labels_[values[row]] = MakeLabel(this, values[row], kValueLeft, top, 1200, true);
    }
    labels_["Label40"] = MakeLabel(this, "Label40", 2640, kRowTop, 1200);
    labels_["Label53"] = MakeLabel(this, "Label53", 3900, kRowTop, 540);
    labels_["Label41"] = MakeLabel(this, "Label41", 2640, kRowTop + kRowStep, 1200);
    labels_["Label42"] = MakeLabel(this, "Label42", 3900, kRowTop + kRowStep, 540);
    // The red is set once here; sync() changes only the text and visibility of these two marks.
    for (const char* mark : {"Label53", "Label42"}) {
        QPalette pal = labels_[mark]->palette();
        pal.setColor(QPalette::WindowText, Palette16(kPaletteLightRed));
        labels_[mark]->setPalette(pal);
    }

    // the small page control and the grid in its place; the initial table below
    printer3_ = new QWidget(this);
    printer3_->setObjectName(QStringLiteral("Printer3"));
    Twips::Place(*printer3_, kLeft, kPreviewTop, kGridWidth, kPreviewHeight);
    // Takes exactly the rectangle of printer3_. Being created later, it lies on top when both are
    // visible; the state's two flags decide which one shows.
    fb_ = new FlexGrid(this);
    fb_->setObjectName(QStringLiteral("fb"));
    Twips::Place(*fb_, kLeft, kPreviewTop, kGridWidth, kPreviewHeight);
    labels_["Label46"] = MakeLabel(this, "Label46", kLeft, kInitialTop, 600);
    fa_ = new FlexGrid(this);
    fa_->setObjectName(QStringLiteral("fa"));
    Twips::Place(*fa_, kLeft, kInitialTop + kRowStep, kGridWidth, 1560);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command3"));
    Twips::Place(*ok, 3600, 6120, 840, 360);
    connect(ok, &QPushButton::clicked, this, [this] {
        // onOk_ is read at the click, so it can be set after construction. The test is needed
        // because calling an empty std::function throws.
        if (onOk_) onOk_();
    });
    sync();
}

QLabel* ResultFrameWidget::label(const std::string& name) const
{
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

void ResultFrameWidget::sync()
{
    const ResultFrameState& s = controller_.state();
    setTitle(QString::fromStdString(s.caption));
    for (const auto& [name, widget] : labels_) {
        const auto it = s.labels.find(name);
        // A label the state does not mention keeps its present text and visibility.
        if (it == s.labels.end()) continue;
        widget->setText(QString::fromStdString(it->second.text));
        widget->setVisible(it->second.visible);
    }
    // Label47 must have been created before the first sync(): operator[] would otherwise insert a
    // null pointer and use it.
    QPalette pal = labels_["Label47"]->palette();
    pal.setColor(QPalette::WindowText, Palette16(s.noticeAlert ? kPaletteLightRed : kPaletteBlack));
    labels_["Label47"]->setPalette(pal);
    printer3_->setVisible(s.printer3Visible);
    syncGrid(*fa_, s.fa);
    syncGrid(*fb_, s.fb);
    setVisible(s.visible);
}

void ResultFrameWidget::syncGrid(FlexGrid& grid, const LevelGrid& state)
{
    // Visibility is applied before the check for columns, so a grid without content can still be
    // hidden; its old cells then stay as they were.
    grid.setVisible(state.visible);
    if (state.cols() == 0) return;
    grid.setRedraw(false);
    grid.setRows(state.rows());
    grid.setCols(state.cols());
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    // colWidths must hold an entry for every column, as the index is not checked.
    for (int c = 0; c < state.cols(); ++c) grid.setColWidth(c, state.colWidths[static_cast<size_t>(c)]);
    for (int r = 0; r < state.rows(); ++r) {
        for (int c = 0; c < state.cols(); ++c) {
            grid.setTextMatrix(r, c, QString::fromStdString(state.cell(r, c)));
            // Every cell's colour is set on each sync, so a column that is no longer tintedCol is
            // given an invalid QColor instead of being left with its former tint.
            grid.setCellBackColor(r, c, c == state.tintedCol ? Palette16(kPaletteLightCyan) : QColor());
        }
    }
    // Only the width follows the state. This has to come before fitColumns(), which measures
    // against the grid's current width.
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
    // Needs a scroll bar when the summed row heights exceed the inner height.
    const bool scrolls = rows > grid.height() - frame;
    const int bar = scrolls ? table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table) : 0;
    int columns = 0;
    for (int w : state.colWidths) columns += Twips::ToPixels(w);
    // For example, columns of 290 pixels in a grid 284 wide, with 2 for the frame and 16 for the
    // bar, have 266 to use and an excess of 24; a last column of 60 becomes 36. Columns that
    // already fit are left alone.
    const int excess = columns - (grid.width() - frame - bar);
    if (excess <= 0) return;
    const int last = state.cols() - 1;
    // Starts from the width in the state, not the grid's present one, so repeated syncs do not
    // narrow the column further.
    grid.setColWidth(last, Twips::FromPixels(Twips::ToPixels(state.colWidths[static_cast<size_t>(last)]) - excess));
}

}  // namespace kelvo::gui
