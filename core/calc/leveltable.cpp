// Rules of the level-area-volume screen over the current pond (see leveltable.h).
#include "core/calc/leveltable.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/calc/hvtables.h"
#include "core/calc/sediment.h"
#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "core/seams/prompt.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

constexpr float kSedimentLevelVersion = 2.225f;  // data versions below it reset SedimentLevel on loading
constexpr double kDefaultPitch = 1.0;          // HvRecalcPitch when unset (m)
constexpr int kCrestSlot = 11;                 // OutletSill slot of the spillway crest (HWL)
constexpr int16_t kLatOutletsYes = 1, kLatOutletsNo = 2;
constexpr int16_t kRiverHeadSluice = 1;        // RiverHeadFormula 1: the river-influenced outlet sheet follows
constexpr double kConduitLength = 5.0;         // m
constexpr float kConduitEntryLoss = 0.5f;
constexpr float kConduitRoughness = 0.025f;
constexpr double kAutoTopRise = 1.0;           // row 3 of the automatic table stands 1 m above the top

double Crest(const Model& m) { return m.OutletSill.get(m.CurStage, m.CurPond, kCrestSlot); }
// Any mode but level-and-volume counts as area mode, so a pond whose HvInputMode is still 0 is
// handled by area even before HvLoadDefaults sets the mode.
bool AreaMode(const Model& m) { return m.HvInputMode.get(m.CurStage, m.CurPond) != kHvLevelVolume; }

// Copies the level, area and volume together and leaves the source row and the row count as they
// are. A caller that shifts several rows must choose the direction so that each row is read before
// it is overwritten.
void MoveRow(const HvTab& tab, int st, int p, int to, int from)
{
    tab.H(st, p, to) = tab.H.get(st, p, from);
    tab.A(st, p, to) = tab.A.get(st, p, from);
    tab.V(st, p, to) = tab.V.get(st, p, from);
}

std::string LastLevelMessage(const Model& m)
{
    return std::string(kHvLastLevelText1) + NumText(Crest(m)) + std::string(kHvLastLevelText2);
}

// Besides building the result, this raises InputErrorShown, which outlives the call: HvNextChecks
// reads it on the following attempt to pass over the last-level check, and the two leave rules of
// the fields below depend on it.
HvNextResult Fail(Model& m, HvNextCheck check, std::string message, HvFocus focus)
{
    m.InputErrorShown = 1;
    return {check, std::move(message), focus};
}

// "&H" / "&O" number: the digits that follow, as the old reader took them (16-bit two's complement
// up to 4 hex or 6 octal digits, 32-bit beyond).
bool RadixNumber(std::string_view s, double& out)
{
    // On a refusal out stays untouched, and HvCellNumber then reads the text as a decimal number.
    if (s.size() < 2 || s[0] != '&') return false;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    const int radix = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (radix == 0) return false;
    uint64_t v = 0;
    std::size_t digits = 0;
    // Sixteen hex digits fill the 64 bits exactly, so the cap keeps v from overflowing however
    // long the text is.
    for (std::size_t i = 2; i < s.size() && digits < 16; ++i) {
        const int c = std::toupper(static_cast<unsigned char>(s[i]));
        // A character that is no digit becomes 99, which is above both radices and ends the
        // number: "&H1G" gives 1, "&O8" gives 0. A bare "&H" is accepted too and gives 0.
        int d = std::isdigit(c) ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
        if (d >= radix) break;
        v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        ++digits;
    }
    // Hex picks its width by the digits written, octal by the value. "&HFFFF" has four digits and
    // gives -1, while "&H0FFFF" has five and gives 65535; "&O177777" is 65535 and gives -1,
    // "&O200000" gives 65536.
    const bool shortForm = radix == 16 ? digits <= 4 : v <= 0xFFFF;
    if (shortForm) out = static_cast<int16_t>(static_cast<uint16_t>(v));
    else out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
}

}  // namespace

// ---- pond kind

bool HvLateralPond(const Model& m)
{
    const int16_t type = m.PondType.get(m.CurStage, m.CurPond);
    return (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m.ProductMode == kProductLateral;
}

// In these ponds no outlet sill fixes the first level, so loading, the table check and the
// bottom-level limits skip the sill rule or use the first entered level instead.
bool HvLateralWithoutOutlets(const Model& m)
{
    return HvLateralPond(m) && m.LatOutletPresent.get(m.CurStage, m.CurPond) == kLatOutletsNo;
}

// Takes the stage and pond as arguments instead of the current ones. Unlike HvLateralPond it looks
// at the pond type alone, so a lateral type is excluded in every product mode.
bool HvSpillwayPond(const Model& m, int st, int p)
{
    const int16_t type = m.PondType.get(st, p);
    const bool lateral = type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant;
    return !lateral && m.PondKind.get(st, p) != kPondKindTwoTank && m.SectionCaseCount.get(st, p) > 0;
}

// Both levels go through the same rounding first, so a difference that rounding removes counts as
// equal. A crest below the floor also gives true.
bool HvCrestAtFloor(double crest, double floor) { return Round5To3(crest) <= Round5To3(floor); }

std::string HvCrestAtFloorMessage(double crest, double floor)
{
    return std::string(kHvCrestAtFloorText1) + NumText(crest) + std::string(kHvCrestAtFloorText2) + NumText(floor) +
           std::string(kHvCrestAtFloorText3);
}

// ---- row counts

int16_t HvLastFilledRow(const Model& m, HvTable t)
{
    const HvTab tab = HvTabOf(m, t);
    const int st = m.CurStage, p = m.CurPond;
    // The column that decides is the one the user types: area in area mode, volume otherwise.
    // Volumes are derived in area mode and would not show what was entered.
    const auto& col = AreaMode(m) ? tab.A : tab.V;
    // The scan runs from the bottom up, so a blank row in between does not shorten the table: 5,
    // 0, 7 gives 3. The start is held to the smaller of the grid and the stored rows.
    for (int r = std::min<int>(tab.gridRows, HvTabRows(tab)); r >= 1; --r) {
        if (col.get(st, p, r) > 0) return static_cast<int16_t>(r);
    }
    return 0;
}

// An empty table keeps its old count, so a count above 0 does not prove that the table holds data.
// HvNextChecks therefore asks HvLastFilledRow as well.
void HvRecountRows(Model& m, HvTable t)
{
    const int16_t last = HvLastFilledRow(m, t);
    if (last > 0) HvTabOf(m, t).count(m.CurStage, m.CurPond) = last;
}

// With k = 2 the rows are recounted before the volumes are recomputed, because the recomputation
// runs over that count. Callers that have just set the count themselves pass 1, which keeps it
// even if the last rows are blank.
void HvDisplayPrepare(Model& m, HvTable t, int k)
{
    if (k == 2) HvRecountRows(m, t);
    if (AreaMode(m)) HvRecomputeVolumes(m, t, HvTabOf(m, t).count.get(m.CurStage, m.CurPond));
}

int HvGridColumns(const Model& m) { return AreaMode(m) ? 3 : 2; }

std::string HvCellText(const Model& m, HvTable t, int row, int col)
{
    const HvTab tab = HvTabOf(m, t);
    const int st = m.CurStage, p = m.CurPond;
    if (row < 1 || row > HvTabRows(tab)) return {};
    if (col == 1) return FormatR(tab.H.get(st, p, row), kHvLevelMask);
    if (col == 2 && AreaMode(m)) return FormatR(tab.A.get(st, p, row), kHvAreaMask);
    // Volume sits in column 2 of the two-column grid and in column 3 of the three-column one; in
    // level-and-volume mode column 3 gives an empty text.
    if (col == 2 || (col == 3 && AreaMode(m))) return FormatR(tab.V.get(st, p, row), kHvVolumeMask);
    return {};
}

// ---- loading

HvToolReturn HvLoadDefaults(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    HvToolReturn shown;
    m.HvGridFaRows = kHvRowsMax;
    // The used table's grid grows past the usual size when the pond already holds more used rows,
    // so that they all have a place.
    m.HvGridFbRows = std::max<int16_t>(kHvRowsMax, m.HvUsedRowCount.get(st, p));

    // A tool this screen opened hands its result back.
    if (m.ReturnContext == kReturnFromSedimentTool) {
        double result = 0;
        if (m.SedimentMethod == 1) {
            // Years beyond the tool's table show and take nothing.
            shown.showSedimentLabel = m.SedimentYears >= 1 && m.SedimentYears <= kTaisaYears;
            if (shown.showSedimentLabel) result = m.TaisaYearCumVolume.get(m.SedimentYears);
        } else {
            // The other methods take slot 1 of the yearly volumes, and a zero there hides the
            // label.
            result = m.TaisaYearVolume.get(1);
            shown.showSedimentLabel = result != 0;
        }
        shown.sedimentLabel = result;
        // Only a pond without a sediment volume takes the tool's result; a volume already present
        // is kept and the result is merely shown.
        if (shown.showSedimentLabel && m.SedimentVolume.get(st, p) == 0 && result != 0) {
            m.SedimentVolume(st, p) = result;
            MarkEntryUnsaved(m);  // the tool's volume becomes the pond's
        }
    } else if (m.ReturnContext == kReturnFromRoughVolume) {
        shown.showRoughVolume = m.RoughVolume != 0;
        shown.roughVolume = m.RoughVolume;
        m.PrintJobKind = kPrintJobMainReport;
        m.PrintJobSubKind = kPrintSubPondInput;
    }
    // Clearing the context makes the hand-back happen once: loading the screen again does not take
    // the same result a second time.
    m.ReturnContext = 0;
    m.KanbenFromHfv = 0;

    // Defaults of the pond.
    const int16_t mode = m.HvInputMode.get(st, p);
    if (mode != kHvLevelArea && mode != kHvLevelVolume) m.HvInputMode(st, p) = kHvLevelArea;
    // A new pond gets a count of 1 for the row that carries the sill level, although that row has
    // no area or volume yet.
    if (m.HvEntRowCount.get(st, p) == 0) m.HvEntRowCount(st, p) = 1;
    const bool noOutlets = HvLateralWithoutOutlets(m);
    const double sill = HvLowestSill(m);
    // Written at each load, not only when unset, so a sill changed elsewhere reaches the first
    // row; HvCheckCommittedTable requires the two to be equal.
    if (!noOutlets) m.HvEntH(st, p, 1) = sill;
    if (m.SedimentRecalcAt.get(st, p) == 0) m.SedimentRecalcAt(st, p) = kSedimentAtEntered;
    if (m.HvRecalcPitch.get(st, p) == 0) m.HvRecalcPitch(st, p) = static_cast<float>(kDefaultPitch);
    if (m.SedimentRecalc.get(st, p) == 0) m.SedimentRecalc(st, p) = 2;
    // A level below the sill is lifted to it, which is the lowest value HvNextChecks accepts: with
    // a sill of 10.0, a stored 9.5 becomes 10.0.
    if (!noOutlets && (m.DataVersion.get(st, p) < kSedimentLevelVersion || m.SedimentLevel.get(st, p) < sill))
        m.SedimentLevel(st, p) = sill;
    return shown;
}

// ---- grid commit

double HvCellNumber(std::string_view text)
{
    std::string packed;
    // Blanks, tabs and line feeds are dropped wherever they stand, so "1 234" is read as 1234 and
    // "&H 10" as 16.
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') packed += c;
    }
    double v = 0;
    if (RadixNumber(packed, v)) return v;
    return Val(packed);
}

// Works in two passes: first all levels, then the second column up to the first zero. The count it
// finds is stored and returned; with no rows it is 0.
int16_t HvReadBack(Model& m, HvTable t, const std::vector<HvRowTexts>& rows)
{
    const HvTab tab = HvTabOf(m, t);
    const int st = m.CurStage, p = m.CurPond;
    const bool area = AreaMode(m);
    const double sill = HvLowestSill(m);
    const int n = std::min<int>(static_cast<int>(rows.size()), HvTabRows(tab));
    for (int k = 1; k <= n; ++k) tab.H(st, p, k) = HvCellNumber(rows[static_cast<std::size_t>(k - 1)].level);
    int count = n;
    for (int k = 1; k <= n; ++k) {
        const double v = HvCellNumber(rows[static_cast<std::size_t>(k - 1)].second);
        // The first row may hold 0, as a table starts with an empty pond; from row 2 on a zero
        // ends the table. The values 0, 5, 0, 7 give a count of 2, and the 7 is not stored.
        if (k > 1 && v == 0) {
            count = k - 1;
            break;
        }
        if (area) {
            tab.A(st, p, k) = v;
            // Each volume builds on the area and volume of the row above, so the rows have to be
            // stored in ascending order. The first row is the start of the sum and gets 0.
            tab.V(st, p, k) = k == 1 ? 0.0
                                     : HvRuleVolume(tab.H.get(st, p, k), v, tab.H.get(st, p, k - 1),
                                                    tab.A.get(st, p, k - 1), tab.V.get(st, p, k - 1), sill);
        } else {
            tab.V(st, p, k) = v;
        }
    }
    tab.count(st, p) = static_cast<int16_t>(count);
    return static_cast<int16_t>(count);
}

// Accepts only the columns that are typed; column 3 is derived and refused. The row count and the
// other volumes are not brought up to date here, which is the work of HvDisplayPrepare.
bool HvStoreCell(Model& m, HvTable t, int row, int col, std::string_view text)
{
    const HvTab tab = HvTabOf(m, t);
    if (row < 1 || row > HvTabRows(tab) || (col != 1 && col != 2)) return false;
    const double v = HvCellNumber(text);
    auto& field = col == 1 ? tab.H : AreaMode(m) ? tab.A : tab.V;
    field(m.CurStage, m.CurPond, row) = v;
    return true;
}

// Reports the first fault found, falling levels before a wrong first level. A table with a count
// of 0 has nothing to compare and passes.
HvCellCheckResult HvCheckCommittedTable(const Model& m, HvTable t, int committedRow)
{
    const HvTab tab = HvTabOf(m, t);
    const int st = m.CurStage, p = m.CurPond;
    const int n = std::min<int>(tab.count.get(st, p), HvTabRows(tab));
    if (n <= 0) return {};
    for (int i = 2; i <= n; ++i) {
        // Equal neighbouring levels pass; only a real fall is reported.
        if (tab.H.get(st, p, i - 1) > tab.H.get(st, p, i)) {
            // The beep is left out in one case: the entered table, when the row just committed is
            // its last counted one.
            const bool beep = t == HvTable::Used || committedRow != n;
            return {HvCellCheck::LevelsFalling, beep, std::string(kHvLevelsFalling)};
        }
    }
    if (!HvLateralWithoutOutlets(m) && tab.H.get(st, p, 1) != HvLowestSill(m)) {
        return {HvCellCheck::FirstLevel, true,
                std::string(kHvFirstLevelText1) + NumText(HvLowestSill(m)) + std::string(kHvFirstLevelText2)};
    }
    return {};
}

// ---- "次画面"

HvNextResult HvNextChecks(Model& m, bool lastLevelShownBefore)
{
    // The steps write to the model as they go, so a refusal late in the sequence leaves the
    // earlier changes in place, such as recounted rows and zeroed remainders. Their order matters:
    // the counts must be settled before the rows they address are checked or copied.
    const int st = m.CurStage, p = m.CurPond;
    const HvTab ent = HvTabOf(m, HvTable::Entered), used = HvTabOf(m, HvTable::Used);
    const bool recalc = m.SedimentRecalc.get(st, p) == 1;

    // 1. The used table.
    if (recalc) {
        HfvSedimentRecalc(m);
    } else {
        // Without the recalculation, values left from an earlier use are cleared, as HvSedimentOff
        // does.
        m.SedimentVolume(st, p) = 0;
        m.PitArea(st, p) = 0;
    }
    // 2. First volume of a level-and-volume table.
    if (!AreaMode(m) && m.HvEntV.get(st, p, 1) > 0)
        return Fail(m, HvNextCheck::FirstVolume, std::string(kHvFirstVolumeNotZero), HvFocus::GridSecond);
    // 3. The entered rows.
    HvRecountRows(m, HvTable::Entered);
    const int n = std::min<int>(ent.count.get(st, p), HvTabRows(ent));
    // What lies below the last counted row is wiped, so that no remainder of a longer table stays
    // behind the valid rows.
    HvZeroFrom(ent, st, p, n + 1);
    // 4. Last level at or above the crest; an empty table always fails. A table whose rows hold no
    // area or volume (a new pond's one row at the sill) is empty too, whatever its row count says.
    if (n <= 0 || HvLastFilledRow(m, HvTable::Entered) == 0)
        return Fail(m, HvNextCheck::LastLevel, LastLevelMessage(m), HvFocus::GridLevel);
    // Lets a repeated attempt through. With a crest of 12.5 and a last level of 12.0 the first
    // attempt is refused and raises InputErrorShown; the next one passes if the caller reports
    // that the message was shown and the flag is still set. An empty table was refused above and
    // cannot be passed over.
    const bool passOver = lastLevelShownBefore && m.InputErrorShown != 0;
    if (!passOver && m.HvEntH.get(st, p, n) < Crest(m))
        return Fail(m, HvNextCheck::LastLevel, LastLevelMessage(m), HvFocus::GridLevel);
    // the spillway above the floor: at the floor the pond holds nothing below its crest
    if (HvSpillwayPond(m, st, p) && HvCrestAtFloor(Crest(m), m.HvEntH.get(st, p, 1)))
        return Fail(m, HvNextCheck::CrestAtFloor, HvCrestAtFloorMessage(Crest(m), m.HvEntH.get(st, p, 1)),
                    HvFocus::BackButton);
    // Reset only after passOver has read it. A refusal in a later step raises it again through
    // Fail.
    m.InputErrorShown = 0;
    // 5. Plain copy without the recalculation.
    if (!recalc) HvCopyEnteredToUsed(m);
    // 6. The used rows.
    HvRecountRows(m, HvTable::Used);
    HvZeroFrom(used, st, p, used.count.get(st, p) + 1);
    // 7. The sediment inputs.
    if (recalc) {
        if (m.PitArea.get(st, p) < 0)
            return Fail(m, HvNextCheck::PitArea, std::string(kHvPitAreaMessage), HvFocus::PitArea);
        const double s = m.SedimentVolume.get(st, p);
        // The sediment may fill the pond up to the last entered volume but not beyond it. Writing
        // the lower limit as !(s > 0) refuses a value that is not a number as well.
        if (s > m.HvEntV.get(st, p, n) || !(s > 0))
            return Fail(m, HvNextCheck::SedimentVolume, std::string(kHvSedimentVolumeMessage), HvFocus::SedimentVolume);
        const double floor = HvLateralWithoutOutlets(m) ? m.HvEntH.get(st, p, 1) : HvLowestSill(m);
        if (m.SedimentLevel.get(st, p) < floor)
            return Fail(m, HvNextCheck::BottomLevel, std::string(kHvBottomLevelMessage), HvFocus::BottomLevel);
    }
    // 8. The level pitch.
    if (m.SedimentRecalcAt.get(st, p) == kSedimentAtPitch && !(m.HvRecalcPitch.get(st, p) > 0))
        return Fail(m, HvNextCheck::Pitch, std::string(kHvPitchMessage),
                    AreaMode(m) ? HvFocus::Pitch : HvFocus::InputModeArea);
    return {};
}

// Gives the same answer as HvForwardOf, but also fills the conduit defaults when a lateral pond
// goes on to the file output. Use HvForwardOf to ask for the target without changing the model.
HvForward HvForwardTarget(Model& m)
{
    const HvForward to = HvForwardOf(m);
    if (to == HvForward::FileOut && HvLateralPond(m)) HvConduitDefaults(m);
    return to;
}

// The order of the tests is the priority: river conditions win over the job kind, and a job other
// than the pond chain returns before the lateral cases are looked at.
HvForward HvForwardOf(const Model& m)
{
    if (m.RiverConditions == kRiverConditionsOn) return HvForward::RiverConditions;
    if (m.JobKind != kJobPondChain) return HvForward::Return;
    if (HvLateralPond(m)) {
        const int st = m.CurStage, p = m.CurPond;
        if (m.LatOutletPresent.get(st, p) == kLatOutletsYes && m.RiverHeadFormula == kRiverHeadSluice)
            return HvForward::RiverOutlet;
    }
    return HvForward::FileOut;
}

// Fills only values that are 0, so entered ones are kept and a second call changes nothing. The
// clamped counts keep the slot and case numbers within the array sizes.
void HvConduitDefaults(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int facilities = std::clamp<int>(m.OutletFacilityCount.get(st, p), 0, kOutletSlots - 1);
    const int sections = std::clamp<int>(m.SectionCaseCount.get(st, p), 0, kSectionCases);
    for (int k = 1; k <= facilities; ++k) {
        for (int s = 1; s <= sections; ++s) {
            const int16_t kind = m.OutletShape.get(st, p, k, s);
            // Shapes below 3, which includes an unset 0, and shapes 7 and 8 take the defaults; the
            // others are left alone.
            if (!(kind < 3 || kind == 7 || kind == 8)) continue;
            if (m.OutletOrificeLen.get(st, p, k, s) == 0) m.OutletOrificeLen(st, p, k, s) = kConduitLength;
            if (m.OutletEntryLoss.get(st, p, k, s) == 0) m.OutletEntryLoss(st, p, k, s) = kConduitEntryLoss;
            if (m.OutletRoughness.get(st, p, k, s) == 0) m.OutletRoughness(st, p, k, s) = kConduitRoughness;
        }
    }
}

// ---- row commands

bool HvInsertDelete(Model& m, int16_t& selRow, bool insert, bool del)
{
    const int st = m.CurStage, p = m.CurPond;
    const HvTab ent = HvTabOf(m, HvTable::Entered);
    const int n = ent.count.get(st, p);
    // A selection below the last row is refused. In a table with a count of 0 only selRow 0 gets
    // through and becomes row 1, so a first row can still be inserted. The caller's selRow is
    // changed with it.
    if (selRow > n) return false;
    if (selRow == 0) selRow = 1;
    if (insert) {
        if (n >= std::min<int>(m.HvGridFaRows, HvTabRows(ent))) return false;
        ent.count(st, p) = static_cast<int16_t>(n + 1);
        // Runs from the bottom up so that no row is overwritten before it has moved. With three
        // rows and row 2 selected, 3 goes to 4 and 2 to 3, then row 2 is zeroed.
        for (int k = n + 1; k >= selRow + 1; --k) MoveRow(ent, st, p, k, k - 1);
        HvZeroRow(ent, st, p, selRow);
    } else if (del) {
        if (n < 1) return false;
        // Runs from the top down for the same reason: with three rows and row 2 selected, 3 goes
        // to 2, and the doubled row 3 is zeroed afterwards.
        for (int k = selRow; k <= n - 1; ++k) MoveRow(ent, st, p, k, k + 1);
        ent.count(st, p) = static_cast<int16_t>(n - 1);
        HvZeroRow(ent, st, p, n);
    } else {
        return false;
    }
    // The moved rows have new neighbours, so area mode needs its volumes recomputed. Passing 1
    // keeps the count set above.
    HvDisplayPrepare(m, HvTable::Entered, 1);
    return true;
}

// The row count stays as it was. HvNextChecks still treats the cleared table as empty, because it
// looks for a filled row and not at the count alone.
void HvClearEntered(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const HvTab ent = HvTabOf(m, HvTable::Entered);
    const int n = std::min<int>(ent.count.get(st, p), HvTabRows(ent));
    for (int r = 1; r <= n; ++r) HvZeroRow(ent, st, p, r);
}

HvAutoResult HvAutoTable(Model& m, Prompt& prompt)
{
    const int st = m.CurStage, p = m.CurPond;
    const bool lateralBottom = m.LatOutletPresent.get(st, p) == kLatOutletsNo && m.ProductMode == kProductLateral;
    const double bottom = lateralBottom ? m.RiverBedLevel.get(st, p) : HvLowestSill(m);
    const double top = lateralBottom ? static_cast<double>(m.WeirCrest.get(st, p)) : Crest(m);
    const double d = top - bottom;
    // Guards the division by d below, and its negated form also stops a height that is not a
    // number.
    if (!(d > 0)) {
        prompt.message(std::string(kHvAutoNoHeightMessage));
        return {};
    }
    // A new pond's single row is replaced without asking; the question comes only when there is a
    // second row or a volume in it.
    if (m.HvEntV.get(st, p, 2) > 0 || m.HvEntRowCount.get(st, p) > 1) {
        if (!prompt.askYesNo(std::string(kHvAutoOverwriteQuestion))) return {};
    }
    const double rough = m.RoughVolume;
    // A rough volume of 1000 over a height of 3 gives an area of 333. Row 2 then gets 3 x 333 =
    // 999, while row 3 adds its metre to the rough volume itself: 333 + 1000 = 1333.
    const double area = Int(rough / d);  // A = Int(RoughVolume / D)
    m.HvEntRowCount(st, p) = 3;
    m.HvEntH(st, p, 1) = bottom;
    m.HvEntA(st, p, 1) = area;
    m.HvEntV(st, p, 1) = 0;
    m.HvEntH(st, p, 2) = top;
    m.HvEntA(st, p, 2) = area;
    m.HvEntV(st, p, 2) = Round5001(d * area, kHvMillimetre);
    m.HvEntH(st, p, 3) = top + kAutoTopRise;
    m.HvEntA(st, p, 3) = area;
    m.HvEntV(st, p, 3) = Round5001(area * kAutoTopRise + rough, kHvMillimetre);
    // The used table takes the volumes as written above; the call after it is for the entered
    // table alone and, in area mode, recomputes that table's volumes from the areas.
    HvCopyEnteredToUsed(m);
    HvDisplayPrepare(m, HvTable::Entered, 1);
    return {true, lateralBottom};
}

// ---- options and fields

void HvSetInputMode(Model& m, int16_t mode)
{
    const int st = m.CurStage, p = m.CurPond;
    m.HvInputMode(st, p) = mode;
    // Going to area mode, the volumes become derived values and are recomputed from the stored
    // areas. The other way round nothing is recomputed, and the present volumes serve as the
    // entered ones.
    if (mode == kHvLevelArea) HvRecomputeVolumes(m, HvTable::Entered, m.HvEntRowCount.get(st, p));
    // The column that marks a filled row changes with the mode, hence the recount with 2. Without
    // the recalculation HvNextChecks copies the used table afresh anyway.
    if (m.SedimentRecalc.get(st, p) == 1) HvDisplayPrepare(m, HvTable::Used, 2);
}

// 2 is the value for off, and HvNextChecks recalculates only at 1. The bottom level and the pitch
// keep their values.
void HvSedimentOff(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    m.SedimentRecalc(st, p) = 2;
    m.SedimentVolume(st, p) = 0;
    m.PitArea(st, p) = 0;
}

HvFieldRule HvFieldRuleOf(HvField f)
{
    switch (f) {
    case HvField::PitArea: return {"Text2", kHvPitAreaMask, 9, kHvPitAreaMessage, false};
    case HvField::SedimentVolume: return {"Text3", kHvSedimentVolumeMask, 12, kHvSedimentVolumeMessage, true};
    case HvField::BottomLevel: return {"Text5", kHvBottomLevelMask, 8, kHvBottomLevelMessage, true};
    // The pitch leaves the switch and is answered by the return after it.
    case HvField::Pitch: break;
    }
    return {"Text8", kHvPitchMask, 6, kHvPitchMessage, false};
}

double HvFieldValue(const Model& m, HvField f)
{
    const int st = m.CurStage, p = m.CurPond;
    switch (f) {
    case HvField::PitArea: return m.PitArea.get(st, p);
    case HvField::SedimentVolume: return m.SedimentVolume.get(st, p);
    case HvField::BottomLevel: return m.SedimentLevel.get(st, p);
    case HvField::Pitch: break;
    }
    return m.HvRecalcPitch.get(st, p);
}

void HvStoreField(Model& m, HvField f, double value)
{
    const int st = m.CurStage, p = m.CurPond;
    switch (f) {
    case HvField::PitArea: m.PitArea(st, p) = value; return;
    case HvField::SedimentVolume: m.SedimentVolume(st, p) = value; return;
    case HvField::BottomLevel: m.SedimentLevel(st, p) = value; return;
    // The pitch is held in single precision, so HvFieldValue may return a slightly different
    // number: 0.1 comes back as about 0.1000000015.
    case HvField::Pitch: m.HvRecalcPitch(st, p) = static_cast<float>(value); return;
    }
}

bool HvFieldValid(const Model& m, HvField f)
{
    const int st = m.CurStage, p = m.CurPond;
    const double v = HvFieldValue(m, f);
    switch (f) {
    case HvField::PitArea: return v >= 0;
    case HvField::SedimentVolume: {
        // The clamp keeps the row inside the table: a count of 0 reads row 1, and a count past the
        // array reads its last row. A volume equal to the one in that row is still valid.
        const int n = std::clamp<int>(m.HvEntRowCount.get(st, p), 1, m.HvEntV.ubound(3));
        return v > 0 && v <= m.HvEntV.get(st, p, n);
    }
    // The same limit as in HvNextChecks, so a level accepted on leaving the field is not refused
    // there unless the table or sill changes in between.
    case HvField::BottomLevel: return v >= (HvLateralWithoutOutlets(m) ? m.HvEntH.get(st, p, 1) : HvLowestSill(m));
    case HvField::Pitch: break;
    }
    return v > 0;
}

// The volume, the pitch and usually the bottom level stay silent while InputErrorShown is set, so
// one refusal does not set off a second message. The pit area always reports, as does the bottom
// level of a lateral pond without outlets.
bool HvFieldMessageOnLeave(const Model& m, HvField f)
{
    if (f == HvField::PitArea) return true;
    if (f == HvField::BottomLevel && HvLateralWithoutOutlets(m)) return true;
    return m.InputErrorShown == 0;
}

bool HvFieldRecalcOnLeave(const Model& m, HvField f)
{
    if (f == HvField::PitArea) return HvFieldValid(m, f);
    // An invalid volume still triggers the recalculation once an error has been shown; an invalid
    // pit area never does.
    if (f == HvField::SedimentVolume) return HvFieldValid(m, f) || m.InputErrorShown != 0;
    return false;
}

// ---- clipboard stores

bool HvBlockStartValid(int col, int row) { return col >= 1 && row >= 1; }

// Cutting stores "0" in each cell, and HvStoreCell ignores columns that cannot be typed. The
// refresh follows once, after the whole block, with a recount: cutting the areas of rows 4 and 5
// in a five-row table leaves a count of 3. Cutting everything leaves the old count standing.
void HvCutCells(Model& m, HvTable t, int c1, int c2, int r1, int r2)
{
    if (!HvBlockStartValid(c1, r1)) return;
    const HvTab tab = HvTabOf(m, t);
    // A selection reaching past the grid or the stored rows is cut short at the smaller of the
    // two.
    const int lastRow = std::min<int>(r2, std::min<int>(tab.gridRows, HvTabRows(tab)));
    for (int r = r1; r <= lastRow; ++r) {
        for (int c = c1; c <= c2; ++c) HvStoreCell(m, t, r, c, "0");
    }
    HvDisplayPrepare(m, t, 2);
}

// Text for rows below the grid is dropped without notice. The count and volumes are not refreshed
// here, so HvDisplayPrepare has to follow once the cells are stored.
void HvPasteStore(Model& m, HvTable t, int row, int col, std::string_view text)
{
    const HvTab tab = HvTabOf(m, t);
    if (row > tab.gridRows) return;
    HvStoreCell(m, t, row, col, text);
}

}  // namespace kelvo
