// New input of the input chains (see newinput.h).
#include "core/files/newinput.h"

#include <cmath>
#include <utility>

#include "core/files/lateralblockclear.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr int kBasinRows = 10;      // basin rows emptied
constexpr int kLevelRows = 100;     // level-area-volume rows emptied
constexpr int kOutletFacilities = 11;
constexpr int kOutletCases = 5;
constexpr int kLateralClearPart = 3;  // LateralDataClear: the lateral inputs and sections
constexpr float kMinutesPerHour = 60.0f;
constexpr int16_t kOnSitePondTypes[] = {6, 7};

// The (stage, pond, inner...) cells of each table given to `cell`: per table, or per row 1..rows,
// or per outlet facility and case.
template <class Cell, class... Tables>
void Cells(Cell& cell, int st, int p, Tables&... t)
{
    (cell(t, st, p), ...);
}

template <class Cell, class... Tables>
void RowCells(Cell& cell, int st, int p, int rows, Tables&... t)
{
    for (int r = 1; r <= rows; ++r) (cell(t, st, p, r), ...);
}

template <class Cell, class... Tables>
void OutletCells(Cell& cell, int st, int p, Tables&... t)
{
    for (int k = 1; k <= kOutletFacilities; ++k)
        for (int c = 1; c <= kOutletCases; ++c) (cell(t, st, p, k, c), ...);
}

// The cells of pond (st, p) that new input empties on the pond's start screen and, with
// `condition`, on the calculation-condition start screen: the record, basin, rainfall, outlet and
// level-table values (the layout's CombinedUse and the single values aside).
template <class M, class Cell>
void PondInputCells(M& m, int st, int p, bool condition, Cell&& cell)
{
    // record and basin
    Cells(cell, st, p, m.DataVersion, m.RecordTag, m.PondStepCount, m.PondName, m.PondOfficeName, m.PondTypeName,
          m.PondType);
    Cells(cell, st, p, m.BasinRowCount, m.AreaTotal, m.CoefTotal, m.ArrivalTime, m.AllowableQc);
    RowCells(cell, st, p, kBasinRows, m.BasinRowArea, m.BasinRowCoef, m.BasinRowZone, m.BasinAreaName,
             m.BasinRowQBasins, m.BasinRowQTrench, m.BasinRowQPavement, m.BasinRowNBasins, m.BasinRowNTrench,
             m.BasinRowNPavement, m.BasinRowQNBasins, m.BasinRowQNTrench, m.BasinRowQNPavement, m.BasinRowQNTotal,
             m.BasinVoidArea, m.BasinVoidHeight, m.BasinVoidPorosity, m.BasinRowVoidVolume, m.BasinRowVoidStorage);

    // rainfall
    Cells(cell, st, p, m.HyetoShape, m.Rain48, m.Rain72, m.TiUnit, m.TiUnitFactor, m.TiUnitText, m.FormulaA1,
          m.FormulaB1, m.FormulaN1, m.FormulaCount, m.FormulaJunction, m.RainHours, m.DurationMode, m.RainLong,
          m.FormulaA2, m.FormulaB2, m.FormulaN2, m.FormulaAAdopted, m.FormulaBAdopted, m.FormulaNSynth, m.FormulaM1,
          m.FormulaM2, m.FormulaMSynth, m.RecRainEntryCount, m.RainPitch, m.JisekiPitch, m.PeakPosition,
          m.ReturnPeriod, m.RecRainStartDate, m.RecRainStartTime, m.RecRainEndDate, m.RecRainEndTime, m.FormulaMerge);

    // outlets, level-area-volume table and sediment
    Cells(cell, st, p, m.SedimentLevel, m.OutletFacilityCount, m.SectionCaseCount, m.HvInputMode, m.SedimentRecalcAt,
          m.HvRecalcPitch, m.LevelTableRowCount, m.SedimentRecalc, m.SedimentVolume, m.PitArea, m.SedimentLevelArea,
          m.SedimentLevelVolume, m.HqTableRowCount, m.HvStoredRowCount);
    RowCells(cell, st, p, kOutletFacilities, m.OutletSill);
    OutletCells(cell, st, p, m.OutletShape, m.OutletDL, m.OutletBL, m.OutletC1, m.OutletC2, m.OutletName, m.OutletLenN,
                m.OutletM2, m.OutletInfilPos, m.OutletOrificeLen, m.OutletEntryLoss, m.OutletRoughness);
    RowCells(cell, st, p, kLevelRows, m.HvEntH, m.HvEntA, m.HvEntV, m.HvUsedH, m.HvUsedA, m.HvUsedV, m.HvPitchH,
             m.HvPitchA, m.HvPitchV);

    if (condition) {
        Cells(cell, st, p, m.InfilModel);
        RowCells(cell, st, p, kBasinRows, m.BasinRowUnitVoidTrench, m.BasinRowUnitVoidBasins,
                 m.BasinRowUnitVoidPavement, m.BasinRowVoidTrench, m.BasinRowVoidBasins, m.BasinRowVoidPavement,
                 m.BasinRowVoidFacilities, m.BasinRowHeadTrench, m.BasinRowHeadBasins, m.BasinRowHeadPavement,
                 m.BasinRowQHTrench, m.BasinRowQHBasins, m.BasinRowQHPavement, m.BasinRowQHTotal, m.BasinRowMeanHead);
        Cells(cell, st, p, m.BasinInfilNBasins, m.BasinInfilNTrench, m.BasinInfilNPavement, m.BasinInfilQNBasins,
              m.BasinInfilQNTrench, m.BasinInfilQNPavement, m.BasinInfilQNTotal, m.BasinVoidTrenchTotal,
              m.BasinVoidBasinsTotal, m.BasinVoidPavementTotal, m.BasinVoidFacilitiesTotal, m.BasinQHTotal,
              m.BasinMeanHead);
        OutletCells(cell, st, p, m.OutletRtInfilPos);
    } else {
        Cells(cell, st, p, m.RainDays);
    }
}

// Empties each cell that its table holds.
struct EmptyCell {
    template <class Table, class... I>
    void operator()(Table& t, I... at) const
    {
        t.setIfInBounds(typename Table::value_type{}, at...);
    }
};

// Notes whether any cell holds something besides its cleared value.
struct SetCell {
    bool found = false;
    template <class Table, class... I>
    void operator()(const Table& t, I... at)
    {
        if (!found) found = !(t.get(at...) == typename Table::value_type{});
    }
};

// Empties single values: 0, or the empty text.
template <class... Values>
void EmptyValues(Values&... v)
{
    ((v = Values{}), ...);
}

// Puts a tool's values back to those of a model that has just been made, as on the tool's first
// start with no file and no settings: every grid empty, its unit and options unchosen (the tool's
// screens then show their first choices).
template <class Tool>
void FirstStartRecord(Model& m)
{
    static_cast<Tool&>(m) = Tool{};
}

template <class... Tables>
void EmptyOutlets(int st, int p, Tables&... t)
{
    for (int k = 1; k <= kOutletFacilities; ++k)
        for (int c = 1; c <= kOutletCases; ++c) EmptyAt(std::tie(t...), st, p, k, c);
}

}  // namespace

void PondNewInput(Model& m, NewInputScreen screen)
{
    const int st = m.CurStage, p = m.CurPond;
    const bool condition = screen == NewInputScreen::ConditionStart;

    m.InputOrigin = kOriginNew;
    m.InputCaption = m.InputCaptionHead;
    m.DataFileName.clear();
    if (!condition) m.ProjectReadPath.clear();

    PondInputCells(m, st, p, condition, EmptyCell{});
    m.LegacyPondCount = 0;
    if (condition)
        EmptyValues(m.PatternNo, m.KouuBairitsu, m.PatternAreaName, m.PatternPlaceName, m.GuidelineInfiltration,
                    m.CircularOrificeCalc);

    if (m.ProductMode == kProductLateral) LateralDataClear(m, kLateralClearPart);
}

bool PondHoldsInput(const Model& m)
{
    SetCell set;
    PondInputCells(m, m.CurStage, m.CurPond, false, set);
    return set.found;
}

void KanbenNewInput(Model& m, NewInputScreen screen)
{
    if (screen == NewInputScreen::PondStart) m.ArrivalTime.setIfInBounds(0.0f, m.CurStage, m.CurPond);
    m.KanbenInputOrigin = kOriginNew;
    m.ToolFileName.clear();
    // The site (on-site or off-site) is the method the user opened: it stays.
    const int16_t site = m.KanbenSite;
    FirstStartRecord<KanbenTool>(m);
    m.KanbenSite = site;
    if (screen != NewInputScreen::ConditionStart || m.KanbenFromHfv != kReturnFromRoughVolume) return;

    // Pre-filled from the current pond, so that a rough volume can be estimated from its data.
    const int st = m.CurStage, p = m.CurPond;
    const int16_t type = m.PondType.get(st, p);
    m.KanbenSite = type == kOnSitePondTypes[0] || type == kOnSitePondTypes[1] ? kKanbenOnSite : kKanbenOffSite;
    m.KanbenPitch = m.DeltaT;
    m.KanbenArea = m.AreaTotal.get(st, p);
    m.KanbenCoefF = m.CoefTotal.get(st, p);
    m.KanbenCoefF1 = m.CoefInfilZone.get(st, p);
    m.KanbenCoefF2 = m.CoefDirectZone.get(st, p);
    m.KanbenTiUnit = m.TiUnit.get(st, p);
    m.KanbenQc = m.AllowableQc.get(st, p);
    // Int(RainHours x 60): whole minutes
    m.KanbenDuration = static_cast<float>(std::floor(m.RainHours.get(st, p) * kMinutesPerHour));
    m.KanbenA = m.FormulaA1.get(st, p);
    m.KanbenB = m.FormulaB1.get(st, p);
    m.KanbenN = m.FormulaN1.get(st, p);
    m.KanbenM = m.FormulaM1.get(st, p);
}

void TaisaNewInput(Model& m)
{
    m.TaisaInputOrigin = kOriginNew;
    m.TaisaFileName.clear();
    FirstStartRecord<TaisaTool>(m);
}

void SintoNewInput(Model& m)
{
    m.SintoInputOrigin = kOriginNew;
    m.SintoFileName.clear();
    FirstStartRecord<SintoTool>(m);
}

void RitNewInput(Model& m)
{
    m.RitInputOrigin = kOriginNew;
    // The plotting formula is chosen on the screen that asks for new input, and the graph pens are
    // the graphs' own: both stay.
    const float plotting = m.RitPlotting;
    auto color = m.RitPenColor;
    auto style = m.RitPenStyle;
    FirstStartRecord<RitTool>(m);
    m.RitPlotting = plotting;
    m.RitPenColor = std::move(color);
    m.RitPenStyle = std::move(style);
}

}  // namespace kelvo
