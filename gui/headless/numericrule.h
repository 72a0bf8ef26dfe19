// NumericRule: the rules of one numeric input box without its widget: reading a typed text, the
// number kept by the bound model value, the text shown for a stored value, the refusal checks with
// their messages, the guideline warnings and the typing limit. Controllers declare their fields'
// rules with it; the box itself is NumericField (gui/numericfield.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/fieldrange.h"

namespace kelvo::gui {

// The range type is the core one, shared with the checks before a calculation.
using kelvo::NumericRange;

// How the bound model value keeps a number: the stored value is the typed number converted so.
enum class NumericStorage {
    Double,  // as read
    Single,  // the nearest single-precision value; shown as a single (7 significant digits)
    Integer  // the nearest 16-bit integer, halves to the even one, held within -32768..32767
};

// The rules of one numeric field: reading, storing, showing, checking and the typing limit.
class NumericRule {
public:
    using Test = std::function<bool(double value)>;
    enum class Occasion { Enter, Leave };

    // `mask`: the FormatR mask ("##0.000"); the typing limit starts as the mask's length.
    explicit NumericRule(std::string mask = "0", NumericStorage storage = NumericStorage::Double);

    // Most characters the user may type into the box (0: no limit). Longer texts that the field
    // shows itself (a value wider than its mask) are shown whole.
    NumericRule& setTypingLimit(int chars);
    // Whether a refusal beeps before its message (it does unless a field says otherwise).
    NumericRule& setBeepOnRefusal(bool beep);
    // Title of the refusal and warning boxes ("": a box without a title of its own).
    NumericRule& setMessageTitle(std::string title);

    // How the bound model value keeps the number (a field bound to a model value gets the kind of
    // that value's type, see gui/headless/fieldrows.h).
    NumericRule& setStorage(NumericStorage storage);
    // Whether the box shows a stored 0 as an empty text (off by default): for a box whose 0 means
    // "nothing typed" (a value that is otherwise computed). An empty text reads as 0 again.
    NumericRule& setBlankForZero(bool blank);
    // Whether leaving the box judges a text the user has not edited during the visit (off by
    // default: a check speaks when the user leaves a box they edited, never when they only pass
    // through it). Off, a visit that only passes through the box (the focus comes and goes, nothing
    // is typed) reads nothing back: nothing is stored, judged or warned, no on-stored action runs,
    // and the box shows the stored value again. Enter always reads and judges the text, and a visit
    // in which an accepted Enter stored the text counts as edited when the box is left.
    NumericRule& setJudgesUntouchedOnLeave(bool judges);

    // Refusal checks, tested in the order added; the first failing one gives its message.
    // `enterMessage` is the text shown when Enter is pressed (empty: the same as `message`).
    NumericRule& refuseOutside(NumericRange accepted, std::string message, std::string enterMessage = {});
    NumericRule& refuseUnless(Test accepts, std::string message, std::string enterMessage = {});
    // The same with a message composed when the value is refused, from the refused value
    // and whatever the screen captures (the row of a grid, the case of an array; see MessageText in
    // gui/headless/fieldrows.h). An empty `enterMessage` composes the same message for Enter.
    using Composer = std::function<std::string(double refused)>;
    NumericRule& refuseOutside(NumericRange accepted, Composer message, Composer enterMessage = {});
    NumericRule& refuseUnless(Test accepts, Composer message, Composer enterMessage = {});
    // Guideline warnings, tested on leaving only and only for an accepted value; they keep it.
    NumericRule& warnOutside(NumericRange recommended, std::string message);
    NumericRule& warnUnless(Test recommended, std::string message);

    const std::string& mask() const { return mask_; }
    NumericStorage storage() const { return storage_; }
    int typingLimit() const { return typingLimit_; }
    bool beepOnRefusal() const { return beep_; }
    const std::string& messageTitle() const { return title_; }
    bool blankForZero() const { return blankForZero_; }
    bool judgesUntouchedOnLeave() const { return judgesUntouched_; }

    // The number a box's text holds: its leading number as Val reads it (blanks anywhere ignored,
    // trailing letters ignored, 0 for a text without a number).
    static double Parse(std::string_view text);
    // The refusal of a text the user typed that is not a number, read as a grid cell's text is
    // (ReadGridNumber after HalfWidthNumberText, gui/headless/gridcellrule.h): letters or anything
    // else beside one number ("abc", "12abc", "1.2.3"), and an empty (or blank) text unless the box
    // shows 0 as an empty text, get the field's own message (that of its first refusal check for
    // Enter or for leaving, with the refused value read as 0), or kNotNumberMessage for a field
    // without checks; nothing for a number.
    std::optional<std::string> notNumber(std::string_view typed, Occasion occasion = Occasion::Leave) const;
    static constexpr std::string_view kNotNumberMessage = "数値を入力してください";
    // The number of a typed text that notNumber accepts (full-width digits read as half-width ones;
    // an empty text is 0); Parse of it otherwise.
    static double ReadTyped(std::string_view typed);
    // Whether the storage can hold `typed`: a finite number within the range of the cell's type
    // (for a 16-bit integer, once rounded).
    bool holds(double typed) const;
    // Whether the box shows `stored` whole within its width (the typing limit, or the mask's length
    // if that is longer); a box without a typing limit shows any width.
    bool fits(double stored) const;
    // The refusal of a typed number the storage cannot hold or the box cannot show whole, before it
    // is stored; nothing when it is held and fits. A number the storage cannot hold gets the message
    // of the first refusal check for Enter or for leaving, or kBeyondStorageMessage for a field
    // without checks of its own. A number wider than the box gets the message of the first check it
    // fails, and when it passes them all the box's own limit (widthMessage).
    std::optional<std::string> unheld(double typed, Occasion occasion) const;
    static constexpr std::string_view kBeyondStorageMessage = "入力できる範囲を超えた数値です";
    // The refusal of a number too wide for the box: "この欄には 999.999 以下の数値を入力してください"
    // with the widest value of that sign the box shows whole ("以上" and the most negative one for a
    // negative number); kBeyondStorageMessage when the box shows no value of that sign whole.
    std::string widthMessage(double stored) const;
    static constexpr std::string_view kWidthMessageHead = "この欄には ";
    static constexpr std::string_view kWidthMessageAtMost = " 以下の数値を入力してください";
    static constexpr std::string_view kWidthMessageAtLeast = " 以上の数値を入力してください";
    // `typed` converted to the storage (see NumericStorage). A number a single cannot hold becomes
    // an infinite one of its sign, a number an integer cannot hold the nearest end of its range.
    double toStorage(double typed) const;
    // The box's text for a stored value: FormatR with the mask, right-aligned to the typing limit
    // (RightAlignText); a text wider than both is returned whole. An empty text for 0 when the box
    // shows 0 blank.
    std::string display(double stored) const;
    // The message of the first refusal check that `stored` fails, for Enter or for leaving;
    // nothing when the value is accepted.
    std::optional<std::string> refusal(double stored, Occasion occasion) const;
    // The message of the first guideline warning that `stored` hits; nothing when none does.
    std::optional<std::string> warning(double stored) const;
    // How many characters typing may still insert into a box holding `textChars` characters of
    // which `selectedChars` are selected (typing replaces the selection); never negative.
    int typingRoom(int textChars, int selectedChars) const;

private:
    struct Check {
        Test passes;
        Composer message;
        Composer enterMessage;  // empty: `message` also for Enter
    };

    std::string mask_;
    NumericStorage storage_;
    int typingLimit_;
    bool beep_ = true;
    bool blankForZero_ = false;
    bool judgesUntouched_ = false;
    std::string title_;
    std::vector<Check> refusals_;
    std::vector<Check> warnings_;
};

}  // namespace kelvo::gui
