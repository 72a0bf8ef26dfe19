// The rules of the regulating pond's outlet sheet of a two-tank pond (see toshigatahoryusisetu2grid.h).
#include "input/twotank/toshigatahoryusisetu2grid.h"

#include <algorithm>
#include <cmath>

#include "core/format/formatr.h"
#include "core/model/outlettables.h"
#include "core/vb/vbtext.h"
#include "input/twotank/toshigatahoryusisetu1grid.h"

namespace kelvo::gui {

namespace {

// Applies the outlet sheet's rules straight to the model, with no state of its own. A position on
// the sheet is turned into a table slot, and a SheetSlot of references then lets a function read
// and write that slot's values in place. LoadPondSheet fixes the shape first; edits come in
// through the commit, paste, cut and kind functions; PondDrawPosition corrects what is stored and
// returns the texts to show. Edits may therefore leave values that only the next redisplay puts in
// order. CheckPondSheet comes last and gathers faults before the sheet may be left.
constexpr int kLargeFaceDefault = 1;  // a large facility's faces when neither 1 nor 2: sides and bottom

// The functions below take their stage and pond from the model through these two, so a change of
// CurStage or CurPond between two calls moves the work to another pond.
int16_t St(const Model& m) { return m.CurStage; }
int16_t Pd(const Model& m) { return m.CurPond; }
std::size_t U(int i) { return static_cast<std::size_t>(i); }

// The returned SheetSlot refers to the model's tables, so assigning to a member of a local one
// changes the stored value.
SheetSlot Slot(Model& m, int slot) { return PondSheetSlot(m, slot, kPondSheetCase); }
int32_t& Faces(Model& m, int slot) { return m.OutletInfilPos(St(m), Pd(m), slot, kPondSheetCase); }

// The overflow weir's own kind, kOutletTankWeir, is not counted here, which is why it can't be
// picked for the pond-HWL position.
bool Weir(int kind) { return kind == kOutletTrapWeir || kind == kOutletRectWeir; }
bool OrificeOrPump(int kind)
{
    return kind == kOutletRaisedOrifice || kind == kOutletRectOrifice || kind == kOutletCircOrifice || kind == kOutletPump;
}


// The text of column `col` (4..35) of a slot of kind `k`.
std::string CellText(Model& m, int slot, const SheetSlot& s, int col, int k)
{
    // Column 33 is the one column here shown as words: 1 gives the first text, 2 the second, and
    // other stored numbers an empty cell.
    if (col == 33) {
        const int32_t faces = Faces(m, slot);
        return faces >= 1 && faces <= 2 ? std::string(kPondInfilFaces[U(faces - 1)]) : std::string();
    }
    const std::string_view mask = SintoColumnMask(col, k);
    // C1 is formatted straight from its own field, while the other columns pass through
    // SheetColumnNumber and are narrowed to float first.
    if (SintoColumns()[U(col)].table == SintoTable::C1) return FormatR(s.c1, mask);
    return FormatR(static_cast<float>(SheetColumnNumber(s, col)), mask);
}

// What cell (pos, col) shows of the stored values, without corrections.
std::string ShownText(Model& m, int pos, int col)
{
    // Works for positions 1 to n + 1; the caller checks that beforehand. A column that the kind
    // does not use gives an empty text even if a number is still stored behind it.
    const int n = PondFacilityCount(m);
    const int slot = PondSlotOfPosition(pos, n);
    const SheetSlot s = Slot(m, slot);
    if (col == 1) return FormatR(s.sill, "###0.000");
    if (col == 2) return s.name;
    if (col == 3) return PondKindCaption(s.kind);
    return TwoTankColumnOfKind(col, s.kind) ? CellText(m, slot, s, col, s.kind) : std::string();
}

// The list index of a caption typed or pasted into column 3; nullopt for none.
std::optional<int> IndexOfCaption(const Model& m, std::string_view text)
{
    // The search starts at the first entry on offer, so the raised orifice's caption finds nothing
    // unless OrificeRaiseRule is 1. The text must match exactly.
    for (int i = PondFirstKindIndex(m); i <= kPondKindListLast; ++i)
        if (PondKinds()[U(i)].text == text) return i;
    return std::nullopt;
}

// Slot `slot` of section 1 emptied with kind `kind`.
void EmptySlot(Model& m, int slot, int16_t kind)
{
    // The name is left empty as well, so the caller or the next redisplay has to supply the
    // default.
    SheetSlot s = Slot(m, slot);
    s.sill = 0;
    s.name.clear();
    s.kind = kind;
    s.bl = s.dl = s.c2 = s.lenN = s.m2 = s.cw = s.cm = 0.0f;
    s.c1 = 0.0;
    Faces(m, slot) = 0;
}

constexpr NumericRange kAtLeastZero = NumericRange::AtLeast(0.0);

}  // namespace

// ---- positions and slots

int PondFacilityCount(const Model& m) { return m.OutletFacilityCount(St(m), Pd(m)); }

std::string PondDefaultName(int pos, int n)
{
    // With n = 2, position 1 gives 施設-1, position 2 越流堰 and position 3 池HWL.
    if (pos < n) return std::string(kPondFacilityPrefix) + std::to_string(pos);
    return std::string(pos == n ? kPondOverflowName : kPondHwlName);
}

// ---- the kind list

const std::array<PondKind, kPondKindListLast + 1>& PondKinds()
{
    // An entry's place is its list index, which the combo, the panels and kindIndex all rely on,
    // so reordering entries changes their meaning. An entry left out would still compile and leave
    // a last element with no caption and code 0.
    static const std::array<PondKind, kPondKindListLast + 1> kinds = {{
        {"雨降後のオリフィス高変更(榊野市)", kOutletRaisedOrifice},
        {"プラップゲート-オリフィス呑口断面(矩形)", kOutletRectOrifice},
        {"プラップゲート-オリフィス呑口断面(円形)", kOutletCircOrifice},
        {"ポンプ", kOutletPump},
        {"矩形堰(池HWLのみ)", kOutletRectWeir},
        {"台形堰(池HWLのみ)", kOutletTrapWeir},
    }};
    return kinds;
}

std::optional<int> PondKindIndex(int code)
{
    // The overflow weir is not in the list, so it gets an index beyond the list's end;
    // PondKindOfIndex turns that index back into the code.
    if (code == kOutletTankWeir) return kPondOverflowIndex;
    const auto& kinds = PondKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].code == code) return static_cast<int>(i);
    return std::nullopt;
}

int16_t PondKindOfIndex(int index)
{
    if (index == kPondOverflowIndex) return kOutletTankWeir;
    if (index < 0 || index > kPondKindListLast) return 0;
    return PondKinds()[U(index)].code;
}

// The offered items begin here, so a row in them is the list index less this value: with the rule
// off, row 0 is list index 1.
int PondFirstKindIndex(const Model& m) { return m.OrificeRaiseRule == 1 ? 0 : 1; }

std::vector<std::string> PondKindItems(const Model& m)
{
    std::vector<std::string> items;
    for (int i = PondFirstKindIndex(m); i <= kPondKindListLast; ++i) items.emplace_back(PondKinds()[U(i)].text);
    return items;
}

std::string PondKindCaption(int code)
{
    // The order decides: the overflow weir is blank before any lookup, and this sheet's own
    // wording wins over the detailed sheet's for kinds that both know.
    if (code == kOutletTankWeir) return "";
    if (const auto i = PondKindIndex(code)) return std::string(PondKinds()[U(*i)].text);
    if (const auto pos = SintoKindPosition(code)) return std::string(SintoKinds()[U(*pos)].text);
    return "";
}

std::optional<int> PondNormaliseKind(Model& m, int slot)
{
    // A reference into the table, so the correction below is stored and the index returned is that
    // of the corrected kind.
    int16_t& k = m.OutletShape(St(m), Pd(m), slot, kPondSheetCase);
    if (slot == kPondHwlSlot && k <= kOutletRectOrifice) k = kOutletRectWeir;
    return PondKindIndex(k);
}

// ---- the load

bool LoadPondSheet(Model& m)
{
    const int16_t st = St(m), p = Pd(m);
    int16_t& count = m.OutletFacilityCount(st, p);
    // Must be taken before the count is overwritten. A stored count of 4 returns true and becomes
    // 2; the values in slots 3 and 4 are not erased, they merely have no position any more.
    const bool lowered = count > kPondSheetFacilities;
    count = kPondSheetFacilities;
    m.SectionCaseCount(st, p) = 1;
    SheetSlot hwl = Slot(m, kPondHwlSlot);
    if (hwl.bl == 0) hwl.bl = kPondHwlWeirBL;
    if (hwl.dl == 0) hwl.dl = kPondHwlWeirDL;
    for (int pos = 1; pos <= kPondSheetFacilities + 1; ++pos) {
        // Position 3 reaches slot 11 here, so the pond-HWL weir is named with the other two. Names
        // already present are kept.
        std::string& name = m.OutletName(st, p, PondSlotOfPosition(pos, kPondSheetFacilities), kPondSheetCase);
        if (name.empty()) name = PondDefaultName(pos, kPondSheetFacilities);
    }
    return lowered;
}

// ---- the redisplay

std::optional<PondRowTexts> PondDrawPosition(Model& m, int pos, Prompt& prompt)
{
    const int n = PondFacilityCount(m);
    if (n < 1 || n > kSintoMaxFacilities || pos < 1 || pos > n + 1) return std::nullopt;
    const int slot = PondSlotOfPosition(pos, n);
    const float crest = m.WeirCrest(St(m), Pd(m));
    SheetSlot s = Slot(m, slot);

    // Comes before the default name, because the clean-up can remove the name of a former overflow
    // weir and the next line then fills the gap. The position now holding the overflow weir is
    // left out.
    if (pos != n) ClearFormerOverflowWeir(s, crest);
    if (s.name.empty()) s.name = PondDefaultName(pos, n);
    if (pos > n) {
        if (s.kind <= kOutletRectOrifice) s.kind = kOutletRectWeir;
    } else if (pos == n) {
        SetOverflowWeir(s, crest);
    } else if (m.OrificeRaiseRule == 0 && s.kind == kOutletRaisedOrifice) {
        s.kind = kOutletRectOrifice;
    }

    const int k = s.kind;
    // The role rules above have settled the kind by now, so this stops only on a code that none of
    // them replaced. Those earlier changes remain stored even though no texts are returned.
    if (k < 0 || k > kOutletTankWeir) return std::nullopt;
    // A rectangular orifice's C1 of 9.0 or 9.9 is a 三重県 code while that formula is chosen.
    const bool keepMieCode = m.MieFlowFormula == 1 && (s.c1 == kSintoMieC1Varying || s.c1 == kSintoMieC1Fixed);
    // Needs the final kind, since the ranges depend on it, and must precede the pump test and the
    // texts, which use the corrected values.
    CorrectSheetRanges(s, k, TankKeptRanges(), keepMieCode);
    // The sill is narrowed to float because the stop level is one. As a double, 12.7 is slightly
    // more than the float 12.7, so without the cast a level just set to its sill would count as
    // lower again and bring the message at every redisplay. Equal levels pass silently; a sill of
    // 12.7 with a level of 12.5 stores 12.7.
    if (k == kOutletPump && static_cast<float>(s.sill) > s.dl) {
        prompt.message(std::string(kPondPumpStop), "");
        s.dl = static_cast<float>(s.sill);
    }
    if (k == kOutletLargeInfil) {
        int32_t& faces = Faces(m, slot);
        if (faces != 1 && faces != 2) faces = kLargeFaceDefault;
    }

    // Filled only after all corrections, so the row shows what is now stored. Columns that the
    // kind does not use keep their empty strings.
    PondRowTexts texts;
    texts[1] = FormatR(s.sill, "###0.000");
    texts[2] = s.name;
    texts[3] = PondKindCaption(k);
    for (int col = 4; col < kSintoGridCols; ++col)
        if (TwoTankColumnOfKind(col, k)) texts[U(col)] = CellText(m, slot, s, col, k);
    return texts;
}

// ---- editing a cell

std::optional<PondKeptCell> PondCellRange(int col, int kind)
{
    // The pump's rate has its own wording, so it is answered before the shared ranges are asked.
    if (col == 11) return PondKeptCell{kAtLeastZero, std::string(kPondPumpQoMessage)};
    const auto range = TankCellRange(col, kind);
    if (!range) return std::nullopt;
    return PondKeptCell{range->kept->kept, std::string(range->message)};
}

bool PondCellEditable(const Model& m, int pos, int col)
{
    // With n = 2, positions 1 and 3 pass this test and position 2 does not. Columns 1 to 3 then
    // pass whatever the kind, so a row whose kind the list lacks can still be given another one.
    // Further columns need an offered kind that uses them; column 33 stays closed.
    const int n = PondFacilityCount(m);
    if (pos < 1 || pos > n + 1 || pos == n || col < 1 || col >= kSintoGridCols) return false;
    const int kind = m.OutletShape(St(m), Pd(m), PondSlotOfPosition(pos, n), kPondSheetCase);
    if (col <= 3) return true;
    const auto index = PondKindIndex(kind);
    return index && *index <= kPondKindListLast && col != 33 && TwoTankColumnOfKind(col, kind);
}

std::optional<GridCellRule> PondCellRule(const Model& m, int pos, int col)
{
    // Positions past n + 1 read the kind of slot 11, but PondCellEditable returns false for them
    // and that answer goes into the rule.
    const int n = PondFacilityCount(m);
    const int kind = m.OutletShape.get(St(m), Pd(m), PondSlotOfPosition(pos, n), kPondSheetCase);
    return TwoTankCellRule(pos, col, kind, PondCellEditable(m, pos, col));
}

PondCommit PondCommitCell(Model& m, int pos, int col, std::string_view text, int& kindIndex)
{
    // The early returns hand back this default result, nothing stored and no message. After the
    // position check, cellText is filled on each way out.
    PondCommit out;
    const int n = PondFacilityCount(m);
    if (pos < 1 || pos > n + 1 || col < 1 || col >= kSintoGridCols) return out;
    const int16_t st = St(m), p = Pd(m);
    for (int c = 1; c <= std::clamp<int>(m.SectionCaseCount(st, p), 1, kSectionCases); ++c) {
        // Done on every commit within the grid, whichever cell was edited. A height of 0 or 12
        // becomes 9.9, while 5 stays. The stored section count is clamped by the loop, so a count
        // of 0 still treats section 1.
        float& hwlDL = m.OutletDL(st, p, kPondHwlSlot, c);
        if (m.OutletShape(st, p, kPondHwlSlot, c) == kOutletRectOrifice && (hwlDL == 0 || hwlDL >= kPondHwlDLLimit))
            hwlDL = kPondHwlWeirDL;
    }
    const int slot = PondSlotOfPosition(pos, n);
    SheetSlot s = Slot(m, slot);
    const float crest = m.WeirCrest(st, p);
    if (pos == n) {
        // The overflow weir follows the crest; nothing typed is stored.
        SetOverflowWeir(s, crest);
        out.cellText = ShownText(m, pos, col);
        return out;
    }
    // Same order as in the redisplay: the clean-up may empty the name, and the default then
    // replaces it. Both happen even if the cell turns out to be read-only.
    ClearFormerOverflowWeir(s, crest);
    if (s.name.empty()) s.name = PondDefaultName(pos, n);
    m.GridRow = static_cast<int16_t>(pos);
    if (!PondCellEditable(m, pos, col)) {
        out.cellText = ShownText(m, pos, col);
        return out;
    }
    if (col == 2) {
        // An empty text is accepted and stored; the default name returns at the next redisplay or
        // commit of this row.
        s.name = std::string(text);
        out.stored = true;
    } else if (col == 3) {
        // A caption that matches no entry keeps the row's kind.
        if (const auto index = IndexOfCaption(m, text)) {
            // The kind function stores the kind itself and returns a text only on refusal, so no
            // message means stored. The caller's kindIndex moves only then, and otherwise still
            // fits the old kind.
            out.message = PondChooseKindInGrid(m, pos, *index);
            out.stored = !out.message;
            if (out.stored) kindIndex = *index;
        }
    } else {
        const double v = ReadTwoTankNumber(text);
        if (col == 1) {
            // The sill has a range of its own, so it is tested here and not through PondCellRange.
            if (kOutletSillRange.holds(v)) {
                s.sill = v;
                out.stored = true;
            } else {
                out.message = std::string(kOutletSillRange.message);
                out.beep = true;
            }
        } else if (col == 8 && s.kind == kOutletRectOrifice && (v == kSintoMieC1Varying || v == kSintoMieC1Fixed)) {
            // The 三重県 codes of a rectangular orifice, only under their formula.
            if (m.MieFlowFormula == 1) {
                // This branch stands before the general range test so that the two codes are
                // judged by the chosen formula and not as ordinary coefficients.
                s.c1 = v;
                out.stored = true;
            } else {
                out.message = std::string(kPondMieWithoutFormula);
                out.beep = true;
            }
        } else if (const auto range = PondCellRange(col, s.kind); range && !range->kept.contains(v)) {
            out.message = range->message;
            out.beep = true;
        } else {
            // Reached when the value lies in its range or the column has none, such as the pump's
            // stop level, which the redisplay compares with the sill.
            StoreSheetColumn(s, col, v);
            out.stored = true;
        }
    }
    // Read back from the model, so after a refusal the cell returns to the old value, and after a
    // store it shows the number in the column's format.
    out.cellText = ShownText(m, pos, col);
    return out;
}

std::optional<std::string> PondChooseKindInGrid(Model& m, int pos, int index)
{
    const int n = PondFacilityCount(m);
    // The overflow weir's position is refused before its slot is looked at, because its kind is
    // set automatically.
    if (pos < 1 || pos > n + 1 || pos == n) return std::string(kPondKindRefused);
    const int slot = PondSlotOfPosition(pos, n);
    int16_t& kind = m.OutletShape(St(m), Pd(m), slot, kPondSheetCase);
    const int16_t chosen = PondKindOfIndex(index);
    // The rules go by slot. Slot 11 takes only the two weirs and slot 1 anything but them. The
    // last branch serves slots between the first and the overflow weir, which exist only when the
    // count is above 2. On refusal the stored kind is untouched.
    if (slot == kPondHwlSlot) {
        if (!Weir(chosen)) return std::string(kPondKindRefusedHwl);
    } else if (slot == 1) {
        if (Weir(chosen)) return std::string(kPondKindRefusedFirst);
    } else if (Weir(chosen) || chosen == kOutletBottom) {
        return std::string(kPondKindRefusedOrifice);
    }
    kind = chosen;
    return std::nullopt;
}

std::optional<std::string> PondChooseKindInCombo(Model& m, int pos, int index, int& kindIndex)
{
    const int n = PondFacilityCount(m);
    if (pos < 1 || pos > n + 1) return std::string(kPondKindRefused);
    int16_t& kind = m.OutletShape(St(m), Pd(m), PondSlotOfPosition(pos, n), kPondSheetCase);
    const int16_t chosen = PondKindOfIndex(index);
    // The position equal to n fails both halves, so the overflow weir always takes the fallback.
    // The raised orifice needs its rule switched on even if its index is passed in.
    const bool allowed = pos < n ? OrificeOrPump(chosen) && (chosen != kOutletRaisedOrifice || m.OrificeRaiseRule == 1)
                                 : pos > n && Weir(chosen);
    if (allowed) {
        kind = chosen;
        kindIndex = index;
        return std::nullopt;
    }
    // The fallback: the previous kind where the position may keep it.
    const int16_t old = kind;
    // A refusal still leaves a kind that suits the position. Choosing index 4, a weir, at position
    // 1 over a stored pump keeps the pump and sets kindIndex back to 3; choosing an orifice at
    // position 3 over a trapezoidal weir keeps that weir and gives 5.
    if (pos == n) {
        kind = kOutletTankWeir;
        kindIndex = kPondOverflowIndex;
    } else if (pos > n) {
        kind = Weir(old) ? old : static_cast<int16_t>(kOutletRectWeir);
    } else {
        kind = Weir(old) || !OrificeOrPump(old) ? static_cast<int16_t>(kOutletRectOrifice) : old;
        // a fallback before the first entry offered
        if (kind == kOutletRaisedOrifice && m.OrificeRaiseRule != 1) kind = kOutletRectOrifice;
    }
    // Brings the caller's index into line with the kind now stored, so the combo does not stay on
    // the refused entry.
    if (pos != n) kindIndex = PondKindIndex(kind).value_or(kindIndex);
    return std::string(kPondKindRefused);
}

// ---- cut and paste

bool PondPasteCell(Model& m, int pos, int col, std::string_view text)
{
    // Unlike a commit, a paste reports no reason for a refusal and does not touch the caller's
    // kindIndex.
    if (!PondCellEditable(m, pos, col)) return false;
    const int n = PondFacilityCount(m);
    SheetSlot s = Slot(m, PondSlotOfPosition(pos, n));
    if (col == 2) {
        s.name = std::string(text);
        return true;
    }
    if (col == 3) {
        const auto index = IndexOfCaption(m, text);
        // Both a caption without a match and a kind refused by the slot give false, and the row
        // keeps its kind.
        return index && !PondChooseKindInGrid(m, pos, *index).has_value();
    }
    StoreSheetColumn(s, col, ReadTwoTankNumber(text));
    return true;
}

void PondCutCell(Model& m, int pos, int col)
{
    if (!PondCellEditable(m, pos, col)) return;
    const int n = PondFacilityCount(m);
    SheetSlot s = Slot(m, PondSlotOfPosition(pos, n));
    if (col == 2) s.name.clear();
    else if (col == 3) {
        // Only positions before the overflow weir fall back to the rectangular orifice; the
        // pond-HWL position must remain a weir.
        if (pos < n) s.kind = kOutletRectOrifice;
    } else StoreSheetColumn(s, col, 0.0);
}

void PondStoreNumber(Model& m, int pos, int col, double v)
{
    const int n = PondFacilityCount(m);
    // Checks the position only. The column has to be one that suits the facility's kind, which is
    // up to the box that calls this.
    if (pos < 1 || pos > n + 1 || pos == n) return;
    SheetSlot s = Slot(m, PondSlotOfPosition(pos, n));
    StoreSheetColumn(s, col, v);
}

// ---- clearing

void PondClearValues(Model& m)
{
    // The stored count is clamped so that the loops stay within the slots, even before a load has
    // set it to 2.
    const int n = std::clamp(PondFacilityCount(m), 1, kSintoMaxFacilities);
    for (int pos = 1; pos <= n + 1; ++pos) EmptySlot(m, PondSlotOfPosition(pos, n), kOutletRectOrifice);
    // Has to follow the emptying, which also wiped slot n and gave it an orifice's kind. The
    // pond-HWL slot keeps that orifice kind for now; PondDrawPosition turns it into a rectangular
    // weir.
    SheetSlot weir = Slot(m, n);
    SetOverflowWeir(weir, m.WeirCrest(St(m), Pd(m)));
    // EmptySlot left the names blank, so all positions, slot 11 included, get their defaults here.
    for (int pos = 1; pos <= n + 1; ++pos)
        m.OutletName(St(m), Pd(m), PondSlotOfPosition(pos, n), kPondSheetCase) = PondDefaultName(pos, n);
}

// ---- the check before the next screen

PondCheck CheckPondSheet(Model& m)
{
    PondCheck out;
    const int16_t st = St(m), p = Pd(m);
    const int n = PondFacilityCount(m);
    if (n < 1 || n > kSintoMaxFacilities) {
        out.refusal = std::string(kOutletFacilityCountRange.message);
        return out;
    }
    // 1. The flap gate (an orifice in slot 1) is not below the inflow tank's orifice.
    const int16_t first = m.OutletShape(st, p, 1, 1);
    // Equal sills pass; a pump in slot 1 is not compared at all.
    if ((first == kOutletRaisedOrifice || first == kOutletRectOrifice || first == kOutletCircOrifice) &&
        m.OutletSill(st, p, 1) < m.TankOutletSill(st, p, 1, 1)) {
        out.refusal = std::string(kFlapGateBelowTank);
        return out;
    }
    // 2. The sills rise (or stay level) up to the overflow weir, and the pond HWL is not below it.
    m.OutletCheckSill = 0;
    // For n = 2 this compares slot 2 with slot 1, then slot 11 with slot 2. Sills of 10.0, 12.0
    // and 11.5 fail at the second step. The lower neighbour j - 1 never exceeds n, so it is its
    // own slot number.
    for (int j = 2; j <= n + 1; ++j)
        if (m.OutletSill(st, p, PondSlotOfPosition(j, n)) < m.OutletSill(st, p, j - 1)) m.OutletCheckSill = 1;
    if (m.OutletCheckSill == 1) {
        out.refusal = std::string(kOutletSillOrderMessage);
        return out;
    }
    // 3. Every facility's values in every section.
    const int sections = std::clamp<int>(m.SectionCaseCount(st, p), 1, kSectionCases);
    SheetCheckRules rules;
    rules.lengthRequired = true;
    rules.idlePumpPasses = true;
    for (int c = 1; c <= sections; ++c) {
        std::string& notes = m.OutletCheckNotes(c);
        // The notes live in the model, so those of an earlier check must go before new ones are
        // appended.
        notes.clear();
        for (int j = 1; j <= n + 1; ++j) {
            const int slot = PondSlotOfPosition(j, n);
            SheetSlot s = PondSheetSlot(m, slot, c);
            // A large facility's faces are OutletInfilPos: the check sees them where it looks for them.
            float faces = static_cast<float>(m.OutletInfilPos(st, p, slot, c));
            // The conditional yields a reference to the local copy for a large facility, so the
            // checker reads the faces through the length member and the table itself can't be
            // changed that way. The copy must outlive this object.
            SheetSlot checked{s.sill, s.name, s.kind, s.bl, s.dl, s.c1, s.c2,
                              s.kind == kOutletLargeInfil ? faces : s.lenN, s.m2, s.cw, s.cm};
            bool stop = false;
            // The number noted is the position, so the pond-HWL weir appears as No3 and not as
            // No11.
            if (!CheckSheetFacility(checked, rules, c, j, out.notices, stop)) notes += " No" + std::to_string(j);
            // Ends the whole check at once; faults noted so far are not reported, and the refusal
            // names the formula instead.
            if (stop) {
                out.refusal = std::string(kPondMieCircular);
                return out;
            }
        }
    }
    // 4. and 5. The faults gathered, labelled by section when there are several.
    std::string faults;
    for (int c = 1; c <= sections; ++c) {
        const std::string& notes = m.OutletCheckNotes(c);
        if (notes.empty()) continue;
        // With two sections and faults at positions 1 and 3 of the first, the text becomes "仮定断面1･
        // No1 No3 に入力不備あり". With one section the label is left out.
        if (sections > 1) faults += "仮定断面" + std::to_string(c) + "･";
        faults += notes;
    }
    if (!faults.empty()) {
        out.refusal = faults + std::string(kPondFaultTail);
        return out;
    }
    // 6. The values the kinds do not use cleared.
    for (int c = 1; c <= sections; ++c)
        for (int j = 1; j <= n + 1; ++j) ClearSheetUnused(PondSheetSlot(m, PondSlotOfPosition(j, n), c), nullptr);
    // The clearing just above comes after the last refusal, so a failed check leaves even unused
    // values for the user to return to.
    out.pass = true;
    return out;
}

}  // namespace kelvo::gui
