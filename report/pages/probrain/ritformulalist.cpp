// The intensity formulas per return period of the probability-rainfall report (see
// ritformulalist.h).
#include "report/pages/probrain/ritformulalist.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/ritfit.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/probrain/ritconstants.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

constexpr int kItem = 8;
constexpr int kRows = 6;              // rows of a list whose columns fit the width
constexpr int kPortraitColumns = 3;   // columns of formulas at the text size across the paper
constexpr int kLandscapeColumns = 5;
constexpr int kRowLines = 4;      // text lines from one row of formulas to the next
constexpr int kFirstRowLine = 3;  // the line of the first row
constexpr float kHeadingMm = 4.0f;
constexpr float kFormulaMm = kBodyTextMm;  // the formulas, at the page's text size
constexpr float kNameSmallerMm = 1.0f;     // a method's name over its formula: this much smaller,
constexpr float kNameRiseMm = 1.0f;        // and this much above the line before the formula's

// One formula of the list.
struct Entry {
    RitFormula formula;
    std::string method;  // short name of the method that gave it
};

std::string YearsText(float years) { return VbFormat(years, "##0"); }

}  // namespace

RitFormulaParts RitFormulaListParts(const RitFormula& f)
{
    // The legend's parts, less the period and with the blank before "t".
    RitFormulaParts p = WriteFormulaParts(f);
    p.name.clear();
    if (!p.denominator.empty() && p.denominator.front() != ' ') p.denominator.insert(0, " ");
    return p;
}

int RitFormulaListRows(int count, bool landscape)
{
    const int columns = landscape ? kLandscapeColumns : kPortraitColumns;
    return std::max(kRows, static_cast<int>((count + columns - 1) / columns));
}

int RitFormulaListEntry(int count, int rows, int row, int column) { return count + 1 - (column - 1) * rows - row; }

void PrintIntensityFormulaList(PagePrinter& pp)
{
    Model& m = pp.model();
    // Large: kept off the stack.
    const auto r = std::make_unique<RitResults>();
    RitFit(static_cast<const RitTool&>(m), m.CoefBRoundFactor, *r);
    const bool landscape = m.PaperOrientation == kPaperLandscape;
    const bool allMethods = m.RitMethod == kRitMethodAll;

    // The ticked periods, longest first; those without a writable formula are only named.
    std::vector<Entry> list;
    std::string missing;
    bool ticked = false;
    for (int k = 1; k <= kRitReturnPeriods; ++k) {
        if (m.ProbRainPrintPeriods.get(k) != 1) continue;
        ticked = true;
        const int slot = r->FitBestMethod.get(k);
        const bool slotOk = slot >= 1 && slot <= kRitMethodSlots;
        std::string n = slotOk ? r->FitNText.get(slot, k) : std::string();
        if (m.IntensityFormulaType == kRitFormulaSherman) n = FormatR(std::string_view(n), "0.00");
        const RitFormula f = RitFormulaOf(m, m.IntensityFormulaType, r->ReturnPeriods.get(k), r->FitBestA.get(k),
                                          r->FitBestB.get(k), n, r->FitBestOk(k) && slotOk);
        if (!RitFormulaWritable(f)) {
            missing += (missing.empty() ? "1/" : ", 1/") + YearsText(f.years);
            continue;
        }
        const int named = allMethods ? slot : m.RitMethod - 1;
        const bool nameOk = named >= 1 && named <= kRitMethodSlots;
        list.push_back({f, nameOk ? r->RitMethodShortNames.get(named) : std::string()});
    }
    if (!ticked) return;

    const int count = static_cast<int>(list.size());
    const int rows = RitFormulaListRows(count, landscape);
    const int columns = (count + rows - 1) / rows;
    m.PrintLineNo = 0;
    pp.prnText({.x = m.PrintLeftMm, .y = m.PrintTopMm,
                .text = FormatR(m.HeadingNumber, "0") + "." + "確率ごとの降雨強度式（" + r->RitFormulaName +
                        "）一覧表" + " (t:" + r->RitTimeUnit + ")",
                .height = kHeadingMm});
    if (!missing.empty())
        pp.prnText({.x = m.PrintLeftMm, .y = LineTopMm(m, 1), .text = kRitNoFormulaLead + missing});
    m.PrintLineNo = kFirstRowLine;

    const float h = kFormulaMm;
    m.TableFontSize = h;
    const float nameMm = h - kNameSmallerMm;
    const std::string gap = "   ";
    for (int row = 1; row <= rows; ++row) {
        m.PrintPosX = m.PrintLeftMm;
        const float y = LineTopMm(m, m.PrintLineNo);
        for (int c = 1; c <= columns; ++c) {
            const int j = RitFormulaListEntry(count, rows, row, c);
            if (j < 1) break;
            const Entry& e = list[static_cast<std::size_t>(j - 1)];
            const std::string years = YearsText(e.formula.years);
            pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = c == 1 ? " " : gap, .numerator = "1",
                           .denominator = years, .height = h});
            // The formulas line up whatever the period's digits: its sign blank and digits count.
            const auto digits = static_cast<float>(years.size() + 1);
            const float xF = m.PrintPosX + h * (3 - digits) * 2 / 4;
            const RitFormulaParts parts = RitFormulaListParts(e.formula);
            pp.prnFormula({.x = xF, .y = y, .numerator = parts.numerator, .denominator = parts.denominator,
                           .height = h});
            if (m.RitRainFormulaShow == 1 && !e.method.empty()) {
                const float nameY = LineTopMm(m, m.PrintLineNo - 1) - kNameRiseMm;
                const float nameX =
                    xF + ((m.PrintPosX - xF) - nameMm * 2 * static_cast<float>(AnsiLenB(e.method)) / 4) / 2;
                pp.prnText({.x = nameX, .y = nameY, .text = e.method, .height = nameMm});
            }
        }
        m.PrintLineNo += kRowLines;
    }
    pp.endSection(m.LastPrintItem == kItem);
}

}  // namespace kelvo::report
