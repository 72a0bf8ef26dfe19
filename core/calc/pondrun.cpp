// One pond of a network apart from its run (see pondrun.h).
#include "core/calc/pondrun.h"

#include <filesystem>
#include <system_error>

#include "core/files/resultfile.h"

namespace kelvo {

bool IsLateralPond(const Model& m, int st, int p)
{
    // Type 12 in another product mode still gives false.
    const int16_t type = m.PondType.get(st, p);
    return type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant && m.ProductMode == kProductLateral;
}

void MarkPondNotCalculated(Model& m, int st, int p)
{
    // Only this write is guarded by a bounds test; the ones below need st and p in range.
    if (m.PondNotCalculated.inBounds({st, p})) m.PondNotCalculated(st, p) = kFlagOn;
    m.NoOutletPond(st, p) = 0;
    // The Q marks' upper bound also limits the H marks.
    for (int c = 1; c <= m.SectionQOverMark.ubound(3); ++c) {
        m.SectionQOverMark(st, p, c) = kNoResultMark;
        m.SectionHOverMark(st, p, c) = kNoResultMark;
    }
    m.PondQiDiagram(st, p) = 0;
    m.PondQoDiagram(st, p) = 0;
    m.PondQsDiagram(st, p) = 0;
    for (auto* t : {&m.CaseQoMax, &m.CaseQohorMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax})
        for (int c = 1; c <= t->ubound(3); ++c) (*t)(st, p, c) = 0;
    m.PeakInflow(st, p) = 0;
    m.PeakInflowStep(st, p) = 0;
    for (auto* t : {&m.UpstreamLagged, &m.UpstreamOutflow}) t->fillLast(0.0, 1, t->ubound(3), st, p);
    const std::string path = StageResultPath(m, st, p);
    // The error_code overload keeps a missing or locked file from throwing; the outcome is
    // dropped.
    std::error_code ignored;
    if (!m.DataFolder.empty() && !path.empty()) std::filesystem::remove(path, ignored);
    // One status serves the whole model, so marking a single pond sets it.
    m.ReadStatus = kReadStatusOtherKind;
}

}  // namespace kelvo
