// The input fields of the detailed outlet-facility sheet (horyusisetuSinto), without widgets: every
// box of the individual-input frames (rectangular weir, rectangular and circular orifices, the
// orifice raised after the rain, pump, pond bottom, trapezoidal weir, constant-rate infiltration,
// infiltration pond, trench, cylindrical and rectangular basins, large storage-infiltration
// facility and the influence coefficients Cw/Cm), each declared by its mask, typing limit, checks
// with their messages, guideline warnings, the model cell it stores into and where Enter sends the
// focus. The numeric boxes are NumericFields bound in one call (FormCore::bindFields(fields()));
// the name boxes are NameFields that the form wires to nameShown() / storeName().
//
// The cell of a field is that of the pond being edited (CurStage, CurPond), of the facility shown on
// the sheet (SheetSlot: 1..10 a facility, 11 the spillway) and of the assumed section shown
// (SectionCase); the sill OutletSill has no section index, so a sill typed in one section is the sill
// of all five.
//
// Beyond the common input pattern of NumericField these rules hold on this sheet:
//   - A value the sheet's row redisplay would replace by its kind's default (a trench width of 12,
//     a pond bottom S1 of 250, a rectangular weir C2 of 0.6) is refused by the field with the range
//     the redisplay keeps, so an accepted value is never silently replaced afterwards.
//   - The circular orifice's C2 is checked by the mode it is used in (CircularOrificeCalc 1: a weir
//     coefficient, 1..3; 2: a small-orifice coefficient, above 0 and at most 1).
//   - Leaving a field stores only a text that differs from the one the field shows for its stored
//     value, so merely visiting a field never rounds the stored value to the mask.
//   - The ratio L/W of the large facility is only formed with a width above 0.
//   - The number of basins N is a whole number of at least 1.
//   - A refused value is not stored, and leaving the field is never cancelled: the focus goes where
//     the user sent it (the sheet's grid is redrawn at the next accepted edit).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/model.h"
#include "core/model/namebytes.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

// The button Enter reaches after the last field of a frame, or when the next field is hidden.
inline const std::string kSheetNextButton = "Command21";
// Most bytes (code page 932) a facility name box takes by typing.
inline constexpr int kSheetNameBytes = kFacilityNameBytes;

// The option buttons of the large facility's faces that Enter in its length field leads to.
inline const std::string kFaceAllAndBottomOption = "Option3";  // "全側面底面" (OutletInfilPos 1)
inline const std::string kFaceBottomOption = "Option4";        // "底面"

// --- What the row redisplay keeps ------------------------------------------------------------------
// The sheet's row redisplay (Hyoji) keeps a facility's value only within its kind's range and puts
// the replacement in place of any other. A field refuses every value the redisplay would change, with
// the messages below, so that what a field accepts is what the model keeps.
struct SheetKeptRange {
    NumericRange kept;
    double replacement;

    // Whether the redisplay would change `stored` (a value it cannot compare included).
    constexpr bool replaces(double stored) const { return !kept.contains(stored) && stored != replacement; }
};

// Single-precision bounds are the singles the tables hold (0.5f, 1.8f), C1 and the sill doubles.
inline constexpr SheetKeptRange kKeptRaisedOrificeC1{NumericRange::Between(0.3, 1.0), 0.6};          // kind 0
inline constexpr SheetKeptRange kKeptRaisedOrificeSize{{0.0, false, 10.0, true}, 0.0};               // kind 0 BL, DL, DL2
inline constexpr SheetKeptRange kKeptWeirC2{NumericRange::Between(1.0, 3.0), 1.8f};                   // kinds 0, 1, 8; 2 in mode 1
inline constexpr SheetKeptRange kKeptRectOrificeC1{{0.0, false, 1.0, true}, 0.6};                    // kind 1 without the 三重県 formula
inline constexpr SheetKeptRange kKeptRectOrificeSize{{0.0, false, 30.0, true}, 0.0};                 // kind 1 BL, DL
inline constexpr SheetKeptRange kKeptCircOrificeDiameter{{0.0, false, 10.0, true}, 0.0};             // kind 2
inline constexpr SheetKeptRange kKeptCircOrificeC1{{0.0, false, 1.0, true}, 0.6};                    // kind 2
inline constexpr SheetKeptRange kKeptSmallOrificeC2{{0.0, false, 1.0, true}, 0.6f};                  // kind 2 in mode 2
inline constexpr SheetKeptRange kKeptTrapWeirWidth{{0.0, false, 100.0, true}, 0.0};                  // kind 7
inline constexpr SheetKeptRange kKeptTrapWeirHeight{{0.0, false, 10.0, true}, 0.0};
inline constexpr SheetKeptRange kKeptTrapWeirSlope{NumericRange::AtLeast(0.0), 0.0};
inline constexpr SheetKeptRange kKeptTrapWeirC2{NumericRange::Between(0.5f, 0.7f), 0.6f};
inline constexpr SheetKeptRange kKeptRectWeirWidth{{0.0, false, 500.0, true}, 0.0};                  // kind 8
inline constexpr SheetKeptRange kKeptRectWeirHeight{{0.0, false, 10.0, true}, 0.0};
inline constexpr SheetKeptRange kKeptTrenchWidth{{0.0, false, 10.0, true}, 0.0};                     // kind 5
inline constexpr SheetKeptRange kKeptTrenchHeight{{0.0, false, 5.0, true}, 0.0};
inline constexpr SheetKeptRange kKeptInfilPondHeight{{0.0, false, 5.0, true}, 0.0};                  // kind 9
inline constexpr SheetKeptRange kKeptInfilPondArea{NumericRange::Above(300.0), 0.0};                 // kind 9 S1, S2
inline constexpr SheetKeptRange kKeptCylBasinDiameter{{0.0, false, 50.0, true}, 0.0};                // kind 10
inline constexpr SheetKeptRange kKeptBasinHeight{{0.0, false, 10.0, true}, 0.0};                     // kinds 10, 11, 12
inline constexpr SheetKeptRange kKeptBasinCount{NumericRange::Above(0.0), 0.0};                      // kinds 10, 11
inline constexpr SheetKeptRange kKeptBasinWidth{{0.0, false, 100.0, true}, 0.0};                     // kinds 11, 12
inline constexpr SheetKeptRange kKeptRectBasinLength{{0.0, false, 300.0, true}, 0.0};                // kind 11
inline constexpr SheetKeptRange kKeptLargeInfilLength{{0.0, false, 500.0, true}, 0.0};               // kind 12
inline constexpr SheetKeptRange kKeptSoilKo{{0.0, true, 100.0, false}, 0.0};                         // kinds 5, 9..12
inline constexpr SheetKeptRange kKeptPorosity{NumericRange::Between(0.0, 100.0), 0.0};

// --- Texts -----------------------------------------------------------------------------------------
// The refusals of a value the row redisplay would replace (the refusals of 0 and below keep the
// sheet's own texts, declared with the outlet tables in core/model/outlettables.h).
inline const std::string kRectWeirWidthKeptMessage = "堰断面幅BL(m)≦500の範囲の数値を入力のこと";
inline const std::string kRectWeirHeightKeptMessage = "堰断面高さDL(m)≦10の範囲の数値を入力のこと";
inline const std::string kWeirC2KeptMessage = "1≦堰の流量係数(C2)≦3の範囲の数値を入力のこと";
inline const std::string kRectOrificeWidthKeptMessage = "呑口幅BL(m)≦30の範囲の数値を入力のこと";
inline const std::string kRectOrificeHeightKeptMessage = "呑口断面高さDL(m)≦30の範囲の数値を入力のこと";
inline const std::string kOrificeC1KeptMessage = "オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと";
inline const std::string kRaisedOrificeC1KeptMessage = "0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと";
inline const std::string kRaisedOrificeWidthKeptMessage = "呑口幅BL(m)≦10の範囲の数値を入力のこと";
inline const std::string kRaisedOrificeHeightKeptMessage = "雨降中の呑口高さDL(m)≦10の範囲の数値を入力のこと";
inline const std::string kRaisedOrificeHeight2KeptMessage = "雨降後の呑口高さDL2(m)≦10の範囲の数値を入力のこと";
inline const std::string kCircOrificeDiameterKeptMessage = "呑口断面径(直径)R(m)≦10の範囲の数値を入力のこと";
inline const std::string kSmallOrificeC2KeptMessage = "微小オリフィスの流量係数(C2)≦1の範囲の数値を入力のこと";
inline const std::string kTrapWeirWidthKeptMessage = "下幅BL(m)≦100の範囲の数値を入力のこと";
inline const std::string kTrapWeirHeightKeptMessage = "高さDL(m)≦10の範囲の数値を入力のこと";
inline const std::string kTrapWeirC2KeptMessage = "0.5≦堰の流量係数(C2)≦0.7の範囲の数値を入力のこと";
inline const std::string kTrapWeirSlopeKeptMessage = "法勾配m2≧0の範囲の数値を入力のこと";
inline const std::string kInfilPondBottomKeptMessage = "浸透池底面積S1(㎡)＞300の範囲の数値を入力のこと";
inline const std::string kInfilPondTopKeptMessage = "砕石天端水面積S2(㎡)＞300の範囲の数値を入力のこと";
inline const std::string kSoilKoKeptMessage = "土壌の飽和透水係数(m/hr)＜100の範囲の数値を入力のこと";
inline const std::string kPorosityKeptMessage = "空隙率(%)≦100の範囲の数値を入力のこと";
inline const std::string kTrenchWidthKeptMessage = "トレンチ幅W(m)≦10の範囲の数値を入力のこと";
inline const std::string kTrenchHeightKeptMessage = "トレンチ高さD(m)≦5の範囲の数値を入力のこと";
inline const std::string kCylBasinDiameterKeptMessage = "直径R(m)≦50の範囲の数値を入力のこと";
inline const std::string kBasinHeightKeptMessage = "ます高さD(m)≦10の範囲の数値を入力のこと";
inline const std::string kBasinWidthKeptMessage = "ます幅W(m)≦100の範囲の数値を入力のこと";
inline const std::string kLargeInfilHeightKeptMessage = "高さD(m)≦10の範囲の数値を入力のこと";
inline const std::string kLargeInfilLengthKeptMessage = "長辺長L(m)≦500の範囲の数値を入力のこと";
// The number of basins is a whole number of at least 1.
inline const std::string kBasinCountWholeMessage = "ますの個数Nは1以上の整数値を入力のこと";

// The sheet's own texts of its fields (beside those of core/model/outlettables.h).
inline const std::string kTrenchHeightLeaveMessage = "トレンチ高さD(m)の範囲の数値を入力のこと";
inline const std::string kBasinHeightEnterMessage = "ます高さD(m)の範囲の数値を入力のこと";
inline const std::string kInfilPondBottomEnterMessage = "浸透池底面積S1(㎡)≧400の数値を入力のこと";
inline const std::string kInfilPondTopEnterMessage = "砕石天端水面積S2(㎡)≧S1の数値を入力のこと";
inline const std::string kSquareBasinLengthMessage = "正方形ます(W=L)の場合は､ます長さL(m)＜80\r\nの範囲の値を入力";
inline const std::string kRectBasinLengthMessage = "矩形ます(W<L)の場合は､ます長さL(m)≦200\r\nの範囲の値を入力";
// Guideline warnings (OK only, no beep; the value is kept).
inline const std::string kInfilPondBottomWarning = "浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか";
inline const std::string kTrenchWidthWarning = "トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか";
inline const std::string kTrenchHeightWarning = "トレンチ高さD(m)≦2の範囲とされていますが\r\nよろしいですか";
inline const std::string kCylBasinDiameterWarning = "0.2≦直径R(m)＜10と規定されていますが\r\nよろしいですか";
inline const std::string kBasinHeightWarning = "ます高さD(m)≦2の範囲とされていますが\r\nよろしいですか";
inline const std::string kBasinWidthWarning =
    "正方形ます(W=L)の場合は､ます幅W＜80、\r\n矩形ます(W<L)の場合は､幅W=4程度\r\nと規定されていますがよろしいですか";
inline const std::string kSquareBasinLengthWarning = "正方形ます(W=L)の場合は､ます長さL(m)＜80\r\nと規定されていますがよろしいですか";
inline const std::string kRectBasinLengthWarning = "矩形ます(W<L)の場合は､ます長さL(m)≦200\r\nと規定されていますがよろしいですか";
inline const std::string kLargeInfilHeightWarning = "高さD(m)≦5の範囲とされていますが\r\nよろしいですか";
inline const std::string kLargeInfilLengthWarning = "5≦長さL(m)≦250の範囲\r\nとされていますがよろしいですか";
// The ratio warning of the large facility: "仮定断面" + section + "･No" + row + the tail.
inline const std::string kLargeInfilRatioHead = "仮定断面";
inline const std::string kLargeInfilRatioRow = "･No";
inline const std::string kLargeInfilRatioTail = " 1≦L/W≦5の範囲とされていますが\r\nよろしいですか";

// Hover help texts.
inline const std::string kDugInSillTip = "敷高の下に高さ分を掘込みます(水位･水面積･容量の敷高と合わせて下さい)";
inline const std::string kHeight2mTip = "高さDは2m程度までとなります(雨水貯留浸透技術協会)";
inline const std::string kPondBottomTip = "S2は0.04ha以上となります(雨水貯留浸透技術協会)";
inline const std::string kTrenchWidthTip = "幅Wは1.5m程度となります(雨水貯留浸透技術協会)";
inline const std::string kLargeWidthTip = "幅Wは50mまでとなります(雨水貯留浸透技術協会)";
inline const std::string kLargeHeightTip = "高さDは5mまでとなります(雨水貯留浸透技術協会)";
inline const std::string kLargeLengthTip = "長さLは250mまでとなります(雨水貯留浸透技術協会)";
inline const std::string kCylDiameterTip = "直径Rは10mまでとなります(雨水貯留浸透技術協会)";
inline const std::string kBasinWidthTip =
    "幅Wは、W=Lの正方形ますでは80mまで、W<Lの矩形ますでは4m程度までとなります(雨水貯留浸透技術協会)";
inline const std::string kBasinLengthTip =
    "長さLは、W=Lの正方形ますでは80mまで、W<Lの矩形ますでは200mまでとなります(雨水貯留浸透技術協会)";

// `cell` made to store only a number that differs from the one a box with `rule` shows for the
// stored value: a box merely visited, or left with the text it was given, never rounds the stored
// value to its mask (1.23456 shown as 1.235 stays 1.23456).
FieldCell StoreOnlyChanged(FieldCell cell, NumericRule rule);

// What the fields need from the sheet's controller.
struct SheetFieldHooks {
    // SheetSlot: the facility shown on the individual-input sheet, 1..10, or 11 for the spillway.
    std::function<int()> slot;
    // SheetRowNo: that facility's row on the sheet (1..OutletFacilityCount + 1), named in messages.
    std::function<int()> row;
    // Hyoji(2): the redisplay of the facility's grid row after an accepted value or a stored name.
    std::function<void()> redisplay;
    // The assumed section shown; the model's SectionCase when empty.
    std::function<int()> section = {};
    // What the sheet's row redisplay keeps of the soil's conductivity, and the refusal of the rest
    // (a sheet whose redisplay keeps a narrower range than this one refuses by its own).
    SheetKeptRange soilKoKept = kKeptSoilKo;
    std::string soilKoKeptMessage = kSoilKoKeptMessage;
};

// The family of a field of the individual-input sheet.
enum class SheetFieldFamily {
    Sill,    // a level with no check of its own, OutletSill (all sections)
    Name,    // the facility name, OutletName, stored exactly as typed
    Number,  // a number of the facility and section shown (checked, but for the pump's stop level)
};

// One field of a frame as the sheet lays it out.
struct SheetFieldInfo {
    std::string name;        // the control's old name ("Text3")
    SheetFieldFamily family;
    std::string tooltip;     // the hover help text; "" for none
};

// A name box: where Enter sends the focus (`next` when shown, else `fallback`).
struct SheetNameRow {
    std::string name;
    std::string next;
    std::string fallback = kSheetNextButton;
};

class SheetFields {
public:
    // `m` and `prompt` must outlive the object and every row it hands out; the hooks are called
    // at each event, so they always see the sheet's current facility.
    SheetFields(Model& m, Prompt& prompt, SheetFieldHooks hooks);

    // Every numeric box of every frame (sills included), to bind with FormCore::bindFields. Each
    // row's checks read the model at the moment of the event (the circular-orifice mode, the
    // 三重県 flow formula, the other area of an infiltration pond, the basin's shape), so the rows
    // are made once when the sheet is built.
    FieldRows fields();
    // The numeric row of one box (tests, and a form that binds a box by hand); throws
    // std::out_of_range for a name that is not a numeric box of the sheet.
    FieldRow field(std::string_view name);

    // The name boxes of every frame ("Text2", "Text8", ...).
    static std::vector<SheetNameRow> NameRows();
    // GotFocus of a name box: the stored name of the facility and section shown, unchanged (the
    // form aligns it left and selects it).
    std::string nameShown() const;
    // LostFocus of a name box: `text` stored exactly as typed (blanks kept, "" allowed), then the
    // row redisplay (which gives an empty name the row's default).
    void storeName(const std::string& text);

    // The fields of the frame of facility kind `kind` (OutletKindCode 0..12) in Enter order; the
    // influence coefficients Text76, Text77 follow for the kinds 5 and 9..12. Empty for a kind
    // without a frame.
    static std::vector<SheetFieldInfo> FrameFields(int kind);
    // The hover help text of a box ("" for none).
    static std::string Tooltip(std::string_view name);

private:
    int st() const;
    int p() const;
    int slot() const;
    int sec() const;

    Model& m_;
    Prompt& prompt_;
    SheetFieldHooks hooks_;
};

}  // namespace kelvo::gui
