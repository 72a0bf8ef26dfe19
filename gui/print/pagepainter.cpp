// Replaying a recorded page document with Qt (see pagepainter.h).
#include "gui/print/pagepainter.h"

#include <QIODevice>
#include <QClipboard>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>
#include <numbers>
#include <atomic>
#include <thread>
#include <vector>

#include "gui/print/pdfjoin.h"
#include "gui/print/qtmetrics.h"

namespace kelvo::gui {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerMm = 56.7;
// The thinnest line drawn when a line has a style (so the pattern shows on every device).
constexpr double kThinStyledWidth = 4.0;
// Distance between the lines of a hatched fill.
constexpr double kHatchStep = 0.8 * kTwipsPerMm;

QColor Colour(report::Rgb c) { return QColor(c.r, c.g, c.b); }
QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

const QtTextMetrics& Metrics()
{
    static const QtTextMetrics metrics;
    return metrics;
}

// Dash patterns in twips (dash, gap, ...), so that they look alike on screen, paper and PDF.
QList<qreal> DashTwips(report::PenStyle style)
{
    const double dash = 1.6 * kTwipsPerMm, dot = 0.25 * kTwipsPerMm, gap = 0.6 * kTwipsPerMm;
    switch (style) {
    case report::PenStyle::Dash: return {dash, gap};
    case report::PenStyle::Dot: return {dot, gap};
    case report::PenStyle::DashDot: return {dash, gap, dot, gap};
    case report::PenStyle::DashDotDot: return {dash, gap, dot, gap, dot, gap};
    default: return {};
    }
}

QPen PenOf(const report::ShapeOp& s)
{
    if (s.penStyle == report::PenStyle::Null) return QPen(Qt::NoPen);
    const QList<qreal> dashes = DashTwips(s.penStyle);
    if (dashes.isEmpty()) {
        QPen pen(Colour(s.pen), s.penWidth > 0 ? s.penWidth : 0.0);
        pen.setCosmetic(s.penWidth <= 0);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }
    const double width = std::max(s.penWidth, kThinStyledWidth);
    QPen pen(Colour(s.pen), width);
    QList<qreal> pattern;
    for (qreal d : dashes) pattern << d / width;
    pen.setDashPattern(pattern);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Hatch lines over `area` by the fill style, drawn in the brush colour with a thin pen.
void Hatch(QPainter& p, const QPainterPath& area, const report::ShapeOp& s)
{
    const QRectF box = area.boundingRect();
    const double extent = box.width() + box.height();
    QPen pen(Colour(s.brush), 0);
    pen.setCosmetic(true);
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(pen);
    const bool hor = s.brushStyle == report::BrushStyle::Horizontal || s.brushStyle == report::BrushStyle::Cross;
    const bool ver = s.brushStyle == report::BrushStyle::Vertical || s.brushStyle == report::BrushStyle::Cross;
    const bool fdiag = s.brushStyle == report::BrushStyle::FDiag || s.brushStyle == report::BrushStyle::DiagCross;
    const bool bdiag = s.brushStyle == report::BrushStyle::BDiag || s.brushStyle == report::BrushStyle::DiagCross;
    if (hor)
        for (double y = box.top(); y <= box.bottom(); y += kHatchStep) p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    if (ver)
        for (double x = box.left(); x <= box.right(); x += kHatchStep) p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    // Diagonals step along the top edge extended by the height: "\" lines fall to the right,
    // "/" lines rise to the right.
    const double diagStep = kHatchStep * std::numbers::sqrt2;
    if (fdiag)
        for (double x = box.left() - box.height(); x <= box.right(); x += diagStep)
            p.drawLine(QPointF(x, box.top()), QPointF(x + extent, box.top() + extent));
    if (bdiag)
        for (double x = box.left(); x <= box.right() + box.height(); x += diagStep)
            p.drawLine(QPointF(x, box.top()), QPointF(x - extent, box.top() + extent));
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
    const double a0 = Degrees(std::fabs(s.start));
    double span = Degrees(std::fabs(s.end)) - a0;
    if (span <= 0) span += 360.0;
    QPainterPath path;
    if (pie) {
        path.moveTo(box.center());
        path.arcTo(box, a0, span);
        path.closeSubpath();
        FillAndStroke(p, path, s);
    } else {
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
    thread_local const QFont* last = nullptr;
    if (last && dpi == lastDpi && spec == lastSpec) return *last;
    const Key key{spec.name, spec.pt, spec.underline, spec.bold, spec.italic, dpi};
    auto it = cache.find(key);
    if (it == cache.end()) {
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
    const double ascent = Metrics().ascent(t.font);
    if (t.angle == 0) {
        p.drawText(QPointF(t.x, t.y + ascent), Qs(t.text));
        return;
    }
    p.save();
    p.translate(t.x, t.y);
    p.rotate(-t.angle / 10.0);
    p.drawText(QPointF(0, ascent), Qs(t.text));
    p.restore();
}

QString FooterPart(const QStringList& parts, int i, int page)
{
    if (i >= parts.size()) return {};
    QString s = parts[i];
    s.replace(QStringLiteral("%d"), QString::number(page));
    return s;
}

// The footer "left|centre|right" ("%d" = the page number) in the bottom margin.
void PaintFooter(QPainter& p, const report::PageDocument& doc, int page)
{
    if (doc.setup.footer.empty()) return;
    const QStringList parts = Qs(doc.setup.footer).split(QLatin1Char('|'));
    report::FontSpec font;
    font.name = doc.setup.fontName.empty() ? std::string(report::kGothicFontName) : doc.setup.fontName;
    font.pt = doc.setup.footerPt > 0 ? doc.setup.footerPt : 4.0 / 0.35278;
    const double h = Metrics().height(font);
    const double left = doc.setup.marginLeft, right = doc.width - doc.setup.marginRight;
    const double y = doc.height - doc.setup.marginBottom + std::max(0.0, (doc.setup.marginBottom - h) / 2);
    for (int i = 0; i < 3; ++i) {
        const QString text = FooterPart(parts, i, page);
        if (text.isEmpty()) continue;
        const double w = Metrics().width(text.toStdString(), font);
        const double x = i == 0 ? left : i == 1 ? (left + right - w) / 2 : right - w;
        PaintText(p, report::TextOp{x, y, text.toStdString(), font, {}, 0});
    }
}

bool ValidPage(const report::PageDocument& doc, int page)
{
    return page >= 1 && page <= static_cast<int>(doc.pages.size());
}

}  // namespace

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

namespace {

// Pages each writing thread takes at least: a shorter document is written by one thread.
constexpr int kPagesPerPart = 24;
// Runs of pages each writing thread takes at most, one after another.
constexpr int kRunsPerThread = 3;

// A write-only device collecting what the PDF writer writes in a string. The writer writes in many
// small pieces; appending them to a string costs less than a QBuffer's resize and bookkeeping per
// piece, and the part is then at hand for joining without a copy.
class PartDevice final : public QIODevice {
public:
    explicit PartDevice(std::string& out) : out_(out) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        out_.append(data, static_cast<std::size_t>(len));
        return len;
    }

private:
    std::string& out_;
};

// Writes pages first..last of `doc` as a PDF document to `device`; false with the reason in `why`.
bool PaintPdf(const report::PageDocument& doc, int first, int last, QIODevice& device, QString& why)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("KELVO"));
    writer.setTitle(QString::fromStdString(doc.setup.title));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     doc.setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) {
        why = QStringLiteral("PDFの作成を開始できませんでした。");
        return false;
    }
    const double scale = writer.resolution() / kTwipsPerInch;
    for (int page = first; page <= last; ++page) {
        if (page > first && !writer.newPage()) {
            painter.end();
            why = QStringLiteral("ページを追加できませんでした。");
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        PaintPage(painter, doc, page);
        painter.restore();
    }
    return painter.end();
}

}  // namespace

bool WritePdf(const report::PageDocument& doc, const QString& path, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("PDFファイルを出力できませんでした。\n%1\n%2").arg(path, why);
        return false;
    };
    if (doc.pages.empty()) return fail(QStringLiteral("出力するページがありません。"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    const int pages = static_cast<int>(doc.pages.size());
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::clamp(pages / kPagesPerPart, 1, cores);
    QString why;
    if (threads == 1) {
        if (!PaintPdf(doc, 1, pages, file, why)) {
            file.cancelWriting();
            return fail(why);
        }
    } else {
        // A long report: the pages are cut into runs, a few for each thread, each run written as a
        // document of its own by whichever thread is free next (so that a thread the machine
        // serves slowly holds up only its last run), and the runs are joined in page order.
        const int runs = std::clamp(pages / kPagesPerPart, threads, threads * kRunsPerThread);
        std::vector<std::string> parts(static_cast<std::size_t>(runs));
        std::vector<QString> whys(static_cast<std::size_t>(runs));
        std::vector<char> written(static_cast<std::size_t>(runs), 0);
        std::atomic<int> next{0};
        auto work = [&] {
            for (int r = next++; r < runs; r = next++) {
                const auto k = static_cast<std::size_t>(r);
                const int first = 1 + pages * r / runs, last = pages * (r + 1) / runs;
                PartDevice device(parts[k]);
                written[k] = PaintPdf(doc, first, last, device, whys[k]);
            }
        };
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t) workers.emplace_back(work);
        work();  // this thread takes runs too
        for (std::thread& w : workers) w.join();
        for (int r = 0; r < runs; ++r)
            if (!written[static_cast<std::size_t>(r)]) {
                file.cancelWriting();
                return fail(whys[static_cast<std::size_t>(r)]);
            }
        std::string reason;
        const std::string joined = JoinPdfParts(parts, &reason);
        if (joined.empty()) {
            file.cancelWriting();
            return fail(QStringLiteral("ページをつなげませんでした。(%1)").arg(QString::fromStdString(reason)));
        }
        if (file.write(joined.data(), static_cast<qint64>(joined.size())) != static_cast<qint64>(joined.size())) {
            file.cancelWriting();
            return fail(file.errorString());
        }
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

QImage PageImage(const report::PageDocument& doc, int page, int dpi)
{
    if (!ValidPage(doc, page) || dpi <= 0) return {};
    const double scale = dpi / kTwipsPerInch;
    QImage image(qMax(1, qRound(doc.width * scale)), qMax(1, qRound(doc.height * scale)), QImage::Format_RGB32);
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
    if (image.isNull()) return fail(QStringLiteral("頁の画像を作れませんでした。"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return fail(QStringLiteral("クリップボードを使えません。"));
    clipboard->setImage(image);
    return true;
}

}  // namespace kelvo::gui
