// The main window's caption, data-file label and layout reset (see caption.h).
#include "app/network/caption.h"

#include "core/files/paths.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// One row of a version table: data below `below` (or up to `upTo` when inclusive) was written by
// program version `program`.
struct VersionRow {
    float below;
    const char* program;
};

// First product mode: v < below gives the program version.
constexpr VersionRow kFirstModeVersions[] = {
    {2.5f, "2"}, {3.0f, "2.5"}, {3.5f, "3"}, {3.53f, "3.5"}, {4.5f, "4"}, {6.0f, "5"}, {7.0f, "6"},
};
// Second product mode from 3 on (below 3 the number follows from v itself).
constexpr VersionRow kSecondModeVersions[] = {
    {4.5f, "2.5"}, {6.0f, "3"}, {7.0f, "4"},
};
constexpr float kSecondModeOwnUpTo = 1.1f;  // up to this the version is v itself
constexpr float kSecondModeShiftBelow = 3.0f;  // below this (and above 1.1) it is v - 1.5
constexpr float kSecondModeShift = 1.5f;

template <std::size_t N>
std::string FromTable(const VersionRow (&rows)[N], float v)
{
    for (const VersionRow& row : rows)
        if (v < row.below) return row.program;
    return rows[N - 1].program;
}

}  // namespace

std::string MainWindowCaption(const Model& m)
{
    std::string marks;
    bool shown = false;
    if (m.AutoHydroCalc == kHydroByHand) {
        marks = kMarkHandHydro;
        shown = true;
    }
    if (m.OrificeRaiseRule == kOrificeRaiseOn || m.MieFlowFormula == kMieFormulaOn || m.MieRainPattern == kMiePatternUsed ||
        m.FormulaForm == kFormulaFormNagano || m.RunoffMethod == kRunoffTriangular)
        marks += kMarkSpecialHead;
    auto mark = [&](bool when, const std::string& text) {
        if (!when) return;
        marks += text;
        shown = true;
    };
    mark(m.OrificeRaiseRule == kOrificeRaiseOn, kMarkSakakino);
    mark(m.MieFlowFormula == kMieFormulaOn || m.MieRainPattern == kMiePatternUsed, kMarkMie);
    mark(m.FormulaForm == kFormulaFormNagano, kMarkNagano);
    mark(m.FormulaForm == kFormulaFormKinki, kMarkKinki);
    mark(m.RunoffMethod == kRunoffTriangular, kMarkSapporo);
    mark(m.RunoffMethod == kRunoffModifiedRrl, kMarkModifiedRrl);
    mark(m.PeakCutStd == kPeakCutKumamoto, kMarkKumamotoPeakCut);
    mark(m.KanbenStd == kKanbenStdShizuoka, kMarkKanben);

    const std::string& title = m.ProductMode == kProductLateral ? kCaptionLateralMenu : kCaptionNetworkMenu;
    return shown ? title + kCaptionMarksGap + marks : title;
}

std::string ProgramVersionOfData(float v, bool secondMode)
{
    if (!secondMode) return FromTable(kFirstModeVersions, v);
    if (v <= kSecondModeOwnUpTo) return NumText(v);
    if (v < kSecondModeShiftBelow) return NumText(v - kSecondModeShift);
    return FromTable(kSecondModeVersions, v);
}

std::string ProjectFileLabelFor(const Model& m)
{
    const float v = m.DataVersion.inBounds({m.CurStage, m.CurPond}) ? m.DataVersion(m.CurStage, m.CurPond) : 0.0f;
    if (v == 0.0f) return m.ProjectFileTitle;
    return m.ProjectFileTitle + kFileLabelVersionHead + ProgramVersionOfData(v, m.ProductMode == kProductLateral) +
           kFileLabelVersionTail;
}

void MenuFnameS(Model& m) { m.ProjectFileLabel = ProjectFileLabelFor(m); }

void NameProjectFileInUse(Model& m)
{
    if (m.ProjectFilePath.empty()) return;
    const PathParts project = SplitPath(m.ProjectFilePath);
    m.ProjectFolder = project.folder;
    m.ProjectFileTitle = project.file;
}

}  // namespace kelvo::gui
