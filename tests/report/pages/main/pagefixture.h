// A model for the main report's pages on the page bench: a network of ponds with their data files,
// design types and a 24-hour design rainfall, and the texts and lines the bench recorded, in mm.
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "tests/report/pagebench.h"

namespace kelvo::testing {

// `ponds` ponds in each stage (slots filled as the network screen fills them), every pond a
// storage pond of type 1 with a data file /data/Pnd<s><p>.kel, a basin, one intensity formula
// 5000 / (ti + 40) in minutes with a 24-hour central rainfall, every item chosen; the current pond
// is pond 1 of the last stage.
inline void SetUpNetwork(Model& m, const std::vector<int>& ponds)
{
    const int stages = static_cast<int>(ponds.size());
    m.StageCount = static_cast<float>(stages);
    for (int s = 1; s <= stages; ++s) m.PondsPerStage(s) = static_cast<int16_t>(ponds[static_cast<std::size_t>(s - 1)]);
    ModelAllocReset(m);  // every table group, the river's and the lateral pond's too
    const int slotOrder[10] = {5, 6, 4, 7, 3, 8, 2, 9, 1, 10};
    for (int s = 1; s <= stages; ++s) {
        for (int p = 1; p <= ponds[static_cast<std::size_t>(s - 1)]; ++p) {
            const int slot = slotOrder[p - 1];
            m.PondSlot(s, p) = static_cast<int16_t>(slot);
            m.SlotPond(s, slot) = static_cast<int16_t>(p);
            m.SlotUsed(s, slot) = 1;
            m.PondFilePath(s, p) = "/data/Pnd" + std::to_string(s) + std::to_string(p) + ".kel";
            m.PondFileName(s, p) = "Pnd" + std::to_string(s) + std::to_string(p) + ".kel";
            m.PondType(s, p) = 1;
            m.PondTypeName(s, p) = PondTypeCaption(1);
            m.PondKind(s, p) = kPondKindSingle;
            m.PondFacilityClass(s, p) = 2;
            m.CombinedUse(s, p) = kNoCode;
            m.PrintPondSelect(s, p) = kYesCode;
            m.AreaTotal(s, p) = 12.5;
            m.BasinRowCount(s, p) = 1;
            m.ArrivalTime(s, p) = 30;
            m.PondLinkTime(s, p) = static_cast<float>(10 * p);
            m.AllowableQc(s, p) = 1.25f;
            m.HyetoShape(s, p) = kHyetoShapeCentral;
            m.RainHours(s, p) = 24;
            m.DurationMode(s, p) = kDurationMode24h;
            m.FormulaCount(s, p) = 1;
            m.FormulaJunction(s, p) = 60;
            m.FormulaMerge(s, p) = kFormulaMergeSideBySide;
            m.TiUnit(s, p) = kTiUnitMinutes;
            m.TiUnitFactor(s, p) = 1;
            m.TiUnitText(s, p) = "分";
            m.FormulaA1(s, p) = m.FormulaAAdopted(s, p) = 5000;
            m.FormulaB1(s, p) = m.FormulaBAdopted(s, p) = 40;
            m.FormulaN1(s, p) = m.FormulaNSynth(s, p) = 1;
            m.FormulaM1(s, p) = m.FormulaMSynth(s, p) = 1;
            m.ReturnPeriod(s, p) = 10;
        }
    }
    m.CurStage = static_cast<int16_t>(stages);
    m.CurPond = 1;
    m.PrintJobKind = kPrintJobMainReport;
    m.AutoHydroCalc = kYesCode;
    m.FormulaForm = kFormulaFormGeneral;
    m.FormulaBFormat = "####0.000";
    m.FlowFormat = "###0.000";
    m.RunoffMethod = kRunoffRational;
    m.DeltaT = 5.0f;
    m.RainDurationMin = 1440;
    m.HeadingNumber = 1;
    m.PrintEveryStage = static_cast<int16_t>(stages);
    m.NetworkPagesOn = kYesCode;
    m.ProjectFilePath = "/data/Network.prj";
    m.ProjectFileTitle = "Pnd" + std::to_string(stages) + "1.kel";
    m.CoverDateFlag = kYesCode;
    m.CoverDateText = "2026/04/01";
    m.AdoptedCase = 1;
    m.CurSectionCase = 1;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
    // the cover lists every item, as the dispatcher finds them for a pond that prints them all
    m.Cover = {};
    m.Cover.item.fill(true);
    m.Cover.outletFlows = true;
    m.LastPrintItem = kPrintItems;
}

// A recorded text in mm: its left edge, its bottom (anchor 0) and its character height.
struct PageText {
    std::string text;
    double x = 0, bottom = 0, height = 0;
};

inline std::vector<PageText> TextsOf(const PageBench& bench, int page = 1)
{
    const Model& m = const_cast<PageBench&>(bench).model();
    std::vector<PageText> out;
    for (const auto& op : const_cast<PageBench&>(bench).canvas().document().pages.at(static_cast<std::size_t>(page - 1)))
        if (const auto* t = std::get_if<report::TextOp>(&op)) {
            const double height = t->font.pt * 0.35278 / m.PrinterFontScale;
            out.push_back({t->text, t->x / 56.7, (t->y + t->font.pt * 20) / 56.7, height});
        }
    return out;
}

// The first recorded text on `page` that begins with `start`; an empty text when none.
inline PageText FindText(const PageBench& bench, const std::string& start, int page = 1)
{
    for (const PageText& t : TextsOf(bench, page))
        if (t.text.rfind(start, 0) == 0) return t;
    return {};
}

inline std::vector<report::ShapeOp> ShapesOf(const PageBench& bench, int page = 1)
{
    std::vector<report::ShapeOp> out;
    for (const auto& op : const_cast<PageBench&>(bench).canvas().document().pages.at(static_cast<std::size_t>(page - 1)))
        if (const auto* s = std::get_if<report::ShapeOp>(&op)) out.push_back(*s);
    return out;
}

}  // namespace kelvo::testing
