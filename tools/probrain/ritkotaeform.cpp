// The probability-rainfall results screen's window (see ritkotaeform.h).
#include "tools/probrain/ritkotaeform.h"

#include <QFrame>
#include <QPainter>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/openform.h"
#include "gui/sketchpicture.h"
#include "report/figures/ritexceedance.h"

namespace kelvo::gui {

namespace {

// Lays the results controller out as a window: a table of controls is built, the two grids are
// filled once from the controller, and the buttons are wired to it. Click handlers change only the
// controller; refresh() then carries its state to captions and visibility, and the graph box asks
// it for the drawing whenever it paints. The grids need no refilling when graphs are switched,
// because they are merely hidden and the results behind them stay the same.
constexpr int kClientWidth = 12975, kClientHeight = 9390;
constexpr double kScreenPoints = 9;
// Shared by the control table and fillTables(), which places the grid again at its final size;
// both must use the same corner.
constexpr int kFbLeft = 840, kFbTop = 1080;
constexpr int kScrollBarWidth = 300;  // fc scrolls its rows: its columns stand beside the bar
constexpr ControlStyle kHeadingStyle{.face = Face::Mincho, .points = 15.75};
constexpr ControlStyle kCaptionStyle{.face = Face::Gothic, .points = 15.75};
constexpr ControlStyle kTableHeadingStyle{.face = Face::Gothic, .points = 12};
constexpr ControlStyle kStepNameStyle{.face = Face::Gothic, .points = 11.25};
constexpr ControlStyle kStepValueStyle{.face = Face::Gothic, .points = 9.75};

// The sizes given here for fb, fc and Picture1 are starting values that fillTables() replaces, the
// latter two only when formulas are shown. Picture3 lies across both grids, so they have to be
// hidden while it is visible. Controls naming Frame3 are positioned from the frame's own corner.
constexpr ControlRow kControls[] = {
    Styled({"Label1_1", ControlKind::Label, "計算結果", {480, 120, 1695, 375}}, kHeadingStyle),
    Styled({"Label1_0", ControlKind::Label, "", {2160, 120, 6375, 375}}, kCaptionStyle),
    Styled({"Label2", ControlKind::Label, "確率雨量R(mm)", {840, 720, 1695, 375}}, kTableHeadingStyle),
    {"fb", ControlKind::Grid, "", {kFbLeft, kFbTop, 6600, 6540}},
    {"Picture1", ControlKind::Custom, "", {7560, 720, 4575, 615}},
    {"fc", ControlKind::Grid, "", {7560, 1320, 4605, 6265}},
    {"Picture3", ControlKind::Custom, "", {2340, 1200, 8145, 5505}},
    {"Frame3", ControlKind::Frame, "", {1200, 7725, 3975, 585}},
    {"Command5", ControlKind::CommandButton, "◀", {120, 120, 735, 375}, "Frame3"},
    Styled({"Label7", ControlKind::Label, "継続時間", {900, 120, 1035, 375}, "Frame3"}, kStepNameStyle),
    Styled({"Label8", ControlKind::Label, "", {1980, 120, 1095, 375}, "Frame3"}, kStepValueStyle),
    {"Command6", ControlKind::CommandButton, "▶", {3120, 120, 735, 375}, "Frame3"},
    // The graph buttons are wider than designed, so that their captions stand whole in these fonts.
    {"Command2", ControlKind::CommandButton, "確率雨量のグラフ", {5280, 7800, 1900, 495}},
    {"Command3", ControlKind::CommandButton, "降雨強度式グラフ", {7260, 7800, 1900, 495}},
    // Why the two-sided Iwai method took no part in the choice of the formulas, under the tables.
    {"Label9", ControlKind::Label, "", {840, 8340, 9120, 660}},
    {"Command1", ControlKind::CommandButton, "当初", {10080, 8520, 855, 615}, "", kAllLayouts, 2},
    {"Command20", ControlKind::CommandButton, "前画面", {11040, 8520, 855, 615}, "", kAllLayouts, 1},
    {"Command21", ControlKind::CommandButton, "次画面", {12000, 8520, 855, 615}, "", kAllLayouts, 0},
};

// The graph box: its drawing spans (0, 0)-(8180, 5860) box units over the whole box, whatever its
// size, as the old picture box's scale did.
class RitGraphBox : public QFrame {
public:
    using Draw = std::function<void(report::DrawSurface&)>;
    RitGraphBox(QWidget* parent, Draw draw) : QFrame(parent), draw_(std::move(draw))
    {
        setFrameShape(QFrame::Box);
        // Without automatic filling, Qt would not paint the white Window colour set below behind
        // the drawing.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The frame is painted first and the drawing goes over it. The base call has to finish
        // before a painter is opened here, as a widget takes one active painter at a time.
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        constexpr double kTwipsPerPixel = 15;
        // Width and height are scaled separately, so the drawing fills the box but may be slightly
        // squeezed. A box of 543 by 367 pixels gives 8145 / 8180 = 0.996 across and 5505 / 5860 =
        // 0.939 down.
        painter.scale(width() * kTwipsPerPixel / report::kRitBoxWidth, height() * kTwipsPerPixel / report::kRitBoxHeight);
        painter.setFont(font());
        PainterSurface surface(painter);
        draw_(surface);
    }

private:
    Draw draw_;
};

}  // namespace

// The form keeps a reference to `screen`, and its paint and click callbacks use it, so the
// controller must outlive the window.
RitKotaeForm::RitKotaeForm(RitKotae& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), kotae_(screen)
{
    OpenForm(*this, exit, kRitResultsScreen);
    setWindowTitle(QString::fromStdString(kotae_.model().RitFormCaption));
    setFont(UiFont(kGothicFace, kScreenPoints));
    // Called for the Custom rows. Picture1 is recognised by name and any other such row becomes
    // the graph box, so a further Custom control needs its own branch here. Both widgets are
    // handed to their Qt parent, which deletes them.
    build(kControls, [this](const ControlRow& row, QWidget& parent) -> QWidget* {
        if (std::string_view(row.name) == "Picture1") {
            auto* picture = new SketchPicture(&parent);
            picture->setSketch([this](report::DrawSurface& s) { kotae_.drawFormulaCaption(s); });
            caption_ = picture;
            return picture;
        }
        graphBox_ = new RitGraphBox(&parent, [this](report::DrawSurface& s) { kotae_.drawGraph(s); });
        return graphBox_;
    });
    setClientSize(kClientWidth, kClientHeight);
    fb_ = &control<FlexGrid>("fb");
    fc_ = &control<FlexGrid>("fc");

    onClick("Command2", [this] { kotae_.pressChart(); });
    onClick("Command3", [this] { kotae_.pressGraph(); });
    onClick("Command5", [this] { kotae_.stepBack(); });
    onClick("Command6", [this] { kotae_.stepForward(); });
    onRoute("Command1", [this] { return RouteTarget(kotae_.first()); }, [this] { return kotae_.first(); });
    onRoute("Command20", [this] { return RouteTarget(kotae_.back()); }, [this] { return kotae_.back(); });
    onRoute("Command21", [this] { return RouteTarget(kotae_.next()); }, [this] { return kotae_.next(); });

    // The controller may have been left showing a graph by an earlier window. This returns it to
    // the tables without running the calculation again.
    kotae_.activate();
    // Needs fb_ and fc_ to be set above. Visibility is settled afterwards by the refresh.
    fillTables();
    refreshForm();
    centre();
}

void RitKotaeForm::fillTables()
{
    // fb: the probable rainfall, three fixed columns.
    fb_->setRedraw(false);
    fb_->setCols(kRitResultCols);
    fb_->setRows(kotae_.fbRows());
    fb_->setFixedRows(1);
    fb_->setFixedCols(kRitResultFixedCols);
    for (int c = 0; c < kRitResultCols; ++c) fb_->setColWidth(c, RitKotae::fbColWidth(c));
    for (int r = 0; r < kotae_.fbRows(); ++r)
        for (int c = 0; c < kRitResultCols; ++c) fb_->setTextMatrix(r, c, QString::fromStdString(kotae_.fbText(r, c)));
    fb_->setRedraw(true);
    // The height depends on the real row height, so the grid is placed after its rows exist. The
    // corner stays fixed and only the size follows the method choice and the number of rows.
    place("fb", {kFbLeft, kFbTop, kotae_.fbWidth(), kotae_.fbHeight(fb_->RowHeight(0))});

    // fc: the formula of each return period.
    if (!kotae_.formulasShown()) return;
    fc_->setRedraw(false);
    fc_->setCols(kotae_.fcCols());
    fc_->setRows(kRitFormulaRows);
    fc_->setFixedRows(1);
    fc_->setFixedCols(1);
    for (int c = 0; c < kotae_.fcCols(); ++c) fc_->setColWidth(c, RitKotae::fcColWidth(c));
    for (int r = 0; r < kRitFormulaRows; ++r)
        for (int c = 0; c < kotae_.fcCols(); ++c) fc_->setTextMatrix(r, c, QString::fromStdString(kotae_.fcText(r, c)));
    fc_->setRedraw(true);
    // Twenty-six rows share a fixed height, so the width leaves room for the scroll bar beside the
    // columns: 4640 + 300 = 4940 for Kimijima, 3740 + 300 = 4040 otherwise. The caption picture
    // takes the same left edge and width to stay flush with the grid.
    place("fc", {7560, 1320, kotae_.fcWidth() + kScrollBarWidth, 6265});
    place("Picture1", {7560, 720, kotae_.fcWidth() + kScrollBarWidth, 615});
}

void RitKotaeForm::refresh()
{
    // Tables and graph exclude each other: everything tied to one is hidden when the other shows.
    // Command3 depends on the formulas alone, since it must stay available to lead back from its
    // graph to the tables.
    const bool graph = kotae_.graph() != RitGraph::None;
    const bool formulas = kotae_.formulasShown();
    setShown("Label2", !graph);
    setShown("fb", !graph);
    setShown("fc", !graph && formulas);
    setShown("Picture1", !graph && formulas);
    setShown("Command3", formulas);
    setShown("Frame3", graph);
    setShown("Label1_0", graph);
    setShown("Picture3", graph);
    setCaption("Command2", kotae_.chartButtonCaption());
    setCaption("Command3", kotae_.graphButtonCaption());
    setCaption("Label1_0", kotae_.graphCaption());
    setCaption("Label8", kotae_.stepValue());
    std::string note = kotae_.exclusionNote();
    // Turns each CR LF into a bare LF for the label. The search resumes at the LF just written,
    // which cannot start a new match, so the loop ends.
    for (std::size_t at = note.find("\r\n"); at != std::string::npos; at = note.find("\r\n", at)) note.replace(at, 2, "\n");
    setCaption("Label9", note);
    setShown("Label9", !note.empty());
    // Until a graph has been drawn the controller has no step name, and the default stands in.
    setCaption("Label7", kotae_.stepName().empty() ? kRitStepperName : kotae_.stepName());
    // update() only schedules the painting. The captions above are already right, because the
    // controller learned its labels when the button was pressed.
    if (graph && graphBox_) graphBox_->update();
}

}  // namespace kelvo::gui
