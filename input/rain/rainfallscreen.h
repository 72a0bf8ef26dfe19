// What the two rainfall screens share: the pond's own rainfall (Kouujoken, input/rain/kouujoken.h)
// and the river basin's rainfall over the river conditions (KadoKouu, input/river/kadokouu.h) show
// the same controls over two sets of per-pond tables. RainfallTables names the set a screen edits;
// RainfallScreen holds the controls' state, the field rows, the option rules and the coefficient
// handling written once over it. Each screen adds its load, its shape choice, its buttons and its
// ways out.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/screenstate.h"

namespace kelvo::gui {

// --- Places the screen state sets (twips, relative to the window's client area) -----------------
// The formula with the pond's values is laid out by FormulaForm and FormulaBDecimals: the state
// gives the places of Label30 (sign of b), Label43 (|b|), Label40 (n), Label42 (m), Line4 (the slash
// of n/m: from (left, top) to (left + width, top + height), width negative) and the width of Text11.
// The form's table uses these sizes and the designed places below.
inline constexpr int kFormulaTop = 6450;           // top of Label24 "Ii=" (y of the layout)
inline constexpr int kFormulaFrameLeft = 5060;     // Frame6, Frame7, Frame8: left, top kFormulaTop - 150
inline constexpr int kValueFrameLeft = 6600;       // Frame9, Frame10, Frame11: left, top kFormulaTop + 220
// Below kFormulaTop: the fraction bar Line3 at 140, the exponents' top (n; m of the diagonal n/m 90
// lower) just below it, and the denominator's row (ti, the sign, b) below the exponents.
inline constexpr int kExponentTop = 170;
inline constexpr int kDenominatorTop = 340;
inline constexpr int kSignLabelWidth = 200;        // Label30
inline constexpr int kValueLabelHeight = 255;      // Label30, Label43
inline constexpr int kExponentLabelWidth = 400;    // Label40, Label42
inline constexpr int kExponentLabelHeight = 165;
inline constexpr int kBLabelWidth3 = 1095;         // Label43 with three decimals of b
inline constexpr int kBLabelWidth4 = 1195;         // with four
inline constexpr int kBFieldLeft = 11160;          // Text11's designed place; its width by the decimals of b
inline constexpr int kBFieldTop = 6360;
inline constexpr int kBFieldWidth3 = 1060;
inline constexpr int kBFieldWidth4 = 1160;
inline constexpr int kFieldHeight = 315;
// Places the load gives (the table may hold them as designed places): Label3 and Text9 on the
// first row of section 3 for the Ishiguro shape (the negative-intensity listing's are in kouujoken.h).
// (Label3 wide enough for its caption in the screen font, Text9 after it.)
inline constexpr TwipsPlace kPeakLabelPlace{5760, 5520, 2700, 240};           // Label3
inline constexpr TwipsPlace kPeakFieldPlace{8520, 5475, 640, kFieldHeight};   // Text9

// Back colour of the formula button being entered (bright green of the 16-colour palette); the
// other takes kWindowBackColour.
inline constexpr int kEnteredFormulaColour = 10;

// --- Texts both screens show ------------------------------------------------------------------
inline const std::string kRainHoursMessage = "降雨継続時間の範囲を確認のこと";
inline const std::string kReturnPeriodMessage = "確率年は､0より大きい整数値を入力のこと";
inline const std::string kPeakMessage = "ピークの位置は､0から１までの数値を入力のこと";
inline const std::string kJunctionHead = "Rは､";                 // + RainMinutes + tail
inline const std::string kJunctionTail = "より小さな値を入力";
// R beyond the 16-bit range of FormulaJunction: refused, nothing stored.
inline const std::string kJunctionRangeMessage = "Rは､32767以下の数値を入力のこと";
inline const std::string kJunctionHint = "Ｒの値：２式の接合部の継続時間､9999は単純平均強度で計算";

// --- The formula with values --------------------------------------------------------------------
// The mask of b: FormulaBFormat, or "####0.000" / "####0.0000" by FormulaBDecimals when it is unset.
std::string FormulaBMask(const Model& m);
// Label39 a, Label43 |b| (mask of b) followed by WorkSuffix, Label30 "＋" for b > 0 else "－",
// Label40 n and Label42 m, as plain number texts.
void ShowFormulaValues(ScreenState& s, const Model& m, double a, double b, float n, float mm);
// The places of Text11, Label30, Label43, Label40, Label42 and Line4 and the value frame (Frame9,
// Frame10 or Frame11) shown for FormulaForm and FormulaBDecimals; sets WorkSuffix ("" for form 0,
// ")" for 1 and 2). An unknown form changes only Text11.
void LayOutFormulaValues(ScreenState& s, Model& m);

// One row of the negative-intensity listing: column 0 ti, column 1 the intensity, both formatted.
using ListingRow = std::pair<std::string, std::string>;

// The per-pond tables a rainfall screen edits at (CurStage, CurPond).
struct RainfallTables {
    PondTable<int16_t>& HyetoShape;
    PondTable<float>& PeakPosition;
    PondTable<int16_t>& ReturnPeriod;
    PondTable<int16_t>& DurationMode;
    PondTable<float>& RainHours;
    PondTable<double>& Rain48;
    PondTable<double>& Rain72;
    PondTable<double>& RainLong;
    PondTable<int16_t>& FormulaCount;
    PondTable<int16_t>& FormulaMerge;
    PondTable<int16_t>& FormulaJunction;
    PondTable<int16_t>& TiUnit;
    PondTable<float>& TiUnitFactor;
    PondTable<std::string>& TiUnitText;
    PondTable<double>& FormulaA1;
    PondTable<double>& FormulaB1;
    PondTable<float>& FormulaN1;
    PondTable<float>& FormulaM1;
    PondTable<double>& FormulaA2;
    PondTable<double>& FormulaB2;
    PondTable<float>& FormulaN2;
    PondTable<float>& FormulaM2;
    PondTable<int16_t>& LsqSynthDone;  // formula 3 is the merge of the current formulas 1 and 2
};
RainfallTables PondRainfallTables(Model& m);
RainfallTables RiverRainfallTables(Model& m);

namespace rainscreen {

// Masks of the fields; each field's typing limit is its mask's length.
inline constexpr std::string_view kMaskHours = "###0";
inline constexpr std::string_view kMaskReturnPeriod = "##0";
inline constexpr std::string_view kMaskJunction = "####0";
inline constexpr std::string_view kMaskLowerBound = "###0";
inline constexpr std::string_view kMaskPeak = "0.000";
inline constexpr std::string_view kMaskA = "#####0.000";
inline constexpr std::string_view kMaskExponent = "###0.000";
inline constexpr std::string_view kMaskRain = "##0.000";
inline constexpr std::string_view kMaskListingTi = "##########0";
inline constexpr std::string_view kMaskListingTiHours = "####0.00000";
inline constexpr std::string_view kMaskListingIntensity = "##########0.000";

inline constexpr double kDayHours = 24.0;
inline constexpr double kTwoDayHours = 48.0;
inline constexpr double kThreeDayHours = 72.0;
inline constexpr double kDefaultPeak = 0.5;
inline constexpr float kMinutesFactor = 1.0f;  // TiUnitFactor of ti in minutes
inline constexpr float kHoursFactor = 60.0f;   // and in hours
inline const std::string kHoursText = "時間";   // TiUnitText of ti in hours
inline constexpr int16_t kDefaultJunction = 1440;  // R (min) of a rainfall without one
inline constexpr int16_t kButtonJunction = 180;    // R (min) the formula buttons fall back to
inline constexpr double kJunctionMax = 32767;      // FormulaJunction is 16-bit
inline constexpr double kJunctionMin = -32768;
// Return period N of a new rainfall by pond type: 1/50 up to type 2, 1/30 for types 3 and 4, else 1/10.
inline constexpr int16_t kReturnPeriodRegulating = 50;
inline constexpr int16_t kReturnPeriodAdjusting = 30;
inline constexpr int16_t kReturnPeriodOther = 10;

// Control groups by their old names.
using Names = std::initializer_list<const char*>;
inline constexpr Names kDurationChoice = {"Frame2", "Option6", "Option7"};
inline constexpr Names kCountChoice = {"Frame3", "Option8", "Option9"};
inline constexpr Names kMergeChoice = {"Label33", "Frame4", "Option10", "Option11"};
inline constexpr Names kFormulaButtons = {"Command18", "Command19"};
inline constexpr Names kPeak = {"Label3", "Text9"};
inline constexpr Names kTiUnit = {"Label20", "Frame5", "Option12", "Option13"};
inline constexpr Names kFormulaDisplay = {"Label28", "Line3", "Line4", "Label39", "Label40", "Label42", "Label43", "Label30"};
inline constexpr Names kValueFrames = {"Frame9", "Frame10", "Frame11"};
inline constexpr Names kLongRain = {"Label31", "Text14", "Label32", "Text15", "Label34", "Text17"};
inline constexpr Names kListing = {"Label48", "Command6", "fb"};
inline constexpr std::array<const char*, 5> kShapeOptions = {"Option1", "Option2", "Option3", "Option4", "Option5"};

void Show(ScreenState& s, Names names, bool shown = true);
// Selects option value `v` of a pair of options (value 1 the first, 2 the second).
void Select(ScreenState& s, const char* first, const char* second, int v);
// The number a field shows for `value` with `mask`, read back (what a field stores once shown).
double AsShown(double value, std::string_view mask);

}  // namespace rainscreen

// The state and rules both rainfall screens share. Every method is one user event and runs to its
// end without widgets; messages and beeps go to the Prompt. The screens differ where the pond's
// screen takes the central shape with the second-largest value on the left among shapes 1 to 3,
// where the river's keeps its merge flag current on every change of the merge's inputs, and in
// the hooks below.
class RainfallScreen {
public:
    virtual ~RainfallScreen() = default;

    // The load (places, defaults, the shape's display, formula 1 shown) and the activation's steps
    // besides the sketches (the long-duration totals, the focus on the option of the shape).
    virtual void load() = 0;
    virtual void activate() = 0;

    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }  // InputCaption
    // The listing grid fb: its heading row and the rows listed by a negative intensity.
    ListingRow listingHeading() const;
    const std::vector<ListingRow>& listingRows() const { return listing_; }
    // The control the focus moves to after the last event, once; "" when it does not move.
    std::string takeFocus() { return std::exchange(focus_, std::string()); }

    // The choices (the Click of each option; a choice of code runs the same).
    virtual void chooseShape(int shape) = 0;         // Option1..Option5: shape 1..5
    virtual void chooseDurationMode(int mode) = 0;   // Option6 1 "２４時間", Option7 2 "継続時間"
    virtual void chooseFormulaCount(int count) = 0;  // Option8 1, Option9 2
    virtual void chooseMerge(int merge) = 0;         // Option10 1 "有", Option11 2 "無"
    virtual void chooseTiUnit(int unit) = 0;         // Option12 1 "分", Option13 2 "時間"
    void formulaCountLeft();        // Option8 loses the focus
    // The mouse released over option `option` (1..13): where the focus goes (takeFocus).
    void optionMouseUp(int option);

    // The rows of the numeric fields; their rules keep a reference to the screen. The mask of b
    // (Text11) is the one of the data when the rows are made.
    FieldRows fields();
    void hideHint();                // Label35 hidden (a click or a key in a field)
    void formulaButtonReleased();   // the mouse released over "1式目入力" or "2式目入力"
    void reenter();                 // "再入力": the hint and the listing hidden

    // "1式目入力" (1) and "2式目入力" (2).
    virtual void editFormula(int formula) = 0;

    // The formula made of the two is on display and the next confirmation leaves.
    bool awaitingConfirmation() const { return resume_; }

protected:
    enum class Kind { Pond, RiverBasin };
    RainfallScreen(Model& m, Prompt& prompt, Kind kind);

    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    bool river() const { return kind_ == Kind::RiverBasin; }

    // Shapes 1 to 3 (the pond's screen also takes 12, central with the second-largest on the left).
    bool isShape123(int16_t shape) const;
    // T x 60 as R (min): the river's screen takes it only of a duration its field accepts.
    std::optional<int16_t> junctionOfHours(float hours) const;

    // The first steps of a load: the flags and the selections cleared, the state emptied, the
    // peak position's places.
    void startLoad();
    // The last steps of the defaults: the return period by pond type when unset, the factor and
    // text of the unit of ti.
    void unitAndReturnPeriodDefaults();
    // Formula 3 is no longer the merge of formulas 1 and 2.
    void stale();
    // An input of the merge changed: the river's screen keeps its flag current on every change.
    void changed();
    std::string refuse(const std::string& message, bool beep = true);
    bool formulaOneOfTwo() const;
    std::string bMask() const;
    void fieldText(std::string_view name, double value);
    NumericRule fieldRule(std::string_view name) const;
    void colourFormulaButtons(int formula);
    // Writes a formula into the coefficient fields and the formula with values; while `store` the
    // values are stored as shown into the formula FormulaEntry selects.
    void showFormula(double a, double b, float n, float mm, bool store);
    void showEnteredCoefficients();
    template <class T>
    FieldCell coefficientCell(PondTable<T>& one, PondTable<T>& two, T& buffer);
    void junctionToHours();  // R = T x 60 when T has a junction
    double junctionShown() const;
    void storeJunction(double value);
    std::string junctionEntered();
    void hoursFocused();
    std::string hoursEntered();

    // The Click actions of the options (also run when a rule selects an option that was not
    // selected before) and the display rules they share.
    virtual void durationClick(int mode) = 0;
    void countClick(int count);
    void mergeClick(int merge);
    void unitClick(int unit);
    void durationRule();
    void countRule();
    void unitRule();
    void longRainFields();  // which long-duration totals are shown
    void backToFormulaOne();  // FormulaEntry 1, formula 1 shown when formula 2 was

    // --- hooks ---
    virtual void hoursLeft() = 0;
    // Whether R is accepted for formula 1 of two.
    virtual bool junctionAccepted(int r) const = 0;
    // Whether a, n and m must be positive.
    virtual bool coefficientsRequired() const { return true; }
    // A coefficient field receives the focus.
    virtual void coefficientFocused(std::string_view name) = 0;

    Model& m_;
    Prompt& prompt_;
    RainfallTables t_;
    ScreenState state_;
    std::vector<ListingRow> listing_;
    std::string focus_;
    int shapeSel_ = 0, durationSel_ = 0, countSel_ = 0, mergeSel_ = 0, unitSel_ = 0;  // selected options
    bool resume_ = false;     // the formula made of the two is on display for confirmation
    bool fillGuard_ = false;  // the made coefficients are being written into the fields
    bool switchedToFormulaTwo_ = false;  // Enter on m of formula 1 went on to formula 2
    bool junctionRefused_ = false;

private:
    Kind kind_;
};

}  // namespace kelvo::gui
