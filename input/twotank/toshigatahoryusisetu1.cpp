// The inflow-tank outlet sheet's controller (see toshigatahoryusisetu1.h).
#include "input/twotank/toshigatahoryusisetu1.h"

#include <algorithm>

#include "chains/screennames.h"
#include "core/format/formatr.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/sheetfields.h"
#include "input/detailedoutlet/sheetpage.h"
#include "report/pages/infiltration/infilpages.h"
#include "report/pages/outlet/facilitypages.h"
#include "report/pages/outlet/inflowtankpage.h"

namespace kelvo::gui {

namespace {

// Runs the inflow tank's outlet sheet over the model. Two static tables tie the panels' frames and
// boxes to grid columns, and fields() turns the numeric boxes into rules with closures that read
// and store the shown facility. That facility is addressed twice, by pos_ for its place in the
// grid and by slot_ for its place in the model, so the two have to change together. Commands
// change the model first and then redisplay through hyoji, normalise and printerprint. Going
// forward is allowed only after CheckTankSheet passes.
std::size_t U(int i) { return static_cast<std::size_t>(i); }

// The two-tank pond's facility pages on the sheet.
constexpr float kTankSketchTextMm = 3.0f;

}  // namespace

// Indexed by the list position that TankKindPosition returns, so the order has to match
// TankKinds(); reordering one table alone would open the wrong panel.
const std::array<TankKindFrame, kTankKindListLast + 1>& TankKindFrames()
{
    static const std::array<TankKindFrame, kTankKindListLast + 1> frames = {{
        {"Frame14", "静岡県榊野市指導によるオリフィス"},
        {"Frame4", "矩形オリフィス"},
        {"Frame5", "円形オリフィス"},
        {"Frame15", "矩形堰(槽HWL)"},
        {"Frame8", "台形堰(槽HWL)"},
    }};
    return frames;
}

// Row order matters: a panel's boxes have to stand together and in the order Enter visits them,
// because TankNextField looks only at the following row. The column number picks the mask, the
// typing limit and the kept range in fields().
const std::vector<TankPanelField>& TankPanelFields()
{
    static const std::vector<TankPanelField> fields = {
        {0, "Text60", "Label100", "敷高HL(m) (同敷高可)", 1},
        {0, "Text61", "Label101", "放流施設名", 2},
        {0, "Text62", "Label102", "呑口幅BL(m)", 4},
        {0, "Text63", "Label103", "雨降中の呑口高さDL(m)", 5},
        {0, "Text64", "Label104", "雨降後の呑口高さDL2(m)", 6},
        {0, "Text65", "Label105", "オリフィスの流量係数(C1)", 8},
        {0, "Text66", "Label106", "堰の流量係数(C2)", 9},
        {1, "Text7", "Label107", "敷高HL(m)　(同敷高可)", 1},
        {1, "Text8", "Label108", "放流施設名", 2},
        {1, "Text9", "Label109", "呑口断面幅BL(m)", 4},
        {1, "Text10", "Label110", "呑口断面高さDL(m)", 5},
        {1, "Text11", "Label61", "オリフィスの流量係数(C1)", 8},
        {1, "Text12", "Label111", "堰の流量係数(C2)   一般にC2=1.8", 9},
        {2, "Text13", "Label112", "敷高HL(m)　(同敷高可)", 1},
        {2, "Text14", "Label113", "放流施設名", 2},
        {2, "Text15", "Label114", "呑口断面径(直径)R(m)", 7},
        {2, "Text16", "Label115", "オリフィスの流量係数(C1)   一般にC1=0.6", 8},
        {2, "Text17", "Label64", "堰の流量係数(C2)", 9},
        {3, "Text1", "Label138", "敷高HL(m) (同敷高可)", 1},
        {3, "Text2", "Label139", "放流施設名", 2},
        {3, "Text3", "Label140", "堰断面幅BL(m)", 12},
        {3, "Text4", "Label141", "堰断面高さDL(m)", 13},
        {3, "Text5", "Label142", "堰の流量係数(C2)   一般にC2=1.8", 9},
        {4, "Text24", "Label132", "敷高HL(m)　(同敷高可)", 1},
        {4, "Text25", "Label133", "放流施設名", 2},
        {4, "Text26", "Label134", "下幅BL(m)", 14},
        {4, "Text27", "Label135", "高さDL(m)", 15},
        {4, "Text28", "Label136", "堰の流量係数(C2=0.6～0.66)", 9},
        {4, "Text29", "Label137", "法勾配(1:m2)  １：", 16},
    };
    return fields;
}

TankOutletSheet::TankOutletSheet(Model& m, Prompt& prompt)
    : TwoTankSheet(m, prompt, &Model::TankOutletName, kTankSheetTank, 1)
{
}

// --- The panel's boxes ----------------------------------------------------------------------------

FieldRows TankOutletSheet::fields()
{
    // The closures read slot_ and pos_ when they run, not when the rows are built, so the same
    // rows follow whichever facility is shown.
    FieldRows rows;
    for (const TankPanelField& f : TankPanelFields()) {
        if (f.col == 2) continue;
        const int col = f.col;
        const int kind = TankKinds()[U(f.listPos)].code;
        const std::string_view mask = col == 1 ? "###0.000" : SintoColumnMask(col, kind);
        NumericRule rule{std::string(mask)};
        // Typing limits: levels 8; the weir widths kept up to 500 m and 100 m one digit more than
        // the mask's 6.
        rule.setTypingLimit(col == 1 ? 8 : (col == 12 || col == 14) ? 7 : 6);
        const bool circularC1 = col == 8 && kind == kOutletCircOrifice;
        // Both circular-orifice branches below rely on TankCellRange returning a range for C1 and
        // C2; other columns may have none and then get only the mask and the typing limit. The
        // closures copy the kept range because this local ends with the loop pass.
        const std::optional<TankKeptCell> range = TankCellRange(col, kind);
        if (col == 1) {
            rule.refuseUnless([](double v) { return kTankSillRange.holds(v); }, std::string(kTankSillRange.message));
        } else if (circularC1) {
            // The codes of the 三重県 formula (9 and more) pass Enter and are refused as the box is
            // left, before the row is redisplayed.
            const SheetKeptRange kept = *range->kept;
            rule.refuseUnless([kept](double v) { return v >= kTankCircMieCode || kept.kept.contains(v); },
                              std::string(range->message));
        } else if (col == 9 && kind == kOutletCircOrifice) {
            // The circular orifice's C2 is named by the way it is computed (CircularOrificeCalc).
            const SheetKeptRange kept = *range->kept;
            const std::string asCircle(range->message);
            rule.refuseUnless([kept](double v) { return kept.kept.contains(v); },
                              NumericRule::Composer([this, asCircle](double) {
                                  // Composed at the moment of refusal, since the calculation
                                  // option can change after the rows are built and a fixed string
                                  // would then name the wrong coefficient.
                                  return m_.CircularOrificeCalc == kCircularAsSquare ? std::string(kTankCircWeirC2Message) : asCircle;
                              }));
        } else if (range) {
            const SheetKeptRange kept = *range->kept;
            const bool c1 = col == 8;
            rule.refuseUnless(
                [this, kept, c1, kind](double v) {
                    // While MieFlowFormula is 1, the rectangular orifice's C1 may be exactly one
                    // of the two formula codes, whatever the kept range says; a number between
                    // them still has to lie in that range. The setting is read at each test, so
                    // switching it needs no new rows.
                    if (c1 && kind == kOutletRectOrifice && m_.MieFlowFormula == 1 &&
                        (v == kSintoMieC1Varying || v == kSintoMieC1Fixed))
                        return true;
                    return kept.kept.contains(v);
                },
                std::string(range->message));
        }
        // The value of the shown facility's column; a store only of a text changed since it was shown.
        auto get = [this, col]() -> double {
            // Reading goes by slot_ and storing by pos_, so both have to name the same facility; a
            // stale slot_ would show one facility's value while the store went to another.
            return SheetColumnNumber(TankSheetSlot(m_, slot_, kTankSheetTank), col);
        };
        const bool isDouble = col == 1 || col == 8;
        auto set = [this, col](double v) { TankStoreNumber(m_, pos_, col, v); };
        FieldCell cell = StoreOnlyChanged({get, set, isDouble ? NumericStorage::Double : NumericStorage::Single}, rule);
        const std::string next = TankNextField(f.field);
        FieldRow row = FieldRow{f.field, rule, std::move(cell)}
                           .enterTo(next.empty() ? kTankNextButton : next, kTankNextButton)
                           .onLeft([this] { hyoji(false); })
                           .refocusOnRefusal(false);
        // Takes the place of the handler given to onLeft. A code let through by the rule is caught
        // here by reading the value back, and the early return skips the redisplay.
        if (circularC1)
            row.left = [this, get] {
                if (get() >= kTankCircMieCode) {
                    prompt_.beep();
                    prompt_.message(std::string(kCircOrificeC1MieRange.message), "");
                    return;
                }
                hyoji(false);
            };
        rows.push_back(std::move(row));
    }
    return rows;
}

// Takes the following row only if it has the same list position: Text60 gives Text61, but Text66
// gives an empty string because Text7 belongs to position 1. A name missing from the table gives
// the same empty string as a last box.
std::string TankNextField(std::string_view field)
{
    const std::vector<TankPanelField>& fields = TankPanelFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (field != fields[i].field) continue;
        if (i + 1 < fields.size() && fields[i + 1].listPos == fields[i].listPos) return fields[i + 1].field;
        return {};
    }
    return {};
}

// The order at the end is fixed: the facilities are loaded, their count is brought within limits,
// and only then is the first position chosen and shown, since both of those steps work from the
// loaded data.
void TankOutletSheet::load()
{
    state_.setText("Label1", std::string(kTankSheetTitle));
    state_.setText("Label2", std::string(kTankSheetSection));
    if (m_.CircularOrificeCalc == kCodeUnset) m_.CircularOrificeCalc = m_.CircularOrificeCalcDefault;
    state_.setChecked("Option31", m_.CircularOrificeCalc == kCircularAsSquare);
    state_.setChecked("Option32", m_.CircularOrificeCalc != kCircularAsSquare);
    state_.setText("Label64", std::string(m_.CircularOrificeCalc == kCircularAsSquare ? kSintoC2Weir : kSintoC2Small));
    state_.hide("Frame1");
    state_.hide("Frame3");
    state_.setText("Command20", "前画面");
    // The inlet-section tool goes back to the regulating pond's sheet, so it is called from there:
    // from this sheet it would pass over the inflow tank's check.
    state_.enable("Command3", false);
    state_.hide("Label34");
    state_.hide("Label36");
    m_.ReturnContext = 0;
    // The sheet serves one inflow tank: the tank selector stays hidden.
    for (const char* name : {"Label3", "Combo1", "Label12", "Label7", "Label8", "Label9", "Label10", "Label11"})
        state_.hide(name);

    LoadTankSheet(m_);
    // A reference to the model's own cell, so the clamp corrects the stored count and not a copy.
    // With limits of 2 and 10, a stored 0 becomes 2 and a 12 becomes 10.
    int16_t& count = m_.TankOutletCount(m_.CurStage, m_.CurPond, kTankSheetTank);
    count = std::clamp<int16_t>(count, kTankMinFacilities, kTankMaxFacilities);
    startAtFirst();
    showLoaded();
}

std::optional<SintoRowTexts> TankOutletSheet::rowTexts(int pos) { return TankDrawPosition(m_, pos, prompt_); }

void TankOutletSheet::normalise()
{
    // Without an answer the previous kindIndex_ stays. The kind is looked up by slot_, which has
    // to be set for the current position before this runs.
    if (const auto p = TankNormaliseKind(m_, slot_)) kindIndex_ = *p;
}

void TankOutletSheet::printerprint()
{
    state_.setText("Label54", "No" + std::to_string(pos_));
    for (const TankKindFrame& f : TankKindFrames()) state_.hide(f.name);
    state_.hide("Frame1");
    const int k = m_.TankOutletKind(m_.CurStage, m_.CurPond, slot_, kTankSheetTank);
    // Done before the list is consulted: the infiltrating kinds are not in it, so behind the
    // return below they would never get their defaults.
    fillDefaults(k);
    const auto listPos = TankKindPosition(k);
    if (!listPos) return;
    state_.show(TankKindFrames()[U(*listPos)].name);
    ShowSintoMieFrame(state_, m_, k);
}

// The stored defaults of the infiltrating kinds, as the regulating pond's sheet writes them for its
// own: a large facility's faces (its LenN here) 1 unless 1 or 2, the influence coefficients Cw and
// Cm 0.9 where 0. The list offers none of these kinds; a facility carried from another sheet keeps
// its kind and gets them.
void TankOutletSheet::fillDefaults(int kind)
{
    SheetSlot s = TankSheetSlot(m_, slot_, kTankSheetTank);
    // Both comparisons are exact: 1 and 2 stay, while 0, 1.5 or 3 become 1.
    if (kind == kOutletLargeInfil && s.lenN != 1.0f && s.lenN != 2.0f) s.lenN = 1.0f;
    FillInfluenceDefaults(s, kind);
}

std::vector<std::string> TankOutletSheet::countItems() const
{
    std::vector<std::string> items;
    for (int k = kTankMinFacilities; k <= kTankMaxFacilities; ++k) items.push_back(FormatR(k, "#0"));
    return items;
}

int TankOutletSheet::kindComboIndex() const
{
    const int k = m_.TankOutletKind(m_.CurStage, m_.CurPond, slot_, kTankSheetTank);
    const auto p = TankKindPosition(k);
    if (!p) return -1;
    // Unless OrificeRaiseRule is 1, the combo lacks list position 0 and its entries move up by
    // one: position 1 is entry 1 with the rule and entry 0 without it. Position 0 without the rule
    // comes to −1, no entry. chooseKind applies the reverse shift.
    const int index = m_.OrificeRaiseRule == 1 ? *p : *p - 1;
    return index >= 0 ? index : -1;
}

// Gives −1 while the individual sheet is closed and for a stored code outside 0 to kSintoKindCount
// − 1, so any other result is a valid kind number.
int TankOutletSheet::headingKind() const
{
    if (!sheetOpen()) return -1;
    const int k = m_.TankOutletKind(m_.CurStage, m_.CurPond, slot_, kTankSheetTank);
    return k >= 0 && k < kSintoKindCount ? k : -1;
}

std::string TankOutletSheet::sketchCaption() const
{
    return TankKindCaption(m_.TankOutletKind(m_.CurStage, m_.CurPond, slot_, kTankSheetTank));
}

// Kind, scale, position and weir shapes are read into locals and captured by value, so the drawing
// callback works from the state at the time of the call.
void TankOutletSheet::drawSheetPage(report::PageCanvas& canvas)
{
    const int st = m_.CurStage, p = m_.CurPond;
    const int kind = m_.TankOutletKind.get(st, p, slot_, kTankSheetTank);
    const float scale = static_cast<float>(scale_);
    // the overflow weir's figure draws the tank's orifice and the pond's gate
    const std::pair<int, int> shapes = weirFigureShapes();
    const int tankShape = shapes.first, gateShape = shapes.second;
    const int pos = pos_;
    PrintSheetPage(m_, canvas, [=](report::PagePrinter& pp) {
        switch (kind) {
        case kOutletRaisedOrifice:
        case kOutletTrapWeir:
        case kOutletRectWeir: report::PrintFacilitySheetSketch(pp, kind, scale, SheetPictureRightMm()); break;
        case kOutletRectOrifice:
        case kOutletCircOrifice:
            // the orifice's own opening is drawn by its kind
            report::PrintInflowTankPage(pp, report::kTankFigureFacility, report::kTankPageOrifice,
                                        kind == kOutletCircOrifice ? report::kTankShapeCircle : report::kTankShapeRect,
                                        0, scale, 0, 0, kTankSketchTextMm, pos, kTankSheetTank);
            break;
        case kOutletTankWeir:
            report::PrintInflowTankPage(pp, report::kTankFigureFacility, report::kTankPageWeir, tankShape, gateShape,
                                        scale, 0, 0, kTankSketchTextMm, pos, kTankSheetTank);
            break;
        // Any code not named above also ends here, so a new kind with a figure of its own needs a
        // case before this one.
        default: report::PrintInfiltrationSheetSketch(pp, kind, scale); break;  // an infiltrating kind's own page
        }
    });
}

// --- Grid ----------------------------------------------------------------------------------------

TwoTankSheet::CellCommit TankOutletSheet::storeCell(int pos, int col, const std::string& text)
{
    TankCommit r = TankCommitCell(m_, pos, col, text, kindIndex_);
    return {std::move(r.cellText), std::move(r.message), r.beep};
}

// --- Combos, options ------------------------------------------------------------------------------

void TankOutletSheet::chooseFacilityCount(int index)
{
    // Reverses the offset of countItems: with a minimum of 2, entry 3 means 5 facilities. The
    // clamp turns the −1 of an empty selection into the minimum.
    const int n = std::clamp(index + kTankMinFacilities, kTankMinFacilities, kTankMaxFacilities);
    m_.TankOutletCount(m_.CurStage, m_.CurPond, kTankSheetTank) = static_cast<int16_t>(n);
    if (sheetOpen()) pos_ = 1;
    pos_ = std::min(pos_, n + 1);
    // The slot depends on the count as well as the position, so it is worked out again even when
    // pos_ did not move.
    slot_ = TankSlotOfPosition(pos_, n);
    hyoji(true);
    normalise();
    printerprint();
}

void TankOutletSheet::chooseKind(int index)
{
    const int listPos = m_.OrificeRaiseRule == 1 ? index : index + 1;
    if (const auto refusal = TankChooseKindInCombo(m_, pos_, listPos)) prompt_.message(*refusal, "");
    // Read back from the model and not derived from the index, so after a refused choice the panel
    // still follows the stored kind.
    const int k = m_.TankOutletKind(m_.CurStage, m_.CurPond, slot_, kTankSheetTank);
    // kindIndex_ is not always a list position: for an overflow weir without one it holds the
    // kind's code, and for another unlisted kind it keeps its former value.
    kindIndex_ = TankKindPosition(k).value_or(k == kOutletTankWeir ? kOutletTankWeir : kindIndex_);
    printerprint();
    hyoji(false);
}

// Entries 0, 1 and 2 give scales 1, 2 and 3, and −1 gives 1. Nothing is redrawn here;
// drawSheetPage reads scale_ at its next call.
void TankOutletSheet::chooseScale(int index) { scale_ = std::clamp(index + 1, 1, 3); }

void TankOutletSheet::chooseCircularMode(int mode)
{
    m_.CircularOrificeCalc = static_cast<int16_t>(mode == kCircularAsCircle ? kCircularAsCircle : kCircularAsSquare);
    state_.setChecked("Option31", mode != kCircularAsCircle);
    state_.setChecked("Option32", mode == kCircularAsCircle);
    state_.setText("Label64", std::string(mode == kCircularAsCircle ? kSintoC2Small : kSintoC2Weir));
}

// --- Row commands ---------------------------------------------------------------------------------

void TankOutletSheet::rowCommandDone()
{
    // Read again because the command may have changed the count; with 4 facilities left, position
    // 6 becomes 5. The slot has to be set before normalise and printerprint, which both work on
    // it. A refused insertion or deletion passes through here too.
    const int n = facilityCount();
    pos_ = std::min(pos_, n + 1);
    hyoji(true);
    slot_ = TankSlotOfPosition(pos_, n);
    normalise();
    printerprint();
    cursorToFirst();
}

void TankOutletSheet::insertRow()
{
    const TankRowResult r = TankInsertDelete(m_, true);
    if (r == TankRowResult::Full) prompt_.message(std::string(kTankInsertFull), "");
    rowCommandDone();
}

void TankOutletSheet::deleteRow()
{
    const TankRowResult r = TankInsertDelete(m_, false);
    if (r == TankRowResult::AtLeastTwo) prompt_.message(std::string(kTankDeleteLast), "");
    rowCommandDone();
}

void TankOutletSheet::clearValues()
{
    if (!prompt_.askYesNo(std::string(kTankClearQuestion), "")) return;
    TankClearValues(m_);
    rowCommandDone();
}

// --- Buttons --------------------------------------------------------------------------------------

std::optional<Route> TankOutletSheet::next()
{
    // Notices are shown whether or not the check passes, and ahead of the refusal; nullopt keeps
    // the user on this sheet.
    const TankCheck check = CheckTankSheet(m_);
    for (const std::string& notice : check.notices) prompt_.message(notice, "");
    if (!check.pass) {
        prompt_.beep();
        prompt_.message(check.refusal, "");
        hyoji(true);
        return std::nullopt;
    }
    return Route::next(kTankRegulatingSheetScreen);
}

Route TankOutletSheet::back() const { return Route::back(kTwoTankPondScreen); }

}  // namespace kelvo::gui
