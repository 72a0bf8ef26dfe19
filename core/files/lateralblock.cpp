// Clearing, writing, reading and importing the lateral-overflow data of a pond.
#include "core/files/lateralblock.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/files/pitch.h"
#include "core/files/pondrecord.h"
#include "core/files/atomicfile.h"
#include "core/files/dateentry.h"
#include "core/files/recordfields.h"
#include "core/vb/units.h"
#include "core/vb/utf8.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

constexpr float kImportTolerance = 0.0001f;   // TrackLevelTol and OverflowTolFactor of an import
constexpr float kImportVersionFull = 1.01f;   // earlier records from this version carry items 10 and 13
constexpr double kLeadRound = 0.5001;      // rounding of the lead L of the inflow series
constexpr int kReservedWeirSingles = 5;    // record 6
constexpr int kReservedCoefSingles = 3;    // record 7
constexpr int kReservedSingles = 5;        // record 8
constexpr int kReservedTexts = 5;          // record 8
constexpr int kReservedTableSingles = 2;   // section line of a table section
constexpr int kImportReservedCoefSingles = 4;
constexpr int kImportReservedSectionSingles = 3;
constexpr int kDateChars = 10;             // yyyy.mm.dd
constexpr int kTimeChars = 5;              // hh:mm

// ---------------------------------------------------------------------------------------------
// The highest index of a dimension, 0 for a table never sized.

template <class Array>
int UboundOr0(const Array& a, int dim)
{
    return a.allocated() ? a.ubound(dim) : 0;
}

// ---------------------------------------------------------------------------------------------
// Re-sizing

// Gives `a` the bounds `dims`, keeping every element that lies inside both the old and the new bounds.
template <class T, int N>
void ResizeKeep(VbArray<T, N>& a, const std::type_identity_t<std::array<Dim, N>>& dims)
{
    VbArray<T, N> b;
    b.redimBounds(dims);
    if (a.allocated() && a.size() > 0) {
        std::array<int, N> idx;
        for (int k = 0; k < N; ++k) idx[k] = a.dims()[k].lo;
        for (std::size_t n = 0; n < a.size(); ++n) {
            if (b.inBounds(idx)) std::apply([&](auto... i) { b(i...) = a.raw()[n]; }, idx);
            for (int k = 0; k < N; ++k) {  // storage order: the first index varies fastest
                if (++idx[k] <= a.dims()[k].hi) break;
                idx[k] = a.dims()[k].lo;
            }
        }
    }
    a = std::move(b);
}

// Enlarges dimension `dim` (1-based) of a sized table to at least `hi`, keeping the contents.
template <class T, int N>
void GrowDim(VbArray<T, N>& a, int dim, int hi)
{
    if (!a.allocated() || a.ubound(dim) >= hi) return;
    std::array<Dim, N> dims = a.dims();
    dims[static_cast<std::size_t>(dim - 1)].hi = hi;
    ResizeKeep(a, dims);
}

// Dimensions (1..stages, 1..ponds, 1..inner...) of a per-pond table of the model.
template <int N>
std::array<Dim, N> PondDims(const Model& m, const std::array<int, N - 2>& inner)
{
    std::array<Dim, N> dims;
    dims[0] = Dim{1, m.stageBound()};
    dims[1] = Dim{1, m.MaxPondsPerStage};
    for (int k = 0; k < N - 2; ++k) dims[static_cast<std::size_t>(k + 2)] = Dim{1, inner[static_cast<std::size_t>(k)]};
    return dims;
}

// Re-creates a per-pond table, cleared, with the given inner bounds.
template <class Array>
void Recreate(Array& a, const Model& m, const std::array<int, Array::rank - 2>& inner)
{
    a.redimBounds(PondDims<Array::rank>(m, inner));
}

// Re-creates a per-pond table with the given inner bounds, keeping its contents.
template <class T, int N>
void RecreateKeep(VbArray<T, N>& a, const Model& m, const std::array<int, N - 2>& inner)
{
    ResizeKeep(a, PondDims<N>(m, inner));
}

// ---------------------------------------------------------------------------------------------
// Counts

// Loop count of a stored count (a Single count rounded half to even): 0 for a count of 0 or less;
// a count above `limit` refuses the data.
int LoopCount(double n, int limit, const char* what)
{
    const double r = RoundHalfEven(n);
    if (!(r <= limit)) throw RecordError(std::string(what) + " " + NumText(n) + " above " + std::to_string(limit));
    return r < 0 ? 0 : static_cast<int>(r);
}

// Loop count of a count the writer loops over (no limit; a count of 0 or less writes nothing).
int WriteCount(double n)
{
    const double r = RoundHalfEven(n);
    if (!(r > 0)) return 0;
    return r > 32767 ? 32767 : static_cast<int>(r);
}

// A whole number of steps that must fit an Integer.
int16_t StepsToInteger(double x, const char* what)
{
    if (!(x >= -32768.0 && x <= 32767.0)) throw RecordError(std::string(what) + " out of range");
    return static_cast<int16_t>(x);
}

// Runs a reader, turning an index or conversion fault of the old runtime into a refused record.
template <class F>
void Refusing(const char* what, F&& read)
{
    try {
        read();
    } catch (const VbSubscriptError& e) {
        throw RecordError(std::string(what) + ": " + e.what());
    } catch (const VbOverflow& e) {
        throw RecordError(std::string(what) + ": " + e.what());
    }
}

std::string TwoDigits(int v)
{
    std::string s = std::to_string(v);
    if (v >= 0 && v < 10) s.insert(s.begin(), '0');
    return s;
}

// ---------------------------------------------------------------------------------------------
// Clearing

void ClearPondRecord(Model& m, int st, int p)
{
    m.DataVersion.setIfInBounds(0.0f, st, p);
    m.PondName.setIfInBounds(std::string(), st, p);
    m.PondOfficeName.setIfInBounds(std::string(), st, p);
    m.BasinRowCount.setIfInBounds(0, st, p);
    m.AreaTotal.setIfInBounds(0.0, st, p);
    m.CoefTotal.setIfInBounds(0.0f, st, p);
    m.ArrivalTime.setIfInBounds(0.0f, st, p);
    m.AllowableQc.setIfInBounds(0.0f, st, p);
    m.SedimentLevel.setIfInBounds(0.0, st, p);
    for (int row = 1; row <= UboundOr0(m.BasinRowArea, 3); ++row) {
        m.BasinRowArea.setIfInBounds(0.0, st, p, row);
        m.BasinRowCoef.setIfInBounds(0.0f, st, p, row);
        m.BasinRowZone.setIfInBounds(0, st, p, row);
        m.BasinAreaName.setIfInBounds(std::string(), st, p, row);
        m.BasinRowQBasins.setIfInBounds(0.0, st, p, row);
        m.BasinRowQTrench.setIfInBounds(0.0, st, p, row);
        m.BasinRowQPavement.setIfInBounds(0.0, st, p, row);
        m.BasinRowNBasins.setIfInBounds(0.0, st, p, row);
        m.BasinRowNTrench.setIfInBounds(0.0, st, p, row);
        m.BasinRowNPavement.setIfInBounds(0.0, st, p, row);
        m.BasinRowQNBasins.setIfInBounds(0.0, st, p, row);
        m.BasinRowQNTrench.setIfInBounds(0.0, st, p, row);
        m.BasinRowQNPavement.setIfInBounds(0.0, st, p, row);
        m.BasinRowQNTotal.setIfInBounds(0.0, st, p, row);
        m.BasinVoidArea.setIfInBounds(0.0f, st, p, row);
        m.BasinVoidHeight.setIfInBounds(0.0f, st, p, row);
        m.BasinVoidPorosity.setIfInBounds(0.0f, st, p, row);
        m.BasinRowVoidVolume.setIfInBounds(0.0, st, p, row);
        m.BasinRowVoidStorage.setIfInBounds(0.0, st, p, row);
    }

    // rainfall
    m.HyetoShape.setIfInBounds(0, st, p);
    m.RainDays.setIfInBounds(0, st, p);
    m.Rain48.setIfInBounds(0.0, st, p);
    m.Rain72.setIfInBounds(0.0, st, p);
    m.TiUnit.setIfInBounds(0, st, p);
    m.TiUnitFactor.setIfInBounds(0.0f, st, p);
    m.TiUnitText.setIfInBounds(std::string("0"), st, p);
    m.DurationMode.setIfInBounds(0, st, p);
    m.RainHours.setIfInBounds(0.0f, st, p);
    m.RainLong.setIfInBounds(0.0, st, p);
    m.FormulaCount.setIfInBounds(0, st, p);
    m.FormulaJunction.setIfInBounds(0, st, p);
    m.FormulaA1.setIfInBounds(0.0, st, p);
    m.FormulaB1.setIfInBounds(0.0, st, p);
    m.FormulaN1.setIfInBounds(0.0f, st, p);
    m.FormulaA2.setIfInBounds(0.0, st, p);
    m.FormulaB2.setIfInBounds(0.0, st, p);
    m.FormulaN2.setIfInBounds(0.0f, st, p);
    m.FormulaAAdopted.setIfInBounds(0.0, st, p);
    m.FormulaBAdopted.setIfInBounds(0.0, st, p);
    m.FormulaNSynth.setIfInBounds(0.0f, st, p);
    m.FormulaM1.setIfInBounds(0.0f, st, p);
    m.FormulaM2.setIfInBounds(0.0f, st, p);
    m.FormulaMSynth.setIfInBounds(0.0f, st, p);
    m.RecRainEntryCount.setIfInBounds(0, st, p);
    m.PeakPosition.setIfInBounds(0.0f, st, p);
    m.ReturnPeriod.setIfInBounds(0, st, p);
    m.RecRainStartDate.setIfInBounds(std::string("0"), st, p);
    m.RecRainStartTime.setIfInBounds(std::string("0"), st, p);
    m.RecRainEndDate.setIfInBounds(std::string("0"), st, p);
    m.RecRainEndTime.setIfInBounds(std::string("0"), st, p);
    m.FormulaMerge.setIfInBounds(0, st, p);
    Recreate(m.RainSeries, m, {kLatClearedSteps});
    Recreate(m.RecRainDates, m, {kLatClearedSteps});
    Recreate(m.RecRainTimes, m, {kLatClearedSteps});
    Recreate(m.InflowFlows, m, {kLatClearedSteps});
    m.StageFloodName.setIfInBounds(std::string(), p);

    m.InflowCount.setIfInBounds(0, st, p);
    m.InflowPitch.setIfInBounds(0, st, p);
    m.LevelTableRowCount.setIfInBounds(0, st, p);
    m.HvInputMode.setIfInBounds(0, st, p);
    m.SedimentRecalcAt.setIfInBounds(0, st, p);
    m.HvRecalcPitch.setIfInBounds(0.0f, st, p);

    // outlets
    for (int k = 1; k <= kOutletSlots; ++k) {
        m.OutletSill.setIfInBounds(0.0, st, p, k);
        for (int c = 1; c <= kSectionCases; ++c) {
            m.OutletShape.setIfInBounds(0, st, p, k, c);
            m.OutletDL.setIfInBounds(0.0f, st, p, k, c);
            m.OutletBL.setIfInBounds(0.0f, st, p, k, c);
            m.OutletC1.setIfInBounds(0.0, st, p, k, c);
            m.OutletC2.setIfInBounds(0.0f, st, p, k, c);
            m.OutletName.setIfInBounds(std::string(), st, p, k, c);
            m.OutletLenN.setIfInBounds(0.0f, st, p, k, c);
            m.OutletM2.setIfInBounds(0.0f, st, p, k, c);
            m.OutletInfilPos.setIfInBounds(0, st, p, k, c);
            m.OutletOrificeLen.setIfInBounds(0.0, st, p, k, c);
            m.OutletEntryLoss.setIfInBounds(0.0f, st, p, k, c);
            m.OutletRoughness.setIfInBounds(0.0f, st, p, k, c);
        }
    }

    // level tables
    for (int row = 1; row <= UboundOr0(m.HvEntH, 3); ++row) {
        m.HvEntH.setIfInBounds(0.0, st, p, row);
        m.HvEntA.setIfInBounds(0.0, st, p, row);
        m.HvEntV.setIfInBounds(0.0, st, p, row);
        m.HvUsedH.setIfInBounds(0.0, st, p, row);
        m.HvUsedA.setIfInBounds(0.0, st, p, row);
        m.HvUsedV.setIfInBounds(0.0, st, p, row);
        m.HvPitchH.setIfInBounds(0.0, st, p, row);
        m.HvPitchA.setIfInBounds(0.0, st, p, row);
        m.HvPitchV.setIfInBounds(0.0, st, p, row);
    }
}

void ClearLateralInputs(Model& m, int st, int p)
{
    m.LatWeirCount.setIfInBounds(0, st, p);
    m.InflowMethod.setIfInBounds(0, st, p);
    m.PondSide = 0;
    m.LatOutletPresent.setIfInBounds(0, st, p);
    m.WeirSlopeMode.setIfInBounds(0, st, p);
    m.WeirWidth.setIfInBounds(0.0f, st, p);
    m.WeirSlope.setIfInBounds(0.0f, st, p);
    m.WeirCrest.setIfInBounds(0.0f, st, p);
    m.GatePresent.setIfInBounds(0, st, p);
    m.WeirFroude.setIfInBounds(0.0f, st, p);
    m.WeirVelocityHeadFactor.setIfInBounds(0.0f, st, p);
    m.WeirCoef = m.WeirCoef2 = m.WeirCoef3 = m.WeirCoef4 = m.WeirCoef5 = 0.0f;
    m.WeirFreeLimit = m.WeirSubmergedLimit = 0.0f;
    m.TrackLevelTol = 0.0f;
    m.OverflowTolFactor = 0.0f;
    m.WeirCoefCase.setIfInBounds(0, st, p);
    m.WeirCrestLength.setIfInBounds(0.0f, st, p);
    m.WeirM1.setIfInBounds(0.0f, st, p);
    m.WeirN1.setIfInBounds(0.0f, st, p);
    m.WeirM2.setIfInBounds(0.0f, st, p);
    m.WeirN2.setIfInBounds(0.0f, st, p);
    m.LatRiverInfluence.setIfInBounds(0, st, p);
    m.TrackPitch.setIfInBounds(0.0f, st, p);
    m.StartSectionHWL.setIfInBounds(0.0, st, p);

    for (int w = 1; w <= UboundOr0(m.SectionDataKind, 3); ++w) {
        m.SectionDataKind.setIfInBounds(0.0f, st, p, w);
        m.ChannelSectionCount.setIfInBounds(0.0f, st, p, w);
        m.StartTableRowCount.setIfInBounds(0.0f, st, p, w);
        m.WidthChangeRule.setIfInBounds(0.0f, st, p, w);
        m.GateTableRowCount.setIfInBounds(0.0f, st, p, w);
        m.LatWeirSpare.setIfInBounds(0.0f, st, p, w);
        for (int k = 1; k <= UboundOr0(m.ChannelSectionName, 4); ++k) {
            m.ChannelSectionName.setIfInBounds(std::string(), st, p, w, k);
            m.ChannelSectionDistance.setIfInBounds(0.0, st, p, w, k);
            m.ChannelSectionSlope.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionRoughness.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionShape.setIfInBounds(0, st, p, w, k);
            m.ChannelSectionB.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionHL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionHR.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionDL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionDR.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionBL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionBR.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionUL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionUR.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionHUL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionHUR.setIfInBounds(0.0f, st, p, w, k);
            m.SectionWeirSlope.setIfInBounds(0.0f, st, p, w, k);
            m.LatSectionPointCount.setIfInBounds(0.0f, st, p, w, k);
            for (int j = 1; j <= UboundOr0(m.LatSectionX, 5); ++j) {
                m.LatSectionX.setIfInBounds(0.0f, st, p, w, k, j);
                m.LatSectionY.setIfInBounds(0.0f, st, p, w, k, j);
            }
        }
        for (int j = 1; j <= kLatMaxTableRows; ++j) {
            m.StartTableLevel.setIfInBounds(0.0f, st, p, w, j);
            m.StartTableFlow.setIfInBounds(0.0, st, p, w, j);
        }
    }
}

void ClearCalcSections(Model& m, int st, int p)
{
    for (int w = 1; w <= UboundOr0(m.CalcSectionCount, 3); ++w) {
        m.CalcSectionCount.setIfInBounds(0.0f, st, p, w);
        for (int k = 1; k <= UboundOr0(m.CalcSectionName, 4); ++k) {
            m.CalcSectionName.setIfInBounds(std::string("0"), st, p, w, k);
            m.CalcSectionDistance.setIfInBounds(0.0, st, p, w, k);
            m.CalcSectionSlope.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionRoughness.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionShape.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionB.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionHL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionHR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionDL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionDR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionBL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionBR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionUL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionUR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionHUL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionHUR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionWeirSlope.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionPointCount.setIfInBounds(0.0f, st, p, w, k);
            for (int j = 1; j <= UboundOr0(m.ChannelSectionX, 5); ++j) {
                m.ChannelSectionX.setIfInBounds(0.0f, st, p, w, k, j);
                m.ChannelSectionY.setIfInBounds(0.0f, st, p, w, k, j);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Sections shared by the readers

// The per-weir tables hold at least `weirs` weirs, the per-section tables at least `sections`
// sections (contents kept).
void FitWeirTables(Model& m, int weirs)
{
    GrowDim(m.SectionDataKind, 3, weirs);
    GrowDim(m.ChannelSectionCount, 3, weirs);
    GrowDim(m.StartTableRowCount, 3, weirs);
    GrowDim(m.WidthChangeRule, 3, weirs);
    GrowDim(m.GateTableRowCount, 3, weirs);
    GrowDim(m.LatWeirSpare, 3, weirs);
    GrowDim(m.GateTripLevel, 3, weirs);
    GrowDim(m.CalcSectionCount, 3, weirs);
    GrowDim(m.StartTableLevel, 3, weirs);
    GrowDim(m.StartTableFlow, 3, weirs);
    GrowDim(m.GateTableLevel, 3, weirs);
    GrowDim(m.GateTableFlow, 3, weirs);
}

template <class T, int N>
void FitSections(VbArray<T, N>& a, int weirs, int sections)
{
    GrowDim(a, 3, weirs);
    GrowDim(a, 4, sections);
}

void FitSectionTables(Model& m, int weirs, int sections)
{
    FitSections(m.ChannelSectionName, weirs, sections);
    FitSections(m.ChannelSectionDistance, weirs, sections);
    FitSections(m.ChannelSectionSlope, weirs, sections);
    FitSections(m.ChannelSectionRoughness, weirs, sections);
    FitSections(m.ChannelSectionShape, weirs, sections);
    FitSections(m.ChannelSectionB, weirs, sections);
    FitSections(m.ChannelSectionHL, weirs, sections);
    FitSections(m.ChannelSectionHR, weirs, sections);
    FitSections(m.ChannelSectionDL, weirs, sections);
    FitSections(m.ChannelSectionDR, weirs, sections);
    FitSections(m.ChannelSectionBL, weirs, sections);
    FitSections(m.ChannelSectionBR, weirs, sections);
    FitSections(m.ChannelSectionUL, weirs, sections);
    FitSections(m.ChannelSectionUR, weirs, sections);
    FitSections(m.ChannelSectionHUL, weirs, sections);
    FitSections(m.ChannelSectionHUR, weirs, sections);
    FitSections(m.SectionWeirSlope, weirs, sections);
    FitSections(m.LatSectionPointCount, weirs, sections);
    FitSections(m.LatSectionX, weirs, sections);
    FitSections(m.LatSectionY, weirs, sections);
    FitSections(m.ChannelSectionPointCount, weirs, sections);
    FitSections(m.ChannelSectionX, weirs, sections);
    FitSections(m.ChannelSectionY, weirs, sections);
    FitSections(m.CalcSectionName, weirs, sections);
    FitSections(m.CalcSectionDistance, weirs, sections);
    FitSections(m.CalcSectionSlope, weirs, sections);
    FitSections(m.CalcSectionRoughness, weirs, sections);
    FitSections(m.CalcSectionShape, weirs, sections);
    FitSections(m.CalcSectionB, weirs, sections);
    FitSections(m.CalcSectionHL, weirs, sections);
    FitSections(m.CalcSectionHR, weirs, sections);
    FitSections(m.CalcSectionDL, weirs, sections);
    FitSections(m.CalcSectionDR, weirs, sections);
    FitSections(m.CalcSectionBL, weirs, sections);
    FitSections(m.CalcSectionBR, weirs, sections);
    FitSections(m.CalcSectionUL, weirs, sections);
    FitSections(m.CalcSectionUR, weirs, sections);
    FitSections(m.CalcSectionHUL, weirs, sections);
    FitSections(m.CalcSectionHUR, weirs, sections);
    FitSections(m.CalcSectionWeirSlope, weirs, sections);
}

// Copies an entered section of dimensions or coordinates into its calculation section.
void CopyDimensionSection(Model& m, int st, int p, int w, int k)
{
    m.CalcSectionName(st, p, w, k) = m.ChannelSectionName(st, p, w, k);
    m.CalcSectionDistance(st, p, w, k) = m.ChannelSectionDistance(st, p, w, k);
    m.CalcSectionSlope(st, p, w, k) = m.ChannelSectionSlope(st, p, w, k);
    m.CalcSectionRoughness(st, p, w, k) = m.ChannelSectionRoughness(st, p, w, k);
    m.CalcSectionShape(st, p, w, k) = m.ChannelSectionShape(st, p, w, k);
    m.CalcSectionB(st, p, w, k) = m.ChannelSectionB(st, p, w, k);
    m.CalcSectionHL(st, p, w, k) = m.ChannelSectionHL(st, p, w, k);
    m.CalcSectionHR(st, p, w, k) = m.ChannelSectionHR(st, p, w, k);
    m.CalcSectionDL(st, p, w, k) = m.ChannelSectionDL(st, p, w, k);
    m.CalcSectionDR(st, p, w, k) = m.ChannelSectionDR(st, p, w, k);
    m.CalcSectionBL(st, p, w, k) = m.ChannelSectionBL(st, p, w, k);
    m.CalcSectionBR(st, p, w, k) = m.ChannelSectionBR(st, p, w, k);
    m.CalcSectionUL(st, p, w, k) = m.ChannelSectionUL(st, p, w, k);
    m.CalcSectionUR(st, p, w, k) = m.ChannelSectionUR(st, p, w, k);
    m.CalcSectionHUL(st, p, w, k) = m.ChannelSectionHUL(st, p, w, k);
    m.CalcSectionHUR(st, p, w, k) = m.ChannelSectionHUR(st, p, w, k);
    m.CalcSectionWeirSlope(st, p, w, k) = m.SectionWeirSlope(st, p, w, k);
}

// Copies the name, distance, roughness and weir slope of a section given by a table.
void CopyTableSection(Model& m, int st, int p, int w, int k)
{
    m.CalcSectionName(st, p, w, k) = m.ChannelSectionName(st, p, w, k);
    m.CalcSectionDistance(st, p, w, k) = m.ChannelSectionDistance(st, p, w, k);
    m.CalcSectionRoughness(st, p, w, k) = m.ChannelSectionRoughness(st, p, w, k);
    m.CalcSectionWeirSlope(st, p, w, k) = m.SectionWeirSlope(st, p, w, k);
}

// ---------------------------------------------------------------------------------------------
// Field lists shared by the block and the earlier record

// Record 5 (item 11): pond side, outlets, weir and gate; record 6 (item 12): the weir's Froude
// number and velocity-head factor. A LatOutletPresent other than 1 or 2 reads as 2.
template <class IO>
void WeirFields(IO& io, Model& m, int st, int p, int16_t& side)
{
    io.field(side).cell(m.LatOutletPresent, st, p).cell(m.WeirSlopeMode, st, p);
    io.cell(m.WeirWidth, st, p).cell(m.WeirSlope, st, p).cell(m.WeirCrest, st, p);
    io.cell(m.GatePresent, st, p).endLine();
    if constexpr (IO::reading)
        if (m.LatOutletPresent(st, p) != kYesCode && m.LatOutletPresent(st, p) != kNoCode) m.LatOutletPresent(st, p) = kNoCode;
    io.cell(m.WeirFroude, st, p).cell(m.WeirVelocityHeadFactor, st, p).reserved(kReservedWeirSingles, 0.0f);
    io.endLine();
}

// The weir coefficients at the head of record 7 (item 13).
template <class IO>
void WeirCoefFields(IO& io, Model& m, int st, int p)
{
    io.cell(m.WeirCoefCase, st, p).cell(m.WeirCrestLength, st, p);
    io.cell(m.WeirM1, st, p).cell(m.WeirN1, st, p).cell(m.WeirM2, st, p).cell(m.WeirN2, st, p);
}

// Record 8 (item 14): reserved values only.
template <class IO>
void WeirTailFields(IO& io)
{
    io.reserved(kReservedSingles, 0.0f).reserved(kReservedTexts, std::string()).endLine();
}

// The count line of weir w (record 9.1, item 15.1); the calculation sections take its section count.
template <class IO>
void WeirCountFields(IO& io, Model& m, int st, int p, int w)
{
    io.cell(m.SectionDataKind, st, p, w).cell(m.ChannelSectionCount, st, p, w);
    io.cell(m.StartTableRowCount, st, p, w).cell(m.WidthChangeRule, st, p, w);
    io.cell(m.GateTableRowCount, st, p, w).cell(m.LatWeirSpare, st, p, w).endLine();
    if constexpr (IO::reading) m.CalcSectionCount(st, p, w) = m.ChannelSectionCount(st, p, w);
}

// The dimensions of section k of weir w that both layouts keep, in their order.
template <class IO>
void SectionDimensionFields(IO& io, Model& m, int st, int p, int w, int k)
{
    io.cell(m.ChannelSectionName, st, p, w, k).cell(m.ChannelSectionDistance, st, p, w, k);
    io.cell(m.ChannelSectionSlope, st, p, w, k).cell(m.ChannelSectionRoughness, st, p, w, k);
    io.cell(m.ChannelSectionShape, st, p, w, k).cell(m.ChannelSectionB, st, p, w, k);
    io.cell(m.ChannelSectionDL, st, p, w, k).cell(m.ChannelSectionDR, st, p, w, k);
    io.cell(m.ChannelSectionHL, st, p, w, k).cell(m.ChannelSectionBR, st, p, w, k);
    io.cell(m.ChannelSectionBL, st, p, w, k).cell(m.ChannelSectionUL, st, p, w, k);
    io.cell(m.ChannelSectionUR, st, p, w, k).cell(m.SectionWeirSlope, st, p, w, k);
}

// The 14 rows of one level table of section k of weir w, one line each.
template <class IO>
void SectionTableFields(IO& io, VbArray<float, 5>& t, int st, int p, int w, int k)
{
    for (int j = 1; j <= kLatSectionTableRows; ++j) io.cell(t, st, p, w, k, j).endLine();
}

// Record 9.3 (item 15.3): sections of weir w given by 14-row tables of level and width (and
// wetted perimeter for kind 3), each copied into its calculation section.
template <class IO>
void TableSectionFields(IO& io, Model& m, int st, int p, int w, int sections, float kind)
{
    for (int k = 1; k <= sections; ++k) {
        io.cell(m.ChannelSectionName, st, p, w, k).cell(m.ChannelSectionDistance, st, p, w, k);
        io.cell(m.ChannelSectionRoughness, st, p, w, k).cell(m.SectionWeirSlope, st, p, w, k);
        io.reserved(kReservedTableSingles, 0.0f).endLine();
        if constexpr (IO::reading) CopyTableSection(m, st, p, w, k);
        SectionTableFields(io, m.SectionTableLevel, st, p, w, k);
        SectionTableFields(io, m.SectionTableWidth, st, p, w, k);
        if (kind == kSectionKindFullTable) SectionTableFields(io, m.SectionTablePerimeter, st, p, w, k);
    }
}

// The start table of weir w: rows of level and flow.
template <class IO>
void StartRowFields(IO& io, Model& m, int st, int p, int w, int rows)
{
    for (int j = 1; j <= rows; ++j) io.cell(m.StartTableLevel, st, p, w, j).cell(m.StartTableFlow, st, p, w, j).endLine();
}

// ---------------------------------------------------------------------------------------------
// The block

// The largest section, start-table and gate-table counts over the weirs, starting from weir 1's,
// stored in LatMaxSectionCount, LatMaxStartRowCount and LatMaxGateRowCount before a write.
std::array<int16_t, 3> LargestCounts(Model& m, int st, int p)
{
    const int weirs = WriteCount(m.LatWeirCount.get(st, p));
    int maxSections = WriteCount(m.ChannelSectionCount.get(st, p, 1));
    int maxStart = WriteCount(m.StartTableRowCount.get(st, p, 1));
    int maxGate = WriteCount(m.GateTableRowCount.get(st, p, 1));
    for (int w = 2; w <= weirs; ++w) {
        maxSections = std::max(maxSections, WriteCount(m.ChannelSectionCount.get(st, p, w)));
        maxStart = std::max(maxStart, WriteCount(m.StartTableRowCount.get(st, p, w)));
        maxGate = std::max(maxGate, WriteCount(m.GateTableRowCount.get(st, p, w)));
    }
    m.LatMaxSectionCount.setIfInBounds(maxSections, st, p);
    m.LatMaxStartRowCount.setIfInBounds(maxStart, st, p);
    m.LatMaxGateRowCount.setIfInBounds(maxGate, st, p);
    return {static_cast<int16_t>(maxSections), static_cast<int16_t>(maxStart), static_cast<int16_t>(maxGate)};
}

// LatStepCount of a read block: the steps of the channel inflow.
int32_t BlockStepCount(const Model& m, int st, int p)
{
    const float dt = m.DeltaT;
    if (!(dt > 0.0f)) return 0;
    if (m.InflowMethod(st, p) == kInflowFromRain) {
        if (m.HyetoShape(st, p) == kHyetoShapeRecorded) {
            const float pitch = m.JisekiPitch(st, p);
            const float steps = static_cast<float>(m.RecRainEntryCount(st, p)) * pitch / dt + pitch / dt - 1.0f;
            return CLng(steps);
        }
        const float span = (m.RainHours(st, p) * units::kMinutesPerHourF + m.ArrivalTime(st, p)) / dt + 1.0f;
        const double whole = Int(span);
        if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) throw RecordError("step count out of range");
        return static_cast<int32_t>(whole);
    }
    const int32_t flowMinutes = static_cast<int32_t>(m.InflowCount(st, p)) * m.InflowPitch(st, p);
    return CLng(static_cast<float>(flowMinutes) / dt);
}

// Arrival steps, and the inflow and infiltration series re-created with PondStepCount + L steps,
// L = Int((ArrivalTime + RainPitch) / DeltaT + 0.5001) (0 without a pitch).
void RecreateInflowSeries(Model& m, int st, int p)
{
    const float dt = m.DeltaT;
    const float arrival = m.ArrivalTime(st, p);
    double lead = 0;
    if (dt > 0.0f) {
        m.LatArrivalSteps(st, p) = StepsToInteger(Int(arrival / dt), "arrival steps");
        lead = Int(static_cast<double>((arrival + m.RainPitch(st, p)) / dt) + kLeadRound);
    } else {
        m.LatArrivalSteps(st, p) = 0;
    }
    const double length = static_cast<double>(m.PondStepCount(st, p)) + lead;
    if (!(length <= kLatMaxSeriesSteps)) {
        throw RecordError("inflow series longer than " + std::to_string(kLatMaxSeriesSteps) + " steps");
    }
    const int steps = length > 0 ? static_cast<int>(length) : 0;
    Recreate(m.InflowFlows, m, {steps});
    Recreate(m.PondInfilSeries, m, {steps});
}

// Record 4: the entered flow series (inflow methods 2 and 3); a series longer than the
// re-created table enlarges it.
template <class IO>
void FlowSeriesFields(IO& io, Model& m, int st, int p)
{
    const int16_t method = m.InflowMethod.get(st, p);
    if (method != kInflowSeries && method != kInflowSeriesAlt) return;
    io.cell(m.StageFloodName, p).cell(m.InflowCount, st, p).cell(m.InflowPitch, st, p).endLine();
    const int count = io.rows(m.InflowCount.get(st, p), kRecordRowLimit, "inflow count");
    if constexpr (IO::reading) m.InflowFlows.growLast(count);
    for (int j = 1; j <= count; ++j) io.cell(m.InflowFlows, st, p, j).endLine();
}

// Record 9.2: sections of weir w entered by dimensions or coordinates, each copied into its
// calculation section with its points, then the reach values.
template <class IO>
void DimensionSectionFields(IO& io, Model& m, int st, int p, int w, int sections)
{
    io.cell(m.ChanSectionInputMode, st, p, 1).endLine();
    if constexpr (IO::reading) {
        m.LatSectionX.redimPreserve(kLatMaxPoints);
        m.LatSectionY.redimPreserve(kLatMaxPoints);
        m.ChannelSectionX.redimPreserve(kLatMaxPoints);
        m.ChannelSectionY.redimPreserve(kLatMaxPoints);
    }
    for (int k = 1; k <= sections; ++k) {
        SectionDimensionFields(io, m, st, p, w, k);
        io.cell(m.ChannelSectionHR, st, p, w, k).cell(m.ChannelSectionHUL, st, p, w, k);
        io.cell(m.ChannelSectionHUR, st, p, w, k).endLine();
        if constexpr (IO::reading) CopyDimensionSection(m, st, p, w, k);
        io.cell(m.LatSectionPointCount, st, p, w, k).endLine();
        if constexpr (IO::reading) m.ChannelSectionPointCount(st, p, w, k) = m.LatSectionPointCount(st, p, w, k);
        const int points = io.rows(m.LatSectionPointCount.get(st, p, w, k), kLatMaxPoints, "point count");
        for (int j = 1; j <= points; ++j) {
            io.cell(m.LatSectionX, st, p, w, k, j).cell(m.LatSectionY, st, p, w, k, j).endLine();
            if constexpr (IO::reading) {
                m.ChannelSectionX(st, p, w, k, j) = m.LatSectionX(st, p, w, k, j);
                m.ChannelSectionY(st, p, w, k, j) = m.LatSectionY(st, p, w, k, j);
            }
        }
    }
    io.cell(m.TrackPitch, st, p).cell(m.AllowableQc, st, p).cell(m.StartSectionHWL, st, p).endLine();
}

// Record 9 of weir w: counts, sections, start table and, with a gate, the gate table. A read sizes
// the section tables for the weir's sections; table sections may not exceed the block's largest
// section count.
template <class IO>
void WeirBlockFields(IO& io, Model& m, int st, int p, int w, int weirs, int maxSections)
{
    WeirCountFields(io, m, st, p, w);
    const float kind = m.SectionDataKind.get(st, p, w);
    const int sections = io.rows(m.ChannelSectionCount.get(st, p, w), kLatMaxSections, "section count");
    const int startRows = io.rows(m.StartTableRowCount.get(st, p, w), kLatMaxTableRows, "start-table row count");
    const int gateRows = io.rows(m.GateTableRowCount.get(st, p, w), kLatMaxTableRows, "gate-table row count");
    if constexpr (IO::reading) FitSectionTables(m, weirs, sections);

    if (kind == kSectionKindDimensions) {
        DimensionSectionFields(io, m, st, p, w, sections);
    } else if (kind == kSectionKindWidthTable || kind == kSectionKindFullTable) {
        if constexpr (IO::reading)
            if (sections > maxSections) throw RecordError("section count above the block's largest section count");
        TableSectionFields(io, m, st, p, w, sections, kind);
    }

    io.cell(m.StartTableMode, st, p).cell(m.RiverBedLevel, st, p).endLine();
    StartRowFields(io, m, st, p, w, startRows);
    if (m.GatePresent.get(st, p) == kYesCode) {
        for (int j = 1; j <= gateRows; ++j)
            io.cell(m.GateTableLevel, st, p, w, j).cell(m.GateTableFlow, st, p, w, j).endLine();
        io.cell(m.GateTripLevel, st, p, w).endLine();
    }
}

// The block of the current pond (st, p): records 1-3 (largest counts, recorded-rain span, weirs,
// inflow method), 4 (flow series), 5-8 (weir), then record 9 per weir. The writer writes 0 for a
// cell outside its table; the reader re-creates and sizes the tables as it goes.
template <class IO>
void BlockFields(IO& io, Model& m, int st, int p)
{
    std::array<int16_t, 3> largest{};
    if constexpr (!IO::reading) largest = LargestCounts(m, st, p);
    io.field(largest[0]).field(largest[1]).field(largest[2]);
    io.cell(m.RecRainSpanCount, st).cell(m.RecRainSpanCount, st).endLine();
    int maxSections = 0;
    if constexpr (IO::reading) {
        m.LatMaxSectionCount(st, p) = largest[0];
        m.LatMaxStartRowCount(st, p) = largest[1];
        m.LatMaxGateRowCount(st, p) = largest[2];
        maxSections = io.rows(largest[0], kLatMaxSections, "largest section count");
        io.rows(largest[1], kLatMaxTableRows, "largest start-table row count");
        io.rows(largest[2], kLatMaxTableRows, "largest gate-table row count");
    }
    io.cell(m.LatWeirCount, st, p).endLine();
    const int weirs = io.rows(m.LatWeirCount.get(st, p), kLatMaxWeirs, "weir count");
    io.cell(m.InflowMethod, st, p).endLine();
    if constexpr (IO::reading) RecreateInflowSeries(m, st, p);

    FlowSeriesFields(io, m, st, p);
    if constexpr (IO::reading) m.LatStepCount(st, p) = BlockStepCount(m, st, p);

    WeirFields(io, m, st, p, m.PondSide);
    WeirCoefFields(io, m, st, p);
    io.cell(m.LatRiverInfluence, st, p).reserved(kReservedCoefSingles, 0.0f).endLine();
    if constexpr (IO::reading)
        if (m.LatRiverInfluence(st, p) == kCodeUnset) m.LatRiverInfluence(st, p) = kYesCode;
    WeirTailFields(io);

    if constexpr (IO::reading) {
        Recreate(m.SectionTableLevel, m, {weirs, maxSections, kLatSectionTableRows});
        Recreate(m.SectionTableWidth, m, {weirs, maxSections, kLatSectionTableRows});
        Recreate(m.SectionTablePerimeter, m, {weirs, maxSections, kLatSectionTableRows});
        FitWeirTables(m, weirs);
    }
    for (int w = 1; w <= weirs; ++w) WeirBlockFields(io, m, st, p, w, weirs, maxSections);
}

// ---------------------------------------------------------------------------------------------
// The earlier record

// Re-creates the tables that depend on the weir and section counts of an earlier record.
void RecreateImportTables(Model& m, int weirs, int sections)
{
    for (auto* t : {&m.SectionDataKind, &m.ChannelSectionCount, &m.StartTableRowCount, &m.WidthChangeRule,
                    &m.GateTableRowCount, &m.LatWeirSpare, &m.CalcSectionCount}) {
        Recreate(*t, m, {weirs});
    }
    Recreate(m.ChannelSectionName, m, {weirs, sections});
    Recreate(m.ChannelSectionDistance, m, {weirs, sections});
    Recreate(m.SectionWeirSlope, m, {weirs, sections});
    RecreateKeep(m.ChannelSectionShape, m, {weirs, sections});
    for (auto* t : {&m.ChannelSectionB, &m.ChannelSectionHL, &m.ChannelSectionHR, &m.ChannelSectionHUL,
                    &m.ChannelSectionHUR, &m.ChannelSectionBL, &m.ChannelSectionBR, &m.ChannelSectionDL,
                    &m.ChannelSectionDR, &m.ChannelSectionUL, &m.ChannelSectionUR, &m.ChannelSectionSlope,
                    &m.ChannelSectionRoughness}) {
        RecreateKeep(*t, m, {weirs, sections});
    }
    Recreate(m.StartTableLevel, m, {weirs, kLatMaxTableRows});
    Recreate(m.StartTableFlow, m, {weirs, kLatMaxTableRows});
    Recreate(m.PointFlow, m, {sections});
    Recreate(m.PointHydRadius, m, {sections});
    for (auto* t : {&m.PointPerimeter, &m.PointTopWidth, &m.PointUnitOverflow, &m.PointArea, &m.PointLevelMax,
                    &m.PointLevelMaxTime}) {
        Recreate(*t, m, {sections});
    }
    Recreate(m.PointDx, m, {weirs, sections});
    Recreate(m.PointBedLevel, m, {weirs, sections});
    Recreate(m.PointCrestLevel, m, {weirs, sections});
    // The calculation sections are not re-created; they only need room for the record's sections.
    FitSectionTables(m, weirs, sections);
    GrowDim(m.GateTripLevel, 3, weirs);
}

void ReadImportRainfall(Model& m, RecordReader& r, int st, int p)
{
    m.HyetoShape(st, p) = r.numI();
    m.RainDays(st, p) = r.numI();
    m.Rain48(st, p) = r.num();
    m.Rain72(st, p) = r.num();
    m.TiUnit(st, p) = r.numI();
    m.TiUnitFactor(st, p) = r.numF();
    m.TiUnitText(st, p) = r.str();
    m.DurationMode(st, p) = r.numI();
    m.RainHours(st, p) = r.numF();
    m.RainLong(st, p) = r.num();
    m.FormulaCount(st, p) = r.numI();
    m.FormulaJunction(st, p) = r.numI();
    m.FormulaA1(st, p) = r.num();
    m.FormulaB1(st, p) = r.num();
    m.FormulaN1(st, p) = r.numF();
    m.FormulaA2(st, p) = r.num();
    m.FormulaB2(st, p) = r.num();
    m.FormulaN2(st, p) = r.numF();
    m.FormulaAAdopted(st, p) = r.num();
    m.FormulaBAdopted(st, p) = r.num();
    m.FormulaNSynth(st, p) = r.numF();
    m.FormulaM1(st, p) = r.numF();
    m.FormulaM2(st, p) = r.numF();
    m.FormulaMSynth(st, p) = r.numF();
    m.RecRainEntryCount(st, p) = r.numI();
    m.PeakPosition(st, p) = r.numF();
    r.numI();  // reserved
    m.ReturnPeriod(st, p) = r.numI();
    m.RecRainStartDate(st, p) = r.str();
    m.RecRainStartTime(st, p) = r.str();
    m.RecRainEndDate(st, p) = r.str();
    m.RecRainEndTime(st, p) = r.str();
    m.FormulaMerge(st, p) = r.numI();
    r.numF();  // reserved
    if (m.FormulaCount(st, p) == 2 && m.FormulaMerge(st, p) == kCodeUnset) m.FormulaMerge(st, p) = kFormulaMergeLeastSquares;
}

void ReadImportRecordedRain(Model& m, RecordReader& r, int st, int p)
{
    const int rows = LoopCount(m.RecRainEntryCount(st, p), kLatMaxRecRainRows, "recorded-rain rows");
    Recreate(m.RecRainDates, m, {rows});
    Recreate(m.RecRainTimes, m, {rows});
    Recreate(m.RainSeries, m, {rows});
    Recreate(m.RiverRainSeries, m, {rows});
    Recreate(m.RecRainValues, m, {rows});
    for (int row = 1; row <= rows; ++row) {
        m.RecRainValues(st, p, row) = r.num();
        m.RecRainDates(st, p, row) = Utf8Mid(r.str(), 1, kDateChars);
        m.RecRainTimes(st, p, row) = Utf8Mid(r.str(), 1, kTimeChars);
        m.RainSeries(st, p, row) = m.RecRainValues(st, p, row);
    }
}

void ReadImportBasinInfiltration(Model& m, RecordReader& r, int st, int p, int basinRows)
{
    m.InfilTableKind(st, p) = r.numI();
    m.AreaInfilZone(st, p) = r.num();
    m.AreaDirectZone(st, p) = r.num();
    m.CoefInfilZone(st, p) = r.numF();
    m.CoefDirectZone(st, p) = r.numF();
    for (auto* t : {&m.BasinInfilQNBasins, &m.BasinInfilQNTrench, &m.BasinInfilQNPavement, &m.BasinInfilNBasins,
                    &m.BasinInfilNTrench, &m.BasinInfilNPavement, &m.BasinInfilFc, &m.BasinInfilQ,
                    &m.BasinInfilQNTotal, &m.BasinVoidAreaTotal, &m.BasinVoidVolumeTotal, &m.BasinVoidStorage}) {
        (*t)(st, p) = r.num();
    }
    for (int row = 1; row <= basinRows; ++row) {
        m.BasinRowZone(st, p, row) = r.numI();
        m.BasinAreaName(st, p, row) = r.str();
        for (auto* t : {&m.BasinRowQBasins, &m.BasinRowQTrench, &m.BasinRowQPavement, &m.BasinRowNBasins,
                        &m.BasinRowNTrench, &m.BasinRowNPavement, &m.BasinRowQNBasins, &m.BasinRowQNTrench,
                        &m.BasinRowQNPavement, &m.BasinRowQNTotal}) {
            (*t)(st, p, row) = r.num();
        }
        m.BasinVoidArea(st, p, row) = r.numF();
        m.BasinVoidHeight(st, p, row) = r.numF();
        m.BasinVoidPorosity(st, p, row) = r.numF();
        m.BasinRowVoidVolume(st, p, row) = r.num();
        m.BasinRowVoidStorage(st, p, row) = r.num();
    }
}

// Item 15 per weir: the count line, the sections (by dimensions, with one bank height for both
// banks, or by tables) and the start table; the entered start table, its first level as river-bed
// level, no gate.
void ReadImportWeirs(Model& m, RecordReader& r, int st, int p, int weirs, int maxSections)
{
    RecordIn io(r);
    bool levelTablesSized = false;
    bool perimeterSized = false;
    for (int w = 1; w <= weirs; ++w) {
        WeirCountFields(io, m, st, p, w);
        const float kind = m.SectionDataKind(st, p, w);
        const int sections = io.rows(m.ChannelSectionCount(st, p, w), maxSections, "section count");
        const int startRows = io.rows(m.StartTableRowCount(st, p, w), kLatMaxTableRows, "start-table row count");
        io.rows(m.GateTableRowCount(st, p, w), kLatMaxTableRows, "gate-table row count");

        if (kind == kSectionKindDimensions) {
            for (int k = 1; k <= sections; ++k) {
                SectionDimensionFields(io, m, st, p, w, k);
                io.reserved(kImportReservedSectionSingles, 0.0f);
                m.ChannelSectionHR(st, p, w, k) = m.ChannelSectionHL(st, p, w, k);
                CopyDimensionSection(m, st, p, w, k);
            }
            io.field(m.TrackPitch(st, p)).reserved(1, 0.0).field(m.StartSectionHWL(st, p));
        } else if (kind == kSectionKindWidthTable || kind == kSectionKindFullTable) {
            if (!levelTablesSized) {
                Recreate(m.SectionTableLevel, m, {weirs, maxSections, kLatSectionTableRows});
                Recreate(m.SectionTableWidth, m, {weirs, maxSections, kLatSectionTableRows});
                levelTablesSized = true;
            }
            if (kind == kSectionKindFullTable && !perimeterSized) {
                Recreate(m.SectionTablePerimeter, m, {weirs, maxSections, kLatSectionTableRows});
                perimeterSized = true;
            }
            TableSectionFields(io, m, st, p, w, sections, kind);
        }

        m.StartTableMode(st, p) = kStartTableEntered;
        m.ChanSectionInputMode(st, p, 1) = kSectionInputDimensions;
        StartRowFields(io, m, st, p, w, startRows);
        m.RiverBedLevel(st, p) = m.StartTableLevel(st, p, 1, 1);
        m.GatePresent(st, p) = kNoCode;
    }
}

// Writes the date and time of every calculation step of an imported recorded rainfall.
void WriteImportWorkFile(const Model& m, int st, int p)
{
    const std::string& startDate = m.RecRainStartDate(st, p);
    const std::string& startTime = m.RecRainStartTime(st, p);
    int year = CInt(Val(Utf8Mid(startDate, 1, 4)));
    int month = CInt(Val(Utf8Mid(startDate, 6, 2)));
    int day = CInt(Val(Utf8Mid(startDate, 9, 2)));
    int hour = CInt(Val(Utf8Mid(startTime, 1, 2)));
    int minute = CInt(Val(Utf8Mid(startTime, 4, 2)));
    if (month < 1 || month > units::kMonthsPerYearInt) throw RecordError("recorded rainfall without a usable start date");
    // The months keep the start year's February.
    const int startYear = year;

    RecordWriter out;
    const int32_t steps = m.LatStepCount(st, p);
    for (int32_t step = 1; step <= steps; ++step) {
        if (step == 1) {
            out.str(std::string(kDateChars, ' ')).str(std::string(kTimeChars, ' ')).endLine();
            continue;
        }
        if (step == 2) {
            out.str(Utf8Mid(startDate, 1, kDateChars)).str(Utf8Mid(startTime, 1, kTimeChars)).endLine();
            continue;
        }
        minute = CInt(static_cast<float>(minute) + m.DeltaT);
        if (minute >= units::kMinutesPerHourInt) {
            minute -= units::kMinutesPerHourInt;
            ++hour;
        }
        if (hour >= units::kHoursPerDayInt) {
            hour -= units::kHoursPerDayInt;
            ++day;
        }
        if (day > DaysInMonth(startYear, month)) {
            day -= DaysInMonth(startYear, month);
            ++month;
        }
        if (month > units::kMonthsPerYearInt) {
            month -= units::kMonthsPerYearInt;
            ++year;
        }
        out.str(std::to_string(year) + "." + TwoDigits(month) + "." + TwoDigits(day));
        out.str(TwoDigits(hour) + ":" + TwoDigits(minute)).endLine();
    }
    const std::filesystem::path path = m.ProjectFolder + kLateralWorkFileName;
    std::string error;
    if (!WriteFileAtomically(path, out.bytes(), &error)) throw RecordError("work file not written: " + error);
}

struct ImportCounts {
    int32_t storedSteps = 0;  // flood arrival times of the inflow
    int weirs = 0;
    int maxSections = 0;
    int basinRows = 0;
};

// Items 2-5: version, names, counts; re-creates the tables of the record's weirs and sections.
ImportCounts ReadImportHead(Model& m, RecordReader& r, int st, int p)
{
    ImportCounts c;
    m.DataVersion(st, p) = r.numF();
    m.PondName(st, p) = r.str();
    m.PondOfficeName(st, p) = r.str();
    c.storedSteps = r.numL();
    if (c.storedSteps < 0) throw RecordError("negative step count");
    m.HqTableRowCount(st, p) = r.numI();
    m.HvStoredRowCount(st, p) = r.numI();
    m.LatMaxSectionCount(st, p) = r.numI();
    m.LatMaxStartRowCount(st, p) = r.numI();
    m.LatMaxGateRowCount(st, p) = r.numI();
    m.RecRainSpanCount(st) = r.numL();
    m.RecRainSpanCount(st) = r.numL();
    c.maxSections = LoopCount(m.LatMaxSectionCount(st, p), kLatMaxSections, "largest section count");
    LoopCount(m.LatMaxStartRowCount(st, p), kLatMaxTableRows, "largest start-table row count");
    LoopCount(m.LatMaxGateRowCount(st, p), kLatMaxTableRows, "largest gate-table row count");
    m.LatWeirCount(st, p) = r.numI();
    c.weirs = LoopCount(m.LatWeirCount(st, p), kLatMaxWeirs, "weir count");
    RecreateImportTables(m, c.weirs, c.maxSections);
    return c;
}

// Item 6, then the calculation pitch: the stored pitch, or the arrival time when that is not a
// whole multiple of it; the step counts follow from the stored count of arrival times.
void ReadImportBasinAndPitch(Model& m, RecordReader& r, int st, int p, ImportCounts& c)
{
    m.BasinRowCount(st, p) = r.numI();
    c.basinRows = LoopCount(m.BasinRowCount(st, p), UboundOr0(m.BasinRowArea, 3), "basin rows");
    m.AreaTotal(st, p) = r.num();
    m.CoefTotal(st, p) = r.numF();
    m.ArrivalTime(st, p) = r.numF();
    float pitch = r.numF();
    m.AllowableQc(st, p) = r.numF();
    m.SedimentLevel(st, p) = r.num();

    const float arrival = m.ArrivalTime(st, p);
    if (!(arrival > 0.0f) || !(pitch > 0.0f)) throw RecordError("arrival time or calculation pitch not above 0");
    if (IsNotMultiple(arrival, pitch) == 1) pitch = arrival;
    m.DeltaT = pitch;
    const int16_t arrivalSteps = StepsToInteger(Int(arrival / m.DeltaT), "arrival steps");
    if (arrivalSteps < 1) throw RecordError("arrival time shorter than the calculation pitch");
    const double stepCount = static_cast<double>(c.storedSteps) * arrivalSteps;
    if (!(stepCount + arrivalSteps <= kLatMaxSeriesSteps)) throw RecordError("inflow series too long");
    m.LatArrivalSteps(st, p) = arrivalSteps;
    m.LatStepCount(st, p) = static_cast<int32_t>(stepCount);
    m.PondStepCount(st, p) = m.LatStepCount(st, p);
    const int seriesSteps = static_cast<int>(stepCount) + arrivalSteps;
    Recreate(m.InflowFlows, m, {seriesSteps});
    Recreate(m.PondInfilSeries, m, {seriesSteps});
    m.ResArea.redimBounds({Dim{1, seriesSteps}, Dim{0, 1}});
}

// Items 7-8: the basin and its rainfall, or the flow series (one value per arrival time).
// Returns true for a recorded rainfall.
bool ReadImportInflow(Model& m, RecordReader& r, int st, int p, const ImportCounts& c)
{
    m.InflowMethod(st, p) = r.numI();
    const int16_t method = m.InflowMethod(st, p);
    if (method == kInflowFromRain) {
        for (int row = 1; row <= c.basinRows; ++row) {
            m.BasinRowArea(st, p, row) = r.num();
            m.BasinRowCoef(st, p, row) = r.numF();
        }
        ReadImportRainfall(m, r, st, p);
        if (m.HyetoShape(st, p) != kHyetoShapeRecorded) return false;
        ReadImportRecordedRain(m, r, st, p);
        return true;
    }
    if (method == kInflowSeries || method == kInflowSeriesAlt) {
        m.StageFloodName(p) = r.str();
        m.InflowCount(st, p) = r.numI();
        m.InflowPitch(st, p) = r.numI();
        if (m.InflowPitch(st, p) == 0) m.InflowPitch(st, p) = CInt(m.ArrivalTime(st, p));
        const int32_t flowMinutes = static_cast<int32_t>(m.InflowCount(st, p)) * m.InflowPitch(st, p);
        m.RainHours(st, p) = static_cast<float>(flowMinutes / units::kMinutesPerHour);
        const int16_t every = m.LatArrivalSteps(st, p);
        for (int32_t i = every; i <= m.LatStepCount(st, p); i += every) m.InflowFlows(st, p, i) = r.num();
    }
    return false;
}

// Items 9-10: the level table, sediment and basin infiltration; a record before version 1.01 uses
// the entered level table and counts every basin row as direct runoff.
void ReadImportLevels(Model& m, RecordReader& r, int st, int p, const ImportCounts& c)
{
    m.HvEntRowCount(st, p) = r.numI();
    m.HvInputMode(st, p) = r.numI();
    m.SedimentRecalcAt(st, p) = r.numI();
    m.HvRecalcPitch(st, p) = r.numF();
    const int entRows = LoopCount(m.HvEntRowCount(st, p), UboundOr0(m.HvEntH, 3), "level-table rows");
    for (int row = 1; row <= entRows; ++row) {
        m.HvEntH(st, p, row) = r.num();
        m.HvEntA(st, p, row) = r.num();
        m.HvEntV(st, p, row) = r.num();
    }
    if (m.DataVersion(st, p) >= kImportVersionFull) {
        m.HvUsedRowCount(st, p) = r.numI();
        m.SedimentRecalc(st, p) = r.numI();
        m.SedimentVolume(st, p) = r.num();
        m.PitArea(st, p) = r.num();
        m.SedimentLevelArea(st, p) = r.num();
        m.SedimentLevelVolume(st, p) = r.num();
        const int usedRows = LoopCount(m.HvUsedRowCount(st, p), UboundOr0(m.HvUsedH, 3), "used level-table rows");
        for (int row = 1; row <= usedRows; ++row) {
            m.HvUsedH(st, p, row) = r.num();
            m.HvUsedA(st, p, row) = r.num();
            m.HvUsedV(st, p, row) = r.num();
        }
        ReadImportBasinInfiltration(m, r, st, p, c.basinRows);
        m.RainPitch(st, p) = r.numF();
    } else {
        if (entRows > UboundOr0(m.HvUsedH, 3)) throw RecordError("level-table rows above the used table");
        UsedLevelTableFromEntered(m, st, p, entRows);
        for (int row = 1; row <= c.basinRows; ++row) m.BasinRowZone(st, p, row) = kBasinZoneDirect;
        m.RainPitch(st, p) = m.ArrivalTime(st, p);
    }

    // Rows added above the used table at the recalculation pitch:
    // Int((top level - bottom level) / pitch + 0.5), for areas recalculated at a pitch.
    const int usedTop = m.HvUsedRowCount(st, p);
    const bool atPitch = m.HvInputMode(st, p) == kHvLevelArea && m.SedimentRecalcAt(st, p) == kSedimentAtPitch;
    if (atPitch && m.HvRecalcPitch(st, p) != 0.0f && usedTop >= 1) {
        const double span = m.HvUsedH(st, p, usedTop) - m.HvUsedH(st, p, 1);
        m.HvExtraRows(st, p) = StepsToInteger(Int(span / m.HvRecalcPitch(st, p) + 0.5), "extra level rows");
    } else {
        m.HvExtraRows(st, p) = 0;
    }
}

// Items 11-14: the weir; the stored pond side is not taken over; the weir coefficients from 1.01 on
// (before: weir-coefficient case 4).
void ReadImportWeir(Model& m, RecordReader& r, int st, int p)
{
    RecordIn io(r);
    int16_t storedSide = 0;
    WeirFields(io, m, st, p, storedSide);
    m.TrackLevelTol = kImportTolerance;
    m.OverflowTolFactor = kImportTolerance;
    if (m.DataVersion(st, p) >= kImportVersionFull) {
        WeirCoefFields(io, m, st, p);
        io.reserved(kImportReservedCoefSingles, 0.0f);
    } else {
        m.WeirCoefCase(st, p) = kWeirCoefCaseRectangular;
    }
    WeirTailFields(io);
}

void ReadImport(Model& m, RecordReader& r)
{
    const int st = m.CurStage, p = m.CurPond;
    ImportCounts c = ReadImportHead(m, r, st, p);
    ReadImportBasinAndPitch(m, r, st, p, c);
    const bool recordedRain = ReadImportInflow(m, r, st, p, c);
    ReadImportLevels(m, r, st, p, c);
    ReadImportWeir(m, r, st, p);
    ReadImportWeirs(m, r, st, p, c.weirs, c.maxSections);

    m.PondType(st, p) = kPondTypeLateralStorage;
    m.PondTypeName(st, p) = kLateralImportCaption;
    if (m.PondSide == kCodeUnset) m.PondSide = kPondSideRight;
    m.StageCount = 1;

    // Written last, so that a refused record leaves no work file behind.
    if (recordedRain) WriteImportWorkFile(m, st, p);
}

}  // namespace

void LateralDataClear(Model& m, int level)
{
    if (level != 3 && level != 4) return;
    const int st = m.CurStage, p = m.CurPond;
    if (level == 4) ClearPondRecord(m, st, p);
    ClearLateralInputs(m, st, p);
    ClearCalcSections(m, st, p);
}

void LateralDataWrite(Model& m, RecordWriter& w)
{
    RecordOut io(w);
    BlockFields(io, m, m.CurStage, m.CurPond);
}

void LateralDataRead2(Model& m, RecordReader& r)
{
    RecordIn io(r);
    Refusing("lateral-overflow block", [&] { BlockFields(io, m, m.CurStage, m.CurPond); });
}

void LateralDataRead(Model& m, RecordReader& r)
{
    Refusing("earlier lateral-overflow record", [&] { ReadImport(m, r); });
}

void CopyCalcSections(Model& m, int st, int p, int w)
{
    const int sections = WriteCount(m.ChannelSectionCount.get(st, p, w));
    const float kind = m.SectionDataKind.get(st, p, w);
    m.CalcSectionCount.setIfInBounds(m.ChannelSectionCount.get(st, p, w), st, p, w);
    const int fit = std::min(sections, m.CalcSectionName.ubound(4));
    for (int k = 1; k <= fit; ++k) {
        if (kind == kSectionKindDimensions) {
            CopyDimensionSection(m, st, p, w, k);
            const float points = m.LatSectionPointCount.get(st, p, w, k);
            m.ChannelSectionPointCount.setIfInBounds(points, st, p, w, k);
            const int count = std::min({WriteCount(points), m.LatSectionX.ubound(5), m.ChannelSectionX.ubound(5)});
            for (int j = 1; j <= count; ++j) {
                m.ChannelSectionX(st, p, w, k, j) = m.LatSectionX(st, p, w, k, j);
                m.ChannelSectionY(st, p, w, k, j) = m.LatSectionY(st, p, w, k, j);
            }
        } else if (kind == kSectionKindWidthTable || kind == kSectionKindFullTable) {
            CopyTableSection(m, st, p, w, k);
        }
    }
}

}  // namespace kelvo
