// The hydrograph table's rules (see hydogameninput.h).
#include "input/hydro/hydogameninput.h"

#include <algorithm>
#include <filesystem>

#include "core/files/atomicfile.h"
#include "core/files/hydrograph.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "core/vb/record.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

namespace {

namespace fs = std::filesystem;

// Keeps the inflow hydrograph of the current pond in the model and a text for each grid row beside
// it, flow k standing in row k - 1. Loading comes first, because it sizes both. Edits go straight
// into the model, and the number of flows is derived again from the last flow other than 0.
// Changes raise DataChanged, saving to a file lowers it, and leaving by the back button is refused
// while it is up. Actions leave the name of the next control to focus, which the window collects
// once.
std::string TrimBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Searches from the end, so zeros inside the series count as flows and trailing zeros do not: 0,
// 1.5, 0, 2, 0 gives 4.
int32_t HydroLastFlow(const Model& m, int st, int p)
{
    // Covers an unallocated table as well as a pond outside it, before the bound is asked for.
    if (!m.HydroFlows.inBounds({st, p, 1})) return 0;
    for (int k = m.HydroFlows.ubound(3); k >= 1; --k)
        if (m.HydroFlows(st, p, k) != 0) return k;
    return 0;
}

HydroTableInput::HydroTableInput(Model& m, Prompt& prompt, FileChooser& files) : m_(m), prompt_(prompt), files_(files) {}

int HydroTableInput::flowRows() const { return m_.HydroFlows.allocated() ? m_.HydroFlows.ubound(3) : 0; }

void HydroTableInput::load()
{
    m_.DataChanged = 0;
    // The table must have its rows before the texts are sized from its bound below.
    m_.HydroFlows.growLast(kHydroTableMinRows);
    note_ = kPitchNoteHead + VbFormat(m_.DeltaT, kHydroPitchMask) + kPitchNoteTail;
    // The times shown are worked out from this copy, so they stay the same until the next load.
    pitch_ = m_.DeltaT;
    flowTexts_.assign(static_cast<std::size_t>(flowRows()), std::string());
    hdisp(3);
    current_ = 0;
}

// Only lengthens the texts. Added rows are blank and the existing ones keep what they show.
void HydroTableInput::ensureRows()
{
    if (rows() < flowRows()) flowTexts_.resize(static_cast<std::size_t>(flowRows()));
}

std::string HydroTableInput::flowText(int k) const { return FormatR(m_.HydroFlows.get(st(), p(), k), kHydroFlowMask); }

void HydroTableInput::recount() { m_.HydroCount(st(), p()) = HydroLastFlow(m_, st(), p()); }

void HydroTableInput::hdisp(int mode)
{
    if (mode == 2) recount();
    // The count is cut to the rows there are, so the loop cannot run past the texts. Rows after
    // the count are not touched: whoever shortens the series blanks them.
    const int count = std::min<int>(m_.HydroCount(st(), p()), rows());
    for (int r = 0; r < count; ++r) flowTexts_[static_cast<std::size_t>(r)] = flowText(r + 1);
    if (mode == 3) name_ = m_.HydroFloodName(st(), p());
}

std::string HydroTableInput::cellText(int row, int col) const
{
    if (row < 0 || row >= rows()) return {};
    switch (col) {
    case kHydroColNo: return std::to_string(row + 1);
    case kHydroColTime: {
        // r × pitch in single precision, to whole minutes with halves to the even neighbour.
        const float minutes = static_cast<float>(row) * pitch_;
        // Flow 1 stands at 0 minutes. With a pitch of 2.5, row 1 gives 2.5 and shows 2, while row
        // 3 gives 7.5 and shows 8.
        return FormatR(RoundHalfEven(minutes), kHydroTimeMask);
    }
    case kHydroColFlow: return flowTexts_[static_cast<std::size_t>(row)];
    default: return {};
    }
}

void HydroTableInput::commitFlow(int row, const std::string& text, bool marked)
{
    if (row < 0 || row >= rows()) return;
    const int k = row + 1;
    current_ = k;
    // Taken before the store, since the comparison for DataChanged needs the old flow.
    const double before = m_.HydroFlows(st(), p(), k);
    m_.HydroFlows(st(), p(), k) = Val(text);
    if (marked && m_.HydroFlows(st(), p(), k) != before) m_.DataChanged = kFlagOn;
    // The series starts from no flow.
    if (k == 1) m_.HydroFlows(st(), p(), 1) = 0;
    // Shown from the stored number, not from the typed text, so the cell gets the mask's form and
    // flow 1 shows its 0.
    flowTexts_[static_cast<std::size_t>(row)] = flowText(k);
    // A typed flow can lengthen or shorten the series. With 4 flows, a number other than 0 typed
    // into row 9 makes the count 10, and the empty rows between count as zeros.
    recount();
}

void HydroTableInput::nameTyped(const std::string& text)
{
    name_ = text;
    // The comparison has to precede the store below, or the names would always be equal.
    if (m_.HydroFloodName(st(), p()) != text) MarkEntryUnsaved(m_);
    m_.HydroFloodName(st(), p()) = text;
}

void HydroTableInput::nameLeft()
{
    // Compares with the name at focus, so a name changed and typed back within one visit does not
    // raise DataChanged. The next line renews the base for the following visit.
    if (name_ != nameAtFocus_) m_.DataChanged = kFlagOn;
    nameAtFocus_ = name_;
    current_ = 1;
    focus_ = "fa";
}

void HydroTableInput::insertRow()
{
    m_.DataChanged = kFlagOn;
    const int n = currentFlow(), last = flowRows();
    // A reference into the model, so stepping it below changes the stored count itself.
    int32_t& count = m_.HydroCount(st(), p());
    // The series is full: nothing moves out of the table.
    if (n <= last - 1 && count < last) {
        ++count;
        // Runs from the end down so that each flow is copied before it is overwritten. With 4
        // flows and the current flow 2, flow 5 takes 4, 4 takes 3, 3 takes 2, and flow 2 then
        // becomes 0.
        for (int k = count; k >= n + 1; --k) m_.HydroFlows(st(), p(), k) = m_.HydroFlows(st(), p(), k - 1);
        m_.HydroFlows(st(), p(), n) = 0;
    }
    for (int r = 0; r <= last - 2 && r < rows(); ++r)
        flowTexts_[static_cast<std::size_t>(r)] = r + 1 <= count ? flowText(r + 1) : std::string();
    focus_ = "fa";
}

void HydroTableInput::deleteRow()
{
    m_.DataChanged = kFlagOn;
    const int n = currentFlow(), last = flowRows();
    int32_t& count = m_.HydroCount(st(), p());
    // Only a flow of the series is deleted.
    if (n <= last - 1 && n <= count) {
        // Runs upward, the reverse of an insertion, for the same reason: deleting flow 2 of 4
        // moves 3 to 2 and 4 to 3.
        for (int k = n; k <= count - 1; ++k) m_.HydroFlows(st(), p(), k) = m_.HydroFlows(st(), p(), k + 1);
        --count;
        // The place left behind the series must be 0, or the next recount would find the old last
        // flow there and lengthen the series again.
        m_.HydroFlows(st(), p(), count + 1) = 0;
    }
    for (int r = 0; r <= last - 2 && r < rows(); ++r)
        flowTexts_[static_cast<std::size_t>(r)] = r + 1 <= count ? flowText(r + 1) : std::string();
    focus_ = "fa";
}

// Works on the flows and their texts only. The flood name stays, and the count keeps its value
// until a later recount.
void HydroTableInput::clearFlows()
{
    const int last = flowRows();
    for (int r = 0; r <= last - 2 && r < rows(); ++r) flowTexts_[static_cast<std::size_t>(r)].clear();
    for (int k = 1; k <= last - 1; ++k) m_.HydroFlows(st(), p(), k) = 0;
    m_.DataChanged = kFlagOn;
    current_ = 1;
    focus_ = "fa";
}

std::optional<GridCellRule> HydroTableInput::cellRule(int row, int col) const
{
    if (col != kHydroColFlow) return std::nullopt;
    // The storage kind follows the element type of HydroFlows, so changing that type in the model
    // changes the rule with it. The access inside decltype is never evaluated.
    NumericRule rule(kHydroFlowMask, StorageOf<std::remove_cvref_t<decltype(m_.HydroFlows(st(), p(), 1))>>());
    rule.refuseOutside(kHydroFlowRange.accepted, std::string(kHydroFlowRange.message));
    return GridCellRule{std::move(rule), "No." + std::to_string(row + 1) + " " + kFlowCellName};
}

// Writes one cell without recounting. The clipboard action has to end with afterClipboard, which
// recounts once for all the cells it touched.
void HydroTableInput::cutCell(int row, int col)
{
    if (!writable(row, col)) return;
    flowTexts_[static_cast<std::size_t>(row)].clear();
    m_.HydroFlows(st(), p(), row + 1) = 0;
}

void HydroTableInput::pasteCell(int row, int col, const std::string& text)
{
    if (!writable(row, col)) return;
    // The raw text stands here only until afterClipboard redraws the flows of the series through
    // the mask.
    flowTexts_[static_cast<std::size_t>(row)] = text;
    m_.HydroFlows(st(), p(), row + 1) = Val(text);
}

void HydroTableInput::afterClipboard(int lastRow)
{
    if (lastRow >= 0) current_ = lastRow + 1;
    // Mode 2 recounts before drawing, so flows pasted beyond the old end are already part of the
    // series when the texts are made.
    hdisp(2);
}

FileDialogRequest HydroTableInput::dialog() const
{
    return FileDialogRequest{{}, m_.ProjectFolder, m_.ProjectFileTitle, kHydroTableFilter};
}

// The folder and file name the dialogs open with: the last-folder file's when it exists.
static void TakeLastFolder(Model& m)
{
    if (LastDirExists(m.DataFolder, kLastDirSinglePond)) {
        const LastDir last = ReadLastDir(m.DataFolder, kLastDirSinglePond);
        m.ProjectFolder = last.folder;
        // The reader's stand-in for a missing name is a data file's; this family's is "*.hdg".
        m.ProjectFileTitle = last.file == kLastDirDefaultFile ? std::string() : last.file;
    }
    // These defaults fill only what is still empty, so without a last-folder file the folder and
    // name already in the model are used.
    if (m.ProjectFolder.empty()) m.ProjectFolder = m.DataFolder + "/" + kHydroTableDataFolder + "/";
    if (m.ProjectFileTitle.empty()) m.ProjectFileTitle = kHydroTableDefaultFile;
}

bool HydroTableInput::fileInput()
{
    // Must precede the dialog request, which is built from the folder and file name set here.
    TakeLastFolder(m_);
    const std::string chosen = files_.openFile(dialog());
    if (chosen.empty()) return false;
    m_.DialogErrNo = 0;
    // The chosen file itself, into the pond being edited; a refused file changes nothing.
    if (!HdgReadFile(m_, chosen, st(), p(), prompt_)) return false;
    MarkEntryUnsaved(m_);  // the project's pond now has the file's flows
    m_.PondFilePath(st(), p()) = chosen;
    const PathParts parts = SplitPath(chosen);
    m_.ProjectFolder = parts.folder;
    m_.ProjectFileTitle = parts.file;
    frameCaption_ = parts.file;
    // The last-folder file only helps the next dialog: a failed write of it is not reported.
    std::error_code ec;
    const fs::path folder = fs::path(m_.DataFolder) / kLastDirSystemData;
    // The error code overload keeps a folder that cannot be created from throwing.
    fs::create_directories(folder, ec);
    RecordWriter w;
    w.str(m_.ProjectFolder).str(m_.ProjectFileTitle).endLine();
    WriteFileAtomically(folder / kLastDirSinglePond, w.bytes());

    // Makes room before the count is used: the redraw cuts the series to the number of rows.
    ensureRows();
    // Rows after the flows read show nothing of the series before.
    for (int r = std::max<int>(m_.HydroCount(st(), p()), 0); r < rows(); ++r) flowTexts_[static_cast<std::size_t>(r)].clear();
    hdisp(3);
    current_ = 1;
    focus_ = "fa";
    return true;
}

bool HydroTableInput::fileSave()
{
    TakeLastFolder(m_);
    std::string path = TrimBlanks(files_.saveFile(dialog()));
    if (path.empty()) return false;
    // Settled before writing, so the failure message and the remembered path both name the file
    // that was written to.
    EnsureExt(path, kHdgExt);
    if (!HdgWriteFile(m_, path, st(), p())) {
        prompt_.refuse(kHydroSaveFailedMessage + path);
        return false;
    }
    m_.PondFilePath(st(), p()) = path;
    // Reached only after a successful write. A failed one returns earlier and leaves the flag up,
    // so back still refuses.
    m_.DataChanged = 0;
    focus_ = "Command21";
    return true;
}

std::optional<Route> HydroTableInput::back()
{
    // Clearing the flows leaves the count standing, so it is derived again before it is judged.
    recount();
    // A series whose only flow other than 0 is the first one is refused too, not just an empty
    // one.
    if (m_.HydroCount(st(), p()) <= 1) {
        prompt_.refuse(kNoInflowMessage);
        return std::nullopt;
    }
    if (m_.DataChanged == kFlagOn) {
        prompt_.refuse(kSaveHydroFirstMessage);
        focus_ = "Command1";
        return std::nullopt;
    }
    // The pond shown in the main window's selected slot becomes a storage facility when unset.
    const int sel = m_.SelStage;
    const int pond = m_.SlotPond.get(sel, m_.SelPond);
    // Only class 0 is replaced; a class chosen earlier stays.
    if (m_.PondFacilityClass.get(sel, pond) == 0) m_.PondFacilityClass.setIfInBounds(kFacilityClassStorage, sel, pond);
    return Route::done();
}

// Edits reach the model as they are made, and nothing here takes them back.
Route HydroTableInput::cancel()
{
    m_.SkipMainRefresh = kFlagOn;
    return Route::done();
}

std::string HydroTableInput::takeFocus()
{
    std::string f;
    // The swap empties the stored name, so a later refresh does not pull the focus back to the
    // same control.
    f.swap(focus_);
    return f;
}

}  // namespace kelvo::gui
