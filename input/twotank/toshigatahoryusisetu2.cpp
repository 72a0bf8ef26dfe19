// The regulating pond's outlet sheet's controller (see toshigatahoryusisetu2.h).
#include "input/twotank/toshigatahoryusisetu2.h"

#include <algorithm>

#include "chains/screennames.h"
#include "core/format/formatr.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/sheetfields.h"
#include "input/detailedoutlet/sheetpage.h"
#include "input/outlet/outletsheet.h"
#include "report/pages/infiltration/infilpages.h"
#include "report/pages/outlet/facilitypages.h"
#include "report/pages/outlet/inflowtankpage.h"
#include "input/twotank/toshigatahfv.h"
#include "input/twotank/toshigatahoryusisetu1.h"

namespace kelvo::gui {

namespace {

constexpr float kPondSketchTextMm = 3.0f;  // the two-tank pages' text height asked for on the sheet

// Each box width below is the length of its mask, so a number that fills the mask just fits:
// 1234.567 takes the 8 characters of a level, 12.345 the 6 of a size, 12.345678 the 9 of a flow.
// Change a mask and its width together.
constexpr const char* kLevelMask = "###0.000";
constexpr const char* kSizeMask = "#0.000";
constexpr const char* kFlowMask = "#0.000000";
constexpr int kLevelBox = 8, kSizeBox = 6, kFlowBox = 9;
// The weir widths the redisplay keeps (a rectangular weir up to 500 m, a trapezoidal one up to 100 m)
// need one digit more than "#0.000" gives.
constexpr int kWeirWidthBox = 7;

// The soil conductivity the redisplay keeps on this sheet (0..10 m/hr), and the refusal of the rest.
constexpr SheetKeptRange kPondKeptSoilKo{NumericRange::Between(0.0, 10.0), 0.0};
// Goes to the unshown boxes together with the range above, as the text of its refusal; the limit
// of 10 is written in both, so they have to change together.
const char* const kPondSoilKoKeptMessage = "土壌の飽和透水係数(m/hr)≦10の範囲の数値を入力のこと";

// Shown in place of the ordinary range text when a circular orifice's C1 is refused at or above
// the bound below.
constexpr const char* kCircularC1Mie = "三重県基準は円形オリフィスには対応していません";
constexpr double kMieCodeFrom = 9.0;

// For indices already known to be 0 or more: a −1 would turn into a huge subscript.
std::size_t U(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// The position in the array is the kind's list index, which printerprint() uses as a subscript, so
// the entries must stay in the order of the kind list. The names are the frames it hides and
// shows.
const std::array<PondKindFrame, kPondKindListLast + 1>& PondKindFrames()
{
    static const std::array<PondKindFrame, kPondKindListLast + 1> frames = {{
        {"Frame14", "静岡県榊野市指導によるオリフィス"},
        {"Frame4", "矩形オリフィス"},
        {"Frame5", "円形オリフィス"},
        {"Frame6", "ポンプ"},
        {"Frame15", "矩形堰(洪水吐)"},
        {"Frame8", "台形堰(洪水吐のみ)"},
    }};
    return frames;
}

// Rows are grouped by kind, and fields() builds its boxes in this order. One column number serves
// the same quantity in several kinds: the weir coefficient C2 is column 9 in five of the panels,
// and a kind's own limits come from the pair of column and kind code. The Enter chain stays within
// a panel; its last box has an empty next.
const std::vector<PondPanelField>& PondPanelFields()
{
    static const std::vector<PondPanelField> fields = {
        {0, "Text60", "Label100", "敷高HL(m) (同敷高可)", 1, kLevelMask, kLevelBox, "", "Text61"},
        {0, "Text61", "Label101", "放流施設名", 2, "", 20, "", "Text62"},
        {0, "Text62", "Label102", "呑口幅BL(m)", 4, kSizeMask, kSizeBox, "呑口幅BL(m)＞0の範囲の数値を入力のこと", "Text63"},
        {0, "Text63", "Label103", "雨降中の呑口高さDL(m)", 5, kSizeMask, kSizeBox,
         "雨降中の呑口高さDL(m)＞0の範囲の数値を入力のこと", "Text64"},
        {0, "Text64", "Label104", "雨降後の呑口高さDL2(m)", 6, kSizeMask, kSizeBox,
         "雨降後の呑口高さDL2(m)＞0の範囲の数値を入力のこと", "Text65"},
        {0, "Text65", "Label105", "オリフィスの流量係数(C1)", 8, kSizeMask, kSizeBox,
         "オリフィスの流量係数(C1)＞0の範囲の数値を入力のこと", "Text66"},
        {0, "Text66", "Label106", "堰の流量係数(C2)", 9, kSizeMask, kSizeBox, "堰の流量係数(C2)＞0の範囲の数値を入力のこと", ""},
        {1, "Text7", "Label107", "敷高HL(m)　(同敷高可)", 1, kLevelMask, kLevelBox, "", "Text8"},
        {1, "Text8", "Label108", "放流施設名", 2, "", 20, "", "Text9"},
        {1, "Text9", "Label109", "呑口断面幅BL(m)", 4, kSizeMask, kSizeBox, "呑口幅BL(m)＞0の範囲の数値を入力のこと", "Text10"},
        {1, "Text10", "Label110", "呑口断面高さDL(m)", 5, kSizeMask, kSizeBox, "呑口断面高さDL(m)＞0の範囲の数値を入力のこと",
         "Text11"},
        {1, "Text11", "Label61", "オリフィスの流量係数(C1)", 8, kSizeMask, kSizeBox,
         "オリフィスの流量係数(C1)＞0の範囲の数値を入力のこと", "Text12"},
        {1, "Text12", "Label111", "堰の流量係数(C2)   一般にC2=1.8", 9, kSizeMask, kSizeBox,
         "堰の流量係数(C2)＞0の範囲の数値を入力のこと", ""},
        {2, "Text13", "Label112", "敷高HL(m)　(同敷高可)", 1, kLevelMask, kLevelBox, "", "Text14"},
        {2, "Text14", "Label113", "放流施設名", 2, "", 20, "", "Text15"},
        {2, "Text15", "Label114", "呑口断面径(直径)R(m)", 7, kSizeMask, kSizeBox, "呑口幅BL(m)＞0の範囲の数値を入力のこと", "Text16"},
        {2, "Text16", "Label115", "オリフィスの流量係数(C1)   一般にC1=0.6", 8, kSizeMask, kSizeBox,
         "オリフィスの流量係数(C1)＞0の範囲の数値を入力のこと", "Text17"},
        {2, "Text17", "Label64", "堰の流量係数(C2)", 9, kSizeMask, kSizeBox, "堰の流量係数(C2)＞0の範囲の数値を入力のこと", ""},
        {3, "Text18", "Label116", "ポンプ開始敷高HL(m)", 1, kLevelMask, kLevelBox, "", "Text19"},
        {3, "Text19", "Label117", "放流施設名", 2, "", 20, "", "Text20"},
        {3, "Text20", "Label118", "ポンプ停止敷高Hu(m)", 10, kLevelMask, kLevelBox, "", "Text21"},
        {3, "Text21", "Label119", "ポンプ仕事量Qo(m³/s)", 11, kFlowMask, kFlowBox, "", ""},
        {4, "Text1", "Label138", "敷高HL(m) (同敷高可)", 1, kLevelMask, kLevelBox, "", "Text2"},
        {4, "Text2", "Label139", "放流施設名", 2, "", 20, "", "Text3"},
        {4, "Text3", "Label140", "堰断面幅BL(m)", 12, kSizeMask, kWeirWidthBox, "堰断面幅BL(m)＞0の範囲の数値を入力のこと", "Text4"},
        {4, "Text4", "Label141", "堰断面高さDL(m)", 13, kSizeMask, kSizeBox, "堰断面高さDL(m)＞0の範囲の数値を入力のこと", "Text5"},
        {4, "Text5", "Label142", "堰の流量係数(C2)   一般にC2=1.8", 9, kSizeMask, kSizeBox,
         "堰の流量係数(C2)＞0の範囲の数値を入力のこと", ""},
        {5, "Text24", "Label132", "敷高HL(m)　(同敷高可)", 1, kLevelMask, kLevelBox, "", "Text25"},
        {5, "Text25", "Label133", "放流施設名", 2, "", 20, "", "Text26"},
        {5, "Text26", "Label134", "下幅BL(m)", 14, kSizeMask, kWeirWidthBox, "下幅BL(m)＞0の範囲の数値を入力のこと", "Text27"},
        {5, "Text27", "Label135", "高さDL(m)", 15, kSizeMask, kSizeBox, "高さDL(m)＞0の範囲の数値を入力のこと", "Text28"},
        {5, "Text28", "Label136", "堰の流量係数(C2=0.6～0.66)", 9, kSizeMask, kSizeBox,
         "堰の流量係数(C2)＞0の範囲の数値を入力のこと", "Text29"},
        {5, "Text29", "Label137", "法勾配(1:m2)  １：", 16, kSizeMask, kSizeBox, "", ""},
    };
    return fields;
}

PondOutletSheet::PondOutletSheet(Model& m, Prompt& prompt)
    // the kind list's index starts at 0 and is kept from one use of the sheet to the next, as the
    // old form kept it
    : TwoTankSheet(m, prompt, &Model::OutletName, kPondSheetCase, 0), unshown_(unshownOnThis())
{
}

// The hooks inside unshown_ hold the address of the object that built them, so they are built anew
// here and not taken from the moved sheet. Rows returned by fields() hold such an address too: ask
// for them once the sheet has reached its final place.
PondOutletSheet::PondOutletSheet(PondOutletSheet&& other) : TwoTankSheet(std::move(other)), unshown_(unshownOnThis())
{
}

SheetFields PondOutletSheet::unshownOnThis()
{
    // The slot and position are read when a hook is called, not when it is built, so one
    // SheetFields follows the grid from facility to facility. The redisplay after a change is this
    // sheet's own hyoji().
    return SheetFields(m_, prompt_,
                       SheetFieldHooks{[this] { return slot_; }, [this] { return pos_; }, [this] { hyoji(false); },
                                       [] { return kPondSheetCase; }, kPondKeptSoilKo, kPondSoilKoKeptMessage});
}

const std::vector<int>& PondOutletSheet::UnshownPanelKinds()
{
    // None of these kinds has a frame in PondKindFrames(). The order decides the order of the rows
    // in unshownFields(), where the first kind to name a box places it.
    static const std::vector<int> kinds = {kOutletConstInfil, kOutletTrench,    kOutletBottom,    kOutletInfilPond,
                                           kOutletCylBasin,   kOutletRectBasin, kOutletLargeInfil};
    return kinds;
}

FieldRows PondOutletSheet::unshownFields()
{
    // Several kinds may use the same box, so names are gathered without repeats: kinds with boxes
    // A, B and B, C give A, B, C. Boxes of the Name family are left out, as fields() leaves out
    // the name column.
    std::vector<std::string> names;
    for (int kind : UnshownPanelKinds())
        for (const SheetFieldInfo& f : SheetFields::FrameFields(kind))
            if (f.family != SheetFieldFamily::Name && std::find(names.begin(), names.end(), f.name) == names.end())
                names.push_back(f.name);
    FieldRows rows;
    for (const std::string& name : names) rows.push_back(unshown_.field(name));
    return rows;
}

// --- The panel's boxes ----------------------------------------------------------------------------

FieldRows PondOutletSheet::fields()
{
    // Builds one row per numeric entry of the panel table: a typing rule, a getter and setter on
    // the model, and the Enter target. The lambdas hold this sheet's address, so the rows must not
    // outlive it.
    FieldRows rows;
    for (const PondPanelField& f : PondPanelFields()) {
        // Column 2 is the facility's name, a text to which the numeric rule, getter and setter
        // below do not apply.
        if (f.col == 2) continue;
        const int col = f.col;
        // The table gives the kind's place in the list, while the range lookup and the comparisons
        // below need its stored code.
        const int kind = PondKinds()[U(f.index)].code;
        NumericRule rule{std::string(f.mask)};
        rule.setTypingLimit(f.width);
        const std::string positive = f.positiveMessage;
        // The sill has one range whatever the kind. Other columns are looked up by column and
        // kind, and one without a range keeps just its mask and typing limit.
        if (col == 1) {
            rule.refuseUnless([](double v) { return kOutletSillRange.holds(v); }, std::string(kOutletSillRange.message));
        } else if (const auto range = PondCellRange(col, kind)) {
            // 0 and below with the field's own text, then what the redisplay would replace with the
            // range's text; a circular orifice's 三重県 code (9 and above) with its own.
            const NumericRange kept = range->kept;
            // Copied because the lambdas below run long after this pass of the loop, when the
            // looked-up range is gone.
            const std::string keptMessage = range->message;
            // These flags are fixed per box, as a box belongs to one kind. The model settings they
            // are combined with are read inside the lambdas, so a change of setting takes effect
            // without rebuilding the rows.
            const bool circularC1 = kind == kOutletCircOrifice && col == 8;
            const bool rectC1 = kind == kOutletRectOrifice && col == 8;
            const bool circularC2 = kind == kOutletCircOrifice && col == 9;
            // The order counts: 0 and below go first, then the two 三重県 codes of a rectangular
            // orifice pass although the range might not hold them, and only while that flow
            // formula is chosen. The range decides the rest. Writing !(v > 0) rather than v <= 0
            // also turns away a NaN.
            auto accepts = [this, kept, rectC1, positive](double v) {
                if (!positive.empty() && !(v > 0)) return false;
                if (rectC1 && m_.MieFlowFormula == 1 && (v == kSintoMieC1Varying || v == kSintoMieC1Fixed)) return true;
                return kept.contains(v);
            };
            // Tests in the same order as the acceptance above, so that the text names the test
            // that failed. For a circular orifice's C1, a refused 0 gets the field's own text, a
            // refused 9 the 三重県 text, and another refused value the range's text.
            auto message = [this, positive, keptMessage, circularC1, circularC2](double v) -> std::string {
                if (!positive.empty() && !(v > 0)) {
                    // The same setting switches the caption of this box in printerprint(), so the
                    // message and the label speak of the same coefficient.
                    if (circularC2 && m_.CircularOrificeCalc == kCircularAsCircle)
                        return "微小オリフィスの流量係数(C2)＞0の範囲の数値を入力のこと";
                    return positive;
                }
                if (circularC1 && v >= kMieCodeFrom) return kCircularC1Mie;
                return keptMessage;
            };
            rule.refuseUnless(accepts, NumericRule::Composer(message));
        }
        // The value of the shown facility's column; a store only of a text changed since it was shown.
        auto get = [this, col]() -> double {
            // The slot is worked out at each call, so the box shows the facility current at that
            // moment, also after a change of stage, pond or position.
            const SheetSlot s = PondSheetSlot(m_, slot_, kPondSheetCase);
            return SheetColumnNumber(s, col);
        };
        // The sill, C1 and the pump's rate are declared as doubles, the other columns as singles.
        // The difference is real: a single holds 0.6 as about 0.60000002.
        const bool isDouble = col == 1 || col == 8 || col == 11;
        // The getter reads by slot but the store goes by grid position, so slot_ and pos_ must
        // stand for the same facility when a box is left.
        auto set = [this, col](double v) { PondStoreNumber(m_, pos_, col, v); };
        FieldCell cell = StoreOnlyChanged({get, set, isDouble ? NumericStorage::Double : NumericStorage::Single}, rule);
        FieldRow row{f.field, rule, std::move(cell)};
        row.next = f.next;
        row.fallback = kSheetNextButton;
        rows.push_back(std::move(row).onLeft([this] { hyoji(false); }));
        // Set on the stored row, because the local one has been moved from.
        rows.back().refocus = false;
    }
    return rows;
}

// --- Loading --------------------------------------------------------------------------------------

void PondOutletSheet::load()
{
    // Fixed captions come first, then the tool's result, the model's load, the cursor and the kind
    // check; showLoaded() is last so that it shows what those steps left.
    state_.setText("Label1", std::string(kTankSheetTitle));
    state_.setText("Label35", std::string(kPondSheetSection));
    state_.setText("Label37", std::string(kPondOneFacility));
    state_.hide("Frame1");
    state_.show("Frame3");
    state_.setText("Command20", "前画面");
    // Back from the inlet-section tool, the section it computed beside its button.
    if (m_.ReturnContext == kReturnFromInletTool) {
        // A rectangle needs two figures, any other shape one. A height of 0.5 and a width of 0.6
        // read 縦0.500 and 横0.600; otherwise φ0.500 stands alone, and the width label is filled but
        // hidden.
        const bool rect = m_.InletSectionShape == kInletRectangle;
        state_.setText("Label34", (rect ? "縦" : "φ") + FormatR(m_.InletHeight, "##0.000"));
        state_.show("Label34");
        state_.setText("Label36", "横" + FormatR(m_.InletWidth, "##0.000"));
        state_.show("Label36", rect);
    } else {
        state_.hide("Label34");
        state_.hide("Label36");
    }
    // Used up here, so that a later load that does not come from the tool hides the two labels
    // again.
    m_.ReturnContext = 0;

    if (LoadPondSheet(m_)) prompt_.message(std::string(kPondOneFacility), "");
    startAtFirst();
    // The flap gate's kind as the kind box would take it: a weir there is refused.
    const int16_t k = m_.OutletShape(m_.CurStage, m_.CurPond, 1, kPondSheetCase);
    // Done before showLoaded(), so the panel and grid show the outcome of this check. The position
    // is 1, the flap gate's, where startAtFirst() has just put the sheet.
    if (k == kOutletRectWeir || k == kOutletTrapWeir) {
        int index = kindIndex_;
        if (const auto refusal = PondChooseKindInCombo(m_, 1, index, index)) prompt_.message(*refusal, "");
        kindIndex_ = index;
    }
    showLoaded();
}

void PondOutletSheet::normalise()
{
    // Without a returned index the sheet keeps the kind index it had.
    if (const auto index = PondNormaliseKind(m_, slot_)) kindIndex_ = *index;
}

// --- Redisplays -----------------------------------------------------------------------------------

std::optional<SintoRowTexts> PondOutletSheet::rowTexts(int pos) { return PondDrawPosition(m_, pos, prompt_); }

// Printerprint's panel part: the number label, the kind's frame with its captions.
void PondOutletSheet::printerprint()
{
    state_.setText("Label54", "No" + std::to_string(pos_));
    // All frames are hidden before one is shown, so a kind without a panel, which returns early
    // below, leaves none of the previous facility's boxes in view.
    for (const PondKindFrame& f : PondKindFrames()) state_.hide(f.name);
    state_.hide("Frame1");
    state_.setText("Label64", std::string(m_.CircularOrificeCalc == kCircularAsCircle ? kSintoC2Small : kSintoC2Weir));
    const int k = m_.OutletShape(m_.CurStage, m_.CurPond, slot_, kPondSheetCase);
    // Runs before the early return, because the kinds that need these defaults are ones without a
    // panel here.
    fillDefaults(k);
    const auto index = PondKindIndex(k);
    // Also guards the subscript below: the overflow weir, for one, has an index but no frame.
    if (!index || *index > kPondKindListLast) return;
    state_.show(PondKindFrames()[U(*index)].name);
    ShowSintoMieFrame(state_, m_, k);
}

// Hyoji1's defaults of the infiltrating kinds the sheet shows no panel for: a large facility's faces
// 1 unless 1 or 2, and the influence coefficients Cw and Cm 0.9 where 0.
void PondOutletSheet::fillDefaults(int kind)
{
    if (kind == kOutletLargeInfil) {
        // A reference into the model, so the correction is stored and not just shown: 0 or 3
        // becomes 1, while 2 stays.
        int32_t& faces = m_.OutletInfilPos(m_.CurStage, m_.CurPond, slot_, kPondSheetCase);
        if (faces != 1 && faces != 2) faces = 1;
    }
    FillInfluenceDefaults(PondSheetSlot(m_, slot_, kPondSheetCase), kind);
}

void PondOutletSheet::drawSheetPage(report::PageCanvas& canvas)
{
    const int st = m_.CurStage, p = m_.CurPond;
    const int k = m_.OutletShape(st, p, slot_, kPondSheetCase);
    const auto index = PondKindIndex(k);
    // Three ways to have a sketch: a kind of the combo's list, the overflow weir beyond it, or an
    // infiltrating kind with a page of its own. Anything else becomes −1, which still makes a page
    // but an empty one.
    const bool drawn = (index && (*index <= kPondKindListLast || *index == kPondOverflowIndex)) ||
                       report::HasInfiltrationPage(k);
    const int kind = drawn ? k : -1;
    // the overflow weir's figure draws the tank's orifice and the pond's gate
    const std::pair<int, int> shapes = weirFigureShapes();
    const int tankShape = shapes.first, gateShape = shapes.second;
    const int pos = pos_;
    // the print settings of the next report are those before the sketch
    const float top = m_.MarginTopMm, bottom = m_.MarginBottomMm, left = m_.MarginLeftMm, right = m_.MarginRightMm;
    // Every value saved here has its counterpart in the block after the drawing. A print setting
    // that a sketch newly changes has to be added in both places, or it reaches the next report.
    const float printTop = m_.PrintTopMm, printLeft = m_.PrintLeftMm, printRight = m_.PrintRightMm,
                printBottom = m_.PrintBottomMm, printWidth = m_.PrintWidthMm;
    const auto lines = m_.LinesPerPage;
    const auto chars = m_.CharsPerLine;
    const auto counter = m_.PageCounter;
    const auto lineNo = m_.PrintLineNo;
    const auto fontIndex = m_.PrinterFontIndex;
    const float scale = static_cast<float>(scale_);
    // a pump is drawn beside the inflow tank, whose orifice is the tank's first facility
    const int tankOpening = m_.TankOutletKind.get(m_.CurStage, m_.CurPond, 1, 1);
    // Captures copies of the locals, so the sketch uses the kind, scale and position read before
    // the page was started.
    PrintSheetPage(m_, canvas, [=](report::PagePrinter& pp) {
        switch (kind) {
        case kOutletPump: {
            report::FacilityPageArgs args{.mode = tankOpening, .scale = scale, .x = 0, .y = 0, .height = 0, .facility = 0};
            report::PrintPumpPageTwoTank(pp, args);
            break;
        }
        case kOutletRectOrifice:
        case kOutletCircOrifice:
            // the flap gate's own opening is drawn by its kind
            report::PrintInflowTankPage(pp, report::kTankFigureFacility, report::kTankPageGate, 0,
                                        kind == kOutletCircOrifice ? report::kTankShapeCircle : report::kTankShapeRect,
                                        scale, 0, 0, kPondSketchTextMm, pos, kPondSheetCase);
            break;
        // The one case that needs both shapes, since this figure shows the tank's orifice and the
        // pond's gate together.
        case kOutletTankWeir:
            report::PrintInflowTankPage(pp, report::kTankFigureFacility, report::kTankPageWeir, tankShape, gateShape,
                                        scale, 0, 0, kPondSketchTextMm, pos, kPondSheetCase);
            break;
        // Kept apart from the default, which would otherwise try to sketch a kind of −1.
        case -1: break;
        default:
            // The weirs of the list and the infiltrating kinds arrive here. The facility sketch is
            // tried first, and its false passes the kind on to the infiltration sketches.
            if (!report::PrintFacilitySheetSketch(pp, kind, scale)) report::PrintInfiltrationSheetSketch(pp, kind, scale);
            break;
        }
    });
    // Puts back the values read before the drawing; see the saving block above.
    m_.MarginTopMm = top, m_.MarginBottomMm = bottom, m_.MarginLeftMm = left, m_.MarginRightMm = right;
    m_.PrintTopMm = printTop, m_.PrintLeftMm = printLeft, m_.PrintRightMm = printRight, m_.PrintBottomMm = printBottom;
    m_.PrintWidthMm = printWidth;
    m_.LinesPerPage = lines;
    m_.CharsPerLine = chars;
    m_.PageCounter = counter;
    m_.PrintLineNo = lineNo;
    m_.PrinterFontIndex = fontIndex;
}

int PondOutletSheet::kindComboIndex() const
{
    const int k = m_.OutletShape(m_.CurStage, m_.CurPond, slot_, kPondSheetCase);
    const auto index = PondKindIndex(k);
    if (!index || *index > kPondKindListLast) return -1;
    // The combo may start further down the kind list, so its entries are offset: with a first
    // index of 1, list index 3 is entry 2, and index 0 gives −1, no selection. chooseKind() adds
    // the same offset back.
    const int entry = *index - PondFirstKindIndex(m_);
    return entry >= 0 ? entry : -1;
}

int PondOutletSheet::headingKind() const
{
    const int k = m_.OutletShape(m_.CurStage, m_.CurPond, slot_, kPondSheetCase);
    // The stored kind is returned as it stands, without the combo's offset; the bounds keep a code
    // outside the kinds from being used as a heading's index.
    return k >= 0 && k < kSintoKindCount ? k : -1;
}

// --- Grid ----------------------------------------------------------------------------------------

TwoTankSheet::CellCommit PondOutletSheet::storeCell(int pos, int col, const std::string& text)
{
    PondCommit r = PondCommitCell(m_, pos, col, text, kindIndex_);
    return {std::move(r.cellText), std::move(r.message), r.beep};
}

// --- Combos ---------------------------------------------------------------------------------------

void PondOutletSheet::chooseKind(int entry)
{
    const int index = entry + PondFirstKindIndex(m_);
    // A refusal does not end the method: the panel and row are redrawn either way, so the screen
    // returns to the kind the model holds.
    if (const auto refusal = PondChooseKindInCombo(m_, pos_, index, kindIndex_)) prompt_.message(*refusal, "");
    printerprint();
    hyoji(false);
}

void PondOutletSheet::chooseScale(int entry)
{
    // Entries 0 to 2 give scales 1 to 3; a combo without a selection (−1) gives 1. Just the panel
    // and its sketch depend on the scale, so the grid row is not redisplayed.
    scale_ = std::clamp(entry + 1, 1, 3);
    printerprint();
}

// --- Row commands ---------------------------------------------------------------------------------

void PondOutletSheet::insertRow() { prompt_.message(std::string(kPondOneFacility), ""); }

// Like insertRow(), it answers with the message and leaves the model and the grid as they are.
void PondOutletSheet::deleteRow() { prompt_.message(std::string(kPondOneFacility), ""); }

void PondOutletSheet::clearValues()
{
    // Any answer but yes leaves before the model is touched. After clearing, the whole grid is
    // redrawn, and then the cursor goes to the first position.
    if (!prompt_.askYesNo(std::string(kPondClearQuestion), "")) return;
    PondClearValues(m_);
    redrawAll();
    cursorToFirst();
}

// --- Buttons --------------------------------------------------------------------------------------

std::optional<Route> PondOutletSheet::next()
{
    const PondCheck check = CheckPondSheet(m_);
    // Notices appear whether or not the check passes, and before the refusal. They do not hold the
    // user back; check.pass alone decides.
    for (const std::string& notice : check.notices) prompt_.message(notice, "");
    if (!check.pass) {
        prompt_.beep();
        prompt_.message(check.refusal, "");
        return std::nullopt;
    }
    return Route::next(kTwoTankLevelsScreen);
}

// Leaves without the check that next() makes, so an unfinished sheet can be left this way.
Route PondOutletSheet::back() const { return Route::back(kTankSheetScreen); }

Route PondOutletSheet::inletTool()
{
    // The tool's inputs are filled before the route is taken. The return mark set next is what
    // makes load() show the computed section when the user comes back.
    FillInletToolInputs(m_);
    m_.ReturnContext = kReturnFromInletTool;
    return Route::to(kInletToolScreen);
}

}  // namespace kelvo::gui
