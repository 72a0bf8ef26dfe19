/*
 * Decides whether a model's ponds can be printed and words the refusal if not. The checks run from
 * the network's shape to pond data to missing results, and the first that fails gives the message.
 * Refusals travel as returned text or as PageRefused, which DrawOrRefuse turns back into text.
 */
#include "report/print/reportcheck.h"

#include <vector>

#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/model/networkshape.h"
#include "core/vb/vbformat.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::report {

std::optional<std::string> NetworkShapeRefusal(const Model& m)
{
    if (!NetworkShapeFits(m)) return kReportShapeFault;
    const int last = m.stageBound();
    for (int st = 1; st <= last; ++st)
        if (m.PondsPerStage(st) < 1)
            return kReportShapeFault + kPondFaultLineBreak + kReportEmptyStage1 + std::to_string(st) + kReportEmptyStage2;
    // CurStage 0 skips this test, whatever CurPond holds; a negative stage is refused.
    const int st = m.CurStage, p = m.CurPond;
    if (st != 0 && !(st >= 1 && st <= last && p >= 1 && p <= m.PondsPerStage(st))) return kReportShapeFault;
    return std::nullopt;
}

void RequireNetworkShape(const Model& m)
{
    if (const std::optional<std::string> why = NetworkShapeRefusal(m)) throw PageRefused(*why);
}

std::optional<std::string> MainReportRefusal(const Model& m)
{
    if (std::optional<std::string> why = NetworkShapeRefusal(m)) return why;
    const int last = m.stageBound();
    const std::vector<PondFault> faults = PondDataFaults(m, 1);
    if (!faults.empty()) return PondFaultsText(m, faults, kReportPondRefusedHead);
    // A pond with an empty PondFilePath doesn't block the report, even when it was left without
    // results.
    std::string names;
    for (int s = 1; s <= last; ++s)
        for (int q = 1; q <= m.PondsPerStage(s); ++q)
            if (PondLeftWithoutResults(m, s, q) && !m.PondFilePath.get(s, q).empty())
                names += kPondFaultLineBreak + PondName(m, s, q);
    if (names.empty()) return std::nullopt;
    return kReportNotCalculatedHead + names + kPondFaultLineBreak + kReportNotCalculatedTail;
}

namespace {

bool PondInNetwork(const Model& m, int st, int p)
{
    // The order matters: PondsPerStage(st) is read only once the shape fits and st is in range.
    return NetworkShapeFits(m) && st >= 1 && st <= m.stageBound() && p >= 1 && p <= m.PondsPerStage(st);
}

}  // namespace

void RequirePagePond(const Model& m, int st, int p)
{
    if (!PondInNetwork(m, st, p)) throw PageRefused(kReportShapeFault);
}

std::string PondPageRefusal(const Model& m, int st, int p)
{
    if (!PondInNetwork(m, st, p)) return kReportShapeFault;
    if (const std::optional<PondFault> fault = CheckPondData(m, st, p))
        return PondFaultText(m, *fault, kReportPondRefusedHead);
    // Reached when a page met a bad value that CheckPondData does not report.
    return PondName(m, st, p) + kReportPondRefusedHead;
}

std::optional<std::string> DrawOrRefuse(const std::function<void()>& draw)
{
    try {
        draw();
    } catch (const PageRefused& refused) {
        return std::string(refused.what());
    } catch (const NonFiniteNumber&) {
        return kPageNonFiniteRefused;
    }
    return std::nullopt;
}

bool PondLeftWithoutResults(const Model& m, int st, int p)
{
    if (m.PondNotCalculated.get(st, p) != kFlagOn) return false;
    // NonConvergeCount belongs to the model, not the pond: with a count of 2, every marked lateral
    // pond in kProductLateral mode is exempt; with 0, none is.
    return !(m.ProductMode == kProductLateral && IsLateralPond(m, st, p) && m.NonConvergeCount > 0);
}

}  // namespace kelvo::report
