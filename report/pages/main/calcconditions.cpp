// The calculation conditions of a pond's main design report (see calcconditions.h).
#include "report/pages/main/calcconditions.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "report/pages/main/conditionstext.h"
#include "report/pages/main/outletconditions.h"
#include "report/pages/main/rainconditions.h"
#include "report/print/pagetable.h"
#include "report/print/printdispatch.h"

namespace kelvo::report {

using namespace conditions;

namespace {

// A river basin's area (ha) in `whole` digits and the decimals the ponds' basin tables print
// areas with (AreaFormat), so one area has one precision on the page.
std::string RiverAreaMask(const Model& m, const std::string& whole)
{
    const auto dot = m.AreaFormat.find('.');
    const std::string decimals = dot == std::string::npos ? std::string(".000") : m.AreaFormat.substr(dot);
    return whole + decimals;
}

constexpr int kConditionsSection = 2;  // page-list entry of the calculation conditions
constexpr int kLateralPondPrint = 1, kOtherPondPrint = 2;
// NoOrificeCase as the outlet sub-sections read it: 1 some printed facility entry infiltrates, else 2.
constexpr int16_t kSomeEntryInfiltrates = 1, kNoEntryInfiltrates = 2;

// Network diagram (mm from the left edge; text 4 mm, numerals 5 mm).
constexpr float kDiagramIndentMm = 5, kSlotLeftMm = 10, kSlotPitchMm = 10, kNumeralMm = 5;
constexpr float kLinkFromDxMm = 2.4f, kLinkFromDyMm = -0.5f, kLinkToXMm = 62.4f;
constexpr int kSlots = 10;

// Tables (mm in from the left edge, character height).
constexpr float kTableIndentMm = 12, kTableCharMm = 3.8f, kTableGapMm = 5;
constexpr float kNoteMm = 3.2f, kNoteSmallMm = 2.6f, kRiverTitleMm = 3.0f;

// Facility classes by name (PondFacilityClass 1..3, 5 taken as the fourth).
constexpr std::array<const char*, 4> kFacilityKindNames = {"浸透", "貯留", "貯留･浸透", "施設なし"};
constexpr int16_t kClassNone = 5;
constexpr int16_t kClassInfiltrationType = 1, kClassWithInfiltration = 3;
// Outlet kinds that infiltrate (the infiltration entries of the prologue).
constexpr std::array<int16_t, 8> kInfiltratingKinds = {3, 4, 5, 6, 9, 10, 11, 12};

bool FinalPondOfNetwork(const Model& m) { return Stages(m) > 1 && m.CurStage >= Stages(m); }

// Ponds shown in stage s by the walks over the network: every pond when the stage's hydrographs are
// calculated (and, for the basin tables, its last pond has basin rows), else none.
int PondsShown(const Model& m, int s, bool needBasinRows)
{
    const int stages = Stages(m);
    const bool calculated = m.AutoHydroCalc == kYesCode || (s == stages && m.AutoHydroCalc == kNoCode);
    const int n = m.PondsPerStage(s);
    if (!calculated) return 0;
    if (needBasinRows && m.BasinRowCount.get(s, n) == 0) return 0;
    return n;
}

// Entries of the pond's printed cases whose outlet kind infiltrates.
int InfiltrationEntries(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    int count = 0;
    for (int i = 1; i <= m.OutletFacilityCount.get(st, p); ++i)
        for (int j = 1; j <= m.SectionCaseCount.get(st, p); ++j) {
            if (m.OrificeCaseMode == kPrintHydroFileCase && j != m.HydroFileCase.get(st, p)) continue;
            const int16_t kind = m.OutletShape.get(st, p, i, j);
            if (std::find(kInfiltratingKinds.begin(), kInfiltratingKinds.end(), kind) != kInfiltratingKinds.end())
                ++count;
        }
    return count;
}

// The body's last text line after a table printed from the current line with 5 mm rows (also when
// the writer split it over pages).
void LineAfterTable(Model& m)
{
    constexpr float kFrameDropMm = 0.5f;
    m.PrintLineNo = static_cast<int16_t>(RoundHalfEven((m.TableBottomMm - kFrameDropMm - m.PrintTopMm) / kReportLineMm));
}

// --- (1) the basin conditions

void BasinTables(PagePrinter& pp, const PageProcedures& pages)
{
    Model& m = pp.model();
    KeepPond keep(m);
    m.PrintBlocksAcross = m.PrintWidthMm;
    m.ScratchE = 0;
    m.StorageInfilNote = 0;
    int tallest = 0;
    const auto table = [&](int shown, int s) {
        const int st = m.CurStage, p = m.CurPond;
        const int16_t cls = m.PondFacilityClass(st, p);
        const bool model = (cls == kClassInfiltrationType || cls == kClassWithInfiltration) &&
                           m.GuidelineInfiltration == kGuidelineSheet;
        const auto& page = model ? pages.PrintInfiltrationModel : pages.PrintLandUseInfiltration;
        if (page) page(pp, shown, s, tallest);
    };
    const int stages = Stages(m);
    // The final pond of a network lists every pond it receives; any other pond's report (a pond of
    // a one-stage network too) prints the pond alone.
    if (FinalPondOfNetwork(m)) {
        for (int s = 1; s <= stages; ++s) {
            m.CurStage = static_cast<int16_t>(s);
            const int n = PondsShown(m, s, true);
            for (int p = 1; p <= n; ++p) {
                m.CurPond = static_cast<int16_t>(p);
                table(n, s);
            }
        }
    } else {
        table(m.CurPond, m.CurStage);  // the pond alone: no table follows it
    }
}

void StorageInfiltrationNote(PagePrinter& pp)
{
    Model& m = pp.model();
    pp.pageCheck(6, -1);
    const auto next = [&](int indent, const char* text, float height) {
        m.PrintLineNo += 1;
        Line(pp, Space(indent) + text, height);
    };
    next(6, "○浸透施設の流出モデルは、「貯留浸透モデル」を使用する。", kBodyTextMm);
    next(10, "浸透施設の空隙が満杯になるまでは、dS/dt=Qi-Q-Qo､Q=f(H)の連続の式により計算する。", kNoteMm);
    next(10, "浸透施設の空隙が満杯後は、Qi(t)≦Qの場合Qo(t)=0､Qi(t)＞Qの場合Qo(t)=Qi(t)-Qにより計算する。", kNoteMm);
    next(13,
         "S:空隙貯留量(=f(H))　H:浸透施設内の湛水位　Q:湛水位Hの関数として与えられる浸透量(空隙満杯時に設計浸透量となる)",
         kNoteSmallMm);
    next(13, "Qi:浸透施設への流入量 Q:浸透量 Qo:浸透施設通過後の流出量 t:時間 ", kNoteSmallMm);
}

// The table ② of the final pond: every pond's concentration time, time to the next stage and
// allowable discharge. A table longer than the page goes on over the next pages under its two
// heading rows (the page-table writer splits it).
void ArrivalTimeTable(PagePrinter& pp)
{
    Model& m = pp.model();
    const int stages = Stages(m);
    const int st = m.CurStage, p = m.CurPond;
    int ponds = 0;
    for (int s = 1; s <= stages; ++s) ponds += m.PondsPerStage(s);
    m.PrintLineNo += 1;
    constexpr int kTableExtraLines = 8;
    const int block = m.CombinedUse(st, p) == kNoCode ? 1 : ponds + kTableExtraLines;
    // A table taller than a page starts on a page of its own and is split from there; after a
    // page break the heading stands on the new page's first line.
    pp.pageCheck(std::min<int>(block, m.LinesPerPage), 0);
    Line(pp, Space(4) + "②流域ごとの洪水到達時間と許容放流量");
    m.PrintLineNo += 2;
    Line(pp, Space(6) + "池又は流域から放流された流量が直下段の池へ流入するものとする。");

    ClearTableBuffer(m);
    const bool full = m.AutoHydroCalc == kYesCode;
    if (full) {
        const std::array<const char*, 6> head = {"池及び流域",   " 流　域　名 ",   "    ファイル名    ",
                                                 "洪水到達時間", "次段池迄の洪水", "許容放流量"};
        for (int k = 1; k <= 6; ++k) m.PageText(1, k) = head[k - 1];
        m.PageText(2, 4) = "T(分)";
        m.PageText(2, 5) = "到達時間(分)";
        m.PageText(2, 6) = "Qc(m3/s)";
    } else {
        m.PageText(1, 1) = "池及び流域";
        m.PageText(1, 2) = "    ファイル名    ";
        m.PageText(1, 3) = "次段池迄の洪水";
        m.PageText(2, 3) = "到達時間(分)";
    }
    int row = 2;
    for (int s = 1; s <= stages; ++s)
        for (int q = 1; q <= m.PondsPerStage(s); ++q) {
            ++row;
            m.PageText(row, 1) = (q == 1 ? FormatR(s, "#0") + "段目" : std::string("  　　")) + Circled(q);
            const std::string file = SplitPath(m.PondFilePath(s, q)).file;
            const std::string link = FormatR(m.PondLinkTime(s, q), "##0");
            if (full) {
                int16_t cls = m.PondFacilityClass(s, q);
                if (cls == kClassNone) cls = 4;
                m.PageText(row, 2) = cls >= 1 && cls <= 4 ? kFacilityKindNames[static_cast<std::size_t>(cls - 1)] : "";
                m.PageText(row, 3) = file;
                m.PageText(row, 4) = FormatR(m.ArrivalTime.get(s, q), "##0");
                m.PageText(row, 5) = link;
                const float qc = m.AllowableQc.get(s, q);
                m.PageText(row, 6) = qc == kNoAllowableLimit ? "考慮なし" : FormatR(qc, m.FlowFormat);
            } else {
                m.PageText(row, 2) = file;
                m.PageText(row, 3) = link;
            }
        }
    m.TableRuleCount = 2;
    m.TableRuleRows(1) = 2;
    m.TableRuleRows(2) = static_cast<int16_t>(ponds);
    float h = kTableCharMm;
    PrintTableBuffer(pp, m.PrintLeftMm + kTableIndentMm, 0, 0, h, 0, 0);
    LineAfterTable(m);
    m.PrintLineNo += 1;
    Line(pp, Space(6) + "※次段池迄の洪水到達時間(分):対象池又は流域から次の段の流入池までの流入時間");
    if (m.NetworkPagesOn == kYesCode) {
        m.PrintLineNo += 1;
        Line(pp, Space(6) + "※最終池以外の条件・結果等は各施設の項目を参照のこと。");
    }
    pp.pageCheck(3, -2);
    m.PrintLineNo += 2;
    std::string pitch = Space(4) + "③計算時間ピッチ　TP=" + VbFormat(m.DeltaT, "##0.0") + "(分) ";
    if (stages > 1) pitch += "（すべての池・流域における統一計算時間ピッチ）";
    Line(pp, pitch);
}

void SinglePondLines(PagePrinter& pp)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    pp.pageCheck(4, -1);
    m.PrintLineNo += 1;
    const float qc = m.AllowableQc.get(st, p);
    if (qc != kNoAllowableLimit) {
        m.PrintText = Space(6) + "○許容放流量　　　Qc=" + VbFormat(qc, m.FlowFormat) + " (m3/s)";
        pp.prnUnitText({.x = m.PrintLeftMm, .y = LineY(m), .text = m.PrintText});
    } else {
        Line(pp, Space(6) + "○許容放流量　　　考慮しない");
    }
    m.PrintLineNo += 1;
    Line(pp, Space(6) + "○洪水到達時間　　 T=" + VbFormat(m.ArrivalTime.get(st, p), "##0") + "(分)");
    if (m.RunoffMethod == kRunoffRational || m.RunoffMethod == kRunoffModifiedRrl) {
        m.PrintLineNo += 1;
        Line(pp, Space(6) + "○計算時間ピッチ　TP=" + VbFormat(m.DeltaT, "##0.0") + "(分) ");
    }
}

// The river-basin tables, side by side while they fit across the page.
class RiverTables {
public:
    explicit RiverTables(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    void print()
    {
        const int stages = Stages(m_);
        const int st = m_.CurStage, p = m_.CurPond;
        pp_.pageCheck(m_.RiverBasinCount.get(st, p) + 4, -2);
        m_.PrintLineNo += 2;
        const std::string title = FinalPondOfNetwork(m_) ? "④河川(放流地点)の流域面積及び流出係数"
                                                         : "河川(放流地点)の流域面積及び流出係数";
        Line(pp_, Space(4) + title + "(Tr:放流地点河川位置までの洪水到達時間)");
        m_.PrintLineNo += 1;
        KeepPond keep(m_);
        m_.PrintBlocksAcross = m_.PrintWidthMm;
        m_.ScratchE = 0;
        if (FinalPondOfNetwork(m_)) {
            for (int s = 1; s <= stages; ++s) {
                const int n = PondsShown(m_, s, false);
                for (int q = 1; q <= n; ++q) table(s, q, n);
            }
        } else {
            table(st, p, p);  // the pond alone: no table follows it
        }
    }

private:
    void table(int s, int q, int n)
    {
        if (!RiverLevelComputed(m_.PondRiverMark(s, q))) return;
        m_.CurStage = static_cast<int16_t>(s);
        m_.CurPond = static_cast<int16_t>(q);
        const int stages = Stages(m_);
        const int titleLines = stages > 1 ? 1 : 0;
        const float width = m_.TableRightMm - m_.TableLeftMm;
        if (m_.ScratchE == 0) {
            restartRow();
        } else if (width + kTableGapMm <= m_.PrintBlocksAcross) {
            ++column_;
            m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo - tallest_ - titleLines);
            xOffset_ = static_cast<float>(column_) * (width + kTableGapMm);
        } else {
            m_.PrintLineNo += 1;
            restartRow();
        }
        const int rows = m_.RiverBasinCount.get(s, q) + 4;
        if (pp_.pageCheck(rows, -1, BlockFit::ReachesLastLine)) restartRow();
        if (stages > 1) {
            m_.PrintLineNo += 1;
            // a title never stands over the page's first line: a table carried to the top of a
            // page opens a row there
            if (m_.PrintLineNo < 0) {
                m_.PrintLineNo = 0;
                restartRow();
            }
            std::string title = Space(8) + VbFormat(s, "#0") + "段目" + Circled(q) + "(" + m_.PondFileName(s, q) + ")";
            if (s == stages) title += "(最終池)";
            Line(pp_, title, kRiverTitleMm, xOffset_);
        }
        const int start = m_.PrintLineNo;
        const float page = m_.PageCounter;
        fillTable(s, q);
        float h = kTableCharMm;
        PrintTableBuffer(pp_, m_.PrintLeftMm + kTableIndentMm + xOffset_, 0, 0, h, 0, 0);
        const bool split = m_.PageCounter != page;  // the writer went on to another page
        tallest_ = std::max(tallest_, rows);
        if (split) {
            LineAfterTable(m_);
            restartRow();
        } else {
            m_.PrintLineNo = static_cast<int16_t>(start + tallest_);
        }
        const float own = m_.TableRightMm - m_.TableLeftMm;
        m_.PrintBlocksAcross -= own + kTableGapMm;
        // a table that went on to another page ends its row: the next opens one under it
        m_.ScratchE = split ? 0 : m_.ScratchE + 1;
        // No page break while the next pond's table, as tall as this one, will stand beside it.
        int ns = s, nq = q + 1;
        if (!(nq <= n && nq <= m_.MaxPondsPerStage)) {
            ns = s + 1;
            nq = 1;
        }
        const bool next = ns <= stages;
        const bool beside = next && own + kTableGapMm <= m_.PrintBlocksAcross &&
                            m_.RiverBasinCount.get(ns, nq) == m_.RiverBasinCount.get(s, q);
        if (!beside && pp_.pageCheck(3, -1)) restartRow();
    }

    void restartRow()
    {
        m_.PrintBlocksAcross = m_.PrintWidthMm;
        column_ = 0;
        xOffset_ = 0;
        tallest_ = 0;
    }

    void fillTable(int s, int q)
    {
        ClearTableBuffer(m_);
        m_.PageText(1, 1) = "    面 積    ";
        m_.PageText(1, 2) = " 流出係数 ";
        m_.PageText(2, 1) = "Ari(ha)";
        m_.PageText(2, 2) = "fri";
        const int n = m_.RiverBasinCount.get(s, q);
        int row = 2;
        for (int i = 1; i <= n; ++i) {
            ++row;
            m_.PageText(row, 1) = FormatR(m_.RiverBasinArea.get(s, q, i), RiverAreaMask(m_, "#####0"));
            m_.PageText(row, 2) = FormatR(m_.RiverBasinCoef.get(s, q, i), "0.000");
        }
        m_.PageText(row + 1, 1) = "計" + FormatR(m_.RiverBasinAreaTotal.get(s, q), RiverAreaMask(m_, "###0"));
        m_.PageText(row + 1, 2) = FormatR(m_.RiverBasinCoefMean.get(s, q), "0.000");
        m_.PageText(row + 2, 1) = "Tr";
        m_.PageText(row + 2, 2) = VbFormat(m_.RiverArrivalTime.get(s, q), "##0") + "(分)";
        m_.TableRuleCount = 4;
        m_.TableRuleRows(1) = 2;
        m_.TableRuleRows(2) = static_cast<int16_t>(n);
        m_.TableRuleRows(3) = 1;
        m_.TableRuleRows(4) = 1;
    }

    PagePrinter& pp_;
    Model& m_;
    int column_ = 0;
    float xOffset_ = 0;
    int tallest_ = 0;
};

// Restores NoOrificeCase, a value of the routing, after the outlet sub-sections have read it.
class KeepNoOrificeCase {
public:
    explicit KeepNoOrificeCase(Model& m) : m_(m), kept_(m.NoOrificeCase) {}
    ~KeepNoOrificeCase() { m_.NoOrificeCase = kept_; }
    KeepNoOrificeCase(const KeepNoOrificeCase&) = delete;
    KeepNoOrificeCase& operator=(const KeepNoOrificeCase&) = delete;

private:
    Model& m_;
    int16_t kept_;
};

}  // namespace

void PrintNetworkDiagram(PagePrinter& pp)
{
    Model& m = pp.model();
    const int stages = Stages(m);
    Line(pp, "(池及び流域番号)", kBodyTextMm, kDiagramIndentMm);
    m.PrintLineNo += 2;
    for (int s = 1; s <= stages; ++s) {
        const float y = LineY(m);
        Line(pp, FormatR(s, "#0") + "段目", kBodyTextMm, kDiagramIndentMm);
        for (int k = 1; k <= kSlots; ++k) {
            if (m.SlotUsed(s, k) != 1) continue;
            const float x = m.PrintLeftMm + kSlotLeftMm + kSlotPitchMm * static_cast<float>(k);
            pp.prnText({.x = x, .y = y, .text = Circled(m.SlotPond(s, k)), .height = kNumeralMm});
            if (s != stages)
                pp.prnLine({.x1 = x + kLinkFromDxMm, .y1 = y + kLinkFromDyMm, .x2 = m.PrintLeftMm + kLinkToXMm,
                            .y2 = y + kReportLineMm, .width = m.ThinLineWidth});
        }
        m.PrintLineNo += 2;
    }
}

void PrintBasinConditions(PagePrinter& pp, const PageProcedures& pages)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    Line(pp, Space(2) + "(1)流域諸元");
    m.PrintLineNo += 1;
    m.PrintLineNo += 1;
    if (FinalPondOfNetwork(m)) {
        Line(pp, Space(4) + "①流域面積・流出係数等");
    } else {
        std::string type = m.PondTypeName.get(st, p);
        constexpr std::string_view kTypeSuffix = "の設計";
        if (type.size() >= kTypeSuffix.size() && type.compare(type.size() - kTypeSuffix.size(), kTypeSuffix.size(), kTypeSuffix) == 0)
            type.resize(type.size() - kTypeSuffix.size());
        if (m.PondKind.get(st, p) == kPondKindTwoTank) type += "－２槽式洪水調節池";
        Line(pp, Space(4) + type);
    }
    m.PrintLineNo += 1;
    BasinTables(pp, pages);
    if (m.StorageInfilNote == 1) StorageInfiltrationNote(pp);
    if (FinalPondOfNetwork(m)) {
        ArrivalTimeTable(pp);
    } else {
        SinglePondLines(pp);
    }
    if (m.RiverRainOwnUsed == 1 || m.RiverRainSameUsed == 1) RiverTables(pp).print();
}

void PrintCalcConditions(PagePrinter& pp, int lateralReport, const PageProcedures& pages)
{
    Model& m = pp.model();
    KeepPond keep(m);
    KeepNoOrificeCase keepOrifice(m);
    const int stages = Stages(m);
    const int st = m.CurStage, p = m.CurPond;
    const int16_t type = m.PondType.get(st, p);
    const int lateralPondPrint =
        (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m.ProductMode == kProductLateral
            ? kLateralPondPrint
            : kOtherPondPrint;
    if (st == stages || m.PrintEveryStage == 1) m.SectionIndex = kConditionsSection;
    m.NoOrificeCase = InfiltrationEntries(m) >= 1 ? kSomeEntryInfiltrates : kNoEntryInfiltrates;
    m.PrintLineNo = 0;
    Line(pp, VbFormat(m.HeadingNumber, "0") + ". 計算条件");
    m.PrintLineNo += 2;
    if (stages > 1 && st == stages) PrintNetworkDiagram(pp);
    const bool fromRain = m.InflowMethod.get(st, p) == kInflowFromRain;
    if (lateralReport != kPrintLateralPond || fromRain) {
        PrintBasinConditions(pp, pages);
        PrintRainfallConditions(pp, pages);
    }
    if (lateralReport == kPrintLateralPond && !fromRain) PrintGivenInflowTable(pp);
    PrintOutletConditionSections(pp, lateralPondPrint, pages);
}

}  // namespace kelvo::report
