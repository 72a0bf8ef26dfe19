// The hydrograph table's rules (see hydogameninput.h).
#include "app/hydogameninput.h"

#include <algorithm>
#include <filesystem>

#include "core/files/atomicfile.h"
#include "core/files/hydrograph.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "core/vb/record.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

namespace fs = std::filesystem;

inline const std::string kCrLf = "\r\n";

// Strips spaces only. Tabs must stay, because a leading or trailing tab marks an empty cell that
// SplitAtTabs has to count. A text of spaces alone gives "".
std::string TrimBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A line break of LF alone (text from this system's programs) counts as CR LF.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Adds a CR only where none stands before the LF, so "1\n2\r\n3" becomes "1\r\n2\r\n3" and
        // existing pairs are not doubled.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// A line with n tabs gives n + 1 pieces, empty ones included: "5\t\t7" gives "5", "" and "7", and
// an empty line gives one empty piece.
std::vector<std::string> SplitAtTabs(const std::string& line)
{
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        pieces.push_back(TrimBlanks(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from)));
        if (tab == std::string::npos) break;
        from = tab + 1;
    }
    return pieces;
}

}  // namespace

// Cuts clipboard text into a table in which every row has the same number of cells. The break
// after the last line adds no row, but an empty line between others stays as a row:
// "1\r\n\r\n5\r\n" gives the rows "1", "" and "5". Text that is empty or all spaces gives an empty
// table, which paste() takes as nothing to do.
std::vector<std::vector<std::string>> GridSplitTabs(const std::string& text)
{
    std::vector<std::string> lines;
    std::string rest = TrimBlanks(WithCrLf(text));
    while (!rest.empty()) {
        const std::size_t at = rest.find(kCrLf);
        if (at == std::string::npos) {
            lines.push_back(rest);
            break;
        }
        lines.push_back(TrimBlanks(rest.substr(0, at)));
        rest = TrimBlanks(rest.substr(at + kCrLf.size()));
    }
    std::vector<std::vector<std::string>> table;
    if (lines.empty()) return table;
    // The first line sets the width: shorter lines are filled with empty cells and longer ones
    // cut. After "1\t2", the line "3" becomes "3" and "".
    const std::size_t fields = SplitAtTabs(lines.front()).size();
    for (const std::string& line : lines) {
        std::vector<std::string> pieces = SplitAtTabs(line);
        pieces.resize(fields);
        table.push_back(std::move(pieces));
    }
    return table;
}

// Searches from the end, so zeros inside the series count: flows 0, 5, 0, 7, 0 give 4. The result
// is 0 when every flow is zero.
int32_t HydroLastFlow(const Model& m, int st, int p)
{
    // Protects ubound(3) and the reads below when the pond has no place in the array.
    if (!m.HydroFlows.inBounds({st, p, 1})) return 0;
    for (int k = m.HydroFlows.ubound(3); k >= 1; --k)
        if (m.HydroFlows(st, p, k) != 0) return k;
    return 0;
}

HydroTableInput::HydroTableInput(Model& m, Prompt& prompt, FileChooser& files) : m_(m), prompt_(prompt), files_(files) {}

// The length of the flow array, not of the series: HydroCount says how many of these rows are in
// use.
int HydroTableInput::flowRows() const { return m_.HydroFlows.allocated() ? m_.HydroFlows.ubound(3) : 0; }

// Fills the screen state from the model. The flow array has to grow first, because flowTexts_ is
// sized from it. The pitch is copied, so the time column keeps this value until the next load.
void HydroTableInput::load()
{
    m_.DataChanged = 0;
    m_.HydroFlows.growLast(kHydroTableMinRows);
    note_ = kPitchNoteHead + VbFormat(m_.DeltaT, kHydroPitchMask) + kPitchNoteTail;
    pitch_ = m_.DeltaT;
    flowTexts_.assign(static_cast<std::size_t>(flowRows()), std::string());
    hdisp(3);
    current_ = 0;
}

// Only lengthens: texts already there stay, and the new rows are blank.
void HydroTableInput::ensureRows()
{
    if (rows() < flowRows()) flowTexts_.resize(static_cast<std::size_t>(flowRows()));
}

std::string HydroTableInput::flowText(int k) const { return FormatR(m_.HydroFlows.get(st(), p(), k), kHydroFlowMask); }

void HydroTableInput::recount() { m_.HydroCount(st(), p()) = HydroLastFlow(m_, st(), p()); }

// Mode 2 counts the series afresh before writing, mode 3 also takes the flood name from the model,
// and other modes write the flows alone. Rows after the count are left as they are, so a caller
// that shortens the series must blank them itself, as cutBlock and fileInput do.
void HydroTableInput::hdisp(int mode)
{
    if (mode == 2) recount();
    // HydroCount may exceed the texts held here; the limit keeps the loop inside flowTexts_.
    const int count = std::min<int>(m_.HydroCount(st(), p()), rows());
    for (int r = 0; r < count; ++r) flowTexts_[static_cast<std::size_t>(r)] = flowText(r + 1);
    if (mode == 3) name_ = m_.HydroFloodName(st(), p());
}

// Only the flow column is stored; number and time are worked out from the row on each call. Rows
// count from 0 here, flows in the model from 1.
std::string HydroTableInput::cellText(int row, int col) const
{
    if (row < 0 || row >= rows()) return {};
    switch (col) {
    case kHydroColNo: return std::to_string(row + 1);
    case kHydroColTime: {
        // r × pitch in single precision, to whole minutes with halves to the even neighbour.
        const float minutes = static_cast<float>(row) * pitch_;
        // With a pitch of 2.5 minutes, row 1 gives 2.5 and shows as 2, and row 3 gives 7.5 and
        // shows as 8.
        return FormatR(RoundHalfEven(minutes), kHydroTimeMask);
    }
    case kHydroColFlow: return flowTexts_[static_cast<std::size_t>(row)];
    default: return {};
    }
}

// Stores the typed flow, then shows the stored value instead of the typed text, so the cell and
// the model agree. The recount lets the series grow when a flow is typed after its end and shrink
// when its last flow becomes 0.
void HydroTableInput::commitFlow(int row, const std::string& text, bool marked)
{
    if (row < 0 || row >= rows()) return;
    const int k = row + 1;
    current_ = k;
    // Read before the store, so that committing a cell with its value unchanged does not mark the
    // data as changed.
    const double before = m_.HydroFlows(st(), p(), k);
    m_.HydroFlows(st(), p(), k) = Val(text);
    if (marked && m_.HydroFlows(st(), p(), k) != before) m_.DataChanged = kFlagOn;
    // The series starts from no flow.
    if (k == 1) m_.HydroFlows(st(), p(), 1) = 0;
    flowTexts_[static_cast<std::size_t>(row)] = flowText(k);
    recount();
}

// Stores the name with each call but sets no change mark; nameLeft() does that once the field is
// left.
void HydroTableInput::nameTyped(const std::string& text)
{
    name_ = text;
    m_.HydroFloodName(st(), p()) = text;
}

void HydroTableInput::nameLeft()
{
    if (name_ != nameAtFocus_) m_.DataChanged = kFlagOn;
    // The name just left becomes the new reference, so leaving the field again without typing
    // marks nothing.
    nameAtFocus_ = name_;
    current_ = 1;
    focus_ = "fa";
}

// Opens a zero flow at the current row and moves the later ones down. With flows 0, 5, 8 and row 2
// current, the count becomes 4 and the flows 0, 0, 5, 8.
void HydroTableInput::insertRow()
{
    m_.DataChanged = kFlagOn;
    const int n = currentFlow(), last = flowRows();
    // A reference into the model: changing `count` below changes the stored length itself.
    int32_t& count = m_.HydroCount(st(), p());
    // The series is full: nothing moves out of the table.
    if (n <= last - 1 && count < last) {
        ++count;
        // Runs from the end towards n, because the other direction would copy the same flow into
        // every later row.
        for (int k = count; k >= n + 1; --k) m_.HydroFlows(st(), p(), k) = m_.HydroFlows(st(), p(), k - 1);
        m_.HydroFlows(st(), p(), n) = 0;
    }
    // Rows beyond the count are blanked here, which hdisp() would not do.
    for (int r = 0; r <= last - 2 && r < rows(); ++r)
        flowTexts_[static_cast<std::size_t>(r)] = r + 1 <= count ? flowText(r + 1) : std::string();
    focus_ = "fa";
}

// Closes the gap at the current row. With flows 0, 5, 8 and row 2 current, the flows become 0, 8
// and the count 2.
void HydroTableInput::deleteRow()
{
    m_.DataChanged = kFlagOn;
    const int n = currentFlow(), last = flowRows();
    int32_t& count = m_.HydroCount(st(), p());
    // Only a flow of the series is deleted.
    if (n <= last - 1 && n <= count) {
        // Runs upwards, so each flow is read before it is overwritten.
        for (int k = n; k <= count - 1; ++k) m_.HydroFlows(st(), p(), k) = m_.HydroFlows(st(), p(), k + 1);
        --count;
        // Clears the place the last flow has left; otherwise the next recount() would find it and
        // take it back into the series.
        m_.HydroFlows(st(), p(), count + 1) = 0;
    }
    for (int r = 0; r <= last - 2 && r < rows(); ++r)
        flowTexts_[static_cast<std::size_t>(r)] = r + 1 <= count ? flowText(r + 1) : std::string();
    focus_ = "fa";
}

void HydroTableInput::clearFlows()
{
    const int last = flowRows();
    for (int r = 0; r <= last - 2 && r < rows(); ++r) flowTexts_[static_cast<std::size_t>(r)].clear();
    for (int k = 1; k <= last - 1; ++k) m_.HydroFlows(st(), p(), k) = 0;
    m_.DataChanged = kFlagOn;
    current_ = 1;
    focus_ = "fa";
}

// Gives the block as clipboard text, or nothing when it starts left of the flow column or outside
// the rows. The corners may come in either order. Flows shown as 5 and 8 give "5\r\n8\r\n", which
// GridSplitTabs reads back as two rows.
std::optional<std::string> HydroTableInput::copyBlock(int top, int left, int bottom, int right) const
{
    if (top > bottom) std::swap(top, bottom);
    if (left > right) std::swap(left, right);
    if (left < kHydroColFlow || top < 0 || top >= rows()) return std::nullopt;
    bottom = std::min(bottom, rows() - 1);
    right = std::min(right, kHydroColFlow);
    std::string text;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (c > left) text += '\t';
            text += cellText(r, c);
        }
        text += kCrLf;
    }
    return text;
}

// Takes the text before anything is cleared, and clears nothing when copyBlock refuses the block.
std::optional<std::string> HydroTableInput::cutBlock(int top, int left, int bottom, int right)
{
    std::optional<std::string> text = copyBlock(top, left, bottom, right);
    if (!text) return text;
    // The corners are ordered again because copyBlock swapped only its own copies.
    for (int r = std::min(top, bottom); r <= std::min(std::max(top, bottom), rows() - 1); ++r) {
        flowTexts_[static_cast<std::size_t>(r)].clear();
        m_.HydroFlows(st(), p(), r + 1) = 0;
    }
    // Recounts, since a cut at the end shortens the series and its cells stay blank. Cells cut
    // from the middle are still within the count and show the zero flow again.
    hdisp(2);
    return text;
}

// Writes the table downwards from the given cell and returns the last cell written. What does not
// fit is dropped: five lines pasted at row 98 of 100 fill rows 98 and 99.
std::optional<HydroTableInput::Cell> HydroTableInput::paste(int top, int left, const std::string& text)
{
    if (left < kHydroColFlow || top < 0 || top >= rows()) return std::nullopt;
    const std::vector<std::vector<std::string>> table = GridSplitTabs(text);
    if (table.empty()) return std::nullopt;
    std::optional<Cell> lastCell;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int r = top + static_cast<int>(i);
        if (r >= rows()) break;
        for (std::size_t j = 0; j < table[i].size(); ++j) {
            const int c = left + static_cast<int>(j);
            if (c > kHydroColFlow) break;
            flowTexts_[static_cast<std::size_t>(r)] = table[i][j];
            // Stored by the same Val() rule as a typed flow. The cell holds the raw clipboard text
            // until hdisp(2) below rewrites the rows of the series in the flow mask.
            m_.HydroFlows(st(), p(), r + 1) = Val(table[i][j]);
            lastCell = Cell{r, c};
        }
    }
    if (lastCell) current_ = lastCell->row + 1;
    hdisp(2);
    return lastCell;
}

// Hands over the folder and file name as the model holds them, so TakeLastFolder has to run first.
FileDialogRequest HydroTableInput::dialog() const
{
    return FileDialogRequest{{}, m_.ProjectFolder, m_.ProjectFileTitle, kHydroTableFilter};
}

// The folder and file name the dialogs open with: the last-folder file's when it exists.
static void TakeLastFolder(Model& m)
{
    // Without the file, the folder and name already in the model are kept, and the two defaults
    // below fill in only what is still empty.
    if (LastDirExists(m.DataFolder, kLastDirSinglePond)) {
        const LastDir last = ReadLastDir(m.DataFolder, kLastDirSinglePond);
        m.ProjectFolder = last.folder;
        // The reader's stand-in for a missing name is a data file's; this family's is "*.hdg".
        m.ProjectFileTitle = last.file == kLastDirDefaultFile ? std::string() : last.file;
    }
    if (m.ProjectFolder.empty()) m.ProjectFolder = m.DataFolder + "/" + kHydroTableDataFolder + "/";
    if (m.ProjectFileTitle.empty()) m.ProjectFileTitle = kHydroTableDefaultFile;
}

// Reads a hydrograph file into the current pond and redraws the table. Returns false when the
// dialog gave no file or the reader refused it; the pond's file path, the caption and the table
// texts are then as before.
bool HydroTableInput::fileInput()
{
    TakeLastFolder(m_);
    const std::string chosen = files_.openFile(dialog());
    if (chosen.empty()) return false;
    m_.DialogErrNo = 0;
    // The chosen file itself, into the pond being edited; a refused file changes nothing.
    if (!HdgReadFile(m_, chosen, st(), p(), prompt_)) return false;
    m_.PondFilePath(st(), p()) = chosen;
    const PathParts parts = SplitPath(chosen);
    m_.ProjectFolder = parts.folder;
    m_.ProjectFileTitle = parts.file;
    frameCaption_ = parts.file;
    // The last-folder file only helps the next dialog: a failed write of it is not reported.
    std::error_code ec;
    const fs::path folder = fs::path(m_.DataFolder) / kLastDirSystemData;
    // The error code form does not throw, so a folder that cannot be made does not stop the input.
    fs::create_directories(folder, ec);
    RecordWriter w;
    w.str(m_.ProjectFolder).str(m_.ProjectFileTitle).endLine();
    WriteFileAtomically(folder / kLastDirSinglePond, w.bytes());

    // Must come before the redraw: if the file made the flow array longer, hdisp() would stop at
    // the old number of rows.
    ensureRows();
    // Rows after the flows read show nothing of the series before.
    for (int r = std::max<int>(m_.HydroCount(st(), p()), 0); r < rows(); ++r) flowTexts_[static_cast<std::size_t>(r)].clear();
    // Mode 3, so the count left by the reader is used without a recount, and the flood name comes
    // along.
    hdisp(3);
    current_ = 1;
    focus_ = "fa";
    return true;
}

// Writes the current pond's series to the chosen file. An empty path means that nothing was chosen
// and returns false without a message.
bool HydroTableInput::fileSave()
{
    TakeLastFolder(m_);
    std::string path = TrimBlanks(files_.saveFile(dialog()));
    if (path.empty()) return false;
    EnsureExt(path, kHdgExt);
    // On failure the change mark stays on, so back() still refuses to leave with unsaved flows.
    if (!HdgWriteFile(m_, path, st(), p())) {
        prompt_.beep();
        prompt_.message(kHydroSaveFailedMessage + path);
        return false;
    }
    m_.PondFilePath(st(), p()) = path;
    // Cleared only after the write has succeeded; this is what lets back() pass.
    m_.DataChanged = 0;
    focus_ = "Command21";
    return true;
}

// Leaves the screen only with a usable and saved series; an empty result means the user stays. The
// count is taken afresh first, so the test does not rest on one adjusted by hand in insertRow or
// deleteRow.
std::optional<Route> HydroTableInput::back()
{
    recount();
    // commitFlow holds the first flow at 0, so an inflow needs at least a second row.
    if (m_.HydroCount(st(), p()) <= 1) {
        prompt_.beep();
        prompt_.message(kNoInflowMessage);
        return std::nullopt;
    }
    if (m_.DataChanged == kFlagOn) {
        prompt_.beep();
        prompt_.message(kSaveHydroFirstMessage);
        focus_ = "Command1";
        return std::nullopt;
    }
    // The pond shown in the main window's selected slot becomes a storage facility when unset.
    const int sel = m_.SelStage;
    const int pond = m_.SlotPond.get(sel, m_.SelPond);
    // Class 0 means not set yet; a class chosen earlier is kept.
    if (m_.PondFacilityClass.get(sel, pond) == 0) m_.PondFacilityClass.setIfInBounds(kFacilityClassStorage, sel, pond);
    return Route::done();
}

// Leaves without the checks of back(): neither a short series nor unsaved changes hold the user
// here.
Route HydroTableInput::cancel()
{
    m_.SkipMainRefresh = kFlagOn;
    return Route::done();
}

// Hands the requested focus over once: the swap empties focus_, so a second call gives "" until
// another step asks for a focus.
std::string HydroTableInput::takeFocus()
{
    std::string f;
    f.swap(focus_);
    return f;
}

}  // namespace kelvo::gui
