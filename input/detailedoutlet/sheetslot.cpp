// One facility of an outlet sheet and the redisplay's range corrections (see sheetslot.h).
#include "input/detailedoutlet/sheetslot.h"

#include <algorithm>
#include <cfloat>

#include "core/vb/vbmath.h"
#include "input/detailedoutlet/sintocolumns.h"

namespace kelvo::gui {

namespace {

// Replaces `v` by the range's replacement when it lies outside what the range keeps (a NaN included).
void Keep(float& v, const SheetKeptRange& r)
{
    if (!r.kept.contains(v)) v = static_cast<float>(r.replacement);
}
void Keep(double& v, const SheetKeptRange& r)
{
    if (!r.kept.contains(v)) v = r.replacement;
}

constexpr double kLevelDecimals = 1000.0;  // sizes compared at three decimals (m)
constexpr double kMieC1Codes = 9.0;        // a C1 from here up is a 三重県 flow-formula code

// For section 2, position 3 the text starts with 仮定断面2･No3. A regulated notice carries its
// "と規定されていますが" on the second line, so its text must end at the limit itself; the others bring
// their own ending.
std::string Notice(int sec, int pos, std::string_view text, bool regulated = false)
{
    return "仮定断面" + std::to_string(sec) + "･No" + std::to_string(pos) + std::string(text) + "\r\n" +
           (regulated ? "と規定されていますがよろしいですか" : "よろしいですか");
}

}  // namespace

// The column table decides which field a grid column shows, so a reordered grid needs no change
// here. Column 0, a column outside the grid and a column of no numeric field all give 0, which
// cannot be told from a stored 0.
double SheetColumnNumber(const SheetSlot& s, int col)
{
    if (col < 1 || col >= kSintoGridCols) return 0.0;
    switch (SintoColumns()[static_cast<std::size_t>(col)].table) {
    case SintoTable::Sill: return s.sill;
    case SintoTable::BL: return s.bl;
    case SintoTable::DL: return s.dl;
    case SintoTable::M2: return s.m2;
    case SintoTable::C1: return s.c1;
    case SintoTable::C2: return s.c2;
    case SintoTable::LenN: return s.lenN;
    case SintoTable::Cw: return s.cw;
    case SintoTable::Cm: return s.cm;
    default: return 0.0;
    }
}

// The counterpart of SheetColumnNumber: the two switches must name the same field for each table,
// or an edited cell would show another value than the one stored.
void StoreSheetColumn(SheetSlot& s, int col, double v)
{
    if (col < 1 || col >= kSintoGridCols) return;
    // A double beyond the float range has no defined conversion, so it is clamped first: 1e300
    // becomes FLT_MAX. The sill and c1 take v itself, unclamped.
    const float f = static_cast<float>(std::clamp(v, static_cast<double>(-FLT_MAX), static_cast<double>(FLT_MAX)));
    switch (SintoColumns()[static_cast<std::size_t>(col)].table) {
    case SintoTable::Sill: s.sill = v; break;
    case SintoTable::BL: s.bl = f; break;
    case SintoTable::DL: s.dl = f; break;
    case SintoTable::M2: s.m2 = f; break;
    case SintoTable::C1: s.c1 = v; break;
    case SintoTable::C2: s.c2 = f; break;
    case SintoTable::LenN: s.lenN = f; break;
    case SintoTable::Cw: s.cw = f; break;
    case SintoTable::Cm: s.cm = f; break;
    default: break;
    }
}

// The initialisers follow the member order of SheetSlot, with LenN before M2; many are alike in
// type, so a swap could compile and mix up values. The sill is looked up without the section, so
// all sections of a slot share one.
SheetSlot PondSheetSlot(Model& m, int slot, int sec)
{
    // Stage and pond are read at the call, so a slot made before the current pond changes still
    // belongs to the former one.
    const int16_t st = m.CurStage, p = m.CurPond;
    return {m.OutletSill(st, p, slot),      m.OutletName(st, p, slot, sec), m.OutletShape(st, p, slot, sec),
            m.OutletBL(st, p, slot, sec),   m.OutletDL(st, p, slot, sec),   m.OutletC1(st, p, slot, sec),
            m.OutletC2(st, p, slot, sec),   m.OutletLenN(st, p, slot, sec), m.OutletM2(st, p, slot, sec),
            m.OutletCw(st, p, slot, sec),   m.OutletCm(st, p, slot, sec)};
}

// Same member order as PondSheetSlot, but here every item, the sill included, is looked up by
// tank.
SheetSlot TankSheetSlot(Model& m, int slot, int tank)
{
    const int16_t st = m.CurStage, p = m.CurPond;
    return {m.TankOutletSill(st, p, slot, tank), m.TankOutletName(st, p, slot, tank),
            m.TankOutletKind(st, p, slot, tank), m.TankOutletBL(st, p, slot, tank),
            m.TankOutletDL(st, p, slot, tank),   m.TankOutletC1(st, p, slot, tank),
            m.TankOutletC2(st, p, slot, tank),   m.TankOutletLenN(st, p, slot, tank),
            m.TankOutletM2(st, p, slot, tank),   m.TankOutletCw(st, p, slot, tank),
            m.TankOutletCm(st, p, slot, tank)};
}

void FillInfluenceDefaults(SheetSlot s, int kind)
{
    // Only an exact 0 is taken as not entered; other values stay, negative ones too. Left at 0,
    // either factor would fail the soil test of CheckSheetFacility. The slot comes by value, so
    // the change reaches the model only through members that refer to it.
    if (!IsStoringInfiltrationKind(kind)) return;
    if (s.cw == 0) s.cw = kSintoInfluenceDefault;
    if (s.cm == 0) s.cm = kSintoInfluenceDefault;
}

void CorrectSheetRanges(SheetSlot s, int kind, const SheetKeptRanges& kept, bool keepRectC1)
{
    // The infiltration kinds share these two ranges. The same fields mean something else for other
    // kinds: m2 is a size of the raised orifice and a slope of the trapezoidal weir, so soil()
    // must not be called for those.
    auto soil = [&] {
        Keep(s.c2, kept.soilKo);
        Keep(s.m2, kept.porosity);
    };
    switch (kind) {
    case kOutletRaisedOrifice:
        Keep(s.c1, kept.raisedC1);
        Keep(s.c2, kept.raisedC2);
        Keep(s.bl, kept.raisedSize);
        Keep(s.dl, kept.raisedSize);
        Keep(s.m2, kept.raisedSize);
        break;
    case kOutletRectOrifice:
        // With keepRectC1 set, c1 stays exactly as stored, even outside its range.
        if (!keepRectC1) Keep(s.c1, kept.rectC1);
        Keep(s.c2, kept.rectC2);
        Keep(s.bl, kept.rectSize);
        Keep(s.dl, kept.rectSize);
        break;
    case kOutletCircOrifice:
        Keep(s.bl, kept.circDiameter);
        Keep(s.c1, kept.circC1);
        Keep(s.c2, kept.circC2);
        break;
    case kOutletTrench:
        Keep(s.bl, kept.trenchWidth);
        Keep(s.dl, kept.trenchHeight);
        soil();
        break;
    case kOutletTrapWeir:
        Keep(s.bl, kept.trapWidth);
        Keep(s.dl, kept.trapHeight);
        Keep(s.m2, kept.trapSlope);
        Keep(s.c2, kept.trapC2);
        break;
    case kOutletRectWeir:
        Keep(s.bl, kept.rectWeirWidth);
        Keep(s.dl, kept.rectWeirHeight);
        Keep(s.c2, kept.rectWeirC2);
        break;
    case kOutletInfilPond:
        Keep(s.dl, kept.infilPondHeight);
        Keep(s.c1, kept.infilPondArea);
        // Here lenN is an area like c1 and has the same range. Each is corrected alone, so c1 may
        // still exceed lenN afterwards; CheckSheetFacility tests that.
        Keep(s.lenN, kept.infilPondArea);
        soil();
        break;
    case kOutletCylBasin:
        Keep(s.bl, kept.cylDiameter);
        Keep(s.dl, kept.basinHeight);
        Keep(s.lenN, kept.basinCount);
        soil();
        break;
    case kOutletRectBasin:
        Keep(s.bl, kept.basinWidth);
        Keep(s.dl, kept.basinHeight);
        Keep(s.c1, kept.rectBasinLength);
        Keep(s.lenN, kept.basinCount);
        soil();
        break;
    case kOutletLargeInfil:
        Keep(s.bl, kept.basinWidth);
        Keep(s.dl, kept.basinHeight);
        // lenN is not corrected for this kind. CheckSheetFacility accepts only 1 or 2 in it when
        // the rules give no face.
        Keep(s.c1, kept.largeLength);
        soil();
        break;
    // Constant infiltration, the pump and the bottom have no kept ranges, so their values pass
    // unchanged.
    default: break;
    }
}

// The result tells whether the values can be used. Notices are appended without affecting it, and
// stop is only ever set, so the caller must clear both before a new round of checks.
bool CheckSheetFacility(const SheetSlot& s, const SheetCheckRules& rules, int sec, int pos,
                        std::vector<std::string>& notices, bool& stop)
{
    const float bl = s.bl, dl = s.dl, c2 = s.c2, m2 = s.m2, len = s.lenN, cw = s.cw, cm = s.cm;
    const double c1 = s.c1;
    // Without a face in the rules these two tests pass. With one, face 4 is accepted for a trench
    // but not for a basin.
    const bool faces5 = !rules.face || (*rules.face >= 1 && *rules.face <= 5);
    const bool faces3 = !rules.face || (*rules.face >= 1 && *rules.face <= 3);
    const bool largeFaces = rules.face ? faces3 : (len == 1.0f || len == 2.0f);
    // Every comparison is written so that a NaN fails it.
    const bool soil = c2 > 0 && m2 > 0 && cw > 0 && cm > 0;
    const bool length = !rules.lengthRequired || len > 0;  // L of a trench, N of the basins
    auto notice = [&](bool when, std::string_view text, bool regulated = false) {
        if (when) notices.push_back(Notice(sec, pos, text, regulated));
    };
    switch (s.kind) {
    case kOutletRaisedOrifice: return bl > 0 && dl > 0 && m2 > 0 && c1 > 0 && c2 > 0;
    case kOutletRectOrifice: return bl > 0 && dl > 0 && c1 > 0 && c2 > 0;
    case kOutletCircOrifice: {
        const bool ok = bl > 0 && c1 > 0 && c2 > 0;
        // The flag is separate from the result: c1 = 9 with a positive diameter and c2 returns
        // true and still sets stop.
        if (c1 >= kMieC1Codes) stop = true;
        return ok;
    }
    case kOutletConstInfil: return c1 > 0;
    case kOutletPump:
        // A pump whose stop level is not above its start level never runs.
        notice(rules.pumpNotice && dl <= static_cast<float>(s.sill),
               " ポンプ停止敷高Hu(m)がポンプ開始敷高HL(m)以下ではポンプは運転されません");
        // The rule lets a pump with c1 = 0 through; a negative c1 fails either way.
        return rules.idlePumpPasses ? c1 >= 0 : c1 > 0;
    case kOutletTrench:
        notice(bl > 2.0f, " トレンチ幅W(m)=1.5程度と規定されていますが");
        notice(dl > 2.0f, " トレンチ高さD(m)≦2の範囲とされていますが");
        return bl > 0 && dl > 0 && length && faces5 && soil;
    case kOutletBottom: return true;
    case kOutletTrapWeir:
    case kOutletRectWeir: return bl > 0 && dl > 0 && c2 > 0;
    case kOutletInfilPond:
        notice(c1 < 400.0, " 浸透池底面積S1(㎡)≧400と規定されていますが");
        // c2 may be 0 for this kind, so the common soil test does not serve. c1 is narrowed to
        // float because lenN is one: 400.3 entered for both is about 400.29999 as a float, and the
        // unrounded c1 would seem larger than its equal.
        return c2 >= 0 && m2 > 0 && c1 > 0 && static_cast<float>(c1) <= len && cw > 0 && cm > 0;
    case kOutletCylBasin:
        notice(bl < 0.2f || bl > 10.0f, " 0.2≦直径R(m)＜10と規定されていますが");
        notice(dl > 2.0f, " ます高さD(m)≦2の範囲とされていますが");
        return bl > 0 && dl > 0 && length && faces3 && soil;
    case kOutletRectBasin: {
        // The width is a float and the length a double, so 1.2 and 1.2 differ when compared
        // directly. Rounded to three decimals they count as a square, which decides between the
        // limits of 80 and those of 4 and 200.
        const bool square = Round5001(bl, kLevelDecimals) == Round5001(c1, kLevelDecimals);
        notice(square && bl > 80.0f, " 正方形ます(W=L)の場合は､ます幅W＜80", true);
        notice(!square && bl > 4.0f, " 矩形ます(W<L)の場合は､幅W=4程度", true);
        notice(square && c1 > 80.0, " 正方形ます(W=L)の場合は､ます長さL(m)＜80", true);
        notice(!square && c1 > 200.0, " 矩形ます(W<L)の場合は､ます長さL(m)≦200", true);
        notice(dl > 2.0f, " ます高さD(m)≦2の範囲とされていますが");
        return bl > 0 && dl > 0 && c1 > 0 && length && faces3 && soil;
    }
    case kOutletLargeInfil:
        notice(dl > 5.0f, " 高さD(m)≦5の範囲とされていますが");
        // the ratio only of a width that can divide
        notice(bl > 0 && c1 / bl > 5.0, " 1≦L/W≦5の範囲とされていますが");
        // Width 5 to 50 and length 5 to 250 are hard limits, while height and ratio above only
        // raise notices: 10 by 60 has a ratio of 6 and is notified but still passes.
        return bl >= 5.0f && bl <= 50.0f && dl > 0 && c1 >= 5.0 && c1 <= 250.0 && largeFaces && soil;
    default: return true;
    }
}

// Clears what the slot's own kind does not use, so values left from a former kind do not linger.
// The sill has no bit and is never cleared. As the slot is a copy, only members that refer to the
// model carry the zeros back.
void ClearSheetUnused(SheetSlot s, int32_t* face)
{
    // Each item is one bit, so a case can join its items with | and the tests below can pick them
    // out singly.
    enum Item : unsigned { BL = 1, DL = 2, C1 = 4, C2 = 8, LenN = 16, M2 = 32, Cw = 64, Cm = 128, Face = 256 };
    unsigned unused = 0;
    switch (s.kind) {
    case kOutletRaisedOrifice: unused = LenN | Face | Cw | Cm; break;
    case kOutletRectOrifice: unused = LenN | Face | M2 | Cw | Cm; break;
    case kOutletCircOrifice: unused = DL | LenN | Face | M2 | Cw | Cm; break;
    case kOutletConstInfil: unused = BL | DL | C2 | LenN | Face | M2 | Cw | Cm; break;
    // The pump keeps dl, its stop level, and c1.
    case kOutletPump: unused = BL | C2 | LenN | Face | M2 | Cw | Cm; break;
    case kOutletTrench: unused = C1; break;
    case kOutletBottom: unused = BL | DL | C1 | C2 | LenN | Face | M2 | Cw | Cm; break;
    case kOutletTrapWeir: unused = C1 | LenN | Face | Cw | Cm; break;
    case kOutletRectWeir: unused = C1 | LenN | Face | M2 | Cw | Cm; break;
    // lenN stays because it holds the second area that c1 is checked against.
    case kOutletInfilPond: unused = BL | Face; break;
    case kOutletCylBasin: unused = C1; break;
    // The rectangular basin and the large infiltration facility use c1 as their length and lose
    // nothing; an unknown kind is left alone too.
    default: break;
    }
    if (unused & BL) s.bl = 0;
    if (unused & DL) s.dl = 0;
    if (unused & C1) s.c1 = 0;
    if (unused & C2) s.c2 = 0;
    if (unused & LenN) s.lenN = 0;
    if (unused & M2) s.m2 = 0;
    if (unused & Cw) s.cw = 0;
    if (unused & Cm) s.cm = 0;
    // The face is kept outside the slot, and a caller without one passes null.
    if ((unused & Face) && face) *face = 0;
}

}  // namespace kelvo::gui
