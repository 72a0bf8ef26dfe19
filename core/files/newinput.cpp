// New input of the input chains (see newinput.h).
#include "core/files/newinput.h"

#include <cmath>
#include <tuple>
#include <type_traits>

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
constexpr int16_t kHfvOpened = 9;    // KanbenFromHfv: opened from the level-area-volume screen
constexpr int16_t kOnSitePondTypes[] = {6, 7};

// Empties the (stage, pond, inner...) cell of each table that holds it.
template <class... Tables, class... I>
void EmptyAt(std::tuple<Tables&...> tables, I... at)
{
    std::apply([&](auto&... t) { (t.setIfInBounds(typename std::decay_t<decltype(t)>::value_type{}, at...), ...); }, tables);
}

template <class... Tables>
void Empty(int st, int p, Tables&... t)
{
    EmptyAt(std::tie(t...), st, p);
}

template <class... Tables>
void EmptyRows(int st, int p, int rows, Tables&... t)
{
    for (int r = 1; r <= rows; ++r) EmptyAt(std::tie(t...), st, p, r);
}

// Empties single values: 0, or the empty text.
template <class... Values>
void EmptyValues(Values&... v)
{
    ((v = Values{}), ...);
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

    // record and basin
    Empty(st, p, m.DataVersion, m.RecordTag, m.PondStepCount, m.PondName, m.PondOfficeName, m.PondTypeName, m.PondType);
    m.CombinedUse.setIfInBounds(0, st, p);
    m.LegacyPondCount = 0;
    Empty(st, p, m.BasinRowCount, m.AreaTotal, m.CoefTotal, m.ArrivalTime, m.AllowableQc);
    EmptyRows(st, p, kBasinRows, m.BasinRowArea, m.BasinRowCoef, m.BasinRowZone, m.BasinAreaName, m.BasinRowQBasins,
              m.BasinRowQTrench, m.BasinRowQPavement, m.BasinRowNBasins, m.BasinRowNTrench, m.BasinRowNPavement,
              m.BasinRowQNBasins, m.BasinRowQNTrench, m.BasinRowQNPavement, m.BasinRowQNTotal, m.BasinVoidArea,
              m.BasinVoidHeight, m.BasinVoidPorosity, m.BasinRowVoidVolume, m.BasinRowVoidStorage);

    // rainfall
    Empty(st, p, m.HyetoShape, m.Rain48, m.Rain72, m.TiUnit, m.TiUnitFactor, m.TiUnitText, m.FormulaA1, m.FormulaB1,
          m.FormulaN1, m.FormulaCount, m.FormulaJunction, m.RainHours, m.DurationMode, m.RainLong, m.FormulaA2,
          m.FormulaB2, m.FormulaN2, m.FormulaAAdopted, m.FormulaBAdopted, m.FormulaNSynth, m.FormulaM1, m.FormulaM2,
          m.FormulaMSynth, m.RecRainEntryCount, m.RainPitch, m.JisekiPitch, m.PeakPosition, m.ReturnPeriod,
          m.RecRainStartDate, m.RecRainStartTime, m.RecRainEndDate, m.RecRainEndTime, m.FormulaMerge);

    // outlets, level-area-volume table and sediment
    Empty(st, p, m.SedimentLevel, m.OutletFacilityCount, m.SectionCaseCount, m.HvInputMode, m.SedimentRecalcAt,
          m.HvRecalcPitch, m.LevelTableRowCount, m.SedimentRecalc, m.SedimentVolume, m.PitArea, m.SedimentLevelArea,
          m.SedimentLevelVolume, m.HqTableRowCount, m.HvStoredRowCount);
    for (int k = 1; k <= kOutletFacilities; ++k) m.OutletSill.setIfInBounds(0.0, st, p, k);
    EmptyOutlets(st, p, m.OutletShape, m.OutletDL, m.OutletBL, m.OutletC1, m.OutletC2, m.OutletName, m.OutletLenN,
                 m.OutletM2, m.OutletInfilPos, m.OutletOrificeLen, m.OutletEntryLoss, m.OutletRoughness);
    EmptyRows(st, p, kLevelRows, m.HvEntH, m.HvEntA, m.HvEntV, m.HvUsedH, m.HvUsedA, m.HvUsedV, m.HvPitchH, m.HvPitchA,
              m.HvPitchV);

    if (condition) {
        Empty(st, p, m.InfilModel);
        EmptyRows(st, p, kBasinRows, m.BasinRowUnitVoidTrench, m.BasinRowUnitVoidBasins, m.BasinRowUnitVoidPavement,
                  m.BasinRowVoidTrench, m.BasinRowVoidBasins, m.BasinRowVoidPavement, m.BasinRowVoidFacilities,
                  m.BasinRowHeadTrench, m.BasinRowHeadBasins, m.BasinRowHeadPavement, m.BasinRowQHTrench,
                  m.BasinRowQHBasins, m.BasinRowQHPavement, m.BasinRowQHTotal, m.BasinRowMeanHead);
        Empty(st, p, m.BasinInfilNBasins, m.BasinInfilNTrench, m.BasinInfilNPavement, m.BasinInfilQNBasins,
              m.BasinInfilQNTrench, m.BasinInfilQNPavement, m.BasinInfilQNTotal, m.BasinVoidTrenchTotal,
              m.BasinVoidBasinsTotal, m.BasinVoidPavementTotal, m.BasinVoidFacilitiesTotal, m.BasinQHTotal,
              m.BasinMeanHead);
        EmptyValues(m.PatternNo, m.KouuBairitsu, m.PatternAreaName, m.PatternPlaceName, m.GuidelineInfiltration,
                    m.CircularOrificeCalc);
        EmptyOutlets(st, p, m.OutletRtInfilPos);
    } else {
        Empty(st, p, m.RainDays);
    }

    if (m.ProductMode == kProductLateral) LateralDataClear(m, kLateralClearPart);
}

void KanbenNewInput(Model& m, NewInputScreen screen)
{
    if (screen == NewInputScreen::PondStart) m.ArrivalTime.setIfInBounds(0.0f, m.CurStage, m.CurPond);
    m.KanbenInputOrigin = kOriginNew;
    EmptyValues(m.ToolFileName, m.KanbenPitch, m.KanbenFileVersion, m.KanbenTitle, m.KanbenOfficeName, m.KanbenArea,
                m.KanbenCoefF, m.KanbenCoefF1, m.KanbenCoefF2, m.KanbenA, m.KanbenB, m.KanbenN, m.KanbenM,
                m.KanbenDuration, m.KanbenQc, m.KanbenZ, m.KanbenKind, m.KanbenFacilityRows, m.KanbenInfilPondArea,
                m.KanbenInfilK, m.KanbenTiUnit, m.KanbenAreaInside, m.KanbenAreaOutside, m.KanbenAreaDirect);
    EmptyValues(m.KanbenA50, m.KanbenA1y, m.KanbenA100, m.KanbenB50, m.KanbenB1y, m.KanbenB100, m.KanbenN50,
                m.KanbenN1y, m.KanbenN100, m.KanbenM50, m.KanbenM1y, m.KanbenM100);
    EmptyValues(m.KanbenHeadH, m.KanbenOverflowHh, m.KanbenSpillB0, m.KanbenSpillB1);
    if (screen != NewInputScreen::ConditionStart || m.KanbenFromHfv != kHfvOpened) return;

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
    EmptyValues(m.TaisaFileName, m.TaisaFileVersion, m.TaisaTitle, m.TaisaOfficeName, m.SedimentMethod,
                m.SedimentItemCount, m.SedimentYears, m.SedimentDevYears);
}

void SintoNewInput(Model& m)
{
    m.SintoInputOrigin = kOriginNew;
    EmptyValues(m.SintoFileName, m.SintoFileVersion, m.SintoTitle, m.SintoOfficeName, m.InfilTestKind, m.InfilTestRows,
                m.A15Mode, m.SintoK1, m.SintoK2, m.SintoK3, m.SintoK4, m.SintoK5, m.SintoAlpha, m.SintoHD, m.SintoAP,
                m.InfilFacilityShape, m.SintoTrenchWidth, m.InfilSideOn, m.InfilTrenchNear(1), m.SintoCylDiameter,
                m.SintoLambda, m.SintoSo, m.SintoCatchArea, m.SintoCoefF, m.SintoInfilArea, m.SintoAnnualRain,
                m.SintoServiceLife);
}

void RitNewInput(Model& m)
{
    m.RitInputOrigin = kOriginNew;
    EmptyValues(m.RitTitle, m.RitOffice, m.RitDurationCount, m.RitYearCount);
}

}  // namespace kelvo
