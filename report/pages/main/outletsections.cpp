// The shared helpers of the calculation conditions' outlet sub-section (see outletsections.h).
#include "report/pages/main/outletsections.h"

#include <algorithm>
#include <string>

#include "core/model/model.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

constexpr int kMostFacilities = kOutletSlots - 1;  // the spillway takes the slot after the last facility
constexpr double kBasinSideRound = 1000;           // basin width and length compared to the millimetre

// A negative count becomes 0, so the loops that run from 1 to it do nothing; a count above `most`
// stops at the last entry the callers index.
int Within(int value, int most) { return std::clamp(value, 0, most); }

// Sets face flag `face` of `flags` when it is one of the flags' faces.
template <std::size_t N>
void SetFace(std::array<int, N>& flags, int face)
{
    // Face 0 and numbers past the array are ignored, which lets the two-tank survey pass 0 for a
    // facility without faces.
    if (face >= 1 && face < static_cast<int>(N)) flags[static_cast<std::size_t>(face)] = 1;
}

// One surveyed facility: kind k, the width and C1 slots, its faces and head setting (0 for none).
void Survey(FacilitySurvey& s, int k, double width, double c1, int faces, int addHead)
{
    // This check must stay ahead of the array accesses below, which use k as an index.
    if (k < 0 || k > kOutletTankWeir) return;
    s.kindPresent[static_cast<std::size_t>(k == kOutletRaisedOrifice ? kOutletRectOrifice : k)] = 1;
    if (k == kOutletTrench) SetFace(s.trenchFace, faces);
    if (k == kOutletCylBasin) SetFace(s.cylinderFace, faces);
    if (k == kOutletLargeInfil) SetFace(s.largeFace, faces);
    if (k == kOutletRectBasin) {
        SetFace(s.basinFace, faces);
        // Neither flag clears the other, so a pond with both shapes, or one basin whose sides
        // change between printed cases, ends with both set.
        if (Round5001(width, kBasinSideRound) == Round5001(c1, kBasinSideRound))
            s.squareBasin = 1;
        else
            s.oblongBasin = 1;
    }
    if (IsStoringInfiltrationKind(k)) {
        const auto kind = static_cast<std::size_t>(k);
        // Survey runs once per facility and case, so one trench in three printed cases adds 3.
        s.facilities[kind] += 1;
        // The first valid setting stays: with 2 met first and 1 later, the kind keeps 2.
        if (s.addHead[kind] == 0 && (addHead == kAddHeadConsidered || addHead == kAddHeadIgnored))
            s.addHead[kind] = addHead;
    }
}

}  // namespace

bool CasePrinted(const Model& m, int st, int p, int c)
{
    // With the mode unset no case passes, so the survey comes back empty. The peak results use a
    // rule of their own with the same name, which then prints every case.
    return m.OrificeCaseMode == kPrintEveryCase ||
           (m.OrificeCaseMode == kPrintHydroFileCase && c == m.HydroFileCase(st, p));
}

int PondFacilities(const Model& m, int st, int p) { return Within(m.OutletFacilityCount(st, p), kMostFacilities); }
int PondCases(const Model& m, int st, int p) { return Within(m.SectionCaseCount(st, p), kSectionCases); }
int TankFacilities(const Model& m, int st, int p) { return Within(m.TankOutletCount(st, p, 1), kMostFacilities); }
int TankCases(const Model& m, int st, int p) { return Within(m.TankCaseCount(st, p), kSectionCases); }

bool GuidelineInfiltrationPond(const Model& m, int st, int p)
{
    return m.PondType(st, p) == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet;
}

bool InFinalStage(const Model& m) { return m.CurStage == m.stageBound(); }

FacilitySurvey SurveyFacilities(const Model& m, int st, int p)
{
    FacilitySurvey s;
    // The zeros passed for faces and head setting leave those fields untouched, so InfilHeadFlag
    // falls back to kAddHeadIgnored for a two-tank pond.
    if (m.PondKind(st, p) == kPondKindTwoTank) {
        for (int i = 1; i <= TankFacilities(m, st, p); ++i)
            for (int j = 1; j <= TankCases(m, st, p); ++j)
                if (CasePrinted(m, st, p, j))
                    Survey(s, m.TankCalcKind(st, p, i, j), m.TankCalcBL(st, p, i, j), m.TankCalcC1(st, p, i, j), 0, 0);
        return s;
    }
    // Facilities are the outer loop and cases the inner one; this order decides which head setting
    // Survey meets first and keeps.
    for (int i = 1; i <= PondFacilities(m, st, p); ++i)
        for (int j = 1; j <= PondCases(m, st, p); ++j)
            if (CasePrinted(m, st, p, j))
                Survey(s, m.OutletRtShape(st, p, i, j), m.OutletRtBL(st, p, i, j), m.OutletRtC1(st, p, i, j),
                       m.OutletRtInfilPos(st, p, i, j), m.OutletRtAddHead(st, p, i, j));
    return s;
}

int InfilHeadFlag(const FacilitySurvey& survey, int kind)
{
    // A kind outside the array reads as 0 and so takes the fallback below.
    const int head = kind >= 0 && kind <= kOutletTankWeir ? survey.addHead[static_cast<std::size_t>(kind)] : 0;
    return head == kAddHeadConsidered || head == kAddHeadIgnored ? head : kAddHeadIgnored;
}

float LineY(const Model& m) { return LineTopMm(m, m.PrintLineNo); }

void PrintLine(PagePrinter& pp, int blanks, std::string_view text, Markup markup, float height)
{
    Model& m = pp.model();
    // A negative count cast to size_t would ask for a huge string, so it is raised to 0 first.
    m.PrintText = std::string(static_cast<std::size_t>(std::max(blanks, 0)), ' ') + std::string(text);
    const TextArgs args{.x = m.PrintLeftMm, .y = LineY(m), .text = m.PrintText, .height = height};
    if (markup == Markup::Unit)
        pp.prnUnitText(args);
    else
        pp.prnText(args);
}

void PrintNextLine(PagePrinter& pp, int blanks, std::string_view text, Markup markup, float height)
{
    // The line number moves before LineY reads it and then stays on the printed line, so a
    // PrintLine that follows directly lands on the same line.
    pp.model().PrintLineNo += 1;
    PrintLine(pp, blanks, text, markup, height);
}

bool SectionBlockCheck(PagePrinter& pp, int lines, int restart, BlockFit fit)
{
    Model& m = pp.model();
    // With `restart` 0 and PrintLineNo 0, even a 100-line block starts here. pageCheck is skipped,
    // so the block's size is recorded in PrintBlockLines at this point.
    if (m.PrintLineNo <= restart) {
        m.PrintBlockLines = static_cast<int16_t>(lines);
        return false;
    }
    return pp.pageCheck(lines, restart, fit);
}

}  // namespace kelvo::report
