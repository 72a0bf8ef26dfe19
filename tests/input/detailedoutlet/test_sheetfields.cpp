// The input fields of the detailed outlet sheet without widgets, driven as NumericField drives them
// (Enter: store, check; leaving: store, check, warn, then the field's own step): one table of what a
// typed text stores and which message it gives, field by field; the Enter order of every frame; the
// cells the fields address (facility, spillway, section, the shared sill); the name boxes; and that a
// visit never rounds a stored value.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/outlettables.h"
#include "input/detailedoutlet/sheetfields.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;
// Slot index the table accessors use for the spillway. The sheet shows it on row 2, so slot and
// row are separate numbers: the slot picks the cell, the row is what a message may quote.
constexpr int kSpillway = 11;

// Valid values of a facility of each kind (the columns as the sheet uses them for the kind).
struct Columns {
    // The columns carry different quantities by kind. For the trench, bl 1.5 is the width W and
    // lenN 100 the length L; for the infiltration pond, c1 500 is the area S1 and lenN 600 the
    // area S2; for the cylindrical basin, lenN 10 is the number of basins N.
    float bl, dl;
    // A double among floats, matching the model column it fills: the visit test compares OutletC1
    // with 0.61234 but OutletDL with 1.23456f.
    double c1;
    float c2, lenN, m2;
};
// Each result has to pass its own kind's refusals, because a case types into one field and leaves
// the others as set here. The pond shows the dependence between columns: S2 must be at least S1,
// and 600 against 500 leaves room for the case that types S2 = 500.
Columns ValidColumns(int kind)
{
    switch (kind) {
    case kOutletRaisedOrifice: return {0.3f, 0.2f, 0.6, 1.8f, 0, 0.4f};
    case kOutletRectOrifice: return {0.3f, 0.2f, 0.6, 1.8f, 0, 0};
    // The 1.8 is valid while the circular orifice's C2 is computed as a weir (mode 1, 1 to 3). In
    // mode 2 the limit is 1, so cases that switch the mode also type a new C2.
    case kOutletCircOrifice: return {0.3f, 0, 0.6, 1.8f, 0, 0};
    case kOutletConstInfil: return {0, 0, 0.01, 0, 0, 0};
    case kOutletPump: return {0, 2.0f, 0.05, 0, 0, 0};
    case kOutletTrench: return {1.5f, 1.0f, 0, 0.01f, 100, 40};
    case kOutletTrapWeir: return {2, 1, 0, 0.6f, 0, 1};
    case kOutletRectWeir: return {5, 1, 0, 1.8f, 0, 0};
    case kOutletInfilPond: return {0, 2, 500, 0.01f, 600, 40};
    case kOutletCylBasin: return {1, 1.5f, 0, 0.01f, 10, 40};
    case kOutletRectBasin: return {2, 1.5f, 3, 0.01f, 10, 40};
    // W is 10 here, which sets the point where the L/W warning starts in the rule table: L = 50
    // gives 5 and passes quietly, 50.001 goes over.
    case kOutletLargeInfil: return {10, 3, 40, 0.01f, 0, 40};
    // A kind not listed gets all columns zero, which many of the fields refuse, so a new kind
    // needs its own line before a Sheet can start from valid values.
    default: return {};
    }
}

// The constructor asks this for both slot and row, so the two cannot disagree: a weir kind gets
// slot 11 and row 2, all other kinds slot 1 and row 1.
bool SpillwayKind(int kind) { return kind == kOutletTrapWeir || kind == kOutletRectWeir; }

// What a typed text did.
struct Outcome {
    // Refusals and warnings share this list. The beep count tells them apart: a refusal beeps
    // once, a warning does not beep.
    std::vector<std::string> messages;  // in order
    int beeps = 0;
    int redisplays = 0;
    std::string focus;  // after Enter: where the focus went ("" stayed)
};

// The sheet's pond with one facility of `kind` (a spillway kind in the spillway slot, row 2), its
// fields as the form binds them, and the events of a NumericField.
struct Sheet {
    // The members, the field rows among them, are initialised before this body runs, so the rows
    // are built while the model is still unfilled. They must therefore read cells, kind settings
    // and the shown facility at the time of an event, not when they are bound.
    explicit Sheet(int kind, int16_t circularMode = 1, int16_t mie = 0)
    {
        // Has to come first: the lines below set the counts, settings and facility values the
        // cases rely on, and need to have the last word over what the fixture entered.
        fixture::EnteredPond(m, 2, 1);
        m.OutletFacilityCount(1, 1) = 1;
        m.SectionCaseCount(1, 1) = 2;
        // Mode 1 judges the circular orifice's C2 as a weir coefficient (1 to 3), mode 2 as an
        // orifice coefficient (above 0, up to 1). A typed 0.6 is thus refused in mode 1 and
        // accepted in mode 2.
        m.CircularOrificeCalc = circularMode;
        // With 0 the rectangular orifice refuses the code 9.9 as its C1; with 1 it accepts it. The
        // circular orifice refuses 9.9 on leaving with the default 0.
        m.MieFlowFormula = mie;
        slot = SpillwayKind(kind) ? kSpillway : 1;
        row = SpillwayKind(kind) ? 2 : 1;
        const Columns v = ValidColumns(kind);
        // Both sections get the same valid values, so a test may switch SectionCase to 2 and still
        // start from a valid facility. The section test depends on this when it looks for the old
        // 1.5 in section 1.
        for (int s = 1; s <= 2; ++s) {
            m.OutletShape(1, 1, slot, s) = static_cast<int16_t>(kind);
            m.OutletBL(1, 1, slot, s) = v.bl;
            m.OutletDL(1, 1, slot, s) = v.dl;
            m.OutletC1(1, 1, slot, s) = v.c1;
            m.OutletC2(1, 1, slot, s) = v.c2;
            m.OutletLenN(1, 1, slot, s) = v.lenN;
            m.OutletM2(1, 1, slot, s) = v.m2;
            m.OutletCw(1, 1, slot, s) = 0.9f;
            m.OutletCm(1, 1, slot, s) = 0.9f;
            m.OutletInfilPos(1, 1, slot, s) = kInfilPosAllAndBottom;
        }
        // Outside the loop because the sill takes no section index: one value serves the facility
        // in all sections.
        m.OutletSill(1, 1, slot) = 1.0;
    }

    // Declared ahead of fields, which receives references to the model and the prompt, and ahead
    // of slot, row and redisplays, which its callbacks read. Keep this order, as members are
    // initialised in the order of declaration.
    Model m;
    ScriptedPrompt prompt;
    int slot = 1;
    int row = 1;
    int redisplays = 0;
    // The callbacks capture this, so a copied or moved Sheet would still answer with the slot and
    // row of the old one. Build it in place, as the tests do. Because slot and row are asked for
    // through functions, changing them later redirects the existing rows.
    SheetFields fields{m, prompt, {[this] { return slot; }, [this] { return row; }, [this] { ++redisplays; }}};
    FieldRows rows = fields.fields();

    // Throws for an unknown name, so a misspelt box in a case ends that test with the name in the
    // message and not with a null pointer.
    const FieldRow& field(const std::string& name) const
    {
        const FieldRow* r = FindField(rows, name);
        if (!r) throw std::logic_error("no field row " + name);
        return *r;
    }
    // The text the box shows for its stored value.
    std::string shown(const std::string& name) const
    {
        const FieldRow& r = field(name);
        return r.rule.display(r.cell.get());
    }
    // Widens to double, so a float column does not return the typed decimal exactly: 0.2 comes
    // back as the nearest float. Compare against a value passed through the rule's toStorage.
    double stored(const std::string& name) const { return field(name).cell.get(); }

    // Enter plays store then check. A text such as "abc" reads as 0, the 0 is stored, and the
    // refusal then judges the stored 0, which leaves one beep, one message and an empty focus.
    // Warnings and the field's own leaving step have no part in Enter.
    Outcome enter(const std::string& name, const std::string& text)
    {
        const FieldRow& r = field(name);
        const auto occasion = NumericRule::Occasion::Enter;
        Outcome out = run([&]() -> std::optional<std::string> {
            const double typed = NumericRule::Parse(text);
            // Comes before the store: a number too wide for the box is refused while the cell
            // keeps its old value, so 100 typed into the pond's Text33 leaves 0.01. The local m is
            // the message and hides the model member of that name.
            if (auto m = r.rule.unheld(typed, occasion)) return m;
            r.cell.set(r.rule.toStorage(typed));
            // Judges the value read back from the cell, not the typed number, so the check sees
            // what the column really holds. Since the store has already happened, a refused value
            // stays in the table.
            return r.rule.refusal(r.cell.get(), occasion);
        });
        // A field with its own entered step decides the target itself, as the large facility's
        // length does with its face options; otherwise the focus goes to the fixed next box. After
        // a refusal focus stays empty, meaning the box was not left.
        if (out.beeps == 0) out.focus = r.entered ? r.entered() : r.next;
        return out;
    }

    // Same store and check as enter(), but with the Leave occasion, which can change the verdict
    // or the wording: the circular orifice's C1 of 9.9 passes on Enter and is refused here.
    Outcome leave(const std::string& name, const std::string& text)
    {
        const FieldRow& r = field(name);
        const auto occasion = NumericRule::Occasion::Leave;
        return run([&]() -> std::optional<std::string> {
            const double typed = NumericRule::Parse(text);
            if (auto m = r.rule.unheld(typed, occasion)) return m;
            r.cell.set(r.rule.toStorage(typed));
            if (auto m = r.rule.refusal(r.cell.get(), occasion)) return m;
            // A warning goes straight to the prompt and is not returned, because a returned text
            // would be treated by run() as a refusal and beep. The value stays accepted and the
            // next step still runs.
            if (auto w = r.rule.warning(r.cell.get())) prompt.message(*w, r.rule.messageTitle());
            // Runs after the warning, which fixes the order of two messages: for the large
            // facility's L = 300 the length text comes first, then the L/W text. The early returns
            // above skip it for a refused value, which is why a refusal does not redraw the row.
            if (r.left) r.left();
            return std::nullopt;
        });
    }

private:
    // Plays one event and collects what it caused. A text returned by the step means refused, and
    // the beep and message are then added here in the control's place; an empty result means
    // accepted.
    Outcome run(const std::function<std::optional<std::string>()>& step)
    {
        // Events and redraws from earlier calls are dropped, so an Outcome covers one event even
        // when a test enters and leaves several boxes on the same Sheet.
        prompt.events.clear();
        redisplays = 0;
        if (auto refused = step()) {
            prompt.beep();
            prompt.message(*refused, "");
        }
        Outcome out;
        for (const auto& e : prompt.events) {
            if (e.kind == Kind::Beep) ++out.beeps;
            if (e.kind == Kind::Message) out.messages.push_back(e.text);
        }
        out.redisplays = redisplays;
        return out;
    }
};

// --- The field rules: what a typed text stores and says -------------------------------------------

enum class On { Enter, Leave };

// One typed text and its full result. The messages alone do not say whether the value was
// accepted: S1 = 399.999 gives a text with refused false, S1 = 250 gives one with refused true.
struct RuleCase {
    const char* what;
    int kind;
    const char* field;
    const char* typed;
    On on;
    // For a text refused as too wide this is the old value from ValidColumns, for example 5 for
    // the weir width after typing 1000. For a refusal by range it is the typed value itself, such
    // as 40 for the orifice width.
    double stored;                      // as the table keeps it
    std::vector<std::string> messages;  // refusal (beeped) or warnings, in order
    bool refused;
    // Runs after the Sheet is built and before the event, so it can change what a check depends
    // on. Setting the pond's C1 (S1) to 0, for instance, lets S2 = 0 pass. The default lets rows
    // without such a need leave it out.
    std::function<void(Sheet&)> before = {};  // the facility's other values, the settings
};

// The text names section 1 and row 1, where a fresh Sheet stands. It has to be defined above the
// table, whose rows copy it while they are initialised; within one source file that happens in
// order of definition.
const std::string kRatio1 = "仮定断面1･No1 1≦L/W≦5の範囲とされていますが\r\nよろしいですか";

// Each row starts from a fresh sheet; a refused value stays stored.
const RuleCase kRuleCases[] = {
    // The entry pattern: the leading number is read, blanks and trailing letters ignored.
    {"pattern: 1.5m after blanks", kOutletRectOrifice, "Text9", "  1.5m", On::Leave, 1.5, {}, false},
    {"pattern: no number reads 0, refused", kOutletRectOrifice, "Text9", "abc", On::Enter, 0,
     {"呑口幅BL(m)＞0の範囲の数値を入力のこと"}, true},
    {"sill: any level, negative too", kOutletRectOrifice, "Text7", "-1", On::Leave, -1, {}, false},
    // Rectangular weir (spillway).
    {"weir BL 0", kOutletRectWeir, "Text3", "0", On::Leave, 0, {"堰断面幅BL(m)＞0の範囲の数値を入力のこと"}, true},
    {"weir BL 250 fits its wider box", kOutletRectWeir, "Text3", "250", On::Leave, 250, {}, false},
    {"weir BL 500", kOutletRectWeir, "Text3", "500", On::Leave, 500, {}, false},
    {"weir BL 500.5 would become 0", kOutletRectWeir, "Text3", "500.5", On::Enter, 500.5,
     {"堰断面幅BL(m)≦500の範囲の数値を入力のこと"}, true},
    {"weir DL 15 would become 0", kOutletRectWeir, "Text4", "15", On::Leave, 15,
     {"堰断面高さDL(m)≦10の範囲の数値を入力のこと"}, true},
    {"weir C2 0.6 would become 1.8", kOutletRectWeir, "Text5", "0.6", On::Leave, 0.6,
     {"1≦堰の流量係数(C2)≦3の範囲の数値を入力のこと"}, true},
    {"weir C2 1.8", kOutletRectWeir, "Text5", "1.8", On::Leave, 1.8, {}, false},
    // Rectangular orifice.
    {"rect BL 40 would become 0", kOutletRectOrifice, "Text9", "40", On::Leave, 40,
     {"呑口幅BL(m)≦30の範囲の数値を入力のこと"}, true},
    {"rect DL 30", kOutletRectOrifice, "Text10", "30", On::Leave, 30, {}, false},
    {"rect DL 0", kOutletRectOrifice, "Text10", "0", On::Enter, 0, {"呑口断面高さDL(m)＞0の範囲の数値を入力のこと"}, true},
    {"rect C1 1.5 without the Mie formula", kOutletRectOrifice, "Text11", "1.5", On::Leave, 1.5,
     {"オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと"}, true},
    {"rect C1 code 9.9 without the Mie formula", kOutletRectOrifice, "Text11", "9.9", On::Leave, 9.9,
     {"三重県流量公式基準を選択"}, true},
    {"rect C1 code 9.9 with the Mie formula", kOutletRectOrifice, "Text11", "9.9", On::Leave, 9.9, {}, false,
     [](Sheet& s) { s.m.MieFlowFormula = 1; }},
    {"rect C2 0.6 would become 1.8", kOutletRectOrifice, "Text12", "0.6", On::Leave, 0.6,
     {"1≦堰の流量係数(C2)≦3の範囲の数値を入力のこと"}, true},
    // Circular orifice: C1, and C2 by the mode it is computed in.
    {"circ R 12 would become 0", kOutletCircOrifice, "Text15", "12", On::Leave, 12,
     {"呑口断面径(直径)R(m)≦10の範囲の数値を入力のこと"}, true},
    {"circ R 0", kOutletCircOrifice, "Text15", "0", On::Leave, 0, {"呑口幅BL(m)＞0の範囲の数値を入力のこと"}, true},
    {"circ C1 9.9 passes Enter", kOutletCircOrifice, "Text16", "9.9", On::Enter, 9.9, {}, false},
    {"circ C1 9.9 refused on leaving", kOutletCircOrifice, "Text16", "9.9", On::Leave, 9.9,
     {"三重県基準は円形オリフィスには対応していません"}, true},
    {"circ C1 9 refused on leaving", kOutletCircOrifice, "Text16", "9", On::Leave, 9,
     {"三重県基準は円形オリフィスには対応していません"}, true},
    {"circ C1 8.999 would become 0.6", kOutletCircOrifice, "Text16", "8.999", On::Enter, 8.999,
     {"オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと"}, true},
    {"circ C1 0.6", kOutletCircOrifice, "Text16", "0.6", On::Leave, 0.6, {}, false},
    {"circ C2 1.8 as a weir (mode 1) is kept", kOutletCircOrifice, "Text17", "1.8", On::Leave, 1.8, {}, false},
    {"circ C2 0.6 as a weir (mode 1)", kOutletCircOrifice, "Text17", "0.6", On::Leave, 0.6,
     {"1≦堰の流量係数(C2)≦3の範囲の数値を入力のこと"}, true},
    {"circ C2 0 as a weir (mode 1)", kOutletCircOrifice, "Text17", "0", On::Enter, 0,
     {"堰の流量係数(C2)＞0の範囲の数値を入力のこと"}, true},
    {"circ C2 0.6 as an orifice (mode 2)", kOutletCircOrifice, "Text17", "0.6", On::Leave, 0.6, {}, false,
     [](Sheet& s) { s.m.CircularOrificeCalc = 2; }},
    {"circ C2 1.8 as an orifice (mode 2)", kOutletCircOrifice, "Text17", "1.8", On::Leave, 1.8,
     {"微小オリフィスの流量係数(C2)≦1の範囲の数値を入力のこと"}, true, [](Sheet& s) { s.m.CircularOrificeCalc = 2; }},
    {"circ C2 0 as an orifice (mode 2)", kOutletCircOrifice, "Text17", "0", On::Leave, 0,
     {"微小オリフィスの流量係数(C2)＞0の範囲の数値を入力のこと"}, true, [](Sheet& s) { s.m.CircularOrificeCalc = 2; }},
    // Pump, trapezoidal weir, constant rate.
    {"pump Qo 0", kOutletPump, "Text21", "0", On::Leave, 0, {"ポンプ仕事量Qo＞0の範囲の数値を入力のこと"}, true},
    {"pump Qo 0.05", kOutletPump, "Text21", "0.05", On::Leave, 0.05, {}, false},
    {"pump stop level below the start: no check here", kOutletPump, "Text20", "0.5", On::Leave, 0.5, {}, false},
    {"trapezoid BL 100 fits its wider box", kOutletTrapWeir, "Text26", "100", On::Leave, 100, {}, false},
    {"trapezoid DL 12 would become 0", kOutletTrapWeir, "Text27", "12", On::Leave, 12,
     {"高さDL(m)≦10の範囲の数値を入力のこと"}, true},
    {"trapezoid C2 0.7", kOutletTrapWeir, "Text28", "0.7", On::Leave, 0.7, {}, false},
    {"trapezoid C2 0.45 would become 0.6", kOutletTrapWeir, "Text28", "0.45", On::Leave, 0.45,
     {"0.5≦堰の流量係数(C2)≦0.7の範囲の数値を入力のこと"}, true},
    {"trapezoid C2 0.8 would become 0.6", kOutletTrapWeir, "Text28", "0.8", On::Enter, 0.8,
     {"0.5≦堰の流量係数(C2)≦0.7の範囲の数値を入力のこと"}, true},
    {"trapezoid slope 0", kOutletTrapWeir, "Text29", "0", On::Leave, 0, {}, false},
    {"trapezoid slope -1 would become 0", kOutletTrapWeir, "Text29", "-1", On::Leave, -1,
     {"法勾配m2≧0の範囲の数値を入力のこと"}, true},
    {"constant Qo 0", kOutletConstInfil, "Text59", "0", On::Leave, 0, {"浸透量Qo＞0の範囲の数値を入力のこと"}, true},
    {"constant Qo 0.0000004 passes", kOutletConstInfil, "Text59", "0.0000004", On::Leave, 0.0000004, {}, false},
    // Orifice raised after the rain.
    {"raised BL 12 would become 0", kOutletRaisedOrifice, "Text62", "12", On::Leave, 12,
     {"呑口幅BL(m)≦10の範囲の数値を入力のこと"}, true},
    {"raised DL 12 would become 0", kOutletRaisedOrifice, "Text63", "12", On::Leave, 12,
     {"雨降中の呑口高さDL(m)≦10の範囲の数値を入力のこと"}, true},
    {"raised DL2 0", kOutletRaisedOrifice, "Text64", "0", On::Leave, 0,
     {"雨降後の呑口高さDL2(m)＞0の範囲の数値を入力のこと"}, true},
    {"raised C1 0.2 would become 0.6", kOutletRaisedOrifice, "Text65", "0.2", On::Leave, 0.2,
     {"0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと"}, true},
    {"raised C1 0.3", kOutletRaisedOrifice, "Text65", "0.3", On::Leave, 0.3, {}, false},
    {"raised C2 0.6 would become 1.8", kOutletRaisedOrifice, "Text66", "0.6", On::Leave, 0.6,
     {"1≦堰の流量係数(C2)≦3の範囲の数値を入力のこと"}, true},
    // Infiltration pond.
    {"pond D 0 is not replaced", kOutletInfilPond, "Text32", "0", On::Leave, 0, {}, false},
    {"pond D 6 would become 0", kOutletInfilPond, "Text32", "6", On::Leave, 6,
     {"浸透池高さD(m)は0～5の範囲の数値を入力してください"}, true},
    {"pond D -1 would become 0", kOutletInfilPond, "Text32", "-1", On::Leave, -1,
     {"浸透池高さD(m)は0～5の範囲の数値を入力してください"}, true},
    {"pond S1 400", kOutletInfilPond, "Text67", "400", On::Leave, 400, {}, false},
    {"pond S1 399.999 warns", kOutletInfilPond, "Text67", "399.999", On::Leave, 399.999,
     {"浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか"}, false},
    {"pond S1 250 would become 0", kOutletInfilPond, "Text67", "250", On::Leave, 250,
     {"浸透池底面積S1(㎡)＞300の範囲の数値を入力のこと"}, true},
    {"pond S1 0 on Enter", kOutletInfilPond, "Text67", "0", On::Enter, 0, {"浸透池底面積S1(㎡)≧400の数値を入力のこと"}, true},
    {"pond S1 0 on leaving", kOutletInfilPond, "Text67", "0", On::Leave, 0,
     {"浸透池底面積S1(㎡)≧400の範囲の数値を入力のこと"}, true},
    {"pond S2 equal to S1", kOutletInfilPond, "Text75", "500", On::Leave, 500, {}, false},
    {"pond S2 below S1 on Enter", kOutletInfilPond, "Text75", "499.999", On::Enter, 499.999,
     {"砕石天端水面積S2(㎡)≧S1の数値を入力のこと"}, true},
    {"pond S2 below S1 on leaving", kOutletInfilPond, "Text75", "499.999", On::Leave, 499.999,
     {"砕石天端水面積S2(㎡)≧S1の範囲の数値を入力のこと"}, true},
    {"pond S2 0 while S1 is 0", kOutletInfilPond, "Text75", "0", On::Leave, 0, {}, false,
     [](Sheet& s) { s.m.OutletC1(1, 1, 1, 1) = 0; }},
    {"pond S2 200 while S1 is 0 would become 0", kOutletInfilPond, "Text75", "200", On::Leave, 200,
     {"砕石天端水面積S2(㎡)＞300の範囲の数値を入力のこと"}, true, [](Sheet& s) { s.m.OutletC1(1, 1, 1, 1) = 0; }},
    // Too wide for its box: refused before it is stored, with the kept range's text all the same.
    {"pond ko 100 too wide for the box", kOutletInfilPond, "Text33", "100", On::Leave, 0.01,
     {"土壌の飽和透水係数(m/hr)＜100の範囲の数値を入力のこと"}, true},
    {"rect DL 100 too wide for the box", kOutletRectOrifice, "Text10", "100", On::Enter, 0.2,
     {"呑口断面高さDL(m)≦30の範囲の数値を入力のこと"}, true},
    {"weir BL 1000 too wide for the box", kOutletRectWeir, "Text3", "1000", On::Leave, 5,
     {"堰断面幅BL(m)≦500の範囲の数値を入力のこと"}, true},
    {"pond ko 99.9999", kOutletInfilPond, "Text33", "99.9999", On::Leave, 99.9999, {}, false},
    {"pond porosity 100", kOutletInfilPond, "Text34", "100", On::Leave, 100, {}, false},
    {"pond porosity 0", kOutletInfilPond, "Text34", "0", On::Leave, 0, {"空隙率(%)＞0の範囲の数値を入力のこと"}, true},
    // Trench.
    {"trench W 0.5", kOutletTrench, "Text37", "0.5", On::Leave, 0.5, {}, false},
    {"trench W 0.499 warns", kOutletTrench, "Text37", "0.499", On::Leave, 0.499,
     {"トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか"}, false},
    {"trench W 2.001 warns", kOutletTrench, "Text37", "2.001", On::Leave, 2.001,
     {"トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか"}, false},
    {"trench W 12 would become 0", kOutletTrench, "Text37", "12", On::Leave, 12,
     {"トレンチ幅W(m)≦10の範囲の数値を入力のこと"}, true},
    {"trench W 0", kOutletTrench, "Text37", "0", On::Leave, 0, {"トレンチ幅W(m)=1.5程度の数値を入力のこと"}, true},
    {"trench D 0 on Enter", kOutletTrench, "Text38", "0", On::Enter, 0, {"トレンチ高さD(m)≦2の範囲の数値を入力のこと"}, true},
    {"trench D 0 on leaving", kOutletTrench, "Text38", "0", On::Leave, 0, {"トレンチ高さD(m)の範囲の数値を入力のこと"}, true},
    {"trench D 2.001 warns", kOutletTrench, "Text38", "2.001", On::Leave, 2.001,
     {"トレンチ高さD(m)≦2の範囲とされていますが\r\nよろしいですか"}, false},
    {"trench D 6 would become 0", kOutletTrench, "Text38", "6", On::Leave, 6,
     {"トレンチ高さD(m)≦5の範囲の数値を入力のこと"}, true},
    {"trench L 0", kOutletTrench, "Text39", "0", On::Leave, 0, {"延長L(m)＞0の範囲の数値を入力のこと"}, true},
    {"trench L long, never replaced", kOutletTrench, "Text39", "12345", On::Leave, 12345, {}, false},
    {"trench ko 0", kOutletTrench, "Text40", "0", On::Enter, 0, {"土壌の飽和透水係数(m/hr)＞0の範囲の数値を入力のこと"}, true},
    {"trench porosity 150 would become 0", kOutletTrench, "Text41", "150", On::Leave, 150,
     {"空隙率(%)≦100の範囲の数値を入力のこと"}, true},
    // Cylindrical basin.
    {"cylinder R 0.2", kOutletCylBasin, "Text44", "0.2", On::Leave, 0.2, {}, false},
    {"cylinder R 10", kOutletCylBasin, "Text44", "10", On::Leave, 10, {}, false},
    {"cylinder R 0.19 warns", kOutletCylBasin, "Text44", "0.19", On::Leave, 0.19,
     {"0.2≦直径R(m)＜10と規定されていますが\r\nよろしいですか"}, false},
    {"cylinder R 10.5 warns", kOutletCylBasin, "Text44", "10.5", On::Leave, 10.5,
     {"0.2≦直径R(m)＜10と規定されていますが\r\nよろしいですか"}, false},
    {"cylinder R 60 would become 0", kOutletCylBasin, "Text44", "60", On::Leave, 60,
     {"直径R(m)≦50の範囲の数値を入力のこと"}, true},
    {"cylinder R 0", kOutletCylBasin, "Text44", "0", On::Leave, 0, {"0.2≦直径R(m)＜10の範囲の数値を入力のこと"}, true},
    {"cylinder D 2.5 warns", kOutletCylBasin, "Text45", "2.5", On::Leave, 2.5,
     {"ます高さD(m)≦2の範囲とされていますが\r\nよろしいですか"}, false},
    {"cylinder D 12 would become 0", kOutletCylBasin, "Text45", "12", On::Leave, 12,
     {"ます高さD(m)≦10の範囲の数値を入力のこと"}, true},
    {"cylinder D 0 on Enter", kOutletCylBasin, "Text45", "0", On::Enter, 0, {"ます高さD(m)の範囲の数値を入力のこと"}, true},
    {"cylinder D 0 on leaving", kOutletCylBasin, "Text45", "0", On::Leave, 0, {"ます高さD(m)≦2の範囲の数値を入力のこと"}, true},
    {"cylinder N 3", kOutletCylBasin, "Text46", "3", On::Leave, 3, {}, false},
    {"cylinder N 0.4 is no whole number", kOutletCylBasin, "Text46", "0.4", On::Leave, 0.4,
     {"ますの個数Nは1以上の整数値を入力のこと"}, true},
    {"cylinder N 2.5 is no whole number", kOutletCylBasin, "Text46", "2.5", On::Enter, 2.5,
     {"ますの個数Nは1以上の整数値を入力のこと"}, true},
    {"cylinder N 0", kOutletCylBasin, "Text46", "0", On::Leave, 0, {"ますの個数N＞0の範囲の数値を入力のこと"}, true},
    // Rectangular basin: the length's texts follow the shape (square when L equals W).
    {"basin W 80", kOutletRectBasin, "Text51", "80", On::Leave, 80, {}, false},
    {"basin W 81 warns", kOutletRectBasin, "Text51", "81", On::Leave, 81,
     {"正方形ます(W=L)の場合は､ます幅W＜80、\r\n矩形ます(W<L)の場合は､幅W=4程度\r\nと規定されていますがよろしいですか"}, false},
    {"basin W 150 would become 0", kOutletRectBasin, "Text51", "150", On::Leave, 150,
     {"ます幅W(m)≦100の範囲の数値を入力のこと"}, true},
    {"basin W 0", kOutletRectBasin, "Text51", "0", On::Leave, 0,
     {"正方形ます(W=L)の場合は､0＜ます幅W＜80、\r\n矩形ます(W<L)の場合は､幅W=4程度です"}, true},
    {"basin D 12 would become 0", kOutletRectBasin, "Text52", "12", On::Leave, 12,
     {"ます高さD(m)≦10の範囲の数値を入力のこと"}, true},
    {"basin D 0 on Enter", kOutletRectBasin, "Text52", "0", On::Enter, 0, {"ます高さD(m)≦2の範囲の数値を入力のこと"}, true},
    {"basin L 150 with W 2", kOutletRectBasin, "Text53", "150", On::Leave, 150, {}, false},
    {"basin L 250 with W 2 warns", kOutletRectBasin, "Text53", "250", On::Leave, 250,
     {"矩形ます(W<L)の場合は､ます長さL(m)≦200\r\nと規定されていますがよろしいですか"}, false},
    {"basin L 350 would become 0", kOutletRectBasin, "Text53", "350", On::Leave, 350,
     {"ます長さL(m)は0より大きく300以下の数値を入力してください"}, true},
    {"basin L 0 with W 2", kOutletRectBasin, "Text53", "0", On::Leave, 0,
     {"矩形ます(W<L)の場合は､ます長さL(m)≦200\r\nの範囲の値を入力"}, true},
    {"basin L 0 with W 0 is square", kOutletRectBasin, "Text53", "0", On::Leave, 0,
     {"正方形ます(W=L)の場合は､ます長さL(m)＜80\r\nの範囲の値を入力"}, true, [](Sheet& s) { s.m.OutletBL(1, 1, 1, 1) = 0; }},
    {"basin L 85 with W 85 is square", kOutletRectBasin, "Text53", "85", On::Leave, 85,
     {"正方形ます(W=L)の場合は､ます長さL(m)＜80\r\nと規定されていますがよろしいですか"}, false,
     [](Sheet& s) { s.m.OutletBL(1, 1, 1, 1) = 85; }},
    {"basin L 85.5 with W 85 is rectangular", kOutletRectBasin, "Text53", "85.5", On::Leave, 85.5, {}, false,
     [](Sheet& s) { s.m.OutletBL(1, 1, 1, 1) = 85; }},
    {"basin N 0", kOutletRectBasin, "Text54", "0", On::Leave, 0, {"ますの個数N＞0の範囲の数値を入力のこと"}, true},
    // Large storage-infiltration facility (W 10).
    {"large W 5", kOutletLargeInfil, "Text70", "5", On::Leave, 5, {}, false},
    {"large W 50", kOutletLargeInfil, "Text70", "50", On::Leave, 50, {}, false},
    {"large W 4.999", kOutletLargeInfil, "Text70", "4.999", On::Enter, 4.999, {"5≦幅W≦50の値を入力のこと"}, true},
    {"large W 50.001", kOutletLargeInfil, "Text70", "50.001", On::Leave, 50.001, {"5≦幅W≦50の値を入力のこと"}, true},
    {"large D 5", kOutletLargeInfil, "Text71", "5", On::Leave, 5, {}, false},
    {"large D 5.001 warns", kOutletLargeInfil, "Text71", "5.001", On::Leave, 5.001,
     {"高さD(m)≦5の範囲とされていますが\r\nよろしいですか"}, false},
    {"large D 12 would become 0", kOutletLargeInfil, "Text71", "12", On::Leave, 12,
     {"高さD(m)≦10の範囲の数値を入力のこと"}, true},
    {"large D 0", kOutletLargeInfil, "Text71", "0", On::Leave, 0, {"高さD(m)≦5の範囲の数値を入力のこと"}, true},
    {"large L 50", kOutletLargeInfil, "Text72", "50", On::Leave, 50, {}, false},
    {"large L 3", kOutletLargeInfil, "Text72", "3", On::Leave, 3, {}, false},
    {"large L 50.001: the ratio", kOutletLargeInfil, "Text72", "50.001", On::Leave, 50.001, {kRatio1}, false},
    {"large L 300: the length, then the ratio", kOutletLargeInfil, "Text72", "300", On::Leave, 300,
     {"5≦長さL(m)≦250の範囲\r\nとされていますがよろしいですか", kRatio1}, false},
    {"large L 600 would become 0", kOutletLargeInfil, "Text72", "600", On::Leave, 600,
     {"長辺長L(m)≦500の範囲の数値を入力のこと"}, true},
    {"large L 0", kOutletLargeInfil, "Text72", "0", On::Leave, 0, {"5≦長さL(m)≦250\r\nの範囲の値を入力"}, true},
    {"large L with no width yet: no ratio", kOutletLargeInfil, "Text72", "100", On::Leave, 100, {}, false,
     [](Sheet& s) { s.m.OutletBL(1, 1, 1, 1) = 0; }},
    {"large L/W names section and row", kOutletLargeInfil, "Text72", "60", On::Leave, 60,
     {"仮定断面2･No3 1≦L/W≦5の範囲とされていますが\r\nよろしいですか"}, false,
     [](Sheet& s) {
         // Width 10 is present in section 2 as well, since the constructor fills both, so L = 60
         // gives 60/10 = 6, above 5, and the warning must name section 2.
         s.m.SectionCase = 2;
         // Changes the row number quoted in the message (No3) while slot stays 1, so the value is
         // still stored in the same facility.
         s.row = 3;
     }},
    {"large ko 0", kOutletLargeInfil, "Text73", "0", On::Leave, 0, {"土壌の飽和透水係数(m/hr)＞0の範囲の数値を入力のこと"}, true},
    {"large porosity 0", kOutletLargeInfil, "Text74", "0", On::Leave, 0, {"空隙率(%)＞0の範囲の数値を入力のこと"}, true},
    // Influence coefficients.
    {"Cw 0", kOutletTrench, "Text76", "0", On::Leave, 0, {"影響係数(地下水位)は\r\n0より大きい数値を入力のこと"}, true},
    {"Cm -1", kOutletLargeInfil, "Text77", "-1", On::Enter, -1, {"影響係数(目づまり)は\r\n0より大きい数値を入力のこと"}, true},
    {"Cw above 1", kOutletCylBasin, "Text76", "1.5", On::Leave, 1.5, {}, false},
    {"Cm 0.001", kOutletInfilPond, "Text77", "0.001", On::Leave, 0.001, {}, false},
};

// Holds no state of its own: the body builds a new Sheet per case, so a value left stored by a
// refusal cannot reach the next case.
class SheetFieldRules : public testing::TestWithParam<RuleCase> {};

TEST_P(SheetFieldRules, StoresAndSays)
{
    const RuleCase& c = GetParam();
    Sheet s(c.kind);
    SCOPED_TRACE(c.what);
    if (c.before) c.before(s);
    // The occasion matters as much as the text, because several fields word a refusal differently:
    // the pond's S2 below S1 has one text on Enter and another on leaving.
    const Outcome out = c.on == On::Enter ? s.enter(c.field, c.typed) : s.leave(c.field, c.typed);
    const FieldRow& r = s.field(c.field);
    // The expected number takes the same conversion as the typed one. Comparing 0.7 directly with
    // a float column would fail, as the stored float widened to double is not 0.7.
    EXPECT_EQ(s.stored(c.field), r.rule.toStorage(c.stored));
    // Compares whole lists, so an extra message, a missing one or a swapped order fails. An empty
    // list asserts that the value passed without a word.
    EXPECT_EQ(out.messages, c.messages);
    EXPECT_EQ(out.beeps, c.refused ? 1 : 0);
    if (c.on == On::Leave) {
        // An accepted value redraws the row after its warnings; a refused one does not.
        EXPECT_EQ(out.redisplays, c.refused ? 0 : 1);
    } else {
        // Focus is known for Enter alone. An accepted value must lead somewhere, a refused one
        // must keep the focus; which box follows is left to the frame tests below.
        EXPECT_EQ(out.focus.empty(), c.refused);
    }
}

// The test name is built from the index because GoogleTest accepts only letters, digits and
// underscores there, and the case descriptions contain blanks and points. The description still
// shows in a failure through SCOPED_TRACE. Inserting a row renumbers the cases after it.
std::string CaseName(const testing::TestParamInfo<RuleCase>& info)
{
    return "case" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Table, SheetFieldRules, testing::ValuesIn(kRuleCases), CaseName);

// --- Enter order ---------------------------------------------------------------------------------

// Every frame in Enter order, the influence coefficients after the infiltration frames.
TEST(SheetFieldFrames, EnterOrderOfEveryFrame)
{
    // Text76 and Text77 close five of these frames and always in this order, so one shared row
    // with one fixed next box can serve them all. In frame 10, for example, Text48 leads to
    // Text76, that to Text77, and that to Command21.
    const std::vector<std::pair<int, std::vector<std::string>>> frames = {
        {0, {"Text60", "Text61", "Text62", "Text63", "Text64", "Text65", "Text66"}},
        {1, {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12"}},
        {2, {"Text13", "Text14", "Text15", "Text16", "Text17"}},
        {3, {"Text57", "Text58", "Text59"}},
        {4, {"Text18", "Text19", "Text20", "Text21"}},
        {5, {"Text35", "Text36", "Text37", "Text38", "Text39", "Text40", "Text41", "Text76", "Text77"}},
        {6, {"Text22", "Text23"}},
        {7, {"Text24", "Text25", "Text26", "Text27", "Text28", "Text29"}},
        {8, {"Text1", "Text2", "Text3", "Text4", "Text5"}},
        {9, {"Text30", "Text31", "Text32", "Text67", "Text75", "Text33", "Text34", "Text76", "Text77"}},
        {10, {"Text42", "Text43", "Text44", "Text45", "Text46", "Text47", "Text48", "Text76", "Text77"}},
        {11, {"Text49", "Text50", "Text51", "Text52", "Text53", "Text54", "Text55", "Text56", "Text76", "Text77"}},
        {12, {"Text68", "Text69", "Text70", "Text71", "Text72", "Text73", "Text74", "Text76", "Text77"}},
    };
    // The kind chosen here does not limit the check, as the rows of one Sheet cover the numeric
    // boxes of all frames.
    Sheet s(kOutletRectOrifice);
    const auto names = SheetFields::NameRows();
    for (const auto& [kind, order] : frames) {
        SCOPED_TRACE(kind);
        std::vector<std::string> got;
        for (const SheetFieldInfo& f : SheetFields::FrameFields(kind)) got.push_back(f.name);
        EXPECT_EQ(got, order);
        // Enter leads down the frame; after the last field (and where a frame's next box is hidden)
        // to "次画面". The large facility's length leads to its faces instead (below).
        for (size_t i = 0; i < order.size(); ++i) {
            // The last box of a frame has no successor in the list, so Command21 stands in as the
            // expected target.
            const std::string expected = i + 1 < order.size() ? order[i + 1] : "Command21";
            // The list would expect Text73 here, but an accepted length goes to the face option,
            // so this box is left to the next test.
            if (order[i] == "Text72") continue;
            // A box is either a numeric row of the Sheet or one of the name rows. The numeric rows
            // are tried first; what is not found there must be a name box.
            if (const FieldRow* r = FindField(s.rows, order[i])) {
                EXPECT_EQ(r->next, expected) << order[i];
                EXPECT_EQ(r->fallback, "Command21") << order[i];
                continue;
            }
            auto name = std::find_if(names.begin(), names.end(), [&](const SheetNameRow& n) { return n.name == order[i]; });
            // An ASSERT and not an EXPECT, because the lines after it dereference the iterator and
            // must not run at the end of the list.
            ASSERT_NE(name, names.end()) << order[i] << " is neither a numeric nor a name box";
            EXPECT_EQ(name->next, expected) << order[i];
            EXPECT_EQ(name->fallback, "Command21") << order[i];
        }
    }
    // Kind 13 is one past the last frame and must give an empty list.
    EXPECT_TRUE(SheetFields::FrameFields(13).empty());
    // Every box of the sheet is in exactly one frame (the coefficients in the five infiltration
    // frames): 13 names and 63 numeric boxes, Text1 to Text77 without Text6.
    EXPECT_EQ(names.size(), 13u);
    // The frames above list 84 entries. The two coefficients appear five times each, so 8 of these
    // are repeats, which leaves 76 different boxes.
    EXPECT_EQ(s.rows.size() + names.size(), 76u);
}

// Enter on an accepted length of the large facility goes to the face it holds: "全側面底面" for
// face 1, "底面" otherwise.
TEST(SheetFieldFrames, LargeFacilityLengthEntersItsFace)
{
    // The first element is spelled as a pair to fix the element type; the plain braces after it
    // are converted to that type.
    for (const auto& [face, option] : {std::pair{1, "Option3"}, {2, "Option4"}, {3, "Option4"}}) {
        Sheet s(kOutletLargeInfil);
        // Replaces the face set by the constructor. The length 40 used below lies within the
        // accepted range, so the target depends on the face and not on a refusal, which would
        // leave the focus empty.
        s.m.OutletInfilPos(1, 1, 1, 1) = face;
        EXPECT_EQ(s.enter("Text72", "40").focus, option) << face;
    }
}

// --- The cells the fields address --------------------------------------------------------------------

// The sill is one value of the facility for all sections; every other value is the section's. The
// fields follow the facility and section the sheet shows at each event.
TEST(SheetFieldCells, FacilitySectionAndSharedSill)
{
    Sheet s(kOutletTrench);
    // Set after the rows were bound, so the stores below reach section 2 only if the cells ask for
    // the section at each event.
    s.m.SectionCase = 2;
    s.leave("Text35", "3.5");
    s.leave("Text37", "1.2");
    for (int sec = 1; sec <= kSectionCases; ++sec) EXPECT_EQ(s.m.OutletSill(1, 1, 1), 3.5);
    EXPECT_EQ(s.m.OutletBL(1, 1, 1, 2), 1.2f);
    // The 1.5 comes from ValidColumns. If the width were stored for all sections like the sill,
    // this would read 1.2.
    EXPECT_EQ(s.m.OutletBL(1, 1, 1, 1), 1.5f);  // section 1 untouched

    // The same rows edit the spillway once the sheet shows it.
    s.slot = kSpillway;
    s.m.SectionCase = 1;
    s.leave("Text1", "5.25");
    s.leave("Text3", "4");
    EXPECT_EQ(s.m.OutletSill(1, 1, kSpillway), 5.25);
    EXPECT_EQ(s.m.OutletBL(1, 1, kSpillway, 1), 4.0f);
    // The first facility keeps its own sill after the spillway's was set to 5.25: the value is
    // shared between sections, not between facilities.
    EXPECT_EQ(s.m.OutletSill(1, 1, 1), 3.5);
}

// What a box shows for its stored value: the mask, padded to the box's width.
TEST(SheetFieldCells, ShownThroughMaskAndWidth)
{
    struct Shown {
        int kind;
        const char* field;
        const char* text;
    };
    // The padded lengths also explain the too-wide cases of the rule table. Text3 shows seven
    // characters, so 500.500 fits and can be stored before its refusal, while 1000.000 would need
    // eight and is refused before the store.
    const Shown cases[] = {
        {kOutletRectWeir, "Text1", "   1.000"},   {kOutletRectWeir, "Text3", "  5.000"},
        {kOutletRectOrifice, "Text9", " 0.300"},  {kOutletPump, "Text20", "   2.000"},
        {kOutletPump, "Text21", " 0.050000"},     {kOutletTrench, "Text38", "   1.000"},
        {kOutletTrench, "Text39", "  100.000"},   {kOutletTrench, "Text40", " 0.0100"},
        {kOutletTrench, "Text41", " 40.0"},       {kOutletTrench, "Text76", " 0.900"},
        {kOutletInfilPond, "Text67", "    500.000"}, {kOutletInfilPond, "Text75", "    600.000"},
        {kOutletCylBasin, "Text44", "   1.000"},  {kOutletCylBasin, "Text46", "    10"},
        {kOutletRectBasin, "Text52", "   1.500"}, {kOutletLargeInfil, "Text71", "   3.000"},
        {kOutletConstInfil, "Text59", " 0.010000"},
    };
    for (const Shown& c : cases) {
        // A new Sheet per entry, because the expected texts are the ValidColumns values of that
        // kind, the sill of 1.0 and the coefficients of 0.9.
        Sheet s(c.kind);
        EXPECT_EQ(s.shown(c.field), c.text) << c.field;
    }
}

// Leaving a box with the text it shows stores nothing: a visit never rounds the stored value to
// the mask. A changed text is stored as typed.
TEST(SheetFieldCells, VisitNeverRoundsTheStoredValue)
{
    Sheet s(kOutletRaisedOrifice);
    // More decimals than the box shows, so a store of the shown text would be visible: 1.23456
    // would turn into 1.235.
    s.m.OutletDL(1, 1, 1, 1) = 1.23456f;
    s.m.OutletC1(1, 1, 1, 1) = 0.61234;
    EXPECT_EQ(s.shown("Text63"), " 1.235");
    // The helper calls the cell's set on each visit, even for an unchanged text. Keeping the full
    // value is therefore up to the cell, which has to recognise a number that reads the same as
    // the stored one. The single redraw shows that the visit was accepted.
    EXPECT_EQ(s.leave("Text63", s.shown("Text63")).redisplays, 1);
    EXPECT_EQ(s.m.OutletDL(1, 1, 1, 1), 1.23456f);
    // Enter followed by leaving is the usual way out of a box and passes through the store twice,
    // so both passes must keep 0.61234.
    s.enter("Text65", s.shown("Text65"));
    s.leave("Text65", s.shown("Text65"));
    EXPECT_EQ(s.m.OutletC1(1, 1, 1, 1), 0.61234);
    s.leave("Text63", "1.3");
    EXPECT_EQ(s.m.OutletDL(1, 1, 1, 1), 1.3f);

    // A refused value stays stored and is refused again at each visit.
    s.leave("Text62", "0");
    // The second visit types nothing new, yet it is refused, because the check reads the cell and
    // not whether the text changed. Skipping the check for an unchanged box would let the 0
    // through.
    const Outcome again = s.leave("Text62", s.shown("Text62"));
    EXPECT_EQ(again.messages, std::vector<std::string>{"呑口幅BL(m)＞0の範囲の数値を入力のこと"});
    EXPECT_EQ(s.m.OutletBL(1, 1, 1, 1), 0.0f);
}

// --- Names and help texts ----------------------------------------------------------------------------

TEST(SheetFieldNames, StoredAsTypedThenRedisplayed)
{
    Sheet s(kOutletCylBasin);
    // Section 2 is chosen so that a name written to the wrong section shows up in the check of
    // section 1 below.
    s.m.SectionCase = 2;
    s.m.OutletName(1, 1, 1, 2) = "ます-A";
    EXPECT_EQ(s.fields.nameShown(), "ます-A");
    // The blanks around the name must survive, as a name is stored exactly as typed, unlike a
    // number, whose leading blanks are skipped.
    s.fields.storeName("  ます-B ");
    EXPECT_EQ(s.m.OutletName(1, 1, 1, 2), "  ます-B ");
    EXPECT_EQ(s.m.OutletName(1, 1, 1, 1), "");
    // storeName is called directly and not through run(), so the counter is not reset between the
    // calls and reads 1 here, then 2 at the end.
    EXPECT_EQ(s.redisplays, 1);
    s.fields.storeName("");  // the redisplay gives it the row's default
    // The redisplay callback of this Sheet only counts, so no default name is filled in and the
    // stored name can be checked as it was left.
    EXPECT_EQ(s.m.OutletName(1, 1, 1, 2), "");
    EXPECT_EQ(s.redisplays, 2);
}

TEST(SheetFieldNames, HelpTexts)
{
    // Shared by the sill boxes of the five infiltration frames, so one change of wording is made
    // once here.
    const std::string dug = "敷高の下に高さ分を掘込みます(水位･水面積･容量の敷高と合わせて下さい)";
    const std::string d2 = "高さDは2m程度までとなります(雨水貯留浸透技術協会)";
    // Besides the boxes with a help text, the last three entries stand for boxes that have none
    // and must give an empty text.
    const std::vector<std::pair<std::string, std::string>> tips = {
        {"Text30", dug}, {"Text35", dug}, {"Text42", dug}, {"Text49", dug}, {"Text68", dug},
        {"Text32", d2}, {"Text38", d2}, {"Text45", d2}, {"Text52", d2},
        {"Text67", "S2は0.04ha以上となります(雨水貯留浸透技術協会)"},
        {"Text37", "幅Wは1.5m程度となります(雨水貯留浸透技術協会)"},
        {"Text70", "幅Wは50mまでとなります(雨水貯留浸透技術協会)"},
        {"Text71", "高さDは5mまでとなります(雨水貯留浸透技術協会)"},
        {"Text72", "長さLは250mまでとなります(雨水貯留浸透技術協会)"},
        {"Text44", "直径Rは10mまでとなります(雨水貯留浸透技術協会)"},
        {"Text51", "幅Wは、W=Lの正方形ますでは80mまで、W<Lの矩形ますでは4m程度までとなります(雨水貯留浸透技術協会)"},
        {"Text53", "長さLは、W=Lの正方形ますでは80mまで、W<Lの矩形ますでは200mまでとなります(雨水貯留浸透技術協会)"},
        {"Text3", ""}, {"Text57", ""}, {"Text76", ""},
    };
    // Tooltip is called on the class without a Sheet, so a help text depends on the box name alone
    // and not on the facility, the section or a stored value.
    for (const auto& [field, tip] : tips) EXPECT_EQ(SheetFields::Tooltip(field), tip) << field;
}

}  // namespace
}  // namespace kelvo::gui
