// The channel inflow screen's rules (see kelvo2iryuryo.h).
#include "lateral/kelvo2iryuryo.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

#include "chains/pondchains.h"
#include "core/files/channelinflow.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "core/model/lateralranges.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// The flow mask when the project has none yet.
constexpr const char* kDefaultFlowFormat = "###0.000";
// Kept without its dot, because dialog() appends it to a stem that already ends in one.
constexpr const char* kInflowExtension = "ame";

// Strips the plain space character alone, not tabs or full-width blanks. Text made of spaces
// becomes empty, which fileSave() treats as a cancelled dialog.
std::string TrimBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

ChannelInflow::ChannelInflow(Model& m, Prompt& prompt, FileChooser& files) : m_(m), prompt_(prompt), files_(files) {}

// The last value number the flow table can hold. An unallocated table gives 0, so loops from 1 to
// bound() simply do not run.
int ChannelInflow::bound() const { return m_.InflowFlows.allocated() ? m_.InflowFlows.ubound(3) : 0; }

// The table may be longer than the grid, so rows are limited separately from bound().
int ChannelInflow::rows() const { return std::min(bound(), kInflowMaxRows); }

// Every code other than rainfall counts as a series, including codes that load() does not
// recognise.
bool ChannelInflow::seriesMethod() const { return m_.InflowMethod(st(), p()) != kInflowFromRain; }

// To be checked before load(), which subscripts these tables by stage and pond without a test of
// its own. The flood name has a pond subscript only.
bool ChannelInflow::usable() const
{
    return m_.InflowCount.inBounds({st(), p()}) && m_.InflowMethod.inBounds({st(), p()}) &&
           m_.InflowFlows.inBounds({st(), p(), 1}) && m_.StageFloodName.inBounds({p()}) &&
           m_.ArrivalTime.inBounds({st(), p()});
}

void ChannelInflow::load()
{
    // Taken before a missing method is replaced below, so chooseMethod() can tell a pond that came
    // in with the rainfall method from one that had none.
    entryMethod_ = m_.InflowMethod(st(), p());
    firstFlowTold_ = false;
    // Grown before a method is chosen, because chooseMethod() may clear values up to bound().
    m_.InflowFlows.growLast(kInflowMinValues);
    if (m_.InflowMethod(st(), p()) == 0) m_.InflowMethod(st(), p()) = kInflowFromRain;
    // The prefix leaves room for more integer digits: the default mask becomes "######0.000".
    flowMask_ = "###" + (m_.FlowFormat.empty() ? std::string(kDefaultFlowFormat) : m_.FlowFormat);
    // Read again after the default was set. The alternative series code is turned into the plain
    // one by chooseMethod(); an unknown code is only displayed and stays in the model.
    const int16_t method = m_.InflowMethod(st(), p());
    if (method == kInflowFromRain) chooseMethod(kInflowFromRain);
    else if (method == kInflowSeries || method == kInflowSeriesAlt) chooseMethod(kInflowSeries);
    else showMethod();
}

void ChannelInflow::showMethod()
{
    const int16_t method = m_.InflowMethod(st(), p());
    state_.setChecked("Option1", method == kInflowFromRain);
    state_.setChecked("Option2", method == kInflowSeries || method == kInflowSeriesAlt);
    state_.show("Command2", method != kInflowFromRain);
    state_.show("Frame3", method != kInflowFromRain);
}

// The frame's caption is the inflow file's path, so this has to run again whenever that path
// changes.
void ChannelInflow::showHeader()
{
    state_.setText("Label1", kArrivalHead + VbFormat(m_.ArrivalTime(st(), p()), kInflowPitchMask) + kArrivalTail);
    state_.setText("Frame3", m_.InflowFilePath(st(), p()));
}

// Runs both from load() and on a user's choice, so its changes to the model also happen on
// opening: the rainfall method drops the flood name and the file path each time.
void ChannelInflow::chooseMethod(int method)
{
    const int s = st(), q = p();
    if (method == kInflowFromRain) {
        m_.InflowMethod(s, q) = kInflowFromRain;
        m_.StageFloodName(q).clear();
        m_.InflowFilePath(s, q).clear();
    } else {
        // A hydrograph left from the rainfall method is no hydrograph of this pond.
        if (entryMethod_ == kInflowFromRain) {
            m_.InflowCount(s, q) = 0;
            m_.InflowFlows.fillLast(0.0, 1, bound(), s, q);
        }
        m_.InflowMethod(s, q) = kInflowSeries;
        // Only a missing pitch is filled in. Halves round to the even number, so an arrival time
        // of 12.5 gives 12, and next() then refuses it because the two differ.
        if (m_.InflowPitch(s, q) == 0)
            m_.InflowPitch(s, q) = static_cast<int16_t>(RoundHalfEven(m_.ArrivalTime(s, q)));
    }
    showMethod();
    showHeader();
}

// Moves the focus only; the method itself is changed by chooseMethod().
void ChannelInflow::methodMouseUp(int method)
{
    if (method == kInflowFromRain) {
        focus_ = "Command21";
        return;
    }
    current_ = 1;
    focus_ = "fa";
}

std::string ChannelInflow::cellText(int row, int col) const
{
    if (row < 0 || row >= rows()) return {};
    switch (col) {
    case kInflowColNo: return FormatR(static_cast<double>(row + 1), kInflowNoMask);
    // Row 0 is time 0: with a pitch of 10, row 3 shows 30. Times are computed on display, so a new
    // pitch changes the whole column without touching the flows.
    case kInflowColTime: return FormatR(static_cast<double>(row) * m_.InflowPitch(st(), p()), kInflowTimeMask);
    case kInflowColFlow:
        // Rows after the count are blank, which separates them from a zero flow inside the
        // hydrograph.
        if (row + 1 > m_.InflowCount(st(), p())) return {};
        return FormatR(m_.InflowFlows(st(), p(), row + 1), flowMask_);
    default: return {};
    }
}

// The count is the position of the last non-zero flow: 0, 2.5, 0, 4, 0 gives 4, the inner zero
// included. A table of zeros gives 0.
void ChannelInflow::recount()
{
    int last = 0;
    for (int k = bound(); k >= 1; --k)
        if (m_.InflowFlows(st(), p(), k) != 0) {
            last = k;
            break;
        }
    // Limited to the grid's rows, since a longer table may hold values beyond them.
    m_.InflowCount(st(), p()) = static_cast<int16_t>(std::min(last, kInflowMaxRows));
}

void ChannelInflow::commitFlow(int row, const std::string& text)
{
    if (row < 0 || row >= rows()) return;
    const int k = row + 1;
    current_ = k;
    m_.InflowFlows(st(), p(), k) = Val(text);
    // The hydrograph starts from no flow at time 0; a flow typed there is said once why it is 0.
    if (k == 1) {
        // The message depends on the value just stored, so it has to come before the reset to 0.
        // The flag is cleared by load(), so the message can appear again on the next visit.
        if (m_.InflowFlows(st(), p(), 1) != 0 && !firstFlowTold_) {
            firstFlowTold_ = true;
            prompt_.message(kFirstFlowZeroMessage);
        }
        m_.InflowFlows(st(), p(), 1) = 0;
    }
    recount();
}

std::optional<GridCellRule> ChannelInflow::cellRule(int row, int col) const
{
    // The number and time columns are computed, so they have no input rule.
    if (col != kInflowColFlow) return std::nullopt;
    // The storage type is taken from the table's own element type, with reference and const
    // removed, so the rule follows if that type changes.
    NumericRule rule(flowMask_, StorageOf<std::remove_cvref_t<decltype(m_.InflowFlows(st(), p(), 1))>>());
    rule.refuseOutside(kInflowFlowRange.accepted, std::string(kInflowFlowRange.message));
    return GridCellRule{std::move(rule), "No." + std::to_string(row + 1) + " 流量(m3/s)"};
}

void ChannelInflow::cutCell(int row, int col)
{
    // No recount here: cells are cleared one at a time, and afterClipboard() counts once when the
    // whole range is done.
    if (writable(row, col)) m_.InflowFlows(st(), p(), row + 1) = 0;
}

void ChannelInflow::pasteCell(int row, int col, const std::string& text)
{
    // Cells that writable() rejects are skipped without a message, so the rest of a pasted block
    // still goes in.
    if (writable(row, col)) m_.InflowFlows(st(), p(), row + 1) = Val(text);
}

void ChannelInflow::afterClipboard(int lastRow)
{
    // A negative row means that no cell was reached, and the current value stays where it was.
    if (lastRow >= 0) current_ = lastRow + 1;
    recount();
}

void ChannelInflow::nameTyped(const std::string& text) { m_.StageFloodName(p()) = text; }

FieldRows ChannelInflow::fields()
{
    // A function rather than fixed subscripts, so stage and pond are worked out when it is called.
    // It captures this object, as does the Enter handler, so the rows must not be used after it is
    // gone.
    auto here = [this] { return std::array{st(), p()}; };
    NumericRule rule(kInflowPitchMask);
    rule.setTypingLimit(4);
    rule.setBeepOnRefusal(false);
    rule.refuseOutside(kInflowPitchRange.accepted, std::string(kInflowPitchRange.message));
    FieldRows rows;
    rows.push_back(FieldRow("Text2", std::move(rule), BindCell(m_.InflowPitch, here))
                       .onEnter([this] {
                           current_ = 1;
                           return std::string("fa");
                       })
                       .refocusOnRefusal(false));
    return rows;
}

void ChannelInflow::insertRow()
{
    const int at = currentValue(), n = bound();
    // Value numbers start at 1; on the table's last value nothing happens, without a message.
    if (at > n - 1) return;
    int16_t& count = m_.InflowCount(st(), p());
    if (count >= n) {
        prompt_.refuse(kInflowTableFullMessage);
        return;
    }
    ++count;
    // Runs from the end downwards so that each value is copied before it is overwritten. Inserting
    // at 2 in 0, 2, 5 gives 0, 0, 2, 5.
    for (int k = count; k >= at + 1; --k) m_.InflowFlows(st(), p(), k) = m_.InflowFlows(st(), p(), k - 1);
    m_.InflowFlows(st(), p(), at) = 0;
    m_.DataChanged = kFlagOn;
    focus_ = "fa";
}

void ChannelInflow::deleteRow()
{
    const int at = currentValue(), n = bound();
    if (at > n - 1) return;
    int16_t& count = m_.InflowCount(st(), p());
    // Only a value of the hydrograph is deleted.
    if (at > count) {
        prompt_.refuse(kNoInflowRowMessage);
        return;
    }
    // Runs upwards, the reverse of insertRow(). Deleting value 2 of 0, 2, 5, 3 gives 0, 5, 3, with
    // the old 3 still in place 4.
    for (int k = at; k <= count - 1; ++k) m_.InflowFlows(st(), p(), k) = m_.InflowFlows(st(), p(), k + 1);
    --count;
    // Clears the place just vacated; a leftover value there would be picked up by the next
    // recount().
    m_.InflowFlows(st(), p(), count + 1) = 0;
    m_.DataChanged = kFlagOn;
    focus_ = "fa";
}

void ChannelInflow::clearFlows()
{
    if (!prompt_.askYesNo(kClearInflowQuestion)) return;
    // Clears up to bound() rather than to the count, so that recount() finds nothing further down.
    m_.InflowFlows.fillLast(0.0, 1, bound(), st(), p());
    m_.InflowCount(st(), p()) = 0;
    m_.DataChanged = kFlagOn;
    current_ = 1;
    focus_ = "fa";
}

FileDialogRequest ChannelInflow::dialog()
{
    // Serves both opening and saving. The last folder and name are tried first, then the data
    // folder and a name made from the pond's file; the name stays empty when the pond has none.
    std::string folder, file;
    if (LastDirExists(m_.DataFolder, kLastDirChannelInflow)) {
        const LastDir last = ReadLastDir(m_.DataFolder, kLastDirChannelInflow);
        folder = last.folder;
        // The reader's stand-in for a missing name is a data file's.
        file = last.file == kLastDirDefaultFile ? std::string() : last.file;
    }
    if (folder.empty()) folder = DataFilesFolder(m_.DataFolder);
    // without a file used before: the pond's own name as a channel inflow file (never a wildcard)
    if (file.empty() && m_.PondFilePath.inBounds({st(), p()})) {
        const std::string pond = SplitPath(m_.PondFilePath(st(), p())).file;
        const PathParts ext = SplitExt(pond);
        if (!pond.empty()) file = (ext.folder.empty() ? pond + "." : ext.folder) + kInflowExtension;
    }
    return FileDialogRequest{{}, folder, file, kInflowFileFilter};
}

// The folder and name of the file last used, in the shared values and in the last-folder file.
static void RememberFile(Model& m, Prompt& prompt, const std::string& path)
{
    const PathParts parts = SplitPath(path);
    m.ProjectFolder = parts.folder;
    // A path without a folder part is itself the title. The shared values are set before the write
    // below, so they hold even when that fails and a message appears.
    m.ProjectFileTitle = parts.folder.empty() ? path : parts.file;
    if (!WriteLastDir(m.DataFolder, kLastDirChannelInflow, m.ProjectFolder, m.ProjectFileTitle))
        prompt.message(kAmeLastDirFailed + std::string(kLastDirChannelInflow));
}

bool ChannelInflow::fileInput()
{
    const std::string chosen = files_.openFile(dialog());
    if (chosen.empty()) return false;
    // Reached only with a chosen file, so cancelling leaves the previous error number alone.
    m_.DialogErrNo = 0;
    // A refused file changes nothing.
    if (!ReadChannelInflowFile(m_, chosen, st(), p(), prompt_)) return false;
    // The path is recorded only after the file has been read, so it names the file the flows came
    // from.
    m_.InflowFilePath(st(), p()) = chosen;
    RememberFile(m_, prompt_, chosen);
    MarkEntryUnsaved(m_);
    m_.DataChanged = kFlagOn;
    showHeader();
    current_ = 1;
    focus_ = "fa";
    return true;
}

bool ChannelInflow::fileSave()
{
    std::string path = TrimBlanks(files_.saveFile(dialog()));
    if (path.empty()) return false;
    m_.DialogErrNo = 0;
    // A name typed without an extension gets the channel inflow file's.
    EnsureExt(path, kAmeExt);
    // Comes after the extension was added, so the model, the last-folder file and the caption
    // carry the name actually written. These are set before the write and remain if it fails.
    m_.InflowFilePath(st(), p()) = path;
    RememberFile(m_, prompt_, path);
    showHeader();
    if (!WriteChannelInflowFile(m_, path, st(), p())) {
        prompt_.refuse(kAmeSaveFailed + path);
        return false;
    }
    focus_ = "Command21";
    return true;
}

RouteTarget ChannelInflow::nextTarget() const
{
    // The same choice of screen as in next(), but without its checks and its clearing; change the
    // two together.
    return RouteTarget(seriesMethod() ? kSideWeirScreen : kRainfallScreen);
}

// An empty result means that the screen stays open after a message.
std::optional<Route> ChannelInflow::next()
{
    const int s = st(), q = p();
    if (!seriesMethod()) {
        // The inflow follows from the rainfall: no entered hydrograph stays behind.
        m_.InflowFlows.fillLast(0.0, 1, bound(), s, q);
        return Route::next(kRainfallScreen);
    }
    // Counted afresh before the checks, because an inserted row raises the count even when it
    // leaves a zero at the end: 0, 2, 0 counted as 3 becomes 2.
    recount();
    // Both sides are compared as floats, so a whole-number pitch passes only when the arrival time
    // is exactly that number: 10 against 10.0 passes, 12 against 12.5 does not.
    if (static_cast<float>(m_.InflowPitch(s, q)) != m_.ArrivalTime(s, q)) {
        prompt_.refuse(kPitchNotArrivalMessage);
        return std::nullopt;
    }
    // A count of 1 would mean the time 0 value alone, so at least one later non-zero flow is
    // needed.
    if (m_.InflowCount(s, q) <= 1) {
        prompt_.refuse(kNoChannelInflowMessage);
        return std::nullopt;
    }
    // Nothing after the hydrograph's last value stays (the table keeps its size: other ponds share it).
    m_.InflowFlows.fillLast(0.0, m_.InflowCount(s, q) + 1, bound(), s, q);
    return Route::next(kSideWeirScreen);
}

Route ChannelInflow::back() const
{
    if (m_.GuidelineInfiltration == kGuidelineSimpleSheet) return Route::back(kBasinScreen);
    if (m_.GuidelineInfiltration == kGuidelineSheet) return Route::back(kBasinGuidelineScreen);
    return Route::menu();  // no basin screen to go back to: out of the chain
}

Route ChannelInflow::first() const
{
    // Both conditions are needed for the first route; the lateral product starts at the file
    // dialog even for a pond-chain job.
    if (m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain) return Route::first(kZInputScreen);
    return Route::first(kFileDialogScreen);
}

Route ChannelInflow::menu() const { return Route::menu(); }

std::string ChannelInflow::takeFocus()
{
    std::string f;
    // Swapping empties the stored name, so a focus request is handed over once and a second call
    // returns an empty string.
    f.swap(focus_);
    return f;
}

}  // namespace kelvo::gui
