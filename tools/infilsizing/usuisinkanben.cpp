// The infiltration-facility sizing screen without widgets (see usuisinkanben.h).
#include "tools/infilsizing/usuisinkanben.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/files/infiltools.h"
#include "core/files/recordcheck.h"
#include "core/format/formatr.h"
#include "core/vb/vbtext.h"
#include "gui/headless/numericrule.h"
#include "printframe/kprinter.h"
#include "tools/infilsizing/infilsizingcalc.h"

namespace kelvo::gui {

namespace {

constexpr int16_t kResultPrintOff = 2;  // ResultPrintOn: the results are not printed
constexpr int kTargetChars = 9;          // Text1 holds at most this many characters

// The four heading rows of each column; rows 1..3 are the same text, so that equal cells merge.
const std::array<std::array<const char*, 2>, kSizingGridCols> kHeadings = {{
    {"       No", "       No"},
    {"                              土地利用", "                              土地利用"},
    {"流域面積", "          無処理区域  (ha)"},
    {"流域面積", "浸透処理     区域   (ha)"},
    {"浸透施設数量", "  浸 透      ﾄﾚﾝﾁ　 (m)"},
    {"浸透施設数量", "  浸 透      ま す    (個)"},
    {"浸透施設数量", "  透水性      舗装    (㎡)"},
    {"単位設計浸透量", " 浸 透    ﾄﾚﾝﾁ  (m3/hr/m)"},
    {"単位設計浸透量", " 浸 透   ま す  (m3/hr/個)"},
    {"単位設計浸透量", " 透水性   舗装  (m3/hr/㎡)"},
    {"          設計浸透量     (m3/hr)", "          設計浸透量     (m3/hr)"},
}};

// The total labels: Label6_0 the untreated area, Label7_0..Label7_4 the treated area, the three
// quantities and the design infiltration, Label7_5 the total area.
constexpr const char* kTotalUntreated = "Label6_0";
// The order is that of the grid columns from the treated area on; showState fills the labels by
// index, each with the mask of its quantity.
constexpr const char* kTotalLabels[] = {"Label7_0", "Label7_1", "Label7_2", "Label7_3", "Label7_4"};
constexpr const char* kTotalArea = "Label7_5";

ToolFileKind SizingFileKind()
{
    return {kLastDirInfilSizing, kSizingFileFilter, kSizingExtension, kSizingOpenPattern, kSizingDefaultFile};
}

// The target and the values of the rows read, each judged as its field judges it; a row's value
// is named by its row ("No.2の透水性舗装(㎡)は...").
std::vector<RecordValue> SizingRecordValues(const UsuiKanbnTool& t)
{
    std::vector<RecordValue> values{{t.KanbnTarget, SizingTargetRefusal}};
    for (int k = 1; k <= t.KanbnRowCount; ++k) {
        // The order must be that of grid columns 2..9, because cells[col - 2] is paired with the
        // column number that SizingCellRefusal uses for its rule and its caption.
        const double cells[] = {t.KanbnUntreatedArea(k), t.KanbnTreatedArea(k), t.KanbnTrenchLength(k),
                                t.KanbnBasinCount(k),   t.KanbnPavementArea(k), t.KanbnQoTrench(k),
                                t.KanbnQoBasin(k),      t.KanbnQoPavement(k)};
        for (int col = 2; col <= kSizingLastInputCol; ++col)
            values.push_back({cells[col - 2], [k, col](double v) -> std::optional<std::string> {
                                  // The row and column are captured by value, since the check runs
                                  // after both loops have ended.
                                  const std::optional<std::string> refusal = SizingCellRefusal(col, v);
                                  if (!refusal) return std::nullopt;
                                  return "No." + std::to_string(k) + "の" + *refusal;
                              }});
    }
    return values;
}

}  // namespace

std::string SizingHeading(int row, int col)
{
    if (row < 0 || row >= kSizingHeadRows || col < 0 || col >= kSizingGridCols) return {};
    // The table is indexed by column first. Heading row 0 takes the group text and each later
    // heading row the column's own text.
    return kHeadings[static_cast<std::size_t>(col)][row == 0 ? 0 : 1];
}

std::string SizingColumnMask(int col, const std::string& areaFormat)
{
    // The areas follow the mask of the settings, and the basin count must be tested before the
    // range of columns that contains it. The number and land-use columns have no mask and get "".
    if (col == 2 || col == 3) return SizingAreaMask(areaFormat);
    if (col == kSizingColBasinCount) return kSizingCountMask;
    if (col >= 4 && col <= kSizingColRowQ) return kSizingValueMask;
    return {};
}

// The callback given to rule_ sets the intensity to 0, which keeps next() from opening the
// preview. It refers to the model itself, so the model must outlive the screen.
UsuiSinKanben::UsuiSinKanben(Model& m, Prompt& prompt, FileChooser& files, Preview preview)
    : m_(m),
      prompt_(prompt),
      file_(m, prompt, files, SizingFileKind()),
      preview_(std::move(preview)),
      state_(std::make_unique<ScreenState>()),
      rule_(m, [&m] { m.KanbnIntensity = 0; })
{
}

void UsuiSinKanben::load()
{
    // The flags are reset first, then the record is filled, and calculate() comes last because it
    // derives the row count and the totals from that record and shows them.
    calcDone_ = false;
    m_.DataChanged = 0;
    readRemembered();
    currentRow_ = 1;
    calculate();
}

void UsuiSinKanben::readRemembered()
{
    // The tool's data of this run (opened, saved, or typed and calculated) is what the screen shows
    // again: a visit changes no input and no result.
    if (!m_.KanbnFilePath.empty()) {
        file_.keep(m_.KanbnFilePath);
        return;
    }
    // Rows in use without a file path are values typed in this run; reading the remembered file
    // here would overwrite them.
    if (m_.KanbnRowCount != 0) return;
    if (file_.readRemembered([this](const std::string& path) { return readFile(path); })) m_.KanbnFilePath = file_.path();
}

bool UsuiSinKanben::readFile(const std::string& path)
{
    // The copy takes only the tool's part of the model and must be made before the rows are
    // emptied, as it is what a refused file is undone with.
    const UsuiKanbnTool before = m_;
    // Emptying first keeps rows of the previous data from remaining beneath those of a shorter
    // file.
    SizingEmptyAll(m_);
    if (UsuiKanbnRead(m_, path, prompt_) &&
        CheckRecord(SizingRecordValues(m_), prompt_, RecordRefusalHead(path, kUsuiRefusalHead)))
        return true;
    // The cast limits the assignment to the tool's record, so the other data of the model is not
    // touched. Inputs, totals and row count return together to their state before the read.
    static_cast<UsuiKanbnTool&>(m_) = before;
    return false;
}

FieldRows UsuiSinKanben::fields()
{
    NumericRule target(kSizingValueMask);
    target.setTypingLimit(kTargetChars)
        .refuseUnless([](double v) { return !(v < *kSizingTargetAccepted.min); }, kSizingTargetMessage);
    FieldRows rows;
    rows.push_back(FieldRow(kSizingTargetField, std::move(target),
                            BindThrough<double>([this] { return m_.KanbnTarget; },
                                                [this](double v) {
                                                    // The comparison has to precede the assignment, as
                                                    // afterwards both values would be equal and no
                                                    // change would be noticed.
                                                    if (v != m_.KanbnTarget) changed();
                                                    m_.KanbnTarget = v;
                                                    if (!(v < *kSizingTargetAccepted.min)) calculate();
                                                }))
                       .onEnter([this] {
                           // Enter in the target field leads to the grid, and gridMove_ names the
                           // cell to go to: the land use of the first data row.
                           gridMove_ = std::pair{kSizingHeadRows, kSizingColLandUse};
                           return std::string(kSizingGrid);
                       }));
    return rows;
}

double& UsuiSinKanben::valueAt(int k, int col)
{
    // The switch is written once, in the const overload. Casting the const away is allowed because
    // this overload runs on an object that is not const.
    return const_cast<double&>(std::as_const(*this).valueAt(k, col));
}

const double& UsuiSinKanben::valueAt(int k, int col) const
{
    switch (col) {
    case 2: return m_.KanbnUntreatedArea(k);
    case 3: return m_.KanbnTreatedArea(k);
    case 4: return m_.KanbnTrenchLength(k);
    case 5: return m_.KanbnBasinCount(k);
    case 6: return m_.KanbnPavementArea(k);
    case 7: return m_.KanbnQoTrench(k);
    case 8: return m_.KanbnQoBasin(k);
    case 9: return m_.KanbnQoPavement(k);
    // Every other column yields the calculated row value. The land use is text and has no number
    // here, so callers must handle that column before calling.
    default: return m_.KanbnRowQ(k);
    }
}

std::string UsuiSinKanben::cellText(int row, int col) const
{
    if (row < kSizingHeadRows) return SizingHeading(row, col);
    // Grid rows include the headings, data rows count from 1. With four heading rows, grid row 4
    // is data row 1. The other cell methods use the same conversion.
    const int k = row - (kSizingHeadRows - 1);
    if (k < 1 || k > kUsuiKanbnRows || col < 0 || col >= kSizingGridCols) return {};
    if (col == 0) return std::to_string(k);
    const bool inUse = k <= m_.KanbnRowCount;
    if (col == kSizingColLandUse) return m_.KanbnLandUse(k);
    const double v = valueAt(k, col);
    // The row value is shown as 0.000 for an empty row between rows in use, but left blank after
    // the last one.
    if (col == kSizingColRowQ) return inUse ? FormatR(v, kSizingValueMask) : std::string();
    // A value the rows in use do not reach (a negative one after the last row) stays visible.
    return inUse || v != 0 ? FormatR(v, SizingColumnMask(col, m_.AreaFormat)) : std::string();
}

void UsuiSinKanben::commitCell(int row, int col, const std::string& text)
{
    const int k = row - (kSizingHeadRows - 1);
    if (k < 1 || k > kUsuiKanbnRows) return;
    // The row is remembered even if the value is refused below, and insertRow() and deleteRow()
    // act on it.
    currentRow_ = k;
    if (col == kSizingColLandUse) {
        if (m_.KanbnLandUse(k) != text) changed();
        m_.KanbnLandUse(k) = text;
    } else if (col >= 2 && col <= kSizingLastInputCol) {
        const double v = Val(text);
        // A refused value is not stored. showState() alone is enough then, since the inputs and
        // the results are as before.
        if (const std::optional<std::string> refusal = SizingCellRefusal(col, v)) {
            prompt_.message(*refusal);
            showState();
            return;
        }
        double& cell = valueAt(k, col);
        // Old and new value are compared in single precision, so a difference only a double can
        // hold is stored without counting as a change. Typing 0.1 over 0.10000000149 does not mark
        // the data as changed.
        const float before = static_cast<float>(cell);
        cell = v;
        if (static_cast<float>(cell) != before) changed();
    }
    calculate();
}

std::optional<std::pair<int, int>> UsuiSinKanben::enterStep(int row, int col)
{
    // Enter moves right through the input columns, then to the land use of the next row. From the
    // last input cell of the last row there is no step, and nullopt is returned.
    if (col >= 1 && col < kSizingLastInputCol) return std::pair{row, col + 1};
    if (col == kSizingLastInputCol && row < kSizingGridRows - 1) return std::pair{row + 1, kSizingColLandUse};
    return std::nullopt;
}

void UsuiSinKanben::clearCell(int row, int col)
{
    const int k = row - (kSizingHeadRows - 1);
    if (k < 1 || k > kUsuiKanbnRows || col < 1 || col >= kSizingGridCols) return;
    if (col == kSizingColLandUse)
        m_.KanbnLandUse(k).clear();
    else
        valueAt(k, col) = 0;
    // Clearing only notes that something was edited. The totals are out of date until editDone()
    // runs, so a block of many cells costs a single calculation.
    edited_ = true;
}

void UsuiSinKanben::storeCell(int row, int col, const std::string& text)
{
    // Like clearCell, this works cell by cell without recalculating, so editDone() must follow the
    // last cell. Nothing is reported for a cell that is skipped.
    const int k = row - (kSizingHeadRows - 1);
    if (k < 1 || k > kUsuiKanbnRows) return;
    if (col == kSizingColLandUse)
        m_.KanbnLandUse(k) = text;
    else if (col >= 2 && col <= kSizingLastInputCol && SizingCellRefusal(col, Val(text)))
        return;  // a pasted value the column refuses is left out, as a typed one is refused
    else if (col >= 2 && col <= kSizingLastInputCol)
        valueAt(k, col) = Val(text);
    else
        return;
    edited_ = true;
}

void UsuiSinKanben::editDone()
{
    // changed() is called once for the whole block, and not at all when every cell was skipped.
    // The calculation runs in either case.
    if (edited_) changed();
    edited_ = false;
    calculate();
}

bool UsuiSinKanben::insertRow()
{
    const int row = currentRow_ < 1 ? 1 : currentRow_;
    if (!SizingInsertRow(m_, row)) {
        // An insertion fails for two reasons only: the row lies after the count, which passes
        // silently, or the table is full, which beeps.
        if (row <= m_.KanbnRowCount) prompt_.beep();  // the 20 rows are all in use
        return false;
    }
    changed();
    calculate();
    return true;
}

bool UsuiSinKanben::deleteRow()
{
    if (!SizingDeleteRow(m_, currentRow_ < 1 ? 1 : currentRow_)) return false;
    changed();
    // The count is worked out again here and can drop further than by one. With data in rows 1 and
    // 4, deleting row 4 leaves a count of 3, which calculate() turns into 1.
    calculate();
    return true;
}

bool UsuiSinKanben::clearValues()
{
    if (!prompt_.askYesNo(kSizingClearQuestion)) return false;
    // The target is kept. The row count still has its old value at this point and becomes 0 in
    // calculate().
    SizingEmptyAll(m_);
    changed();
    calculate();
    currentRow_ = 1;
    gridMove_ = std::pair{kSizingHeadRows, kSizingColLandUse};
    return true;
}

bool UsuiSinKanben::changesSettled()
{
    // True means the caller may go on. Cancel returns false, and so does a save that did not take
    // place, so open(), menu() and next() stop without losing the edits.
    if (m_.DataChanged != kFlagOn) return true;
    const Prompt::Answer answer = prompt_.askYesNoCancel(kSizingSaveQuestion);
    if (answer == Prompt::Answer::Cancel) return false;
    if (answer == Prompt::Answer::Yes) return save();
    // Answering no drops only the mark of unsaved changes; the typed values stay in the record and
    // are still used by the caller's next steps.
    noSave();
    return true;
}

bool UsuiSinKanben::open()
{
    if (!changesSettled()) return false;
    const ToolFileOpened opened = file_.open([this](const std::string& path) { return readFile(path); });
    if (opened == ToolFileOpened::Cancelled) return false;
    if (opened == ToolFileOpened::Refused) {
        // readFile() has put the former record back, so this calculates and shows the former data
        // again. The remembered path and the current row stay as they were.
        calculate();
        return false;
    }
    // readRemembered() tests this path on the next visit: when it is set, the data in memory is
    // shown again and the file is not read.
    m_.KanbnFilePath = file_.path();
    currentRow_ = 1;
    calculate();
    rule_.edited();  // the file's rows are new inputs
    return true;
}

bool UsuiSinKanben::save()
{
    // The path is taken over only after a successful write, so a failed or cancelled save leaves
    // the earlier file name in place.
    if (!file_.save([this](const std::string& path) { return UsuiKanbnWrite(m_, path); })) return false;
    m_.KanbnFilePath = file_.path();
    showState();
    return true;
}

void UsuiSinKanben::noSave()
{
    m_.DataChanged = 0;
    showState();
}

bool UsuiSinKanben::targetReached() const { return SizingTargetReached(m_); }

std::string UsuiSinKanben::resultLine() const { return SizingResultLine(m_, m_.AreaFormat); }

bool UsuiSinKanben::checkedCalculation()
{
    // The stored results may be older than the inputs, so they are calculated afresh before being
    // judged.
    calculate();
    if (const std::string missing = SizingMissingInput(m_); !missing.empty()) {
        prompt_.message(missing);
        return false;
    }
    return true;
}

std::optional<Route> UsuiSinKanben::menu()
{
    if (!changesSettled()) return std::nullopt;
    if (!calcDone_) calculate();
    // The outcome of the check does not hold the user back: the route to the menu is returned even
    // when a message was shown. Only changesSettled() can keep the screen open.
    rule_.leave([this] { return checkedCalculation(); });
    return Route::menu();
}

std::optional<Route> UsuiSinKanben::next()
{
    if (!changesSettled()) return std::nullopt;
    // calcDone_ is also false after a calculation whose total infiltration was 0, so that case is
    // calculated once more before it is refused below.
    if (!calcDone_) calculate();
    if (const std::string missing = SizingMissingInput(m_); !missing.empty()) {
        prompt_.message(missing);
        rule_.withdraw();  // told: "ﾒﾆｭｰ" after it does not say it again
        return std::nullopt;
    }
    rule_.resulted();
    // Negative entries after the last row in use took no part in the totals, so they are removed
    // before the record goes to the preview.
    SizingEmptyRowsAfterCount(m_);
    // The intensity can be 0 although nothing is missing: Q = 0.001 over 100 ha is 0.000001 mm/hr
    // and rounds to 0.000. No preview opens then, but the screen is still left as done.
    if (m_.KanbnIntensity != 0 && m_.ResultPrintOn != kResultPrintOff && m_.KanbnRowCount != 0 && preview_)
        preview_({kPrintJobInfilSizing, kPrintSubInfilSizing});
    return Route::done();
}

void UsuiSinKanben::calculate()
{
    // The flag tells whether the total infiltration is not 0, not merely that a calculation ran.
    calcDone_ = SizingCalculate(m_);
    showState();
}

void UsuiSinKanben::showState()
{
    ScreenState& s = *state_;
    const std::string area = SizingAreaMask(m_.AreaFormat);
    s.setText(kTotalUntreated, FormatR(m_.KanbnTotalUntreated, area));
    s.setText(kTotalLabels[0], FormatR(m_.KanbnTotalTreated, area));
    s.setText(kTotalLabels[1], FormatR(m_.KanbnTotalTrench, kSizingValueMask));
    s.setText(kTotalLabels[2], FormatR(m_.KanbnTotalBasins, kSizingCountMask));
    s.setText(kTotalLabels[3], FormatR(m_.KanbnTotalPavement, kSizingValueMask));
    s.setText(kTotalLabels[4], FormatR(m_.KanbnTotalQ, kSizingValueMask));
    s.setText(kTotalArea, FormatR(m_.KanbnTotalArea, area));
    // The line is empty while SizingMissingInput refuses the results, which also clears a verdict
    // left from earlier inputs.
    s.setText(kSizingResultLabel, resultLine());
    // the file shown (read, saved or remembered), before there is one the tool's name, as the
    // preview's caption names the tool's report
    const std::string file = file_.fileName().empty() ? ToolReportOf(m_, kPrintJobInfilSizing, 0).name : file_.fileName();
    s.setText(kSizingFileLabel, " " + file);
    s.show(kSizingSaveFrame, saveFrameShown());
}

}  // namespace kelvo::gui
