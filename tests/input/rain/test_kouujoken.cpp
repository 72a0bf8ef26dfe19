// The rainfall-conditions screen's controller: the defaults and display of its load, the take-over
// of a tool's formula, the choices, the field rules, the checks of "次画面" in order, the two-click
// synthesis, the forward clearing with the next screen, the formula and tool buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "input/rain/kouujoken.h"
#include "app/chain/sekkeishurui.h"
#include "core/calc/handedrain.h"
#include "core/calc/rainformula.h"
#include "core/format/formatr.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

// A one-stage network of `ponds` ponds in the first mode, the current pond (1, 1), a storage pond of
// type 1 under guideline 1 reached through the pond chain.
void Ponds(Model& m, int ponds = 1)
{
    // The fixture builds the network first, because the loop below indexes the pond arrays up to
    // `ponds`. Whatever a test needs beyond this it sets after calling the helper, which leaves
    // the rainfall cells themselves to the test.
    fixture::OneStageOfPonds(m, ponds);
    m.ProductMode = kProductNetwork;
    m.GuidelineInfiltration = kGuidelineSimpleSheet;
    m.JobKind = kJobPondChain;
    // The forward routes depend on this value: the leaving tests treat 1 and 5 as nodes without a
    // facility, whose outlet sizes are cleared. With 2 the pond goes on to an outlet screen, which
    // is what the plain cases below expect.
    m.NodeClass = 2;
    for (int p = 1; p <= ponds; ++p) {
        m.PondType(1, p) = 1;
        m.PondKind(1, p) = kPondKindSingle;
    }
}

// The braces at the call sites fill a, b, n, m in that order, n and m being the two halves of the
// exponent. {5000, 40, 3, 4} therefore means 5000/(t^(3/4)+40) in the general form, with t in
// minutes.
void SetFormula1(Model& m, RainFormula f, int p = 1)
{
    m.FormulaA1(1, p) = f.a;
    m.FormulaB1(1, p) = f.b;
    m.FormulaN1(1, p) = f.n;
    m.FormulaM1(1, p) = f.m;
}

// Fills the cells of the second formula and leaves the formula count alone. A pond with a count of
// 1 can hold these values without using them, which some tests rely on to prove that nothing mixes
// the two sets up.
void SetFormula2(Model& m, RainFormula f, int p = 1)
{
    m.FormulaA2(1, p) = f.a;
    m.FormulaB2(1, p) = f.b;
    m.FormulaN2(1, p) = f.n;
    m.FormulaM2(1, p) = f.m;
}

// A pond of the first shape that passes every check: T 24 h, a basin, N 50, formula 5000/40/3/4.
void ValidPond(Model& m, int p = 1)
{
    // The basin area matters as much as the formula: with an area of 0 the coefficient and sign
    // checks are skipped, so a test of those checks would pass without testing anything. A
    // duration of 24 h also keeps the 48-hour and 72-hour totals out of play.
    m.HyetoShape(1, p) = kHyetoShapeFront;
    m.RainHours(1, p) = 24;
    m.AreaTotal(1, p) = 12.5;
    m.ReturnPeriod(1, p) = 50;
    m.ArrivalTime(1, p) = 10;
    SetFormula1(m, {5000, 40, 3, 4}, p);
}

// Two formulas of the worked example made one: 1000/10/3/4 up to 180 min, 2000/20/4/5 beyond.
void TwoMergedFormulas(Model& m, int p = 1)
{
    // Called first because it writes 5000/40/3/4 into formula 1, which the next line must replace.
    // With the order reversed the pair would no longer be the worked example.
    ValidPond(m, p);
    SetFormula1(m, {1000, 10, 3, 4}, p);
    SetFormula2(m, {2000, 20, 4, 5}, p);
    m.FormulaCount(1, p) = 2;
    m.FormulaMerge(1, p) = kFormulaMergeLeastSquares;
    m.FormulaJunction(1, p) = 180;
}

// One controller with its own model and scripted answers. Members are initialised in the order
// they are declared, so the model and the prompt must stand before the controller that receives
// them, and the controller before the rows taken from it. Moving one of them up would hand over an
// object not yet constructed.
struct Screen {
    Model m;
    ScriptedPrompt prompt;
    RainfallConditions c{m, prompt};
    // Taken once, before any load, and kept for the whole test. The rows therefore have to follow
    // the model as it changes, for instance when the fields switch from formula 1 to formula 2.
    FieldRows rows = c.fields();  // the fields as the form binds them
    const ScreenState& s() const { return c.state(); }
    // Throws on an unknown name, so a mistyped field ends the test with that name in the message
    // instead of dereferencing a null pointer.
    const FieldRow& row(const char* field) const
    {
        const FieldRow* r = FindField(rows, field);
        if (!r) throw std::logic_error(std::string("no field row ") + field);
        return *r;
    }
    // A value typed into a field and Enter pressed: stored, then tested.
    std::string enter(const char* field, double typed)
    {
        // The value is converted to the cell's storage and written before the Enter rule runs, so
        // a refused value can stay in the model. The result is the name of the control that gets
        // the focus next, or an empty string when the rule refuses the value.
        const FieldRow& r = row(field);
        r.cell.set(r.rule.toStorage(typed));
        return r.entered();
    }
    // A value typed into a field and the field left.
    void leave(const char* field, double typed)
    {
        // Unlike `enter`, this returns nothing: a test reads the outcome from the model or the
        // messages. The handler is optional, hence the test before the call, and a row without one
        // just keeps the stored value.
        const FieldRow& r = row(field);
        r.cell.set(r.rule.toStorage(typed));
        if (r.left) r.left();
    }
    // Calls the handler without testing for it, so use it with fields whose row has one, such as
    // the duration and the peak position.
    void focus(const char* field) { row(field).focused(); }
    // Beeps and questions are other kinds of event and are left out, so a test can compare the
    // whole list with the expected texts and count the beeps separately.
    std::vector<std::string> messages() const { return prompt.texts(Kind::Message); }
};

// --- load ------------------------------------------------------------------------------------------

struct LoadCase {
    // Each row names its case for the trace, then gives the model before the load, then the model
    // and the display after it. A 0 among the inputs stands for a value the pond does not have
    // yet.
    const char* what;
    int16_t runoff, pondType, shape;
    float hours, peak;
    int16_t mode;
    // after the load
    int16_t shapeAfter, modeAfter, countAfter, junctionAfter, returnPeriod;
    // The span in minutes, which need not equal the junction: the 6-hour central pond has a span
    // of 360 and still gets a junction of 1440.
    int32_t rainMinutes;
    float peakAfter;
    const char* shapeOption;
    bool durationShown, text8Enabled, peakShown, countShown, check1Shown, check1Ticked, fieldsShown;
};

// Loads ponds of several types and shapes and compares both what the load writes into the model
// and what it shows. Unset values receive defaults, unsuitable ones are replaced, and the shape
// decides which controls appear. Shape 12 shares Option2 with shape 2 and differs by the ticked
// box.
TEST(RainfallLoad, DefaultsAndDisplayByShape)
{
    // Three rows show a given value being overruled: runoff method 1 turns shape 1 into 5,
    // Ishiguro turns duration mode 1 into 2, and its peak of 1.2 becomes 0.5. The central row
    // keeps its peak of 1, as the range matters to Ishiguro's shape.
    const LoadCase cases[] = {
        {"new pond", 0, 1, 0, 0, 0, 0, 3, 2, 1, 1440, 50, 1440, 0, "Option3", false, false, false, true, false, false, true},
        {"triangular UH forces recorded rain", 1, 1, 1, 24, 0, 0, 5, 2, 1, 1440, 50, 1440, 0, "Option5", false, false, false, false, false, false, false},
        {"48 h shows the span choice", 0, 3, 1, 48, 0, 0, 1, 2, 1, 1440, 30, 2880, 0, "Option1", true, false, false, true, false, false, true},
        {"Ishiguro 48 h", 0, 5, 4, 48, 1.2f, 1, 4, 2, 1, 2880, 10, 2880, 0.5f, "Option4", false, false, true, false, false, false, true},
        {"central, next peak left", 0, 2, 12, 6, 1, 0, 12, 2, 1, 1440, 50, 360, 1, "Option2", false, false, false, true, true, true, true},
        {"central", 0, 4, 2, 6, 0, 0, 2, 2, 1, 1440, 30, 360, 0, "Option2", false, false, false, true, true, false, true},
    };
    for (const LoadCase& k : cases) {
        SCOPED_TRACE(k.what);
        // A new screen for each row, because the load writes its defaults into the model and a
        // second load would find them there as if the pond had its own values.
        Screen x;
        Ponds(x.m);
        x.m.RunoffMethod = k.runoff;
        x.m.PondType(1, 1) = k.pondType;
        x.m.HyetoShape(1, 1) = k.shape;
        x.m.RainHours(1, 1) = k.hours;
        x.m.PeakPosition(1, 1) = k.peak;
        x.m.DurationMode(1, 1) = k.mode;
        // No tool is being returned from, so the load has no formula to take over and the row
        // tests the defaults alone.
        x.m.ReturnContext = 0;
        x.c.load();
        EXPECT_EQ(x.m.HyetoShape(1, 1), k.shapeAfter);
        EXPECT_EQ(x.m.DurationMode(1, 1), k.modeAfter);
        EXPECT_EQ(x.m.FormulaCount(1, 1), k.countAfter);
        // With Ishiguro the junction is the whole duration, 48 × 60 = 2880. The other rows end at
        // 1440 whatever their hours, since none of them sets a junction beforehand.
        EXPECT_EQ(x.m.FormulaJunction(1, 1), k.junctionAfter);
        // The return period was not set, so this is the default of the pond type: 50 for types 1
        // and 2, 30 for types 3 and 4, 10 for type 5.
        EXPECT_EQ(x.m.ReturnPeriod(1, 1), k.returnPeriod);
        EXPECT_EQ(x.m.RainMinutes, k.rainMinutes);
        EXPECT_FLOAT_EQ(x.m.PeakPosition(1, 1), k.peakAfter);
        EXPECT_EQ(x.m.TiUnitFactor(1, 1), 1.0f);
        EXPECT_TRUE(x.s().checked(k.shapeOption));
        EXPECT_EQ(x.s().shown("Frame2"), k.durationShown);
        // Recorded rain hides the field, and whether a hidden field is enabled is of no interest,
        // so the state is compared just where the user can see it.
        if (x.s().shown("Text8")) {
            EXPECT_EQ(x.s().enabled("Text8"), k.text8Enabled);
        }
        EXPECT_EQ(x.s().shown("Text9"), k.peakShown);
        EXPECT_EQ(x.s().shown("Label19"), k.countShown);
        EXPECT_EQ(x.s().shown("Check1"), k.check1Shown);
        EXPECT_EQ(x.s().checked("Check1"), k.check1Ticked);
        EXPECT_EQ(x.s().shown("Text10"), k.fieldsShown);
        EXPECT_EQ(x.s().shown("Text2"), k.fieldsShown);
        EXPECT_FALSE(x.s().shown("fb"));
        EXPECT_FALSE(x.s().shown("Label35"));
        EXPECT_TRUE(x.s().shown("Label24"));  // "Ii=" stays for every shape
    }
}

TEST(RainfallLoad, NewPondShowsOneFormulaInMinutesWithEmptyCoefficients)
{
    // Nothing beyond the bare pond is set, so everything expected here comes from the load itself:
    // one formula, no merging, the span of 1440 minutes as the upper bound and 0 as the lower one.
    Screen x;
    Ponds(x.m);
    x.c.load();
    EXPECT_TRUE(x.s().checked("Option8"));
    EXPECT_TRUE(x.s().checked("Option12"));
    EXPECT_EQ(x.m.FormulaMerge(1, 1), 0);
    EXPECT_EQ(x.s().text("Text8"), " 1440");
    EXPECT_EQ(x.s().text("Label36"), "0");
    // Coefficients of zero show as an empty field instead of 0.000, so the user sees that a
    // formula is still to be entered.
    EXPECT_EQ(x.s().text("Text10"), "");
    // The button for choosing formula 1 has a purpose when there are two formulas to choose
    // between, so one formula hides it.
    EXPECT_FALSE(x.s().shown("Command18"));
    EXPECT_EQ(x.c.listingHeading(), ListingRow(" 継続時間(分)", " 降雨強度(mm/hr)"));
}

struct LayoutCase {
    // The inputs are the formula's form and the number of decimals of b. The rest is the expected
    // layout: the frame that is shown, the positions of the labels beside n and m, and the width
    // of the field for b.
    int16_t form, decimals;
    const char* frame;
    int nLeft, mLeft, bWidth;
    const char* bLabel;  // |b| = 5 followed by the suffix
};

// Form 0 shows b without a bracket, forms 1 and 2 close a bracket after it, which moves the labels
// to the right. A second decimal setting widens the field of b by 100 and shifts both labels by
// 80: 8140 becomes 8220 and 8740 becomes 8820.
TEST(RainfallLoad, FormulaWithValuesLaidOutByStandardAndDecimals)
{
    const LayoutCase cases[] = {
        {0, 1, "Frame11", 6790, 7490, 1060, "    5.000"},
        {1, 1, "Frame10", 8140, 8740, 1060, "    5.000)"},
        {1, 2, "Frame10", 8220, 8820, 1160, "    5.0000)"},
        {2, 1, "Frame9", 8140, 8740, 1060, "    5.000)"},
    };
    for (const LayoutCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "form " << k.form << " decimals " << k.decimals);
        Screen x;
        Ponds(x.m);
        x.m.FormulaForm = k.form;
        x.m.FormulaBDecimals = k.decimals;
        // The format string must agree with the decimals set above. The load reads both, one for
        // the layout and one for the text of b.
        x.m.FormulaBFormat = k.decimals == 2 ? "####0.0000" : "####0.000";
        // The negative b separates sign from size: the label between the terms turns into the
        // minus sign and b itself appears as 5. The long a shows that the load rounds the stored
        // value to three decimals, 1234.56789 to 1234.568.
        SetFormula1(x.m, {1234.56789, -5, 3, 4});
        x.c.load();
        for (const char* f : {"Frame9", "Frame10", "Frame11"}) EXPECT_EQ(x.s().shown(f), std::string(f) == k.frame) << f;
        EXPECT_EQ(x.s().place("Label40")->left, k.nLeft);
        EXPECT_EQ(x.s().place("Label42")->left, k.mLeft);
        EXPECT_EQ(x.s().place("Text11")->width, k.bWidth);
        EXPECT_EQ(x.s().text("Label43"), k.bLabel);
        EXPECT_EQ(x.s().text("Label30"), "－");
        EXPECT_EQ(x.s().text("Text10"), "  1234.568");
        EXPECT_EQ(x.m.FormulaA1(1, 1), 1234.568);  // stored as the field shows it
        // The fourth decimal needs one more character, so the typing limit grows from 9 to 10. The
        // rows are fetched again here after the load, when the decimals are known.
        EXPECT_EQ(FindField(x.c.fields(), "Text11")->rule.typingLimit(), k.decimals == 2 ? 10 : 9);
    }
}

// The pond whose rainfall screen was left forward before, pond (1, 2), hands its formula to a pond
// without one; a pond with any coefficient of its own keeps its own.
TEST(RainfallLoad, PreviousPondSeedsFormulaOneOnlyWhenAllFourAreZero)
{
    // The two passes differ in b alone. With 0 all four coefficients are zero and the pond takes
    // over 5000 and 40; with 30 it takes nothing, so a stays 0 instead of being combined with a b
    // that belongs to another formula.
    for (const double ownB : {0.0, 30.0}) {
        Screen x;
        Ponds(x.m, 2);
        SetFormula1(x.m, {5000, 40, 3, 4}, 2);
        x.m.ReturnPeriod(1, 2) = 50;
        // Hands on the rainfall of pond (1, 2) while pond (1, 1) stays current. It must come after
        // the values of pond 2 are set and before the load that looks for them.
        HandRainfallOn(x.m, 1, 2);
        x.m.FormulaB1(1, 1) = ownB;
        x.c.load();
        EXPECT_EQ(x.m.FormulaA1(1, 1), ownB == 0 ? 5000 : 0);
        EXPECT_EQ(x.m.FormulaB1(1, 1), ownB == 0 ? 40 : 30);  // a deliberate b stays alone
    }
}

// The second pond of a type whose default is 1/10 after a pond of 1/50 in hours: it shows the first
// pond's constants under the first pond's 1/50 and unit, or none of them.
TEST(RainfallLoad, ThePreviousPondsRainfallComesWholeOrNotAtAll)
{
    struct Row {
        const char* what;
        int16_t ownReturnPeriod;
        bool seeded;
    };
    // In both rows the coefficients of pond 1 are zero. The second pond of the table still gets
    // nothing, because its own return period of 10 would otherwise stand beside constants made for
    // 1/50.
    for (const Row& r : {Row{"a new pond", 0, true}, Row{"a pond with its own 1/10", 10, false}}) {
        SCOPED_TRACE(r.what);
        Screen x;
        Ponds(x.m, 2);
        x.m.PondType(1, 1) = kPondTypeInfiltration;  // 1/10 by default
        SetFormula1(x.m, {8000, 45, 3, 4}, 2);
        x.m.ReturnPeriod(1, 2) = 50;
        x.m.TiUnit(1, 2) = kTiUnitHours;
        x.m.TiUnitText(1, 2) = "時間";
        HandRainfallOn(x.m, 1, 2);
        x.m.ReturnPeriod(1, 1) = r.ownReturnPeriod;
        x.c.load();
        EXPECT_EQ(x.m.FormulaA1(1, 1), r.seeded ? 8000 : 0);
        EXPECT_EQ(x.m.FormulaB1(1, 1), r.seeded ? 45 : 0);
        EXPECT_EQ(x.m.ReturnPeriod(1, 1), r.seeded ? 50 : 10);
        // Searches for the digits instead of comparing the whole text, so the padding of the field
        // does not matter. The field must agree with the model cell tested above it.
        EXPECT_EQ(x.s().text("Text3").find("50") != std::string::npos, r.seeded) << x.s().text("Text3");
        EXPECT_EQ(x.m.TiUnit(1, 1), r.seeded ? kTiUnitHours : kTiUnitMinutes);
        EXPECT_EQ(x.m.TiUnitText(1, 1), r.seeded ? "時間" : "分");
    }
}

// A pond's recorded rainfall goes to the next pond whole: the shape, its span, pitch and every row;
// the screen's "次画面" is what hands it on. Once nothing is handed (a project closed, opened or
// begun anew) the next pond starts from the defaults, whatever values a closed project left.
TEST(RainfallLoad, TheNextPondStartsFromThePreviousPondsRecordedRainfallOrTheDefaults)
{
    // The first pass hands the recorded rain on; the second forgets it before pond 1 is loaded.
    // Both start from the same pond 2, so any difference in pond 1 comes from the forgetting
    // alone.
    for (const bool forgotten : {false, true}) {
        SCOPED_TRACE(forgotten ? "after the project was closed" : "the pond left forward before");
        Screen x;
        Ponds(x.m, 2);
        x.m.CurPond = 2;
        x.m.HyetoShape(1, 2) = kHyetoShapeRecorded;
        x.m.JisekiPitch(1, 2) = 10;
        x.m.RecRainStartDate(1, 2) = "2001.07.01";
        x.m.RecRainStartTime(1, 2) = "10:00";
        x.m.RecRainEntryCount(1, 2) = 3;
        x.m.RecRainRowCount(1, 2) = 10;
        // The series are enlarged before the loop writes rows 1 to 3 into them. All three need it,
        // since the dates, times and values of one row are stored in separate arrays.
        for (auto* series : {&x.m.RecRainDates, &x.m.RecRainTimes}) series->growLast(kRecRainMaxRows);
        x.m.RecRainValues.growLast(kRecRainMaxRows);
        for (int k = 1; k <= 3; ++k) {
            x.m.RecRainValues(1, 2, k) = 10.0 * k;
            x.m.RecRainDates(1, 2, k) = "2001.07.01";
            x.m.RecRainTimes(1, 2, k) = "10:" + std::to_string(k - 1) + "0";
        }
        x.c.load();
        // An assertion that stops the test, because leaving the screen forward is what hands the
        // rainfall on. Without it the expectations for pond 1 below would say nothing.
        ASSERT_TRUE(x.c.next().has_value());  // recorded: on to the series screen
        if (forgotten) {
            // The forgetting comes first and the leftover values are written after it. Pond 1 must
            // then ignore them because nothing is handed on, not because they happen to be zero.
            ForgetHandedRainfall(x.m);
            // a formula and its return period a closed project's screens left in the run values
            x.m.FormulaA1Prev = 5000, x.m.FormulaB1Prev = 40, x.m.FormulaN1Saved = 3, x.m.FormulaM1Saved = 4;
            x.m.ReturnPeriodPrev = 30;
        }

        x.m.CurPond = 1;
        // The same controller loads another pond, so this also shows that nothing of pond 2 stays
        // behind in the controller itself.
        x.c.load();
        if (forgotten) {
            EXPECT_EQ(x.m.HyetoShape(1, 1), kHyetoShapeBack);
            EXPECT_EQ(x.m.RecRainEntryCount(1, 1), 0);
            EXPECT_EQ(x.m.FormulaA1(1, 1), 0) << "nothing of a closed project";
            EXPECT_EQ(x.m.ReturnPeriod(1, 1), rainscreen::kReturnPeriodRegulating) << "the type's default";
            continue;
        }
        EXPECT_EQ(x.m.HyetoShape(1, 1), kHyetoShapeRecorded);
        EXPECT_EQ(x.m.JisekiPitch(1, 1), 10);
        EXPECT_EQ(x.m.RecRainStartTime(1, 1), "10:00");
        EXPECT_EQ(x.m.RecRainEntryCount(1, 1), 3);
        // The number of entries (3) and the number of rows (10) are separate values and both have
        // to arrive. Copying the entries alone would change the size of the table.
        EXPECT_EQ(x.m.RecRainRowCount(1, 1), 10);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(x.m.RecRainValues(1, 1, k), 10.0 * k) << k;
            EXPECT_EQ(x.m.RecRainTimes(1, 1, k), x.m.RecRainTimes(1, 2, k)) << k;
        }
        EXPECT_EQ(x.m.FormulaA1(1, 1), 0) << "the recorded rain comes without a formula held elsewhere";
    }
}

struct ToolCase {
    // `context` tells which tool the user comes back from and `exponent` is the text that tool
    // left. `formulaSet` gives the pond its own formula beforehand, which the tool must not
    // overwrite.
    int16_t context;
    const char* exponent;
    bool formulaSet;
    double a1, b1;
    float n1, m1;
};

// Coming back from a tool, the load splits the exponent text into n and m, \"3/4\" into 3 and 4
// and \"1.0\" into 1 and 1, and stores them with the tool's a and b. A pond with its own formula
// keeps it and just sees the tool's result in the labels.
TEST(RainfallLoad, TakesOverTheToolsFormulaForAPondWithoutOne)
{
    const ToolCase cases[] = {
        {kReturnFromSynthTool, "3/4", false, 810.451, 7.61, 3, 4},
        {kReturnFromSynthTool, "1.0", false, 810.451, 7.61, 1, 1},
        {kReturnFromConvTool, "2/3", false, 231.93, 1.855, 2, 3},
        {kReturnFromSynthTool, "3/4", true, 5000, 40, 3, 4},
    };
    for (const ToolCase& k : cases) {
        SCOPED_TRACE(k.exponent);
        Screen x;
        Ponds(x.m);
        // The results of both tools are filled in for every row and their a and b differ, so a
        // load that reads the wrong tool's cells is noticed.
        x.m.IntensityToolA = 810.451;
        x.m.IntensityToolB = 7.61;
        x.m.SynthExpText = k.exponent;
        x.m.IntensityToolConvA = 231.93;
        x.m.IntensityToolConvB = 1.855;
        x.m.ConvExpText = k.exponent;
        if (k.formulaSet) SetFormula1(x.m, {5000, 40, 3, 4});
        x.m.ReturnContext = k.context;
        x.c.load();
        // The load uses the return context up, also when the pond keeps its own formula. Otherwise
        // a later load would take the return from the tool for a new one.
        EXPECT_EQ(x.m.ReturnContext, 0);
        EXPECT_DOUBLE_EQ(x.m.FormulaA1(1, 1), k.a1);
        EXPECT_DOUBLE_EQ(x.m.FormulaB1(1, 1), k.b1);
        EXPECT_EQ(x.m.FormulaN1(1, 1), k.n1);
        EXPECT_EQ(x.m.FormulaM1(1, 1), k.m1);
        const bool synth = k.context == kReturnFromSynthTool;
        EXPECT_EQ(x.s().text("Label44"), synth ? "a=   810.451" : "a=   231.930");
        EXPECT_EQ(x.s().text("Label46"), std::string("n/m=") + k.exponent);
    }
    // A pond loaded without coming from a tool shows no tool result, which proves the labels above
    // depend on the return context.
    Screen plain;
    Ponds(plain.m);
    plain.c.load();
    EXPECT_FALSE(plain.s().shown("Label44"));
}

// --- choices ---------------------------------------------------------------------------------------

TEST(RainfallChoices, IshiguroTakesOneFormulaOverTheWholeDuration)
{
    // The 6 hours give a junction of 6 × 60 = 360. The field shows it but is disabled, because
    // with a single formula over the whole duration there is no R left to choose.
    Screen x;
    Ponds(x.m);
    x.m.RainHours(1, 1) = 6;
    x.c.load();
    x.c.chooseShape(kHyetoShapeIshiguro);
    EXPECT_EQ(x.m.FormulaCount(1, 1), 1);
    EXPECT_EQ(x.m.FormulaJunction(1, 1), 360);
    EXPECT_EQ(x.s().text("Text8"), "  360");
    EXPECT_FALSE(x.s().enabled("Text8"));
    EXPECT_TRUE(x.s().shown("Text9"));
    EXPECT_FALSE(x.s().shown("Label19"));
}

TEST(RainfallChoices, RecordedRainHidesTheFormulaButKeepsItsChoices)
{
    Screen x;
    Ponds(x.m);
    x.m.HyetoShape(1, 1) = kHyetoShapeFront;
    x.m.RainHours(1, 1) = 24;
    x.m.FormulaJunction(1, 1) = 180;
    // Set before the load so that the options start ticked. Hiding them later must change neither
    // the count nor the merge, since choosing a formula shape again brings the same choices back.
    x.m.FormulaCount(1, 1) = 2;
    x.m.FormulaMerge(1, 1) = kFormulaMergeLeastSquares;
    x.c.load();
    x.c.chooseShape(kHyetoShapeRecorded);
    for (const char* c : {"Option9", "Option10", "Text2", "Text3", "Text8", "Text10", "Label39", "Frame11", "Command18"})
        EXPECT_FALSE(x.s().shown(c)) << c;
    EXPECT_EQ(x.m.FormulaCount(1, 1), 2);
    EXPECT_EQ(x.m.FormulaMerge(1, 1), kFormulaMergeLeastSquares);
    x.c.chooseShape(kHyetoShapeFront);
    EXPECT_TRUE(x.s().checked("Option9"));
    EXPECT_TRUE(x.s().checked("Option10"));
    EXPECT_TRUE(x.s().shown("Frame11"));
}

TEST(RainfallChoices, CountMergeSpanAndUnit)
{
    Screen x;
    Ponds(x.m);
    x.m.RainHours(1, 1) = 48;
    x.m.FormulaCount(1, 1) = 2;
    x.m.FormulaMerge(1, 1) = kFormulaMergeLeastSquares;
    x.c.load();
    // Going down to one formula clears the merge, and going back to two does not restore least
    // squares: it starts from side by side. Formula 1 is then the one being entered.
    x.c.chooseFormulaCount(1);
    EXPECT_EQ(x.m.FormulaMerge(1, 1), 0);
    EXPECT_FALSE(x.s().shown("Option10"));
    x.c.chooseFormulaCount(2);
    EXPECT_EQ(x.m.FormulaMerge(1, 1), kFormulaMergeSideBySide);
    EXPECT_TRUE(x.s().checked("Option11"));
    EXPECT_EQ(x.m.FormulaEntry, 1);

    // The pond rains for 48 hours. Mode 1 limits the formula's span to a day, 1440 minutes; mode 2
    // uses the full 48 × 60 = 2880, and the upper bound field follows.
    x.c.chooseDurationMode(1);
    EXPECT_EQ(x.m.RainMinutes, 1440);
    x.c.chooseDurationMode(2);
    EXPECT_EQ(x.m.RainMinutes, 2880);
    EXPECT_EQ(x.s().text("Text8"), " 2880");

    // Unit 2 is hours, so the factor is 60 minutes per unit. The heading of the listing must
    // change with it, or its figures would be read in the wrong unit.
    x.c.chooseTiUnit(2);
    EXPECT_EQ(x.m.TiUnitFactor(1, 1), 60.0f);
    EXPECT_EQ(x.c.listingHeading().first, " 継続時間(時間)");
}

TEST(RainfallChoices, OneFormulaAgainShowsFormulaOneInTheFieldsItNowEdits)
{
    // The fields were editing formula 2; a choice that leaves one formula must not offer formula
    // 2's values as formula 1's.
    for (const bool ishiguro : {false, true}) {
        SCOPED_TRACE(ishiguro ? "Ishiguro" : "one formula");
        Screen x;
        Ponds(x.m);
        ValidPond(x.m);
        x.m.FormulaCount(1, 1) = 2;
        x.m.FormulaJunction(1, 1) = 180;
        SetFormula1(x.m, {5000, 40, 3, 4});
        SetFormula2(x.m, {2000, 20, 4, 5});
        x.c.load();
        // Puts formula 2 into the shared fields first. The step matters: without it the fields
        // would already show formula 1 and the expectations below would hold without any refresh.
        x.c.editFormula(2);
        EXPECT_EQ(x.s().text("Text10"), "  2000.000");
        // Both ways lead to a single formula, by the shape and by the count. Each has to reset the
        // formula being entered and refill the fields, for the next keystroke would otherwise
        // store formula 2's a of 2000 as formula 1's.
        if (ishiguro) x.c.chooseShape(kHyetoShapeIshiguro);
        else x.c.chooseFormulaCount(1);
        EXPECT_EQ(x.m.FormulaEntry, 1);
        EXPECT_EQ(x.s().text("Text10"), "  5000.000");
        EXPECT_EQ(x.s().text("Text13"), "   4.000");
        EXPECT_FALSE(x.s().shown("Command19"));
        EXPECT_EQ(x.m.FormulaA1(1, 1), 5000);
        EXPECT_EQ(x.m.FormulaA2(1, 1), 2000) << "formula 2 untouched";
    }
}

TEST(RainfallChoices, NextPeakBoxDecidesBetweenCentralShapes)
{
    Screen x;
    Ponds(x.m);
    x.m.HyetoShape(1, 1) = kHyetoShapeCentral;
    x.c.load();
    x.c.nextPeakLeftTicked(true);
    EXPECT_EQ(x.m.HyetoShape(1, 1), kHyetoShapeCentralLeft);
    // Choosing another shape hides the box but keeps its tick for a later return to the central
    // shape. The hidden tick must not act on the shape, which stays the front one.
    x.c.chooseShape(kHyetoShapeFront);
    EXPECT_FALSE(x.s().shown("Check1"));
    EXPECT_TRUE(x.s().checked("Check1"));
    EXPECT_EQ(x.m.HyetoShape(1, 1), kHyetoShapeFront);
}

TEST(RainfallChoices, FocusAfterTheMouseIsReleased)
{
    Screen x;
    Ponds(x.m);
    x.m.RainHours(1, 1) = 24;
    x.m.FormulaJunction(1, 1) = 180;
    x.m.FormulaCount(1, 1) = 2;
    x.m.FormulaMerge(1, 1) = kFormulaMergeLeastSquares;
    x.c.load();
    // Pairs of an option number and the control that should get the focus. The pond has two merged
    // formulas, so R can be edited and option 12 leads to its field.
    const std::pair<int, const char*> cases[] = {{1, "Text2"}, {5, "Command21"}, {7, "Text3"}, {8, "Option12"},
                                                 {9, "Option10"}, {12, "Text8"}};
    for (const auto& [option, focus] : cases) {
        x.c.optionMouseUp(option);
        EXPECT_EQ(x.c.takeFocus(), focus) << option;
    }
    // With one formula R is disabled and cannot take the focus. The empty name means that the form
    // leaves the focus where it is.
    x.c.chooseFormulaCount(1);  // R disabled: the focus stays on the unit
    x.c.optionMouseUp(13);
    EXPECT_EQ(x.c.takeFocus(), "");
}

// --- fields ----------------------------------------------------------------------------------------

struct HoursCase {
    // `enterAccepts` refers to the value as typed, `stored` and `leaveAccepts` to the whole hours
    // it becomes when the field is left. The two verdicts may differ for the same number.
    double typed;
    bool enterAccepts;
    float stored;  // after leaving
    bool leaveAccepts;
};

TEST(RainfallFields, DurationTestedAsTypedOnEnterAndInWholeHoursOnLeaving)
{
    // 96.4 is refused on Enter but rounds to the accepted 96 on leaving; 0.4 rounds to 0 and is
    // refused both times. 24.5 becomes 25, so hours round a half upwards here, unlike the return
    // period, which rounds it to even.
    const HoursCase cases[] = {{24, true, 24, true},    {48, true, 48, true},     {25, false, 25, false},
                               {121, false, 121, false}, {0.4, false, 0, false},  {23.6, true, 24, true},
                               {24.5, false, 25, false}, {96.4, false, 96, true}, {100, false, 100, false}};
    for (const HoursCase& k : cases) {
        SCOPED_TRACE(k.typed);
        Screen x;
        Ponds(x.m);
        x.c.load();
        x.focus("Text2");
        const std::string target = x.enter("Text2", k.typed);
        EXPECT_EQ(!target.empty(), k.enterAccepts);
        EXPECT_EQ(x.messages().size(), k.enterAccepts ? 0u : 1u);
        // Drops the messages of the Enter step, so that the expectations below count those of
        // leaving the field alone.
        x.prompt.events.clear();
        x.leave("Text2", k.typed);
        EXPECT_EQ(x.m.RainHours(1, 1), k.stored);
        EXPECT_EQ(x.messages().empty(), k.leaveAccepts);
        if (!k.leaveAccepts) {
            EXPECT_EQ(x.messages().front(), kRainHoursMessage);
        }
    }
}

// Each declared row stores into the model cell it reads, of formula 1 or 2 as the one being
// entered, with the storage kind of that cell's type.
TEST(RainfallFields, EachRowStoresIntoTheCellItReads)
{
    // The lambda reads the model cell directly and so bypasses the row. A row that read and wrote
    // the same wrong cell would agree with itself but not with this.
    struct Case {
        const char* field;
        int16_t entry;  // FormulaEntry
        double typed;
        NumericStorage storage;
        std::function<double(const Model&)> cell;
    };
    // The fractions, such as 0.75, 0.625 and 0.375, are exact in binary. They survive storage in
    // single precision, which lets the test compare with plain equality.
    const Case cases[] = {
        {"Text2", 1, 6, NumericStorage::Single, [](const Model& m) { return m.RainHours(1, 1); }},
        {"Text3", 1, 7, NumericStorage::Integer, [](const Model& m) { return m.ReturnPeriod(1, 1); }},
        {"Text9", 1, 0.25, NumericStorage::Single, [](const Model& m) { return m.PeakPosition(1, 1); }},
        {"Text8", 1, 120, NumericStorage::Double, [](const Model& m) { return m.FormulaJunction(1, 1); }},
        {"Text10", 1, 1234.5, NumericStorage::Double, [](const Model& m) { return m.FormulaA1(1, 1); }},
        {"Text10", 2, 2345.5, NumericStorage::Double, [](const Model& m) { return m.FormulaA2(1, 1); }},
        {"Text11", 1, 11.5, NumericStorage::Double, [](const Model& m) { return m.FormulaB1(1, 1); }},
        {"Text11", 2, 22.5, NumericStorage::Double, [](const Model& m) { return m.FormulaB2(1, 1); }},
        {"Text12", 1, 0.75, NumericStorage::Single, [](const Model& m) { return m.FormulaN1(1, 1); }},
        {"Text12", 2, 0.5, NumericStorage::Single, [](const Model& m) { return m.FormulaN2(1, 1); }},
        {"Text13", 1, 0.625, NumericStorage::Single, [](const Model& m) { return m.FormulaM1(1, 1); }},
        {"Text13", 2, 0.375, NumericStorage::Single, [](const Model& m) { return m.FormulaM2(1, 1); }},
        {"Text14", 1, 300.5, NumericStorage::Double, [](const Model& m) { return m.Rain48(1, 1); }},
        {"Text15", 1, 400.5, NumericStorage::Double, [](const Model& m) { return m.Rain72(1, 1); }},
        {"Text17", 1, 500.5, NumericStorage::Double, [](const Model& m) { return m.RainLong(1, 1); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.field) + " of formula " + std::to_string(k.entry));
        Screen x;
        Ponds(x.m);
        TwoMergedFormulas(x.m);  // R is edited with formula 1 of two
        x.c.load();
        // Written after the load so that the table decides which formula is edited. The row was
        // built with the screen, so its cell has to look at this value when it is used, not when
        // it was made.
        x.m.FormulaEntry = k.entry;
        const FieldRow& r = x.row(k.field);
        EXPECT_EQ(r.rule.storage(), k.storage);
        r.cell.set(k.typed);
        EXPECT_EQ(k.cell(x.m), k.typed);
        EXPECT_EQ(r.cell.get(), k.typed);
    }
    Screen x;
    // The table has 15 lines for 11 fields, since the four coefficient fields appear once for each
    // formula. A new field changes this number and needs a line of its own above.
    EXPECT_EQ(x.rows.size(), 11u);  // one row per field
}

TEST(RainfallFields, LeavingTheDurationSetsRForEveryShape)
{
    Screen x;
    Ponds(x.m);
    x.c.load();
    // 3 hours become R = 3 × 60 = 180 although the pond still has the default shape. The field of
    // R has to follow at once, as it shows the end of the span.
    x.leave("Text2", 3);
    EXPECT_EQ(x.m.FormulaJunction(1, 1), 180);
    EXPECT_EQ(x.s().text("Text8"), "  180");
}

TEST(RainfallFields, DurationRaisedToTwoDaysShowsTheWholeDurationSpan)
{
    Screen x;
    Ponds(x.m);
    x.c.load();
    x.focus("Text2");
    EXPECT_FALSE(x.s().shown("Frame2"));
    // Enter on the duration accepts 48 and goes on to the return period. The choice between one
    // day and the whole duration appears with it, set to the whole duration, so the span is 48 ×
    // 60 = 2880.
    EXPECT_EQ(x.enter("Text2", 48), "Text3");
    EXPECT_TRUE(x.s().shown("Frame2"));
    EXPECT_TRUE(x.s().checked("Option7"));
    EXPECT_EQ(x.m.RainMinutes, 2880);
}

TEST(RainfallFields, ReturnPeriodRoundsHalvesToEven)
{
    Screen x;
    // No load is needed, for the rounding belongs to the conversion of the row. 2.5 and 3.5 lie on
    // either side of an odd number and give 2 and 4; rounding halves upwards would give 3 for the
    // first.
    EXPECT_EQ(x.row("Text3").rule.toStorage(2.5), 2);
    EXPECT_EQ(x.row("Text3").rule.toStorage(3.5), 4);
}

struct JunctionCase {
    // `merge` decides whether R may equal the span, and `stored` is the model value after Enter,
    // which for some refused inputs is the refused number itself.
    int16_t merge;
    double typed;
    bool accepted;
    std::string message;
    int16_t stored;
};

TEST(RainfallFields, JunctionOfFormulaOneOfTwo)
{
    const std::string below = "Rは､1440より小さな値を入力";
    // The span is 24 × 60 = 1440. That value is accepted with merge 1 and refused with merge 2,
    // while 9999 passes although it lies beyond the span. A refused 1440 or 0 stays stored, but
    // 40000 exceeds the 16-bit limit of 32767 and leaves the earlier 180.
    const JunctionCase cases[] = {
        {2, 9999, true, "", 9999},   {2, 1440, false, below, 1440},
        {1, 1440, true, "", 1440},   {2, 0, false, below, 0},
        {2, 180, true, "", 180},     {1, 40000, false, kJunctionRangeMessage, 180},  // beyond 16 bits: not stored
    };
    for (const JunctionCase& k : cases) {
        SCOPED_TRACE(k.typed);
        Screen x;
        Ponds(x.m);
        x.m.RainHours(1, 1) = 24;
        x.m.FormulaCount(1, 1) = 2;
        x.m.FormulaMerge(1, 1) = k.merge;
        x.m.FormulaJunction(1, 1) = 180;
        x.c.load();
        EXPECT_EQ(x.enter("Text8", k.typed), k.accepted ? "Text10" : "");
        EXPECT_EQ(x.m.FormulaJunction(1, 1), k.stored);
        EXPECT_EQ(x.messages(), k.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.message});
    }
    // With one formula the field shows the span and stores nothing.
    Screen one;
    Ponds(one.m);
    one.c.load();
    EXPECT_EQ(one.row("Text8").cell.get(), 1440);
    // Enter still moves on to the first coefficient, but the 50 is dropped and R keeps the span of
    // 1440. With a single formula a smaller R would leave the rest of the duration without one.
    EXPECT_EQ(one.enter("Text8", 50), "Text10");
    EXPECT_EQ(one.m.FormulaJunction(1, 1), 1440);
}

TEST(RainfallFields, CoefficientTestsApplyOnlyToAPondWithABasin)
{
    // Without a basin the coefficients are not needed, so a = 0 and m = -1 pass and the focus
    // moves on. With an area of 1.2 both are refused.
    for (const double area : {0.0, 1.2}) {
        Screen x;
        Ponds(x.m);
        x.m.AreaTotal(1, 1) = area;
        x.c.load();
        EXPECT_EQ(x.enter("Text10", 0), area > 0 ? "" : "Text11");
        EXPECT_EQ(x.enter("Text13", -1), area > 0 ? "" : "Command21");
        if (area > 0) {
            // a's message comes without a beep, m's with one
            EXPECT_EQ(x.messages(), (std::vector<std::string>{"aの値は､0より大きい数値を入力のこと",
                                                              "mの値は､0より大きい数値を入力のこと"}));
            EXPECT_EQ(x.prompt.texts(Kind::Beep).size(), 1u);
        }
    }
}

TEST(RainfallFields, EnterOnMOfFormulaOneMovesToFormulaTwo)
{
    Screen x;
    Ponds(x.m);
    ValidPond(x.m);
    x.m.FormulaJunction(1, 1) = 180;
    x.m.FormulaCount(1, 1) = 2;
    SetFormula2(x.m, {2000, 20, 4, 5});
    x.c.load();
    EXPECT_EQ(x.enter("Text10", 1000), "Text11");
    EXPECT_EQ(x.m.FormulaA1(1, 1), 1000);
    EXPECT_EQ(x.s().text("Label39"), "1000");
    // Enter on m of formula 1 does not leave the formulas when there are two: it switches the
    // fields to formula 2 and returns to a. On m of formula 2, at the end of this test, it goes on
    // to the button for the next screen.
    EXPECT_EQ(x.enter("Text13", 4), "Text10");
    EXPECT_EQ(x.m.FormulaEntry, 2);
    EXPECT_EQ(x.s().text("Text10"), "  2000.000");
    EXPECT_EQ(x.s().backColour("Command19"), kEnteredFormulaColour);
    // The same field now stores into formula 2. Formula 1 must keep the 1000 typed before the
    // switch.
    x.leave("Text10", 2500);
    EXPECT_EQ(x.m.FormulaA2(1, 1), 2500);
    EXPECT_EQ(x.m.FormulaA1(1, 1), 1000);
    EXPECT_EQ(x.enter("Text13", 5), "Command21");
}

TEST(RainfallFields, PeakOutsideItsRangeShowsAsHalf)
{
    Screen x;
    Ponds(x.m);
    x.m.HyetoShape(1, 1) = kHyetoShapeIshiguro;
    x.c.load();
    // Spoilt after the load, because the load itself replaces a peak outside the range by 0.5 and
    // the focus handler would find nothing to do.
    x.m.PeakPosition(1, 1) = 1.5f;
    x.focus("Text9");
    EXPECT_EQ(x.m.PeakPosition(1, 1), 0.5f);
    EXPECT_EQ(x.s().text("Text9"), "0.500");
    EXPECT_EQ(x.enter("Text9", 2), "");
    EXPECT_EQ(x.messages(), std::vector<std::string>{kPeakMessage});
}

TEST(RainfallFields, LongDurationTotalsInOrder)
{
    Screen x;
    Ponds(x.m);
    x.m.HyetoShape(1, 1) = kHyetoShapeFront;
    // 96 hours together with the 24-hour span is what brings up all three totals, for 48 hours, 72
    // hours and the full duration. The label of the last one takes its text from the hours.
    x.m.RainHours(1, 1) = 96;
    x.m.DurationMode(1, 1) = kDurationMode24h;
    x.c.load();
    x.c.activate();
    EXPECT_TRUE(x.s().shown("Text17"));
    EXPECT_EQ(x.s().text("Label34"), "96時間");
    EXPECT_EQ(x.enter("Text14", 300), "Text15");
    EXPECT_EQ(x.enter("Text15", 250), "");
    EXPECT_EQ(x.messages(), std::vector<std::string>{"７２時間雨量は\r\n４８時間雨量より大きい数値を入力のこと"});
    EXPECT_EQ(x.m.Rain72(1, 1), 250);  // a refused value stays stored
    EXPECT_EQ(x.enter("Text15", 300), "Text17");
}

// --- "次画面" ---------------------------------------------------------------------------------------

struct CheckCase {
    // `spoil` damages a valid pond, `message` is the single text expected and `focus` the field to
    // correct. An empty focus goes with messages that concern no single field.
    const char* what;
    void (*spoil)(Model&);
    std::string message;
    const char* focus;
};

TEST(RainfallNext, ChecksInOrderStopAtTheFirstFailure)
{
    // The first rows also clear the return period, so they show that the earlier check wins. In
    // the third, R24 = 5000/(1440^(3/4)+40) × 24: 1440^(3/4) is about 233.8, the intensity about
    // 18.26 and the total 438, which is above the R48 of 300.
    const CheckCase cases[] = {
        {"no duration", [](Model& m) { m.RainHours(1, 1) = 0; m.ReturnPeriod(1, 1) = 0; }, "降雨継続時間の値が未入力", "Text2"},
        {"no span", [](Model& m) { m.DurationMode(1, 1) = 0; m.ReturnPeriod(1, 1) = 0; }, "降雨強度式の有効継続時間の範囲が未入力", ""},
        {"R24 above R48", [](Model& m) { m.RainHours(1, 1) = 48; m.DurationMode(1, 1) = 1; m.Rain48(1, 1) = 300; m.ReturnPeriod(1, 1) = 0; },
         "48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=438", "Text14"},
        {"no return period", [](Model& m) { m.ReturnPeriod(1, 1) = 0; m.FormulaA1(1, 1) = 0; }, "確率年が未入力", "Text3"},
        {"no a", [](Model& m) { m.FormulaA1(1, 1) = 0; }, "降雨強度式の係数(a､b､n､m)が不適", "Text10"},
        {"negative intensity", [](Model& m) { m.FormulaB1(1, 1) = -50; m.FormulaN1(1, 1) = 1; m.FormulaM1(1, 1) = 1; },
         "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます。", ""},
        {"negative bracket", [](Model& m) { m.FormulaForm = kFormulaFormKinki; m.FormulaB1(1, 1) = -10; },
         "この降雨強度式は\r\n括弧の中が負の値になっています", ""},
    };
    for (const CheckCase& k : cases) {
        SCOPED_TRACE(k.what);
        Screen x;
        Ponds(x.m);
        ValidPond(x.m);
        x.c.load();
        // Applied after the load, which would otherwise fill the gaps again: a return period of 0,
        // for example, would come back as the default of the pond type.
        k.spoil(x.m);
        EXPECT_EQ(x.c.next(), std::nullopt);
        EXPECT_EQ(x.messages(), std::vector<std::string>{k.message});
        EXPECT_EQ(x.prompt.texts(Kind::Beep).size(), 1u);
        EXPECT_EQ(x.c.takeFocus(), k.focus);
    }
}

TEST(RainfallNext, NegativeIntensitiesAreListedUpToADayUntilReentered)
{
    Screen x;
    Ponds(x.m);
    ValidPond(x.m);
    // With n/m = 1 the intensity is 100/(t − 50): −2.5 at 10 minutes, a division by zero at 50 and
    // positive beyond. One formula thus covers a negative row and one that cannot be computed.
    SetFormula1(x.m, {100, -50, 1, 1});
    x.c.load();
    EXPECT_EQ(x.c.next(), std::nullopt);
    EXPECT_TRUE(x.s().shown("fb"));
    EXPECT_TRUE(x.s().shown("Label48"));
    // 1440 / 10 = 144 rows starting at 10 minutes, so index 4 is minute 50. The assertion stops
    // the test here if the count is wrong, before the indexing below.
    ASSERT_EQ(x.c.listingRows().size(), 144u);  // every 10 min up to 1440
    EXPECT_EQ(x.c.listingRows().front(), ListingRow("         10", "         -2.500"));
    EXPECT_EQ(x.c.listingRows()[4], ListingRow("         50", kListingNotComputable)) << "ti + b = 0 at 50 min";
    EXPECT_EQ(x.c.listingRows().back().first, "       1440");
    // Re-entering hides the panel and empties the rows as well, so an old listing cannot be taken
    // for that of the corrected formula.
    x.c.reenter();
    EXPECT_FALSE(x.s().shown("fb"));
    EXPECT_TRUE(x.c.listingRows().empty());
}

TEST(RainfallNext, OneFormulaLeavesWithItAdoptedAndTheMeanJunctionResolved)
{
    Screen x;
    Ponds(x.m);
    ValidPond(x.m);
    x.m.RainHours(1, 1) = 3.5f;
    x.m.FormulaJunction(1, 1) = kFormulaJunctionMean;
    x.c.load();
    EXPECT_EQ(x.c.next(), Route::next(kOutletSheetScreen));
    // The mean marker gives way to the real end of the span on leaving: 3.5 × 60 = 210 minutes.
    // The half hour shows that the hours are not cut to 3, which would give 180.
    EXPECT_EQ(x.m.FormulaJunction(1, 1), 210);
    // With one formula there is nothing to fit, so formula 1 itself is copied into the adopted
    // cells without a second click.
    EXPECT_EQ(x.m.FormulaAAdopted(1, 1), 5000);
    EXPECT_EQ(x.m.FormulaMSynth(1, 1), 4);
    EXPECT_EQ(x.m.FormulaA1Prev, 5000);  // seeds the next pond, with its return period and unit
    EXPECT_EQ(x.m.ReturnPeriodPrev, 50);
    EXPECT_EQ(x.m.TiUnitPrev, kTiUnitMinutes);
    EXPECT_TRUE(x.messages().empty());
}

TEST(RainfallNext, AreaOfZeroSkipsTheSignCheck)
{
    Screen x;
    Ponds(x.m);
    ValidPond(x.m);
    SetFormula1(x.m, {100, -50, 1, 1});
    x.c.load();
    // Cleared after the load. The formula is the one refused with a negative listing in an earlier
    // test, so the area alone makes the difference here.
    x.m.AreaTotal(1, 1) = 0;
    EXPECT_EQ(x.c.next(), Route::next(kOutletSheetScreen));
}

TEST(RainfallNext, SynthesisIsShownThenConfirmedByASecondClick)
{
    Screen x;
    Ponds(x.m);
    TwoMergedFormulas(x.m);
    x.c.load();
    // The first click computes the merged formula, shows it and stays on the screen. The empty
    // result is not a refusal here: the waiting state below and the absence of messages tell the
    // two apart.
    EXPECT_EQ(x.c.next(), std::nullopt);
    EXPECT_TRUE(x.c.awaitingConfirmation());
    // Calculated again from the model after the click. This works because the click leaves both
    // source formulas alone and puts its result into the adopted cells.
    const SynthesisResult expected = FormulaSynthesis(PondSynthesisInputs(x.m, 1, 1));
    ASSERT_TRUE(expected.ok);
    EXPECT_EQ(x.m.FormulaAAdopted(1, 1), expected.formula.a);
    EXPECT_EQ(x.m.FormulaNSynth(1, 1), expected.formula.n);
    EXPECT_EQ(x.s().text("Text10"), FormatR(expected.formula.a, "#####0.000"));
    // The fields display the fitted a while the cell behind them keeps 1000. Storing the display
    // would make the next synthesis start from its own result.
    EXPECT_EQ(x.m.FormulaA1(1, 1), 1000);  // the shown synthesis is not stored into formula 1
    EXPECT_TRUE(x.s().shown("Label37"));
    EXPECT_TRUE(x.s().shown("Label41"));
    EXPECT_FALSE(x.s().shown("Command18"));
    EXPECT_EQ(x.s().text("Label35"), kSynthConfirmHint);
    EXPECT_EQ(x.m.LsqSynthDone(1, 1), 1);
    // The second click leaves without any check, even with a field spoilt meanwhile.
    x.m.ReturnPeriod(1, 1) = 0;
    // The return period was just set to 0, which the first click would refuse. While the screen
    // waits for confirmation it goes straight on, since the checks were passed before the
    // synthesis.
    EXPECT_EQ(x.c.next(), Route::next(kOutletSheetScreen));
    EXPECT_TRUE(x.messages().empty());
    EXPECT_EQ(x.m.FormulaA2(1, 1), 2000);  // two formulas keep formula 2
}

// R at the end of the span (the field accepts it for merged formulas): every sample is the mean of
// the two formulas, and the fitted formula is shown like any other.
TEST(RainfallNext, SynthesisWithTheJunctionAtTheSpanFitsTheMean)
{
    Screen x;
    Ponds(x.m);
    TwoMergedFormulas(x.m);
    x.m.FormulaJunction(1, 1) = 1440;
    x.c.load();
    EXPECT_EQ(x.c.next(), std::nullopt);
    EXPECT_TRUE(x.messages().empty());
    EXPECT_TRUE(x.c.awaitingConfirmation());
    EXPECT_EQ(x.m.LsqSynthDone(1, 1), 1);
    SynthesisInputs split = PondSynthesisInputs(x.m, 1, 1);
    const SynthesisResult mean = FormulaSynthesis(split);
    ASSERT_TRUE(mean.ok) << mean.message;
    EXPECT_EQ(x.m.FormulaAAdopted(1, 1), mean.formula.a);
    EXPECT_EQ(x.m.FormulaBAdopted(1, 1), mean.formula.b);
    EXPECT_EQ(x.m.FormulaNSynth(1, 1), mean.formula.n);
    EXPECT_EQ(x.m.FormulaMSynth(1, 1), mean.formula.m);
    // One minute less puts R inside the span and samples below it follow formula 1. The different
    // a proves that the expected values above come from the mean and not from formula 1 under
    // another name.
    split.junction = 1439;  // formula 1 over the whole span but its last sample
    EXPECT_NE(FormulaSynthesis(split).formula.a, mean.formula.a);
    EXPECT_EQ(x.c.next(), Route::next(kOutletSheetScreen));
}

TEST(RainfallNext, SynthesisFlagBelongsToThePond)
{
    Screen x;
    Ponds(x.m, 2);
    TwoMergedFormulas(x.m, 1);
    TwoMergedFormulas(x.m, 2);
    x.c.load();
    // This first click fits the formula of pond 1 and the next one confirms it. Both are needed
    // before the pond is changed, so that pond 1 has a finished synthesis when it is shown again.
    x.c.next();
    ASSERT_TRUE(x.c.next().has_value());
    // Another pond synthesizes its own formulas.
    x.m.CurPond = 2;
    x.c.load();
    EXPECT_EQ(x.c.next(), std::nullopt);
    EXPECT_TRUE(x.c.awaitingConfirmation());
    // The first pond, shown again: its formula stands and the click leaves at once...
    x.m.CurPond = 1;
    x.c.load();
    // One click is enough: the flag stored with pond 1 survived the work on pond 2. A single flag
    // for the whole screen would fail here or at pond 2.
    EXPECT_TRUE(x.c.next().has_value());
    // ...until an input of the synthesis changes.
    x.c.load();
    // Choosing a formula to edit already counts as a change and clears the pond's flag, even
    // before a value is typed. The next click therefore fits again and waits for confirmation.
    x.c.editFormula(2);
    EXPECT_EQ(x.c.next(), std::nullopt);
    EXPECT_TRUE(x.c.awaitingConfirmation());
    EXPECT_TRUE(x.messages().empty());
}

struct RefusedSynthCase {
    const char* what;
    int16_t form, junction;
    std::string message;
};

TEST(RainfallNext, RefusedSynthesisAdoptsNothing)
{
    // Two forms are refused outright whatever R is. With the general form 1441 is the first R that
    // fails, next to the 1440 that the test of the mean accepts.
    const RefusedSynthCase cases[] = {
        {"form 1", kFormulaFormNagano, 180, std::string(kSynthFormRefusedMessage)},
        {"form 2", kFormulaFormKinki, 180, std::string(kSynthFormRefusedMessage)},
        {"R just beyond the span", kFormulaFormGeneral, 1441, "Rは､1440より小さな値を入力"},
        {"R beyond the span", kFormulaFormGeneral, 2000, "Rは､1440より小さな値を入力"},
    };
    for (const RefusedSynthCase& k : cases) {
        SCOPED_TRACE(k.what);
        Screen x;
        Ponds(x.m);
        TwoMergedFormulas(x.m);
        x.m.FormulaForm = k.form;
        x.m.FormulaJunction(1, 1) = k.junction;
        // A recognisable earlier result. A refusal that wrote zeros or a half-finished fit into
        // the adopted cells would replace it.
        x.m.FormulaAAdopted(1, 1) = 777;
        x.c.load();
        EXPECT_EQ(x.c.next(), std::nullopt);
        EXPECT_FALSE(x.c.awaitingConfirmation());
        EXPECT_EQ(x.messages(), std::vector<std::string>{k.message});
        EXPECT_EQ(x.m.FormulaAAdopted(1, 1), 777);
        EXPECT_EQ(x.m.LsqSynthDone(1, 1), 0);
    }
}

// --- leaving ---------------------------------------------------------------------------------------

struct ClearCase {
    // The flags say whether a value is still there after leaving, first the three long-duration
    // totals and then the two formulas.
    const char* what;
    int16_t shape, mode, count;
    float hours;
    bool r48, r72, rLong, formula1, formula2;  // kept
};

TEST(RainfallLeave, ForwardClearsWhatTheConditionsDoNotUse)
{
    // The 24-hour span keeps the totals the duration reaches: 72 hours keep two of them and 96
    // hours all three. The whole-duration span needs none. Ishiguro and a count of 1 drop formula
    // 2, recorded rain drops both.
    const ClearCase cases[] = {
        {"72 h, 24-hour span", 1, 1, 2, 72, true, true, false, true, true},
        {"72 h, whole duration", 1, 2, 2, 72, false, false, false, true, true},
        {"96 h, 24-hour span", 1, 1, 2, 96, true, true, true, true, true},
        {"24 h", 1, 2, 2, 24, false, false, false, true, true},
        {"Ishiguro", 4, 2, 2, 6, false, false, false, true, false},
        {"one formula", 1, 2, 1, 6, false, false, false, true, false},
        {"recorded rain", 5, 2, 2, 6, false, false, false, false, false},
    };
    for (const ClearCase& k : cases) {
        SCOPED_TRACE(k.what);
        Screen x;
        Ponds(x.m);
        ValidPond(x.m);
        x.m.AreaTotal(1, 1) = 0;  // no checks on the formulas
        x.c.load();
        // The conditions are written after the load, which would adapt some of them. For Ishiguro
        // it sets the formula count to 1, and the row could no longer show that leaving clears
        // formula 2 on its own.
        x.m.HyetoShape(1, 1) = k.shape;
        x.m.DurationMode(1, 1) = k.mode;
        x.m.FormulaCount(1, 1) = k.count;
        x.m.FormulaMerge(1, 1) = kFormulaMergeSideBySide;
        x.m.RainHours(1, 1) = k.hours;
        // The three totals rise, 500, 550 and 600, and the first lies above the 438 of the
        // formula's day. The order checks therefore let the screen be left and the clearing can be
        // observed.
        x.m.Rain48(1, 1) = 500;  // above the formula's 24-hour rainfall
        x.m.Rain72(1, 1) = 550;
        x.m.RainLong(1, 1) = 600;
        x.m.Rain24FromFormula = 0;
        SetFormula2(x.m, {2000, 20, 4, 5});
        x.m.RecRainEntryCount(1, 1) = 7;
        const std::optional<Route> r = x.c.next();
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(x.m.Rain48(1, 1) != 0, k.r48);
        EXPECT_EQ(x.m.Rain72(1, 1) != 0, k.r72);
        EXPECT_EQ(x.m.RainLong(1, 1) != 0, k.rLong);
        EXPECT_EQ(x.m.FormulaA1(1, 1) != 0, k.formula1);
        EXPECT_EQ(x.m.FormulaA2(1, 1) != 0, k.formula2);
        // The recorded rainfall stays for its own screen, and is cleared on every other way.
        EXPECT_EQ(x.m.RecRainEntryCount(1, 1), k.shape == kHyetoShapeRecorded ? 7 : 0);
        if (k.shape == kHyetoShapeRecorded) {
            EXPECT_EQ(*r, Route::next(kRecordedRainfallScreen));
        }
    }
}

struct RouteCase {
    // The settings come first, in the order of the columns, followed by the expected route forward
    // and the route back.
    const char* what;
    int16_t nodeClass, runoff, pondType, productMode, guideline, pondKind, jobKind;
    Route next, back;
};

TEST(RainfallLeave, NextAndPreviousScreenByThePondsSettings)
{
    // Several settings can point to different screens, and the rows show which one wins. Under
    // method 2 a network pond takes the RRL screens, but a lateral pond of type 11 takes the side
    // weir. Job kind 0 lies outside the chain, so the way forward ends there.
    const RouteCase cases[] = {
        {"guideline 1", 2, 0, 1, kProductNetwork, 1, 1, kJobPondChain, Route::next(kOutletSheetScreen), Route::back(kBasinScreen)},
        {"guideline 2, single tank", 2, 0, 1, kProductNetwork, 2, 1, kJobPondChain, Route::next(kOutletInfilSheetScreen), Route::back(kBasinGuidelineScreen)},
        {"guideline 2, two tanks", 2, 0, 1, kProductNetwork, 2, 2, kJobPondChain, Route::next(kTwoTankPondScreen), Route::back(kBasinGuidelineScreen)},
        {"modified RRL", 2, 2, 1, kProductNetwork, 1, 1, kJobPondChain, Route::next(kRrlFixScreen), Route::back(kRrlBasinScreen)},
        {"lateral pond", 2, 2, 11, kProductLateral, 1, 1, kJobPondChain, Route::next(kSideWeirScreen), Route::back(kLateralInflowScreen)},
        {"infiltration type", 1, 0, 9, kProductNetwork, 1, 1, kJobPondChain, Route::next(kSaveStepScreen), Route::back(kBasinScreen)},
        {"no facility, modified RRL", 5, 2, 10, kProductNetwork, 1, 1, kJobPondChain, Route::next(kRrlFixScreen), Route::back(kRrlBasinScreen)},
        {"no facility outside the chain", 5, 0, 10, kProductNetwork, 1, 1, 0, Route::done(), Route::back(kBasinScreen)},
        {"no guideline", 2, 0, 1, kProductNetwork, 0, 1, kJobPondChain, Route::next(kOutletInfilSheetScreen), Route::menu()},
    };
    for (const RouteCase& k : cases) {
        SCOPED_TRACE(k.what);
        Screen x;
        Ponds(x.m);
        ValidPond(x.m);
        x.m.NodeClass = k.nodeClass;
        x.m.RunoffMethod = k.runoff;
        x.m.PondType(1, 1) = k.pondType;
        x.m.ProductMode = k.productMode;
        x.m.GuidelineInfiltration = k.guideline;
        x.m.PondKind(1, 1) = k.pondKind;
        x.m.JobKind = k.jobKind;
        // These three values are markers: an outlet count, an outlet size and an RRL coefficient.
        // Each is cleared under a different condition on leaving, as the expectations at the end
        // of the loop spell out.
        x.m.OutletFacilityCount(1, 1) = 3;
        x.m.HvUsedH(1, 1, 30) = 5;
        x.m.RrlK(1, 1) = 0.522f;
        x.c.load();
        EXPECT_EQ(x.c.next(), k.next);
        // Asked after `next` on the same controller, so the way back must not depend on anything
        // the forward clearing removed.
        EXPECT_EQ(x.c.back(), k.back);
        const bool noFacility = k.nodeClass == 1 || k.nodeClass == 5;
        EXPECT_EQ(x.m.HvUsedH(1, 1, 30), noFacility ? 0 : 5);
        // Less is cleared here than for the outlet size: the count goes to 0 when the way leads
        // directly to the saving step, while nodes of class 5 keep their 3.
        EXPECT_EQ(x.m.OutletFacilityCount(1, 1), k.next == Route::next(kSaveStepScreen) ? 0 : 3);
        // The coefficient is kept under the modified RRL method alone, including for a lateral
        // pond whose next screen is not an RRL one.
        EXPECT_EQ(x.m.RrlK(1, 1) == 0, k.runoff != kRunoffModifiedRrl);
    }
}

TEST(RainfallLeave, StartScreenMenuAndTools)
{
    Screen x;
    Ponds(x.m);
    x.c.load();
    EXPECT_EQ(x.c.first(), Route::first(kZInputScreen));
    EXPECT_EQ(x.c.menu(), Route::to(kPondMenuScreen));
    // The product mode changes both the start screen and the menu on a controller that is already
    // loaded, so the routes read the model at the moment of the call.
    x.m.ProductMode = kProductLateral;
    EXPECT_EQ(x.c.first(), Route::first(kFileDialogScreen));
    EXPECT_EQ(x.c.menu(), Route::menu());
    EXPECT_EQ(x.c.synthTool(), Route::to(kSynthMethodScreen));
    // Leaving for a tool notes which one it was. The load after the return reads this note to
    // decide whose result to take over, so each tool button must set its own value.
    EXPECT_EQ(x.m.ReturnContext, kReturnFromSynthTool);
    EXPECT_EQ(x.c.convTool(), Route::to(kConvScreen));
    EXPECT_EQ(x.m.ReturnContext, kReturnFromConvTool);
}

struct ButtonCase {
    // The button pressed comes first, then R and the duration. `lowerBound` and `text8` are the
    // two ends of the range shown for the chosen formula.
    int formula;
    int16_t junction;
    float hours;
    int16_t junctionAfter;
    const char* lowerBound;
    const char* text8;
};

TEST(RainfallButtons, FormulaButtonsChooseTheFormulaAndFixAnUnusableJunction)
{
    // For 3 hours the span is 180, so an R of 200 is replaced by 180 while 9999 is left alone.
    // Formula 2 starts where formula 1 ends: its lower bound is R = 120 and its upper one the
    // span, 24 × 60 = 1440.
    const ButtonCase cases[] = {
        {1, 200, 3, 180, "0", "  180"},       // Int(180.5) = 180 is not above 200
        {1, 9999, 3, 9999, "0", " 9999"},
        {2, 120, 24, 120, " 120", " 1440"},
    };
    for (const ButtonCase& k : cases) {
        SCOPED_TRACE(k.junction);
        Screen x;
        Ponds(x.m);
        ValidPond(x.m);
        x.m.RainHours(1, 1) = k.hours;
        x.m.FormulaCount(1, 1) = 2;
        x.m.FormulaJunction(1, 1) = k.junction;
        SetFormula2(x.m, {2000.12345, 20, 4, 5});
        x.c.load();
        // Written a second time because the load may already have adjusted R. The button has to
        // meet the unusable value itself.
        x.m.FormulaJunction(1, 1) = k.junction;
        x.m.LsqSynthDone(1, 1) = 1;
        x.c.editFormula(k.formula);
        EXPECT_EQ(x.m.FormulaEntry, k.formula);
        // The flag was set to 1 just before, so the 0 comes from the button. A synthesis made from
        // the old formulas must not be accepted once one of them is opened for editing.
        EXPECT_EQ(x.m.LsqSynthDone(1, 1), 0);
        EXPECT_EQ(x.m.FormulaJunction(1, 1), k.junctionAfter);
        EXPECT_EQ(x.s().text("Label36"), k.lowerBound);
        EXPECT_EQ(x.s().text("Text8"), k.text8);
        EXPECT_EQ(x.s().backColour(k.formula == 1 ? "Command18" : "Command19"), kEnteredFormulaColour);
        if (k.formula == 2) {
            EXPECT_EQ(x.m.FormulaA2(1, 1), 2000.123);  // stored as shown
        }
        // The focus moves when the button is released, not when the formula is chosen, and goes to
        // a as the first coefficient to type.
        x.c.formulaButtonReleased();
        EXPECT_EQ(x.c.takeFocus(), "Text10");
    }
}

}  // namespace
}  // namespace kelvo::gui
