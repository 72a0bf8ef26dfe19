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
//   - A refused value stays stored, and leaving the field is never cancelled: the focus goes where
//     the user sent it (the sheet's grid is redrawn at the next accepted edit).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

// The button Enter reaches after the last field of a frame, or when the next field is hidden.
inline const std::string kSheetNextButton = "Command21";
// Most bytes (code page 932) a facility name box takes by typing.
inline constexpr int kSheetNameBytes = 20;

// The option buttons of the large facility's faces that Enter in its length field leads to.
inline const std::string kFaceAllAndBottomOption = "Option3";  // "全側面底面" (OutletInfilPos 1)
inline const std::string kFaceBottomOption = "Option4";        // "底面"

// What the fields need from the sheet's controller.
struct SheetFieldHooks {
    // SheetSlot: the facility shown on the individual-input sheet, 1..10, or 11 for the spillway.
    std::function<int()> slot;
    // SheetRowNo: that facility's row on the sheet (1..OutletFacilityCount + 1), named in messages.
    std::function<int()> row;
    // Hyoji(2): the redisplay of the facility's grid row after an accepted value or a stored name.
    std::function<void()> redisplay;
};

// The family of a field of the individual-input sheet.
enum class SheetFieldFamily {
    Sill,    // a level with no check of its own, OutletSill (all sections)
    Name,    // the facility name, OutletName, stored exactly as typed
    Number,  // a checked number of the facility and section shown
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
