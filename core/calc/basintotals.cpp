// Basin totals and basin row operations of the current pond.
#include "core/calc/basintotals.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/files/optionfile.h"
#include "core/format/formatr.h"
#include "core/model/pondclear.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kHaToMmPerM3 = 10.0;          // m3/hr over ha x 10 gives mm/hr
constexpr double kHaMToM3 = 10000.0;           // ha x m to m3
constexpr double kFlowFactor4 = 10000.0, kFlowFactor3 = 1000.0;  // FlowRoundFactor of four, three decimals
constexpr const char* kCoefMask = "0.000";
constexpr const char* kQuantityMask = "#####0";
constexpr const char* kProductMask = "#####0.000";
constexpr const char* kQNTotalMask = "#######0.000";
constexpr const char* kFcMask = "###0.000";
constexpr const char* kVoidStorageMask = "#####0.0";
constexpr const char* kProductPrefix = " Q･N=";
constexpr const char* kQNTotalPrefix = " 設計浸透量計=";
constexpr const char* kFcPrefix = "(m3/hr)  強度Fc=";
constexpr const char* kFcUnit = "(mm/hr)";
constexpr const char* kFlowUnit = "(m3/s)";
constexpr const char* kVolumeUnit = "(m3)";
constexpr const char* kInfilZoneCaption = "浸透流出域計";
constexpr const char* kDirectZoneCaption = "直接流出域計";

// The discharge rounding factor and mask of the settings. Both are derived from FlowDecimals when
// the settings are read; a model that has not been through that yet (factor 0, which would make
// BasinInfilQ 0/0) takes those of its FlowDecimals, four decimals unless it says three.
double FlowFactor(const Model& m)
{
    if (m.FlowRoundFactor > 0) return m.FlowRoundFactor;
    return m.FlowDecimals == kDecimalsThree ? kFlowFactor3 : kFlowFactor4;
}
std::string FlowMask(const Model& m)
{
    if (!m.FlowFormat.empty()) return m.FlowFormat;
    return m.FlowDecimals == kDecimalsThree ? kFlowFormat3 : kFlowFormat4;
}

// Counted rows as a loop bound: BasinRowCount within 0..10.
int CountedRows(const Model& m)
{
    return std::clamp<int>(m.BasinRowCount(m.CurStage, m.CurPond), 0, kBasinRowsMax);
}

// Calls f on each of the given per-row tables.
template <class F, class... T>
void Each(F&& f, T&... tables)
{
    (f(tables), ...);
}

// The per-row tables in groups of the three facility kinds (basins, trenches, pavement), and the
// general screen's mean void storage of a row.
template <class F>
void UnitRates(Model& m, F&& f) { Each(f, m.BasinRowQBasins, m.BasinRowQTrench, m.BasinRowQPavement); }
template <class F>
void Quantities(Model& m, F&& f) { Each(f, m.BasinRowNBasins, m.BasinRowNTrench, m.BasinRowNPavement); }
template <class F>
void Products(Model& m, F&& f) { Each(f, m.BasinRowQNBasins, m.BasinRowQNTrench, m.BasinRowQNPavement); }
template <class F>
void UnitVoids(Model& m, F&& f)
{
    Each(f, m.BasinRowUnitVoidBasins, m.BasinRowUnitVoidTrench, m.BasinRowUnitVoidPavement);
}
template <class F>
void Heads(Model& m, F&& f) { Each(f, m.BasinRowHeadBasins, m.BasinRowHeadTrench, m.BasinRowHeadPavement); }
template <class F>
void FacilityVoids(Model& m, F&& f) { Each(f, m.BasinRowVoidBasins, m.BasinRowVoidTrench, m.BasinRowVoidPavement); }
template <class F>
void MeanVoid(Model& m, F&& f)
{
    Each(f, m.BasinVoidArea, m.BasinVoidHeight, m.BasinVoidPorosity, m.BasinRowVoidVolume, m.BasinRowVoidStorage);
}
template <class F>
void Identity(Model& m, F&& f) { Each(f, m.BasinRowZone, m.BasinAreaName, m.BasinRowArea, m.BasinRowCoef); }

// Every infiltration value of the guideline screen's row: N, Q, Q·N, unit void, head, void.
template <class F>
void GuidelineInfiltration(Model& m, F&& f)
{
    Quantities(m, f);
    UnitRates(m, f);
    Products(m, f);
    UnitVoids(m, f);
    Heads(m, f);
    FacilityVoids(m, f);
}

// The row set of the row commands: the tables that add and delete move and the clear empties.
template <class F>
void RowSet(Model& m, BasinScreen screen, F&& f)
{
    const bool unitRates = m.InfilTableKind(m.CurStage, m.CurPond) == kInfilTableUnitRates;
    Identity(m, f);
    if (screen == BasinScreen::General) {
        Each(f, m.BasinRowQPavement, m.BasinRowNPavement, m.BasinVoidArea, m.BasinVoidHeight, m.BasinVoidPorosity);
        if (unitRates)
            Each(f, m.BasinRowQBasins, m.BasinRowNBasins, m.BasinRowQTrench, m.BasinRowNTrench);
        else
            Each(f, m.BasinRowQNTotal);
    } else {
        Heads(m, f);
        if (unitRates) {
            Quantities(m, f);
            UnitRates(m, f);
            UnitVoids(m, f);
        } else {
            Products(m, f);
            FacilityVoids(m, f);
        }
    }
}

// A function object that empties row `row` of a table (0, or the empty text).
struct EmptyRow {
    int st, p, row;
    template <class Tab>
    void operator()(Tab& t) const { t(st, p, row) = {}; }
};

// Copies row `from` of a table into row `to`.
struct CopyRow {
    int st, p, from, to;
    template <class Tab>
    void operator()(Tab& t) const { t(st, p, to) = t(st, p, from); }
};

// The tables the tidy empties in a row that does not qualify.
template <class F>
void TidySet(Model& m, BasinScreen screen, F&& f)
{
    Identity(m, f);
    UnitRates(m, f);
    Quantities(m, f);
    Products(m, f);
    if (screen == BasinScreen::General) {
        Each(f, m.BasinRowQNTotal);
        MeanVoid(m, f);
    } else {
        UnitVoids(m, f);
        Heads(m, f);
        FacilityVoids(m, f);
    }
}

// Common step A: AreaTotal, then the coefficients from the area-weighted sums (CoefTotal first,
// while the zone values still hold their sums).
void FinishAreasAndCoefficients(Model& m, int st, int p)
{
    m.AreaTotal(st, p) = m.AreaInfilZone(st, p) + m.AreaDirectZone(st, p);
    if (!AreaSumIsZero(m.AreaTotal(st, p))) {
        // CoefTotal = Round5To3((Σ f A of zone 1 + Σ f A of zone 2) / AreaTotal)
        const double weighted = static_cast<double>(m.CoefInfilZone(st, p)) + m.CoefDirectZone(st, p);
        m.CoefTotal(st, p) = static_cast<float>(Round5To3(weighted / m.AreaTotal(st, p)));
    }
    if (!AreaSumIsZero(m.AreaInfilZone(st, p)))
        m.CoefInfilZone(st, p) = static_cast<float>(Round5To3(m.CoefInfilZone(st, p) / m.AreaInfilZone(st, p)));
    if (!AreaSumIsZero(m.AreaDirectZone(st, p)))
        m.CoefDirectZone(st, p) = static_cast<float>(Round5To3(m.CoefDirectZone(st, p) / m.AreaDirectZone(st, p)));
}

// Adds a row's area and coefficient x area to a zone; the running sum is kept in single precision.
void AddToZone(double& zoneArea, float& zoneCoef, double area, float coef)
{
    zoneArea += area;
    zoneCoef = static_cast<float>(zoneCoef + area * static_cast<double>(coef));
}

void SetToolCalcDone(Model& m, int st, int p) { m.ToolCalcDone = AreaSumIsZero(m.AreaTotal(st, p)) ? 0 : 1; }

// A zone-1 row of the general screen: facilities by table kind, then its mean void storage.
void AddGeneralInfilRow(Model& m, int st, int p, int r)
{
    if (m.InfilTableKind(st, p) == kInfilTableUnitRates) {
        m.BasinInfilNBasins(st, p) += m.BasinRowNBasins(st, p, r);
        m.BasinInfilNTrench(st, p) += m.BasinRowNTrench(st, p, r);
        m.BasinInfilNPavement(st, p) += m.BasinRowNPavement(st, p, r);
        // Q·N of each kind, not rounded (m3/hr)
        m.BasinRowQNBasins(st, p, r) = m.BasinRowQBasins(st, p, r) * m.BasinRowNBasins(st, p, r);
        m.BasinRowQNTrench(st, p, r) = m.BasinRowQTrench(st, p, r) * m.BasinRowNTrench(st, p, r);
        m.BasinRowQNPavement(st, p, r) = m.BasinRowQPavement(st, p, r) * m.BasinRowNPavement(st, p, r);
        m.BasinRowQNTotal(st, p, r) =
            m.BasinRowQNBasins(st, p, r) + m.BasinRowQNTrench(st, p, r) + m.BasinRowQNPavement(st, p, r);
        m.BasinInfilQNBasins(st, p) += m.BasinRowQNBasins(st, p, r);
        m.BasinInfilQNTrench(st, p) += m.BasinRowQNTrench(st, p, r);
        m.BasinInfilQNPavement(st, p) += m.BasinRowQNPavement(st, p, r);
    } else {
        const EmptyRow empty{st, p, r};
        Products(m, empty);
        Quantities(m, empty);
        UnitRates(m, empty);
        m.BasinInfilQ(st, p) += m.BasinRowQNTotal(st, p, r);  // the entered amount (m3/s)
    }
    m.BasinVoidAreaTotal(st, p) += m.BasinVoidArea(st, p, r);
    // volume = Round5To3(area (ha) x height (m) x 10000) m3;
    // storage = Round5To3(porosity (%) x volume / 100)
    m.BasinRowVoidVolume(st, p, r) =
        Round5To3(static_cast<double>(m.BasinVoidArea(st, p, r)) * m.BasinVoidHeight(st, p, r) * kHaMToM3);
    m.BasinVoidVolumeTotal(st, p) += m.BasinRowVoidVolume(st, p, r);
    m.BasinRowVoidStorage(st, p, r) =
        Round5To3(static_cast<double>(m.BasinVoidPorosity(st, p, r)) * m.BasinRowVoidVolume(st, p, r) / units::kPercent);
    m.BasinVoidStorage(st, p) += m.BasinRowVoidStorage(st, p, r);
}

void TeikeisanGeneral(Model& m, int st, int p)
{
    // CoefTotal, BasinInfilQNTotal and BasinInfilFc keep their values until recomputed.
    ClearBasinTotals(m, st, p,
                     kClearZoneSums | kClearInfilQuantities | kClearInfilProducts | kClearMeanVoid | kClearInfilQ);

    const int rows = CountedRows(m);
    for (int r = 1; r <= rows; ++r) {
        const int16_t zone = m.BasinRowZone(st, p, r);
        if (zone == kBasinZoneInfil) {
            AddToZone(m.AreaInfilZone(st, p), m.CoefInfilZone(st, p), m.BasinRowArea(st, p, r), m.BasinRowCoef(st, p, r));
            AddGeneralInfilRow(m, st, p, r);
        } else if (zone == kBasinZoneDirect) {
            AddToZone(m.AreaDirectZone(st, p), m.CoefDirectZone(st, p), m.BasinRowArea(st, p, r), m.BasinRowCoef(st, p, r));
            const EmptyRow empty{st, p, r};
            Quantities(m, empty);
            Products(m, empty);
            Each(empty, m.BasinRowQNTotal);
            MeanVoid(m, empty);
        }
    }
    FinishAreasAndCoefficients(m, st, p);

    if (m.InfilTableKind(st, p) == kInfilTableUnitRates) {
        m.BasinInfilQNTotal(st, p) = m.BasinInfilQNBasins(st, p) + m.BasinInfilQNTrench(st, p) + m.BasinInfilQNPavement(st, p);
        // Fc (mm/hr) = Round5To3(QN total (m3/hr) / (10 x zone-1 area (ha)))
        if (!AreaSumIsZero(m.AreaInfilZone(st, p)))
            m.BasinInfilFc(st, p) = Round5To3(m.BasinInfilQNTotal(st, p) / (kHaToMmPerM3 * m.AreaInfilZone(st, p)));
        // Q (m3/s) = Int(QN total / 3600 x FlowRoundFactor + 0.5) / FlowRoundFactor
        m.BasinInfilQ(st, p) = Round5(m.BasinInfilQNTotal(st, p) / units::kSecondsPerHour, FlowFactor(m));
    }
    SetToolCalcDone(m, st, p);
}

void TeikeisanGuideline(Model& m, int st, int p)
{
    Ifcad(m);
    ClearBasinTotals(m, st, p, kClearZoneSums | kClearInfilFc | kClearInfilQ);

    const int rows = CountedRows(m);
    for (int r = 1; r <= rows; ++r) {
        const int16_t zone = m.BasinRowZone(st, p, r);
        const EmptyRow empty{st, p, r};
        if (zone == kBasinZoneInfil) {
            AddToZone(m.AreaInfilZone(st, p), m.CoefInfilZone(st, p), m.BasinRowArea(st, p, r), m.BasinRowCoef(st, p, r));
        } else if (zone == kBasinZoneDirect) {
            AddToZone(m.AreaDirectZone(st, p), m.CoefDirectZone(st, p), m.BasinRowArea(st, p, r), m.BasinRowCoef(st, p, r));
            GuidelineInfiltration(m, empty);
            Each(empty, m.BasinRowQNTotal);
        }
        MeanVoid(m, empty);  // this screen has no mean void storage
    }
    ClearBasinTotals(m, st, p, kClearMeanVoid);
    FinishAreasAndCoefficients(m, st, p);
    SetToolCalcDone(m, st, p);
}

// "次画面" of the guideline screen: the columns the chosen model and table kind do not use.
void ClearUnusedGuidelineColumns(Model& m, int st, int p)
{
    const bool storageModel = m.InfilModel(st, p) >= kInfilModelStorage;
    const bool unitRates = m.InfilTableKind(st, p) == kInfilTableUnitRates;
    for (int r = 1; r <= kBasinRowsMax; ++r) {
        const EmptyRow empty{st, p, r};
        if (!storageModel) {
            UnitVoids(m, empty);
            Heads(m, empty);
            FacilityVoids(m, empty);
        }
        const int16_t zone = m.BasinRowZone(st, p, r);
        if (zone == kBasinZoneInfil && unitRates) {
            Products(m, empty);
            FacilityVoids(m, empty);
        } else if (zone == kBasinZoneInfil) {
            Quantities(m, empty);
            UnitRates(m, empty);
            UnitVoids(m, empty);
        } else if (zone == kBasinZoneDirect) {
            GuidelineInfiltration(m, empty);
            Each(empty, m.BasinRowQNTotal);
        }
        MeanVoid(m, empty);
    }
}

// "次画面" with no infiltration-treated area: the pond's infiltration totals become 0 (and on the
// guideline screen every row's infiltration values).
void ClearInfiltrationWithoutZone(Model& m, BasinScreen screen, int st, int p)
{
    const unsigned always = kClearInfilProducts | kClearInfilQNTotal | kClearMeanVoid;
    if (screen == BasinScreen::General) {
        ClearBasinTotals(m, st, p, always | kClearInfilFc | kClearInfilQ);
        return;
    }
    ClearBasinTotals(m, st, p, always | kClearInfilQuantities);
    for (int r = 1; r <= kBasinRowsMax; ++r) GuidelineInfiltration(m, EmptyRow{st, p, r});
}

// The facilities of a guideline basin row: name, and its tables by InfilTableKind.
struct FacilityColumns {
    const char* name;
    PondTable<double, 1> Model::*quantity;  // kind 1: N
    PondTable<double, 1> Model::*rate;      // kind 1: Q
    PondTable<double, 1> Model::*unitVoid;  // kind 1: void storage of one
    PondTable<double, 1> Model::*amount;    // kind 2: Q·N
    PondTable<double, 1> Model::*voids;     // kind 2: void storage of all
    PondTable<double, 1> Model::*head;      // both: design head
};
constexpr FacilityColumns kFacilities[] = {
    {"浸透トレンチ", &Model::BasinRowNTrench, &Model::BasinRowQTrench, &Model::BasinRowUnitVoidTrench,
     &Model::BasinRowQNTrench, &Model::BasinRowVoidTrench, &Model::BasinRowHeadTrench},
    {"浸透ます", &Model::BasinRowNBasins, &Model::BasinRowQBasins, &Model::BasinRowUnitVoidBasins,
     &Model::BasinRowQNBasins, &Model::BasinRowVoidBasins, &Model::BasinRowHeadBasins},
    {"透水性舗装", &Model::BasinRowNPavement, &Model::BasinRowQPavement, &Model::BasinRowUnitVoidPavement,
     &Model::BasinRowQNPavement, &Model::BasinRowVoidPavement, &Model::BasinRowHeadPavement},
};
constexpr const char* kRateName = "単位設計浸透量";
constexpr const char* kUnitVoidName = "単位施設空隙貯留量";
constexpr const char* kVoidsName = "総空隙貯留量";
constexpr const char* kHeadName = "設計水頭";
constexpr const char* kFieldJoin = "の";

}  // namespace

std::optional<FacilityGap> StorageModelFacilityGap(const Model& m, int st, int p)
{
    if (m.InfilModel.get(st, p) != kInfilModelStorage) return std::nullopt;
    const int16_t kind = m.InfilTableKind.get(st, p);
    if (kind != kInfilTableUnitRates && kind != kInfilTableAmounts) return std::nullopt;
    const bool unitRates = kind == kInfilTableUnitRates;
    const int rows = std::clamp<int>(m.BasinRowCount.get(st, p), 0, kBasinRowsMax);
    for (int r = 1; r <= rows; ++r) {
        if (m.BasinRowZone.get(st, p, r) != kBasinZoneInfil) continue;
        for (const FacilityColumns& f : kFacilities) {
            // the size entered, then the values it needs, in the grid's order
            if (!((m.*(unitRates ? f.quantity : f.amount)).get(st, p, r) > 0)) continue;
            using Need = std::pair<PondTable<double, 1> Model::*, const char*>;
            const std::vector<Need> needs = unitRates
                                                ? std::vector<Need>{{f.rate, kRateName}, {f.unitVoid, kUnitVoidName}, {f.head, kHeadName}}
                                                : std::vector<Need>{{f.voids, kVoidsName}, {f.head, kHeadName}};
            for (const auto& [table, name] : needs)
                if (!((m.*table).get(st, p, r) > 0)) return FacilityGap{r, table, std::string(f.name) + kFieldJoin + name};
        }
    }
    return std::nullopt;
}

bool AreaSumIsZero(double areaHa) { return std::fabs(areaHa) < kAreaSumTolerance; }

bool BasinRowComplete(const Model& m, int row)
{
    const int st = m.CurStage, p = m.CurPond;
    return m.BasinRowZone(st, p, row) >= kBasinZoneInfil && m.BasinRowArea(st, p, row) > 0.0 &&
           m.BasinRowCoef(st, p, row) > 0.0f;
}

int16_t LeadingCompleteRows(const Model& m)
{
    int16_t n = 0;
    while (n < kBasinRowsMax && BasinRowComplete(m, n + 1)) ++n;
    return n;
}

int16_t LastCompleteRow(const Model& m)
{
    for (int16_t r = kBasinRowsMax; r >= 1; --r)
        if (BasinRowComplete(m, r)) return r;
    return 0;
}

void Ifcad(Model& m) { m.BasinRowCount(m.CurStage, m.CurPond) = LastCompleteRow(m); }

void Teikeisan(Model& m, BasinScreen screen)
{
    if (screen == BasinScreen::General)
        TeikeisanGeneral(m, m.CurStage, m.CurPond);
    else
        TeikeisanGuideline(m, m.CurStage, m.CurPond);
}

std::string BasinInfilTotalText(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    return kQNTotalPrefix + FormatR(m.BasinInfilQNTotal(st, p), kQNTotalMask) + kFcPrefix +
           FormatR(m.BasinInfilFc(st, p), kFcMask) + kFcUnit;
}

std::vector<BasinLabelText> BasinTotalLabels(const Model& m, BasinScreen screen)
{
    const int st = m.CurStage, p = m.CurPond;
    std::vector<BasinLabelText> out;
    if (screen == BasinScreen::Guideline) {
        if (m.NodeClass == kFacilityClassInfilType) {
            out.push_back({"Label21_0", kInfilZoneCaption});
            out.push_back({"Label6_0", FormatR(m.AreaInfilZone(st, p), m.AreaFormat)});
            out.push_back({"Label7_0", FormatR(m.CoefInfilZone(st, p), kCoefMask)});
        } else if (m.NodeClass == kFacilityClassStorage || m.NodeClass == kFacilityClassNone) {
            out.push_back({"Label21_0", kDirectZoneCaption});
            out.push_back({"Label6_0", FormatR(m.AreaDirectZone(st, p), m.AreaFormat)});
            out.push_back({"Label7_0", FormatR(m.CoefDirectZone(st, p), kCoefMask)});
        }
        return out;
    }
    out.push_back({"Label6_0", FormatR(m.AreaInfilZone(st, p), m.AreaFormat)});
    out.push_back({"Label6_1", FormatR(m.AreaDirectZone(st, p), m.AreaFormat)});
    out.push_back({"Label6_2", FormatR(m.AreaTotal(st, p), m.AreaFormat)});
    out.push_back({"Label7_0", FormatR(m.CoefInfilZone(st, p), kCoefMask)});
    out.push_back({"Label7_1", FormatR(m.CoefDirectZone(st, p), kCoefMask)});
    out.push_back({"Label7_2", FormatR(m.CoefTotal(st, p), kCoefMask)});
    const std::string flow = FormatR(m.BasinInfilQ(st, p), FlowMask(m)) + kFlowUnit;
    const std::string voids = FormatR(m.BasinVoidStorage(st, p), kVoidStorageMask) + kVolumeUnit;
    if (m.InfilTableKind(st, p) == kInfilTableUnitRates) {
        out.push_back({"Label9_0", FormatR(m.BasinInfilNBasins(st, p), kQuantityMask)});
        out.push_back({"Label11_0", FormatR(m.BasinInfilNTrench(st, p), kQuantityMask)});
        out.push_back({"Label31_0", FormatR(m.BasinInfilNPavement(st, p), kQuantityMask)});
        out.push_back({"Label8_1", kProductPrefix + FormatR(m.BasinInfilQNBasins(st, p), kProductMask)});
        out.push_back({"Label10_1", kProductPrefix + FormatR(m.BasinInfilQNTrench(st, p), kProductMask)});
        out.push_back({"Label26_1", kProductPrefix + FormatR(m.BasinInfilQNPavement(st, p), kProductMask)});
        out.push_back({"Label8_2", BasinInfilTotalText(m)});
        out.push_back({"Label8_3", flow});
        out.push_back({"Label8_4", voids});
    } else {
        out.push_back({"Label8_7", flow});
        out.push_back({"Label8_10", voids});
    }
    return out;
}

void TidyBasinRows(Model& m, BasinScreen screen)
{
    const int st = m.CurStage, p = m.CurPond;
    const int16_t count = LeadingCompleteRows(m);
    m.BasinRowCount(st, p) = count;
    for (int r = 1; r <= kBasinRowsMax; ++r) {
        const int16_t zone = m.BasinRowZone(st, p, r);
        const bool qualifies = r <= count && (zone == kBasinZoneInfil || zone == kBasinZoneDirect) &&
                               m.BasinRowArea(st, p, r) > 0.0 && m.BasinRowCoef(st, p, r) > 0.0f;
        if (!qualifies) TidySet(m, screen, EmptyRow{st, p, r});
    }
    if (screen == BasinScreen::Guideline) ClearUnusedGuidelineColumns(m, st, p);
}

void TidyAndTotal(Model& m, BasinScreen screen)
{
    TidyBasinRows(m, screen);
    Teikeisan(m, screen);
    if (AreaSumIsZero(m.AreaInfilZone(m.CurStage, m.CurPond)))
        ClearInfiltrationWithoutZone(m, screen, m.CurStage, m.CurPond);
}

bool InsertDelete(Model& m, BasinScreen screen, int row, bool add, bool del)
{
    const int st = m.CurStage, p = m.CurPond;
    const int r = std::max(row, 1);
    const int n = CountedRows(m);
    if (r > n || !(add || del)) return false;
    if (add) {
        if (n >= kBasinRowsMax) return false;  // an eleventh row has no room
        m.BasinRowCount(st, p) = static_cast<int16_t>(n + 1);
        for (int i = n + 1; i >= r + 1; --i) RowSet(m, screen, CopyRow{st, p, i - 1, i});
        RowSet(m, screen, EmptyRow{st, p, r});
    } else {
        for (int i = r; i <= n - 1; ++i) RowSet(m, screen, CopyRow{st, p, i + 1, i});
        m.BasinRowCount(st, p) = static_cast<int16_t>(n - 1);
        RowSet(m, screen, EmptyRow{st, p, n});
    }
    Teikeisan(m, screen);
    return true;
}

void ClearBasinRows(Model& m, BasinScreen screen)
{
    const int rows = CountedRows(m);
    for (int r = 1; r <= rows; ++r) RowSet(m, screen, EmptyRow{m.CurStage, m.CurPond, r});
}

}  // namespace kelvo
