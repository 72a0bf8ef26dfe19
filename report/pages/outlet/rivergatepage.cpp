// The river-level outlet formulas and the sluice gate's outlet data tables (see rivergatepage.h).
#include "report/pages/outlet/rivergatepage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/format/circlednumeral.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

// Line pitch of the page; it turns the bottom edge of a split table back into a line number.
constexpr float kLineMm = 5.0f;
constexpr float kSmallMm = 3.5f;
constexpr int kRiverHeadPlain = 4;       // RiverHeadFormula: a plain head-difference orifice formula
// The gate table only tests against this limit, to set MieC1TablePending.
constexpr float kManualC1 = 9.0f;        // C1 of 9 or more: a code of the prefectural manual's C1
constexpr int kCasesOnOnePage = 40;      // (facilities + 1) × printed cases above this: the table starts a page
constexpr float kGateTableIndentMm = 33.0f;
constexpr float kHeadingIndentMm = 1.0f;
constexpr float kFontNine = 3.7f, kFontPlain = 3.8f;
// Also the row number where the table's row counter starts, so the first facility goes to row 3.
constexpr int kHeadingRows = 2;

constexpr const char* kNoInflow = "(河川から池へ流入しないようにフラップゲート等を設置する)";
constexpr const char* kRiverBelow = "○ Hr(河川水位)＜HLのとき  河川の影響無しの場合と同じ";

// Indents are counted in blanks, so their width on paper follows the text height: the same count
// stands further left at kSmallMm than at a larger size.
std::string In(int n, const std::string& text) { return Blanks(n) + text; }

// Writes one formula set for one pond, line by line from PrintLineNo. Helpers that open a line
// advance the counter before they draw, so it rests on the last line written. A formula is built
// left to right from pieces: after a fraction or root the next piece starts at PrintPosX, and
// after a run of unit text PrintPosX is first set from an estimate of the run's width.
class RiverGatePage {
public:
    // The pond is taken from CurStage and CurPond once, here. PrintGateOutletTables moves both
    // while it lists the network, so the methods use st_ and p_.
    RiverGatePage(PagePrinter& pp, int circular)
        : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), circular_(circular)
    {
        twoTank_ = m_.PondKind(st_, p_) == kPondKindTwoTank;
        lateral_ = m_.LatOutletPresent(st_, p_) == kYesCode;
    }

    void print()
    {
        if (twoTank_) {
            reserve(14, -2);
            m_.PrintLineNo += 2;
            text(6, "（調節池）");
            // the flap gate is routed by the submerged-orifice formulas whichever formula the
            // river level's outlets use
            submergedOrifice();
            return;
        }
        switch (m_.RiverHeadFormula) {
        case kRiverHeadSluiceGate: sluiceGate(); break;
        case kRiverHeadSubmergedOrifice: submergedOrifice(); break;
        case kRiverHeadMie: headFormula(true); break;
        case kRiverHeadPlain: headFormula(false); break;
        default: break;
        }
    }

private:
    float y() const { return pp_.lineY(); }
    void reserve(int lines, int restart) { pp_.pageCheck(lines, restart); }
    void text(int indent, const std::string& s, float h = kBodyTextMm)
    {
        // The advance of 0 leaves PrintLineNo alone, so several pieces can be drawn on one line
        // and the callers decide when to move down.
        pp_.printLine({.text = In(indent, s), .height = h, .advance = 0});
    }
    void next(int indent, const std::string& s, float h = kBodyTextMm)
    {
        ++m_.PrintLineNo;
        text(indent, s, h);
    }
    void unit(float x, const std::string& s, float h = kBodyTextMm)
    {
        pp_.prnUnitText({.x = x, .y = y(), .text = s, .height = h});
    }
    void nextUnit(int indent, const std::string& s, float h = kBodyTextMm)
    {
        ++m_.PrintLineNo;
        unit(m_.PrintLeftMm, In(indent, s), h);
    }
    // The end of a run of unit text started at x0, as the page estimates it.
    float runEnd(float x0, const std::string& run, float h, float backMm) const
    {
        // Each byte counts as 2 mm at a text height of 4 mm, scaled by h; a double-byte character
        // counts twice. backMm takes off what the estimate gives too much. The 32-byte run in
        // sluiceGate at 3.5 mm gives 32 × 2 × 3.5 / 4 - 8 = 48 mm.
        return x0 + static_cast<float>(AnsiLenB(run)) * 2 * h / 4 - backMm;
    }
    void root(float x, const std::string& lead, const std::string& radicand, float h = kBodyTextMm)
    {
        pp_.prnFormulaFit({.x = x, .y = y(), .lead = lead, .upper = radicand, .height = h, .rootForm = 1});
    }
    void rootFraction(float x, const std::string& lead, const std::string& upper, const std::string& lower,
                      float h = kBodyTextMm)
    {
        pp_.prnFormulaFit({.x = x, .y = y(), .lead = lead, .upper = upper, .lower = lower, .height = h, .rootForm = 2});
    }
    void fraction(float x, const std::string& lead, const std::string& num, const std::string& den,
                  float h = kBodyTextMm)
    {
        pp_.prnFormula({.x = x, .y = y(), .lead = lead, .numerator = num, .denominator = den, .height = h});
    }

    // The cases are ordered by how H, Hr and DL rank, and each condition line is followed by its
    // own formula. Room is reserved before each later condition, so that it is not parted from the
    // formula under it.
    void sluiceGate()
    {
        // With a lateral outlet the method is stated outright; otherwise it is worded as one that
        // takes precedence when the river level is considered and the listed conditions hold.
        pp_.printWrappedLine(lateral_ ? "北海道開発局の樋門の計算式による。"
                                      : "※ただし、河川水位の影響を考慮する場合で次の条件を満たす場合は下記の北海道開発局の樋門の計算を優先する。",
                             12, 14);
        next(14, "○ Hr(河川水位)≧HLのとき");
        next(16, "・DL＞H＞Hr のとき");
        // Q = C1·(2/3)·BL·√(2g)·(H-Hr)^1.5 + BL·Hr·√(2g(H-Hr)/(1+λ+f))
        ++m_.PrintLineNo;
        fraction(m_.PrintLeftMm, In(35, "Q=C1･"), "2", "3", kSmallMm);
        root(m_.PrintPosX, "･BL", "2g", kSmallMm);
        rootFraction(m_.PrintPosX, "･(H-Hr)**1.5+BL･Hr", "2g･(H-Hr)", "1+λ+f", kSmallMm);
        reserve(4, -1);
        next(16, "・H＞Hr＞DL のとき");
        ++m_.PrintLineNo;
        rootFraction(m_.PrintLeftMm, In(35, "Q=BL･DL "), "2g･(H-Hr)", "1+λ+f", kSmallMm);
        reserve(4, -1);
        next(16, "・H＞DL＞Hr のとき");
        // Q = C2·(2/3)·BL·√(2g)·{(H-Hr)^1.5-(H-DL)^1.5} + BL·Hr·√(2g(H-Hr)/(1+λ+f))
        ++m_.PrintLineNo;
        fraction(m_.PrintLeftMm, In(35, "Q=C2･"), "2", "3", kSmallMm);
        root(m_.PrintPosX, "･BL", "2g", kSmallMm);
        const std::string run = "･{(H-Hr)**1.5-(H-DL)**1.5}+BL･Hr";
        const float x0 = m_.PrintPosX;
        unit(x0, run, kSmallMm);
        constexpr float kRunBackMm = 8;
        // The closing root must join the braces on the same line, so its start is estimated from
        // the run's length and stored where the other pieces look for it.
        m_.PrintPosX = runEnd(x0, run, kSmallMm, kRunBackMm);
        rootFraction(m_.PrintPosX, "", "2g･(H-Hr)", "1+λ+f", kSmallMm);
        reserve(5, -1);
        next(16, "・H≦Hr のとき");
        next(35, "Q=0", kSmallMm);
        pp_.printWrappedLine(kNoInflow, 30, 30);
        // The friction-loss coefficient as the routing computes it: f = 2g·L·n² / R^(4/3). A new
        // page keeps the blank line above it: on the page's first line its numerator would stand
        // above the frame.
        reserve(4, -1);
        m_.PrintLineNo += 2;
        fraction(m_.PrintLeftMm, In(20, "摩擦損失係数 f= "), "2g･L･n**2", "R^^4/3 ", kSmallMm);
        // Room for the start of the tables: three lines and one for each pond of all stages, so
        // stages of 2 and 1 ponds reserve 6. This is not the tables' full height; when
        // PrintGateOutletTables lists the network it checks the room again for each pond.
        int ponds = 0;
        for (int s = 1; s <= m_.stageBound(); ++s) ponds += m_.PondsPerStage(s);
        reserve(3 + ponds, -1);
        ++m_.PrintLineNo;
        PrintGateOutletTables(pp_);
        next(14, kRiverBelow);
    }

    // Prints the full set only for a single pond, or for a two-tank pond whose first facility in
    // case 1 is an orifice. A two-tank pond that starts with a pump gets the pump's discharge line
    // instead, and other combinations print nothing.
    void submergedOrifice()
    {
        reserve(12, -1);
        const int firstKind = m_.OutletRtShape(st_, p_, 1, 1);
        const bool orificeFirst = firstKind == kOutletRaisedOrifice || firstKind == kOutletRectOrifice ||
                                  firstKind == kOutletCircOrifice;
        const int kind = m_.PondKind(st_, p_);
        if (!(kind == kPondKindSingle || (twoTank_ && orificeFirst))) {
            if (twoTank_ && firstKind == kOutletPump) {
                reserve(4, -2);
                m_.PrintLineNo += 2;
                text(8, "（ポンプの放流量）");
                // For a pump the C1 entry holds the discharge itself, which is why it is printed
                // in m3/s and not as a coefficient.
                nextUnit(12, "Q=" + FormatR(m_.OutletRepC1(st_, p_, 1, 1), "#0.000000") + "(m3/s)");
            }
            return;
        }
        // Being circular is not enough: unless CircularOrificeCalc asks for a circle, a circular
        // orifice is presented with the rectangular headings and formulas.
        const bool circle = circular_ == 1 && m_.CircularOrificeCalc == kCircularAsCircle;
        if (twoTank_) {
            m_.PrintLineNo += 2;
            text(8, circle ? "（円形オリフィスの放流量）" : "（矩形オリフィスの放流量）");
            pp_.printWrappedLine(
                "調節池からフラップゲート(オリフィス)による流入槽への流出計算は､札幌市建設局土木部河川課のもぐりオリフィス計算による。",
                12, 14);
        } else {
            pp_.printWrappedLine(lateral_ ? "札幌市建設局土木部河川課のもぐりオリフィス計算による。"
                                          : "※ただし、河川水位の影響を考慮する場合で次の条件を満たす場合は下記の札幌市建設局土木部河川課のもぐりオリフィス計算を優先する。",
                                 12, 14);
        }
        const bool tankCircle = twoTank_ && circle;
        const std::string area = tankCircle ? "R" : "DL･BL";
        const std::string height = tankCircle ? "R" : "DL";
        const std::string below = twoTank_ ? "Hm(流入槽水位)" : "Hr(河川水位)";
        // the downstream level in the radicands: the inflow tank's behind a flap gate, else the river's
        const std::string hr = twoTank_ ? "Hm" : "Hr";

        // (A) the downstream level below the orifice
        next(14, "○ " + below + "＜HL(オリフィス下縁)のとき(A)");
        // In this branch R is the diameter: the area is π(R/2)² and the full-flow head is taken to
        // the centre, HL+0.5R. Up to HL+R the flow is summed over thin strips, from HL+1.8R it is
        // one orifice, and between the two it is a straight line joining both end values.
        if (circle) {
            reserve(12, -1);
            next(16, "・H≦HL+R のとき");
            const std::string strips = In(19, "Q=ΣdQ=Σ(C2･BL･dZ･");
            ++m_.PrintLineNo;
            unit(m_.PrintLeftMm, strips);
            constexpr float kStripBackMm = 5, kFullBackMm = 9;
            // The same estimate as runEnd without the height factor, so it holds for text at 2 mm
            // a byte. The 38 bytes, 19 of them indent, give 76 - 5 = 71 mm from the left margin.
            m_.PrintPosX = m_.PrintLeftMm + static_cast<float>(AnsiLenB(strips)) * 2 - kStripBackMm;
            root(m_.PrintPosX, "", "2g･Z");
            unit(m_.PrintPosX, ")");
            nextUnit(21, "(微小オリフィスの集合で計算する BL:幅 dZ:高さ Z:水位-オリフィス間の高さ)", kSmallMm);
            next(16, "・HL+R＜H＜HL+1.8･R のとき");
            next(19, "この区間は、H=HL+RでのQとH=HL+1.8･R");
            next(19, "でのQを用いて直線近似");
            next(16, "・HL+1.8･R≦Hのとき");
            const std::string full = In(19, "Q = C1･π･(R/2)**2･");
            ++m_.PrintLineNo;
            unit(m_.PrintLeftMm, full);
            // This run also has 38 bytes, but 9 mm are taken off, so its root starts at 67 mm.
            m_.PrintPosX = m_.PrintLeftMm + static_cast<float>(AnsiLenB(full)) * 2 - kFullBackMm;
            root(m_.PrintPosX, "", "2g(H-HL-0.5･R)");
        } else {
            // A weir formula at low heads and an orifice formula at high ones, joined by a
            // straight line so that the discharge does not jump. For DL = 0.50 m the limits are
            // 0.60 m and 0.90 m.
            next(16, "・H≦1.2･DL のとき(A-1)");
            nextUnit(19, "Q=1.75･BL･H**1.5");
            next(16, "・1.2･DL＜H＜1.8･DLのとき(A-2)");
            nextUnit(19, "A-1とA-3のQを用いて直線近似とする。");
            next(16, "・H≧1.8･DL のとき(A-3)");
            ++m_.PrintLineNo;
            root(m_.PrintLeftMm, In(19, "Q=C1･DL･BL･"), "2g･(H-DL/2)");
        }
        // (B) the downstream level within the orifice, (C) above it
        submergedCase("○ HL(オリフィス下縁)≦" + below + "≦HL+" + height + "(オリフィス上縁)のとき(B)", "B-4", "B-5", "B-6",
                      height, area, "2g･[H-{" + hr + "+(HL+DL-" + hr + ")/2}]", hr);
        submergedCase("○ " + below + "＞HL+" + height + "(オリフィス上縁)のとき(C)", "C-7", "C-8", "C-9", height, area,
                      "2g･(H-" + hr + ")", hr);
    }

    // Cases (B) and (C) share this layout: the head H-hr up to 1.2 times the height, a straight
    // line up to 1.8 times, then highRadicand. Only the heading, the labels and that last radicand
    // differ between them.
    void submergedCase(const std::string& heading, const char* low, const char* mid, const char* high,
                       const std::string& height, const std::string& area, const std::string& highRadicand,
                       const std::string& hr)
    {
        reserve(8, -1);
        next(14, heading);
        next(16, "・H≦1.2･" + height + " のとき(" + low + ")");
        ++m_.PrintLineNo;
        root(m_.PrintLeftMm, In(19, "Q=C1･" + area + "･"), "2g･(H-" + hr + ")");
        next(16, "・1.2･" + height + "＜H＜1.8･" + height + "のとき(" + mid + ")");
        nextUnit(19, std::string(low) + "と" + high + "のQを用いて直線近似とする。");
        next(16, "・H≧1.8･" + height + " のとき(" + high + ")");
        ++m_.PrintLineNo;
        root(m_.PrintLeftMm, In(19, "Q=C1･" + area + "･"), highRadicand);
    }

    // Sets 3 (the prefectural formula, `mie`) and 4 (a plain head difference).
    void headFormula(bool mie)
    {
        pp_.printWrappedLine(lateral_ ? "池の湛水位と河川水位のヘッドの計算による。"
                                      : "※ただし、河川水位の影響を考慮する場合で次の条件を満たす場合は下記の計算を優先する。",
                             12, 14);
        next(14, "○ Hr(河川水位)≧HLのとき ・H＞Hr のとき");
        if (mie) {
            ++m_.PrintLineNo;
            root(m_.PrintLeftMm, In(17, "(H≦HL+DL) Q=0.6･"), "g");
            unit(m_.PrintPosX, "･BL(H-Hr)**1.5");
            ++m_.PrintLineNo;
            root(m_.PrintLeftMm, In(17, "(H＞HL+DL) Q=C1･DL･BL･"), "2g･(H-Hr)");
            next(14, "○ Hr(河川水位)≧HLのとき ・H≦Hr のとき");
            next(17, std::string("Q = 0") + kNoInflow);
        } else {
            ++m_.PrintLineNo;
            root(m_.PrintLeftMm, In(42, "Q = C1･BL･DL･"), "2g(H-Hr)");
            next(40, "・H≦Hr のとき");
            next(42, "Q = 0");
            pp_.printWrappedLine(kNoInflow, 42, 43);
        }
        next(14, kRiverBelow);
    }

    PagePrinter& pp_;
    Model& m_;
    int st_, p_;
    int circular_;
    bool twoTank_ = false, lateral_ = false;
};

// One pond's gate outlet table (CurStage, CurPond) from the current line; `extraLine` blank lines after it.
void GateOutletTable(PagePrinter& pp, int extraLine)
{
    // The table is gathered in the model's page-table buffer and then printed in one call.
    // Everything is read through CurStage and CurPond, so a caller listing other ponds must set
    // them first.
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const int cases = std::clamp<int>(m.SectionCaseCount(st, p), 0, kSectionCases);
    // One slot is kept free because the facility loop runs to fac + 1, the spillway's slot; the
    // limit keeps that index within kOutletSlots.
    const int fac = std::clamp<int>(m.OutletFacilityCount(st, p), 0, kOutletSlots - 1);
    // The buffer is shared by the report's tables, so cells of an earlier, longer table would
    // otherwise show up in this one.
    ClearTableBuffer(m);
    static constexpr const char* kHeader[2][8] = {
        {" Case ", "段目", "  放流施設名  ", "  敷 高  ", " 呑口 ", "ｵﾘﾌｨｽ長さ", " 流入損失", "ｵﾘﾌｨｽ粗度"},
        {"", "", "", "HL(m)", " 形状 ", "L(m)", "係数(λ)", "係数(n)"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 8; ++c)
            if (*kHeader[r][c] != '\0') m.PageText(r + 1, c + 1) = kHeader[r][c];
    int row = kHeadingRows;
    bool broke = false;
    for (int c = 1; c <= cases; ++c) {
        // A case must be selected and also fit the print mode: every case, or just the one used
        // for the hydro file. Any other mode gives no rows.
        const bool printed = m.CaseSelect(st, p, c) == 1 &&
                             (m.OrificeCaseMode == kPrintEveryCase ||
                              (m.OrificeCaseMode == kPrintHydroFileCase && c == m.HydroFileCase(st, p)));
        if (!printed) continue;
        // A page that holds nothing yet (or only the pond's heading) is not ended again.
        if ((fac + 1) * m.PrintCaseCount > kCasesOnOnePage && !broke && m.PrintLineNo > 0) {
            broke = true;
            pp.breakPage(-1);
        }
        ++row;
        // In the single-case mode the label is fixed, so case 3 is also listed as "No 1".
        m.PageText(row, 1) = m.OrificeCaseMode == kPrintHydroFileCase ? "No 1" : "No" + FormatR(c, "#0");
        for (int j = 1; j <= fac + 1; ++j) {
            // The first facility shares its row with the case label; only later ones open a new
            // row.
            if (j > 1) ++row;
            const int kind = m.OutletRepShape(st, p, j, c);
            m.PageText(row, 2) = FormatR(j, "#0");
            m.PageText(row, 3) = m.OutletNamePrint(st, p, j, c);
            // A circular orifice shows the entry level, which is held for the facility and not for
            // each case; other kinds show the level of this case.
            m.PageText(row, 4) = kind == kOutletCircOrifice ? FormatR(m.OutletEntryLevel(st, p, j), "###0.000")
                                                            : FormatR(m.OutletPrintLevel(st, p, j, c), "###0.000");
            // Kinds without a symbol here leave columns 5 to 8 blank, though their number, name
            // and level are still listed.
            const char* shape = kind == kOutletRectOrifice ? "□"
                                : kind == kOutletCircOrifice ? "φ"
                                : kind == kOutletTrapWeir ? "台形"
                                : kind == kOutletRectWeir ? "□"
                                                          : nullptr;
            if (shape != nullptr) {
                m.PageText(row, 5) = shape;
                m.PageText(row, 6) = FormatR(m.OutletRtOrificeLen(st, p, j, c), "###0.000");
                m.PageText(row, 7) = FormatR(m.OutletRtEntryLoss(st, p, j, c), "###0.000");
                m.PageText(row, 8) = FormatR(m.OutletRtRoughness(st, p, j, c), "###0.000");
            }
            // The spillway's slot is left out of the test. The flag is only ever raised here, so
            // one manual code in any printed case is enough and a later pond does not clear it.
            if ((kind == kOutletRectOrifice || kind == kOutletCircOrifice) && j != fac + 1 &&
                m.OutletRepC1(st, p, j, c) >= kManualC1)
                m.MieC1TablePending = 1;
        }
    }
    const bool nine = m.OrificeRaiseRule == 1 || (m.OrificeRaiseRule == 0 && m.NoOrificeCase == 1);
    // The smaller text is used only on portrait paper; landscape keeps the plain size whatever the
    // orifice settings are.
    m.TableFontSize = m.PaperOrientation == kPaperPortrait && nine ? kFontNine : kFontPlain;
    // At least one body row is ruled, so a pond with no printed case still gets a valid frame
    // under its headings.
    const int body = std::max(row - kHeadingRows, 1);
    m.TableRuleCount = 2;
    m.TableRuleRows(1) = kHeadingRows;
    m.TableRuleRows(2) = static_cast<int16_t>(body);
    // Page count and line are noted before printing, because the writer may start new pages and
    // the count is the only sign of a split.
    const int pageBefore = pp.canvas().pageCount();
    const int lineBefore = m.PrintLineNo;
    float height = m.TableFontSize;
    PrintTableBuffer(pp, m.PrintLeftMm + kGateTableIndentMm, 0, 0, height, 0, 0);
    if (pp.canvas().pageCount() == pageBefore)
        m.PrintLineNo = lineBefore + kHeadingRows + body + extraLine;
    else  // split over pages: continue below the last part's frame
        m.PrintLineNo = static_cast<int>(std::ceil((m.TableBottomMm - m.PrintTopMm) / kLineMm)) - 1 + extraLine;
}

}  // namespace

void PrintRiverGatePage(PagePrinter& pp, int circular) { RiverGatePage(pp, circular).print(); }

void PrintGateOutletTables(PagePrinter& pp)
{
    Model& m = pp.model();
    const int curStage = m.CurStage, curPond = m.CurPond;
    const int stages = m.stageBound();
    // Before the final stage of a multi-stage network only the current pond is printed; otherwise
    // the listing below covers the network.
    if (m.StageCount <= 1 || m.CurStage >= m.StageCount) {
        for (int s = 1; s <= stages; ++s) {
            // AutoHydroCalc 1 lists the ponds of every stage and 2 those of the last stage; any
            // other value lists none.
            const bool listed = m.AutoHydroCalc == 1 || (s == stages && m.AutoHydroCalc == 2);
            const int ponds = listed ? static_cast<int>(m.PondsPerStage(s)) : 0;
            for (int q = 1; q <= ponds; ++q) {
                if (m.SectionCaseCount(s, q) <= 0) continue;
                // GateOutletTable finds its pond through these two, so they are moved for each
                // table and put back at the end.
                m.CurStage = static_cast<int16_t>(s);
                m.CurPond = static_cast<int16_t>(q);
                const int fac = m.OutletFacilityCount(s, q);
                // Counts the rows of all cases, selected or not, so it may ask for more than is
                // used: 3 facilities and 2 cases need 4 × 2 + 4 = 12 lines. The other mode is the
                // same sum for one case, 3 + 5 = 8.
                const int lines = m.OrificeCaseMode == kPrintEveryCase ? (fac + 1) * m.SectionCaseCount(s, q) + 4 : fac + 5;
                pp.pageCheck(lines, -1, BlockFit::ReachesLastLine);
                if (m.StageCount > 1) {
                    ++m.PrintLineNo;
                    m.PrintText = Blanks(5) + VbFormat(s, "#0") + "段目" + CircledNumeral(q) + "(" + m.PondFileName(s, q) + ")";
                    pp.prnText({.x = m.PrintLeftMm + kHeadingIndentMm,
                                .y = LineTopMm(m, m.PrintLineNo), .text = m.PrintText});
                }
                GateOutletTable(pp, 1);
            }
        }
    } else {
        GateOutletTable(pp, 0);
    }
    // Callers go on with the pond they were printing, so the current stage and pond are restored
    // whichever branch ran.
    m.CurStage = static_cast<int16_t>(curStage);
    m.CurPond = static_cast<int16_t>(curPond);
}

}  // namespace kelvo::report
