// The individual-input sheet's page (see sheetpage.h).
#include "input/detailedoutlet/sheetpage.h"

#include <algorithm>
#include <array>
#include <limits>
#include <variant>
#include <vector>

#include "report/pages/infiltration/infilpages.h"
#include "report/pages/outlet/facilitypages.h"
#include "report/print/pageprinter.h"
#include "printframe/kprinter.h"

namespace kelvo::gui {

namespace {

constexpr float kOriginMm = 5.0f;  // the sheet variant's origin, times the scale (mm)
// 1440 twips to the inch over 96 pixels to the inch gives the 15.
constexpr float kTwipsPerScreenPixel = 15;  // at 96 dpi
constexpr float kScreenDpi = 96, kMmPerInch = 25.4f;

// The position in the array is the facility kind, so the order must follow the codes 0 to 12, and
// a new kind needs its title at its own index.
constexpr std::array<std::string_view, 13> kTitles = {
    "静岡県榊野市指導による雨降後のオリフィス高変更のときの入力項目",
    "矩形オリフィスの入力項目",
    "円形オリフィスの入力項目",
    "浸透施設 浸透-一定量差引モデルの入力項目",
    "ポンプのときの入力項目",
    "浸透トレンチの入力項目(適用範囲：設計水頭≦2m)",
    "穴無底(施設のない池底)のときの入力項目",
    "台形堰(洪水吐のみ)断面の入力項目",
    "矩形堰(洪水吐のみ)断面の入力項目",
    "浸透池の入力項目(適用範囲：設計水頭≦2m)",
    "浸透円筒ますの入力項目(適用範囲：設計水頭≦2m)",
    "浸透矩形ますの入力項目(適用範囲：設計水頭≦2m)",
    "大型貯留浸透施設の入力項目(適用範囲：設計水頭≦5m)",
};

// The printed page's scales: the largest that fits the printable area, tried downwards in steps;
// never over 2, where the labels are 3 mm high (a higher label's vertical dimension text meets its
// line), nor under the one whose formula lines are 7.875 pt and their raised units 5.25 pt.
constexpr float kPaperScaleMost = 2.0f, kPaperScaleLeast = 1.75f, kPaperScaleStep = 0.05f;

// The box (twips) that the operations of a page cover, texts by their measured extent (a turned text
// counted both ways about its corner).
struct Box {
    // The edges start inverted, so the first add() sets all four and empty() stays true until
    // then. The far edges need lowest(), because min() of a double is the smallest positive value
    // and would hide negative coordinates.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    bool empty() const { return left > right; }
    void add(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// Pen widths are not counted, so a thick line reaches a little beyond its box. The metrics must be
// those the page was drawn with, or the text extents do not match the recorded positions.
Box Covered(const std::vector<report::DrawOp>& ops, const report::TextMetrics& metrics)
{
    Box box;
    for (const auto& op : ops) {
        if (const auto* t = std::get_if<report::TextOp>(&op)) {
            // An empty text leaves no mark, yet its corner would stretch the box.
            if (t->text.empty()) continue;
            const double w = metrics.width(t->text, t->font), h = metrics.height(t->font);
            box.add(t->x, t->y);
            if (t->angle == 0) {
                box.add(t->x + w, t->y + h);
            } else {
                // Any angle but 0 gets a box that holds a quarter turn in either direction. A text
                // at (1000, 3000), 600 wide and 200 high, counts as 800 to 1200 across and 2400 to
                // 3600 down, which is more than it really covers.
                box.add(t->x - h, t->y - w);
                box.add(t->x + h, t->y + w);
            }
            continue;
        }
        const auto& s = std::get<report::ShapeOp>(op);
        // A circle's coords are its centre and its radius, not corner points, so the loop over
        // pairs below would see the centre alone. An arc counts as its full circle.
        if (s.kind == report::ShapeOp::Circle) {
            box.add(s.coords[0] - s.coords[2], s.coords[1] - s.coords[2]);
            box.add(s.coords[0] + s.coords[2], s.coords[1] + s.coords[2]);
            continue;
        }
        // The test on i + 1 passes over an unpaired last number and also copes with an empty list,
        // where size() - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < s.coords.size(); i += 2) box.add(s.coords[i], s.coords[i + 1]);
    }
    return box;
}

// A page canvas that hands every operation on to `target` moved by (dx, dy) twips.
class ShiftedCanvas final : public report::PageCanvas {
public:
    // The target is held by reference and must outlive this canvas. Its metrics are shared, so
    // texts measured while drawing come out the same size as on the target.
    ShiftedCanvas(report::PageCanvas& target, double dx, double dy)
        : PageCanvas(target.metrics()), target_(target), dx_(dx), dy_(dy)
    {
    }
    void startDoc(const report::DocSetup& setup) override { target_.startDoc(setup); }
    void newPage() override { target_.newPage(); }
    void endDoc() override { target_.endDoc(); }
    bool docOpen() const override { return target_.docOpen(); }
    int pageCount() const override { return target_.pageCount(); }
    int currentPage() const override { return target_.currentPage(); }
    double pageWidth() const override { return target_.pageWidth(); }
    double pageHeight() const override { return target_.pageHeight(); }

protected:
    // The setters are not passed on when they are called, so the target learns font, pen and brush
    // only here, from the values each operation carries. They are set anew before every drawing
    // call, and the target keeps the last ones afterwards.
    void paint(const report::DrawOp& op) override
    {
        if (const auto* t = std::get_if<report::TextOp>(&op)) {
            target_.setFontName(t->font.name);
            target_.setFontSize(t->font.pt);
            target_.setFontUnderline(t->font.underline);
            target_.setFontBold(t->font.bold);
            target_.setFontItalic(t->font.italic);
            target_.setTextColor(t->colour);
            target_.setTextAngle(t->angle);
            target_.text(t->x + dx_, t->y + dy_, t->text);
            return;
        }
        const auto& s = std::get<report::ShapeOp>(op);
        target_.setPenColor(s.pen);
        target_.setPenWidth(s.penWidth);
        target_.setPenStyle(s.penStyle);
        target_.setBrushColor(s.brush);
        target_.setBrushStyle(s.brushStyle);
        std::vector<std::pair<double, double>> points;
        // Every pair is moved as a point. For a circle this yields the centre only, so its case
        // reads coords directly and leaves the radius unmoved.
        for (std::size_t i = 0; i + 1 < s.coords.size(); i += 2) points.emplace_back(s.coords[i] + dx_, s.coords[i + 1] + dy_);
        switch (s.kind) {
        case report::ShapeOp::Line: target_.line(points[0].first, points[0].second, points[1].first, points[1].second); break;
        case report::ShapeOp::Rect:
            target_.rectangle(points[0].first, points[0].second, points[1].first, points[1].second);
            break;
        case report::ShapeOp::Circle:
            target_.circle(s.coords[0] + dx_, s.coords[1] + dy_, s.coords[2], s.start, s.end);
            break;
        case report::ShapeOp::Ellipse:
            target_.ellipse(points[0].first, points[0].second, points[1].first, points[1].second, s.start, s.end);
            break;
        case report::ShapeOp::Polygon: target_.polygon(points); break;
        case report::ShapeOp::Polyline: target_.polyline(points); break;
        }
    }

private:
    report::PageCanvas& target_;
    double dx_, dy_;
};

}  // namespace

std::string_view SheetPageTitle(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kTitles.size())) return "";
    return kTitles[static_cast<std::size_t>(kind)];
}

float SheetTextMm(float scale) { return report::FacilitySheetTextMm(scale); }

float SheetPictureRightMm()
{
    // the picture's inner width in pixels of the page image, drawn at the zoom's dots per inch
    const float pixels = kSheetPictureWidthTw / kTwipsPerScreenPixel - 2 * kSheetPictureFramePx;
    return pixels / (kScreenDpi * kSheetZoomPercent / 100) * kMmPerInch;
}

void PrintSheetPage(Model& m, report::PageCanvas& canvas, int kind, float scale)
{
    // The two sketch functions draw and report whether they did, so the order of the tests
    // matters: the second is tried only after the first declines, and the title is printed only
    // after both do.
    PrintSheetPage(m, canvas, [kind, scale](report::PagePrinter& printer) {
        const std::string_view title = SheetPageTitle(kind);
        // the kinds with an input-item page draw it; the infiltration kinds without one show their title
        if (!report::PrintFacilitySheetSketch(printer, kind, scale, SheetPictureRightMm()) &&
            !report::PrintInfiltrationSheetSketch(printer, kind, scale) && !title.empty()) {
            report::TextArgs text;
            // The title's corner moves with the scale: at scale 2 it stands 10 mm from the left
            // and from the top.
            text.x = kOriginMm * scale;
            text.y = kOriginMm * scale;
            text.text = std::string(title);
            text.height = SheetTextMm(scale);
            printer.prnText(text);
        }
    });
}

float SheetPaperScale(Model& m, int kind, const report::TextMetrics& metrics)
{
    // The room is A4 less the margins, in twips like the recorded coordinates it is compared with.
    const double roomW = report::MmToTwips(210 - kSketchMarginLeftMm - kSketchMarginRightMm);
    const double roomH = report::MmToTwips(297 - kSketchMarginTopMm - kSketchMarginBottomMm);
    // The scales tried are 2, 1.95, 1.9 and so on. When none fits, the least scale is returned as
    // a floor, whether or not the page fits at it.
    for (float scale = kPaperScaleMost; scale > kPaperScaleLeast; scale -= kPaperScaleStep) {
        // Each scale gets a fresh recording, so nothing reaches the real canvas, but the page
        // set-up still runs on the model every time.
        report::RecordingCanvas trial(metrics);
        PrintSheetPage(m, trial, kind, scale);
        const Box box = Covered(trial.document().pages.front(), metrics);
        // Everything recorded on the page counts, not only the sketch, and only the extent
        // matters, since the caller moves the page into place. An empty page takes the first
        // scale, 2.
        if (box.empty() || (box.right - box.left <= roomW && box.bottom - box.top <= roomH)) return scale;
    }
    return kPaperScaleLeast;
}

void PrintSheetPaperPage(Model& m, report::PageCanvas& canvas, int kind)
{
    if (!report::HasInfiltrationPage(kind)) return PrintSheetPage(m, canvas, kind, 1.0f);
    const float scale = SheetPaperScale(m, kind, canvas.metrics());
    // The page is drawn once more at the chosen scale only to learn where its box lies, as the
    // scale search returns no box. The real drawing then repeats it with the shift.
    report::RecordingCanvas trial(canvas.metrics());
    PrintSheetPage(m, trial, kind, scale);
    const Box box = Covered(trial.document().pages.front(), canvas.metrics());
    // With a margin at 1417 twips and the box starting at 567, dx is 850 and the page moves right.
    // An empty box must give 0, because its left edge is still the largest double.
    const double dx = box.empty() ? 0 : report::MmToTwips(kSketchMarginLeftMm) - box.left;
    const double dy = box.empty() ? 0 : report::MmToTwips(kSketchMarginTopMm) - box.top;
    ShiftedCanvas shifted(canvas, dx, dy);
    PrintSheetPage(m, shifted, kind, scale);
}

void PrintSheetPage(Model& m, report::PageCanvas& canvas, const std::function<void(report::PagePrinter&)>& sketch)
{
    PrintSketchPage(m, canvas, sketch);
}

}  // namespace kelvo::gui
