// The rules of the simple outlet sheet, without widgets (see outletsheet.h).
#include "input/outlet/outletsheet.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "chains/pondchains.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

namespace {

// Index of a column of values in the grid.
enum Col : int { kColNo = 0, kColSill, kColName, kColShape, kColBL, kColDL, kColC1, kColC2, kColLenN, kColM2 };

constexpr double kLevelDecimals = 1000.0;  // levels compared at three decimals (m)

// Every table of the sheet is indexed by the current stage and pond, so the functions below read
// both from the model at the start and work on that one pond only.
int16_t St(const Model& m) { return m.CurStage; }
int16_t Pd(const Model& m) { return m.CurPond; }

// The section shown, as an index of the tables.
int ShownSection(const Model& m) { return std::clamp<int>(m.SectionCase, 1, kSectionCases); }
// SectionCaseCount limited to the tables' sections (0..5).
int SheetSectionCount(const Model& m)
{
    // The lower limit is 0 because a lateral pond without outflow facilities stores a count of 0;
    // loops over the sections then do nothing.
    return std::clamp<int>(m.SectionCaseCount(St(m), Pd(m)), 0, kSectionCases);
}

// A number read from a cell, limited to what a double holds (Val may give an infinity).
double ReadNumber(std::string_view text)
{
    // The NaN test has to come before the clamp: comparisons with NaN are false, so std::clamp
    // would hand the NaN back unchanged.
    double v = Val(text);
    if (std::isnan(v)) return 0.0;
    return std::clamp(v, -DBL_MAX, DBL_MAX);
}
// The nearest single to a number read from a cell, limited to the single range.
float ReadSingle(std::string_view text)
{
    // The clamp comes before the cast because converting a double beyond the float range is
    // undefined behaviour. A typed 1E300 becomes FLT_MAX.
    return static_cast<float>(std::clamp(ReadNumber(text), static_cast<double>(-FLT_MAX), static_cast<double>(FLT_MAX)));
}
// A kind code read from a cell: rounded half to even; nullopt outside the 16-bit range.
std::optional<int16_t> ReadShape(std::string_view text)
{
    // Rounding comes before the range test, so 2.5 reads as kind 2 and 3.5 as kind 4, while 40000
    // gives nullopt instead of an overflowing cast.
    double r = RoundHalfEven(ReadNumber(text));
    if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max())) return std::nullopt;
    return static_cast<int16_t>(r);
}

// Default names of section `sec`: facilities 1..n "施設-k", the spillway "洪水吐", where empty.
void DefaultNames(Model& m, int sec)
{
    // Only empty names are filled, so typed names survive repeated calls. With 2 facilities, slots
    // 1 and 2 may get "施設-1" and "施設-2", and the spillway's own slot gets its default whatever the
    // count is.
    const int n = SheetFacilityCount(m);
    for (int k = 1; k <= n; ++k) {
        std::string& name = m.OutletName(St(m), Pd(m), k, sec);
        if (name.empty()) name = std::string(kFacilityNamePrefix) + std::to_string(k);
    }
    std::string& spill = m.OutletName(St(m), Pd(m), kSpillwaySlot, sec);
    if (spill.empty()) spill = std::string(kSpillwayName);
}

// The eight flags are shared by all sections, and CheckSection only ever raises them. They must be
// cleared before each section, or a failure in section 1 would put its note on section 2 as well.
void ClearCheckFlags(Model& m)
{
    m.OutletCheckSill = m.OutletCheckShape = m.OutletCheckWidth = m.OutletCheckHeight = 0;
    m.OutletCheckC1 = m.OutletCheckC2 = m.OutletCheckLength = m.OutletCheckM2 = 0;
}

// The nine values of a facility row: the sill (all sections) and eight of one section.
void CopySlot(Model& m, int from, int to, int sec)
{
    // The sill has no section index, so copying a row in one section moves the facility's sill for
    // all of them. Source and target are overwritten in place, so a caller that shifts several
    // rows must choose the direction that reads each row before it is replaced.
    const int16_t st = St(m), p = Pd(m);
    m.OutletSill(st, p, to) = m.OutletSill(st, p, from);
    m.OutletName(st, p, to, sec) = m.OutletName(st, p, from, sec);
    m.OutletShape(st, p, to, sec) = m.OutletShape(st, p, from, sec);
    m.OutletBL(st, p, to, sec) = m.OutletBL(st, p, from, sec);
    m.OutletDL(st, p, to, sec) = m.OutletDL(st, p, from, sec);
    m.OutletC1(st, p, to, sec) = m.OutletC1(st, p, from, sec);
    m.OutletC2(st, p, to, sec) = m.OutletC2(st, p, from, sec);
    m.OutletLenN(st, p, to, sec) = m.OutletLenN(st, p, from, sec);
    m.OutletM2(st, p, to, sec) = m.OutletM2(st, p, from, sec);
}
void ClearSlot(Model& m, int slot, int sec)
{
    const int16_t st = St(m), p = Pd(m);
    m.OutletSill(st, p, slot) = 0;
    m.OutletName(st, p, slot, sec).clear();
    m.OutletShape(st, p, slot, sec) = 0;
    m.OutletBL(st, p, slot, sec) = 0;
    m.OutletDL(st, p, slot, sec) = 0;
    m.OutletC1(st, p, slot, sec) = 0;
    m.OutletC2(st, p, slot, sec) = 0;
    m.OutletLenN(st, p, slot, sec) = 0;
    m.OutletM2(st, p, slot, sec) = 0;
}

// Stores the value of column `col` (1..9) read from `text` at `slot` of section `sec`, as a commit
// and a paste read it; the name is stored as given.
void StoreValue(Model& m, int slot, int sec, int col, std::string_view text)
{
    // The sill and C1 are read as doubles and the other numbers as singles. C1 needs the full
    // precision because the commit compares it by equality with the code values of the flow
    // formula. No acceptance rule is applied here; that is left to the callers.
    const int16_t st = St(m), p = Pd(m);
    switch (col) {
    case kColSill: m.OutletSill(st, p, slot) = ReadNumber(text); break;
    case kColName: m.OutletName(st, p, slot, sec) = std::string(text); break;
    case kColShape: {
        // Beyond the 16-bit range: the nearest end of it (the commit refuses such a kind anyway).
        double r = std::clamp(RoundHalfEven(ReadNumber(text)), -32768.0, 32767.0);
        // A pasted 40000 is stored as 32767. Pasting does not ask ShapeAccepted, so such a kind
        // stays in the table until the check before the next screen refuses it.
        m.OutletShape(st, p, slot, sec) = static_cast<int16_t>(r);
        break;
    }
    case kColBL: m.OutletBL(st, p, slot, sec) = ReadSingle(text); break;
    case kColDL: m.OutletDL(st, p, slot, sec) = ReadSingle(text); break;
    case kColC1: m.OutletC1(st, p, slot, sec) = ReadNumber(text); break;
    case kColC2: m.OutletC2(st, p, slot, sec) = ReadSingle(text); break;
    case kColLenN: m.OutletLenN(st, p, slot, sec) = ReadSingle(text); break;
    case kColM2: m.OutletM2(st, p, slot, sec) = ReadSingle(text); break;
    default: break;
    }
}

// Resets the value of column `col` at `slot` (the sill for all sections).
void ResetValue(Model& m, int slot, int sec, int col)
{
    const int16_t st = St(m), p = Pd(m);
    switch (col) {
    case kColSill: m.OutletSill(st, p, slot) = 0; break;
    case kColName: m.OutletName(st, p, slot, sec).clear(); break;
    case kColShape: m.OutletShape(st, p, slot, sec) = 0; break;
    case kColBL: m.OutletBL(st, p, slot, sec) = 0; break;
    case kColDL: m.OutletDL(st, p, slot, sec) = 0; break;
    case kColC1: m.OutletC1(st, p, slot, sec) = 0; break;
    case kColC2: m.OutletC2(st, p, slot, sec) = 0; break;
    case kColLenN: m.OutletLenN(st, p, slot, sec) = 0; break;
    case kColM2: m.OutletM2(st, p, slot, sec) = 0; break;
    default: break;
    }
}

// Whether kind `shape` is accepted on the sheet, and the message of a refusal.
bool ShapeAccepted(const Model& m, int shape)
{
    // Kind 0 is accepted only while the orifice raise rule is set. A lateral sheet also drops
    // kinds 3, 5 and 7, matching the shorter list that OutletKindListItems gives it.
    const bool lateral = IsLateralOutletSheet(m);
    if (m.OrificeRaiseRule != 0) {
        if (lateral) return shape == 0 || shape == 1 || shape == 2 || shape == 4 || shape == 6;
        return shape >= 0 && shape <= 7;
    }
    if (lateral) return shape == 1 || shape == 2 || shape == 4 || shape == 6;
    return shape >= 1 && shape <= 7;
}
std::string_view ShapeMessage(const Model& m, OutletCommitEvent event)
{
    // With the raise rule set, one message per layout serves both events; without it the wording
    // also depends on whether the edit ended by leaving the cell or by a focus change.
    const bool lateral = IsLateralOutletSheet(m);
    const bool onFocus = event == OutletCommitEvent::GotFocus;
    if (m.OrificeRaiseRule != 0) return lateral ? kShapeRuleLateral : kShapeRuleNetwork;
    if (lateral) return onFocus ? kShapeLateralOnFocus : kShapeLateralOnLeave;
    return onFocus ? kShapeNetworkOnFocus : kShapeNetworkOnLeave;
}

// The heading label sets of kinds 0..7 over columns 4..9.
constexpr std::array<std::array<std::string_view, 6>, 8> kHeadingsByShape = {{
    {"Label38", "Label39", "Label40", "Label41", "Label32", "Label42"},  // 0
    {"Label13", "Label19", "Label15", "Label17", "Label32", "Label33"},  // 1
    {"Label14", "Label29", "Label15", "Label17", "Label32", "Label33"},  // 2
    {"Label28", "Label22", "Label16", "Label18", "Label32", "Label33"},  // 3
    {"Label28", "Label45", "Label16", "Label31", "Label32", "Label33"},  // 4
    {"Label13", "Label19", "Label16", "Label18", "Label20", "Label21"},  // 5
    {"Label28", "Label29", "Label30", "Label31", "Label32", "Label33"},  // 6
    {"Label13", "Label19", "Label30", "Label17", "Label32", "Label52"},  // 7
}};
constexpr int kGenericHeadingShape = 6;  // the generic headings are the plain labels of kind 6

}  // namespace

// ---- layout and row slots

bool IsLateralOutletSheet(const Model& m)
{
    // Both the product mode and the pond type must be lateral. The result decides the accepted
    // kinds, the explanation list, the extra level tests and the previous screen.
    const int16_t type = m.PondType(St(m), Pd(m));
    return m.ProductMode == kProductLateral && (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil);
}

// The clamp keeps slot arithmetic inside the tables when the stored count is out of range.
// OutletInsertDelete and CheckOutletSheet read the stored count directly, as they have to notice
// such a value rather than hide it.
int SheetFacilityCount(const Model& m)
{
    return std::clamp<int>(m.OutletFacilityCount(St(m), Pd(m)), 0, kMaxFacilities);
}

// Turns a 0-based grid row into a 1-based table slot. With n = 3, rows 0 to 2 are slots 1 to 3 and
// row 3 is the spillway. Blank rows further down also give the spillway slot, so callers must rule
// them out first, as with OutletCellEditable or a loop ending at n.
int RowSlot(int row, int n) { return row + 1 <= n ? row + 1 : kSpillwaySlot; }

// The inverse of RowSlot for the rows in use: with n = 3, slot 2 is row 1 and the spillway slot is
// row 3. A slot that has no row at this count gives -1.
int GridRowOfSlot(int slot, int n)
{
    if (slot >= 1 && slot <= n) return slot - 1;
    if (slot == kSpillwaySlot) return n;
    return -1;
}

// Rows 0 to n are open, which is n facilities plus the spillway row, and column 0 stays closed as
// it holds the row number. Reads, commits, rules and pastes all use this test as their guard
// before they touch a table.
bool OutletCellEditable(int row, int col, int n)
{
    return col >= kColSill && col <= kColM2 && row >= 0 && row <= n && row < kOutletGridRows;
}

// Facility rows give their 1-based number and all other rows come back unchanged. With n = 3, row
// 0 gives 1, row 2 gives 3, the spillway row 3 gives 3 and the blank row 4 gives 4.
int16_t GridRowOnEvent(int row, int n) { return static_cast<int16_t>(row + 1 <= n ? row + 1 : row); }

// ---- columns and headings

const std::array<OutletColumn, kOutletGridCols>& OutletColumns()
{
    // The widths add up to 9420 twips, a sum the form repeats as a constant for the grid's size,
    // and it also repeats the first three (465, 945, 2145) to place the shape legends. A changed
    // width must be carried over there. The masks serve both the displayed text and the numeric
    // rule of the edit box.
    static const std::array<OutletColumn, kOutletGridCols> columns = {{
        {465, "", "         No", false},
        {945, "###0.000", "敷高(m)　ﾎﾟﾝﾌﾟGO　同敷高可", true},
        {2145, "", "放流施設", false},
        {400, "0", " 形", true},
        {775, "#0.000", "幅・径", false},
        {960, "###0.000", "高さ", false},
        {1050, "#0.000000", "C1･Qo", false},
        {1020, "#0.00000", "C2･a", false},
        {820, "###0.0", "全長Lm", false},
        {840, "#0.000", "空隙率", false},
    }};
    return columns;
}

// Several labels share a column and lie on the same spot, so the set chosen for a kind decides
// which one is seen. The form passes name.data() and caption.data() on as C strings, so the
// entries must stay whole, null-terminated literals.
const std::vector<OutletHeadingLabel>& OutletHeadingLabels()
{
    static const std::vector<OutletHeadingLabel> labels = {
        {"Label38", 4, "幅(内)", true},  {"Label13", 4, "幅", true},      {"Label14", 4, "径", true},
        {"Label28", 4, "幅・径", false}, {"Label39", 5, "高(内)", true},  {"Label19", 5, "高さ", true},
        {"Label29", 5, "高さ", false},   {"Label22", 5, "Wm", true},      {"Label45", 5, "停止敷高", true},
        {"Label40", 6, "C1", true},      {"Label15", 6, "C1", true},      {"Label16", 6, "Qo", true},
        {"Label30", 6, "C1･Qo", false},  {"Label41", 7, "C2", true},      {"Label17", 7, "C2", true},
        {"Label18", 7, "a", true},       {"Label31", 7, "C2･a", false},   {"Label32", 8, "全長Lm", false},
        {"Label20", 8, "全長Lm", true},  {"Label42", 9, "高(後)", true},  {"Label33", 9, "空隙率", false},
        {"Label21", 9, " 空隙率 ", true}, {"Label52", 9, "m2", true},     {"Label51", 9, "法勾配", false},
    };
    return labels;
}

// An unknown kind gives nullopt rather than a default, which lets a commit leave the heading kind
// unset while OutletCellRule falls back to the generic set.
std::optional<std::array<std::string_view, 6>> OutletHeadingsForShape(int shape)
{
    if (shape < 0 || shape >= static_cast<int>(kHeadingsByShape.size())) return std::nullopt;
    return kHeadingsByShape[static_cast<std::size_t>(shape)];
}

std::array<std::string_view, 6> OutletGenericHeadings() { return kHeadingsByShape[kGenericHeadingShape]; }

std::vector<std::string> OutletKindListItems(bool lateral, bool orificeRaiseRule)
{
    if (lateral)
        return {"施設の詳細説明(クリック)", "", "１．矩形オリフィス", "２．円形オリフィス", "４．ポンプ",
                "６．穴無底(施設のない池底)"};
    return {"施設の詳細説明(クリック)",
            orificeRaiseRule ? "０．雨降後のｵﾘﾌｨｽ高変更(榊野市)" : "",
            "１．矩形オリフィス",
            "２．円形オリフィス",
            "３．浸透(一定量差引モデル)",
            "４．ポンプ",
            "５．浸透トレンチ(貯留浸透モデル)",
            "６．穴無底(施設のない池底)",
            "７．台形オリフィス(洪水吐のみ)"};
}

std::pair<int, int> OutletHelpRange(bool lateral, bool orificeRaiseRule)
{
    if (lateral) return {2, 5};
    return {orificeRaiseRule ? 1 : 2, 8};
}

// ---- the load and the redisplay

void SelectLatOutletPresent(Model& m, int16_t choice)
{
    // Choosing the facilities sets the section count to 1 whatever it was, and choosing none sets
    // it to 0 and forgets the river choice. The load calls this too, with the stored choice, so a
    // lateral sheet with facilities opens with one section.
    const int16_t st = St(m), p = Pd(m);
    if (choice == 1) {
        m.LatOutletPresent(st, p) = 1;
        m.SectionCaseCount(st, p) = 1;
        // "有" when unset; any other value than "有" selects "無".
        int16_t& river = m.LatRiverInfluence(st, p);
        river = (river == 0 || river == 1) ? 1 : 2;
    } else {
        m.LatOutletPresent(st, p) = 2;
        m.SectionCaseCount(st, p) = 0;
        m.LatRiverInfluence(st, p) = 0;
    }
}

void DefaultSectionOneNames(Model& m) { DefaultNames(m, 1); }

OutletSheetLoad LoadOutletSheet(Model& m)
{
    // Prepares the model before the first display. The lateral choice must be settled before the
    // counts get their defaults, because "none" sets the section count to 0, which the later step
    // lifts to 1; the loop over the spillway's defaults then runs at least once.
    const int16_t st = St(m), p = Pd(m);
    OutletSheetLoad out;
    m.CircularOrificeCalc = kCircularAsSquare;
    out.lateral = IsLateralOutletSheet(m);
    if (!out.lateral) m.LatOutletPresent(st, p) = 0;

    if (m.ReturnContext == kReturnFromInletTool) {
        if (m.InletSectionShape == kInletRectangle) {
            out.label34 = std::string(kInletVerticalMark) + FormatR(m.InletHeight, "#0.000");
            out.label36 = std::string(kInletHorizontalMark) + FormatR(m.InletWidth, "#0.000");
        } else {
            out.label34 = std::string(kInletDiameterMark) + FormatR(m.InletHeight, "##0.000");
        }
    } else if (m.ReturnContext == kReturnFromInfilTool) {
        out.label37 = FormatR(m.SintoQD, "###0.000");
    }
    // The return context is used up here, so a tool's result is put in the labels only by the load
    // that directly follows the tool.
    m.ReturnContext = 0;

    if (out.lateral) {
        // An unset choice (0) counts as "none" (2). The next line also turns any stored value
        // other than 1 into 2.
        if (m.LatOutletPresent(st, p) == 0) m.LatOutletPresent(st, p) = 2;
        SelectLatOutletPresent(m, m.LatOutletPresent(st, p) == 1 ? 1 : 2);
    }

    if (m.OutletFacilityCount(st, p) == 0) m.OutletFacilityCount(st, p) = 1;
    if (m.SectionCaseCount(st, p) == 0) m.SectionCaseCount(st, p) = 1;

    // All slots and sections are visited, not just those in use, so a facility or section added
    // later already has its coefficients. A zero coefficient means unset, and only the orifice
    // kinds below kOutletConstInfil get a default; for the others zero is left as it is.
    for (int k = 1; k <= kOutletSlots; ++k) {
        for (int c = 1; c <= kSectionCases; ++c) {
            int16_t& shape = m.OutletShape(st, p, k, c);
            if (shape == kOutletRaisedOrifice && m.OrificeRaiseRule != kOrificeRaiseOn) shape = kOutletRectOrifice;
            if (shape < kOutletConstInfil) {
                if (m.OutletC1(st, p, k, c) == 0) m.OutletC1(st, p, k, c) = kDefaultOrificeC1;
                if (m.OutletC2(st, p, k, c) == 0) m.OutletC2(st, p, k, c) = kDefaultWeirC2;
            }
        }
    }
    for (int c = 1; c <= SheetSectionCount(m); ++c) {
        if (m.OutletBL(st, p, kSpillwaySlot, c) == 0) m.OutletBL(st, p, kSpillwaySlot, c) = kSpillwayDefaultBL;
        if (m.OutletDL(st, p, kSpillwaySlot, c) == 0) m.OutletDL(st, p, kSpillwaySlot, c) = kSpillwayDefaultDL;
    }
    // Only section 1 gets default names at the load. Later sections take over the names of the
    // section before them when they are first displayed.
    DefaultNames(m, 1);
    m.SectionCase = 1;
    ClearCheckFlags(m);
    return out;
}

// Row numbers appear on all grid rows, but the values only on the facility rows and the spillway
// row; blank rows and cells outside the grid give an empty text. The values are those of the
// section shown, except the sill, which is common to all sections.
std::string OutletCellText(const Model& m, int row, int col)
{
    if (row < 0 || row >= kOutletGridRows) return "";
    if (col == kColNo) return std::to_string(row + 1);
    const int n = SheetFacilityCount(m);
    if (!OutletCellEditable(row, col, n)) return "";
    const int16_t st = St(m), p = Pd(m);
    const int s = RowSlot(row, n), sec = ShownSection(m);
    const std::string_view mask = OutletColumns()[static_cast<std::size_t>(col)].mask;
    switch (col) {
    case kColSill: return FormatR(m.OutletSill(st, p, s), mask);
    case kColName: return m.OutletName(st, p, s, sec);
    case kColShape: return FormatR(m.OutletShape(st, p, s, sec), mask);
    case kColBL: return FormatR(m.OutletBL(st, p, s, sec), mask);
    case kColDL: return FormatR(m.OutletDL(st, p, s, sec), mask);
    case kColC1: return FormatR(m.OutletC1(st, p, s, sec), mask);
    case kColC2: return FormatR(m.OutletC2(st, p, s, sec), mask);
    case kColLenN: return FormatR(m.OutletLenN(st, p, s, sec), mask);
    case kColM2: return FormatR(m.OutletM2(st, p, s, sec), mask);
    default: return "";
    }
}

// Reading the texts also changes the model: missing names are filled in and the check flags are
// cleared. An empty name in section 3 is copied from section 2 only, so it stays empty if section
// 2 has none yet. The loop runs to n inclusive to cover the spillway.
OutletGridTexts TakeOutletGridTexts(Model& m)
{
    DefaultNames(m, 1);
    const int n = SheetFacilityCount(m), sec = ShownSection(m);
    if (sec > 1) {
        for (int r = 0; r <= n; ++r) {
            const int s = RowSlot(r, n);
            std::string& name = m.OutletName(St(m), Pd(m), s, sec);
            if (name.empty()) name = m.OutletName(St(m), Pd(m), s, sec - 1);
        }
    }
    ClearCheckFlags(m);
    OutletGridTexts texts;
    for (int r = 0; r < kOutletGridRows; ++r)
        for (int c = 0; c < kOutletGridCols; ++c) texts[r][c] = OutletCellText(m, r, c);
    return texts;
}

// ---- the facility count

std::optional<int16_t> CheckedFacilityCount(std::string_view text)
{
    // Rounded half to even before the range test, so "2.5" gives 2, while "0.5" rounds to 0 and is
    // refused. Text that reads as zero is refused in the same way.
    const double r = RoundHalfEven(ReadNumber(text));
    if (!(r >= 1.0 && r <= kMaxFacilities)) return std::nullopt;
    return static_cast<int16_t>(r);
}

// ---- committing an edited cell

OutletCommit CommitOutletCell(Model& m, int row, int col, std::string_view text, OutletCommitEvent event)
{
    // Stores one edited cell and reports what the grid should show. The steps are: reject a closed
    // cell before the model is touched, tidy the spillway heights and the names, store or refuse
    // the value, then read the text back from the model.
    OutletCommit out;
    const int n = SheetFacilityCount(m);
    if (!OutletCellEditable(row, col, n)) return out;
    const int16_t st = St(m), p = Pd(m);
    const int sec = ShownSection(m);

    // A rectangular spillway without a height, or one of 10 m or more, gets 9.9 m in every section.
    for (int c = 1; c <= SheetSectionCount(m); ++c) {
        // This runs on every commit, whichever cell was edited, and before the new value is
        // stored, so it works on the kinds and heights left by earlier edits.
        float& dl = m.OutletDL(st, p, kSpillwaySlot, c);
        if (m.OutletShape(st, p, kSpillwaySlot, c) == kOutletRectOrifice && (dl == 0 || dl >= kSpillwayHeightLimit))
            dl = kSpillwayDefaultDL;
    }
    DefaultNames(m, sec);

    const int s = RowSlot(row, n);
    // The slot number is kept as the current row, which OutletInsertDelete later takes as the row
    // to insert at or delete.
    m.GridRow = static_cast<int16_t>(s);
    out.slot = s;
    out.stored = true;

    if (col == kColName) {
        std::string name(text);
        // Emptying a name in section 2 or later brings back the name of the section before it. In
        // section 1 there is nothing to inherit, so the empty text is stored and the next
        // DefaultNames call fills it.
        if (name.empty() && sec >= 2) name = m.OutletName(st, p, s, sec - 1);
        m.OutletName(st, p, s, sec) = name;
    } else if (col == kColShape) {
        std::optional<int16_t> shape = ReadShape(text);
        if (!shape || !ShapeAccepted(m, *shape)) {
            // A refused kind is not left in the table: the reset value replaces it, and the cell
            // text read back below shows that value.
            m.OutletShape(st, p, s, sec) = kRefusedShapeReset;
            out.refusal = std::string(ShapeMessage(m, event));
        } else {
            m.OutletShape(st, p, s, sec) = *shape;
        }
    } else {
        StoreValue(m, s, sec, col, text);
        // The two code values of C1 select a variant of the 三重県 formula and are no real
        // coefficients, so with the formula off they are replaced by the default and refused.
        // Exact comparison is enough, since a code is typed as such and kept as a double.
        if (col == kColC1 && m.MieFlowFormula == 0) {
            const double c1 = m.OutletC1(st, p, s, sec);
            if (c1 == kMieC1Fixed || c1 == kMieC1Varying) {
                m.OutletC1(st, p, s, sec) = kDefaultOrificeC1;
                out.refusal = std::string(kMieCodeWithoutFormula);
            }
        }
    }
    // The text is formatted from the stored value, not from the input, so the cell shows what was
    // really kept: a kind typed as "2.5" comes back as "2".
    out.cellText = OutletCellText(m, row, col);
    if (!out.refusal) {
        // The headings follow the kind of the edited row after a commit in any column, not just in
        // the kind column. After a refusal they are left alone.
        const int shape = m.OutletShape(st, p, s, sec);
        if (OutletHeadingsForShape(shape)) out.headingShape = shape;
    }
    return out;
}

std::optional<GridCellRule> OutletCellRule(const Model& m, int row, int col)
{
    // Builds the numeric check of the edit box for one cell. The name column holds free text and
    // has no rule, and neither does a closed cell.
    const int n = SheetFacilityCount(m);
    if (!OutletCellEditable(row, col, n) || col == kColName) return std::nullopt;
    const int16_t st = St(m), p = Pd(m);
    const int s = RowSlot(row, n), sec = ShownSection(m);
    constexpr std::string_view kCaptions[] = {"", "敷高(m)", "", "形"};
    std::string caption;
    if (col < kColBL) {
        caption = kCaptions[col];
    } else {
        // the caption of the heading label the column shows for the row's kind, blanks trimmed
        const auto shown = OutletHeadingsForShape(m.OutletShape.get(st, p, s, sec));
        // The label set starts at column 4, hence the subtraction. For a row of kind 4, column 5
        // picks entry 1, "Label45", so the message speaks of "停止敷高" instead of a general height.
        const std::string_view label = (shown ? *shown : OutletGenericHeadings())[static_cast<std::size_t>(col - kColBL)];
        for (const OutletHeadingLabel& l : OutletHeadingLabels())
            if (l.name == label) caption = l.caption;
        // Trims " 空隙率 " to "空隙率". An all-blank or empty caption is handled too: find_last_not_of
        // then returns npos, and npos + 1 wraps to 0, which erases from the start.
        caption.erase(0, caption.find_first_not_of(' '));
        caption.erase(caption.find_last_not_of(' ') + 1);
    }
    const std::string mask(OutletColumns()[static_cast<std::size_t>(col)].mask);
    // The storage is derived from the model's own member types, so the rule follows if a type
    // changes. The default case uses the width for columns 5, 7, 8 and 9 as well, which holds only
    // as long as those share its type.
    const auto storage = [&]() {
        switch (col) {
        case kColSill: return StorageOf<std::remove_cvref_t<decltype(m.OutletSill.get(st, p, s))>>();
        case kColShape: return StorageOf<std::remove_cvref_t<decltype(m.OutletShape.get(st, p, s, sec))>>();
        case kColC1: return StorageOf<std::remove_cvref_t<decltype(m.OutletC1.get(st, p, s, sec))>>();
        default: return StorageOf<std::remove_cvref_t<decltype(m.OutletBL.get(st, p, s, sec))>>();
        }
    }();
    NumericRule rule(mask, storage);
    // Only the sill and the width have limits enforced while typing. Missing or zero values in the
    // other columns are left to CheckSection, because whether they matter depends on the row's
    // kind.
    if (col == kColSill) rule.refuseOutside(kOutletSillRange.accepted, std::string(kOutletSillRange.message));
    if (col == kColBL) rule.refuseOutside(NumericRange::AtLeast(0), std::string(kNegativeWidthMessage));
    return GridCellRule{std::move(rule), "No." + std::to_string(row + 1) + " " + caption};
}

// Enter walks to the right and from the last column to the sill of the next row; with 11 grid rows
// that step is made from rows 0 to 8. The facility count plays no part, so the target can be a
// blank row, which the editable test then keeps closed.
std::optional<OutletCell> OutletEnterMove(int row, int col)
{
    if (col >= kColSill && col < kColM2) return OutletCell{row, col + 1};
    if (col == kColM2 && row >= 0 && row <= kOutletGridRows - 3) return OutletCell{row + 1, kColSill};
    return std::nullopt;
}

// ---- rows, clearing, cut and paste

bool OutletInsertDelete(Model& m, bool insert)
{
    const int16_t st = St(m), p = Pd(m);
    const int n = m.OutletFacilityCount(st, p);
    if (n < 0 || n > kMaxFacilities) return false;  // never reached: counts are checked before they are stored
    int r = m.GridRow;
    if (r > n) return false;
    if (insert ? n >= kMaxFacilities : n <= 0) return false;
    // When no row has been touched yet, the command works on the first facility.
    if (r <= 0) {
        r = 1;
        m.GridRow = 1;
    }
    const int sec = ShownSection(m);
    if (insert) {
        const int count = n + 1;
        // Copies from the bottom up so that no row is overwritten before it has been moved. With 3
        // facilities and row 2 chosen, slot 3 goes to 4, then 2 to 3, and slot 2 is cleared. The
        // spillway has its own slot and does not move.
        for (int k = count; k >= r + 1; --k) CopySlot(m, k - 1, k, sec);
        ClearSlot(m, r, sec);
        m.OutletFacilityCount(st, p) = static_cast<int16_t>(count);
    } else {
        // Deleting runs the other way, from the top down: with 3 facilities and row 2 chosen, slot
        // 3 goes to 2 and slot 3 is cleared. Deleting the only facility leaves a count of 0, which
        // the check before the next screen refuses and the next load turns into 1.
        for (int k = r; k <= n - 1; ++k) CopySlot(m, k + 1, k, sec);
        ClearSlot(m, n, sec);
        m.OutletFacilityCount(st, p) = static_cast<int16_t>(n - 1);
    }
    return true;
}

void ClearOutletValues(Model& m)
{
    // Empties the spillway and the unused slots as well, names included, in all sections. The
    // facility and section counts are untouched, so a caller that wants them gone must reset them
    // itself. OutletInfilPos is cleared here because ClearSlot leaves it alone.
    const int16_t st = St(m), p = Pd(m);
    for (int k = 1; k <= kOutletSlots; ++k) {
        for (int c = 1; c <= kSectionCases; ++c) {
            ClearSlot(m, k, c);
            m.OutletInfilPos(st, p, k, c) = 0;
        }
    }
}

void CutOutletCells(Model& m, int col1, int col2, int row1, int row2)
{
    // The corners may come in any order. A selection that includes the row-number column is
    // ignored as a whole, while rows and columns beyond the sheet are simply cut off.
    if (col1 > col2) std::swap(col1, col2);
    if (row1 > row2) std::swap(row1, row2);
    if (col1 <= kColNo) return;
    const int n = SheetFacilityCount(m), sec = ShownSection(m);
    for (int r = std::max(row1, 0); r <= std::min(row2, n); ++r)
        for (int c = col1; c <= std::min(col2, static_cast<int>(kColM2)); ++c) ResetValue(m, RowSlot(r, n), sec, c);
}

// Returns false without storing for a closed cell. An open cell takes the value without the kind
// and C1 tests of a commit, so a pasted value is judged only by CheckOutletSheet.
bool StorePastedOutletCell(Model& m, int row, int col, std::string_view text)
{
    const int n = SheetFacilityCount(m);
    if (!OutletCellEditable(row, col, n)) return false;
    StoreValue(m, RowSlot(row, n), ShownSection(m), col, text);
    return true;
}

std::optional<OutletCell> PasteOutletLines(Model& m, int row, int col, const std::vector<std::vector<std::string>>& lines)
{
    if (col <= kColNo || lines.empty()) return std::nullopt;
    // The first line sets the width of the block. A shorter line is filled up with empty fields,
    // which overwrite numbers with 0 and names with nothing; fields beyond the width are dropped.
    const std::size_t cols = lines.front().size();
    std::optional<OutletCell> last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = 0; j < cols; ++j) {
            const int r = row + static_cast<int>(i), c = col + static_cast<int>(j);
            const std::string field = j < lines[i].size() ? lines[i][j] : std::string();
            // Cells that fall outside the open rows and columns are skipped without stopping the
            // paste, and the result is the last cell really stored, or nullopt if there was none.
            if (StorePastedOutletCell(m, r, c, field)) last = OutletCell{r, c};
        }
    }
    return last;
}

// ---- the check before the next screen

namespace {

// One pass of the eight tests over section `sec` (rows 1..n, then the spillway); returns its note.
std::string CheckSection(Model& m, int sec, int n)
{
    // Tests and tidies in one pass: besides raising flags, it sets values to 0 that the row's kind
    // does not use, even when the section fails. The caller must have cleared the flags and
    // checked that n is a valid facility count.
    const int16_t st = St(m), p = Pd(m);
    std::string note;
    auto slotOf = [n](int j) { return j <= n ? j : kSpillwaySlot; };
    const int rows = n + 1;

    // Test 1: sills in order, section 1 only.
    if (sec == 1) {
        // Neighbours are compared, the spillway with the last facility; equal sills pass. Sills
        // are common to all sections, so repeating this for later sections would only repeat the
        // note.
        for (int j = 2; j <= rows; ++j)
            if (m.OutletSill(st, p, slotOf(j)) < m.OutletSill(st, p, slotOf(j - 1))) m.OutletCheckSill = 1;
        if (m.OutletCheckSill) note += kNoteSill;
    }
    // Test 2: the kind.
    for (int j = 1; j <= rows; ++j) {
        const int k = m.OutletShape(st, p, slotOf(j), sec);
        const bool spill = j == rows;
        // The spillway is stricter than a facility: the kinds from kOutletConstInfil to
        // kOutletBottom are allowed above it but not on its own row.
        if (k < 0 || k > kOutletRectWeir || (spill && k >= kOutletConstInfil && k <= kOutletBottom)) m.OutletCheckShape = 1;
    }
    if (m.OutletCheckShape) note += kNoteShape;
    // Test 3: width or diameter.
    for (int j = 1; j <= rows; ++j) {
        const int s = slotOf(j), k = m.OutletShape(st, p, s, sec);
        float& bl = m.OutletBL(st, p, s, sec);
        // The orifice kinds need a positive width, while a trench only fails at exactly 0. A
        // trapezoidal outlet keeps its width but may have 0.
        if ((k < kOutletConstInfil && bl <= 0) || (k == kOutletTrench && bl == 0)) m.OutletCheckWidth = 1;
        if (!(k < kOutletConstInfil || k == kOutletTrench || k == kOutletTrapWeir)) bl = 0;
    }
    if (m.OutletCheckWidth) note += kNoteWidth;
    // Test 4: height, Wm or stop level; the spillway row is tidied only.
    for (int j = 1; j <= rows; ++j) {
        const int s = slotOf(j), k = m.OutletShape(st, p, s, sec);
        float& dl = m.OutletDL(st, p, s, sec);
        float& c2 = m.OutletC2(st, p, s, sec);
        // Constant infiltration needs Wm only when a is set. This test must stay ahead of the
        // tidying below, which sets a to 0 when Wm is 0 and would hide the failure.
        if (j < rows && ((k == kOutletRectOrifice && dl <= 0) || (k == kOutletConstInfil && c2 != 0 && dl == 0) ||
                         (k == kOutletTrench && dl == 0)))
            m.OutletCheckHeight = 1;
        if (k == kOutletCircOrifice || (k > kOutletPump && k != kOutletTrench && k != kOutletTrapWeir)) dl = 0;
        if (k == kOutletConstInfil && dl == 0) c2 = 0;
    }
    if (m.OutletCheckHeight) note += kNoteHeight;
    // Test 5: C1 or Qo; the spillway row is tidied only.
    for (int j = 1; j <= rows; ++j) {
        const int s = slotOf(j), k = m.OutletShape(st, p, s, sec);
        double& c1 = m.OutletC1(st, p, s, sec);
        const bool spill = j == rows;
        if (!spill && k == kOutletPump && c1 == 0) m.OutletCheckC1 = 1;
        // A bottom opening has no use for the value on any row, whereas the trapezoidal kind loses
        // it only on the spillway row.
        if (k == kOutletBottom || (spill && k == kOutletTrapWeir)) c1 = 0;
    }
    if (m.OutletCheckC1) note += kNoteC1;
    // Test 6: C2 or a.
    for (int j = 1; j <= rows; ++j) {
        const int s = slotOf(j), k = m.OutletShape(st, p, s, sec);
        float& c2 = m.OutletC2(st, p, s, sec);
        // Unlike the height and C1 tests, this one counts on the spillway row too.
        if (k < kOutletConstInfil && c2 == 0) m.OutletCheckC2 = 1;
        if (!(k < kOutletPump || k == kOutletTrench || k == kOutletTrapWeir)) c2 = 0;
    }
    if (m.OutletCheckC2) note += kNoteC2;
    // Test 7: length L of a trench.
    for (int j = 1; j <= rows; ++j) {
        const int s = slotOf(j), k = m.OutletShape(st, p, s, sec);
        float& len = m.OutletLenN(st, p, s, sec);
        if (k == kOutletTrench && len == 0) m.OutletCheckLength = 1;
        if (k != kOutletTrench) len = 0;
    }
    if (m.OutletCheckLength) note += kNoteLength;
    // Test 8: the fourth value, noted at each failing row by its kind.
    for (int j = 1; j <= rows; ++j) {
        const int s = slotOf(j), k = m.OutletShape(st, p, s, sec);
        float& m2 = m.OutletM2(st, p, s, sec);
        const bool uses = k == kOutletRaisedOrifice || k == kOutletTrench || k == kOutletTrapWeir;
        if (uses && m2 == 0) {
            m.OutletCheckM2 = 1;
            // The note is added inside the loop, so two trenches without a porosity give the
            // porosity note twice; the wording depends on the kind because column 9 means
            // something different for each.
            note += k == kOutletRaisedOrifice ? kNoteM2Raised : k == kOutletTrench ? kNoteM2Porosity : kNoteM2Slope;
        }
        if (!uses) m2 = 0;
    }
    return note;
}

OutletNextCheck Blocked(Model& m, std::string_view message)
{
    m.InputErrorShown = 1;
    OutletNextCheck out;
    out.message = std::string(message);
    return out;
}

}  // namespace

OutletNextCheck CheckOutletSheet(Model& m)
{
    // Decides whether the next screen may open. The lateral level tests come first and stop at the
    // first failure; then the facility count is checked, and only then are the sections tested,
    // all of them, so that the message can name each failing one.
    const int16_t st = St(m), p = Pd(m);
    if (IsLateralOutletSheet(m)) {
        const int16_t present = m.LatOutletPresent(st, p);
        if (present == 1) {
            // Both levels are rounded to three decimals before they are compared, so tiny binary
            // differences do not block the screen although the levels look equal to the user.
            if (Round5001(m.OutletSill(st, p, kSpillwaySlot), kLevelDecimals) !=
                Round5001(m.StartSectionHWL(st, p), kLevelDecimals))
                return Blocked(m, kLateralHwlMessage);
            if (m.LatRiverInfluence(st, p) == 1) {
                const int n = SheetFacilityCount(m);
                for (int j = 1; j <= n; ++j) {
                    // Only the first orifice-type facility is held against the river bed, as the
                    // break ends the search. With kinds 4, 1 and 2 the pump is skipped, row 2 is
                    // tested and row 3 is not looked at.
                    if (m.OutletShape(st, p, j, 1) > kOutletCircOrifice) continue;
                    if (Round5001(m.OutletSill(st, p, j), kLevelDecimals) <
                        Round5001(m.RiverBedLevel(st, p), kLevelDecimals))
                        return Blocked(m, kLateralOrificeMessage);
                    break;
                }
            }
        } else if (present == 2) {
            // A pond without facilities passes with all its values cleared. It must return here,
            // since the count of 0 just stored would fail the range test that follows.
            m.OutletFacilityCount(st, p) = 0;
            m.SectionCaseCount(st, p) = 0;
            ClearOutletValues(m);
            OutletNextCheck out;
            out.pass = true;
            out.lateralCleared = true;
            return out;
        }
    }

    // The stored count is used unclamped so that a value outside the range is reported; past this
    // test it can be passed to CheckSection as it is.
    const int count = m.OutletFacilityCount(st, p);
    if (count < 1 || count > kMaxFacilities) return Blocked(m, kOutletFacilityCountRange.message);
    m.InputErrorShown = 0;

    const int sections = SheetSectionCount(m);
    OutletNextCheck out;
    for (int s = 1; s <= kSectionCases; ++s) m.OutletCheckNotes(s).clear();  // no note outlives a check
    for (int s = 1; s <= sections; ++s) {
        // After this loop the flags describe the last section only; the result of each section
        // survives in its notes.
        ClearCheckFlags(m);
        m.OutletCheckNotes(s) = CheckSection(m, s, count);
    }
    for (int s = 1; s <= sections; ++s)
        if (!m.OutletCheckNotes(s).empty())
            out.checkMessage += std::string(kVerdictHead) + std::to_string(s) + std::string(kVerdictTail);
    if (!out.checkMessage.empty()) {
        // A single section shows its detailed notes, several show one verdict line for each
        // failing section. Blocked builds a fresh result, so the verdicts have to be copied into
        // it afterwards.
        std::string message = sections == 1 ? m.OutletCheckNotes(1) : out.checkMessage;
        OutletNextCheck blocked = Blocked(m, message);
        blocked.checkMessage = out.checkMessage;
        return blocked;
    }
    out.pass = true;
    return out;
}

// ---- leaving

std::string PreviousOutletScreen(const Model& m)
{
    // The order of the tests matters: a lateral sheet ignores the rainfall settings, and the
    // modified RRL method takes precedence over a recorded hyetograph.
    const int16_t st = St(m), p = Pd(m);
    if (IsLateralOutletSheet(m)) return kLateralChannelScreen;
    const bool rrl = m.RunoffMethod == kRunoffModifiedRrl;
    if (m.HyetoShape(st, p) == kHyetoShapeRecorded && !rrl) return kRecordedRainfallScreen;
    if (rrl) return kRrlFixScreen;
    return kRainfallScreen;
}

void FillInletToolInputs(Model& m)
{
    const int16_t st = St(m), p = Pd(m);
    // Zero means unset, so values already in the tool are kept when it is opened again, even if
    // the sheet has changed since. The facility values come from the first facility, C1 and the
    // shape from its section 1.
    if (m.InletHHL == 0) m.InletHHL = m.OutletSill(st, p, kSpillwaySlot);
    if (m.InletHL == 0) m.InletHL = m.OutletSill(st, p, 1);
    if (m.InletQc == 0) m.InletQc = m.AllowableQc(st, p);
    if (m.InletC1 == 0) m.InletC1 = m.OutletC1(st, p, 1, 1);
    if (m.InletSectionShape == 0) m.InletSectionShape = m.OutletShape(st, p, 1, 1);
}

}  // namespace kelvo::gui
