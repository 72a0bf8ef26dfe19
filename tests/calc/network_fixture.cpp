// Pond networks for the network-calculation tests and benchmarks (see network_fixture.h).
#include "tests/calc/network_fixture.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/calc/network.h"
#include "core/files/optionfile.h"
#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/modelalloc.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"

namespace kelvo::fixture {

namespace {

// The spillway has a fixed row that is not included in OutletFacilityCount: a pond with one
// orifice has count 1 and still uses row 11. Loops over the counted facilities therefore have to
// name it separately.
constexpr int kSpillway = 11;             // entered element of the spillway
constexpr float kCoefficient = 0.8f;      // runoff coefficient of every basin
constexpr double kPondArea = 10000.0;     // m2
constexpr double kBottom = 10.0;          // m, the pond's bottom and its orifice sill
constexpr double kHwl = 13.0;             // m, the spillway crest
constexpr float kSpillwayWidth = 5.0f;    // m
constexpr float kSpillwayHeight = 0.5f;   // m
constexpr double kOrificeC = 0.6;
constexpr float kWeirC = 1.8f;
// This has to agree with the HqPitchCode that SetNetworkSettings chooses, because the discharge
// table of each pond is sized with it.
constexpr float kLevelPitch = 0.1f;       // m, HqPitchCode 1

// The level-area-volume table of a prismatic pond, as entered and as used.
void FillLevelTable(Model& m, int st, int p, double bottom, double top, double area)
{
    // The levels have to be whole metres apart, since the cast drops a fraction. From 10 to 13
    // this gives 4 rows, at 10, 11, 12 and 13.
    const int rows = static_cast<int>(top - bottom) + 1;  // one row a metre
    m.HvInputMode(st, p) = kHvLevelArea;
    m.HvEntRowCount(st, p) = static_cast<int16_t>(rows);
    m.HvUsedRowCount(st, p) = static_cast<int16_t>(rows);
    m.HvStoredRowCount(st, p) = static_cast<int16_t>(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        const double h = bottom + (r - 1);
        const double v = area * (h - bottom);
        // The entered and the used table get the same numbers. The area is constant, so the volume
        // is the area times the depth: 10000 m2 and 3 m give 30000 m3 in the top row.
        m.HvEntH(st, p, r) = m.HvUsedH(st, p, r) = h;
        m.HvEntA(st, p, r) = m.HvUsedA(st, p, r) = area;
        m.HvEntV(st, p, r) = m.HvUsedV(st, p, r) = v;
    }
    m.SedimentRecalc(st, p) = kNoCode;
    m.SedimentRecalcAt(st, p) = kSedimentAtEntered;
    m.DischargePitch(st, p) = kLevelPitch;
    // The discharge table reaches half a metre above the top level. For 10 to 13 that is 3.5 / 0.1
    // = 35 rows. The added 0.5 rounds the quotient, which falls just below 35 because 0.1f is
    // slightly more than 0.1; the cast alone would give 34.
    m.HqTableRowCount(st, p) = static_cast<int16_t>((top + 0.5 - bottom) / kLevelPitch + 0.5);
}

// One outlet row of case c: kind, sill (for a facility), width, height.
void SetOutlet(Model& m, int st, int p, int k, int c, int16_t kind, float bl, float dl, const char* name)
{
    // The sill is not written here: it is held once per facility and not per case, so the caller
    // has to set OutletSill itself. Both coefficients are always overwritten, so special values
    // for a row have to be stored after this call.
    m.OutletShape(st, p, k, c) = kind;
    m.OutletBL(st, p, k, c) = bl;
    m.OutletDL(st, p, k, c) = dl;
    m.OutletC1(st, p, k, c) = kOrificeC;
    m.OutletC2(st, p, k, c) = kWeirC;
    m.OutletName(st, p, k, c) = name;
}

// What the project reader derives after reading a pond: the routing copy of the outlets and the
// base row count of the used level table.
void DeriveAsRead(Model& m, int st, int p)
{
    // Both results are derived from the outlets and the level table, so a function that changes
    // either of them on a finished pond has to call this again at its end.
    OutletRoutingCopy(m, st, p);
    LevelExtraRows(m, st, p, kReadModeFull);
}

}  // namespace

// These are settings of the whole model and not of one pond. Functions further down that switch
// the guideline or the river conditions on change them for all ponds.
void SetNetworkSettings(Model& m, float deltaT, int16_t routingOption)
{
    m.ProductMode = kProductNetwork;
    m.AutoHydroCalc = kHydroCalculated;
    m.RunoffMethod = kRunoffRational;
    m.RiverConditions = kRiverConditionsOff;
    m.GuidelineInfiltration = kGuidelineSimpleSheet;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.PeakCutStd = kPeakCutGeneral;
    m.MieFlowFormula = 0;
    m.MieRainPattern = kMiePatternNotUsed;
    m.OrificeRaiseRule = 0;
    m.FormulaForm = kFormulaFormGeneral;
    m.FlowDecimals = kDecimalsFour;
    m.AreaDecimals = kDecimalsThree;
    // Code 1 stands for the pitch of 0.1 m that the level tables are built with; another code here
    // needs another kLevelPitch.
    m.HqPitchCode = 1;
    m.HqvPrintPitch = 1;
    m.CalcCutoffCode = 1;
    m.PrintPitch = 10.0f;
    m.RoutingOption = routingOption;
    m.DeltaT = deltaT;
    // the settings file's defaults of the case choice: largest outflow, lowest level, shortest
    // emptying time
    m.CaseSelectOrder2 = kCriterionQoMax;
    m.CaseSelectOrder3 = kCriterionHMin;
    m.CaseSelectOrder4 = kCriterionEmptyMin;
}

// The list needs at least one stage, because the largest element of an empty list is dereferenced.
// The folder is put directly before the file name and so has to end with its separator: "data/"
// gives "data/pond1_2.dat".
void SizeNetwork(Model& m, const std::vector<int>& pondsPerStage, const std::string& folder, float linkTime)
{
    const int stages = static_cast<int>(pondsPerStage.size());
    m.StageCount = static_cast<float>(stages);
    // The arrays have one common width for all stages, so the largest stage decides: {2, 1} gives
    // 2. Both counts have to be set before ModelAlloc, and the values of single ponds can be
    // stored only after it.
    m.MaxPondsPerStage = static_cast<int16_t>(*std::max_element(pondsPerStage.begin(), pondsPerStage.end()));
    ModelAlloc(m);
    m.JobKind = kJobProject;
    for (int st = 1; st <= stages; ++st) {
        const int ponds = pondsPerStage[static_cast<std::size_t>(st - 1)];
        m.PondsPerStage(st) = static_cast<int16_t>(ponds);
        LayoutStageSlots(m, st, ponds);
        for (int p = 1; p <= ponds; ++p) {
            m.PondFilePath(st, p) = folder + "pond" + std::to_string(st) + "_" + std::to_string(p) + ".dat";
            // A pond of the last stage has no stage below it and gets link time 0. The others
            // share one value, which a caller may replace afterwards for a single pond.
            m.PondLinkTime(st, p) = st < stages ? linkTime : 0.0f;
            // as the layout confirmation sets it: combined with the other facilities in a network
            // of several stages
            m.CombinedUse(st, p) = static_cast<int16_t>(stages > 1 ? 1 : 2);
            m.PondFacilityClass(st, p) = kFacilityClassStorage;
            m.HydroFloodName(st, p) = "計画洪水";
        }
    }
    m.CurStage = 1;
    m.CurPond = 1;
}

// The model has to be sized by SizeNetwork first. The result is a complete pond with a single kind
// of tank, which the Make functions then turn into special ones. The number of orifices in d
// becomes the number of section cases, so {0.8, 0.4} gives two.
void FillDesignPond(Model& m, int st, int p, const DesignPond& d)
{
    m.PondName(st, p) = "調節池" + std::to_string(st) + "-" + std::to_string(p);
    m.PondOfficeName(st, p) = "事務所";
    m.PondType(st, p) = kPondTypeRegulatingStorage;
    m.PondTypeName(st, p) = PondTypeCaption(1);
    m.PondKind(st, p) = kPondKindSingle;
    m.PeakCutMethod(st, p) = kPeakCutGeneral;
    m.AutoCalcMode(st, p) = kAutoCalcNone;
    m.AutoCalcOption(st, p, 1) = 1;
    m.RiverLevelInfluence(st, p) = kNoCode;

    // basin: one row of direct runoff
    m.BasinRowCount(st, p) = 1;
    m.BasinAreaName(st, p, 1) = "宅地";
    m.BasinRowZone(st, p, 1) = kBasinZoneDirect;
    m.BasinRowArea(st, p, 1) = d.basinHa;
    m.BasinRowCoef(st, p, 1) = kCoefficient;
    // The totals are stored and not calculated here, so they have to equal the single basin row. A
    // second row would need them summed and the coefficient weighted by area.
    m.AreaDirectZone(st, p) = m.AreaTotal(st, p) = d.basinHa;
    m.CoefDirectZone(st, p) = m.CoefTotal(st, p) = kCoefficient;
    m.InfilTableKind(st, p) = kInfilTableUnitRates;
    m.ArrivalTime(st, p) = d.arrival;
    m.AllowableQc(st, p) = d.qc;

    // rainfall: 24 hours, central, r = 1000 / (t^(3/5) + 5)
    m.HyetoShape(st, p) = kHyetoShapeCentral;
    m.DurationMode(st, p) = kDurationMode24h;
    m.RainHours(st, p) = 24.0f;
    m.ReturnPeriod(st, p) = 10;
    m.FormulaCount(st, p) = 1;
    m.FormulaMerge(st, p) = kFormulaMergeLeastSquares;
    m.TiUnit(st, p) = kTiUnitMinutes;
    m.TiUnitFactor(st, p) = 1.0f;
    m.TiUnitText(st, p) = "分";
    // The entered constants and the ones used for calculation are set to the same values, since no
    // fitting of the formula takes place here. At t = 32 minutes the power is 8 and r = 1000 / 13,
    // about 76.9.
    m.FormulaA1(st, p) = m.FormulaAAdopted(st, p) = 1000.0;
    m.FormulaB1(st, p) = m.FormulaBAdopted(st, p) = 5.0;
    m.FormulaN1(st, p) = m.FormulaNSynth(st, p) = 3.0f;
    m.FormulaM1(st, p) = m.FormulaMSynth(st, p) = 5.0f;
    m.PeakPosition(st, p) = 0.5f;

    // outlets: one square orifice a case, the spillway 5 m wide
    const int cases = static_cast<int>(d.orifices.size());
    m.OutletFacilityCount(st, p) = 1;
    m.SectionCaseCount(st, p) = static_cast<int16_t>(cases);
    // The orifice starts at the pond's bottom and the spillway 3 m above it, at the top row of the
    // level table.
    m.OutletSill(st, p, 1) = kBottom;
    m.OutletSill(st, p, kSpillway) = kHwl;
    for (int c = 1; c <= cases; ++c) {
        // Cases count from 1 and the list from 0. The side is used as width and as height, and the
        // spillway is repeated unchanged in each case, so the cases differ in the orifice only.
        const float side = d.orifices[static_cast<std::size_t>(c - 1)];
        SetOutlet(m, st, p, 1, c, kOutletRectOrifice, side, side, "ｵﾘﾌｨｽ");
        SetOutlet(m, st, p, kSpillway, c, kOutletRectOrifice, kSpillwayWidth, kSpillwayHeight, "余水吐");
    }
    FillLevelTable(m, st, p, kBottom, kHwl, kPondArea);
    DeriveAsRead(m, st, p);
}

// Works on a pond already filled by FillDesignPond: the orifice stays in row 1, the trench is
// added as row 2 and the spillway turns from an orifice into a weir.
void MakeGuidelineInfiltrationPond(Model& m, int st, int p)
{
    m.GuidelineInfiltration = kGuidelineSheet;
    m.OutletFacilityCount(st, p) = 2;
    m.OutletSill(st, p, 2) = kBottom;
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
        SetOutlet(m, st, p, 2, c, kOutletTrench, 1.5f, 1.0f, "浸透トレンチ");
        // SetOutlet has just stored an orifice and a weir coefficient in these two fields. For an
        // infiltration row they carry other quantities, the second one ko in m/hr, so they have to
        // be replaced after the call.
        m.OutletC1(st, p, 2, c) = 0;
        m.OutletC2(st, p, 2, c) = 0.05f;
        m.OutletLenN(st, p, 2, c) = 50;
        m.OutletM2(st, p, 2, c) = 40;
        m.OutletInfilPos(st, p, 2, c) = kInfilPosOneSideBottom;
        m.OutletShape(st, p, kSpillway, c) = kOutletRectWeir;
        m.OutletDL(st, p, kSpillway, c) = 0.5f;
        // The spillway is listed by its own index because it lies outside the two counted
        // facilities.
        for (int k : {1, 2, kSpillway}) {
            m.OutletCw(st, p, k, c) = 0.9f;
            m.OutletCm(st, p, k, c) = 0.9f;
            m.OutletAddHead(st, p, k, c) = kAddHeadConsidered;
        }
    }
    // The routing copy made by FillDesignPond does not contain the trench or the changed spillway,
    // so it is taken again.
    DeriveAsRead(m, st, p);
}

void MakeInfiltrationFacilitiesPond(Model& m, int st, int p)
{
    // The height dl stands before the width bl here, the reverse of SetOutlet's parameters. The
    // large facility is therefore 3.0 high and 7.5 wide.
    struct Entry {
        int16_t kind;
        float dl, bl, c1, lenN;
        int32_t position;
        const char* name;
    };
    const Entry entries[] = {
        {kOutletCylBasin, 1.5f, 1.0f, 0, 10, kInfilPosAllAndBottom, "浸透円筒ます"},
        {kOutletLargeInfil, 3.0f, 7.5f, 120, 0, kInfilPosAllAndBottom, "大型貯留浸透施設"},
        {kOutletInfilPond, 1.0f, 0, 500, 600, kInfilPosBottom, "浸透池"},
    };
    m.GuidelineInfiltration = kGuidelineSheet;
    // The orifice of the filled pond remains row 1 and the three entries follow as rows 2 to 4,
    // which is why row k reads entry k - 2. Another entry needs this count, the loop limit and the
    // list of rows below raised together.
    m.OutletFacilityCount(st, p) = 4;
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
        for (int k = 2; k <= 4; ++k) {
            const Entry& f = entries[k - 2];
            m.OutletSill(st, p, k) = kBottom;
            m.OutletShape(st, p, k, c) = f.kind;
            m.OutletDL(st, p, k, c) = f.dl;
            m.OutletBL(st, p, k, c) = f.bl;
            m.OutletC1(st, p, k, c) = f.c1;
            m.OutletLenN(st, p, k, c) = f.lenN;
            m.OutletC2(st, p, k, c) = 0.05f;  // ko (m/hr)
            m.OutletM2(st, p, k, c) = 40;     // voids (%)
            m.OutletInfilPos(st, p, k, c) = f.position;
            m.OutletName(st, p, k, c) = f.name;
        }
        m.OutletShape(st, p, kSpillway, c) = kOutletRectWeir;
        m.OutletDL(st, p, kSpillway, c) = 0.5f;
        for (int k : {1, 2, 3, 4, kSpillway}) {
            m.OutletCw(st, p, k, c) = 0.9f;
            m.OutletCm(st, p, k, c) = 1.0f;
            m.OutletAddHead(st, p, k, c) = kAddHeadConsidered;
        }
    }
    DeriveAsRead(m, st, p);
}

// Replaces the formula rain of a filled pond by a recorded one of 12 values, 10 minutes apart. The
// first is labelled 09:00 and the last 10:50, matching the start and end times stored below.
void MakeRecordedRainPond(Model& m, int st, int p)
{
    const double rain[] = {2, 5, 10, 15, 25, 15, 10, 6, 4, 3, 2, 0.5};
    constexpr int kRows = 12;
    m.HyetoShape(st, p) = kHyetoShapeRecorded;
    m.JisekiPitch(st, p) = 10.0f;
    m.RecRainEntryCount(st, p) = kRows;
    m.RecRainRowCount(st, p) = 20;
    m.RecRainStartDate(st, p) = "2023.07.07";
    m.RecRainStartTime(st, p) = "09:00";
    m.RecRainEndDate(st, p) = "2023.07.07";
    m.RecRainEndTime(st, p) = "10:50";
    // as reading the pond file prepares them: the rows, the step labels and the rain of each step
    const int rows = RecRainRowsPrepare(m, st, p, kReadModeFull);
    // The loop runs to the row count returned by the preparation and not to kRows, so that count
    // must not exceed the 12 values of the array.
    for (int r = 1; r <= rows; ++r) {
        m.RecRainValues(st, p, r) = rain[r - 1];
        m.RecRainDates(st, p, r) = "2023.07.07";
        // The label is the start of 9:00 plus ten minutes a row: row 8 gives 610 minutes, which
        // prints as 10:10.
        const int minutes = 9 * 60 + 10 * (r - 1);
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d", minutes / 60, minutes % 60);
        m.RecRainTimes(st, p, r) = clock;
    }
    // The order matters: the rows are prepared, then filled, then finished, and the series is
    // rebuilt last because it is made from the finished rows.
    RecRainRowsFinish(m, st, p, rows, kReadModeFull);
    RecRainSeriesRebuild(m, st, p);
}

// Calculates a network that is already filled and returns the texts of the prompts in the order
// they came, so the caller can check what the calculation said or that it said nothing.
std::vector<std::string> CalculateForWholeReport(Model& m, const std::string& dataFolder, const std::string& coverDate)
{
    m.DataFolder = dataFolder;
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    OptionNewSet(m, kOptionAtStartup);
    // Set after OptionNewSet, so that the date given by the caller is the one that stands.
    m.CoverDateText = coverDate;
    ScriptedPrompt prompt;
    NullCalcView view;
    MainCalc(m, view, kCalcAll, prompt);
    std::vector<std::string> said;
    for (const auto& e : prompt.events) said.push_back(e.text);
    // The last stage is made current, where the network ends, and only then is the report chosen.
    m.CurStage = static_cast<int16_t>(m.StageCount);
    m.CurPond = 1;
    ChooseWholeReport(m, false);
    return said;
}

// Selects every print item, pond and section case. It reads the stage, pond and case counts from
// the model, so the network has to be filled before; cases added later would stay unselected.
void ChooseWholeReport(Model& m, bool landscape)
{
    m.PrintJobKind = kPrintJobMainReport;
    m.PreviewKind = kPreviewWholeReport;
    m.ResultPrintOn = kYesCode;
    m.OrificeCaseMode = kPrintEveryCase;
    m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
    m.PageNumberStart = 1;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
    for (int st = 1; st <= m.StageCount; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            m.PrintPondSelect(st, p) = kYesCode;
            for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) m.CaseSelect(st, p, c) = kYesCode;
        }
}

std::vector<std::string> OpenAndCalculateLateralPond(Model& m, const std::string& path, const std::string& dataFolder,
                                                     int16_t routingOption)
{
    m.ProductMode = kProductLateral;
    m.DataFolder = dataFolder;
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    OptionDefaults(m);
    // Stored after OptionDefaults, which would otherwise replace the caller's choice by the
    // default.
    m.RoutingOption = routingOption;
    // as "開く" prepares the model it reads into
    m.JobKind = kJobProject;
    m.CurStage = 1;
    m.CurPond = 1;
    m.InputOrigin = 1;
    m.ReadStatus = kReadStatusOk;
    OptionSetZero(m);
    OptionNewSet(m, kOptionAfterStartup);
    ScriptedPrompt prompt;
    // ProjectRead works on a local copy, so the caller's path stays as it was.
    std::string read = path;
    // If the file is not read, nothing is calculated and the returned texts are those of the
    // reading alone. Otherwise the same prompt collects the messages of both steps. The job kind
    // is that of a project while reading and is switched to network just before the calculation.
    if (ProjectRead(m, read, kReadModeFull, prompt) == ReadOutcome::Read) {
        m.JobKind = kJobNetwork;
        // the window's layout of the single pond counts a pond of no facility class as storage
        if (m.PondFacilityClass(1, 1) == kCodeUnset) m.PondFacilityClass(1, 1) = kFacilityClassStorage;
        NullCalcView view;
        MainCalc(m, view, kCalcAll, prompt);
    }
    std::vector<std::string> said;
    for (const auto& e : prompt.events) said.push_back(e.text);
    return said;
}

// Gives both sections of the first reach the same four points: 6 wide at the top, 3 wide at the
// bed and 3 deep, an area of (6 + 3) / 2 * 3 = 13.5.
void MakeCoordinateReach(Model& m)
{
    const float xs[] = {0.0f, 1.5f, 4.5f, 6.0f};
    const float ys[] = {103.0f, 100.0f, 100.0f, 103.0f};
    // The point dimension has to be enlarged before points 1 to 4 are written.
    m.LatSectionX.growLast(4);
    m.LatSectionY.growLast(4);
    m.ChanSectionInputMode(1, 1, 1) = kSectionInputCoordinates;
    for (int k = 1; k <= 2; ++k) {
        m.ChannelSectionShape(1, 1, 1, k) = kSectionShapeCoordinates;
        // The dimensions of the former shape are cleared, so that only the coordinates describe
        // the section.
        for (auto* dimension : {&m.ChannelSectionB, &m.ChannelSectionHL, &m.ChannelSectionHR, &m.ChannelSectionDL,
                                &m.ChannelSectionDR})
            (*dimension)(1, 1, 1, k) = 0.0f;
        m.LatSectionPointCount(1, 1, 1, k) = 4;
        for (int j = 1; j <= 4; ++j) {
            m.LatSectionX(1, 1, 1, k, j) = xs[j - 1];
            m.LatSectionY(1, 1, 1, k, j) = ys[j - 1];
        }
    }
}

// Turns the river influence on for one pond and the river conditions on for the whole model. The
// rain is the river's own, lasting 12 hours, with the same formula constants as the pond's design
// rain.
void FillComputedRiver(Model& m, int st, int p)
{
    m.RiverConditions = kRiverConditionsOn;
    m.RiverLevelInfluence(st, p) = kYesCode;
    m.RiverLevelMethod(st, p) = kRiverLevelComputed;
    m.RiverBasinCount(st, p) = 1;
    m.RiverBasinArea(st, p, 1) = 100.0;
    m.RiverBasinCoef(st, p, 1) = 0.6f;
    // Total and mean repeat the single basin row, since they are stored here and not calculated.
    m.RiverBasinAreaTotal(st, p) = 100.0f;
    m.RiverBasinCoefMean(st, p) = 0.6f;
    m.RiverArrivalTime(st, p) = 30.0f;
    m.RiverRainSame(st, p) = kRiverRainOwn;
    m.RiverHyetoShape(st, p) = kHyetoShapeCentral;
    m.RiverDurationMode(st, p) = kDurationModeOwn;
    m.RiverRainHours(st, p) = 12.0f;
    m.RiverReturnPeriod(st, p) = 10;
    m.RiverPeakPosition(st, p) = 0.5f;
    m.RiverFormulaCount(st, p) = 1;
    m.RiverFormulaMerge(st, p) = kFormulaMergeLeastSquares;
    m.RiverTiUnitFactor(st, p) = 1.0f;
    // A single river formula is kept in the third set of constants; the first and second sets are
    // filled by FillTwoRiverFormulas.
    m.RiverFormulaA3(st, p) = 1000.0;
    m.RiverFormulaB3(st, p) = 5.0;
    m.RiverFormulaN3(st, p) = 3.0f;
    m.RiverFormulaM3(st, p) = 5.0f;
    FillRiverSection(m, st, p);
}

// Has to follow FillComputedRiver, which sets the formula count to 1. Read in the form A /
// (t^(N/M) + B), the two formulas give about 36.3 and 38.9 at the junction t = 180, so the
// intensity has a step there.
void FillTwoRiverFormulas(Model& m, int st, int p)
{
    m.RiverFormulaCount(st, p) = 2;
    m.RiverFormulaJunction(st, p) = 180;
    m.RiverFormulaA1(st, p) = 1000.0;
    m.RiverFormulaB1(st, p) = 5.0;
    m.RiverFormulaN1(st, p) = 3.0f;
    m.RiverFormulaM1(st, p) = 5.0f;
    m.RiverFormulaA2(st, p) = 600.0;
    m.RiverFormulaB2(st, p) = 2.0;
    m.RiverFormulaN2(st, p) = 1.0f;
    m.RiverFormulaM2(st, p) = 2.0f;
}

// Can be used without the river's rainfall, as it sets only the head formula, the level masks and
// one section. For pond (1, 1) it writes the same section fields that MakeCoordinateReach clears,
// so the later of the two calls decides.
void FillRiverSection(Model& m, int st, int p)
{
    m.RiverHeadFormula = kRiverHeadSubmergedOrifice;
    DeriveLevelMasks(m);  // the level search rounds with FineRoundFactor, as the settings file sets it
    m.RiverBedLevel(st, p) = 5.0f;
    m.ChannelSectionShape(st, p, 1, 1) = kSectionShapeSingle;
    m.ChannelSectionB(st, p, 1, 1) = 10.0f;
    m.ChannelSectionHL(st, p, 1, 1) = 3.0f;
    m.ChannelSectionHR(st, p, 1, 1) = 3.0f;
    m.ChannelSectionDL(st, p, 1, 1) = 0.5f;
    m.ChannelSectionDR(st, p, 1, 1) = 0.5f;
    m.ChannelSectionSlope(st, p, 1, 1) = 1000.0f;
    m.ChannelSectionRoughness(st, p, 1, 1) = 0.03f;
}

// Rebuilds a pond filled by FillDesignPond into a regulating pond with an inflow tank beside it.
// The section cases are reduced to one, whatever number the design had.
void MakeTwoTankPond(Model& m, int st, int p)
{
    constexpr double kTankBottom = 9.0, kTankTop = 13.0, kTankArea = 200.0;
    // The weir joins the two tanks, so its crest is stored three times with this one value: as
    // sill of row 2 in the pond, as sill of row 2 in the tank and as WeirCrest.
    constexpr double kWeirCrest = 11.0, kRegulatingHwl = 12.0, kRegulatingArea = 1000.0;
    constexpr float kGate = 0.3f;
    m.PondKind(st, p) = kPondKindTwoTank;

    // the regulating pond: the flap gate, the overflow weir from the inflow tank, its spillway
    m.OutletFacilityCount(st, p) = 2;
    m.SectionCaseCount(st, p) = 1;
    m.OutletSill(st, p, 1) = kBottom;
    m.OutletSill(st, p, 2) = kWeirCrest;
    m.OutletSill(st, p, kSpillway) = kRegulatingHwl;
    SetOutlet(m, st, p, 1, 1, kOutletRectOrifice, kGate, kGate, "ﾌﾗｯﾌﾟｹﾞｰﾄ");
    SetOutlet(m, st, p, 2, 1, kOutletTankWeir, 0.0f, 0.0f, "越流堰");
    // Replaces the level table of the design pond: 10 to 12 m gives 3 rows and, with the half
    // metre above, 25 discharge rows.
    FillLevelTable(m, st, p, kBottom, kRegulatingHwl, kRegulatingArea);

    // the inflow tank: its orifice, the overflow weir, its spillway at the top
    m.TankCaseCount(st, p) = 1;
    m.TankOutletCount(st, p, 1) = 2;
    // Unlike the pond's outlets, a tank row carries its sill together with the case, the last
    // index. The sill is therefore set here along with the dimensions.
    auto tankSlot = [&](int k, int16_t kind, double sill, float bl, float dl, const char* name) {
        m.TankOutletKind(st, p, k, 1) = kind;
        m.TankOutletSill(st, p, k, 1) = sill;
        m.TankOutletBL(st, p, k, 1) = bl;
        m.TankOutletDL(st, p, k, 1) = dl;
        m.TankOutletC1(st, p, k, 1) = kOrificeC;
        m.TankOutletC2(st, p, k, 1) = kWeirC;
        m.TankOutletName(st, p, k, 1) = name;
    };
    tankSlot(1, kOutletRectOrifice, kTankBottom, kGate, kGate, "ｵﾘﾌｨｽ");
    tankSlot(2, kOutletTankWeir, kWeirCrest, 0.0f, 0.0f, "越流堰");
    tankSlot(kSpillway, kOutletRectWeir, kTankTop, kSpillwayWidth, 0.0f, "余水吐");
    // From 9 to 13 m there are 5 rows. With 200 m2 at each level the top row holds 800 m3.
    const int rows = static_cast<int>(kTankTop - kTankBottom) + 1;
    m.TankHvCount(st, p, 1) = static_cast<int16_t>(rows);
    for (int r = 1; r <= rows; ++r) {
        m.TankHvH(st, p, r, 1) = kTankBottom + (r - 1);
        m.TankHvA(st, p, r, 1) = kTankArea;
        m.TankHvV(st, p, r, 1) = kTankArea * (r - 1);
    }
    m.WeirCrest(st, p) = static_cast<float>(kWeirCrest);
    m.WeirWidth(st, p) = 2.0f;
    m.WeirCoefCase(st, p) = 4;
    DeriveAsRead(m, st, p);
}

// The columns of the basin table are shared with other kinds of basin, so their names do not tell
// what they hold here. Two of them are sums: 2 directly connected and 1 with depression storage on
// the impervious side store 3 in BasinRowQNBasins. The row count of the pond is left to the
// caller.
void PutRrlBasinRow(Model& m, int st, int p, int r, const RrlBasinRow& row)
{
    m.BasinRowZone(st, p, r) = row.zone;
    m.BasinRowArea(st, p, r) = row.area;
    m.BasinRowQNBasins(st, p, r) = row.impDirect + row.impDepression;
    m.BasinRowQNTrench(st, p, r) = row.impDirect;
    m.BasinRowQNPavement(st, p, r) = row.impDepression;
    m.BasinRowQNTotal(st, p, r) = row.di;
    m.BasinRowNBasins(st, p, r) = row.pervDirect + row.pervDepression;
    m.BasinRowNTrench(st, p, r) = row.pervDirect;
    m.BasinRowNPavement(st, p, r) = row.fcDirect;
    m.BasinRowQBasins(st, p, r) = row.pervDepression;
    m.BasinRowQTrench(st, p, r) = row.dp;
    m.BasinRowQPavement(st, p, r) = row.fcDepression;
}

// Two ponds in the first stage lead to one in the second. The first has two orifice cases and the
// second is the two-tank pond, whose conversion has to follow FillDesignPond.
void FillThreePondProject(Model& m, const std::string& folder)
{
    SetNetworkSettings(m, 0.1f, 1);
    SizeNetwork(m, {2, 1}, folder, 10.0f);
    FillDesignPond(m, 1, 1, {10.0, 10.0f, 0.5f, {0.8f, 0.4f}});
    FillDesignPond(m, 1, 2, {2.0, 10.0f, 1.0f, {0.3f}});
    MakeTwoTankPond(m, 1, 2);
    FillDesignPond(m, 2, 1, {5.0, 20.0f, 2.0f, {0.5f}});
    // SizeNetwork gave both ponds of the first stage 10, so this one is changed afterwards to make
    // the two link times differ.
    m.PondLinkTime(1, 2) = 20.0f;
    m.CurStage = 2;
    m.CurPond = 1;
}

void FillBenchNetwork(Model& m, int stages, int ponds, float deltaT, int16_t routingOption, const std::string& folder,
                      int cases)
{
    SetNetworkSettings(m, deltaT, routingOption);
    // The parentheses matter: they make one entry per stage, each holding the number of ponds, so
    // 3 stages of 2 ponds give {2, 2, 2}. Braces would make a list of the two numbers.
    SizeNetwork(m, std::vector<int>(static_cast<std::size_t>(stages), ponds), folder, 10.0f);
    std::vector<float> orifices = {0.4f, 0.3f};
    // Only one or two cases are available. A request for 0 is raised to 1 and one for 5 lowered to
    // 2; with one case the 0.4 m orifice remains.
    orifices.resize(static_cast<std::size_t>(std::clamp(cases, 1, 2)));
    for (int st = 1; st <= stages; ++st)
        for (int p = 1; p <= ponds; ++p) FillDesignPond(m, st, p, {5.0, 10.0f, 1.0f, orifices});
}

}  // namespace kelvo::fixture
