// A long time table printed in blocks (see tableblocks.h).
#include "report/pages/main/tableblocks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/calc/hyetograph.h"
#include "core/files/pitch.h"
#include "core/files/resultfile.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

TableBlocks::TableBlocks(PagePrinter& pp, const BlockLayout& layout, std::function<void()> writeHeader)
    : pp_(pp), layout_(layout), writeHeader_(std::move(writeHeader))
{
}

void TableBlocks::start()
{
    rows_ = 0;
    block_ = 0;
    across_ = 1;
    ClearTableBuffer(pp_.model());
    writeHeader_();
}

std::string& TableBlocks::cell(int col) { return pp_.model().PageText(layout_.headerRows + rows_ + 1, col); }

bool TableBlocks::full() const
{
    const Model& m = pp_.model();
    return rows_ + m.PrintLineNo + layout_.reserveLines >= m.LinesPerPage;
}

void TableBlocks::print(bool moreRows)
{
    Model& m = pp_.model();
    ++block_;
    m.TableRuleCount = 2;
    m.TableRuleRows(1) = static_cast<int16_t>(layout_.headerRows);
    m.TableRuleRows(2) = static_cast<int16_t>(rows_);
    if (block_ > across_) {
        block_ = 1;
        pp_.breakPage(0);
    }
    // (block width + gap) x (block - 1) + lead, rounded to a whole millimetre
    offset_ = block_ == 1 ? static_cast<float>(RoundHalfEven(layout_.leadMm))
                          : static_cast<float>(RoundHalfEven((m.TableRightMm - m.TableLeftMm + layout_.gapMm) *
                                                                 static_cast<float>(block_ - 1) +
                                                             layout_.leadMm));
    float height = layout_.fontMm;
    m.TableFontSize = layout_.fontMm;
    const int16_t startLine = m.PrintLineNo;
    const int startPage = pp_.canvas().currentPage();
    PrintTableBuffer(pp_, m.PrintLeftMm + offset_, 0, 0, height, layout_.widthMode, 0);
    if (block_ == 1) {
        // the blocks across follow from the width of the first block of a page
        const float pitch = m.TableRightMm - m.TableLeftMm + layout_.gapMm;
        across_ = pitch > 0 ? std::max(1, static_cast<int>(Int(static_cast<double>(m.PrintWidthMm / pitch) +
                                                                layout_.acrossSlack)))
                            : 1;
        if (layout_.maxAcross > 0) across_ = std::min(across_, layout_.maxAcross);
    }
    rows_ = 0;
    if (!moreRows) return;
    // the next block goes to the top of a new page when this page row is full, else beside this one
    if (block_ % across_ == 0) m.PrintLineNo = 0;
    else if (pp_.canvas().currentPage() == startPage) m.PrintLineNo = startLine;
    ClearTableBuffer(m);
    writeHeader_();
}

std::string PondListLabel(const Model& m, int st, int p)
{
    std::string s = "    " + VbFormat(st, "#0") + "段目" + CircledNumeral(p) + "(" + m.PondFileName(st, p) + ")";
    if (st == static_cast<int>(m.StageCount)) s += "(最終池)";
    return s;
}

std::string PadRight(std::string text, int width)
{
    const int n = static_cast<int>(text.size());
    if (n < width) text.append(static_cast<std::size_t>(width - n), ' ');
    return text;
}

std::string ClockOfLabel(const std::string& label)
{
    constexpr std::size_t kFrom = 11, kChars = 5;
    return PadRight(label.size() > kFrom ? label.substr(kFrom, kChars) : std::string(), static_cast<int>(kChars));
}

int DateColumnChars(float deltaT) { return deltaT >= 1 ? 16 : 19; }

bool RainIntervalEnds(float t, float pitch, float deltaT, int& count)
{
    count = 0;
    if (!(t > 0) || !(pitch > 0)) return false;
    const float q = t / pitch;
    const bool whole = deltaT >= 1 ? q == std::floor(q) : IsNotMultiple(t, pitch) == 0;
    if (!whole) return false;
    count = static_cast<int>(RoundHalfEven(q));
    return true;
}

void DesignIntensity(const DesignFormulas& f, int block, float pitch, double& r)
{
    constexpr int16_t kMeanJunction = 9999;
    constexpr int16_t kMergeSideBySide = 2;
    const float unit = f.tiUnitFactor > 0 ? f.tiUnitFactor : 1.0f;  // an unset unit counts as minutes
    const float tau = static_cast<float>(block) * pitch / unit;
    auto eval = [&](int k, double& out) {
        return FormulaMeanIntensity(f.form, f.a[k], f.b[k], f.n[k], f.m[k], tau, out);
    };
    if (f.junction == kMeanJunction && (!f.meanNeedsExponents || (f.n[0] != 0 && f.n[1] != 0))) {
        double r1 = 0, r2 = 0;
        if (eval(0, r1) && eval(1, r2)) r = (r1 + r2) / 2;
        return;
    }
    int k = 2;
    if (f.merge == kMergeSideBySide) k = static_cast<float>(block) * pitch > static_cast<float>(f.junction) ? 1 : 0;
    if (f.m[k] > 0) eval(k, r);
}

}  // namespace kelvo::report
