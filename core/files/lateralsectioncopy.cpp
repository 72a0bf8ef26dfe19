// Copying an entered channel section into its calculation section (see lateralsectioncopy.h).
#include "core/files/lateralsectioncopy.h"

#include "core/vb/vbmath.h"

namespace kelvo {

// Source and target cells must both exist at (st, p, w, k) before the call. The section count is
// not copied here; WeirCountFields sets it when it reads the weir's count line.
void CopyDimensionSection(Model& m, int st, int p, int w, int k)
{
    m.CalcSectionName(st, p, w, k) = m.ChannelSectionName(st, p, w, k);
    m.CalcSectionDistance(st, p, w, k) = m.ChannelSectionDistance(st, p, w, k);
    m.CalcSectionSlope(st, p, w, k) = m.ChannelSectionSlope(st, p, w, k);
    m.CalcSectionRoughness(st, p, w, k) = m.ChannelSectionRoughness(st, p, w, k);
    m.CalcSectionShape(st, p, w, k) = m.ChannelSectionShape(st, p, w, k);
    m.CalcSectionB(st, p, w, k) = m.ChannelSectionB(st, p, w, k);
    m.CalcSectionHL(st, p, w, k) = m.ChannelSectionHL(st, p, w, k);
    // SectionDimensionFields does not read HR, HUL or HUR, so the copy takes whatever those three
    // cells hold when it runs.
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

// Slope, shape and the dimensions of the calculation section keep their earlier values.
// TableSectionFields calls this once the section's line is read, before the table rows, which are
// not copied.
void CopyTableSection(Model& m, int st, int p, int w, int k)
{
    m.CalcSectionName(st, p, w, k) = m.ChannelSectionName(st, p, w, k);
    m.CalcSectionDistance(st, p, w, k) = m.ChannelSectionDistance(st, p, w, k);
    m.CalcSectionRoughness(st, p, w, k) = m.ChannelSectionRoughness(st, p, w, k);
    m.CalcSectionWeirSlope(st, p, w, k) = m.SectionWeirSlope(st, p, w, k);
}

// Unlike LoopCount, this caps a large count instead of refusing it, so 40000 gives 32767.
int LateralLoopCount(double n)
{
    const double r = RoundHalfEven(n);
    // Catches a NaN too, and 0.5, which rounds to 0.
    if (!(r > 0)) return 0;
    return r > 32767 ? 32767 : static_cast<int>(r);
}

}  // namespace kelvo
