// The formula lines of the report pages (see formulatext.h).
#include "report/print/formulatext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/vb/utf8.h"
#include "core/vb/vbtext.h"

namespace kelvo::report {

std::string RatioText(double n, double m)
{
    const auto whole = [](double v) { return std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e9; };
    if (m == 0) return NumText(n) + "/" + NumText(m);
    if (whole(n) && whole(m)) {
        const auto ni = static_cast<long long>(n), mi = static_cast<long long>(m);
        if (ni % mi == 0) return NumText(ni / mi);
        return NumText(ni) + "/" + NumText(mi);
    }
    return NumText(static_cast<float>(n / m));
}

std::string ExponentText(double n, double m)
{
    std::string text = RatioText(n, m);
    return text == "1" ? std::string() : text;
}

std::string RaisedText(const std::string& base, const std::string& exponent)
{
    return exponent.empty() ? base : base + "^^" + exponent;
}

std::string PowerText(const std::string& base, double n, double m) { return RaisedText(base, ExponentText(n, m)); }

namespace {

// The root sign's fixed strokes (twips).
constexpr float kRootStepTwips = 50.0f;
constexpr float kRootTickTwips = 20.0f;
constexpr float kRootDownTwips = 200.0f;

// The measures and strokes a formula line is set with, on the page printer's canvas.
class Typesetter {
public:
    explicit Typesetter(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    // Width of `text` and the height of a line in the current font (mm).
    float widthMm(const std::string& text) const
    {
        return static_cast<float>(pp_.canvas().textWidth(text)) * m_.MmPerTwip;
    }
    float lineHeightMm() const { return static_cast<float>(pp_.canvas().textHeight()) * m_.MmPerTwip; }

    // Width (mm) that a formula piece's exponent markup takes beyond what the unit text prints.
    float exponentCorrectionMm(const std::string& text) const
    {
        const std::u32string t = DecodeUtf8(text);
        constexpr int kCountedRuns = 3;
        float total = 0;
        for (const auto& [pair, single] : {std::pair{std::u32string_view(U"^^"), std::u32string_view(U"^")},
                                           std::pair{std::u32string_view(U"**"), std::u32string_view(U"*")}}) {
            int s = 1;
            for (int pass = 0; pass < kCountedRuns; ++pass) {
                const int p = InStrChars(s, t, pair);
                if (p == 0) continue;
                const int a = InStrChars(s, t, single);
                const int blank = InStrChars(a, t, U" ");
                const int e = blank > 0 ? blank - 1 : static_cast<int>(t.size());
                const int n = (e - a + 1) / 3;
                const int k = n % 2 == 0 ? n : n + 1;
                total += widthMm(EncodeUtf8(BlankChars(k)));
                s = p + 2;
            }
        }
        return total;
    }

    // Whether prnUnitText raises a part of `text` (a unit "m2"/"m3", a "**" power or a "^^" run).
    static bool raisesAPart(const std::string& text)
    {
        for (const char* marker : {"m2", "m3", "**", "^^"})
            if (text.find(marker) != std::string::npos) return true;
        return false;
    }

    // How far (mm) prnUnitText raises the top of a part above the top of its text in a `height` mm
    // font (<= 0 the current one): a quarter of the part's own line, two thirds as high.
    float riseMm(float height) const
    {
        PageCanvas& canvas = pp_.canvas();
        const double size = canvas.fontSize();
        if (height > 0) canvas.setFontSize(pp_.mmToPoints(height * 2 / 3));
        const float rise = lineHeightMm() / 4;
        canvas.setFontSize(size);
        return rise;
    }

    // How much lower (mm) a lower row stands than one touching the row above it, so that the parts
    // it raises stay clear of that row: their rise, or nothing when it raises none.
    float clearanceMm(const std::string& lower, float height) const
    {
        return raisesAPart(lower) ? riseMm(height) : 0.0f;
    }

    // A formula piece (bottom left at x, y, black) and a horizontal formula bar.
    void piece(float x, float y, const std::string& text, float height)
    {
        pp_.prnUnitText({.x = x, .y = y, .text = text, .height = height});
    }
    void bar(float x1, float x2, float y, float width, int colour)
    {
        pp_.prnLine({.x1 = x1, .y1 = y, .x2 = x2, .y2 = y, .width = width, .colour = colour});
    }

    // The root sign from (x0, y0): tick, down stroke, up stroke rising riseTwips + extraRiseMm, and
    // an overbar `overbar` mm long.
    void rootSign(float x0, float y0, float riseTwips, float extraRiseMm, float overbar, int colour)
    {
        const float t = m_.MmPerTwip;
        const float width = 2 * m_.ThinLineWidth;
        const float x1 = x0 + kRootStepTwips * t, y1 = y0 - kRootTickTwips * t;
        const float x2 = x1 + kRootStepTwips * t, y2 = y1 + kRootDownTwips * t;
        const float x3 = x2 + kRootStepTwips * t, y3 = y2 - (riseTwips * t + extraRiseMm);
        const auto stroke = [&](float a, float b, float c, float d) {
            pp_.prnLine({.x1 = a, .y1 = b, .x2 = c, .y2 = d, .width = width, .colour = colour});
        };
        stroke(x0, y0, x1, y1);
        stroke(x1, y1, x2, y2);
        stroke(x2, y2, x3, y3);
        stroke(x3, y3, x3 + overbar, y3);
    }

private:
    PagePrinter& pp_;
    const Model& m_;
};

}  // namespace

void PagePrinter::prnFormula(const FormulaArgs& args)
{
    Typesetter ts(*this);
    const auto& [x, y, lead, numerator, denominator, height] = args;
    if (height > 0) canvas_.setFontSize(mmToPoints(height));
    const float h = ts.lineHeightMm();
    const float wL = ts.widthMm(lead) + 1;
    const float numCorr = ts.exponentCorrectionMm(numerator), denCorr = ts.exponentCorrectionMm(denominator);
    const float wNum = ts.widthMm(numerator) - numCorr, wDen = ts.widthMm(denominator) - denCorr;
    const float xB = x + wL;
    const float len = std::max(wDen, wNum) + 2;
    const int barColour = m_.PenColor(kSymbolPenBlack);
    ts.piece(x, y, lead, height);
    ts.bar(xB, xB + len, y - 0.55f * h, m_.ThinLineWidth, barColour);
    // The denominator touches the numerator's line, lower by the rise of its raised parts.
    ts.piece(xB + (len - wDen) / 2, y + h / 2 + ts.clearanceMm(denominator, height), denominator, height);
    ts.piece(xB + (len - wNum) / 2, y - h / 2, numerator, height);
    m_.PrintPosX = xB + len + 1;
}

void PagePrinter::prnFormula2(const Formula2Args& args)
{
    Typesetter ts(*this);
    const auto& [x, y, lead, n1, n2, nl, nr, d1, d2, dl, dr, height] = args;
    if (height > 0) canvas_.setFontSize(mmToPoints(height));
    const float h = ts.lineHeightMm();
    const float wL = ts.widthMm(lead) + 1;
    const float wN1 = ts.widthMm(n1), wN2 = ts.widthMm(n2) - ts.exponentCorrectionMm(n2);
    const float wD1 = ts.widthMm(d1), wD2 = ts.widthMm(d2) - ts.exponentCorrectionMm(d2);
    const float wNL = ts.widthMm(nl), wNR = ts.widthMm(nr), wDL = ts.widthMm(dl), wDR = ts.widthMm(dr);
    const float f1 = std::max(wN1, wN2) + 1, f2 = std::max(wD1, wD2) + 1;
    const float top = wNL + f1 + wNR + 1, bottom = wDL + f2 + wDR + 1;
    const float mainLen = std::max(top, bottom) + 1;
    const float xB = x + wL;
    const int barColour = m_.PenColor(kSymbolPenBlack);
    ts.piece(x, y + 0.7f * h, lead, height);
    ts.bar(xB, xB + mainLen, y + h / 5, m_.ThinLineWidth, barColour);
    // One row: left text, an inner fraction (or its upper text alone), right text.
    const auto row = [&, height = height](float xs, float yBar, const std::string& left, const std::string& upper,
                         const std::string& lower, const std::string& right, float wLeft, float wUpper,
                         float wLower, float f) {
        ts.piece(xs, yBar + h / 2, left, height);
        const float xI = xs + wLeft + 1;
        if (!lower.empty()) {
            ts.bar(xI, xI + f, yBar, m_.ThinLineWidth, barColour);
            ts.piece(xI + (f - wLower) / 2, yBar + 1.1f * h + ts.clearanceMm(lower, height), lower, height);
            ts.piece(xI + (f - wUpper) / 2, yBar + 0.1f * h, upper, height);
        } else {
            ts.piece(xI + (f - wUpper) / 2, yBar + h, upper, height);
        }
        ts.piece(xI + f, yBar + h / 2, right, height);
    };
    row(xB + (mainLen - top) / 2, y - h, nl, n1, n2, nr, wNL, wN1, wN2, f1);
    row(xB + (mainLen - bottom) / 2, y + 1.3f * h, dl, d1, d2, dr, wDL, wD1, wD2, f2);
    m_.PrintPosX = xB + mainLen + 1;
    m_.PrintPosY = y + 0.7f * h;
}

void PagePrinter::prnFormulaFit(const FormulaFitArgs& args)
{
    Typesetter ts(*this);
    const auto& [x, y, lead, upper, lower, height, rootForm] = args;
    constexpr float kRiseTextTwips = 250, kRiseFractionTwips = 450;
    if (height > 0) canvas_.setFontSize(mmToPoints(height));
    const float h = ts.lineHeightMm();
    const float wL = ts.widthMm(lead) + 1;
    const float wUpper = ts.widthMm(upper) - ts.exponentCorrectionMm(upper);
    const float xB = x + wL, yB = y - h / 2;
    const int colour = m_.PenColor(kSymbolPenBlack);
    float x0 = 0, overbar = 0;
    if (rootForm == 2) {
        const float wLower = ts.widthMm(lower) - ts.exponentCorrectionMm(lower);
        overbar = std::max(wLower, wUpper) + 2;
        x0 = xB - 2.5f;
        ts.piece(x, y, lead, height);
        ts.rootSign(x0, yB, kRiseFractionTwips, 0, overbar, colour);
        ts.bar(xB, xB + overbar, yB, m_.ThinLineWidth, colour);
        ts.piece(xB + (overbar - wLower) / 2, y + h / 2 + std::max(0.5f, ts.clearanceMm(lower, height)), lower,
                 height);
        ts.piece(xB + (overbar - wUpper) / 2, y - h / 2, upper, height);
    } else {  // form 1, and any form the pages do not use
        overbar = wUpper + 2;
        x0 = xB - 1;
        ts.piece(x, y, lead, height);
        ts.rootSign(x0, yB - h / 3, kRiseTextTwips, 0, overbar, colour);
        ts.piece(xB + 2, y, upper, height);
    }
    m_.PrintPosX = x0 + 3 * kRootStepTwips * m_.MmPerTwip + overbar + 1;
}

void PagePrinter::prnFormulaMulti(const FormulaMultiArgs& args)
{
    Typesetter ts(*this);
    const auto& [x, y, lead, b, r, s2, s1, i, a, o1, o2, height, rootSize, rowOrder] = args;
    constexpr float kRiseNormalTwips = 250, kRiseTallTwips = 800, kRiseWithAfterTwips = 210;
    constexpr float kSmallExtraRiseMm = 1;
    constexpr float kRowBelowMm = 4, kOtherBelowMm = 5;
    if (height > 0) canvas_.setFontSize(mmToPoints(height));
    const float h = ts.lineHeightMm();
    if (b.empty()) b = " ";
    const float wLead = ts.widthMm(lead) + 1 - ts.exponentCorrectionMm(lead);
    const float wb = ts.widthMm(b), wr = ts.widthMm(r) - ts.exponentCorrectionMm(r);
    const float ws2 = ts.widthMm(s2) / 2, ws1 = ts.widthMm(s1) / 2;
    const float wi = ts.widthMm(i), wa = ts.widthMm(a);
    const float f = std::max(ws2, ws1) + 1;
    const bool small = !s2.empty();
    const float xA = x + wLead;
    const float yA = rowOrder == 1 ? y - h / 2 : y + kRowBelowMm;
    const float base = yA + h / 2;

    ts.piece(xA, base, b, height);
    ts.piece(xA + wb + 3, base, r, height);
    const float xS = xA + wb + wr + 4;
    float overbar = wr + 1;
    if (small) {
        ts.bar(xS, xS + f, yA, m_.ThinLineWidth, 0);
        ts.piece(xS + f, base, i, height);
        overbar = wr + f + wi + 3;
    }
    // Where the text after the root ends: the bar and the next piece of the line reach past it.
    float aEnd = xA;
    if (!a.empty()) {
        float ax = xA + wb + wr + wi + 7 + f;
        if (!small && b == " ") ax -= wb;
        ts.piece(ax, base, a, height);
        aEnd = ax + wa - ts.exponentCorrectionMm(a);
    }
    const float rise = !a.empty() ? kRiseWithAfterTwips : rootSize == 1 ? kRiseNormalTwips : kRiseTallTwips;
    ts.rootSign(xA + wb, yA - h / 3, rise, small ? kSmallExtraRiseMm : 0, overbar, 0);
    if (small) {
        ts.piece(xS + (f - ws2) / 2, yA + 0.6f * h, s2, height / 2);
        ts.piece(xS + (f - ws1) / 2, yA - h / 4, s1, height / 2);
    }
    constexpr float kBarPastRowMm = 1;  // the bar's overhang past the end of its row, as a fraction's
    const float rowWidth =
        std::max(small ? wb + wr + f + wi + wa + 6 : wb + wr + wa + 6, aEnd + kBarPastRowMm - xA);
    ts.piece(x, y + 0.8f * h, lead, height);
    ts.bar(xA, xA + rowWidth, y + h / 5, m_.ThinLineWidth, 0);

    const float yO = rowOrder == 1 ? y + kOtherBelowMm + h / 2 : y + h / 3;
    const float wo1 = ts.widthMm(o1);
    if (!o2.empty()) {
        const float wo2 = ts.widthMm(o2);
        const float g = std::max(wo1, wo2) + 2;
        const float xO = xA + (rowWidth - g) / 2;
        ts.bar(xO, xO + g, yO - h / 2, m_.ThinLineWidth, 0);
        ts.piece(xO + (g - wo2) / 2, yO + h / 2 + ts.clearanceMm(o2, height), o2, height);
        ts.piece(xO + (g - wo1) / 2, yO - h / 2, o1, height);
    } else {
        ts.piece(xA + (rowWidth - wo1) / 2, yO - h / 2, o1, height);
    }
    m_.PrintPosX = xA + rowWidth + 1;
    m_.PrintPosY = rowOrder == 2 && rootSize == 1 && !a.empty() ? y + 0.7f * h : y - 0.09f * h;
}

}  // namespace kelvo::report
