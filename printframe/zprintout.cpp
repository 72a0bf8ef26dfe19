// The report-choice window's rules (see zprintout.h).
#include "printframe/zprintout.h"

#include <cstdlib>
#include <optional>

#include "core/files/hydrograph.h"
#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "core/vb/utf8.h"
#include "report/print/printdispatch.h"
#include "report/print/reportcheck.h"
#include "core/vb/vbmath.h"

namespace kelvo::gui {

namespace {

constexpr int kTicked = 1;
// The model's choice fields use 1 for yes and 2 for no, while 0 means not chosen yet; open()
// relies on this to fill in defaults without undoing an earlier choice.
constexpr int kPrint = 1, kNoPrint = 2;
constexpr int kAllCases = 1, kAdoptedCase = 2;
constexpr int kScaleGiven = 1, kScaleAuto = 2;
constexpr int kMaxHvRowsWithTable = 20;  // more used H-V rows: the graph comes without its table
constexpr int kFirstOutletItem = 5, kLastOutletItem = 8;  // items that need an outlet section
constexpr int kLevelItemsMin = 2, kLevelItemsMax = 6;
constexpr int kHintCutChars = 4;  // characters of ".dat" cut from a hint

// Height of the frame "印刷流域" (twips) for one to nine stages, and for ten.
constexpr int kGridHeightOne = 1095, kGridHeightStep = 480, kGridHeightTen = 5300;

}  // namespace

// Takes off four characters whatever the extension is: "Pond.dat" has eight and gives "Pond",
// while "a.b" has too few and gives an empty hint. The count is in UTF-8 characters, not bytes, so
// a Japanese name is not cut inside a character.
std::string PondLabelHint(const std::string& path)
{
    std::string name = SplitPath(path).file;
    if (name.empty()) name = path;  // a bare file name has no separator
    if (name.find('.') == std::string::npos) return name;
    const std::size_t chars = Utf8CharCount(name);
    return chars > kHintCutChars ? Utf8Left(name, chars - kHintCutChars) : std::string();
}

// A hook may be left empty; each call in this class tests its hook first and skips the step
// without one.
ReportChoice::ReportChoice(Model& m, Prompt& prompt, ReportItemsAvailable available, ReportChoiceHooks hooks)
    : m_(m), prompt_(prompt), available_(available), hooks_(std::move(hooks))
{
}

// --- opening -----------------------------------------------------------------------------------

bool ReportChoice::mayOpen()
{
    const std::optional<std::string> why = report::MainReportRefusal(m_);
    if (!why) return true;
    prompt_.refuse(*why);
    return false;
}

// Gives defaults to model fields that are still 0, then builds the shown state (the ...Shown_ and
// ...Disabled_ members) from the model. The lateral-mode rules come late because they override the
// item and case choices made before them.
void ReportChoice::open()
{
    const int st = m_.CurStage, p = m_.CurPond;
    m_.ReportChoiceDone = 1;
    printShown_ = false;

    if (m_.HVTableWithGraph == 0) m_.HVTableWithGraph = 1;
    // Overrides an earlier choice too: 20 used rows keep the table, 21 switch it off.
    if (m_.HvUsedRowCountBase(st, p) > kMaxHvRowsWithTable) m_.HVTableWithGraph = 2;
    if (m_.OrificeCaseMode == 0) m_.OrificeCaseMode = kAllCases;
    // Runs before the default below, so a date flag that the hook fills in is kept and only one
    // that is still 0 becomes 1.
    if (hooks_.readPrinterSettings) hooks_.readPrinterSettings(m_);
    if (m_.CoverDateFlag == 0) m_.CoverDateFlag = 1;

    // the multi-case ponds and the outlet flag
    const int n = stages();
    // Counts the ponds with more than one section case. While it is 0, the item handlers leave the
    // case option alone, as there is nothing to choose between.
    multiCasePonds_ = 0;
    bool anySection = false;
    for (int s = 1; s <= n; ++s)
        for (int q = 1; q <= m_.PondsPerStage(s); ++q) {
            if (m_.SectionCaseCount(s, q) > 1) ++multiCasePonds_;
            if (m_.SectionCaseCount(s, q) != 0) anySection = true;
        }
    // Lateral mode counts as having an outlet even when no pond has a section; otherwise one
    // section anywhere is enough.
    outletFlag_ = (m_.ProductMode == kProductLateral || anySection) ? 1 : 0;

    if (m_.ResultPrintOn == 0) m_.ResultPrintOn = kPrint;
    const int lastItem = outletFlag_ ? kReportItemCount : 7;
    for (int i = 1; i <= lastItem; ++i)
        if (flag(i) == 0) flag(i) = kPrint;
    for (int k = 1; k <= m_.SectionCaseCount(st, p); ++k)
        if (m_.CaseSelect(st, p, k) == 0) m_.CaseSelect(st, p, k) = 1;

    // default pond selection: the final pond when no upper pond is ticked
    if (!anyTicked(1, n - 1)) tickStage(n);

    resultShown_ = m_.ResultPrintOn;
    caseShown_ = multiCasePonds_ > 0 ? m_.OrificeCaseMode : 0;
    itemDisabled_.fill(false);
    for (int i = 1; i <= kReportItemCount; ++i) itemShown_[i - 1] = flag(i) == kPrint ? kPrint : kNoPrint;
    if (!outletFlag_)
        for (int i = kFirstOutletItem; i <= kLastOutletItem; ++i) {
            // The model gets a plain "no print", but the shown value is 0, so neither option of
            // the pair appears chosen.
            flag(i) = kNoPrint;
            itemShown_[i - 1] = 0;
            itemDisabled_[i - 1] = true;
        }

    // Must come before chooseScaleMode(), which copies these limits into the model when the given
    // scale has none yet.
    initial_ = report::PondAxisLimits(m_);
    if (m_.GraphScaleMode == 0) m_.GraphScaleMode = kScaleAuto;
    chooseScaleMode(m_.GraphScaleMode);

    caseDisabled_ = false;
    if (m_.ProductMode == kProductLateral) {
        // In lateral mode the outlet flag is 1, so the loop above has not switched item 5 off. A
        // current pond without a lateral outlet does it here, with "no print" shown as chosen.
        if (m_.LatOutletPresent(st, p) != 1) {
            itemDisabled_[kFirstOutletItem - 1] = true;
            flag(kFirstOutletItem) = kNoPrint;
            itemShown_[kFirstOutletItem - 1] = kNoPrint;
        }
        caseDisabled_ = true;
        caseShown_ = kAdoptedCase;
        m_.OrificeCaseMode = kAdoptedCase;
    }

    // Values outside 2 to 6 fall back to 6, so an unset 0 gives 6 as well.
    if (m_.LevelDecimals < kLevelItemsMin || m_.LevelDecimals > kLevelItemsMax) m_.LevelDecimals = kLevelItemsMax;
    decimalsShown_ = m_.LevelDecimals;
}

// --- the pond grid -------------------------------------------------------------------------------

int ReportChoice::stages() const
{
    // Rounds half to even and then clamps to 1 through kMaxStages: 2.5 gives 2, and 0 gives 1. The
    // stage loops here thus run at least once and stay within the grid.
    const int n = static_cast<int>(RoundHalfEven(m_.StageCount));
    return n < 1 ? 1 : (n > kMaxStages ? kMaxStages : n);
}

bool ReportChoice::gridShown() const { return m_.ProductMode != kProductLateral; }

// One stage gives 1095 and three give 1095 + 2 * 480 = 2055. Ten stages have their own height of
// 5300, a little less than the 5415 that the step would give.
int ReportChoice::gridHeight() const
{
    const int n = stages();
    return n == kMaxStages ? kGridHeightTen : kGridHeightOne + kGridHeightStep * (n - 1);
}

// The last stage is drawn as a single label in the slot kFinalSlot; the rows above it show one
// label for each used slot.
bool ReportChoice::finalLabel(int row, int slot) const
{
    return slot == kFinalSlot && row == stages();
}

bool ReportChoice::labelShown(int row, int slot) const
{
    if (finalLabel(row, slot)) return true;
    return row < stages() && row <= kGridRows && m_.SlotUsed(row, slot) == 1;
}

bool ReportChoice::lineShown(int row, int slot) const
{
    return !finalLabel(row, slot) && labelShown(row, slot);
}

std::string ReportChoice::labelCaption(int row, int slot) const
{
    return finalLabel(row, slot) ? kChoiceFinalPondCaption : std::to_string(slot);
}

std::string ReportChoice::labelHint(int row, int slot) const
{
    if (finalLabel(row, slot) || !labelShown(row, slot)) return {};
    const int pond = m_.SlotPond(row, slot);
    return pond > 0 ? PondLabelHint(m_.PondFilePath(row, pond)) : std::string();
}

// Slots are positions in the grid, while ticks are stored by pond number, so the slot is
// translated first. A slot without a pond gives 0 and is never ticked.
bool ReportChoice::ticked(int row, int slot) const
{
    const int pond = m_.SlotPond(row, slot);
    return pond > 0 && m_.PrintPondSelect(row, pond) == kTicked;
}

void ReportChoice::labelClick(int row, int slot)
{
    const int pond = m_.SlotPond(row, slot);
    if (pond <= 0) return;
    // A reference into the model, so the click takes effect at once. Any value other than 0 is
    // cleared, not only 1.
    int16_t& sel = m_.PrintPondSelect(row, pond);
    sel = sel == 0 ? kTicked : 0;
}

std::vector<std::string> ReportChoice::stageChoices() const
{
    std::vector<std::string> out;
    for (int s = 1; s <= stages(); ++s) out.push_back(std::to_string(s) + kStageChoiceTail);
    return out;
}

// Adds the ponds of that stage to the selection; ticks in other stages stay. A number outside the
// list does nothing.
void ReportChoice::chooseStage(int stage)
{
    if (stage >= 1 && stage <= stages()) tickStage(stage);
}

void ReportChoice::selectAll()
{
    for (int s = 1; s <= stages(); ++s) tickStage(s);
}

void ReportChoice::clearAll()
{
    for (int s = 1; s <= stages(); ++s)
        for (int q = 1; q <= m_.PondsPerStage(s); ++q) m_.PrintPondSelect(s, q) = 0;
}

// An empty range gives false. With a single stage open() asks for 1 to 0, so the final stage is
// ticked.
bool ReportChoice::anyTicked(int fromStage, int toStage) const
{
    for (int s = fromStage; s <= toStage; ++s)
        for (int q = 1; q <= m_.PondsPerStage(s); ++q)
            if (m_.PrintPondSelect(s, q) == kTicked) return true;
    return false;
}

void ReportChoice::tickStage(int stage)
{
    for (int q = 1; q <= m_.PondsPerStage(stage); ++q) m_.PrintPondSelect(stage, q) = kTicked;
}

// Run before confirming and before printing, so that clearing all ticks falls back to the final
// stage instead of an empty selection.
void ReportChoice::tickFinalWhenNone()
{
    if (!anyTicked(1, stages())) tickStage(stages());
}

// --- frame 1, items and options ------------------------------------------------------------------

// Choosing an option from code runs its click only when it was not chosen yet.
void ReportChoice::selectResult(int v)
{
    // The test also ends the chain between the handlers: chooseItem() and showNothingPrinted()
    // come through here, and a value already shown must not reset the items again.
    if (resultShown_ != v) chooseResult(v);
}

// Choosing "print" turns on item 1 only and leaves the others to resultMouseUp() or the user;
// choosing "no print" turns every item off. Either choice hides the print buttons until the next
// confirm().
void ReportChoice::chooseResult(int v)
{
    resultShown_ = v;
    printShown_ = false;
    if (v == kPrint) {
        m_.ResultPrintOn = kPrint;
        flag(1) = kPrint;
        itemShown_[0] = kPrint;
        if (!outletFlag_)
            for (int i : {5, 7, 8}) {
                flag(i) = kNoPrint;
                itemShown_[i - 1] = 0;
            }
    } else {
        m_.ResultPrintOn = kNoPrint;
        if (multiCasePonds_ > 0) caseShown_ = 0;
        for (int i = 1; i <= kReportItemCount; ++i) {
            flag(i) = kNoPrint;
            itemShown_[i - 1] = kNoPrint;
        }
    }
}

// A mouse click on "print" selects every enabled item, which chooseResult() alone does not do. It
// has no effect for "no print".
void ReportChoice::resultMouseUp(int v)
{
    if (v != kPrint) return;
    for (int i = 1; i <= kReportItemCount; ++i)
        if (itemEnabled(i)) chooseItem(i, kPrint);
}

bool ReportChoice::itemEnabled(int item) const
{
    return available_[item - 1] && !itemDisabled_[item - 1];
}

// Differs from itemEnabled(): item 5 of a lateral pond without an outlet is disabled but not
// greyed, because the outlet flag is 1 in that mode.
bool ReportChoice::itemGreyed(int item) const
{
    return !available_[item - 1] || (!outletFlag_ && item >= kFirstOutletItem && item <= kLastOutletItem);
}

std::string ReportChoice::itemCaption(int item) const
{
    if (item == 7 && m_.ProductMode == kProductLateral) return kItem7LateralCaption;
    return kReportItemCaptions[item - 1];
}

// Keeps the items and the overall result choice in step. Turning an item on also turns the result
// on, and with it item 1 if the result was off; turning the last item off switches the result off.
void ReportChoice::chooseItem(int item, int v)
{
    itemShown_[item - 1] = v;
    if (v == kPrint) {
        m_.ResultPrintOn = kPrint;
        selectResult(kPrint);
        // Set after selectResult(), because chooseResult() writes item flags itself and could
        // overwrite this one.
        flag(item) = kPrint;
        if (m_.OrificeCaseMode == 0) m_.OrificeCaseMode = kAllCases;
        if (multiCasePonds_ > 0) caseShown_ = m_.OrificeCaseMode;
        return;
    }
    flag(item) = kNoPrint;
    const bool allOff = allItemsOff();
    if (allOff) {
        showNothingPrinted();
    } else {
        if (m_.OrificeCaseMode == 0) m_.OrificeCaseMode = kAllCases;
        if (multiCasePonds_ > 0) caseShown_ = m_.OrificeCaseMode;
    }
}

bool ReportChoice::caseFrameEnabled() const { return !caseDisabled_; }

void ReportChoice::chooseCase(int v)
{
    caseShown_ = v;
    m_.OrificeCaseMode = static_cast<int16_t>(v);
}

std::string ReportChoice::coverDateCaption() const
{
    return m_.CoverDateFlag == 1 ? kCoverDateOnCaption : kCoverDateOffCaption;
}

void ReportChoice::toggleCoverDate()
{
    const int16_t before = m_.CoverDateFlag;
    // Changed before the hook runs, so the settings are written with the new value. If writing
    // fails the user is told, but the new value stays in force for this session.
    m_.CoverDateFlag = before == 2 ? 1 : 2;
    if (hooks_.writePrinterSettings) {
        std::string error;
        if (!hooks_.writePrinterSettings(m_, &error)) {
            prompt_.refuse(error.empty() ? kPrinterSettingsWriteFailed : kPrinterSettingsWriteFailed + "\r\n" + error);
        }
    }
    if (m_.CoverDateFlag != before) m_.OptionsChanged = 1;
}

std::string ReportChoice::hvTableCaption() const
{
    return m_.HVTableWithGraph == 1 ? kWithCaption : kWithoutCaption;
}

void ReportChoice::toggleHvTable()
{
    m_.HVTableWithGraph = m_.HVTableWithGraph == 1 ? 2 : 1;
}

void ReportChoice::printerSettings()
{
    if (hooks_.printerSettings) hooks_.printerSettings();
}

// --- the axis limits -----------------------------------------------------------------------------

std::string ReportChoice::initialText(int k) const
{
    // The order must match the axis numbers and kAxisMasks: k counts from 1, so k = 1 is the hour
    // maximum and k = 5 the flow maximum.
    const float values[] = {initial_.hourMax, initial_.rainMax, initial_.levelMax, initial_.levelMin, initial_.flowMax};
    return FormatR(values[k - 1], kAxisMasks[static_cast<std::size_t>(k - 1)]);
}

FieldRows ReportChoice::fields()
{
    FieldRows rows;
    for (int k = 1; k <= kAxisLimitCount; ++k) {
        NumericRule rule(kAxisMasks[static_cast<std::size_t>(k - 1)]);
        rule.setTypingLimit(6);
        // Applied to hours, rain and flow only. The level fields take zero and negative numbers,
        // and their order is checked later in limitsValid().
        auto positive = [](double v) { return v > 0; };
        if (k == kAxisHourMax) rule.refuseUnless(positive, kChoiceHourMaxMessage);
        if (k == kAxisRainMax) rule.refuseUnless(positive, kChoiceRainMaxMessage);
        if (k == kAxisFlowMax) rule.refuseUnless(positive, kChoiceFlowMaxMessage);
        // Enter leads from Text1 through the fields in turn and from the last one to Command21.
        // The bindings keep `this` and write straight into the model, so the rows must not outlive
        // this object.
        rows.push_back(FieldRow("Text" + std::to_string(k), std::move(rule),
                                BindThrough<float>([this, k] { return userLimit(k); },
                                                   [this, k](float v) { userLimit(k) = v; }))
                           .enterTo(k < kAxisLimitCount ? "Text" + std::to_string(k + 1) : std::string("Command21"))
                           .refocusOnRefusal(false));
    }
    return rows;
}

float& ReportChoice::userLimit(int k)
{
    switch (k) {
    case kAxisHourMax: return m_.GraphHourMax;
    case kAxisRainMax: return m_.GraphRainMax;
    case kAxisLevelMax: return m_.GraphLevelMax;
    case kAxisLevelMin: return m_.GraphLevelMin;
    default: return m_.GraphFlowMax;
    }
}

// Automatic scale clears all five limits. Switching back to the given scale then finds zeros and
// fills all five from the initial limits; limits the user typed survive only while hours, rain and
// flow are all nonzero. The levels are left out of that test because 0 is a valid level.
void ReportChoice::chooseScaleMode(int v)
{
    scaleShown_ = v;
    m_.GraphScaleMode = static_cast<int16_t>(v);
    if (v == kScaleGiven) {
        if (m_.GraphHourMax == 0 || m_.GraphRainMax == 0 || m_.GraphFlowMax == 0) {
            m_.GraphHourMax = initial_.hourMax;
            m_.GraphRainMax = initial_.rainMax;
            m_.GraphLevelMax = initial_.levelMax;
            m_.GraphLevelMin = initial_.levelMin;
            m_.GraphFlowMax = initial_.flowMax;
        }
    } else {
        m_.GraphHourMax = m_.GraphRainMax = m_.GraphLevelMax = m_.GraphLevelMin = m_.GraphFlowMax = 0;
    }
}

bool ReportChoice::limitsValid() const
{
    if (scaleShown_ != kScaleGiven) return true;
    // Levels are elevations: the level axis needs only its minimum below its maximum.
    return m_.GraphHourMax > 0 && m_.GraphRainMax > 0 && m_.GraphFlowMax > 0 && m_.GraphLevelMin < m_.GraphLevelMax;
}

// --- the buttons ---------------------------------------------------------------------------------

bool ReportChoice::allItemsOff() const
{
    // Only an explicit 2 counts as off; a flag that is still 0 counts as on.
    for (int i = 1; i <= kReportItemCount; ++i)
        if (m_.PrintItemFlags.get(i) != kNoPrint) return false;
    return true;
}

void ReportChoice::showNothingPrinted()
{
    m_.ResultPrintOn = kNoPrint;
    // Does nothing when "no print" is already shown, for example after the last item was turned
    // off by hand. That is why the lines below set the shown values themselves.
    selectResult(kNoPrint);
    if (multiCasePonds_ > 0) caseShown_ = 0;
    for (int i = 1; i <= kReportItemCount; ++i) itemShown_[i - 1] = kNoPrint;
}

// Brings the result choice and the network pages in line with the item flags. It reads the pond
// ticks, so confirm() calls tickFinalWhenNone() first.
void ReportChoice::settle()
{
    const bool allOff = allItemsOff();
    if (allOff) {
        showNothingPrinted();
        m_.NetworkPagesOn = 2;
    } else {
        selectResult(kPrint);
        // With a single stage NetworkPagesOn keeps the value it had.
        if (stages() > 1) m_.NetworkPagesOn = anyTicked(1, stages()) ? 1 : 2;
    }
    // The current pond's hydrograph is written by the routine for its kind, 1 or 2; another kind
    // writes nothing.
    if (m_.AutoHydroCalc == 2) {
        const int st = m_.CurStage, p = m_.CurPond;
        if (m_.PondKind(st, p) == 1) HdgWrite1(m_, 1, 0, st, p);
        else if (m_.PondKind(st, p) == 2) HdgWrite2(m_, 1, 0, st, p);
    }
}

// Checks the limits before it touches the model, so a refusal leaves everything as it was. After
// that the order matters: ticks, then settle(), then the axis values and decimals, and the page
// count last, since its hook works from the finished model.
void ReportChoice::confirm()
{
    if (!limitsValid()) {
        prompt_.refuse(kAxisLimitsMessage);
        return;
    }
    tickFinalWhenNone();
    settle();
    m_.NavBackFlag = 0;
    if (m_.ResultPrintOn == kPrint) {
        printShown_ = true;
        m_.SkipMainRefresh = 0;
        m_.PreviewKind = 5;
    }
    if (scaleShown_ == kScaleGiven) {
        m_.GraphAxisOverride = -1;
        // Copies the limits to the fields that go with the override, so a later change in the
        // window counts only after another confirm().
        for (int k = 1; k <= kAxisLimitCount; ++k) m_.GraphAxisUser(k) = userLimit(k);
    } else {
        m_.GraphAxisOverride = 0;
        // Goes through the formatted text so that the stored number is the rounded one the window
        // shows, not the unrounded limit.
        for (int k = 1; k <= kAxisLimitCount; ++k) m_.GraphAxisUser(k) = std::strtof(initialText(k).c_str(), nullptr);
    }
    m_.LevelDecimals = static_cast<int16_t>(decimalsShown_ == 0 ? kLevelItemsMax : decimalsShown_);
    if (m_.ResultPrintOn == kPrint && hooks_.countPages) {
        counted_ = true;
        pageCount_ = hooks_.countPages(m_);
        // Only a count of 0 hides the print buttons and tells the user. An empty count does not
        // equal 0, so printing stays possible when the hook could not give a number.
        if (pageCount_ == 0) {
            printShown_ = false;
            prompt_.refuse(kNothingToPrintMessage);
        }
    }
    // With nothing to print the window closes straight away and the page-number and colour
    // settings are reset. A page count of 0 does not come here: the window stays open for another
    // choice.
    if (m_.ResultPrintOn == kNoPrint) {
        printShown_ = false;
        m_.PageNumberOn = m_.PageNumberStart = m_.PageNumberFromPage = m_.ColorPrint = 0;
        closed_ = true;
    }
}

namespace {

// A pitch in minutes as the user typed it: whole minutes without decimals, else tenths.
std::string MinutesText(float minutes)
{
    // 5 gives "5" and 2.5 gives "2.5". Leading blanks are taken off because the text is set into
    // the middle of a sentence.
    const std::string text = FormatR(static_cast<double>(minutes), report::HasTenths(minutes) ? "0.0" : "0");
    const auto start = text.find_first_not_of(' ');
    return start == std::string::npos ? text : text.substr(start);
}

}  // namespace

std::string ReportChoice::pitchText() const
{
    return kPitchTextHead + MinutesText(report::ReportPrintPitch(m_)) + kPitchTextMiddle + MinutesText(m_.DeltaT) +
           kPitchTextTail;
}

// Tells four states apart: not counted yet, counted without a result (empty text), nothing to
// print, and a number of pages.
std::string ReportChoice::pageCountText() const
{
    if (!counted_) return kPagesNotCounted;
    if (!pageCount_) return {};
    if (*pageCount_ == 0) return kPagesNothingToPrint;
    return kPagesCountedHead + std::to_string(*pageCount_) + kPagesCountedTail;
}

// Only records the request, 1 here and 2 in preview(), and marks the window as closed; nothing is
// printed in this method.
void ReportChoice::print()
{
    tickFinalWhenNone();
    m_.AutoPrintRequest = 1;
    m_.NavBackFlag = 0;
    closed_ = true;
}

void ReportChoice::preview()
{
    m_.AutoPrintRequest = 2;
    m_.NavBackFlag = 0;
    closed_ = true;
}

// Leaves the choices made so far in the model; only the refresh and preview marks are set for the
// caller.
void ReportChoice::back()
{
    m_.SkipMainRefresh = 1;
    m_.PreviewKind = 1;
    closed_ = true;
}

}  // namespace kelvo::gui
