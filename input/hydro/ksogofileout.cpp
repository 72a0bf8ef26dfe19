// The hydrograph output's rules (see ksogofileout.h).
#include "input/hydro/ksogofileout.h"

#include <algorithm>

#include "core/files/hydrograph.h"
#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// Decides what the hydrograph file of the current pond will contain and writes it, keeping the
// choices in the model and what the window shows in state_. load sets titles and captions;
// activate then fixes the number of item rows, the default case and the case texts, and ends in
// chooseOutput or chooseNoOutput. The later handlers rely on that order, because they use
// itemRows_, listTexts_ and endTimeLimit_. Handlers leave a focus request in focus_ for takeFocus
// to hand over. writeFile produces the file, and leave copies the pond's results to the diagram
// fields and decides whether the main window's refresh is skipped.
constexpr int16_t kCaseSelectable = 1;  // CaseSelect: the case may be chosen
constexpr int16_t kTwoTank = 2;         // PondKind of a two-tank pond
// OutletMix values with infiltration among the outlets.
constexpr int16_t kMixAllInfil = 1, kMixSomeInfil = 2, kMixInfilPump = 5;
constexpr const char* kQcHead = "    Qc=";
constexpr const char* kHwlHead = " HWL=";
constexpr int kTankCase = 1;       // the inflow tank's tables are kept for case 1
constexpr int kTankHwlSlot = 11;   // TankOutletSill: the inflow tank's high water level

std::string ItemName(int row) { return std::to_string(row); }
// Rows count from 1 but control names from 0: row 3 owns Label11_2, Frame3_2, Option1_2 and
// Option2_2.
std::string LabelOf(int k) { return "Label11_" + ItemName(k - 1); }
std::string FrameOf(int k) { return "Frame3_" + ItemName(k - 1); }
std::string YesOf(int k) { return "Option1_" + ItemName(k - 1); }
std::string NoOf(int k) { return "Option2_" + ItemName(k - 1); }

}  // namespace

std::string TankItemLabel(int kind)
{
    // HydroItemLabel has no entry for the overflow weir, so it is answered here first. Other kinds
    // without a label become empty text, which overwrites whatever the row showed before.
    if (kind == kOutletTankWeir) return kHydroOutTankWeir;
    return HydroItemLabel(kind).value_or(std::string());
}

std::optional<std::string> HydroItemLabel(int kind)
{
    switch (kind) {
    case kOutletRaisedOrifice:
    case kOutletRectOrifice:
    case kOutletCircOrifice: return "ｵﾘﾌｨｽ";
    case kOutletConstInfil: return "浸 透";
    case kOutletPump: return "ﾎﾟﾝﾌﾟ";
    case kOutletTrench: return "ﾄﾚﾝﾁ ";
    case kOutletBottom: return "池 底";
    case kOutletTrapWeir: return "台 形";
    case kOutletInfilPond: return "浸透池";
    case kOutletCylBasin: return "円筒ます";
    case kOutletRectBasin: return "矩形ます";
    case kOutletLargeInfil: return "大型浸透";
    default: return std::nullopt;
    }
}

HydroOutput::HydroOutput(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

bool HydroOutput::peakCutItem() const
{
    const float qc = m_.AllowableQc.get(st(), p());
    // The item needs the pond's own method and the standard to agree, and a Qc strictly between 0
    // and kNoAllowableLimit. A Qc of 0 or exactly at the limit gives no row.
    return m_.PeakCutMethod.get(st(), p()) == kPeakCutKumamoto && m_.PeakCutStd == kPeakCutKumamoto && qc > 0 &&
           qc < kNoAllowableLimit;
}

bool HydroOutput::twoTank() const { return m_.PondKind.get(st(), p()) == kTwoTank; }

int HydroOutput::caseCount() const
{
    const int cases = twoTank() ? m_.TankCaseCount.get(st(), p()) : m_.SectionCaseCount.get(st(), p());
    // The clamp keeps loops over cases inside 1..kSectionCases; a stored count of -1 yields 0, so
    // they do not run at all.
    return std::clamp(cases, 0, kSectionCases);
}

int HydroOutput::facilityCount() const
{
    return twoTank() ? m_.TankOutletCount.get(st(), p(), kTankCase) : m_.OutletFacilityCount.get(st(), p());
}

int HydroOutput::itemKind(int k, int c) const
{
    // k is the 1-based facility and c the 1-based case; the kind is looked up per case, so a row's
    // label and default depend on the case in HydroFileCase.
    return twoTank() ? m_.TankCalcKind.get(st(), p(), k, c) : m_.OutletRtShape.get(st(), p(), k, c);
}

bool HydroOutput::typeNineOrTen() const
{
    const int type = m_.PondType.get(st(), p());
    return type == kPondTypeInfiltration || type == kPondTypeNoFacility;
}

void HydroOutput::load()
{
    state_.show("Command4", m_.AutoCalcMode.get(st(), p()) == kAutoCalcNone);
    fileWritten_ = false;
    choiceChanged_ = false;
    const int cases = caseCount();
    // Only unset cases are opened for selection; a case already marked otherwise keeps its lock.
    for (int i = 1; i <= cases; ++i)
        if (m_.CaseSelect.get(st(), p(), i) == kCodeUnset) m_.CaseSelect.setIfInBounds(kCaseSelectable, st(), p(), i);

    state_.setText("Command21", m_.JobKind == kJobHydroOut ? kHydroOutBackCaption : kHydroOutRunCaption);
    // The title stays empty unless the job is kJobHydroOut, and the file name is added only for
    // calculation by hand.
    title_.clear();
    if (m_.JobKind == kJobHydroOut) {
        title_ = kHydroOutTitle;
        if (m_.AutoHydroCalc == kHydroByHand)
            title_ += kHydroOutFileTitle + SplitPath(HdgOutputPath(m_.PondFilePath.get(st(), p()))).file;
    }
}

std::string HydroOutput::caseText(int i, bool verdict) const
{
    const std::string head = kCaseWord + std::to_string(i);
    // A locked case gets no figures. chooseCase recognises it by searching the entry for
    // kCaseLocked, so that text must stay part of the entry.
    if (verdict && m_.CaseSelect.get(st(), p(), i) != kCaseSelectable) return head + kCaseLocked;
    // The net storage, within 0 and the level table's top volume (of a two-tank pond: the inflow
    // tank's full volume).
    double v = m_.CaseVMax.get(st(), p(), i) - m_.CaseVoidVolume.get(st(), p(), i);
    const double top = twoTank() ? m_.TankHvV.get(st(), p(), m_.TankHvCount.get(st(), p(), kTankCase), kTankCase)
                                 : m_.HvPitchV.get(st(), p(), m_.HvEnteredTopRow.get(st(), p()));
    // With a top volume of 450, a maximum of 120 less a void of 130 shows 0 instead of -10, and a
    // net 500 shows 450.
    if (v < 0) v = 0;
    if (v > top) v = top;
    // A two-tank pond keeps its maximum outflow at index 1.
    const double qomax = m_.CaseQoMax.get(st(), p(), twoTank() ? 1 : i);
    std::string text = head + kCaseQomax + VbFormat(qomax, m_.FlowFormat) + kCaseHmax +
                       VbFormat(m_.CaseHMax.get(st(), p(), i), m_.LevelFormat) + kCaseVmax + VbFormat(v, kHydroVolumeMask);
    if (verdict) text += m_.NoOutletPond.get(st(), p()) == i ? kCaseOptimal : kCaseNotOptimal;
    return text;
}

void HydroOutput::buildCaseTexts()
{
    caseTexts_.clear();
    const int cases = caseCount();
    // Entry i - 1 belongs to case i; chooseCase and caseIndex_ depend on this order without gaps.
    for (int i = 1; i <= cases; ++i) caseTexts_.push_back(caseText(i, true));
    // Ponds of the infiltration and no-facility types: case 1 without verdict (also without sections).
    if (typeNineOrTen()) {
        if (caseTexts_.empty()) caseTexts_.emplace_back();
        caseTexts_[0] = caseText(1, false);
    }
}

void HydroOutput::activate()
{
    const int st = this->st(), p = this->p();
    state_.hide("Frame2");
    state_.setChecked("Option23", false);
    state_.setChecked("Option24", false);
    m_.HdgName = m_.PondName.get(st, p);

    // With 4 facilities and no cap reached, a single tank has 5 rows, or 6 with the peak-cut item,
    // and a two-tank pond has 5. Later loops over the output flags run to itemRows_.
    const int count = facilityCount();
    // A two-tank pond: the inflow tank's facilities and its crest row, none without facilities.
    if (twoTank())
        itemRows_ = count > 0 ? std::min(count + 1, kOutletSlots) : 0;
    else
        itemRows_ = std::min(count + 1 + (peakCutItem() ? 1 : 0), kHydroOutItemRows);
    // The flags are grown before chooseOutput or chooseNoOutput writes to rows 1..itemRows_.
    m_.HydroFileFacilityOut.growLast(itemRows_);
    if (m_.HydroFileOut(st, p) == kCodeUnset) m_.HydroFileOut(st, p) = kYesCode;

    // The case written by default.
    const int cases = twoTank() ? caseCount() : m_.SectionCaseCount.get(st, p);
    // A stored case is kept while it lies in 1..cases. With 3 cases and a stored 5, the optimal
    // case is taken, and BestCaseSelect decides when NoOutletPond is 0.
    if (cases == 1 || m_.PondType.get(st, p) == kPondTypeNoFacility) {
        m_.HydroFileCase(st, p) = 1;
    } else if (m_.HydroFileCase(st, p) < 1 || m_.HydroFileCase(st, p) > cases) {
        const int optimal = m_.NoOutletPond.get(st, p);
        m_.HydroFileCase(st, p) = static_cast<int16_t>(optimal != 0 ? optimal : BestCaseSelect(m_, st, p));
    }

    // HWL: a two-tank pond shows its inflow tank's high water level.
    const double hwl = twoTank() ? m_.TankOutletSill.get(st, p, kTankHwlSlot, kTankCase)
                                 : m_.OutletEntryLevel.get(st, p, count + 1);
    state_.setText("Label5", kQcHead + VbFormat(m_.AllowableQc.get(st, p), m_.FlowFormat) + kHwlHead +
                                 VbFormat(hwl, kHydroHwlMask));
    buildCaseTexts();

    const int c = m_.HydroFileCase(st, p);
    // Infiltration and no-facility ponds are bounded by the rain duration, other ponds by the end
    // time of the chosen case.
    endTimeLimit_ = typeNineOrTen() ? m_.RainDurationMin : m_.CaseEndTime.get(st, p, c);
    // Zero counts as not yet given: with a limit of 360 the end time becomes 360.
    if (m_.HydroFileEndTime(st, p) == 0) m_.HydroFileEndTime(st, p) = endTimeLimit_;
    m_.HdgFilePath = HdgOutputPath(m_.DataFileName);

    // The item rows.
    for (int k = 1; k <= kHydroOutItemRows; ++k) {
        bool shown = false;
        if (twoTank()) {
            // the inflow tank's facilities, then its crest row
            shown = k <= itemRows_;
            if (shown) state_.setText(LabelOf(k), k > count ? kHydroOutTankCrest : TankItemLabel(itemKind(k, c)));
        } else if (k <= count) {
            shown = true;
            // A kind without a label still shows its row; only the label text is left as it was.
            if (auto label = HydroItemLabel(itemKind(k, c))) state_.setText(LabelOf(k), *label);
        } else if (k == count + 1 && (count >= 1 || typeNineOrTen())) {
            // The spillway row follows the last facility. Without facilities it is shown only for
            // the infiltration and no-facility types.
            shown = true;
            state_.setText(LabelOf(k), kHydroOutSpillway);
        } else if (k == count + 2 && peakCutItem()) {
            shown = true;
            state_.setText(LabelOf(k), kHydroOutPeakCut);
        }
        state_.show(LabelOf(k), shown);
        state_.show(FrameOf(k), shown);
    }

    // The stored choice is replayed through the same methods a click uses. A stored あり matches the
    // flag already, so chooseOutput does not mark the entry unsaved for it, and false keeps the
    // focus where it is.
    if (m_.HydroFileOut(st, p) == kYesCode)
        chooseOutput(false);
    else
        chooseNoOutput(false);
}

void HydroOutput::showItems()
{
    for (int k = 1; k <= itemRows_; ++k) {
        // Anything other than kYesCode, an unset flag included, is shown as "無".
        const bool yes = m_.HydroFileFacilityOut.get(st(), p(), k) == kYesCode;
        state_.setChecked(YesOf(k), yes);
        state_.setChecked(NoOf(k), !yes);
    }
}

void HydroOutput::setEndTimeText(const std::string& text) { state_.setText("Text5", text); }

void HydroOutput::showEndTimes()
{
    const int c = m_.HydroFileCase(st(), p());
    state_.setText("Label26", VbFormat(m_.CaseEndTime.get(st(), p(), c), kHydroEmptyTimeMask));
    setEndTimeText(RightAlignText(FormatR(m_.HydroFileEndTime(st(), p()), kHydroEndTimeMask), kHydroEndTimeChars));
}

void HydroOutput::chooseOutput(bool byMouse)
{
    const int st = this->st(), p = this->p();
    // The comparison has to come before the assignment, otherwise a real change would not mark the
    // entry unsaved.
    if (m_.HydroFileOut(st, p) != kYesCode) MarkEntryUnsaved(m_);
    m_.HydroFileOut(st, p) = kYesCode;
    state_.setChecked("Option23");
    state_.setChecked("Option24", false);
    if (m_.HydroFileCase(st, p) == 0) m_.HydroFileCase(st, p) = 1;
    const int c = m_.HydroFileCase(st, p);
    // Defaults go only into unset rows, so earlier answers survive. chooseNoOutput stores kNoCode
    // in the rows, so returning to あり after it does not bring the defaults back.
    for (int k = 1; k <= itemRows_; ++k)
        if (m_.HydroFileFacilityOut(st, p, k) == kCodeUnset)
            m_.HydroFileFacilityOut(st, p, k) = HydroSlotDefault(itemKind(k, c));
    if (twoTank()) {
        // A row left unset shows "無" and is stored so; the inflow tank's last facility, its
        // overflow weir, is never summed and cannot be changed.
        for (int k = 1; k <= itemRows_; ++k)
            if (m_.HydroFileFacilityOut(st, p, k) == kCodeUnset) m_.HydroFileFacilityOut(st, p, k) = kNoCode;
        // With 4 facilities row 4 is locked, while the crest in row 5 can still be changed.
        if (const int n = facilityCount(); n >= 1 && n <= itemRows_) {
            m_.HydroFileFacilityOut(st, p, n) = kNoCode;
            state_.enable(YesOf(n), false);
            state_.enable(NoOf(n), false);
        }
    }
    showItems();

    // chooseCase checks its index against listTexts_, so the list is filled first. The case is
    // clamped into the list and lowered by one, since entries count from 0.
    listTexts_ = caseTexts_;
    if (!listTexts_.empty()) chooseCase(std::clamp(c, 1, static_cast<int>(listTexts_.size())) - 1);
    showEndTimes();
    state_.setText("Label28", VbFormat(m_.RainDurationMin, kHydroRainTimeMask));
    if (byMouse) focus_ = "Combo1";
}

void HydroOutput::chooseNoOutput(bool byMouse)
{
    const int st = this->st(), p = this->p();
    if (m_.HydroFileOut(st, p) != kNoCode) MarkEntryUnsaved(m_);
    m_.HydroFileOut(st, p) = kNoCode;
    state_.setChecked("Option23", false);
    state_.setChecked("Option24");
    for (int k = 1; k <= itemRows_; ++k) m_.HydroFileFacilityOut(st, p, k) = kNoCode;
    showItems();
    state_.setText("Label26", "");
    state_.setText("Label28", "");
    setEndTimeText("");
    // With the list empty, -1 tells the window to show no entry, and chooseCase ignores every
    // index until chooseOutput fills the list again.
    listTexts_.clear();
    caseIndex_ = -1;
    if (byMouse) {
        state_.hide("Command1");
        focus_ = "Command21";
    }
}

void HydroOutput::outputReleased(int value)
{
    // The window reports a choice with byMouse false, so the focus move of a mouse click is done
    // here, once the button is released.
    if (value == kYesCode) {
        focus_ = "Combo1";
    } else if (value == kNoCode) {
        state_.hide("Command1");
        focus_ = "Command21";
    }
}

void HydroOutput::chooseCase(int index)
{
    // Covers the -1 of a list without a selection as well as an index beyond the entries.
    if (index < 0 || index >= static_cast<int>(listTexts_.size())) return;
    const int st = this->st(), p = this->p();
    if (m_.HydroFileCase(st, p) != index + 1) MarkEntryUnsaved(m_);
    m_.HydroFileCase(st, p) = static_cast<int16_t>(index + 1);
    if (listTexts_[static_cast<std::size_t>(index)].find(kCaseLocked) != std::string::npos) {
        prompt_.refuse(kCaseLockedMessage);
        const int cases = caseCount();
        // The first selectable case replaces the locked one: with case 1 locked and case 2 open,
        // choosing entry 0 stores case 2.
        for (int i = 1; i <= cases; ++i)
            if (m_.CaseSelect.get(st, p, i) == kCaseSelectable) {
                m_.HydroFileCase(st, p) = static_cast<int16_t>(i);
                break;
            }
    }
    const int c = m_.HydroFileCase(st, p);
    // Taken from the stored case instead of the clicked index, so after a refusal the list moves
    // to the case really in use.
    caseIndex_ = c - 1;
    endTimeLimit_ = typeNineOrTen() ? m_.RainDurationMin : m_.CaseEndTime.get(st, p, c);
    // Each accepted call resets the end time to the limit of the case. chooseOutput passes through
    // here when the list has entries, so it resets the time too.
    m_.HydroFileEndTime(st, p) = endTimeLimit_;
    showEndTimes();
}

void HydroOutput::itemYes(int k)
{
    if (k < 1 || k > itemRows_) return;
    if (twoTank() && k == facilityCount()) return;  // the inflow tank's overflow weir stays "無"
    if (m_.HydroFileFacilityOut(st(), p(), k) != kYesCode) MarkEntryUnsaved(m_);
    // The row is stored before chooseOutput runs; that method fills only unset rows and therefore
    // leaves this answer alone.
    m_.HydroFileFacilityOut(st(), p(), k) = kYesCode;
    // Selecting "あり" from code runs its click only when it was not selected.
    if (m_.HydroFileOut(st(), p()) != kYesCode) chooseOutput(false);
    showItems();
    focus_ = "Text5";
}

void HydroOutput::itemNo(int k)
{
    if (k < 1 || k > itemRows_) return;
    if (m_.HydroFileFacilityOut(st(), p(), k) != kNoCode) MarkEntryUnsaved(m_);
    m_.HydroFileFacilityOut(st(), p(), k) = kNoCode;
    showItems();
    // Under なし the focus goes to the leaving button. Otherwise only the last row passes it on to
    // the end time, and the rows above make no request.
    if (m_.HydroFileOut(st(), p()) == kNoCode)
        focus_ = "Command21";
    else if (k == itemRows_)
        focus_ = "Text5";
}

void HydroOutput::endTimeFocused()
{
    const int st = this->st(), p = this->p();
    // allNo starts false when there are no rows, so an empty list is not taken for a refusal of
    // every item.
    bool allNo = itemRows_ > 0, anyNo = false;
    for (int k = 1; k <= itemRows_; ++k) {
        const bool no = m_.HydroFileFacilityOut.get(st, p, k) == kNoCode;
        allNo = allNo && no;
        anyNo = anyNo || no;
    }
    if (allNo) {
        // Only the flag, the two buttons and the time text change here; the case list keeps its
        // entries, unlike in chooseNoOutput.
        m_.HydroFileOut(st, p) = kNoCode;
        state_.setChecked("Option23", false);
        state_.setChecked("Option24");
        showItems();
        setEndTimeText("");
    } else {
        if (!anyNo && m_.HydroFileOut(st, p) != kYesCode) chooseOutput(false);
        setEndTimeText(RightAlignText(FormatR(m_.HydroFileEndTime(st, p), kHydroEndTimeMask), kHydroEndTimeChars));
    }
    // Kept for endTimeLeft, which compares the value on leaving with this one.
    oldValue_ = m_.HydroFileEndTime(st, p);
}

bool HydroOutput::endTimeEnter(const std::string& typed)
{
    m_.HydroFileEndTime(st(), p()) = ValF(typed);
    // A time equal to the limit passes: with a limit of 360, 360 is accepted and 361 refused. A
    // refusal leaves focus_ untouched and returns false.
    if (m_.HydroFileEndTime(st(), p()) > endTimeLimit_) {
        prompt_.refuse(kEndTimeTooLateMessage);
        return false;
    }
    setEndTimeText(RightAlignText(FormatR(m_.HydroFileEndTime(st(), p()), kHydroEndTimeMask), kHydroEndTimeChars));
    focus_ = "Command21";
    return true;
}

void HydroOutput::endTimeLeft(const std::string& typed)
{
    const float value = ValF(typed);
    if (m_.HydroFileEndTime(st(), p()) != value) MarkEntryUnsaved(m_);
    m_.HydroFileEndTime(st(), p()) = value;
    setEndTimeText(RightAlignText(FormatR(value, kHydroEndTimeMask), kHydroEndTimeChars));
    if (value > endTimeLimit_) {
        prompt_.refuse(kEndTimeTooLateMessage);
    } else if (value != oldValue_) {
        // Only a time within the limit that differs from the one at focus counts as a changed
        // choice.
        choiceChanged_ = true;
    }
}

void HydroOutput::choiceLeft(float value)
{
    // oldValue_ is shared by the list, the item buttons and the end-time box, which works because
    // one control has the focus at a time. Once set, the flag stays until load.
    if (value != oldValue_) choiceChanged_ = true;
}

bool HydroOutput::writeFile()
{
    const int st = this->st(), p = this->p();
    if (m_.HydroFileOut(st, p) != kYesCode) return false;
    // The pond kind picks the writer; either way a failure is reported with the path in
    // HdgFilePath and leaves fileWritten_ false.
    const bool written = m_.PondKind.get(st, p) == kTwoTank ? HdgWrite2(m_, 0, 1, st, p) : HdgWrite1(m_, 0, 1, st, p);
    if (!written) {
        prompt_.refuse(kHydroOutFailedMessage + m_.HdgFilePath);
        return false;
    }
    state_.show("Frame2");
    state_.setText("Label13", m_.HdgFilePath);
    state_.hide("Command1");
    focus_ = "Command21";
    fileWritten_ = true;
    return true;
}

std::optional<Route> HydroOutput::leave()
{
    const int st = this->st(), p = this->p();
    // The question comes only for calculation by hand with あり chosen and no file written.
    // Answering no returns before any diagram value is touched.
    if (m_.AutoHydroCalc == kHydroByHand && m_.HydroFileOut(st, p) == kYesCode && !fileWritten_) {
        prompt_.beep();
        if (!prompt_.askYesNo(kNoHydroFileQuestion)) return std::nullopt;
    }
    // The pond's values on the main window's diagram.
    m_.PondQiDiagram(st, p) = m_.PeakInflow.get(st, p);
    m_.PondQoDiagram(st, p) = m_.CaseQoMax.get(st, p, 1);
    // With infiltration, the case's maximum is added to the pond's infiltration at the step of
    // peak inflow. Without it, basin infiltration is used only when there are no cases; otherwise
    // the stored diagram value stays.
    const int16_t mix = m_.OutletMix.get(st, p);
    if (mix == kMixAllInfil || mix == kMixSomeInfil || mix == kMixInfilPump || m_.InfilZonePresent.get(st, p) == 1)
        m_.PondQsDiagram(st, p) =
            m_.CaseQsMax.get(st, p, 1) + m_.PondInfilSeries.get(st, p, m_.PeakInflowStep.get(st, p));
    else if ((twoTank() ? m_.TankCaseCount.get(st, p) : m_.SectionCaseCount.get(st, p)) == 0)
        m_.PondQsDiagram(st, p) = m_.BasinInfilQ.get(st, p);

    // The main window refreshes only if all three conditions hold; one failing, such as no changed
    // choice, sets the skip flag.
    const bool mainCatchesUp = m_.JobKind == kJobHydroOut && m_.AutoCalcActive == 0 && choiceChanged_;
    if (!mainCatchesUp) m_.SkipMainRefresh = kFlagOn;
    return Route::done();
}

std::string HydroOutput::takeFocus()
{
    // The swap empties focus_, so one request moves the focus once and a later refresh does not
    // repeat it.
    std::string f;
    f.swap(focus_);
    return f;
}

}  // namespace kelvo::gui
