// The rules of the detailed outlet and infiltration facility sheet, without widgets (see
// horyusisetusintogrid.h).
#include "input/detailedoutlet/horyusisetusintogrid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "chains/pondchains.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "input/detailedoutlet/sheetfields.h"
#include "input/detailedoutlet/sheetslot.h"
#include "input/outlet/outletsheet.h"

namespace kelvo::gui {

namespace {

constexpr double kLevelDecimals = 1000.0;  // levels and sizes compared at three decimals (m)

int16_t St(const Model& m) { return m.CurStage; }
int16_t Pd(const Model& m) { return m.CurPond; }
// A section number read from a file can lie outside the tables, so it is pulled into 1 to
// kSectionCases before it is used as an index.
int Section(const Model& m) { return std::clamp<int>(m.SectionCase, 1, kSectionCases); }
// Unlike Section, this may give 0, and the loops from 1 to the count then do nothing.
int SectionCount(const Model& m) { return std::clamp<int>(m.SectionCaseCount(St(m), Pd(m)), 0, kSectionCases); }

// A number read from a cell or a pasted text, finite.
double ReadNumber(std::string_view text)
{
    const double v = Val(text);
    // NaN has to be caught first: std::clamp compares with it, finds both comparisons false and
    // would hand it back unchanged. Infinities become the largest finite double of their sign.
    if (std::isnan(v)) return 0.0;
    return std::clamp(v, -DBL_MAX, DBL_MAX);
}

// With n = 3 facilities, rows 1 to 3 get the facility prefix followed by their number, and row 4
// gets the spillway's name.
std::string DefaultName(int rowNo, int n)
{
    return rowNo <= n ? std::string(kSintoFacilityPrefix) + std::to_string(rowNo) : std::string(kSintoSpillwayName);
}

// The detailed sheet's kept ranges; a circular orifice's C2 is a weir coefficient while the circle is
// computed as a rectangle, else a small orifice's. A value outside the range its box keeps takes the
// range's replacement; the boxes refuse such a value, so this only meets values read from files.
SheetKeptRanges SintoKeptRanges(const Model& m)
{
    // The values are matched to the members of SheetKeptRanges by position, so a range added or
    // moved there must be added or moved here at the same place.
    return {kKeptRaisedOrificeC1, kKeptWeirC2, kKeptRaisedOrificeSize,
            kKeptRectOrificeC1, kKeptWeirC2, kKeptRectOrificeSize,
            kKeptCircOrificeDiameter, kKeptCircOrificeC1, m.CircularOrificeCalc == kCircularAsCircle ? kKeptSmallOrificeC2 : kKeptWeirC2,
            kKeptTrenchWidth, kKeptTrenchHeight,
            kKeptTrapWeirWidth, kKeptTrapWeirHeight, kKeptTrapWeirSlope, kKeptTrapWeirC2,
            kKeptRectWeirWidth, kKeptRectWeirHeight, kKeptWeirC2,
            kKeptInfilPondHeight, kKeptInfilPondArea,
            kKeptCylBasinDiameter, kKeptBasinHeight, kKeptBasinCount,
            kKeptBasinWidth, kKeptRectBasinLength, kKeptLargeInfilLength,
            kKeptSoilKo, kKeptPorosity};
}

// The silent range corrections of the redisplay, for kind `k` of (slot, sec).
void CorrectRanges(Model& m, int slot, int sec, int k)
{
    CorrectSheetRanges(PondSheetSlot(m, slot, sec), k, SintoKeptRanges(m), m.MieFlowFormula != 0);
}

// The face code of (slot, sec) kept within what kind `k` offers (1 otherwise).
void KeepFace(Model& m, int slot, int sec, int k)
{
    const int offered = SintoFacesOffered(k);
    // A kind without faces leaves the stored code as it is. Otherwise a code past the offered
    // count goes back to 1: code 4 stays for a trench, which offers five, but becomes 1 for a
    // basin, which offers three.
    if (offered == 0) return;
    int32_t& face = m.OutletInfilPos(St(m), Pd(m), slot, sec);
    if (face < 1 || face > offered) face = 1;
}

// Every value of `from` moved into `to`, in every section, the sill and the additional head included.
void MoveSlot(Model& m, int from, int to)
{
    // The source keeps its values and the target loses its own. A caller shifting several slots
    // must therefore start at the free end and then empty the slot left over, as SintoInsertDelete
    // does.
    const int16_t st = St(m), p = Pd(m);
    // The sill has no section index, so it is copied once, outside the loop. The loop covers every
    // possible section rather than the counted ones, so values of sections beyond the current
    // count move along with their facility.
    m.OutletSill(st, p, to) = m.OutletSill(st, p, from);
    for (int c = 1; c <= kSectionCases; ++c) {
        m.OutletName(st, p, to, c) = m.OutletName(st, p, from, c);
        m.OutletShape(st, p, to, c) = m.OutletShape(st, p, from, c);
        m.OutletBL(st, p, to, c) = m.OutletBL(st, p, from, c);
        m.OutletDL(st, p, to, c) = m.OutletDL(st, p, from, c);
        m.OutletC1(st, p, to, c) = m.OutletC1(st, p, from, c);
        m.OutletC2(st, p, to, c) = m.OutletC2(st, p, from, c);
        m.OutletLenN(st, p, to, c) = m.OutletLenN(st, p, from, c);
        m.OutletInfilPos(st, p, to, c) = m.OutletInfilPos(st, p, from, c);
        m.OutletM2(st, p, to, c) = m.OutletM2(st, p, from, c);
        m.OutletCw(st, p, to, c) = m.OutletCw(st, p, from, c);
        m.OutletCm(st, p, to, c) = m.OutletCm(st, p, from, c);
        m.OutletAddHead(st, p, to, c) = m.OutletAddHead(st, p, from, c);
    }
}
// Every value of `slot` emptied in every section; its kind becomes `kind`.
void EmptySlot(Model& m, int slot, int16_t kind)
{
    // The sill is shared by the sections and is cleared once; everything else is cleared per
    // section. Names are left empty here, and SintoDefaultNames or the next SintoDrawRow fills
    // them in.
    const int16_t st = St(m), p = Pd(m);
    m.OutletSill(st, p, slot) = 0;
    for (int c = 1; c <= kSectionCases; ++c) {
        m.OutletName(st, p, slot, c).clear();
        m.OutletShape(st, p, slot, c) = kind;
        for (SintoTable t : {SintoTable::BL, SintoTable::DL, SintoTable::C1, SintoTable::C2, SintoTable::LenN,
                             SintoTable::Faces, SintoTable::M2, SintoTable::Cw, SintoTable::Cm})
            SintoStore(m, t, slot, c, 0);
        m.OutletAddHead(st, p, slot, c) = 0;
    }
}

// The text a cell shows for the value of column `col` at (slot, sec) of kind `k`.
std::string CellText(const Model& m, int col, int slot, int sec, int k)
{
    // The caller must pass a column from 0 to kSintoGridCols - 1, since the index is not checked
    // here.
    const SintoColumn& c = SintoColumns()[static_cast<std::size_t>(col)];
    const int16_t st = St(m), p = Pd(m);
    switch (c.table) {
    case SintoTable::Sill: return FormatR(m.OutletSill(st, p, slot), c.mask);
    case SintoTable::Name: return m.OutletName(st, p, slot, sec);
    case SintoTable::Kind: {
        // The stored code is not the list position: code 4 stands at position 3. A code that the
        // list does not hold shows as an empty cell.
        const auto pos = SintoKindPosition(m.OutletShape(st, p, slot, sec));
        return pos ? std::string(SintoKinds()[static_cast<std::size_t>(*pos)].text) : std::string();
    }
    case SintoTable::Faces: {
        const int32_t face = m.OutletInfilPos(st, p, slot, sec);
        return face >= 1 && face <= kSintoFaceCount ? std::string(SintoFaces()[static_cast<std::size_t>(face - 1)])
                                                     : std::string();
    }
    // C1 is kept as a double and formatted as one. The default branch below narrows to float
    // first, which suits the columns stored as floats and would drop digits of this one.
    case SintoTable::C1: return FormatR(m.OutletC1(st, p, slot, sec), SintoColumnMask(col, k));
    case SintoTable::None: return "";
    default: return FormatR(static_cast<float>(SintoValue(m, c.table, slot, sec)), SintoColumnMask(col, k));
    }
}

}  // namespace

// ---- rows and slots

int SintoFacilityCount(const Model& m)
{
    return std::clamp<int>(m.OutletFacilityCount(St(m), Pd(m)), 0, kSintoMaxFacilities);
}

// Facilities sit in the slots of their row numbers, while the spillway has one fixed slot and is
// shown right after the last facility. With n = 3, row 3 is slot 3 and row 4 is the spillway slot,
// so adding a facility moves the spillway's row but not its data. Rows past n + 1 also map to the
// spillway slot, so callers test SintoRowInUse first.
int SintoSlotOfRow(int rowNo, int n) { return rowNo <= n ? rowNo : kSintoSpillwaySlot; }

// ---- lists

const std::array<SintoKind, kSintoKindCount>& SintoKinds()
{
    // The order is the order of the list on screen and the number is the code stored in the model.
    // SintoKindFirst and SintoKindLast refer to positions in this array, so inserting or
    // reordering an entry means adjusting them too, while changing a code changes the meaning of
    // stored data.
    static const std::array<SintoKind, kSintoKindCount> kinds = {{
        {"雨降後のオリフィス高変更(榊野市)", 0},
        {"オリフィス呑口断面(矩形)", 1},
        {"オリフィス呑口断面(円形)", 2},
        {"ポンプ", 4},
        {"穴無底(放流施設のない池底)", 6},
        {"矩形堰(洪水吐のみ)", 8},
        {"台形堰(洪水吐のみ)", 7},
        {"浸透施設 浸透-一定量差引モデル", 3},
        {"浸透施設 浸透池(底面浸透)-砕石空隙貯留浸透モデル", 9},
        {"中小型浸透施設 浸透トレンチ-砕石空隙貯留浸透モデル", 5},
        {"中小型浸透施設 円筒ます-砕石空隙貯留浸透モデル", 10},
        {"中小型浸透施設 矩形ます-砕石空隙貯留浸透モデル", 11},
        {"大型貯留浸透施設 矩形ます-砕石空隙貯留浸透モデル", 12},
    }};
    return kinds;
}

// Turns a stored code into its list position, for example 8 into 5. Codes from a file may be
// unknown, and those give nullopt.
std::optional<int> SintoKindPosition(int code)
{
    const auto& kinds = SintoKinds();
    for (int i = 0; i < kSintoKindCount; ++i)
        if (kinds[static_cast<std::size_t>(i)].code == code) return i;
    return std::nullopt;
}

// Position 0, the orifice whose height changes after the rain, is offered only off the lateral
// sheet and with OrificeRaiseRule at 1; otherwise the list starts at position 1.
int SintoKindFirst(const Model& m) { return !IsLateralOutletSheet(m) && m.OrificeRaiseRule == 1 ? 0 : 1; }
// The lateral sheet ends at position 6, the trapezoidal weir, so none of the infiltration kinds is
// offered there.
int SintoKindLast(const Model& m) { return IsLateralOutletSheet(m) ? 6 : 12; }

// An index into this list is not a position in SintoKinds when the first kind is left out: item 0
// is then position 1. SintoKindFirst has to be added to convert it.
std::vector<std::string> SintoKindItems(const Model& m)
{
    std::vector<std::string> items;
    for (int i = SintoKindFirst(m); i <= SintoKindLast(m); ++i)
        items.emplace_back(SintoKinds()[static_cast<std::size_t>(i)].text);
    return items;
}

// The search starts at 0 and not at SintoKindFirst, so the text of the first kind is recognised
// even while the list leaves it out. SintoNormaliseKind turns that kind into a rectangular orifice
// at the next redisplay unless the rule allows it.
std::optional<int> SintoKindOfText(const Model& m, std::string_view text)
{
    for (int i = 0; i <= SintoKindLast(m); ++i)
        if (SintoKinds()[static_cast<std::size_t>(i)].text == text) return i;
    return std::nullopt;
}

// The stored face code is the index here plus one, and 0 or any other code has no text. The kinds
// that offer fewer faces use the first entries, so the order matters to SintoFacesOffered as well.
const std::array<std::string_view, kSintoFaceCount>& SintoFaces()
{
    static const std::array<std::string_view, kSintoFaceCount> faces = {
        "全側面･底面浸透", "底面浸透", "全側面浸透", "片側面･底面浸透", "片側面浸透"};
    return faces;
}

int SintoFacesOffered(int kind)
{
    if (kind == kOutletTrench) return 5;
    if (kind == kOutletCylBasin || kind == kOutletRectBasin || kind == kOutletLargeInfil) return 3;
    return 0;
}

// ---- reading and writing values

double SintoValue(const Model& m, SintoTable t, int slot, int sec)
{
    // All numeric tables are read through one double, so callers need not know which are floats or
    // integers. The name and the empty column have no number and give 0.
    const int16_t st = St(m), p = Pd(m);
    switch (t) {
    case SintoTable::Sill: return m.OutletSill(st, p, slot);
    case SintoTable::Kind: return m.OutletShape(st, p, slot, sec);
    case SintoTable::BL: return m.OutletBL(st, p, slot, sec);
    case SintoTable::DL: return m.OutletDL(st, p, slot, sec);
    case SintoTable::M2: return m.OutletM2(st, p, slot, sec);
    case SintoTable::C1: return m.OutletC1(st, p, slot, sec);
    case SintoTable::C2: return m.OutletC2(st, p, slot, sec);
    case SintoTable::LenN: return m.OutletLenN(st, p, slot, sec);
    case SintoTable::Faces: return m.OutletInfilPos(st, p, slot, sec);
    case SintoTable::Cw: return m.OutletCw(st, p, slot, sec);
    case SintoTable::Cm: return m.OutletCm(st, p, slot, sec);
    default: return 0.0;
    }
}

// The counterpart of SintoValue. It stores without any range rule of the kind; SintoDrawRow
// applies those corrections when the row is next shown.
void SintoStore(Model& m, SintoTable t, int slot, int sec, double v)
{
    const int16_t st = St(m), p = Pd(m);
    // Converting a double beyond the float range is undefined in C++, so the value is limited
    // before the cast.
    const float f = static_cast<float>(std::clamp(v, static_cast<double>(-FLT_MAX), static_cast<double>(FLT_MAX)));
    // The code tables take whole numbers, limited to 16 bits so that the cast cannot overflow:
    // 40000 is stored as 32767.
    const double whole = std::clamp(RoundHalfEven(v), -32768.0, 32767.0);
    switch (t) {
    // The sill and C1 are doubles in the model and take the value as it is, without the loss of
    // the float copy.
    case SintoTable::Sill: m.OutletSill(st, p, slot) = v; break;
    case SintoTable::Kind: m.OutletShape(st, p, slot, sec) = static_cast<int16_t>(whole); break;
    case SintoTable::BL: m.OutletBL(st, p, slot, sec) = f; break;
    case SintoTable::DL: m.OutletDL(st, p, slot, sec) = f; break;
    case SintoTable::M2: m.OutletM2(st, p, slot, sec) = f; break;
    case SintoTable::C1: m.OutletC1(st, p, slot, sec) = v; break;
    case SintoTable::C2: m.OutletC2(st, p, slot, sec) = f; break;
    case SintoTable::LenN: m.OutletLenN(st, p, slot, sec) = f; break;
    case SintoTable::Faces: m.OutletInfilPos(st, p, slot, sec) = static_cast<int32_t>(whole); break;
    case SintoTable::Cw: m.OutletCw(st, p, slot, sec) = f; break;
    case SintoTable::Cm: m.OutletCm(st, p, slot, sec) = f; break;
    default: break;
    }
}

// ---- the load

void SintoDefaultNames(Model& m, int sec)
{
    const int n = SintoFacilityCount(m);
    // The loop runs to n + 1 to include the spillway's row. Names already given are kept.
    for (int r = 1; r <= n + 1; ++r) {
        std::string& name = m.OutletName(St(m), Pd(m), SintoSlotOfRow(r, n), sec);
        if (name.empty()) name = DefaultName(r, n);
    }
}

bool LoadSintoSheet(Model& m)
{
    const int16_t st = St(m), p = Pd(m);
    // The default is filled in before the river condition is looked at, because that condition
    // overrides whatever was chosen.
    if (m.CircularOrificeCalc == kCodeUnset) m.CircularOrificeCalc = m.CircularOrificeCalcDefault;
    bool forced = false;
    // With river influence on this pond and the river conditions on, circular orifices are
    // computed as squares. The return value tells the caller that the setting was forced, even if
    // it already had that value.
    if (m.RiverLevelInfluence(st, p) == 1 && m.RiverConditions == kRiverConditionsOn) {
        m.CircularOrificeCalc = kCircularAsSquare;
        forced = true;
    }
    // Off the lateral sheet the flag is reset to 0. On it an undecided 0 becomes 2, the state in
    // which CheckSintoSheet empties the sheet's data.
    if (!IsLateralOutletSheet(m)) m.LatOutletPresent(st, p) = 0;
    else if (m.LatOutletPresent(st, p) == 0) m.LatOutletPresent(st, p) = 2;
    // Both counts must be at least 1 before the loop below, which reads the section count; with 0
    // sections the spillway would get no default sizes.
    if (m.OutletFacilityCount(st, p) == 0) m.OutletFacilityCount(st, p) = 1;
    if (m.SectionCaseCount(st, p) == 0) m.SectionCaseCount(st, p) = 1;
    for (int c = 1; c <= SectionCount(m); ++c) {
        // A zero counts as not entered yet. Each of the two sizes is tested by itself, so a width
        // already given survives when the other is missing.
        if (m.OutletBL(st, p, kSintoSpillwaySlot, c) == 0) m.OutletBL(st, p, kSintoSpillwaySlot, c) = kSintoSpillwayBL;
        if (m.OutletDL(st, p, kSintoSpillwaySlot, c) == 0) m.OutletDL(st, p, kSintoSpillwaySlot, c) = kSintoSpillwayDL;
    }
    // The sheet opens on the first section, so only its names are needed now. The other sections
    // get theirs when SintoDrawRow shows them.
    m.SectionCase = 1;
    SintoDefaultNames(m, 1);
    return forced;
}

std::optional<int> SintoNormaliseKind(Model& m, int slot, int sec)
{
    int16_t& k = m.OutletShape(St(m), Pd(m), slot, sec);
    // The spillway cannot be an orifice: codes up to the rectangular orifice's, including 0 and
    // negatives, become a rectangular weir. This is also what gives the spillway a valid kind
    // after SintoClearValues.
    if (slot == kSintoSpillwaySlot && k <= kOutletRectOrifice) k = kOutletRectWeir;
    if (m.OrificeRaiseRule != 1 && k == kOutletRaisedOrifice) k = kOutletRectOrifice;
    return SintoKindPosition(k);
}

// ---- the redisplay

std::optional<SintoRowTexts> SintoDrawRow(Model& m, int rowNo)
{
    // Showing a row also repairs the model. The name, kind, ranges and face are put right first
    // and the texts are made last, so the cells show exactly what is stored. Callers must not
    // treat this as a read-only step.
    const int n = SintoFacilityCount(m);
    if (!SintoRowInUse(rowNo, n)) return std::nullopt;
    const int slot = SintoSlotOfRow(rowNo, n), sec = Section(m);
    std::string& name = m.OutletName(St(m), Pd(m), slot, sec);
    if (name.empty()) name = DefaultName(rowNo, n);
    SintoNormaliseKind(m, slot, sec);
    // The kind is read again because the normalising call may have just changed it.
    const int k = m.OutletShape(St(m), Pd(m), slot, sec);
    if (k < 0 || k >= kSintoKindCount) return std::nullopt;
    CorrectRanges(m, slot, sec, k);
    KeepFace(m, slot, sec, k);
    SintoRowTexts texts;
    // Column 0 is not filled, and columns that the kind does not use keep the empty text they
    // start with, which clears whatever an earlier kind showed there.
    for (int col = 1; col < kSintoGridCols; ++col)
        if (SintoColumnOfKind(col, k)) texts[static_cast<std::size_t>(col)] = CellText(m, col, slot, sec, k);
    return texts;
}

// ---- editing a cell

bool SintoCellEditable(const Model& m, int rowNo, int col)
{
    // The answer depends on the stored kind of the row in the current section, so it changes as
    // soon as another kind is chosen.
    const int n = SintoFacilityCount(m);
    if (!SintoRowInUse(rowNo, n)) return false;
    const int k = m.OutletShape(St(m), Pd(m), SintoSlotOfRow(rowNo, n), Section(m));
    return SintoColumnOfKind(col, k);
}

// Returns the refusal text, or nullopt when the kind was accepted. The position is one in
// SintoKinds and is limited to the array. With slotRules false the kind is stored without looking
// at the slot.
std::optional<std::string> SintoChooseKind(Model& m, int rowNo, int pos, bool slotRules)
{
    const int n = SintoFacilityCount(m);
    const int slot = SintoSlotOfRow(rowNo, n);
    int16_t& kind = m.OutletShape(St(m), Pd(m), slot, Section(m));
    // The reference below writes straight into the model, so the former kind is kept to be put
    // back on a refusal.
    const int16_t old = kind;
    kind = SintoKinds()[static_cast<std::size_t>(std::clamp(pos, 0, kSintoKindCount - 1))].code;
    if (!slotRules) return std::nullopt;
    const bool weir = kind == kOutletTrapWeir || kind == kOutletRectWeir;
    std::optional<std::string> refusal;
    // The spillway takes weirs only, the first facility anything but a weir, and the others
    // neither a weir nor the bottom without holes. Choosing a rectangular weir for row 2 of 3
    // facilities is thus refused and the former kind returns, while the same choice on row 4, the
    // spillway, is accepted.
    if (slot == kSintoSpillwaySlot) {
        if (!weir) refusal = std::string(kSintoKindRefusedSpillway);
    } else if (slot == 1) {
        if (weir) refusal = std::string(kSintoKindRefusedSlot1);
    } else if (weir || kind == kOutletBottom) {
        refusal = std::string(kSintoKindRefusedFacility);
    }
    if (refusal) kind = old;
    return refusal;
}

SintoCommit SintoCommitCell(Model& m, int rowNo, int col, std::string_view text)
{
    SintoCommit out;
    const int n = SintoFacilityCount(m);
    if (!SintoRowInUse(rowNo, n) || col < 1 || col >= kSintoGridCols) return out;
    const int16_t st = St(m), p = Pd(m);
    // Before any cell is stored, a spillway still marked as a rectangular orifice gets the default
    // height in each section where its own is 0 or reaches the limit.
    for (int c = 1; c <= SectionCount(m); ++c) {
        float& dl = m.OutletDL(st, p, kSintoSpillwaySlot, c);
        if (m.OutletShape(st, p, kSintoSpillwaySlot, c) == kOutletRectOrifice && (dl == 0 || dl >= kSintoSpillwayDLLimit))
            dl = kSintoSpillwayDL;
    }
    const int slot = SintoSlotOfRow(rowNo, n), sec = Section(m);
    std::string& name = m.OutletName(st, p, slot, sec);
    if (name.empty()) name = DefaultName(rowNo, n);
    // The row is remembered because SintoInsertDelete works on GridRow. This happens even when the
    // column turns out to be unused below.
    m.GridRow = static_cast<int16_t>(rowNo);
    const int k = m.OutletShape(st, p, slot, sec);
    if (!SintoColumnOfKind(col, k)) return out;  // a cell of a column the kind does not use
    out.stored = true;
    const SintoColumn& column = SintoColumns()[static_cast<std::size_t>(col)];
    switch (column.table) {
    case SintoTable::Name: {
        std::string typed(text);
        // An emptied name in section 2 or later is taken from the section before. In section 1 it
        // stays empty until the next redisplay gives the default.
        if (typed.empty() && sec > 1) typed = m.OutletName(st, p, slot, sec - 1);
        name = typed;
        break;
    }
    case SintoTable::Kind: {
        // A text that is not in the list changes nothing, and the cell text made at the end then
        // brings back the stored kind. The same holds after a refusal.
        if (const auto pos = SintoKindOfText(m, text)) out.refusal = SintoChooseKind(m, rowNo, *pos, true);
        break;
    }
    case SintoTable::Faces: {
        const auto& faces = SintoFaces();
        // Only the faces that the kind offers are compared, so a face meant for a trench is not
        // taken for a basin.
        for (int i = 0; i < SintoFacesOffered(k); ++i)
            if (faces[static_cast<std::size_t>(i)] == text) m.OutletInfilPos(st, p, slot, sec) = i + 1;
        break;
    }
    default:
        SintoStore(m, column.table, slot, sec, ReadNumber(text));
        // The two C1 values tied to the Mie formula are replaced by the usual orifice value while
        // that formula is off. The exact comparison works because C1 is stored as the typed
        // double, without passing through a float.
        if (column.table == SintoTable::C1 && col == 8 && m.MieFlowFormula == 0) {
            double& c1 = m.OutletC1(st, p, slot, sec);
            if (c1 == kSintoMieC1Varying || c1 == kSintoMieC1Fixed) {
                c1 = kSintoOrificeC1;
                out.refusal = std::string(kSintoMieWithoutFormula);
                out.beep = true;
            }
        }
        break;
    }
    // The kind is read again since this commit may have changed it, and the masks depend on it.
    out.cellText = CellText(m, col, slot, sec, m.OutletShape(st, p, slot, sec));
    return out;
}

std::optional<kelvo::gui::GridCellRule> SintoCellRule(const Model& m, int rowNo, int col)
{
    using kelvo::gui::NumericStorage;
    const int n = SintoFacilityCount(m);
    if (!SintoRowInUse(rowNo, n) || col < 1 || col >= kSintoGridCols) return std::nullopt;
    const int slot = SintoSlotOfRow(rowNo, n);
    const int k = m.OutletShape.get(St(m), Pd(m), slot, Section(m));
    if (!SintoColumnOfKind(col, k)) return std::nullopt;
    return SintoColumnRule(rowNo, col, k, SintoColumns()[static_cast<std::size_t>(col)].heading);
}

std::optional<kelvo::gui::GridCellRule> SintoColumnRule(int rowNo, int col, int kind, std::string_view heading)
{
    using kelvo::gui::NumericStorage;
    if (col < 1 || col >= kSintoGridCols) return std::nullopt;
    const SintoColumn& column = SintoColumns()[static_cast<std::size_t>(col)];
    // Names are free text, and kinds and faces come from lists, so no numeric rule applies to
    // them.
    switch (column.table) {
    case SintoTable::None:
    case SintoTable::Name:
    case SintoTable::Kind:
    case SintoTable::Faces: return std::nullopt;
    default: break;
    }
    // Despite its name, the flag marks the two tables kept as doubles, matching SintoStore; the
    // others are checked as single precision.
    const bool whole = column.table == SintoTable::Sill || column.table == SintoTable::C1;
    // the heading's first word: its text up to the first blank after it
    std::string first(heading);
    // Leading blanks go first, otherwise the cut at the next blank would leave nothing. A heading
    // " AB CD" on row 3 gives "No.3 AB".
    first.erase(0, first.find_first_not_of(' '));
    first = first.substr(0, first.find(' '));
    kelvo::gui::NumericRule rule(std::string(SintoColumnMask(col, kind)), whole ? NumericStorage::Double : NumericStorage::Single);
    return kelvo::gui::GridCellRule{std::move(rule), "No." + std::to_string(rowNo) + " " + first};
}

// ---- rows, clearing, cut and paste

SintoRowResult SintoInsertDelete(Model& m, bool insert)
{
    const int16_t st = St(m), p = Pd(m);
    const int n = SintoFacilityCount(m);
    int r = m.GridRow;
    // Row n + 1 is the spillway and is still accepted here, because inserting there appends a
    // facility. A row at or below 0 means no position yet and counts as row 1.
    if (r > n + 1) return SintoRowResult::Outside;
    if (r <= 0) {
        r = 1;
        m.GridRow = 1;
    }
    if (insert) {
        if (n >= kSintoMaxFacilities) return SintoRowResult::Full;
        const int count = n + 1;
        m.OutletFacilityCount(st, p) = static_cast<int16_t>(count);
        // On the spillway's row the new facility goes last and nothing has to move, since the
        // spillway's slot is fixed; only its row shifts down by one.
        if (r >= count) {
            r = count;
            m.GridRow = static_cast<int16_t>(count);
        } else {
            // Runs from the end so that no slot is overwritten before it is copied. With 3
            // facilities and r = 2, slot 3 goes to 4, then 2 to 3, and slot 2 is emptied.
            for (int k = count; k >= r + 1; --k) MoveSlot(m, k - 1, k);
        }
        EmptySlot(m, r, kOutletRectOrifice);
        return SintoRowResult::Done;
    }
    if (r > n) return SintoRowResult::Outside;  // the spillway row is never deleted
    if (n <= 1) return SintoRowResult::OnlyOne;
    // Runs upward for the same reason. With 4 facilities and r = 2, slot 3 goes to 2, then 4 to 3,
    // and the leftover slot 4 is emptied before the count drops to 3.
    for (int k = r; k <= n - 1; ++k) MoveSlot(m, k + 1, k);
    EmptySlot(m, n, kOutletRaisedOrifice);
    m.OutletFacilityCount(st, p) = static_cast<int16_t>(n - 1);
    return SintoRowResult::Done;
}

void SintoClearValues(Model& m)
{
    // The facility and section counts stay, so the sheet keeps its rows and only their contents
    // are reset.
    for (int slot = 1; slot <= kOutletSlots; ++slot) EmptySlot(m, slot, kOutletRectOrifice);
    SintoDefaultNames(m, 1);
}

void SintoCutCell(Model& m, int rowNo, int col)
{
    const int n = SintoFacilityCount(m);
    if (!SintoCellEditable(m, rowNo, col)) return;
    const int slot = SintoSlotOfRow(rowNo, n), sec = Section(m);
    const SintoTable t = SintoColumns()[static_cast<std::size_t>(col)].table;
    if (t == SintoTable::Name) m.OutletName(St(m), Pd(m), slot, sec).clear();
    else if (t == SintoTable::Kind) SintoStore(m, t, slot, sec, kOutletRectOrifice);
    else SintoStore(m, t, slot, sec, 0);
}

SintoPaste SintoPasteTable(Model& m, const GridTabTable& table, int gridRow, int gridCol)
{
    SintoPaste out;
    const int n = SintoFacilityCount(m);
    // The whole paste is refused before anything is written if it starts in the headings or on the
    // spillway's row, is empty, or would run past the last column or row of the grid. Grid rows
    // are two ahead of row numbers: grid row 5 is row 3.
    if (gridRow < kSintoHeadRows || gridCol < 1 || gridRow - 2 == n + 1 || table.lines == 0 || table.cols == 0 ||
        gridCol + table.cols - 1 > kSintoGridCols - 1 || gridRow + table.lines - 1 > kSintoGridRows - 1) {
        out.refused = true;
        return out;
    }
    const int16_t st = St(m), p = Pd(m);
    const int sec = Section(m);
    for (int line = 0; line < table.lines; ++line) {
        const int rowNo = gridRow + line - 2;
        if (!SintoRowInUse(rowNo, n)) continue;
        const int slot = SintoSlotOfRow(rowNo, n);
        // Columns outside the pasted block give nullopt, which differs from an empty pasted cell:
        // the former keep their values, while the latter are stored, a number as Val reads the
        // empty text.
        auto cell = [&](int col) -> std::optional<std::string> {
            const int j = col - gridCol;
            if (j < 0 || j >= table.cols) return std::nullopt;
            return table.cell(line, j);
        };
        // The kind is taken before the other columns because it decides which of them the row
        // accepts.
        if (const auto kindText = cell(3))
            if (const auto pos = SintoKindOfText(m, *kindText)) m.OutletShape(st, p, slot, sec) = SintoKinds()[*pos].code;
        const int k = m.OutletShape(st, p, slot, sec);
        if (k < 0 || k >= kSintoKindCount) continue;
        for (int col = 1; col < kSintoGridCols; ++col) {
            if (col == 3 || !SintoColumnOfKind(col, k)) continue;
            const auto text = cell(col);
            if (!text) continue;
            const SintoTable t = SintoColumns()[static_cast<std::size_t>(col)].table;
            if (t == SintoTable::Name) {
                m.OutletName(st, p, slot, sec) = *text;
            } else if (t == SintoTable::Faces) {
                const auto& faces = SintoFaces();
                for (int i = 0; i < kSintoFaceCount; ++i)
                    if (faces[static_cast<std::size_t>(i)] == *text) {
                        m.OutletInfilPos(st, p, slot, sec) = i + 1;
                        break;
                    }
                // The search above covers all five faces, so a face that this kind does not offer
                // is brought back to 1 here.
                KeepFace(m, slot, sec, k);
            } else {
                SintoStore(m, t, slot, sec, ReadNumber(*text));
            }
        }
    }
    // The last cell is counted over the full block, including lines that were skipped because
    // their rows are not in use.
    out.lastRow = gridRow + table.lines - 1;
    out.lastCol = gridCol + table.cols - 1;
    return out;
}

// ---- the check before the next screen

namespace {

// The required values and warnings of row `rowNo` (slot) in section `sec`; false when a required
// value is missing. `stop` is set by a circular orifice with a 三重県 code.
bool CheckRow(Model& m, int sec, int rowNo, int slot, std::vector<std::string>& warnings, bool& stop)
{
    const SheetCheckRules rules{m.OutletInfilPos(St(m), Pd(m), slot, sec), true};
    return CheckSheetFacility(PondSheetSlot(m, slot, sec), rules, sec, rowNo, warnings, stop);
}

// The values kind `k` does not use, set to 0 at (slot, sec).
void ClearUnused(Model& m, int slot, int sec)
{
    // CheckSintoSheet comes here only after every check has passed, so a refused sheet keeps the
    // values of its unused columns.
    ClearSheetUnused(PondSheetSlot(m, slot, sec), &m.OutletInfilPos(St(m), Pd(m), slot, sec));
}

}  // namespace

SintoCheck CheckSintoSheet(Model& m)
{
    const int16_t st = St(m), p = Pd(m);
    SintoCheck out;
    if (IsLateralOutletSheet(m)) {
        const int16_t present = m.LatOutletPresent(st, p);
        if (present == 1) {
            auto refuse = [&](std::string_view text) {
                m.InputErrorShown = 1;
                out.refusal = std::string(text);
                out.focus = "Combo3";
                return out;
            };
            // Both levels are rounded alike before comparing, so a difference beyond the third
            // decimal does not cause a refusal.
            if (Round5001(m.OutletSill(st, p, kSintoSpillwaySlot), kLevelDecimals) !=
                Round5001(m.StartSectionHWL(st, p), kLevelDecimals))
                return refuse(kLateralHwlMessage);
            const int n = SintoFacilityCount(m);
            for (int j = 1; j <= n; ++j) {
                // Facilities other than orifices are skipped, and the loop ends after the first
                // orifice found in section 1; later ones are not compared with the river bed.
                if (m.OutletShape(st, p, j, 1) > kOutletCircOrifice || m.OutletShape(st, p, j, 1) < 0) continue;
                if (Round5001(m.OutletSill(st, p, j), kLevelDecimals) < Round5001(m.RiverBedLevel(st, p), kLevelDecimals))
                    return refuse(kLateralOrificeMessage);
                break;
            }
        } else if (present == 2) {
            // With the outlet marked as absent, the counts and all slots are cleared.
            // LoadSintoSheet sets the counts back to 1 when the sheet is opened again.
            m.OutletFacilityCount(st, p) = 0;
            m.SectionCaseCount(st, p) = 0;
            for (int slot = 1; slot <= kOutletSlots; ++slot) EmptySlot(m, slot, 0);
        }
        out.pass = true;
        return out;
    }

    const int n = SintoFacilityCount(m);
    // B: the sills rise (or stay level) down to the spillway's crest.
    m.OutletCheckSill = 0;
    // Rows are compared in pairs. Sills of 10.0 and 10.5 with a spillway at 10.3 are refused at i
    // = 3, while equal levels pass. The previous row is at most n, so its number is its slot.
    for (int i = 2; i <= n + 1; ++i)
        if (m.OutletSill(st, p, SintoSlotOfRow(i, n)) < m.OutletSill(st, p, i - 1)) m.OutletCheckSill = 1;
    if (m.OutletCheckSill == 1) {
        out.refusal = std::string(kSintoSillOrder);
        return out;
    }
    // C: each section's rows.
    const int sections = SectionCount(m);
    // All sections are cleared, not just the counted ones, so that no note from an earlier check
    // with more sections remains.
    for (int s = 1; s <= kSectionCases; ++s) m.OutletCheckNotes(s).clear();
    for (int s = 1; s <= sections; ++s) {
        for (int i = 1; i <= n + 1; ++i) {
            bool stop = false;
            if (!CheckRow(m, s, i, SintoSlotOfRow(i, n), out.warnings, stop)) m.OutletCheckNotes(s) += " No" + std::to_string(i);
            // A stop ends the check at once, ahead of the list of missing values, and the warnings
            // collected so far go back with the refusal.
            if (stop) {
                out.refusal = std::string(kSintoMieCircular);
                return out;
            }
        }
    }
    // D: the fault list.
    std::string faults;
    for (int s = 1; s <= sections; ++s) {
        if (m.OutletCheckNotes(s).empty()) continue;
        // The section is named only when there are several. With two sections and values missing
        // in rows 1 and 4 of the second, the text is "仮定断面2･ No1 No4" followed by the closing
        // phrase.
        if (sections > 1) faults += "仮定断面" + std::to_string(s) + "･";
        faults += m.OutletCheckNotes(s);
    }
    if (!faults.empty()) {
        out.refusal = faults + std::string(kSintoFaultTail);
        return out;
    }
    // E: the values the kinds do not use.
    for (int s = 1; s <= sections; ++s)
        for (int i = 1; i <= n + 1; ++i) ClearUnused(m, SintoSlotOfRow(i, n), s);
    out.pass = true;
    return out;
}

// ---- leaving

std::string SintoPreviousScreen(const Model& m) { return PreviousOutletScreen(m); }

bool OtherPondHasCircularOrifice(const Model& m)
{
    const int stages = m.stageBound();
    for (int s = 1; s <= stages; ++s) {
        const int ponds = std::clamp<int>(m.PondsPerStage(s), 0, m.MaxPondsPerStage);
        for (int q = 1; q <= ponds; ++q) {
            // The current pond is left out, so the answer concerns the others alone.
            if (s == m.CurStage && q == m.CurPond) continue;
            // The counts of other ponds come straight from the model and are limited before they
            // serve as loop bounds. A pond with no sections is passed over, and r up to n + 1
            // takes in the spillway slot.
            const int n = std::clamp<int>(m.OutletFacilityCount(s, q), 0, kSintoMaxFacilities);
            const int sections = std::clamp<int>(m.SectionCaseCount(s, q), 0, kSectionCases);
            for (int c = 1; c <= sections; ++c)
                for (int r = 1; r <= n + 1; ++r)
                    if (m.OutletShape(s, q, SintoSlotOfRow(r, n), c) == kOutletCircOrifice) return true;
        }
    }
    return false;
}

}  // namespace kelvo::gui
