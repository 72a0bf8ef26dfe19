// The rules of the inflow-tank outlet sheet, without widgets (see toshigatahoryusisetu1grid.h).
#include "input/twotank/toshigatahoryusisetu1grid.h"

#include <algorithm>
#include <cmath>

#include "core/format/formatr.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// Equal to kTankMinFacilities: one orifice and the overflow weir, the smallest sheet that the
// drawing, the row commands and the check work on.
constexpr int kTankFacilityCountDefault = 2;  // a count of 0 on loading

int16_t St(const Model& m) { return m.CurStage; }
int16_t Pd(const Model& m) { return m.CurPond; }

// Zero itself is outside the range, so a 0 typed into a column that uses it is refused instead of
// being stored.
constexpr NumericRange kPositiveUpTo(double max) { return {0.0, false, max, true}; }  // 0 < v ≤ max

// The text of column `col` (4..35) of a slot of kind `k`: singles through their single value, C1 as a double.
std::string CellText(const SheetSlot& s, int col, int k)
{
    // Column 33 shows a text picked by lenN: 1 gives the first entry and 2 the second. Any other
    // whole part, such as 0 or 3, gives an empty text instead of an index outside kTankInfilParts.
    if (col == 33) {
        const int part = static_cast<int>(s.lenN);
        return part >= 1 && part <= kTankLargeInfilFaces ? std::string(kTankInfilParts[static_cast<std::size_t>(part - 1)])
                                                       : std::string();
    }
    const SintoTable t = SintoColumns()[static_cast<std::size_t>(col)].table;
    const std::string_view mask = SintoColumnMask(col, k);
    if (t == SintoTable::C1) return FormatR(s.c1, mask);
    // Narrowing to float before formatting makes the digits come from the single value that the
    // table holds; C1 is the exception because it is stored as a double.
    return FormatR(static_cast<float>(SheetColumnNumber(s, col)), mask);
}

// Whether a 64-bit level equals the crest when both are taken as singles.
bool SameAsCrest(double level, float crest) { return static_cast<float>(level) == crest; }


// The range a cell of column `col` keeps for kind `kind`, with the message that refuses a value
// outside it; nullptr where the sheet keeps no range (the sill has its own).
using KeptCell = TankKeptCell;

// The returned pointer leads into the static object of TankKeptRanges, so it stays valid after the
// call. Typing and redisplay share these ranges, which keeps a value accepted here from being
// judged by other limits on the next draw.
std::optional<KeptCell> CellRangeOf(int col, int kind)
{
    const SheetKeptRanges& r = TankKeptRanges();
    const bool raised = kind == kOutletRaisedOrifice, rect = kind == kOutletRectOrifice;
    switch (col) {
    case 4: return KeptCell{raised ? &r.raisedSize : &r.rectSize, "0＜呑口幅BL(m)≦10の範囲の数値を入力のこと"};
    case 5:
        return KeptCell{raised ? &r.raisedSize : &r.rectSize,
                        raised ? "0＜雨降中の呑口高さDL(m)≦10の範囲の数値を入力のこと" : "0＜呑口高さDL(m)≦10の範囲の数値を入力のこと"};
    case 6: return KeptCell{&r.raisedSize, "0＜雨降後の呑口高さDL2(m)≦10の範囲の数値を入力のこと"};
    case 7: return KeptCell{&r.circDiameter, "0＜呑口断面径(直径)R(m)≦10の範囲の数値を入力のこと"};
    case 8:
        return KeptCell{raised ? &r.raisedC1 : rect ? &r.rectC1 : &r.circC1,
                        "0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと"};
    case 9:
        // Column 9 carries a different coefficient for different kinds, so the kind must be
        // settled before the range. By the messages, 0.6 suits a circular orifice or a trapezoidal
        // weir but lies below the 1 to 2 asked of the remaining kinds.
        if (kind == kOutletCircOrifice) return KeptCell{&r.circC2, "0.3≦微小オリフィスの流量係数(C2)≦1の範囲の数値を入力のこと"};
        if (kind == kOutletTrapWeir) return KeptCell{&r.trapC2, "0.5≦堰の流量係数(C2)≦0.7の範囲の数値を入力のこと"};
        return KeptCell{kind == kOutletRectWeir ? &r.rectWeirC2 : raised ? &r.raisedC2 : &r.rectC2,
                        "1≦堰の流量係数(C2)≦2の範囲の数値を入力のこと"};
    case 12: return KeptCell{&r.rectWeirWidth, "0＜堰断面幅BL(m)≦500の範囲の数値を入力のこと"};
    case 13: return KeptCell{&r.rectWeirHeight, "0＜堰断面高さDL(m)≦10の範囲の数値を入力のこと"};
    case 14: return KeptCell{&r.trapWidth, "0＜下幅BL(m)≦100の範囲の数値を入力のこと"};
    case 15: return KeptCell{&r.trapHeight, "0＜高さDL(m)≦10の範囲の数値を入力のこと"};
    case 16: return KeptCell{&r.trapSlope, "0≦法勾配m2≦1の範囲の数値を入力のこと"};
    default: return std::nullopt;
    }
}

// Whether the sheet offers kind `kind` at all (the kinds of its list).
bool Offered(int kind) { return TankKindPosition(kind).has_value(); }

// Whether kind `kind` may stand at position `pos` with n facilities, by the kind combo's rules.
bool ComboAllows(int pos, int n, int kind)
{
    // With n = 3, position 3 accepts no choice, position 4 accepts the two weirs, and positions 1
    // and 2 accept what is neither a weir nor kOutletBottom.
    if (pos == n) return false;
    const bool weir = kind == kOutletTrapWeir || kind == kOutletRectWeir;
    if (pos > n) return weir;
    return !weir && kind != kOutletBottom;
}

// Every entry of slot `from` of tank 1 moved into slot `to`.
void MoveSlot(Model& m, int from, int to)
{
    // The members of a SheetSlot stand for the model's own entries, so assigning to b writes the
    // model. Slot `from` keeps its values, and the caller must overwrite or empty it afterwards. A
    // value added to the slot has to be added here and in EmptySlot too.
    SheetSlot a = TankSheetSlot(m, from, kTankSheetTank);
    SheetSlot b = TankSheetSlot(m, to, kTankSheetTank);
    b.sill = a.sill;
    b.name = a.name;
    b.kind = a.kind;
    b.bl = a.bl;
    b.dl = a.dl;
    b.c1 = a.c1;
    b.c2 = a.c2;
    b.lenN = a.lenN;
    b.m2 = a.m2;
    b.cw = a.cw;
    b.cm = a.cm;
}

// Slot `slot` of tank 1 emptied; its kind becomes `kind`.
void EmptySlot(Model& m, int slot, int16_t kind)
{
    SheetSlot s = TankSheetSlot(m, slot, kTankSheetTank);
    s.sill = 0;
    // The empty name is a temporary state: TankDrawPosition gives the slot the default name of
    // whatever position it then holds.
    s.name.clear();
    s.kind = kind;
    s.bl = s.dl = s.c2 = s.lenN = s.m2 = s.cw = s.cm = 0.0f;
    s.c1 = 0.0;
}

// What cell (pos, col) shows of the stored values, without corrections.
std::string ShownText(Model& m, int pos, int col)
{
    // Callers check `pos` first; this reads the model as it stands after their store, so a refused
    // entry is answered with the value that was kept.
    const int n = TankFacilityCount(m);
    SheetSlot s = TankSheetSlot(m, TankSlotOfPosition(pos, n), kTankSheetTank);
    if (col == 1) return FormatR(s.sill, "###0.000");
    if (col == 2) return s.name;
    if (col == 3) return TankKindCaption(s.kind);
    return TwoTankColumnOfKind(col, s.kind) ? CellText(s, col, s.kind) : std::string();
}

}  // namespace

// ---- positions and slots

int TankFacilityCount(const Model& m) { return m.TankOutletCount(St(m), Pd(m), kTankSheetTank); }

std::string TankDefaultName(int pos, int n)
{
    // With n = 3 the names run 施設-1, 施設-2, 越流堰, 槽HWL. The name depends on the count as well as the
    // position, so the same slot can get another default after a row command.
    if (pos < n) return std::string(kTankOrificePrefix) + std::to_string(pos);
    return std::string(pos == n ? kTankOverflowName : kTankHwlName);
}

// ---- the kind list

const std::array<TankKind, kTankKindListLast + 1>& TankKinds()
{
    // An entry's index is its list position. The raised orifice has to stay at 0, since
    // TankKindItems hides it by starting at 1, and the choosing functions take their `listPos` as
    // an index into this array.
    static const std::array<TankKind, kTankKindListLast + 1> kinds = {{
        {"雨降後のオリフィス高変更(榊野市)", kOutletRaisedOrifice},
        {"オリフィス呑口断面(矩形)", kOutletRectOrifice},
        {"オリフィス呑口断面(円形)", kOutletCircOrifice},
        {"矩形堰(槽HWLのみ)", kOutletRectWeir},
        {"台形堰(槽HWLのみ)", kOutletTrapWeir},
    }};
    return kinds;
}

std::optional<int> TankKindPosition(int code)
{
    const auto& kinds = TankKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].code == code) return static_cast<int>(i);
    return std::nullopt;
}

std::vector<std::string> TankKindItems(const Model& m)
{
    std::vector<std::string> items;
    // When OrificeRaiseRule is not 1 the result starts at list position 1, so its item 0 is the
    // rectangular orifice. An index into this result must be shifted by one before it is used as a
    // `listPos`.
    for (int i = m.OrificeRaiseRule == 1 ? 0 : 1; i <= kTankKindListLast; ++i)
        items.emplace_back(TankKinds()[static_cast<std::size_t>(i)].text);
    return items;
}

std::string TankKindCaption(int code)
{
    // This sheet's own wording comes first; the detailed sheet's captions serve as a fallback, so
    // a stored kind that cannot be chosen here is still named in the grid.
    if (const auto pos = TankKindPosition(code)) return std::string(TankKinds()[static_cast<std::size_t>(*pos)].text);
    if (code == kOutletTankWeir) return std::string(kTankOverflowName);
    if (const auto pos = SintoKindPosition(code)) return std::string(SintoKinds()[static_cast<std::size_t>(*pos)].text);
    return "";
}

// ---- the load

void LoadTankSheet(Model& m)
{
    const int16_t st = St(m), p = Pd(m);
    constexpr int t = kTankSheetTank;
    m.TankCaseCount(st, p) = 1;
    // The count is settled before n is read below; otherwise a new pond would be named with a
    // count that is not the stored one.
    if (m.TankOutletCount(st, p, t) == 0) m.TankOutletCount(st, p, t) = kTankFacilityCountDefault;
    if (m.TankOutletBL(st, p, kTankHwlSlot, t) == 0) m.TankOutletBL(st, p, kTankHwlSlot, t) = kTankHwlWeirBL;
    if (m.TankOutletDL(st, p, kTankHwlSlot, t) == 0) m.TankOutletDL(st, p, kTankHwlSlot, t) = kTankHwlWeirDL;
    // The clamp limits the naming loop and leaves the stored count alone. A stored 12 gives n =
    // 10, so slots 1 to 10 and slot 11 are named and nothing beyond them is touched.
    const int n = std::clamp(TankFacilityCount(m), kTankMinFacilities, kTankMaxFacilities);
    for (int pos = 1; pos <= n + 1; ++pos) {
        std::string& name = m.TankOutletName(st, p, TankSlotOfPosition(pos, n), t);
        if (name.empty()) name = TankDefaultName(pos, n);
    }
}

std::optional<int> TankNormaliseKind(Model& m, int slot)
{
    int16_t& k = m.TankOutletKind(St(m), Pd(m), slot, kTankSheetTank);
    // k refers to the model's entry, so the change is stored before the lookup: a rectangular
    // orifice in slot 11 becomes a rectangular weir and the function returns 3. The argument is a
    // slot, not a position.
    if (slot == kTankHwlSlot && (k == kOutletRaisedOrifice || k == kOutletRectOrifice)) k = kOutletRectWeir;
    return TankKindPosition(k);
}

// ---- the redisplay

const SheetKeptRanges& TankKeptRanges()
{
    // The entries are matched to the members of SheetKeptRanges by order alone, so a pair moved or
    // inserted here would silently give its limits to another value. The object is static because
    // CellRangeOf hands out pointers into it.
    static const SheetKeptRanges kept = {
        {NumericRange::Between(0.3, 1.0), 0.6}, {NumericRange::Between(1.0, 2.0), 1.8f}, {kPositiveUpTo(10.0), 0.0},
        {NumericRange::Between(0.3, 1.0), 0.6}, {NumericRange::Between(1.0, 2.0), 1.8f}, {kPositiveUpTo(10.0), 0.0},
        {kPositiveUpTo(10.0), 0.0}, {NumericRange::Between(0.3, 1.0), 0.6}, {NumericRange::Between(0.3f, 1.0), 0.6f},
        {kPositiveUpTo(10.0), 0.0}, {kPositiveUpTo(5.0), 0.0},
        {kPositiveUpTo(100.0), 0.0}, {kPositiveUpTo(10.0), 0.0}, {NumericRange::Between(0.0, 1.0), 0.0},
        {NumericRange::Between(0.5f, 0.7f), 0.6f},
        {kPositiveUpTo(500.0), 0.0}, {kPositiveUpTo(10.0), 0.0}, {NumericRange::Between(1.0, 2.0), 1.8f},
        {kPositiveUpTo(5.0), 0.0}, {NumericRange::Above(300.0), 0.0},
        {kPositiveUpTo(50.0), 0.0}, {kPositiveUpTo(10.0), 0.0}, {NumericRange::Above(0.0), 0.0},
        {kPositiveUpTo(100.0), 0.0}, {kPositiveUpTo(300.0), 0.0}, {kPositiveUpTo(500.0), 0.0},
        {NumericRange::Between(0.0, 10.0), 0.0}, {NumericRange::Between(0.0, 100.0), 0.0},
    };
    return kept;
}

std::string_view TwoTankColumnHeading(int col)
{
    // These two headings replace the detailed sheet's and are answered before the table is
    // consulted; a column outside the grid gets an empty heading instead of an index past the
    // table.
    if (col == 32) return "浸透池上面水面積     S2(㎡)";
    if (col == 33) return "側面･底面浸透及び底面浸透の選択";
    if (col < 0 || col >= kSintoGridCols) return "";
    return SintoColumns()[static_cast<std::size_t>(col)].heading;
}

bool TwoTankColumnOfKind(int col, int kind)
{
    if (col == 33) return kind == kOutletLargeInfil;
    return SintoColumnOfKind(col, kind);
}

std::optional<GridCellRule> TwoTankCellRule(int pos, int col, int kind, bool editable)
{
    if (!editable || col < 1 || col >= kSintoGridCols || col == 33) return std::nullopt;
    return SintoColumnRule(pos, col, kind, TwoTankColumnHeading(col));
}

double ReadTwoTankNumber(std::string_view text)
{
    // A text without a number counts as 0 and then meets the same checks as a typed 0, so a width
    // column, whose range excludes 0, refuses it.
    const double v = Val(text);
    return std::isfinite(v) ? v : 0.0;
}

void ClearFormerOverflowWeir(SheetSlot s, float crest)
{
    // Either mark is enough, because the kind and the name can be edited separately. A slot with
    // neither is left untouched even if its sill equals the crest.
    if (s.kind != kOutletTankWeir && s.name != kTankOverflowName) return;
    // This kind is provisional: TankDrawPosition turns it into a rectangular weir beyond position
    // n, or into a rectangular orifice when OrificeRaiseRule is 0.
    if (s.kind == kOutletTankWeir) s.kind = kOutletRaisedOrifice;
    if (s.name == kTankOverflowName) s.name.clear();
    // The sill is a double and the crest a single, so they are compared as singles. A sill of 5.2
    // and a crest of 5.2f differ as doubles but match here, and the sill is cleared; a sill of 5.3
    // stays.
    if (SameAsCrest(s.sill, crest)) s.sill = 0;
}

void SetOverflowWeir(SheetSlot s, float crest)
{
    s.kind = kOutletTankWeir;
    s.name = std::string(kTankOverflowName);
    // Copying the crest over an equal sill would swap the double 5.2 for the widened single, about
    // 5.1999998, so an equal sill is left as it is.
    if (!SameAsCrest(s.sill, crest)) s.sill = crest;
}

std::optional<TankRowTexts> TankDrawPosition(Model& m, int pos, Prompt& prompt)
{
    const int n = TankFacilityCount(m);
    // A count outside 2 to 10 draws nothing and changes nothing, so LoadTankSheet must first have
    // replaced a count of 0.
    if (n < kTankMinFacilities || n > kTankMaxFacilities || pos < 1 || pos > n + 1) return std::nullopt;
    const int slot = TankSlotOfPosition(pos, n);
    const float crest = m.WeirCrest(St(m), Pd(m));
    SheetSlot s = TankSheetSlot(m, slot, kTankSheetTank);

    // A slot that was the overflow weir before the count changed gives up the weir's values; an
    // orifice or tank-HWL weir merely set at the crest keeps its sill.
    if (pos != n) ClearFormerOverflowWeir(s, crest);
    // This has to follow the clean-up, which may just have emptied the name.
    if (s.name.empty()) s.name = TankDefaultName(pos, n);
    if (pos > n) {
        // A former overflow weir arrives here as a raised orifice after the clean-up, so at the
        // tank-HWL position kind 13 ends as a rectangular weir.
        if (s.kind == kOutletRaisedOrifice || s.kind == kOutletRectOrifice) s.kind = kOutletRectWeir;
    } else if (pos == n) {
        SetOverflowWeir(s, crest);
    } else if (m.OrificeRaiseRule == 0 && s.kind == kOutletRaisedOrifice) {
        // If the count grows from 3 to 4, slot 3 still holds kind 13. The clean-up makes it a
        // raised orifice, and this step makes it a rectangular one where the raise rule is off.
        s.kind = kOutletRectOrifice;
    }

    // The kind is read after the role rules, so the corrections, the columns shown and their masks
    // all follow the kind the slot ends up with.
    const int k = s.kind;
    // Under MieFlowFormula 1, C1 may hold one of two codes instead of a coefficient; the flag
    // tells the range correction that such a code is present.
    const bool keepMieCode = m.MieFlowFormula == 1 && (s.c1 == kSintoMieC1Varying || s.c1 == kSintoMieC1Fixed);
    CorrectSheetRanges(s, k, TankKeptRanges(), keepMieCode);
    // dl is a single, so the sill is narrowed before comparing. As doubles, a sill of 2.1 exceeds
    // 2.1f, and the message would return on each redraw even after the stop level had been raised.
    if (k == kOutletPump && static_cast<float>(s.sill) > s.dl) {
        prompt.message(std::string(kTankPumpStop));
        s.dl = static_cast<float>(s.sill);
    }
    // Column 33 needs 1 or 2 to find its text, so any other stored value becomes 1, all faces,
    // before the texts are built.
    if (k == kOutletLargeInfil && s.lenN != 1.0f && s.lenN != 2.0f) s.lenN = 1.0f;

    TankRowTexts texts;
    // The texts are taken after the corrections have been stored, so grid and model agree. Columns
    // the kind does not use stay empty strings.
    texts[1] = FormatR(s.sill, "###0.000");
    texts[2] = s.name;
    texts[3] = TankKindCaption(k);
    for (int col = 4; col < kSintoGridCols; ++col)
        if (TwoTankColumnOfKind(col, k)) texts[static_cast<std::size_t>(col)] = CellText(s, col, k);
    return texts;
}

// ---- editing a cell

std::optional<TankKeptCell> TankCellRange(int col, int kind) { return CellRangeOf(col, kind); }

bool TankCellEditable(const Model& m, int pos, int col)
{
    const int n = TankFacilityCount(m);
    if (pos < 1 || pos > n + 1 || pos == n || col < 1 || col >= kSintoGridCols) return false;
    const int kind = m.TankOutletKind(St(m), Pd(m), TankSlotOfPosition(pos, n), kTankSheetTank);
    // Sill, name and kind can be edited whatever the stored kind is; this lets a row whose kind
    // the sheet does not offer be changed to one it does.
    if (col <= 3) return true;
    return Offered(kind) && col != 33 && TwoTankColumnOfKind(col, kind);
}

std::optional<GridCellRule> TankCellRule(const Model& m, int pos, int col)
{
    const int n = TankFacilityCount(m);
    const int kind = m.TankOutletKind.get(St(m), Pd(m), TankSlotOfPosition(pos, n), kTankSheetTank);
    return TwoTankCellRule(pos, col, kind, TankCellEditable(m, pos, col));
}

TankCommit TankCommitCell(Model& m, int pos, int col, std::string_view text, int& kindListIndex)
{
    TankCommit out;
    const int n = TankFacilityCount(m);
    if (pos < 1 || pos > n + 1 || col < 1 || col >= kSintoGridCols) return out;
    const int16_t st = St(m), p = Pd(m);
    float& hwlDL = m.TankOutletDL(st, p, kTankHwlSlot, kTankSheetTank);
    // This runs whichever cell is being committed. While slot 11 still holds a rectangular
    // orifice, a height of 0 or 10 becomes 9.9 and a height of 5 is kept.
    if (m.TankOutletKind(st, p, kTankHwlSlot, kTankSheetTank) == kOutletRectOrifice &&
        (hwlDL == 0 || hwlDL >= kTankHwlWeirBL))
        hwlDL = kTankHwlWeirDL;
    const int slot = TankSlotOfPosition(pos, n);
    SheetSlot s = TankSheetSlot(m, slot, kTankSheetTank);
    const float crest = m.WeirCrest(st, p);
    if (pos == n) {
        // The overflow weir follows the crest; nothing typed is stored.
        SetOverflowWeir(s, crest);
        // `stored` stays false and no message is set, so the caller just restores the cell.
        // GridRow is set further down and therefore keeps its former row.
        out.cellText = ShownText(m, pos, col);
        return out;
    }
    ClearFormerOverflowWeir(s, crest);
    // The tank-HWL weir gets another name here than from the load or the redisplay, so its default
    // depends on which meets the empty name first. The name is filled in even if the typed value
    // is refused later.
    if (s.name.empty()) s.name = pos > n ? std::string(kTankHwlEditName) : TankDefaultName(pos, n);
    // Set before the read-only test, so TankInsertDelete works from this row even when the cell
    // itself cannot be edited.
    m.GridRow = static_cast<int16_t>(pos);
    if (!TankCellEditable(m, pos, col)) {
        out.cellText = ShownText(m, pos, col);
        return out;
    }
    if (col == 2) {
        s.name = std::string(text);
        out.stored = true;
    } else if (col == 3) {
        const auto& kinds = TankKinds();
        // kindListIndex is both input and output. A text that matches no entry leaves the caller's
        // index as it was, and the kind at that index is then applied; a match updates the index
        // even if the position refuses the kind.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i].text == text) {
                kindListIndex = static_cast<int>(i);
                break;
            }
        out.message = TankChooseKindInGrid(m, pos, kindListIndex);
        out.stored = !out.message;
    } else {
        const double v = ReadTwoTankNumber(text);
        if (col == 1) {
            if (kTankSillRange.holds(v)) {
                s.sill = v;
                out.stored = true;
            } else {
                out.message = std::string(kTankSillRange.message);
            }
        } else if (col == 8 && (v == kSintoMieC1Varying || v == kSintoMieC1Fixed) && s.kind == kOutletRectOrifice) {
            // The 三重県 codes: a rectangular orifice's pressure-flow rules, only under their formula.
            if (m.MieFlowFormula == 1) {
                s.c1 = v;
                out.stored = true;
            } else {
                out.message = std::string(kTankMieWithoutFormula);
                out.beep = true;
            }
        } else {
            const auto range = CellRangeOf(col, s.kind);
            // A column without a range of its own passes straight to the store. The outer `kept`
            // is the sheet's entry for the value, the inner one its numeric limits.
            if (range && !range->kept->kept.contains(v)) {
                out.message = std::string(range->message);
                out.beep = true;
            } else {
                const SintoTable t = SintoColumns()[static_cast<std::size_t>(col)].table;
                const float f = static_cast<float>(v);
                // The range was tested on the double; the value is narrowed to a single here for
                // the tables other than C1.
                switch (t) {
                case SintoTable::BL: s.bl = f; break;
                case SintoTable::DL: s.dl = f; break;
                case SintoTable::M2: s.m2 = f; break;
                case SintoTable::C1: s.c1 = v; break;
                case SintoTable::C2: s.c2 = f; break;
                default: break;
                }
                out.stored = true;
            }
        }
    }
    out.cellText = ShownText(m, pos, col);
    return out;
}

std::optional<std::string> TankChooseKindInGrid(Model& m, int pos, int listPos)
{
    const int n = TankFacilityCount(m);
    if (pos < 1 || pos > n + 1 || pos == n) return std::string(kTankKindRefused);
    int16_t& kind = m.TankOutletKind(St(m), Pd(m), TankSlotOfPosition(pos, n), kTankSheetTank);
    const int16_t old = kind;
    // The new kind is written first and judged in place; `old` is put back on refusal. The clamp
    // keeps a list index of -1 or 5 inside the array.
    kind = TankKinds()[static_cast<std::size_t>(std::clamp(listPos, 0, kTankKindListLast))].code;
    const bool weir = kind == kOutletTrapWeir || kind == kOutletRectWeir;
    std::optional<std::string> refusal;
    // With n = 3, choosing the circular orifice at position 4 is refused with the tank-HWL
    // message, and choosing a rectangular weir at position 2 with the orifice message. Position 1
    // has its own text.
    if (pos > n) {
        if (!weir) refusal = std::string(kTankKindRefusedHwl);
    } else if (pos == 1) {
        if (weir) refusal = std::string(kTankKindRefusedFirst);
    } else if (weir || kind == kOutletBottom) {
        refusal = std::string(kTankKindRefusedOrifice);
    }
    if (refusal) kind = old;
    return refusal;
}

std::optional<std::string> TankChooseKindInCombo(Model& m, int pos, int listPos)
{
    const int n = TankFacilityCount(m);
    if (pos < 1 || pos > n + 1) return std::string(kTankKindRefused);
    int16_t& kind = m.TankOutletKind(St(m), Pd(m), TankSlotOfPosition(pos, n), kTankSheetTank);
    const int16_t old = kind;
    const int16_t chosen = TankKinds()[static_cast<std::size_t>(std::clamp(listPos, 0, kTankKindListLast))].code;
    if (ComboAllows(pos, n, chosen)) {
        kind = chosen;
        return std::nullopt;
    }
    // Unlike the grid's chooser, a refusal here can change the stored kind. An orifice position
    // still holding a rectangular weir, for example, becomes a rectangular orifice when the other
    // weir is chosen, so the caller has to redraw after a refusal too.
    const bool oldWeir = old == kOutletTrapWeir || old == kOutletRectWeir;
    if (pos == n) kind = kOutletTankWeir;
    else if (pos > n) kind = oldWeir ? old : static_cast<int16_t>(kOutletRectWeir);
    else kind = oldWeir ? static_cast<int16_t>(kOutletRectOrifice) : old;
    return std::string(kTankKindRefused);
}

// ---- cut and paste

bool TankPasteCell(Model& m, int pos, int col, std::string_view text)
{
    if (!TankCellEditable(m, pos, col)) return false;
    const int n = TankFacilityCount(m);
    SheetSlot s = TankSheetSlot(m, TankSlotOfPosition(pos, n), kTankSheetTank);
    if (col == 2) {
        s.name = std::string(text);
        return true;
    }
    if (col == 3) {
        const auto& kinds = TankKinds();
        // A pasted kind has to match an entry exactly; there is no earlier list index to fall back
        // on as there is in TankCommitCell.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i].text == text) return !TankChooseKindInGrid(m, pos, static_cast<int>(i)).has_value();
        return false;
    }
    StoreSheetColumn(s, col, ReadTwoTankNumber(text));
    return true;
}

void TankStoreNumber(Model& m, int pos, int col, double v)
{
    const int n = TankFacilityCount(m);
    // Only the position is checked. The caller must make sure that the kind uses the column; the
    // overflow weir is left out because its values follow the crest.
    if (pos < 1 || pos > n + 1 || pos == n) return;
    SheetSlot s = TankSheetSlot(m, TankSlotOfPosition(pos, n), kTankSheetTank);
    StoreSheetColumn(s, col, v);
}

void TankCutCell(Model& m, int pos, int col)
{
    if (!TankCellEditable(m, pos, col)) return;
    const int n = TankFacilityCount(m);
    SheetSlot s = TankSheetSlot(m, TankSlotOfPosition(pos, n), kTankSheetTank);
    if (col == 2) s.name.clear();
    else if (col == 3) {
        // The kind is stored without the position rules because a rectangular orifice is accepted
        // at each position below n. The slot's other values stay.
        if (pos < n) s.kind = kOutletRectOrifice;
    } else StoreSheetColumn(s, col, 0.0);
}

// ---- rows and clearing

TankRowResult TankInsertDelete(Model& m, bool insert)
{
    const int n = TankFacilityCount(m);
    int g = m.GridRow;
    if (g > n + 1) return TankRowResult::Outside;
    if (g <= 0) {
        g = 1;
        m.GridRow = 1;
    }
    // `count` refers to the stored value while n keeps the old one, so the loops and slot numbers
    // below are in terms of the count before the command.
    int16_t& count = m.TankOutletCount(St(m), Pd(m), kTankSheetTank);
    if (insert) {
        if (n >= kTankMaxFacilities) return TankRowResult::Full;
        count = static_cast<int16_t>(n + 1);
        // Moving from the top down keeps a slot from being overwritten before it is copied: with n
        // = 3 and g = 2, slot 3 goes to 4, slot 2 to 3, and slot 2 is emptied. Since n is at most
        // 9 here, slot 11 is not reached.
        if (g <= n)
            for (int j = n; j >= g; --j) MoveSlot(m, j, j + 1);
        // At the tank-HWL row nothing moves. With n = 3 and g = 4, slot 4 is emptied and becomes
        // the overflow weir on the next draw, while slot 3 gives up the weir's values.
        EmptySlot(m, std::min(g, n + 1), kOutletRectOrifice);
        return TankRowResult::Done;
    }
    if (g > n) return TankRowResult::Outside;  // the tank-HWL weir is never deleted
    if (n <= kTankMinFacilities) return TankRowResult::AtLeastTwo;
    // Here the order is upwards: with n = 4 and g = 2, slot 3 goes to 2 and slot 4 to 3. Deleting
    // row 4 itself moves nothing; slot 4 is emptied and the facility in slot 3 becomes the
    // overflow weir on the next draw.
    for (int j = g; j <= n - 1; ++j) MoveSlot(m, j + 1, j);
    EmptySlot(m, n, kOutletRaisedOrifice);
    count = static_cast<int16_t>(n - 1);
    return TankRowResult::Done;
}

void TankClearValues(Model& m)
{
    // Slot 11 becomes a rectangular orifice as well; the next draw turns it into a rectangular
    // weir.
    for (int slot = 1; slot <= kOutletSlots; ++slot) EmptySlot(m, slot, kOutletRectOrifice);
    const int n = TankFacilityCount(m);
    // With a count outside 2 to 10 there is no valid weir slot, so the slots stay empty and
    // unnamed.
    if (n < kTankMinFacilities || n > kTankMaxFacilities) return;
    SheetSlot weir = TankSheetSlot(m, n, kTankSheetTank);
    weir.kind = kOutletTankWeir;
    weir.sill = m.WeirCrest(St(m), Pd(m));
    for (int pos = 1; pos <= n + 1; ++pos)
        m.TankOutletName(St(m), Pd(m), TankSlotOfPosition(pos, n), kTankSheetTank) = TankDefaultName(pos, n);
}

// ---- the check before the next screen

TankCheck CheckTankSheet(Model& m)
{
    TankCheck out;
    const int16_t st = St(m), p = Pd(m);
    constexpr int t = kTankSheetTank;
    const int n = TankFacilityCount(m);
    if (n < kTankMinFacilities || n > kTankMaxFacilities) {
        out.refusal = std::string(kTankOutletCountRange.message);
        return out;
    }
    // The sills rise (or stay level) up to the overflow weir, and the tank-HWL weir is not below it.
    m.OutletCheckSill = 0;
    // Equal sills pass. Sills of 1.0, 2.0 and 1.5 set the flag at j = 3, since the last lies below
    // the one before it.
    for (int j = 2; j <= n; ++j)
        if (m.TankOutletSill(st, p, j, t) < m.TankOutletSill(st, p, j - 1, t)) m.OutletCheckSill = 1;
    if (m.TankOutletSill(st, p, kTankHwlSlot, t) < m.TankOutletSill(st, p, n, t)) m.OutletCheckSill = 1;
    if (m.OutletCheckSill == 1) {
        out.refusal = std::string(kTankSillOrder);
        return out;
    }
    // The fault list lives in the model, so what an earlier check left there must be cleared
    // before new entries are added.
    std::string& notes = m.OutletCheckNotes(t);
    notes.clear();
    const SheetCheckRules rules{std::nullopt, false, true};
    for (int j = 1; j <= n + 1; ++j) {
        bool stop = false;
        // The loop goes on after a fault, so the refusal names each faulty position together, such
        // as " No2 No4 に入力不備あり". With n = 3, No4 is the tank-HWL weir.
        if (!CheckSheetFacility(TankSheetSlot(m, TankSlotOfPosition(j, n), t), rules, t, j, out.notices, stop))
            notes += " No" + std::to_string(j);
        // A stop ends the check at once, and its refusal takes precedence over faults already
        // noted.
        if (stop) {
            out.refusal = std::string(kTankMieCircular);
            return out;
        }
    }
    if (!notes.empty()) {
        out.refusal = notes + std::string(kTankFaultTail);
        return out;
    }
    // Values are cleared only after every facility has passed, so a refused check leaves what was
    // typed in place for correction.
    for (int j = 1; j <= n + 1; ++j) ClearSheetUnused(TankSheetSlot(m, TankSlotOfPosition(j, n), t), nullptr);
    out.pass = true;
    return out;
}

}  // namespace kelvo::gui
