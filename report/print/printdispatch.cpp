// The print dispatcher: the job table of the reports and the main design report's pond and case loop.
#include "report/print/printdispatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/network.h"
#include "core/files/lateralblock.h"
#include "core/files/paths.h"
#include "core/files/resultfile.h"
#include "core/model/kanbenpole.h"
#include "core/model/model.h"
#include "core/model/pondrouting.h"
#include "core/routing/lateralrouting.h"
#include "core/routing/leveltable.h"
#include "core/seams/progresssink.h"
#include "core/vb/vbmath.h"
#include "report/print/pagetable.h"
#include "report/print/pageprinter.h"
#include "report/print/reportcheck.h"

namespace kelvo::report {

namespace {

// Rows of the page buffer by job.
constexpr int kToolTableRows = 21;          // the tools' tables: 21 rows, or a page of lines when more
constexpr int kTocTableRows = 53;           // flood concentration time
constexpr int kSedimentExtraRows = 5;       // sediment schedule: the years plus these
constexpr int kSedimentRemovalRows = 10;    // sediment removal
constexpr int kMainTableRowsMin = 21;       // main report: the level table's rows within 21 ..
constexpr int kMainTableRowsPortrait = 41;  // .. 41 in portrait
constexpr int kMainTableRowsLandscape = 26; // .. 26 in landscape
constexpr float kMainRowsPerLine = 4.0f / 2.2f;  // then at least a page of 2.2 mm rows (87 portrait, 56 landscape)

// The main report's items.
constexpr int kItemCover = 1, kItemConditions = 2, kItemPeak = 3, kItemRainTable = 4, kItemHqvTable = 5,
              kItemRoutingTable = 6, kItemOutletTable = 7, kItemHvGraph = 8, kItemRainGraph = 9,
              kItemFlowGraph = 10;
constexpr int kFirstMaskedItem = 5, kLastMaskedItem = 8;  // the items a pond without sections leaves out
constexpr int16_t kCentreSlot = 5;                         // the network diagram's middle slot: a stage's receiving pond
constexpr int kSlotsPerCase = 10;                          // progress: item slots of one pond and case
constexpr int kProbResultsItem = 6;                        // probability report: the results page, always printed

// The probability-rainfall report's items.
constexpr int kProbCover = 1, kProbRaw = 2, kProbSorted = 3, kProbPlotting = 4, kProbFitting = 5,
              kProbConstants = 7, kProbFormulaList = 8, kProbGraph = 9;

constexpr int kStepsUnset = 0;


// 21 rows, or `lines` when that is more.
int RowsOrLines(int lines) { return std::max(kToolTableRows, lines); }

// Restores the print item flags 5..8 and the current pond however the main report ends.
class MainReportScope {
public:
    explicit MainReportScope(Model& m) : m_(m), stage_(m.CurStage), pond_(m.CurPond)
    {
        for (int i = kFirstMaskedItem; i <= kLastMaskedItem; ++i) flags_[i - kFirstMaskedItem] = m.PrintItemFlags(i);
    }
    ~MainReportScope()
    {
        restoreFlags();
        m_.CurStage = stage_;
        m_.CurPond = pond_;
    }
    MainReportScope(const MainReportScope&) = delete;
    MainReportScope& operator=(const MainReportScope&) = delete;

    int16_t keptStage() const { return stage_; }
    // Whether the user chose item 1..10, whatever a pond without sections masks.
    bool chosen(int item) const
    {
        if (item >= kFirstMaskedItem && item <= kLastMaskedItem) return flags_[item - kFirstMaskedItem] == kYesCode;
        return m_.PrintItemFlags(item) == kYesCode;
    }
    int16_t keptPond() const { return pond_; }
    // Items 5..8 off for a pond without sections (item 6 kept when `keepRouting`).
    void maskFlags(bool keepRouting)
    {
        for (int i = kFirstMaskedItem; i <= kLastMaskedItem; ++i)
            if (!(keepRouting && i == kItemRoutingTable)) m_.PrintItemFlags(i) = kNoCode;
    }
    void restoreFlags()
    {
        for (int i = kFirstMaskedItem; i <= kLastMaskedItem; ++i) m_.PrintItemFlags(i) = flags_[i - kFirstMaskedItem];
    }

private:
    Model& m_;
    int16_t stage_, pond_;
    std::array<int16_t, kLastMaskedItem - kFirstMaskedItem + 1> flags_{};
};

// The most steps of a calculated pond's result tables: its step count and its arrival steps of at
// most kMaxPondSteps each, a lateral-overflow pond's series of at most kLatMaxSeriesSteps and its
// arrival steps.
constexpr int kReportResultSteps = kLatMaxSeriesSteps + kMaxPondSteps;

// The pond's refined table as the calculation left it (the case it prepared last), put back when
// the pond's pages are drawn, whatever case's table they printed from.
class RefinedTableKept {
public:
    RefinedTableKept(Model& m, int st, int p) : m_(m), st_(st), p_(p), rows_(m.LevelTableRowCount.get(st, p))
    {
        for (int r = 1; r <= rows_; ++r)
            rowsKept_.push_back({m.HvPitchH.get(st, p, r), m.HvPitchA.get(st, p, r), m.HvPitchV.get(st, p, r)});
    }
    RefinedTableKept(const RefinedTableKept&) = delete;
    RefinedTableKept& operator=(const RefinedTableKept&) = delete;
    ~RefinedTableKept()
    {
        m_.LevelTableRowCount.setIfInBounds(rows_, st_, p_);
        const int kept = static_cast<int>(rowsKept_.size());
        for (int r = 1; r <= kept; ++r) {
            const std::array<double, 3>& row = rowsKept_[static_cast<std::size_t>(r - 1)];
            m_.HvPitchH.setIfInBounds(row[0], st_, p_, r);
            m_.HvPitchA.setIfInBounds(row[1], st_, p_, r);
            m_.HvPitchV.setIfInBounds(row[2], st_, p_, r);
        }
    }

private:
    Model& m_;
    int st_, p_;
    int16_t rows_;
    std::vector<std::array<double, 3>> rowsKept_;
};

class MainReport {
public:
    MainReport(PagePrinter& pp, const PageProcedures& pages, int mode, ProgressSink& progress)
        : pp_(pp), m_(pp.model()), pages_(pages), mode_(mode), progress_(progress), scope_(m_)
    {
    }

    void run()
    {
        // A selection beyond the current pond is the network's report, which is printed from the
        // final stage: every selected pond of every stage, whichever pond is current (the scope puts
        // the current pond back).
        if (otherPondSelected()) {
            m_.CurStage = static_cast<int16_t>(Round(m_.StageCount));
            m_.CurPond = 1;
        }
        // every page below walks the network's stages and ponds from the current pond
        RequireNetworkShape(m_);
        SetReportPitch(m_);  // M1
        nameFilesAndCount();  // M2
        compareRainfall();    // M3
        markRivers();         // M4
        sizeBuffer();         // M5
        countCases();         // M6
        const int stages = static_cast<int>(Round(m_.StageCount));  // M7
        m_.PrintEveryStage =
            static_cast<int16_t>((m_.AutoHydroCalc == kNoCode || m_.CurStage == stages) ? stages : 1);
        // M8: a first run finds the last selected pond, the second prints.
        printed_.clear();
        forEachPond([&](int st, int p) {
            if (m_.PrintPondSelect(st, p) == kYesCode) {
                m_.PrintStage = static_cast<int16_t>(st);
                m_.PrintPond = static_cast<int16_t>(p);
            }
            if ((m_.PrintPondSelect(st, p) == kYesCode || m_.PrintEveryStage == 1) && !m_.PondFilePath(st, p).empty() &&
                !PondLeftWithoutResults(m_, st, p))
                printed_.push_back({st, p});
        });
        forEachPond([&](int st, int p) {
            passPonds_ = pondsOfPass(st);
            if (m_.PrintPondSelect(st, p) == kYesCode || m_.PrintEveryStage == 1) printPond(st, p);
        });
        // M9: the scope puts back the current pond and the item flags.
    }

    // After a prepared run: the current pond's own steps P1..P7 when the run did not end on it, so
    // that its results, not the last printed pond's, are the ones loaded.
    void endOnCurrentPond()
    {
        const int st = scope_.keptStage(), p = scope_.keptPond();
        if (loadedStage_ == st && loadedPond_ == p) return;
        m_.CurStage = static_cast<int16_t>(st);
        m_.CurPond = static_cast<int16_t>(p);
        printPond(st, p);
    }

    // After a drawn run: the current pond's file names and results in place of the last printed
    // pond's, as a prepared run ends, so that a report leaves the project on the pond it was
    // started from (a pond's chain, a save and the result view after it read the current pond's).
    void endDrawingOnCurrentPond()
    {
        const int st = scope_.keptStage(), p = scope_.keptPond();
        if (loadedStage_ == st && loadedPond_ == p) return;
        if (m_.PondFilePath(st, p).empty() || PondLeftWithoutResults(m_, st, p)) return;
        m_.CurStage = static_cast<int16_t>(st);
        m_.CurPond = static_cast<int16_t>(p);
        nameDataFile(st, p);
        try {
            loadResults(st, p);
        } catch (const PageRefused&) {
            // the pages are drawn; a current pond whose results do not read keeps what it held
        }
    }

private:
    static double Round(double x) { return std::nearbyint(x); }

    // P3: the pond's data file as the file the pages name.
    void nameDataFile(int st, int p)
    {
        m_.DataFileName = m_.PondFilePath(st, p);
        const PathParts parts = SplitPath(m_.DataFileName);
        m_.PathFolder = parts.folder;
        m_.PathFile = parts.file;
        m_.ProjectFolder = parts.folder;
        m_.ProjectFileTitle = parts.file;
    }

    // Calls `f(stage, pond)` for every pond of every stage pass, in printing order, with CurStage
    // and CurPond set to it.
    template <class F>
    void forEachPond(F f)
    {
        const int stages = static_cast<int>(Round(m_.StageCount));
        for (int t = 1; t <= m_.PrintEveryStage; ++t) {
            const int st = m_.PrintEveryStage == 1 ? scope_.keptStage() : (t == 1 ? stages : t - 1);
            m_.CurStage = static_cast<int16_t>(st);
            int first = 1, last = 0;
            if (m_.AutoHydroCalc == kNoCode) {
                first = last = scope_.keptPond();
                if (stages == 2 && st == 1) last = first - 1;  // the range 2..1 of a two-stage network
            } else if (m_.PrintEveryStage == 1) {
                first = last = scope_.keptPond();
            } else {
                last = m_.PondsPerStage(st);
            }
            for (int p = first; p <= last; ++p) {
                m_.CurPond = static_cast<int16_t>(p);
                f(st, p);
            }
        }
    }

    // A pond of the layout other than the current one is selected for the report.
    bool otherPondSelected() const
    {
        const int stages = static_cast<int>(Round(m_.StageCount));
        for (int s = 1; s <= std::min(stages, kMaxStages); ++s)
            for (int p = 1; p <= std::min<int>(m_.PondsPerStage(s), kMaxPondsPerStage); ++p)
                if (m_.PrintPondSelect(s, p) == kYesCode && !(s == scope_.keptStage() && p == scope_.keptPond()))
                    return true;
        return false;
    }

    int pondsOfPass(int st) const
    {
        if (m_.AutoHydroCalc == kNoCode || m_.PrintEveryStage == 1) return 1;
        return m_.PondsPerStage(st);
    }

    void nameFilesAndCount()
    {
        const int stages = static_cast<int>(Round(m_.StageCount));
        selected_ = 0;
        for (int s = 1; s <= stages; ++s)
            for (int p = 1; p <= m_.PondsPerStage(s); ++p) {
                const PathParts parts = SplitPath(m_.PondFilePath(s, p));
                m_.PathFolder = parts.folder;
                m_.PathFile = parts.file;
                m_.PondFileName(s, p) = parts.file;
                if (m_.PrintPondSelect(s, p) == kYesCode) ++selected_;
            }
    }

    void compareRainfall()
    {
        m_.RainDiffersFlag = 0;
        m_.PondRainDiffers.clearValues();
        const int n = static_cast<int>(Round(m_.StageCount));
        if (n < 2 || m_.CurStage < n) return;
        for (int s = 1; s <= n - 1; ++s)
            for (int p = 1; p <= m_.PondsPerStage(s); ++p) {
                const bool same = m_.RainHours.get(s, p) == m_.RainHours.get(n, 1) &&
                                  m_.FormulaAAdopted.get(s, p) == m_.FormulaAAdopted.get(n, 1) &&
                                  m_.FormulaBAdopted.get(s, p) == m_.FormulaBAdopted.get(n, 1) &&
                                  m_.FormulaNSynth.get(s, p) == m_.FormulaNSynth.get(n, 1) &&
                                  m_.FormulaMSynth.get(s, p) == m_.FormulaMSynth.get(n, 1) &&
                                  m_.HyetoShape.get(s, p) == m_.HyetoShape.get(n, 1);
                if (!same) {
                    m_.PondRainDiffers(s, p) = 1;
                    m_.RainDiffersFlag = 1;
                }
            }
    }

    void markRivers()
    {
        m_.RiverRainSameUsed = 0;
        m_.RiverRainOwnUsed = 0;
        m_.PondRiverMark.clearValues();
        if (m_.RiverConditions != kYesCode) return;
        const int n = static_cast<int>(Round(m_.StageCount));
        auto mark = [&](int s, int p) {
            if (m_.RiverLevelInfluence.get(s, p) != kYesCode) return;
            if (m_.RiverLevelMethod.get(s, p) != 1.0f) {
                m_.PondRiverMark(s, p) = kRiverMarkEntered;
            } else if (m_.RiverRainSame.get(s, p) == 2.0f) {
                m_.PondRiverMark(s, p) = kRiverMarkOwnRain;
                m_.RiverRainOwnUsed = 1;
            } else {
                m_.PondRiverMark(s, p) = kRiverMarkPondRain;
                m_.RiverRainSameUsed = 1;
            }
        };
        if (m_.CurStage != n) {
            mark(m_.CurStage, m_.CurPond);
        } else {
            for (int s = 1; s <= n; ++s)
                for (int p = 1; p <= m_.PondsPerStage(s); ++p) mark(s, p);
        }
    }

    void sizeBuffer()
    {
        const int st = m_.CurStage, p = m_.CurPond;
        int rows = std::max<int>(m_.HvUsedRowCountBase.get(st, p), m_.HvEntRowCount.get(st, p)) + 1;
        rows = std::min(rows, m_.PaperOrientation == kPaperPortrait ? kMainTableRowsPortrait : kMainTableRowsLandscape);
        rows = std::max(rows, kMainTableRowsMin);
        const float pageRows = static_cast<float>(m_.LinesPerPage) * kMainRowsPerLine;
        if (pageRows > static_cast<float>(rows)) rows = static_cast<int>(Round(pageRows));
        SizePageText(m_, rows);
    }

    void countCases()
    {
        const int st = m_.CurStage, p = m_.CurPond;
        int n = 0;
        for (int c = 1; c <= m_.SectionCaseCount.get(st, p); ++c)
            if (m_.CaseSelect.get(st, p, c) != kNoCode) ++n;
        m_.PrintCaseCount = static_cast<int16_t>(n);
    }

    bool lateral() const { return m_.PrintLateralFlag == kPrintLateralPond; }
    // Whether pond (st, p) prints as a lateral-overflow pond (as printPond sets PrintLateralFlag).
    bool lateralPond(int st, int p) const
    {
        const int16_t type = m_.PondType.get(st, p);
        return type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant && m_.ProductMode == kProductLateral;
    }
    // A lateral-overflow pond whose routing met a step without a solution, or whose pond passed the
    // top of its level table: its peak results page says so, and no table or graph of the run's
    // results is printed.
    bool failedRun() const { return lateral() && LateralRunFailed(m_); }

    void printPond(int st, int p)
    {
        // P1
        const int16_t type = m_.PondType.get(st, p);
        if (type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant && m_.ProductMode == kProductLateral) {
            m_.PrintLateralFlag = kPrintLateralPond;
            m_.CaseSelect(st, p, 1) = kYesCode;
        } else {
            m_.PrintLateralFlag = kPrintOtherPond;
        }
        m_.HeadingNumber = 0;
        const int16_t sections = m_.SectionCaseCount.get(st, p);
        m_.AdoptedCase = m_.AutoCalcMode.get(st, p) == kAutoCalcNone ? std::max<int16_t>(sections, 1) : int16_t{1};
        // P2
        if (m_.PondFilePath(st, p).empty()) return;
        // a pond a stopped run left without results: nothing of it is printed (MainReportRefusal
        // refuses such a report before it is drawn)
        if (PondLeftWithoutResults(m_, st, p)) return;
        // P3
        nameDataFile(st, p);
        m_.StageCombinedFlag(scope_.keptStage()) = 0;
        m_.NodeClass = m_.PondFacilityClass(st, p);
        m_.CurSectionCase = 0;
        m_.ToolCalcFresh = 0;
        m_.HdgName.clear();
        m_.StageFloodName(p).clear();
        // P4, P5
        loadResults(st, p);
        // P6
        setTopRow(st, p);
        // P7
        pondLoopLimit_ = PondGraphCurves(m_, st, p);
        if (mode_ == kDispatchPrepare) {
            m_.PrintLoopLimit = static_cast<int16_t>(pondLoopLimit_);
            return;
        }
        // P8
        const bool withoutSections = sections == 0 && m_.PrintLateralFlag == kPrintOtherPond;
        const bool keepRouting = type == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet;
        if (withoutSections) {
            scope_.maskFlags(keepRouting);
        } else {
            scope_.restoreFlags();
        }
        // P9
        if (m_.ResultPrintOn == kYesCode) {
            const RefinedTableKept kept(m_, st, p);
            for (int c = 1; c <= m_.AdoptedCase; ++c) {
                m_.CurSectionCase = static_cast<int16_t>(c);
                const bool printed = m_.OrificeCaseMode == kPrintEveryCase ||
                                     (m_.OrificeCaseMode == kPrintHydroFileCase && c == m_.HydroFileCase.get(st, p));
                if (!printed) continue;
                useCaseTable(st, p, c);
                printCase(st, p, c);
            }
            if (type != kPondTypeLateralVariant) printGraphs(st, p);
        }
        // P10
        if (withoutSections) scope_.restoreFlags();
    }

    // The row of the refined table at the used table's top level (its last row when none is).
    void setTopRow(int st, int p)
    {
        const int levelRows = m_.LevelTableRowCount.get(st, p);
        const double top = m_.HvUsedH.get(st, p, m_.HvUsedRowCount.get(st, p));
        m_.HvTopRow = static_cast<int16_t>(levelRows);
        for (int i = 1; i <= levelRows; ++i)
            if (m_.HvPitchH.get(st, p, i) == top) {
                m_.HvTopRow = static_cast<int16_t>(i);
                break;
            }
    }

    // Case c's own refined table for the pages that read the pond's refined table: the routing
    // leaves there the table of the case it prepared last, which holds that case's void storage.
    void useCaseTable(int st, int p, int c)
    {
        if (UseCaseLevelTable(m_, st, p, c)) setTopRow(st, p);
    }

    // P4, P5: the pond's stored results in tables sized as its calculation sized them.
    void loadResults(int st, int p)
    {
        const ResultTableBounds bounds = ReportPondResultBounds(m_, st, p);
        // a result file that does not fit the pond's data refuses the report with the reader's
        // message, rather than printing the pond's pages empty
        std::string place;
        if (ReadPondResults(m_, bounds, &place) == StageResultStatus::Refused)
            throw PageRefused(StageResultRefusal(st, p, place));
        loadedStage_ = st;
        loadedPond_ = p;
    }

    // C2: whether the case's results still change at its last step k.
    bool stillMoving(int st, int p, int c, int k) const
    {
        const int outlets = m_.OutletFacilityCount.get(st, p);
        const double v = m_.ResStorage.get(k, c), h = m_.ResLevel.get(k, c);
        return m_.PondInflowSeries.get(st, p, k) != 0.0 || m_.RoutingResultTable.get(outlets + 2, k, c) != 0.0 ||
               v == 0.0 || v != m_.ResStorage.get(k - 1, c) || h == 0.0 || h != m_.ResLevel.get(k - 1, c);
    }

    // Whether the results stand a fraction of a minute apart (0.5, 0.1 min): the routing keeps a
    // case's end time to the minute, which lies up to half a minute, several steps, off its last step.
    static bool fractionalStep(float step) { return step != std::floor(step); }

    // The last printed step of case c, whose run ended at step k, as a step of a minute prints it
    // from the end time: k while the pond still moves there (or `always`), else the step before,
    // where the plateau began.
    int32_t ownLastStep(int st, int p, int c, int k, bool always) const
    {
        return always || stillMoving(st, p, c, k) ? k : std::max(k - 1, 1);
    }

    void setResultSteps(int st, int p, int c)
    {
        // C2
        const int k = m_.CaseStepCount.get(st, p, c);
        const float step = m_.RoutingResultStep;
        if (lateral() || m_.LatOutletPresent.get(st, p) == 1) {
            m_.ResultStepCount = m_.PondType.get(st, p) == kPondTypeLateralVariant ? 1 : k;
        } else if (c != m_.HydroFileCase.get(st, p)) {
            if (step > 0.0f && k > 0) {
                const double add = stillMoving(st, p, c, k) ? 1.5 : 0.9;
                m_.ResultStepCount = fractionalStep(step)
                                         ? ownLastStep(st, p, c, k, false)
                                         : static_cast<int32_t>(Int(static_cast<double>(m_.CaseEndTime.get(st, p, c) / step) + add));
            }
        } else if (step > 0.0f && k > 0 && fractionalStep(step) &&
                   m_.HydroFileEndTime.get(st, p) == m_.CaseEndTime.get(st, p, c)) {
            m_.ResultStepCount = ownLastStep(st, p, c, k, !RoutedThroughTable(m_, st, p));
        } else if (step > 0.0f) {
            const double add = (stillMoving(st, p, c, k) || !RoutedThroughTable(m_, st, p)) ? 1.5 : 0.9;
            m_.ResultStepCount = static_cast<int32_t>(Int(static_cast<double>(m_.HydroFileEndTime.get(st, p) / step) + add));
        }
        // C3
        m_.PrintSteps[1] = static_cast<int32_t>(std::nearbyint(static_cast<double>(step) * m_.ResultStepCount));
        const int32_t pondSteps = m_.PondStepCount.get(st, p);
        if (m_.ResultStepCount > pondSteps) {
            m_.ResultStepCount = pondSteps;
            m_.PrintSteps[1] = static_cast<int32_t>(std::nearbyint(static_cast<double>(step) * pondSteps));
        }
        // Each case prints to its own end, or to the end the user typed where that comes first (an
        // end left from the case printed before does not cut this one).
        // the time after the last row's step, not rounded to the minute: a run of a tenth of a
        // minute's step ends on its own last row
        const float whole = step * static_cast<float>(m_.ResultStepCount);
        m_.PrintEndMinutes = m_.PrintEndChosen > 0.0f && m_.PrintEndChosen < whole ? m_.PrintEndChosen : whole;
        // the last row's time to the minute, from its own time (the printed duration rounded first
        // would put a half-minute step's last row half a minute later: 池空迄 2,878 under a row at 2,877.0)
        m_.PrintMinutes[0] = static_cast<int32_t>(std::nearbyint(static_cast<double>(whole) - step));
        m_.PrintMinutes[1] = static_cast<int32_t>(std::nearbyint(static_cast<double>(m_.PrintEndMinutes) - step));
    }

    // A page with a numbered heading: HeadingNumber + 1, then the page; nothing for a page not built.
    template <class Fn, class... A>
    void numbered(const Fn& page, A... args)
    {
        if (!page) return;
        ++m_.HeadingNumber;
        page(pp_, args...);
    }
    template <class Fn, class... A>
    void plain(const Fn& page, A... args)
    {
        if (page) page(pp_, args...);
    }

    bool chosen(int item) const { return m_.PrintItemFlags(item) == kYesCode; }

    // Counts a slot that was reached and moves the progress bar.
    void slotDone(int item)
    {
        if (item <= kLastMaskedItem) m_.SectionIndex = 0;
        ++slots_;
        // slots / (ponds of the pass × selected ponds × adopted cases × 10), guarded and within 0..100
        const double denominator = static_cast<double>(std::max(passPonds_, 1)) * std::max(selected_, 1) *
                                   std::max<int>(m_.AdoptedCase, 1) * kSlotsPerCase;
        const float percent = static_cast<float>(slots_ / denominator * 100.0);
        progress_.setValue(std::clamp(static_cast<int>(percent), 0, 100));
    }

    // Whether item 1..10 prints pages for pond (st, p) on the pass of case c: it has its page
    // procedures, and the conditions under which printCase and printGraphs call them hold.
    bool itemPrints(int item, int st, int p, int c) const { return itemPrints(item, st, p, c, lateral(), failedRun()); }
    // The same for a pond printed as a lateral-overflow pond or not (`lat`), its run refused or not.
    bool itemPrints(int item, int st, int p, int c, bool lat, bool failed) const
    {
        const bool twoTank = m_.PondKind.get(st, p) == kPondKindTwoTank;
        if (!ItemHasPages(pages_, item, lat, twoTank)) return false;
        const bool sectionsAndCase = m_.SectionCaseCount.get(st, p) != 0 && m_.CaseSelect.get(st, p, c) == kYesCode;
        const bool latOutlets = m_.LatOutletPresent.get(st, p) == 1;
        const bool graphs = m_.PondType.get(st, p) != kPondTypeLateralVariant;
        if (failed && !ItemPrintsWithoutLateralResults(item)) return false;
        switch (item) {
        case kItemRainTable: return !lat || m_.InflowMethod.get(st, p) == kInflowFromRain;
        case kItemHqvTable: return RoutedThroughTable(m_, st, p) && sectionsAndCase && (!lat || latOutlets);
        case kItemRoutingTable:
            return lat || sectionsAndCase ||
                   (m_.PondType.get(st, p) == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet);
        case kItemOutletTable: return lat || sectionsAndCase;
        case kItemHvGraph:
            return graphs && (lat || (m_.SectionCaseCount.get(st, p) != 0 && m_.LevelTableRowCount.get(st, p) != 0));
        case kItemRainGraph:
        case kItemFlowGraph: return graphs;
        default: return true;
        }
    }

    void printCase(int st, int p, int c)
    {
        const PageProcedures& P = pages_;
        // C1, over the items that print for this pond and case: an item whose pages are not there
        // or whose condition does not hold prints nothing, so the report's last page is that of the
        // last item that prints
        m_.LastPrintItem = 0;
        for (int item = kPrintItems; item >= 1 && m_.LastPrintItem == 0; --item)
            if (chosen(item) && itemPrints(item, st, p, c)) m_.LastPrintItem = static_cast<int16_t>(item);
        setResultSteps(st, p, c);                                      // C2, C3
        const bool lat = lateral();
        const bool sectionsAndCase = m_.SectionCaseCount.get(st, p) != 0 && m_.CaseSelect.get(st, p, c) == kYesCode;
        const bool latOutlets = m_.LatOutletPresent.get(st, p) == 1;
        const bool twoTank = m_.PondKind.get(st, p) == kPondKindTwoTank;
        const int flag = m_.PrintLateralFlag;
        // C4
        if (c == 1 || m_.OrificeCaseMode == kPrintHydroFileCase) {
            if (chosen(kItemCover) && P.PrintMainCover) {
                fillCover(st, p);
                P.PrintMainCover(pp_, flag);
            }
            slotDone(kItemCover);
            if (chosen(kItemConditions)) {
                numbered(P.PrintCalcConditions, flag);
                if (lat) plain(P.PrintLateralConditions);
                plain(P.PrintPondHVData);
            }
            slotDone(kItemConditions);
            if (chosen(kItemPeak)) {
                if (lat) {
                    numbered(P.PrintLateralPeakResults);
                    if (!failedRun()) plain(P.PrintLateralSectionMax);
                } else {
                    numbered(P.PrintPeakResults);
                }
            }
            slotDone(kItemPeak);
            if (chosen(kItemRainTable)) {
                if (lat) {
                    if (m_.InflowMethod.get(st, p) == kInflowFromRain) numbered(P.PrintRainRunoffTable);
                } else {
                    numbered(P.PrintRainRunoffTable);
                    if (riverRainPrints(st, p)) numbered(P.PrintRiverRainRunoffTable);
                }
            }
            slotDone(kItemRainTable);
        }
        if (RoutedThroughTable(m_, st, p)) {
            if (chosen(kItemHqvTable) && itemPrints(kItemHqvTable, st, p, c)) numbered(P.PrintHQVTable);
            slotDone(kItemHqvTable);
        }
        if (chosen(kItemRoutingTable) && itemPrints(kItemRoutingTable, st, p, c))
            numbered(lat ? P.PrintLateralRoutingTable : twoTank ? P.PrintRoutingTableTwoTank : P.PrintRoutingResultTable);
        slotDone(kItemRoutingTable);
        if (chosen(kItemOutletTable) && itemPrints(kItemOutletTable, st, p, c)) {
            if (lat) {
                numbered(P.PrintLateralSectionLevels);
                if (latOutlets && sectionsAndCase) numbered(P.PrintOutletFlowTable);
            } else {
                numbered(twoTank ? P.PrintOutletFlowTableTwoTank : P.PrintOutletFlowTable);
            }
        }
        slotDone(kItemOutletTable);
    }

    // Whether pond (st, p) prints the river's rainfall and runoff table after its own (item 4).
    bool riverRainPrints(int st, int p) const
    {
        const float same = m_.RiverRainSame.get(st, p);
        return m_.RiverConditions == kYesCode && m_.RiverLevelInfluence.get(st, p) == kYesCode &&
               m_.RiverLevelMethod.get(st, p) == 1.0f &&
               (same == 2.0f || (same == 1.0f && m_.RiverArrivalTime.get(st, p) > m_.DeltaT));
    }

    // The contents of the cover of pond (st, p): what the report prints for that pond or, on the
    // final pond's cover of a network's report, for every pond it prints.
    void fillCover(int st, int p)
    {
        m_.Cover = {};
        if (PrintsWholeNetwork(m_, st)) {
            for (const auto& [s, q] : printed_) addToCover(s, q);
        } else {
            addToCover(st, p);
        }
    }

    // Adds to the cover the pages pond (st, p) prints: over its printed cases as printCase prints
    // them, and its graphs as printGraphs does.
    void addToCover(int st, int p)
    {
        if (m_.ResultPrintOn != kYesCode) return;
        CoverContents& cover = m_.Cover;
        const bool lat = lateralPond(st, p);
        // only the current pond's results are loaded: another pond's refusal is not known here
        const bool failed = lat && st == m_.CurStage && p == m_.CurPond && LateralRunFailed(m_);
        const auto prints = [&](int item, int c) { return scope_.chosen(item) && itemPrints(item, st, p, c, lat, failed); };
        const int16_t sections = m_.SectionCaseCount.get(st, p);
        const int cases = m_.AutoCalcMode.get(st, p) == kAutoCalcNone ? std::max<int>(sections, 1) : 1;
        for (int c = 1; c <= cases; ++c) {
            const bool hydroCaseOnly = m_.OrificeCaseMode == kPrintHydroFileCase;
            if (!(m_.OrificeCaseMode == kPrintEveryCase || (hydroCaseOnly && c == m_.HydroFileCase.get(st, p)))) continue;
            if (c == 1 || hydroCaseOnly) {
                for (int item = kItemCover; item <= kItemRainTable; ++item)
                    if (prints(item, c)) cover.item[static_cast<std::size_t>(item)] = true;
                if (prints(kItemRainTable, c)) {
                    if (!lat && riverRainPrints(st, p)) cover.riverRain = true;
                    if (m_.CombinedUse.get(st, p) == kYesCode && st > 1 && m_.PondSlot.get(st, p) == kCentreSlot)
                        cover.upstreamInflow = true;
                }
            }
            for (int item : {kItemHqvTable, kItemRoutingTable})
                if (prints(item, c)) cover.item[static_cast<std::size_t>(item)] = true;
            if (prints(kItemOutletTable, c)) {
                cover.item[kItemOutletTable] = true;
                const bool sectionsAndCase = sections != 0 && m_.CaseSelect.get(st, p, c) == kYesCode;
                if (lat) {
                    cover.sectionLevels = true;
                    if (m_.LatOutletPresent.get(st, p) == 1 && sectionsAndCase) cover.outletFlows = true;
                } else if (m_.PondKind.get(st, p) == kPondKindTwoTank) {
                    cover.tankOutletFlows = true;
                } else {
                    cover.outletFlows = true;
                }
            }
        }
        if (m_.PondType.get(st, p) == kPondTypeLateralVariant) return;
        for (int item : {kItemHvGraph, kItemRainGraph, kItemFlowGraph})
            if (prints(item, 1)) cover.item[static_cast<std::size_t>(item)] = true;
    }

    // G1: the three graphs, once per pond.
    void printGraphs(int st, int p)
    {
        const PageProcedures& P = pages_;
        const bool lat = lateral();
        // the level-volume graph draws the table the conditions print (case 1's), the graphs of
        // the results the adopted case's
        useCaseTable(st, p, 1);
        if (chosen(kItemHvGraph) && itemPrints(kItemHvGraph, st, p, 1)) plain(P.PrintHVGraph, 0, 0);
        slotDone(kItemHvGraph);
        useCaseTable(st, p, std::max<int>(1, m_.HydroFileCase.get(st, p)));
        // the last series of items 9 and 10
        m_.PrintLoopLimit = static_cast<int16_t>(lat ? (m_.LatOutletPresent.get(st, p) == 1 ? 7 : 6) : pondLoopLimit_);
        if (chosen(kItemRainGraph) && itemPrints(kItemRainGraph, st, p, 1)) plain(P.PrintRainLevelFlowGraph, 0);
        slotDone(kItemRainGraph);
        if (chosen(kItemFlowGraph) && itemPrints(kItemFlowGraph, st, p, 1)) plain(P.PrintInflowOutflowGraph);
        slotDone(kItemFlowGraph);
    }

    PagePrinter& pp_;
    Model& m_;
    const PageProcedures& pages_;
    int mode_;
    ProgressSink& progress_;
    MainReportScope scope_;
    int loadedStage_ = 0, loadedPond_ = 0;  // the pond whose results were loaded last
    int selected_ = 0;       // selected ponds of the network
    int passPonds_ = 1;      // ponds of the current stage pass
    long slots_ = 0;         // item slots reached
    int pondLoopLimit_ = 4;  // curves of the rainfall, level and flow graph of the pond
    std::vector<std::pair<int, int>> printed_;  // the ponds the report prints (stage, pond), in printing order
};

}  // namespace

int PondGraphCurves(const Model& m, int st, int p)
{
    const int16_t mix = m.OutletMix.get(st, p);
    const bool infiltrates = mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump ||
                             m.InfilZonePresent.get(st, p) == 1;
    return infiltrates ? 5 : 4;
}

namespace {

void Call(PagePrinter& pp, const PageProcedures::Page& page)
{
    if (page) page(pp);
}

void ProbabilityReport(PagePrinter& pp, const PageProcedures& P)
{
    Model& m = pp.model();
    auto item = [&](int i) { return m.ProbRainPrintItems(i) == kYesCode; };
    // Only the items this report will print count: without two rainfall durations it ends with
    // the results page.
    const int highest = m.RitDurationCount < 2 ? kProbResultsItem : kProbRainPrintItems;
    m.LastPrintItem = 0;
    for (int i = highest; i >= 1; --i)
        if (item(i)) {
            m.LastPrintItem = static_cast<int16_t>(i);
            break;
        }
    m.HeadingNumber = 0;
    auto numbered = [&](int i, const PageProcedures::Page& page) {
        if (!item(i)) return;
        if (i == kProbFitting || page) ++m.HeadingNumber;
        Call(pp, page);
    };
    if (item(kProbCover)) Call(pp, P.PrintProbRainCover);
    numbered(kProbRaw, P.PrintAnnualMaxRaw);
    numbered(kProbSorted, P.PrintAnnualMaxSorted);
    numbered(kProbPlotting, P.PrintPlottingPositionTable);
    numbered(kProbFitting, nullptr);  // printed with the results
    Call(pp, P.PrintProbRainResults);
    if (m.RitDurationCount < 2) return;
    numbered(kProbConstants, P.PrintIntensityConstants);
    numbered(kProbFormulaList, P.PrintIntensityFormulaList);
    numbered(kProbGraph, P.PrintIntensityGraph);
}

void SimplifiedMethod(PagePrinter& pp, const PageProcedures& P)
{
    const Model& m = pp.model();
    if (m.KanbenStd == 1) {
        Call(pp, P.PrintGuidelineCover);
        Call(pp, P.PrintGuidelinePond);
        return;
    }
    // a search refused next to the formula's pole took no volume: nothing of it is printed
    if (m.KanbenNoMaximum == kKanbenNoMaximumAtPole) return;
    Call(pp, P.PrintKanbenCover);
    switch (m.KanbenKind) {
    case 1:
    case 5:
        Call(pp, P.PrintPondRequiredVolume);
        break;
    case 2:
        Call(pp, P.PrintInfiltrationPondVolume);
        break;
    case 3:
        if (m.KanbenSite == 1) Call(pp, P.PrintPondRequiredVolume);
        if (m.KanbenSite == 2) Call(pp, P.PrintMixedAreaVolume);
        break;
    case 4:
        Call(pp, P.PrintPondRequiredVolume);
        if (P.KanbenReductionPresent && P.KanbenReductionPresent(m)) Call(pp, P.PrintCombinedReduction);
        break;
    default:
        break;
    }
}

}  // namespace

bool HasTenths(float x)
{
    const float tenths = std::floor(x * 10.0f) / 10.0f;
    return tenths != std::floor(x);
}

bool PrintsWholeNetwork(const Model& m, int st)
{
    const int stages = static_cast<int>(RoundHalfEven(m.StageCount));
    return stages > 1 && st == stages && m.NetworkPagesOn == kYesCode;
}

float ReportPrintPitch(const Model& m)
{
    return m.PrintPitch == 0.0f || m.DeltaT > m.PrintPitch ? m.DeltaT : m.PrintPitch;
}

void SetReportPitch(Model& m)
{
    const bool stepTenths = HasTenths(m.DeltaT);
    m.DeltaTFormat = stepTenths ? kTimeMaskTenths : kTimeMaskWhole;
    m.DeltaTFormatWide = stepTenths ? kTimeMaskTenthsWide : kTimeMaskWholeWide;
    // The print pitch is normalised first, so that a pitch that became DeltaT gets DeltaT's masks.
    m.PrintPitch = ReportPrintPitch(m);
    const bool pitchTenths = HasTenths(m.PrintPitch);
    m.PrintPitchFormat = pitchTenths ? kTimeMaskTenths : kTimeMaskWhole;
    m.PrintPitchFormatWide = pitchTenths ? kTimeMaskTenthsWide : kTimeMaskWholeWide;
    // a pitch of more steps than the step count holds (a damaged project's Δt of 0.0001 or print
    // pitch of 327680) refuses the report
    if (m.DeltaT > 0.0f) {
        const float steps = m.PrintPitch / m.DeltaT;
        PondPageCount(m, m.CurStage, m.CurPond, steps, 0, std::numeric_limits<int16_t>::max());
        m.OutputPitchSteps = CInt(steps);
    } else {
        m.OutputPitchSteps = 1;
    }
}

int LastChosenItem(const Model& m)
{
    for (int i = kPrintItems; i >= 1; --i)
        if (m.PrintItemFlags(i) == kYesCode) return i;
    return 0;
}

bool ItemPrintsWithoutLateralResults(int item)
{
    return item == kItemCover || item == kItemConditions || item == kItemPeak || item == kItemRainTable;
}

bool ItemHasPages(const PageProcedures& P, int item, bool lateral, bool twoTank)
{
    switch (item) {
    case 1: return static_cast<bool>(P.PrintMainCover);
    case 2: return P.PrintCalcConditions || P.PrintPondHVData || (lateral && P.PrintLateralConditions);
    case 3: return lateral ? (P.PrintLateralPeakResults || P.PrintLateralSectionMax) : static_cast<bool>(P.PrintPeakResults);
    case 4: return P.PrintRainRunoffTable || (!lateral && P.PrintRiverRainRunoffTable);
    case 5: return static_cast<bool>(P.PrintHQVTable);
    case 6:
        if (lateral) return static_cast<bool>(P.PrintLateralRoutingTable);
        return static_cast<bool>(twoTank ? P.PrintRoutingTableTwoTank : P.PrintRoutingResultTable);
    case 7:
        if (lateral) return P.PrintLateralSectionLevels || P.PrintOutletFlowTable;
        return static_cast<bool>(twoTank ? P.PrintOutletFlowTableTwoTank : P.PrintOutletFlowTable);
    case 8: return static_cast<bool>(P.PrintHVGraph);
    case 9: return static_cast<bool>(P.PrintRainLevelFlowGraph);
    case 10: return static_cast<bool>(P.PrintInflowOutflowGraph);
    default: return false;
    }
}


ResultTableBounds ReportPondResultBounds(const Model& m, int st, int p)
{
    // tables no calculated pond has (a damaged project's arrival time of 3e8 min, or a recorded
    // rainfall at a pitch of 0.001 min, would ask for gigabytes) refuse the report
    const ResultTableBounds bounds = PondResultBounds(m, st, p);
    PondPageCount(m, st, p, bounds.cases, 1, kSectionCases);
    PondPageCount(m, st, p, bounds.facilities, 0, kOutletSlots);
    PondPageCount(m, st, p, bounds.hqRows, 0, kMaxHqRows + kOutletSlots + 1);
    PondPageCount(m, st, p, bounds.steps, 0, kReportResultSteps);
    return bounds;
}

void PrepareMainReport(PagePrinter& printer, const PageProcedures& pages, ProgressSink& progress)
{
    Model& m = printer.model();
    m.PageTextRows = 0;
    m.SectionIndex = 0;
    MainReport report(printer, pages, kDispatchPrepare, progress);
    report.run();
    report.endOnCurrentPond();
}

void PrintDispatch(PagePrinter& printer, const PageProcedures& pages, int mode, ProgressSink& progress)
{
    Model& m = printer.model();
    const PageProcedures& P = pages;
    m.PageTextRows = 0;
    m.SectionIndex = 0;
    const int lines = m.LinesPerPage;
    switch (m.PrintJobKind) {
    case kPrintJobMainReport: {
        MainReport report(printer, pages, mode, progress);
        report.run();
        report.endDrawingOnCurrentPond();
        break;
    }
    case kPrintJobKanben:
        SizePageText(m, RowsOrLines(lines));
        SimplifiedMethod(printer, P);
        break;
    case kPrintJobToc: {
        SizePageText(m, kTocTableRows);
        const std::array<const PageProcedures::Page*, 5> toc = {&P.PrintTcToryu, &P.PrintTcKraben, &P.PrintTcRuciha,
                                                                &P.PrintTcDoken, &P.PrintTcKadoya};
        if (m.TocFormula >= 1 && m.TocFormula <= 5) Call(printer, *toc[m.TocFormula - 1]);
        break;
    }
    case kPrintJobInlet:
        Call(printer, P.PrintInletSection);  // the buffer keeps its size
        break;
    case kPrintJobTaisa:
        if (m.SedimentMethod == 1) {
            SizePageText(m, m.SedimentYears + kSedimentExtraRows);
            Call(printer, P.PrintSedimentSchedule);
        } else if (m.SedimentMethod == 2) {
            SizePageText(m, kSedimentRemovalRows);
            Call(printer, P.PrintSedimentRemoval);
        }
        break;
    case kPrintJobIntensityTools:
        SizePageText(m, RowsOrLines(lines));
        Call(printer, m.PrintJobSubKind == kPrintSubSynth ? P.PrintIntensityMerge : P.PrintIntensityUnitConversion);
        break;
    case kPrintJobSinto:
        SizePageText(m, RowsOrLines(lines));
        Call(printer, P.PrintTestInfiltration);
        break;
    case kPrintJobSpillway:
    case kPrintJobOverflowWeir:
        SizePageText(m, RowsOrLines(lines));
        Call(printer, P.PrintSpillwayDesign);
        break;
    case kPrintJobRit:
        SizePageText(m, RowsOrLines(2 * lines));
        ProbabilityReport(printer, P);
        break;
    case kPrintJobNonUniformFlow:
        SizePageText(m, RowsOrLines(lines));
        Call(printer, P.PrintNonUniformFlow);
        break;
    case kPrintJobInfilSizing:
        SizePageText(m, RowsOrLines(lines));
        Call(printer, P.PrintInfilSizing);
        break;
    case kPrintJobUnitInfiltration:
        SizePageText(m, RowsOrLines(lines));
        Call(printer, P.PrintUnitInfiltration);
        break;
    default:
        break;  // no such report: nothing drawn
    }
}

}  // namespace kelvo::report
