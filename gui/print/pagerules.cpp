// What every replay of a recorded page draws alike (see pagerules.h).
#include "gui/print/pagerules.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <numbers>
#include <string>

#include "gui/print/qtmetrics.h"

namespace kelvo::gui {

namespace {

// Works out hatch lines, dash lengths and footer texts as plain data in twips, leaving the drawing
// to the caller. Line spacing and dash lengths start in millimetres and are converted with this
// factor, so they do not depend on a device's resolution. The footer needs font metrics to centre
// and right-align its parts, and its texts are returned as ordinary text operations.
constexpr double kTwipsPerMm = 56.7;
// Distance between the lines of a hatched fill.
constexpr double kHatchStep = 0.8 * kTwipsPerMm;

QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

const QtTextMetrics& Metrics()
{
    static const QtTextMetrics metrics;
    return metrics;
}

QString FooterPart(const QStringList& parts, int i, int page)
{
    if (i >= parts.size()) return {};
    QString s = parts[i];
    s.replace(QStringLiteral("%d"), QString::number(page));
    return s;
}

}  // namespace

std::vector<HatchLine> HatchLines(double x, double y, double w, double h, report::BrushStyle style)
{
    // The extent is at least the box height, so a diagonal that runs this far down from the top
    // edge reaches the bottom.
    const double left = x, top = y, right = x + w, bottom = y + h, extent = w + h;
    const bool hor = style == report::BrushStyle::Horizontal || style == report::BrushStyle::Cross;
    const bool ver = style == report::BrushStyle::Vertical || style == report::BrushStyle::Cross;
    const bool fdiag = style == report::BrushStyle::FDiag || style == report::BrushStyle::DiagCross;
    const bool bdiag = style == report::BrushStyle::BDiag || style == report::BrushStyle::DiagCross;
    std::vector<HatchLine> lines;
    if (hor)
        for (double v = top; v <= bottom; v += kHatchStep) lines.push_back({left, v, right, v});
    if (ver)
        for (double u = left; u <= right; u += kHatchStep) lines.push_back({u, top, u, bottom});
    const double diagStep = kHatchStep * std::numbers::sqrt2;
    // Starts h to the left so the lower left corner is covered: with x 0 and height 50, the line
    // from (-50, 0) passes (0, 50).
    if (fdiag)
        for (double u = left - h; u <= right; u += diagStep) lines.push_back({u, top, u + extent, top + extent});
    if (bdiag)
        for (double u = left; u <= right + h; u += diagStep) lines.push_back({u, top, u - extent, top + extent});
    return lines;
}

std::vector<double> DashTwips(report::PenStyle style)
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

// The footer "left|centre|right" ("%d" = the page number) in the bottom margin.
std::vector<report::TextOp> FooterTexts(const report::PageDocument& doc, int page)
{
    if (doc.setup.footer.empty()) return {};
    const QStringList parts = Qs(doc.setup.footer).split(QLatin1Char('|'));
    report::FontSpec font;
    font.name = doc.setup.fontName.empty() ? std::string(report::kGothicFontName) : doc.setup.fontName;
    font.pt = doc.setup.footerPt > 0 ? doc.setup.footerPt : 4.0 / 0.35278;
    const double h = Metrics().height(font);
    const double left = doc.setup.marginLeft, right = doc.width - doc.setup.marginRight;
    // Centred in the margin: with 1000 twips and a 260-twip font the text starts 370 below the
    // margin's top; a font taller than the margin starts right at it.
    const double y = doc.height - doc.setup.marginBottom + std::max(0.0, (doc.setup.marginBottom - h) / 2);
    std::vector<report::TextOp> texts;
    for (int i = 0; i < 3; ++i) {
        const QString text = FooterPart(parts, i, page);
        if (text.isEmpty()) continue;
        const double w = Metrics().width(text.toStdString(), font);
        // With left 1000, right 10900 and a 900-twip text, the centred part starts at 5500 and the
        // right one at 10000.
        const double x = i == 0 ? left : i == 1 ? (left + right - w) / 2 : right - w;
        texts.push_back(report::TextOp{x, y, text.toStdString(), font, {}, 0});
    }
    return texts;
}

}  // namespace kelvo::gui
