// The parts the lateral-overflow block, its clearing and the earlier record's import share (see
// lateralblockparts.h).
#include "core/files/lateralblockparts.h"

#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::lateralblock {

namespace {

// Dimensions 3 and 4 of these tables are the weir and the section. GrowDim only enlarges, so a
// table that already has more room keeps it, and one never sized stays unsized. Further dimensions
// keep their bounds, which lets one template serve tables of different rank.
template <class T, int N>
void FitSections(VbArray<T, N>& a, int weirs, int sections)
{
    GrowDim(a, 3, weirs);
    GrowDim(a, 4, sections);
}

}  // namespace

int LoopCount(double n, int limit, const char* what)
{
    const double r = RoundHalfEven(n);
    // The negated comparison also refuses a NaN, and it stands before the cast so that no
    // oversized value is converted to int.
    if (!(r <= limit)) throw RecordError(std::string(what) + " " + NumText(n) + " above " + std::to_string(limit));
    return r < 0 ? 0 : static_cast<int>(r);
}

int16_t StepsToInteger(double x, const char* what)
{
    // Written as a negation so that a NaN fails as well; the cast below then always fits and drops
    // any fraction, 12.9 giving 12.
    if (!(x >= -32768.0 && x <= 32767.0)) throw RecordError(std::string(what) + " out of range");
    return static_cast<int16_t>(x);
}

// The entered tables and their calculation counterparts grow together, because the section copies
// write the calculation cell at the same weir and section index they read from.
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

}  // namespace kelvo::lateralblock
