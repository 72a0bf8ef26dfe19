// Replaying a recorded page document with Qt (see pagepainter.h).
#include "gui/print/pagepainter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <QSaveFile>
#include <cmath>
#include <numbers>
#include <vector>

#include "gui/print/pagerules.h"
#include "gui/print/pdfwriter.h"
#include "gui/print/qtmetrics.h"

namespace kelvo::gui {

namespace {

// Draws recorded text and shape operations through a QPainter whose units are twips. The page
// painter runs a page's operations in their recorded order and then adds the footer; the page
// image scales a painter from twips to pixels and calls it, and the clipboard copy reuses that
// image. The PDF file takes another path: its bytes come from the program's own writer, and only
// the saving happens here. Page numbers are 1-based and are checked before the page list is
// indexed.
constexpr double kTwipsPerInch = 1440.0;

QColor Colour(report::Rgb c) { return QColor(c.r, c.g, c.b); }
QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

const QtTextMetrics& Metrics()
{
    static const QtTextMetrics metrics;
    return metrics;
}

QPen PenOf(const report::ShapeOp& s)
{
    if (s.penStyle == report::PenStyle::Null) return QPen(Qt::NoPen);
    const std::vector<double> dashes = DashTwips(s.penStyle);
    if (dashes.empty()) {
        // A solid pen of width 0 is cosmetic: one device pixel wide however the painter is scaled.
        QPen pen(Colour(s.pen), s.penWidth > 0 ? s.penWidth : 0.0);
        pen.setCosmetic(s.penWidth <= 0);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }
    const double width = std::max(s.penWidth, kThinStyledWidth);
    QPen pen(Colour(s.pen), width);
    QList<qreal> pattern;
    // Qt counts dashes in pen widths, not in painter units: a 90.72-twip dash becomes 22.68 at
    // width 4 and 4.536 at width 20, so its length on paper stays the same. The minimum width
    // above also rules out a division by zero.
    for (double d : dashes) pattern << d / width;
    pen.setDashPattern(pattern);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Hatch lines over `area` by the fill style, drawn in the brush colour with a thin pen.
void Hatch(QPainter& p, const QPainterPath& area, const report::ShapeOp& s)
{
    const QRectF box = area.boundingRect();
    QPen pen(Colour(s.brush), 0);
    pen.setCosmetic(true);
    p.save();
    // The hatch lines cover the whole bounding box, so the clip cuts them to the shape;
    // intersecting keeps a clip the painter already has, and the restore below undoes it.
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(pen);
    for (const HatchLine& l : HatchLines(box.x(), box.y(), box.width(), box.height(), s.brushStyle))
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    p.restore();
}

// Fills `area` with the brush of `s` and outlines it with its pen.
void FillAndStroke(QPainter& p, const QPainterPath& area, const report::ShapeOp& s)
{
    switch (s.brushStyle) {
    case report::BrushStyle::Transparent: break;
    case report::BrushStyle::Solid: p.fillPath(area, Colour(s.brush)); break;
    default: Hatch(p, area, s); break;
    }
    p.strokePath(area, PenOf(s));
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// A circle or ellipse in `box`: whole (filled), or its arc from start to end counter-clockwise;
// negative angles (the old convention) close the arc into a pie.
void RoundShape(QPainter& p, const QRectF& box, const report::ShapeOp& s)
{
    if (std::isnan(s.start) || std::isnan(s.end)) {
        QPainterPath path;
        path.addEllipse(box);
        FillAndStroke(p, path, s);
        return;
    }
    const bool pie = s.start < 0 || s.end < 0;
    // The sign is only the pie flag, so the angles are taken without it.
    const double a0 = Degrees(std::fabs(s.start));
    double span = Degrees(std::fabs(s.end)) - a0;
    // An end at or before the start runs on through 0 degrees: 270 to 90 gives -180, thus a span
    // of 180; equal angles give a full turn.
    if (span <= 0) span += 360.0;
    QPainterPath path;
    if (pie) {
        path.moveTo(box.center());
        path.arcTo(box, a0, span);
        path.closeSubpath();
        FillAndStroke(p, path, s);
    } else {
        // Without this move the path would start at (0, 0) and arcTo would add a line from there
        // to the arc.
        path.arcMoveTo(box, a0);
        path.arcTo(box, a0, span);
        p.strokePath(path, PenOf(s));
    }
}

// The painter's font for a recorded font on a device of `dpi`, made once.
const QFont& PaintFont(const report::FontSpec& spec, int dpi)
{
    using Key = std::tuple<std::string, double, bool, bool, bool, int>;
    thread_local std::map<Key, QFont> cache;  // fonts are used by the thread that made them
    // The font used last, at hand: texts come in runs of one font.
    thread_local report::FontSpec lastSpec;
    thread_local int lastDpi = 0;
    // May point into the cache because map nodes stay put when other fonts are added.
    thread_local const QFont* last = nullptr;
    if (last && dpi == lastDpi && spec == lastSpec) return *last;
    const Key key{spec.name, spec.pt, spec.underline, spec.bold, spec.italic, dpi};
    auto it = cache.find(key);
    if (it == cache.end()) {
        // For 10 pt at 96 dpi the size set below is 150, which Qt turns into 150 * 96 / 72 = 200
        // units, the 200 twips that 10 pt measure.
        QFont font = ReportFont(spec);
        // Fonts are sized by the device's resolution while the painter works in twips.
        font.setPointSizeF(std::max(0.01, spec.pt * kTwipsPerInch / dpi));
        it = cache.emplace(key, font).first;
    }
    lastSpec = spec;
    lastDpi = dpi;
    last = &it->second;
    return *last;
}

void PaintText(QPainter& p, const report::TextOp& t)
{
    const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
    p.setFont(PaintFont(t.font, dpi));
    p.setPen(Colour(t.colour));
    // The recorded point is the text's top left corner, while drawText wants the baseline.
    const double ascent = Metrics().ascent(t.font);
    if (t.angle == 0) {
        p.drawText(QPointF(t.x, t.y + ascent), Qs(t.text));
        return;
    }
    p.save();
    p.translate(t.x, t.y);
    // Angles are recorded in tenths of a degree counter-clockwise and Qt turns clockwise, hence
    // the sign: 900 becomes -90.
    p.rotate(-t.angle / 10.0);
    p.drawText(QPointF(0, ascent), Qs(t.text));
    p.restore();
}

// The footer in the bottom margin.
void PaintFooter(QPainter& p, const report::PageDocument& doc, int page)
{
    for (const report::TextOp& t : FooterTexts(doc, page)) PaintText(p, t);
}

bool ValidPage(const report::PageDocument& doc, int page)
{
    return page >= 1 && page <= static_cast<int>(doc.pages.size());
}

}  // namespace

// Each shape kind reads its own layout of coords and draws nothing when there are too few numbers.
// A line, rectangle or ellipse has two opposite points, a circle its centre and radius.
void PaintOp(QPainter& p, const report::DrawOp& op)
{
    if (const auto* t = std::get_if<report::TextOp>(&op)) {
        PaintText(p, *t);
        return;
    }
    const auto& s = std::get<report::ShapeOp>(op);
    const auto& c = s.coords;
    auto at = [&](std::size_t i) { return QPointF(c[i], c[i + 1]); };
    switch (s.kind) {
    case report::ShapeOp::Line:
        if (c.size() >= 4) {
            p.setPen(PenOf(s));
            p.drawLine(at(0), at(2));
        }
        break;
    case report::ShapeOp::Rect:
        if (c.size() >= 4) {
            QPainterPath path;
            path.addRect(QRectF(at(0), at(2)).normalized());
            FillAndStroke(p, path, s);
        }
        break;
    case report::ShapeOp::Circle:
        // Centre (500, 500) and radius 100 give the box from (400, 400), 200 wide and high.
        if (c.size() >= 3) RoundShape(p, QRectF(c[0] - c[2], c[1] - c[2], 2 * c[2], 2 * c[2]), s);
        break;
    case report::ShapeOp::Ellipse:
        if (c.size() >= 4) RoundShape(p, QRectF(at(0), at(2)).normalized(), s);
        break;
    case report::ShapeOp::Polygon:
    case report::ShapeOp::Polyline: {
        if (c.size() < 4) break;
        QPolygonF poly;
        for (std::size_t i = 0; i + 1 < c.size(); i += 2) poly << at(i);
        QPainterPath path;
        path.addPolygon(poly);
        if (s.kind == report::ShapeOp::Polygon) {
            path.closeSubpath();
            FillAndStroke(p, path, s);
        } else {
            p.strokePath(path, PenOf(s));
        }
        break;
    }
    }
}

void PaintPage(QPainter& painter, const report::PageDocument& doc, int page)
{
    if (!ValidPage(doc, page)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (const report::DrawOp& op : doc.pages[static_cast<std::size_t>(page - 1)]) PaintOp(painter, op);
    PaintFooter(painter, doc, page);
    painter.restore();
}

bool WritePdf(const report::PageDocument& doc, const QString& path, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("PDFファイルを出力できませんでした。\n%1\n%2").arg(path, why);
        return false;
    };
    if (doc.pages.empty()) return fail(QStringLiteral("出力するページがありません。"));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure before
    // that leaves an existing file at the path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    // The whole file is made in memory by the program's own writer and saved in one write.
    const std::string bytes = PdfDocumentBytes(doc);
    if (bytes.empty()) {
        file.cancelWriting();
        return fail(QStringLiteral("PDFの作成を開始できませんでした。"));
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return fail(file.errorString());
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

QImage PageImage(const report::PageDocument& doc, int page, int dpi)
{
    if (!ValidPage(doc, page) || dpi <= 0) return {};
    const double scale = dpi / kTwipsPerInch;
    // A4 paper of 11906 by 16838 twips at 150 dpi gives 1240 by 1754 pixels; the minimum of 1
    // keeps a tiny page from giving a null image.
    QImage image(qMax(1, qRound(doc.width * scale)), qMax(1, qRound(doc.height * scale)), QImage::Format_RGB32);
    // Set before the painter opens, since text painting reads the device's resolution to size its
    // fonts: 150 dpi is stored as 5906 dots per metre.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintPage(painter, doc, page);
    return image;
}

bool CopyPageToClipboard(const report::PageDocument& doc, int page, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (!ValidPage(doc, page)) return fail(QStringLiteral("%1頁は文書にありません。").arg(page));
    const QImage image = PageImage(doc, page, 150);
    // The page was checked above, so a null image here means Qt could not allocate one.
    if (image.isNull()) return fail(QStringLiteral("頁の画像を作れませんでした。"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return fail(QStringLiteral("クリップボードを使えません。"));
    clipboard->setImage(image);
    return true;
}

}  // namespace kelvo::gui
