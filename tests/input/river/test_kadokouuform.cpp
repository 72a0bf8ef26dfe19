// The river basin's rainfall window over its controller: the layout check in the states a user
// reaches by clicking (each waveform, one and two formulas, the merged formula on display, the
// negative-intensity listing); two formulas typed, made one and confirmed twice; "Cancel" with one
// formula; "実績降雨" confirmed, through the window alone and through ShowRiverRainfall.
#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/calc/riverrainformula.h"
#include "gui/flexgrid.h"
#include "input/river/kadojiseki.h"
#include "input/river/kadokouuform.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// Pond (1, 1) of type 1 with the river tables sized, and a river rainfall that passes every
// check: front-loaded, 24 h, N 50, one formula 5000/40/3/4.
void RiverPond(Model& m)
{
    m.RiverConditions = kRiverConditionsOn;
    fixture::OneStageOfPonds(m, 1);
    m.FormulaForm = kFormulaFormGeneral;
    m.FormulaBDecimals = 1;
    m.CoefBRoundFactor = 1000;
    m.PondType(1, 1) = 1;
    m.HyetoShape(1, 1) = kHyetoShapeBack;
    m.RainHours(1, 1) = 24;
    m.FormulaCount(1, 1) = 1;
    m.FormulaJunction(1, 1) = 1440;
    m.ArrivalTime(1, 1) = 10;
    m.DeltaT = 10;
    m.InputCaption = "調整池 1-1";
    m.RiverHyetoShape(1, 1) = kHyetoShapeFront;
    m.RiverRainHours(1, 1) = 24;
    m.RiverReturnPeriod(1, 1) = 50;
    m.RiverFormulaCount(1, 1) = 1;
    m.RiverFormulaJunction(1, 1) = 1440;
    m.RiverFormulaA1(1, 1) = 5000;
    m.RiverFormulaB1(1, 1) = 40;
    m.RiverFormulaN1(1, 1) = 3;
    m.RiverFormulaM1(1, 1) = 4;
}

// Two formulas made one: 1000/10/3/4 up to 180 min, 2000/20/4/5 beyond.
void TwoMerged(Model& m)
{
    m.RiverFormulaCount(1, 1) = 2;
    m.RiverFormulaMerge(1, 1) = kFormulaMergeLeastSquares;
    m.RiverFormulaJunction(1, 1) = 180;
    m.RiverFormulaA1(1, 1) = 1000, m.RiverFormulaB1(1, 1) = 10, m.RiverFormulaN1(1, 1) = 3, m.RiverFormulaM1(1, 1) = 4;
    m.RiverFormulaA2(1, 1) = 2000, m.RiverFormulaB2(1, 1) = 20, m.RiverFormulaN2(1, 1) = 4, m.RiverFormulaM2(1, 1) = 5;
}

RainFormula Formula(const Model& m, int which)
{
    if (which == 1) return {m.RiverFormulaA1(1, 1), m.RiverFormulaB1(1, 1), m.RiverFormulaN1(1, 1), m.RiverFormulaM1(1, 1)};
    return {m.RiverFormulaA3(1, 1), m.RiverFormulaB3(1, 1), m.RiverFormulaN3(1, 1), m.RiverFormulaM3(1, 1)};
}

void ExpectFormula(const RainFormula& got, const RainFormula& want)
{
    EXPECT_DOUBLE_EQ(got.a, want.a);
    EXPECT_DOUBLE_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.n, want.n);
    EXPECT_FLOAT_EQ(got.m, want.m);
}

// The window over its controller, open in the harness; `recorded` counts the recorded-rain hook.
// The model is prepared before the controller is made (the form's construction loads it).
struct Window {
    explicit Window(const std::function<void(Model&)>& setUp = {}) : prepared(Prepare(h.m, setUp)) { h.open(form); }
    static bool Prepare(Model& m, const std::function<void(Model&)>& setUp)
    {
        RiverPond(m);
        if (setUp) setUp(m);
        return true;
    }
    ScreenHarness h;
    bool prepared;
    int recorded = 0;
    RiverRainfallInput rain{h.m, h.prompt, {[this] { ++recorded; }}};
    RiverRainfallForm form{rain, h.prompt};
};

struct StateCase {
    const char* name;
    std::function<void(Model&)> setUp;  // may be empty
    std::function<void(ScreenHarness&)> act;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

const StateCase kStates[] = {
    {"front", {}, [](ScreenHarness& h) { h.click("Option2"); h.click("Option1"); },
     {"Picture3", "Text2", "Text3", "Frame3", "Text10"}, {"Text9", "Command20", "fb"}},
    {"centre", {}, [](ScreenHarness& h) { h.click("Option2"); }, {"Text2", "Frame3"}, {"Text9", "Command20"}},
    {"back", {}, [](ScreenHarness& h) { h.click("Option3"); }, {"Text2", "Frame3"}, {"Text9", "Command20"}},
    {"ishiguro", {}, [](ScreenHarness& h) { h.click("Option4"); }, {"Label3", "Text9"}, {"Frame3", "Frame4", "Command20"}},
    {"recorded", {}, [](ScreenHarness& h) { h.click("Option5"); }, {"Command20", "Command21"}, {"Text2", "Text10"}},
    {"twoFormulas", {}, [](ScreenHarness& h) { h.click("Option9"); }, {"Frame4", "Command18", "Command19"}, {"Text9"}},
    {"twoFormulasInHours", {}, [](ScreenHarness& h) { h.click("Option9"); h.click("Option13"); },
     {"Frame4", "Command18", "Command19"}, {}},
    {"mergedShown", TwoMerged, [](ScreenHarness& h) { h.click("Command21"); }, {"Label37", "Label41"},
     {"Command18", "Command19"}},
    {"negativeListing",
     [](Model& m) {
         m.ArrivalTime(1, 1) = 0;
         m.RiverFormulaA1(1, 1) = 1000, m.RiverFormulaB1(1, 1) = -20, m.RiverFormulaN1(1, 1) = 1, m.RiverFormulaM1(1, 1) = 1;
     },
     [](ScreenHarness& h) { h.click("Command21"); }, {"Label48", "fb", "Command6"}, {"Shape37", "Text2"}},
};

class RiverRainfallStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(RiverRainfallStates, ShowTheStateWholeAndApart)
{
    const StateCase& c = GetParam();
    Window w(c.setUp);
    c.act(w.h);
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    for (const std::string& name : c.shown) EXPECT_TRUE(w.h.shown(name)) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(w.h.shown(name)) << name;
    // what the window shows is what the controller says
    for (const auto& [name, said] : w.rain.state().controls()) {
        if (said.text && w.h.find<QWidget>(name).inherits("QLabel")) {
            EXPECT_EQ(w.h.text(name), *said.text) << name;
        }
    }
    EXPECT_EQ(w.h.text("Command21"), w.rain.state().text("Command21"));
    EXPECT_EQ(w.form.windowTitle().toStdString(), "調整池 1-1");
    EXPECT_EQ(w.form.result(), QDialog::Rejected) << "the window is still open";
    EXPECT_TRUE(w.form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screen, RiverRainfallStates, ::testing::ValuesIn(kStates),
                         NameCases<StateCase>([](const StateCase& c) { return std::string(c.name); }));

TEST(RiverRainfallWindow, TheListingShowsTheScanAndReenterHidesIt)
{
    Window w([](Model& m) {
        m.ArrivalTime(1, 1) = 0;
        m.RiverFormulaA1(1, 1) = 1000, m.RiverFormulaB1(1, 1) = -20, m.RiverFormulaN1(1, 1) = 1, m.RiverFormulaM1(1, 1) = 1;
    });
    w.h.click("Command21");
    auto& grid = w.h.find<FlexGrid>("fb");
    ASSERT_FALSE(w.rain.listingRows().empty());
    EXPECT_EQ(grid.Rows(), static_cast<int>(w.rain.listingRows().size()) + 1);
    EXPECT_EQ(grid.TextMatrix(0, 0).toStdString(), w.rain.listingHeading().first);
    EXPECT_EQ(grid.TextMatrix(1, 1).toStdString(), w.rain.listingRows().front().second);
    w.h.click("Command6");  // 再入力
    EXPECT_FALSE(w.h.shown("fb"));
    EXPECT_TRUE(w.h.shown("Text2"));
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_TRUE(w.form.isVisible());
}

// Two formulas typed as the user types them, made one, confirmed: the first confirmation shows
// the merge, the second closes the window with formula 3 the merge of the typed formulas.
TEST(RiverRainfallWindow, TwoFormulasTypedAndMergedCloseOnTheSecondConfirmation)
{
    Window w([](Model& m) {
        // an earlier formula 2, typed over (m's leaving after Enter tests the m then shown)
        m.RiverFormulaA2(1, 1) = m.RiverFormulaB2(1, 1) = 1;
        m.RiverFormulaN2(1, 1) = m.RiverFormulaM2(1, 1) = 1;
    });
    ScreenHarness& h = w.h;
    h.click("Option9");  // 2式
    ASSERT_TRUE(h.shown("Frame4"));
    h.click("Option10");  // ２式の１式化: 有
    h.type("Text8", "180");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text10");
    for (const char* v : {"1000", "10", "3", "4"}) {
        h.type(h.focused(), v);
        h.pressEnter();
    }
    EXPECT_EQ(h.focused(), "Text10");  // formula 2 follows
    for (const char* v : {"2000", "20", "4", "5"}) {
        h.type(h.focused(), v);
        h.pressEnter();
    }
    EXPECT_EQ(h.focused(), "Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{});

    h.click("Command21");
    EXPECT_TRUE(h.shown("Label37"));
    EXPECT_TRUE(w.rain.awaitingConfirmation());
    EXPECT_TRUE(w.form.isVisible());
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_EQ(w.form.result(), QDialog::Accepted);
    EXPECT_FALSE(w.form.isVisible());

    const Model& m = h.m;
    EXPECT_EQ(m.RiverFormulaCount(1, 1), 2);
    EXPECT_EQ(m.RiverFormulaMerge(1, 1), kFormulaMergeLeastSquares);
    EXPECT_EQ(m.RiverFormulaJunction(1, 1), 180);
    ExpectFormula(Formula(m, 1), {1000, 10, 3, 4});
    EXPECT_EQ(m.RiverFormulaA2(1, 1), 2000.0);
    EXPECT_EQ(m.RiverFormulaM2(1, 1), 5.0f);
    const SynthesisResult want = FormulaSynthesis(RiverSynthesisInputs(m, 1, 1));
    EXPECT_GT(want.formula.a, 0.0);
    ExpectFormula(Formula(m, 3), want.formula);
    EXPECT_EQ(w.recorded, 0);
}

// "Cancel" with one formula: no checks, the window closes, formula 3 is formula 1 as typed.
TEST(RiverRainfallWindow, CancelClosesWithFormulaOneAsFormulaThree)
{
    Window w;
    w.h.type("Text10", "4321");
    w.h.pressEnter();
    w.h.click("Command1");
    EXPECT_EQ(w.form.result(), QDialog::Rejected);
    EXPECT_FALSE(w.form.isVisible());
    ExpectFormula(Formula(w.h.m, 1), {4321, 40, 3, 4});
    ExpectFormula(Formula(w.h.m, 3), {4321, 40, 3, 4});
    EXPECT_EQ(w.recorded, 0);
}

// "実績降雨" confirmed: the window closes and the recorded-rain screen is asked for.
TEST(RiverRainfallWindow, RecordedRainConfirmedClosesAndOpensItsScreen)
{
    Window w;
    w.h.click("Option5");
    EXPECT_EQ(w.h.text("Command21"), kRiverConfirmNext);
    w.h.click("Command21");
    EXPECT_EQ(w.recorded, 1);
    EXPECT_EQ(w.form.result(), QDialog::Accepted);
    EXPECT_FALSE(w.form.isVisible());
    EXPECT_EQ(w.h.m.RiverHyetoShape(1, 1), kHyetoShapeRecorded);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
}

// The confirmation button carries the icon of its caption when the data folder holds it, and its
// caption alone when the file is missing.
TEST(RiverRainfallWindow, TheConfirmationShowsTheIconOfItsCaption)
{
    if (!QImageWriter::supportedImageFormats().contains("ico")) GTEST_SKIP() << "no icon format";
    fixture::TempFolder folder;
    QDir().mkpath(QString::fromStdString(folder / "Kelvopicture"));
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder / kRiverConfirmBackIcon), "ICO"));
    Window w;
    auto& button = w.h.find<QAbstractButton>("Command21");
    EXPECT_TRUE(button.icon().isNull());  // no folder given
    w.form.setIconFolder(folder.root());
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    w.h.click("Option5");  // 次画面: its icon file is missing
    EXPECT_EQ(w.h.text("Command21"), kRiverConfirmNext);
    EXPECT_TRUE(button.icon().isNull());
}

// The modal way in: the rainfall window, then (after it closed) the recorded rainfall window.
TEST(RiverRainfallWindow, ShowRiverRainfallLeadsToTheRecordedRainAfterClosing)
{
    ScreenHarness drive;
    RiverPond(drive.m);
    QWidget over;
    over.show();
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        if (name == kRiverRainScreen) {
            drive.click("Option5");
            drive.click("Command21");
        } else {
            drive.click("Command1");  // Cancel of the recorded rainfall
        }
    });
    walker.start();
    ShowRiverRainfall(&over, drive.m, drive.prompt);
    walker.stop();
    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kRiverRainScreen, kRiverJisekiScreen}));
    EXPECT_EQ(drive.m.RiverHyetoShape(1, 1), kHyetoShapeRecorded);
    EXPECT_EQ(drive.messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
