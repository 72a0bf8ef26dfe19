// The entered river water-level series of the river conditions screen (see riverlevelgrid.h).
#include "input/river/riverlevelgrid.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "core/files/existingfile.h"
#include "core/files/paths.h"
#include "core/files/riverlevel.h"
#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/numericrule.h"
#include "input/river/kadojokengrid.h"

namespace kelvo::gui {

// The mask's leading blank is dropped before formatting and the width is made up by hand, so a
// minus sign stands next to the digits. 1.5 ends as "1.500000" behind four blanks; a text already
// 12 characters or longer is not cut.
std::string RiverLevelCellText(double level)
{
    std::string text = FormatR(level, std::string_view(kRiverLevelMask).substr(1));
    if (text.size() < kRiverLevelMask.size()) text.insert(0, kRiverLevelMask.size() - text.size(), ' ');
    return text;
}


namespace {

constexpr int kLevelCol = 2;         // the only column that takes the current cell
constexpr int kPitchChars = 8;       // width of the pitch field
constexpr float kFinestPitch = 0.1f; // min: a pitch below this is the calculation pitch
constexpr int16_t kDialogCancelled = 1;

const std::string kOpenTitle = "河川水位ファイルの入力";
const std::string kSaveTitle = "河川水位ファイルの出力";

// `text` right-aligned in `width` characters by blanks in front; a longer text keeps its last
// `width` characters, as the fixed-width field shows it.
std::string RightInWidth(const std::string& text, int width)
{
    const auto w = static_cast<std::size_t>(width);
    if (text.size() >= w) return text.substr(text.size() - w);
    return std::string(w - text.size(), ' ') + text;
}

}  // namespace

RiverLevelGrid::RiverLevelGrid(Model& m, Prompt& prompt, FileChooser& files) : m_(m), prompt_(prompt), files_(files) {}

// --- the series ---------------------------------------------------------------------------------

int RiverLevelGrid::count() const
{
    // A pond outside the table counts as 0. The limit is applied before the cast, so a huge stored
    // value cannot overflow the int.
    const float c = m_.RiverLevelCount.inBounds({st(), p()}) ? m_.RiverLevelCount(st(), p()) : 0.0f;
    if (!std::isfinite(c) || !(c > 0)) return 0;
    return static_cast<int>(std::min<double>(RoundHalfEven(c), kRiverLevelMaxCount));
}

void RiverLevelGrid::setCount(int n) { m_.RiverLevelCount(st(), p()) = static_cast<float>(n); }

double RiverLevelGrid::level(int k) const { return m_.RiverLevels.valueOr(0.0, st(), p(), k); }

void RiverLevelGrid::setLevel(int k, double value)
{
    // Writing needs the slot to exist, while level() reads 0 past the end without growing the
    // store.
    m_.RiverLevels.growLast(k);
    m_.RiverLevels(st(), p(), k) = value;
}

void RiverLevelGrid::zeroAfter(int k)
{
    // Dimension 3 is the level index. With k = 3 and a store up to 10, levels 4..10 become 0; k =
    // 0 clears from level 1, and k at the end does nothing.
    const int last = m_.RiverLevels.ubound(3);
    if (k < last) m_.RiverLevels.fillLast(0.0, std::max(k + 1, 1), last, st(), p());
}

// --- the grid -----------------------------------------------------------------------------------

void RiverLevelGrid::build()
{
    // Held by reference, so the DeltaT put in place of 0 is stored in the model, where timeText
    // and pitchText read it.
    float& pitch = m_.RiverLevelPitch(st(), p());
    if (pitch == 0) pitch = m_.DeltaT;
    int rows = m_.RiverLevelGridRows;
    if (const std::optional<int32_t> needed = RiverLevelRows(m_, st(), p(), pitch)) rows = *needed;
    // every level of the series has its row, also when the pitch asks for fewer
    rows = std::max({rows, count(), 0});
    // Must be stored before the recount below, which scans rows() and so reads this value.
    m_.RiverLevelGridRows = rows;
    m_.RiverLevels.growLast(rows);
    // A count already above 0 is left alone, so a series ending in zero levels keeps its length.
    if (count() == 0) recount();
    // A build shows a level in each row, zeros after the count included; redraw is what cuts the
    // column back to the count.
    shownUpTo_ = rows;
    cell_ = {1, kLevelCol};
    build_ = true;
    fill_ = true;
}

int RiverLevelGrid::rows() const { return std::max(m_.RiverLevelGridRows, 0); }

std::string RiverLevelGrid::timeText(int row) const
{
    // Row 1 is time 0: at a pitch of 10, row 4 shows 30.
    const float minutes = static_cast<float>(row - 1) * m_.RiverLevelPitch(st(), p());
    return FormatR(minutes, kRiverLevelTimeMask);
}

std::string RiverLevelGrid::levelText(int row) const
{
    if (row < 1 || row > shownUpTo_) return {};
    return RiverLevelCellText(level(row));
}

// Reading the flag also clears it, so one request leads to one rebuild; a second call answers
// false until build() runs again.
bool RiverLevelGrid::takeBuild() { return std::exchange(build_, false); }
bool RiverLevelGrid::takeFill() { return std::exchange(fill_, false); }
std::pair<int, int> RiverLevelGrid::currentCell() const { return cell_; }

// --- the pitch field ----------------------------------------------------------------------------

std::string RiverLevelGrid::pitchText() const
{
    return RightInWidth(VbFormat(m_.RiverLevelPitch(st(), p()), ""), kPitchChars);
}

std::string RiverLevelGrid::pitchFocusText() const { return Trim(pitchText()); }

void RiverLevelGrid::pitchLeft(const std::string& text)
{
    // Narrowed to float before the comparison: a typed 0.1 then equals kFinestPitch and is
    // accepted, whereas 0.1 as a double lies just below 0.1f.
    float pitch = static_cast<float>(NumericRule::Parse(text));
    if (!std::isfinite(pitch) || !(pitch >= kFinestPitch)) pitch = m_.DeltaT;
    if (pitch > 0 && !RiverLevelRows(m_, st(), p(), pitch)) {
        // the grid could not hold the series at that pitch: the former pitch and its rows stay
        prompt_.refuse(kRiverLevelPitchTooFine);
        return;
    }
    // Stored first because build() takes the pitch from the model. Levels stay with their row
    // numbers, so their times change: going from 10 to 20 moves the level of row 4 from 30 to 60.
    m_.RiverLevelPitch(st(), p()) = pitch;
    build();
}

// --- the level cells ----------------------------------------------------------------------------

void RiverLevelGrid::touched(int row)
{
    if (row >= 1 && row <= rows()) picked_ = row;
}

GridCellRule RiverLevelGrid::rule(int row) const
{
    NumericRule numbers{kRiverLevelMask, NumericStorage::Double};
    numbers.refuseOutside(kRiverLevelRange.accepted, std::string(kRiverLevelRange.message));
    return GridCellRule{std::move(numbers), "No." + std::to_string(row) + " 河川水位(m)"};
}

std::string RiverLevelGrid::storeCell(int row, const std::string& text)
{
    if (row < 1 || row > rows()) return text;
    picked_ = row;
    const double value = NumericRule::Parse(text);
    // A value that is not finite leaves the stored level, and the text returned below then puts
    // that level back in the cell.
    if (std::isfinite(value)) setLevel(row, value);
    recount();
    return RiverLevelCellText(level(row));
}

std::optional<int> RiverLevelGrid::enterMove(int row) const
{
    if (row >= 1 && row < rows()) return row + 1;
    return std::nullopt;
}

void RiverLevelGrid::clearCell(int row)
{
    // No recount here, so a cut over several cells is counted once, in cellsChanged.
    if (row >= 1 && row <= rows()) setLevel(row, 0.0);
}

void RiverLevelGrid::pasteCell(int row, const std::string& text)
{
    if (row < 1 || row > rows()) return;
    const double value = NumericRule::Parse(text);
    if (std::isfinite(value)) setLevel(row, value);
}

void RiverLevelGrid::cellsChanged()
{
    // Counted before the rebuild, since build() recounts only when the count is 0.
    recount();
    build();
}

void RiverLevelGrid::recount()
{
    // Scanned from the bottom, so zeros between levels still count: 1.2, 0, 0.8, 0 gives 3.
    for (int k = rows(); k >= 1; --k) {
        if (level(k) != 0) {
            setCount(k);
            return;
        }
    }
}

// --- the commands -------------------------------------------------------------------------------

void RiverLevelGrid::erase()
{
    if (!prompt_.askYesNo(kRiverLevelClearQuestion)) return;
    zeroAfter(0);
    m_.DataChanged = 1;
    // The store now holds zeros; this limit is what makes the column appear empty instead of full
    // of 0.000000.
    shownUpTo_ = 0;
    cell_ = {1, kLevelCol};
    fill_ = true;
}

void RiverLevelGrid::insertRow()
{
    const int n = count();
    const int at = picked_ < 1 ? 1 : picked_;
    // Row n + 1 is allowed and appends a zero level; further down nothing is inserted and only the
    // column is redrawn.
    if (at <= n + 1) {
        if (n >= rows()) {
            prompt_.refuse(kRiverLevelTableFull);
            return;
        }
        picked_ = at;
        m_.RiverLevels.growLast(n + 1);
        // Runs downwards so that each level is copied before it is overwritten. With n = 3 and at
        // = 2: 4 takes 3, 3 takes 2, then row 2 becomes 0 and the count 4.
        for (int k = n + 1; k > at; --k) m_.RiverLevels(st(), p(), k) = level(k - 1);
        setLevel(at, 0.0);
        // Set directly, because recount() would drop a zero level just added at the end.
        setCount(n + 1);
        m_.DataChanged = 1;
    }
    // The touched row may lie beyond the table after a rebuild with fewer rows, hence the limit.
    cell_ = {std::min(at, std::max(rows(), 1)), kLevelCol};
    redraw();
}

void RiverLevelGrid::deleteRow()
{
    const int n = count();
    const int at = picked_ < 1 ? 1 : picked_;
    if (n >= 1 && at <= n) {
        picked_ = at;
        // Runs upwards, the reverse of insertRow: with n = 4 and at = 2, 2 takes 3, 3 takes 4,
        // then row 4 becomes 0 and the count 3.
        for (int k = at; k < n; ++k) m_.RiverLevels(st(), p(), k) = level(k + 1);
        setLevel(n, 0.0);
        setCount(n - 1);
        m_.DataChanged = 1;
    }
    cell_ = {std::min(at, std::max(rows(), 1)), kLevelCol};
    redraw();
}

void RiverLevelGrid::redraw()
{
    // Only the level column is rewritten; build_ is not raised, so rows and times stay.
    shownUpTo_ = std::min(count(), rows());
    fill_ = true;
}

FileDialogRequest RiverLevelGrid::dialog(const std::string& title) const
{
    const PathParts parts = SplitPath(kRiverLevelDefaultFile);
    FileDialogRequest request{title, {}, parts.file, kRiverLevelFileFilter};
    if (m_.DataFolder.empty()) return request;
    namespace fs = std::filesystem;
    const fs::path root(m_.DataFolder);
    // The folder part ends in "/", which would keep it from matching a directory entry's name.
    const std::string sub = parts.folder.substr(0, parts.folder.size() - 1);  // without its "/"
    // a folder or file copied from Windows may differ in case: its own spelling is proposed
    const fs::path folder = FindEntryIgnoringCase(root, sub).value_or(root / sub);
    request.folder = folder.string() + "/";
    if (const auto existing = ExistingFileIgnoringCase(folder / parts.file))
        request.fileName = existing->filename().string();
    return request;
}

void RiverLevelGrid::readFile()
{
    const std::string chosen = Trim(files_.openFile(dialog(kOpenTitle)));
    if (chosen.empty()) {
        m_.DialogErrNo = kDialogCancelled;
        return;
    }
    m_.DialogErrNo = 0;
    const PathParts parts = SplitPath(chosen);
    // Set before the read, so the name shown is that of the chosen file even when reading fails.
    fileName_ = parts.folder.empty() ? chosen : parts.file;
    if (RiverLevelRead(m_, chosen, prompt_)) {
        // the file replaces the whole series: a whole count, nothing after it
        const int n = count();
        setCount(n);
        // Must come before build(): with a count of 0, its recount would otherwise pick up levels
        // left from a longer earlier series.
        zeroAfter(n);
        // the grid follows the file's pitch; it keeps a row for every level read
        build();
    }
    // After a successful read this narrows the column, which build() opened to all rows, to the
    // levels read.
    redraw();
}

void RiverLevelGrid::writeFile()
{
    std::string chosen = Trim(files_.saveFile(dialog(kSaveTitle)));
    if (chosen.empty()) {
        m_.DialogErrNo = kDialogCancelled;
        return;
    }
    m_.DialogErrNo = 0;
    // Applied to the chosen path itself, so the write below goes to the completed name.
    EnsureExt(chosen, kRiverLevelExt);
    if (!RiverLevelWrite(m_, chosen)) {
        prompt_.refuse(kRiverLevelWriteFailed);
    }
}

std::string RiverLevelGrid::fileName() const { return fileName_; }

}  // namespace kelvo::gui
