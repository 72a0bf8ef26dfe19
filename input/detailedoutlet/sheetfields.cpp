// The input fields of the detailed outlet-facility sheet (see sheetfields.h).
#include "input/detailedoutlet/sheetfields.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/model/outlettables.h"

namespace kelvo::gui {

namespace {

// --- Masks and typing limits ---------------------------------------------------------------------
constexpr const char* kLevelMask = "###0.000";     // sills, levels and the longer lengths (m)
constexpr const char* kSizeMask = "#0.000";        // openings, heights and coefficients
constexpr const char* kFlowMask = "#0.000000";     // pump capacity, infiltration amount (m3/s)
constexpr const char* kKoMask = "#0.0000";         // soil conductivity ko (m/hr)
constexpr const char* kPorosityMask = "##0.0";     // porosity (%)
constexpr const char* kAreaMask = "######0.000";   // pond areas S1, S2 (㎡)
constexpr const char* kTrenchLengthMask = "####0.000";
constexpr const char* kCountMask = "#####0";       // number of basins N
constexpr const char* kCoefMask = "0.000";         // influence coefficients Cw, Cm
// A few boxes are wider than their mask: the formatted value is padded with blanks to the width.
constexpr int kWideSizeBox = 8;
constexpr int kCoefBox = 6;
// The weir widths the row redisplay keeps (rectangular weir up to 500 m, trapezoidal bottom up to
// 100 m) need one digit more than "#0.000" gives, so their boxes take seven characters.
constexpr int kWeirWidthBox = 7;

// The 三重県 flow formula's codes in the orifice coefficient C1.
constexpr double kMieCodeLow = 9.0;
constexpr double kMieCodeHigh = 9.9;

// Guideline limits that only warn.
constexpr float kTrenchWidthLow = 0.5f, kTrenchWidthHigh = 2.0f;  // W about 1.5 m
constexpr float kGuideHeight = 2.0f;                               // trench and basin D ≤ 2 m
constexpr double kPondBottomGuide = 400.0;                         // S1 ≥ 400 ㎡
constexpr float kCylDiameterLow = 0.2f, kCylDiameterHigh = 10.0f;  // 0.2 ≤ R < 10 m
constexpr float kSquareBasinWidth = 80.0f;                         // square basin W < 80 m
constexpr double kSquareBasinLength = 80.0, kRectBasinLength = 200.0;
constexpr float kLargeHeightGuide = 5.0f;                          // large facility D ≤ 5 m
constexpr double kLargeLengthGuide = 250.0, kLargeRatioGuide = 5.0;  // L ≤ 250 m, L/W ≤ 5

bool Positive(double v) { return v > 0; }

// A rule with the storage of its cell.
NumericRule Rule(const char* mask, NumericStorage storage, int width = 0)
{
    NumericRule rule(mask, storage);
    if (width > 0) rule.setTypingLimit(width);
    return rule;
}

// Refuses 0 and below with the sheet's text (on Enter `enterMessage` when it differs).
NumericRule& RefuseNotPositive(NumericRule& rule, std::string_view message, std::string_view enterMessage = {})
{
    return rule.refuseUnless(Positive, std::string(message), std::string(enterMessage));
}

// Refuses what the row redisplay would replace.
NumericRule& RefuseReplaced(NumericRule& rule, const SheetKeptRange& kept, std::string message)
{
    return rule.refuseUnless([kept](double v) { return !kept.replaces(v); }, std::move(message));
}

// Refuses 0 and below with the sheet's text (`enterMessage` on Enter when not empty) and what the
// row redisplay would replace with its range's text, as one check: a number too wide for the box,
// refused before it is stored with the first check's text, gets the range's text as well.
NumericRule& RefusePositiveKept(NumericRule& rule, std::string_view message, std::string_view enterMessage,
                                const SheetKeptRange& kept, const std::string& keptMessage)
{
    auto text = [keptMessage](std::string positive) {
        return [keptMessage, positive = std::move(positive)](double v) { return v > 0 ? keptMessage : positive; };
    };
    return rule.refuseUnless([kept](double v) { return v > 0 && !kept.replaces(v); }, text(std::string(message)),
                             text(std::string(enterMessage.empty() ? message : enterMessage)));
}
NumericRule& RefusePositiveKept(NumericRule& rule, std::string_view message, const SheetKeptRange& kept,
                                const std::string& keptMessage)
{
    return RefusePositiveKept(rule, message, {}, kept, keptMessage);
}

// Square basin: the length, taken to single precision, equals the width exactly.
bool SquareBasin(double length, float width) { return static_cast<float>(length) == width; }

// --- The frames in Enter order ----------------------------------------------------------------------
struct FrameField {
    const char* name;
    SheetFieldFamily family;
};

using F = SheetFieldFamily;
const std::vector<FrameField>& FrameOf(int kind)
{
    static const std::array<std::vector<FrameField>, 13> frames = {{
        /* 0 */ {{"Text60", F::Sill}, {"Text61", F::Name}, {"Text62", F::Number}, {"Text63", F::Number},
                 {"Text64", F::Number}, {"Text65", F::Number}, {"Text66", F::Number}},
        /* 1 */ {{"Text7", F::Sill}, {"Text8", F::Name}, {"Text9", F::Number}, {"Text10", F::Number},
                 {"Text11", F::Number}, {"Text12", F::Number}},
        /* 2 */ {{"Text13", F::Sill}, {"Text14", F::Name}, {"Text15", F::Number}, {"Text16", F::Number},
                 {"Text17", F::Number}},
        /* 3 */ {{"Text57", F::Sill}, {"Text58", F::Name}, {"Text59", F::Number}},
        /* 4 */ {{"Text18", F::Sill}, {"Text19", F::Name}, {"Text20", F::Number}, {"Text21", F::Number}},
        /* 5 */ {{"Text35", F::Sill}, {"Text36", F::Name}, {"Text37", F::Number}, {"Text38", F::Number},
                 {"Text39", F::Number}, {"Text40", F::Number}, {"Text41", F::Number}},
        /* 6 */ {{"Text22", F::Sill}, {"Text23", F::Name}},
        /* 7 */ {{"Text24", F::Sill}, {"Text25", F::Name}, {"Text26", F::Number}, {"Text27", F::Number},
                 {"Text28", F::Number}, {"Text29", F::Number}},
        /* 8 */ {{"Text1", F::Sill}, {"Text2", F::Name}, {"Text3", F::Number}, {"Text4", F::Number},
                 {"Text5", F::Number}},
        /* 9 */ {{"Text30", F::Sill}, {"Text31", F::Name}, {"Text32", F::Number}, {"Text67", F::Number},
                 {"Text75", F::Number}, {"Text33", F::Number}, {"Text34", F::Number}},
        /* 10 */ {{"Text42", F::Sill}, {"Text43", F::Name}, {"Text44", F::Number}, {"Text45", F::Number},
                  {"Text46", F::Number}, {"Text47", F::Number}, {"Text48", F::Number}},
        /* 11 */ {{"Text49", F::Sill}, {"Text50", F::Name}, {"Text51", F::Number}, {"Text52", F::Number},
                  {"Text53", F::Number}, {"Text54", F::Number}, {"Text55", F::Number}, {"Text56", F::Number}},
        /* 12 */ {{"Text68", F::Sill}, {"Text69", F::Name}, {"Text70", F::Number}, {"Text71", F::Number},
                  {"Text72", F::Number}, {"Text73", F::Number}, {"Text74", F::Number}},
    }};
    static const std::vector<FrameField> none;
    if (kind < 0 || kind >= static_cast<int>(frames.size())) return none;
    return frames[static_cast<size_t>(kind)];
}

// The influence coefficients follow these kinds' frames.
bool HasInfluenceCoefficients(int kind)
{
    return IsStoringInfiltrationKind(kind);
}

// Where Enter leads from `name`: the next field of its frame (the influence coefficients after an
// infiltration frame), or "" for the button "次画面" directly.
std::string NextInFrame(std::string_view name)
{
    for (int kind = 0; kind <= kOutletLargeInfil; ++kind) {
        const auto& frame = FrameOf(kind);
        for (size_t i = 0; i < frame.size(); ++i) {
            if (name != frame[i].name) continue;
            if (i + 1 < frame.size()) return frame[i + 1].name;
            return HasInfluenceCoefficients(kind) ? "Text76" : "";
        }
    }
    if (name == "Text76") return "Text77";
    return "";
}

}  // namespace

FieldCell StoreOnlyChanged(FieldCell cell, NumericRule rule)
{
    rule.setStorage(cell.storage);
    cell.set = [get = cell.get, set = std::move(cell.set), rule = std::move(rule)](double typed) {
        if (typed == rule.toStorage(NumericRule::Parse(rule.display(get())))) return;
        set(typed);
    };
    return cell;
}

// --- SheetFields -------------------------------------------------------------------------------------

SheetFields::SheetFields(Model& m, Prompt& prompt, SheetFieldHooks hooks)
    : m_(m), prompt_(prompt), hooks_(std::move(hooks))
{
}

int SheetFields::st() const { return m_.CurStage; }
int SheetFields::p() const { return m_.CurPond; }
int SheetFields::slot() const { return hooks_.slot ? hooks_.slot() : 1; }
int SheetFields::sec() const { return hooks_.section ? hooks_.section() : m_.SectionCase; }

FieldRows SheetFields::fields()
{
    auto here = [this] { return std::array{st(), p(), slot(), sec()}; };
    auto sillHere = [this] { return std::array{st(), p(), slot()}; };
    auto redisplay = [this] {
        if (hooks_.redisplay) hooks_.redisplay();
    };
    // The values of the facility shown, read when a check runs.
    auto bl = [this] { return m_.OutletBL(st(), p(), slot(), sec()); };
    auto c1 = [this] { return m_.OutletC1(st(), p(), slot(), sec()); };
    auto circularAsOrifice = [this] { return m_.CircularOrificeCalc == kCircularAsCircle; };

    FieldRows rows;
    // A numeric box: its rule, its cell (stored only when changed), Enter to the next field of its
    // frame when that is shown, else to "次画面"; leaving an accepted value redisplays the row.
    auto add = [&](const char* name, NumericRule rule, FieldCell cell) -> FieldRow& {
        const std::string next = NextInFrame(name);
        cell = StoreOnlyChanged(std::move(cell), rule);
        rows.push_back(FieldRow(name, std::move(rule), std::move(cell))
                           .enterTo(next.empty() ? kSheetNextButton : next, kSheetNextButton)
                           .onLeft(redisplay)
                           .refocusOnRefusal(false));
        return rows.back();
    };
    auto sill = [&](const char* name) {
        add(name, Rule(kLevelMask, NumericStorage::Double), BindCell(m_.OutletSill, sillHere));
    };
    auto number = [&](const char* name, NumericRule rule, auto& table) -> FieldRow& {
        return add(name, std::move(rule), BindCell(table, here));
    };
    // Soil conductivity and porosity of the infiltration frames.
    auto ko = [&](const char* name) {
        NumericRule r = Rule(kKoMask, NumericStorage::Single);
        RefusePositiveKept(r, kSoilKoRange.message, hooks_.soilKoKept, hooks_.soilKoKeptMessage);
        number(name, std::move(r), m_.OutletC2);
    };
    auto porosity = [&](const char* name) {
        NumericRule r = Rule(kPorosityMask, NumericStorage::Single);
        RefusePositiveKept(r, kPorosityPercentRange.message, kKeptPorosity, kPorosityKeptMessage);
        number(name, std::move(r), m_.OutletM2);
    };
    // Number of basins: a whole number of at least 1.
    auto basinCount = [&](const char* name) {
        NumericRule r = Rule(kCountMask, NumericStorage::Single);
        r.refuseUnless([](double v) { return v >= 1 && v == std::floor(v); },
                       [](double v) { return v > 0 ? kBasinCountWholeMessage : std::string(kBasinCountRange.message); });
        number(name, std::move(r), m_.OutletLenN);
    };

    // --- Rectangular weir (spillway), kind 8: Text1 .. Text5 ---
    sill("Text1");
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single, kWeirWidthBox);
        RefusePositiveKept(r, kWeirWidthRange.message, kKeptRectWeirWidth, kRectWeirWidthKeptMessage);
        number("Text3", std::move(r), m_.OutletBL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kWeirHeightRange.message, kKeptRectWeirHeight, kRectWeirHeightKeptMessage);
        number("Text4", std::move(r), m_.OutletDL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kWeirC2Range.message, kKeptWeirC2, kWeirC2KeptMessage);
        number("Text5", std::move(r), m_.OutletC2);
    }

    // --- Rectangular orifice, kind 1: Text7 .. Text12 ---
    sill("Text7");
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kOrificeWidthRange.message, kKeptRectOrificeSize, kRectOrificeWidthKeptMessage);
        number("Text9", std::move(r), m_.OutletBL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kOrificeHeightRange.message, kKeptRectOrificeSize, kRectOrificeHeightKeptMessage);
        number("Text10", std::move(r), m_.OutletDL);
    }
    {
        // With the 三重県 flow formula C1 also takes its codes 9 and 9.9 and is kept as typed;
        // without it those codes are no coefficient, and C1 is kept only up to 1.
        NumericRule r = Rule(kSizeMask, NumericStorage::Double);
        auto mieCode = [](double v) { return v == kMieCodeLow || v == kMieCodeHigh; };
        r.refuseUnless(
            [this, mieCode](double v) {
                return v > 0 && (m_.MieFlowFormula == 1 || (!mieCode(v) && !kKeptRectOrificeC1.replaces(v)));
            },
            [this, mieCode](double v) {
                if (!(v > 0) || m_.MieFlowFormula == 1) return std::string(kOrificeC1Range.message);
                return mieCode(v) ? std::string(kMieCodeWithoutFormula) : kOrificeC1KeptMessage;
            });
        number("Text11", std::move(r), m_.OutletC1);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kWeirC2Range.message, kKeptWeirC2, kWeirC2KeptMessage);
        number("Text12", std::move(r), m_.OutletC2);
    }

    // --- Circular orifice, kind 2: Text13 .. Text17 ---
    sill("Text13");
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kCircOrificeDiameterRange.message, kKeptCircOrificeDiameter, kCircOrificeDiameterKeptMessage);
        number("Text15", std::move(r), m_.OutletBL);
    }
    {
        // Enter checks C1 above 0 and within the kept range; the codes of the 三重県 formula (9 and
        // more) pass Enter and are refused as the box is left (before the redisplay).
        NumericRule r = Rule(kSizeMask, NumericStorage::Double);
        r.refuseUnless([](double v) { return v > 0 && (v >= kMieCodeLow || !kKeptCircOrificeC1.replaces(v)); },
                       [](double v) { return v > 0 ? kOrificeC1KeptMessage : std::string(kOrificeC1Range.message); });
        number("Text16", std::move(r), m_.OutletC1).left = [this, c1, redisplay] {
            if (c1() >= kMieCodeLow) {
                prompt_.beep();
                prompt_.message(std::string(kCircOrificeC1MieRange.message), "");
                return;
            }
            redisplay();
        };
    }
    {
        // C2 by the mode the circular orifice is computed in: 1 a weir coefficient (1..3),
        // 2 a small-orifice coefficient (above 0, at most 1).
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        r.refuseUnless(
            [circularAsOrifice](double v) {
                return v > 0 && !(circularAsOrifice() ? kKeptSmallOrificeC2 : kKeptWeirC2).replaces(v);
            },
            [circularAsOrifice](double v) {
                if (circularAsOrifice())
                    return v > 0 ? kSmallOrificeC2KeptMessage : std::string(kSmallOrificeC2Range.message);
                return v > 0 ? kWeirC2KeptMessage : std::string(kWeirC2Range.message);
            });
        number("Text17", std::move(r), m_.OutletC2);
    }

    // --- Pump, kind 4: Text18 .. Text21 ---
    sill("Text18");
    // The stop level is a level without a check (the row redisplay raises one below the start level).
    number("Text20", Rule(kLevelMask, NumericStorage::Single), m_.OutletDL);
    {
        NumericRule r = Rule(kFlowMask, NumericStorage::Double);
        RefuseNotPositive(r, kPumpCapacityRange.message);
        number("Text21", std::move(r), m_.OutletC1);
    }

    // --- Pond bottom without outlet, kind 6: Text22, Text23 ---
    sill("Text22");

    // --- Trapezoidal weir (spillway), kind 7: Text24 .. Text29 ---
    sill("Text24");
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single, kWeirWidthBox);
        RefusePositiveKept(r, kTrapWeirWidthRange.message, kKeptTrapWeirWidth, kTrapWeirWidthKeptMessage);
        number("Text26", std::move(r), m_.OutletBL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kTrapWeirHeightRange.message, kKeptTrapWeirHeight, kTrapWeirHeightKeptMessage);
        number("Text27", std::move(r), m_.OutletDL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kWeirC2Range.message, kKeptTrapWeirC2, kTrapWeirC2KeptMessage);
        number("Text28", std::move(r), m_.OutletC2);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefuseReplaced(r, kKeptTrapWeirSlope, kTrapWeirSlopeKeptMessage);
        number("Text29", std::move(r), m_.OutletM2);
    }

    // --- Infiltration pond, kind 9: Text30 .. Text34, Text67, Text75 ---
    sill("Text30");
    {
        // The height has no check of its own; only what the redisplay would replace is refused.
        NumericRule r = Rule(kLevelMask, NumericStorage::Single);
        RefuseReplaced(r, kKeptInfilPondHeight, std::string(kInfilPondHeightRange.message));
        number("Text32", std::move(r), m_.OutletDL);
    }
    {
        NumericRule r = Rule(kAreaMask, NumericStorage::Double);
        RefusePositiveKept(r, kInfilPondBottomRange.message, kInfilPondBottomEnterMessage, kKeptInfilPondArea, kInfilPondBottomKeptMessage);
        r.warnUnless([](double v) { return v >= kPondBottomGuide; }, kInfilPondBottomWarning);
        number("Text67", std::move(r), m_.OutletC1);
    }
    {
        // S2 is not below S1 (S1 taken to single precision, as S2 is held).
        NumericRule r = Rule(kAreaMask, NumericStorage::Single);
        r.refuseUnless([c1](double v) { return static_cast<double>(static_cast<float>(c1())) <= v; },
                       std::string(kInfilPondTopRange.message), kInfilPondTopEnterMessage);
        RefuseReplaced(r, kKeptInfilPondArea, kInfilPondTopKeptMessage);
        number("Text75", std::move(r), m_.OutletLenN);
    }
    ko("Text33");
    porosity("Text34");

    // --- Infiltration trench, kind 5: Text35 .. Text41 ---
    sill("Text35");
    {
        NumericRule r = Rule(kLevelMask, NumericStorage::Single);
        RefusePositiveKept(r, kTrenchWidthRange.message, kKeptTrenchWidth, kTrenchWidthKeptMessage);
        r.warnUnless([](double v) { return v >= kTrenchWidthLow && v <= kTrenchWidthHigh; }, kTrenchWidthWarning);
        number("Text37", std::move(r), m_.OutletBL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single, kWideSizeBox);
        RefusePositiveKept(r, kTrenchHeightLeaveMessage, kTrenchHeightRange.message, kKeptTrenchHeight, kTrenchHeightKeptMessage);
        r.warnUnless([](double v) { return v <= kGuideHeight; }, kTrenchHeightWarning);
        number("Text38", std::move(r), m_.OutletDL);
    }
    {
        NumericRule r = Rule(kTrenchLengthMask, NumericStorage::Single);
        RefuseNotPositive(r, kTrenchLengthRange.message);
        number("Text39", std::move(r), m_.OutletLenN);
    }
    ko("Text40");
    porosity("Text41");

    // --- Cylindrical infiltration basin, kind 10: Text42 .. Text48 ---
    sill("Text42");
    {
        NumericRule r = Rule(kLevelMask, NumericStorage::Single);
        RefusePositiveKept(r, kCylBasinDiameterRange.message, kKeptCylBasinDiameter, kCylBasinDiameterKeptMessage);
        r.warnUnless([](double v) { return v >= kCylDiameterLow && v <= kCylDiameterHigh; },
                     kCylBasinDiameterWarning);
        number("Text44", std::move(r), m_.OutletBL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kBasinHeightRange.message, kBasinHeightEnterMessage, kKeptBasinHeight, kBasinHeightKeptMessage);
        r.warnUnless([](double v) { return v <= kGuideHeight; }, kBasinHeightWarning);
        number("Text45", std::move(r), m_.OutletDL);
    }
    basinCount("Text46");
    ko("Text47");
    porosity("Text48");

    // --- Rectangular infiltration basin, kind 11: Text49 .. Text56 ---
    sill("Text49");
    {
        NumericRule r = Rule(kLevelMask, NumericStorage::Single);
        RefusePositiveKept(r, kRectBasinWidthRange.message, kKeptBasinWidth, kBasinWidthKeptMessage);
        r.warnUnless([](double v) { return v <= kSquareBasinWidth; }, kBasinWidthWarning);
        number("Text51", std::move(r), m_.OutletBL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single, kWideSizeBox);
        RefusePositiveKept(r, kBasinHeightRange.message, kKeptBasinHeight, kBasinHeightKeptMessage);
        r.warnUnless([](double v) { return v <= kGuideHeight; }, kBasinHeightWarning);
        number("Text52", std::move(r), m_.OutletDL);
    }
    {
        // The texts follow the basin's shape when the check runs: square when L equals W.
        NumericRule r = Rule(kLevelMask, NumericStorage::Double);
        r.refuseUnless([](double v) { return v > 0 && !kKeptRectBasinLength.replaces(v); },
                       [bl](double v) {
                           if (v > 0) return std::string(kRectBasinLengthRange.message);
                           return SquareBasin(v, bl()) ? kSquareBasinLengthMessage : kRectBasinLengthMessage;
                       });
        r.warnUnless([bl](double v) { return !SquareBasin(v, bl()) || v <= kSquareBasinLength; },
                     kSquareBasinLengthWarning);
        r.warnUnless([bl](double v) { return SquareBasin(v, bl()) || v <= kRectBasinLength; },
                     kRectBasinLengthWarning);
        number("Text53", std::move(r), m_.OutletC1);
    }
    basinCount("Text54");
    ko("Text55");
    porosity("Text56");

    // --- Constant-rate infiltration, kind 3: Text57 .. Text59 ---
    sill("Text57");
    {
        NumericRule r = Rule(kFlowMask, NumericStorage::Double);
        RefuseNotPositive(r, kConstInfilQoRange.message);
        number("Text59", std::move(r), m_.OutletC1);
    }

    // --- Orifice raised after the rain, kind 0: Text60 .. Text66 ---
    sill("Text60");
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kOrificeWidthRange.message, kKeptRaisedOrificeSize, kRaisedOrificeWidthKeptMessage);
        number("Text62", std::move(r), m_.OutletBL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kRaisedOrificeHeightRange.message, kKeptRaisedOrificeSize, kRaisedOrificeHeightKeptMessage);
        number("Text63", std::move(r), m_.OutletDL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kRaisedOrificeHeight2Range.message, kKeptRaisedOrificeSize, kRaisedOrificeHeight2KeptMessage);
        number("Text64", std::move(r), m_.OutletM2);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Double);
        RefusePositiveKept(r, kOrificeC1Range.message, kKeptRaisedOrificeC1, kRaisedOrificeC1KeptMessage);
        number("Text65", std::move(r), m_.OutletC1);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single);
        RefusePositiveKept(r, kWeirC2Range.message, kKeptWeirC2, kWeirC2KeptMessage);
        number("Text66", std::move(r), m_.OutletC2);
    }

    // --- Large storage-infiltration facility, kind 12: Text68 .. Text74 ---
    sill("Text68");
    {
        NumericRule r = Rule(kLevelMask, NumericStorage::Single);
        r.refuseOutside(kLargeInfilWidthRange.accepted, std::string(kLargeInfilWidthRange.message));
        number("Text70", std::move(r), m_.OutletBL);
    }
    {
        NumericRule r = Rule(kSizeMask, NumericStorage::Single, kWideSizeBox);
        RefusePositiveKept(r, kLargeInfilHeightRange.message, kKeptBasinHeight, kLargeInfilHeightKeptMessage);
        r.warnUnless([](double v) { return v <= kLargeHeightGuide; }, kLargeInfilHeightWarning);
        number("Text71", std::move(r), m_.OutletDL);
    }
    {
        // Two warnings may follow each other (the length, then the ratio L/W), so they are the
        // field's leaving step rather than rule warnings; the ratio needs a width above 0.
        NumericRule r = Rule(kLevelMask, NumericStorage::Double);
        RefusePositiveKept(r, kLargeInfilLengthRange.message, kKeptLargeInfilLength, kLargeInfilLengthKeptMessage);
        FieldRow& row = number("Text72", std::move(r), m_.OutletC1);
        row.left = [this, bl, c1, redisplay] {
            const double length = c1();
            if (length > kLargeLengthGuide) prompt_.message(kLargeInfilLengthWarning, "");
            const double width = bl();
            if (width > 0 && length / width > kLargeRatioGuide) {
                const int row = hooks_.row ? hooks_.row() : slot();
                prompt_.message(MessageText(kLargeInfilRatioHead, sec(), kLargeInfilRatioRow, row,
                                            kLargeInfilRatioTail),
                                "");
            }
            redisplay();
        };
        row.entered = [this] {
            return m_.OutletInfilPos(st(), p(), slot(), sec()) == kInfilPosAllAndBottom ? kFaceAllAndBottomOption
                                                                                        : kFaceBottomOption;
        };
    }
    ko("Text73");
    porosity("Text74");

    // --- Influence coefficients (kinds 5, 9..12): Text76, Text77 ---
    {
        NumericRule r = Rule(kCoefMask, NumericStorage::Single, kCoefBox);
        RefuseNotPositive(r, kGroundwaterCoefRange.message);
        number("Text76", std::move(r), m_.OutletCw);
    }
    {
        NumericRule r = Rule(kCoefMask, NumericStorage::Single, kCoefBox);
        RefuseNotPositive(r, kCloggingCoefRange.message);
        number("Text77", std::move(r), m_.OutletCm);
    }
    return rows;
}

FieldRow SheetFields::field(std::string_view name)
{
    FieldRows rows = fields();
    for (FieldRow& row : rows)
        if (row.name == name) return std::move(row);
    throw std::out_of_range("no numeric field " + std::string(name) + " on the outlet sheet");
}

std::vector<SheetNameRow> SheetFields::NameRows()
{
    std::vector<SheetNameRow> rows;
    for (int kind = 0; kind <= kOutletLargeInfil; ++kind)
        for (const FrameField& f : FrameOf(kind))
            if (f.family == SheetFieldFamily::Name) {
                const std::string next = NextInFrame(f.name);
                rows.push_back({f.name, next.empty() ? kSheetNextButton : next});
            }
    return rows;
}

std::string SheetFields::nameShown() const { return m_.OutletName(st(), p(), slot(), sec()); }

void SheetFields::storeName(const std::string& text)
{
    m_.OutletName(st(), p(), slot(), sec()) = text;
    if (hooks_.redisplay) hooks_.redisplay();
}

std::vector<SheetFieldInfo> SheetFields::FrameFields(int kind)
{
    std::vector<SheetFieldInfo> out;
    for (const FrameField& f : FrameOf(kind)) out.push_back({f.name, f.family, Tooltip(f.name)});
    if (HasInfluenceCoefficients(kind)) {
        out.push_back({"Text76", SheetFieldFamily::Number, ""});
        out.push_back({"Text77", SheetFieldFamily::Number, ""});
    }
    return out;
}

std::string SheetFields::Tooltip(std::string_view name)
{
    struct Tip {
        const char* name;
        const std::string* text;
    };
    static const Tip tips[] = {
        {"Text30", &kDugInSillTip},   {"Text35", &kDugInSillTip},  {"Text42", &kDugInSillTip},
        {"Text49", &kDugInSillTip},   {"Text68", &kDugInSillTip},  {"Text32", &kHeight2mTip},
        {"Text38", &kHeight2mTip},    {"Text45", &kHeight2mTip},   {"Text52", &kHeight2mTip},
        {"Text67", &kPondBottomTip},  {"Text37", &kTrenchWidthTip}, {"Text70", &kLargeWidthTip},
        {"Text71", &kLargeHeightTip}, {"Text72", &kLargeLengthTip}, {"Text44", &kCylDiameterTip},
        {"Text51", &kBasinWidthTip},  {"Text53", &kBasinLengthTip},
    };
    for (const Tip& t : tips)
        if (name == t.name) return *t.text;
    return {};
}

}  // namespace kelvo::gui
