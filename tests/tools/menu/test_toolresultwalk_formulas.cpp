// The tools' one rule for their result, walked from the tools menu through the registered screens,
// for the inlet section, the minute/hour conversion, the synthesis of two formulas, the guideline
// pond and the probability rainfall: a result calculated and previewed (the preview cancelled) stays
// when the tool is left, and again after a visit without an edit by each of its ways out; an edit
// then a way out calculates the inputs shown first, and a refused calculation hands nothing on,
// saying why. The menu lists what the model holds, and its pane shows the report of the tool just
// used, or nothing.
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "core/calc/intensitytools.h"
#include "core/files/optionfile.h"
#include "core/files/toolfilewrite.h"
#include "gui/flexgrid.h"
#include "tests/tools/menu/menuwalk_fixture.h"
#include "tests/tools/probrain/ritrecord_fixture.h"
#include "tools/inlet/inletcalc.h"

namespace kelvo::gui {
namespace {

using menutest::MenuWalk;

// What one visit of a tool does on its screens: each screen named acts as given (`visit` counts
// that screen's showings in this walk), every other screen is passed by its "次画面" (Command21).
// The screens seen.
using Acts = std::map<std::string, std::function<void(ScreenHarness&, int visit)>>;

std::vector<std::string> Walk(MenuWalk& w, const std::string& button, const Acts& acts)
{
    std::map<std::string, int> visits;
    return w.walk(button, [&](QWidget&, const std::string& name) {
        const auto act = acts.find(name);
        if (act != acts.end()) act->second(w.drive, ++visits[name]);
        else w.drive.click("Command21");
    });
}

// One act on a screen whatever its showing.
Acts On(const std::string& screen, const std::function<void(ScreenHarness&)>& act)
{
    return {{screen, [act](ScreenHarness& h, int) { act(h); }}};
}

void TypeEach(ScreenHarness& h, const std::vector<std::pair<const char*, const char*>>& typed)
{
    for (const auto& [field, text] : typed) {
        h.type(field, QString::fromUtf8(text));
        h.pressEnter();
    }
}

// The inlet from the menu shows "印刷" (Command21) and "ﾒﾆｭｰ" (Command20), its only way out.
TEST(ToolResultWalkFormulas, InletStaysThroughAPrintAndAVisitAndFollowsAnEdit)
{
    MenuWalk w("inlet.dat");
    Model& m = w.m;
    m.PreviewScale = 1;  // "印刷" previews over the screen, which stays
    w.openMenu();
    auto listed = [&w] { return w.h.text("Label11_2"); };

    // HHL 101, HL 100, Qc 1, C1 0.6, a 1:1 rectangle: Ao = 1 / (0.6 √(2 · 9.8 · 1)) = 0.376,
    // B1 = H1 = √0.376 = 0.61; Ao2 = 1 / (0.6 √(19.6 · (1 - 0.305))) = 0.452, 縦 = 横 = √0.452 = 0.672
    Walk(w, "Command10", On(kInletToolScreen, [](ScreenHarness& h) {
             TypeEach(h, {{"Text1", "101"}, {"Text2", "100"}, {"Text3", "1"}, {"Text4", "0.6"}});
             h.click("Command2");
             h.click("Command21");
             h.click("Command20");
         }));
    EXPECT_EQ(w.previewJob, kPrintJobInlet);
    EXPECT_DOUBLE_EQ(m.InletHeight, 0.672);
    EXPECT_DOUBLE_EQ(m.InletWidth, 0.672);
    EXPECT_EQ(listed(), "縦0.67･横0.67");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // a visit without an edit
    Walk(w, "Command10", On(kInletToolScreen, [](ScreenHarness& h) { h.click("Command20"); }));
    EXPECT_DOUBLE_EQ(m.InletHeight, 0.672);
    EXPECT_EQ(listed(), "縦0.67･横0.67");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // Qc 2: Ao = 0.753, B1 = H1 = 0.87; Ao2 = 2 / (0.6 √(19.6 · 0.565)) = 1.002, 縦 = 横 = 1.001
    Walk(w, "Command10", On(kInletToolScreen, [](ScreenHarness& h) {
             TypeEach(h, {{"Text3", "2"}});
             h.click("Command20");
         }));
    EXPECT_DOUBLE_EQ(m.InletHeight, 1.001);
    EXPECT_EQ(listed(), "縦1.00･横1.00");
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // HHL 100.5 leaves a head of 0.5 m, less than half the first opening (1.03 m): refused, told,
    // and nothing handed on
    Walk(w, "Command10", On(kInletToolScreen, [](ScreenHarness& h) {
             TypeEach(h, {{"Text1", "100.5"}});
             h.click("Command20");
         }));
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{InletShallowMessage(0.5)});
    EXPECT_EQ(m.InletHeight, 0.0);
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(w.menu().pagePreview().pageCount(), 0);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// The conversion from the menu shows "印刷" (Command21) and "前画面" (Command20), its way out.
TEST(ToolResultWalkFormulas, ConversionStaysThroughAPrintAndAVisitAndFollowsAnEdit)
{
    MenuWalk w("conv.dat");
    Model& m = w.m;
    m.PreviewScale = 1;
    m.FormulaBDecimals = kBDecimalsThree;
    DeriveFormulaBMasks(m);
    w.openMenu();
    auto listed = [&w] { return w.h.text("Label11_5"); };
    auto convert = [&w](std::vector<std::pair<const char*, const char*>> typed, bool print) {
        Walk(w, "Command12_1", On(kConvScreen, [&](ScreenHarness& h) {
                 TypeEach(h, typed);
                 if (print) {
                     h.click("Command3");
                     h.click("Command21");
                 }
                 h.click("Command20");
             }));
    };

    // a / (t + b) in minutes, t = 60 τ in hours: (a / 60) / (τ + b / 60), 5000 / 60 = 83.333, 40 / 60 = 0.667
    convert({{"Text2", "5000"}, {"Text3", "40"}, {"Text4", "1"}, {"Text5", "1"}}, true);
    EXPECT_EQ(w.previewJob, kPrintJobIntensityTools);
    EXPECT_NEAR(m.IntensityToolConvA, 83.333, 0.0005);
    EXPECT_NEAR(m.IntensityToolConvB, 0.667, 0.0005);
    const std::string first = listed();
    EXPECT_NE(first, "");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    convert({}, false);
    EXPECT_NEAR(m.IntensityToolConvA, 83.333, 0.0005);
    EXPECT_EQ(listed(), first);
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // a 6000: 6000 / 60 = 100
    convert({{"Text2", "6000"}}, false);
    EXPECT_NEAR(m.IntensityToolConvA, 100, 0.0005);
    EXPECT_NEAR(m.IntensityToolConvB, 0.667, 0.0005);
    EXPECT_NE(listed(), first);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // T 1000 in TK 1440 leaves one duration to fit: refused, told, and nothing handed on
    Walk(w, "Command12_1", On(kConvScreen, [](ScreenHarness& h) {
             h.type("Text14", "1000");
             h.leave();
             h.click("Command20");
         }));
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{kToolMsgTooFewRows});
    EXPECT_EQ(m.IntensityToolConvA, 0);
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(w.menu().pagePreview().pageCount(), 0);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// The synthesis from the menu: the method screen ("ﾒﾆｭｰ" Command4, "戻る" Command20 to the menu,
// "次画面"), then the inputs ("印刷" Command21, "ﾒﾆｭｰ" Command4, "前画面" Command20 to the method).
TEST(ToolResultWalkFormulas, SynthesisStaysThroughAPrintAndEveryWayOutAndFollowsAnEdit)
{
    MenuWalk w("synth.dat");
    Model& m = w.m;
    m.PreviewScale = 1;
    m.IntensityUnitConvert = 1;
    m.IntensityToolMaxDuration = 1440, m.IntensityToolSplitDuration = 180, m.IntensityToolPitch = 5;
    m.FormulaBDecimals = kBDecimalsThree;
    DeriveFormulaBMasks(m);
    w.openMenu();
    auto listed = [&w] { return w.h.text("Label11_4"); };
    auto method = [](ScreenHarness& h) {
        h.click("Option2");  // the mean of the two intensities
        h.click("Command21");
    };

    // the mean of 1000 / (t^(3/4) + 10) and 2000 / (t^(3/4) + 10) is 1500 / (t^(3/4) + 10)
    Walk(w, "Command12_0", {{kSynthMethodScreen, [&](ScreenHarness& h, int) { method(h); }},
                            {kSynthScreen, [](ScreenHarness& h, int) {
                                 TypeEach(h, {{"Text2", "1000"}, {"Text3", "10"}, {"Text4", "3"}, {"Text5", "4"},
                                              {"Text6", "2000"}, {"Text7", "10"}, {"Text8", "3"}, {"Text9", "4"}});
                                 h.click("Command3");
                                 h.click("Command21");
                                 h.click("Command4");
                             }}});
    EXPECT_EQ(w.previewJob, kPrintJobIntensityTools);
    EXPECT_NEAR(m.IntensityToolA, 1500, 0.0005);
    EXPECT_NEAR(m.IntensityToolB, 10, 0.0005);
    const std::string first = listed();
    EXPECT_NE(first, "");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // visits without an edit: the inputs left by "前画面" and the method by "戻る", by "前画面"
    // and "ﾒﾆｭｰ", and the inputs left by "ﾒﾆｭｰ"
    const char* methodOut[] = {"Command20", "Command4"};
    for (const char* out : methodOut) {
        Walk(w, "Command12_0", {{kSynthMethodScreen, [&](ScreenHarness& h, int visit) {
                                     h.click(visit == 1 ? "Command21" : out);
                                 }},
                                {kSynthScreen, [](ScreenHarness& h, int) { h.click("Command20"); }}});
        EXPECT_NEAR(m.IntensityToolA, 1500, 0.0005);
        EXPECT_EQ(listed(), first);
    }
    Walk(w, "Command12_0", On(kSynthScreen, [](ScreenHarness& h) { h.click("Command4"); }));
    EXPECT_NEAR(m.IntensityToolA, 1500, 0.0005);
    EXPECT_EQ(listed(), first);
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // a2 3000: the mean 2000 / (t^(3/4) + 10)
    Walk(w, "Command12_0", On(kSynthScreen, [](ScreenHarness& h) {
             TypeEach(h, {{"Text6", "3000"}});
             h.click("Command4");
         }));
    EXPECT_NEAR(m.IntensityToolA, 2000, 0.0005);
    EXPECT_NEAR(m.IntensityToolB, 10, 0.0005);
    EXPECT_NE(listed(), first);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// The guideline pond from the menu: the start screen (its new data, "次画面", "答･ﾒﾆｭｰ" Command20),
// the guideline screen (no "ﾒﾆｭｰ"; "前画面" back to the start screen, "次画面"), the print step
// ("印刷" on to the save step, "前画面") and the save step.
TEST(ToolResultWalkFormulas, GuidelinePondStaysThroughAPrintAndEveryWayOutAndFollowsAnEdit)
{
    MenuWalk w("guideline.dat");
    Model& m = w.m;
    m.PreviewScale = 1;
    w.openMenu(true);
    auto listed = [&w] { return w.h.text("Label11_0"); };

    // the worked pond over the guideline's defaults, calculated by Enter in B1
    const std::vector<std::string> seen = Walk(w, "Command8",
         {{kFileDialogScreen,
           [](ScreenHarness& h, int) {
               h.click("Command7");  // 新規入力
               h.click("Option1");   // the prefectural guideline
               h.type("Text4", QStringLiteral("指導要綱の調整池"));
               h.click("Command21");
           }},
          {kKanbenShizuokaScreen,
           [](ScreenHarness& h, int) {
               const char* typed[][2] = {{"Text1", "3"},   {"Text2", "0.8"}, {"Text3", "0.2"}, {"Text9", "2.5"},
                                         {"Text10", "0.5"}, {"Text12", "3"},  {"Text15", "4"}};
               for (const auto& [field, text] : typed) h.type(field, QString::fromUtf8(text));
               h.pressEnter();
               h.click("Command21");
           }},
          {kSaveStepScreen, [](ScreenHarness& h, int) {
               h.click("Command7");  // 保存なし
               h.click("Command21");
           }}});
    EXPECT_EQ(seen, (std::vector<std::string>{kFileDialogScreen, kKanbenShizuokaScreen, kSimplifiedMenuScreen,
                                              kSaveStepScreen}));
    EXPECT_EQ(w.previewJob, kPrintJobKanben);
    EXPECT_EQ(m.RoughVolume, 2784);
    const std::string first = listed();
    EXPECT_NE(first, "");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // visits without an edit: the guideline screen left by "前画面" and the start screen by
    // "答･ﾒﾆｭｰ"; the print step left by "前画面", the guideline screen then by "前画面"
    for (const bool throughPrintStep : {false, true}) {
        const std::vector<std::string> seen = Walk(w, "Command8",
             {{kFileDialogScreen, [](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command20"); }},
              {kKanbenShizuokaScreen,
               [throughPrintStep](ScreenHarness& h, int visit) {
                   h.click(throughPrintStep && visit == 1 ? "Command21" : "Command20");
               }},
              {kSimplifiedMenuScreen, [](ScreenHarness& h, int) { h.click("Command20"); }}});
        std::vector<std::string> way{kFileDialogScreen, kKanbenShizuokaScreen, kFileDialogScreen};
        if (throughPrintStep) way.insert(way.begin() + 2, {kSimplifiedMenuScreen, kKanbenShizuokaScreen});
        EXPECT_EQ(seen, way);
        EXPECT_EQ(m.RoughVolume, 2784);
        EXPECT_EQ(listed(), first);
    }
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // A1 3.1, then "前画面": calculated first. r1 = 95, r2 = 27 mm/hr (a / (30^(n/m) + b) + 0.51
    // cut); Qc = 0.6 · 27 · (3.1 + 0.8 + 0.2) / 360 - 0.9 · 95 · 0.2 / 360 = 0.1370; the orifice of
    // 0.180 m passes 0.6 · 0.18² · √(19.6 · 2.5) = 0.1361; rc = 0.1361 / (0.6 · 3.9 / 360) = 20.9;
    // over 2 · 30 min (A1 + A3 ≥ 2 ha), V = (0.9 · 95 - 0.6 · 20.9 / 2) · 3600 · 3.1 / 360
    // + (0.6 · 95 - 0.6 · 20.9 / 2) · 3600 · 0.8 / 360 = 2456 + 406
    Walk(w, "Command8",
         {{kFileDialogScreen, [](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command20"); }},
          {kKanbenShizuokaScreen, [](ScreenHarness& h, int) {
               h.type("Text1", "3.1");
               h.pressEnter();
               h.click("Command20");
           }}});
    EXPECT_EQ(m.RoughVolume, 2862);
    EXPECT_NE(listed(), first);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // A3 2.0: the allowable discharge below 0 (f2 r2 (A1 + A2 + A3) < f1 r1 A3); "前画面" tells
    // why and hands no volume on
    Walk(w, "Command8",
         {{kFileDialogScreen, [](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command20"); }},
          {kKanbenShizuokaScreen, [](ScreenHarness& h, int) {
               h.type("Text3", "2");
               h.pressEnter();
               h.click("Command20");
           }}});
    ASSERT_EQ(w.h.messages().size(), 1u);
    EXPECT_EQ(w.h.messages()[0].rfind("許容放流量Qc=-", 0), 0u);
    EXPECT_EQ(m.RoughVolume, 0);
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(w.menu().pagePreview().pageCount(), 0);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// The probability rainfall from the menu: the start screen opens the record through its file
// dialog ("ﾌｧｲﾙを開く" Command6, answered with the walk's file; "答･ﾒﾆｭｰ" Command20), the input
// ("前画面" back to the start screen, "次画面"), the results, the print selection (the formula of
// the ticked return period adopted; "印刷" on to the save step, "前画面") and the save step. The
// input has no "ﾒﾆｭｰ", and the formula is adopted only on the print selection: an edit then
// "前画面" withdraws it without a word.
TEST(ToolResultWalkFormulas, ProbabilityRainfallStaysThroughAPrintAndEveryWayOutAndAnEditWithdrawsIt)
{
    MenuWalk w("kouu.rid");
    Model& m = w.m;
    m.PreviewScale = 1;
    {
        Model record;
        fixture::PutRitRecord(record);
        record.RitFilePath = m.DataFolder + "/kouu";
        ScriptedPrompt quiet;
        ASSERT_TRUE(RitWrite(record, quiet));
    }
    w.openMenu(true);
    auto listed = [&w] { return w.h.text("Label11_10"); };
    // the start screen: on with the record opened before, then "答･ﾒﾆｭｰ"
    const auto start = [](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command20"); };

    // the record opened, on through the results to the print selection, 1/10 adopted and printed
    const std::vector<std::string> seen =
        Walk(w, "Command16",
             {{kFileDialogScreen,
               [](ScreenHarness& h, int) {
                   h.click("Command6");
                   h.click("Command21");
               }},
              {kRainfallPrintScreen,
               [](ScreenHarness& h, int) {
                   h.click("Check2_15");  // 1/10
                   h.click("Command21");
               }},
              {kSaveStepScreen, [](ScreenHarness& h, int) {
                   h.click("Command7");  // 保存なし
                   h.click("Command21");
               }}});
    EXPECT_EQ(seen, (std::vector<std::string>{kFileDialogScreen, kRitInputScreen, kRitResultsScreen,
                                              kRainfallPrintScreen, kSaveStepScreen}));
    EXPECT_EQ(w.previewJob, kPrintJobRit);
    // the record's 1/10 formula r = 7189.576 / (t + 44.571)
    EXPECT_NEAR(m.RitAdoptA, 7189.576f, 7189.576f * 1e-5f);
    EXPECT_NEAR(m.RitAdoptB, 44.571f, 0.0005f);
    const std::string first = listed();
    EXPECT_NE(first, "");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // visits without an edit: the input left by "前画面"; the print selection left by "前画面",
    // the results and the input then by "前画面"
    Walk(w, "Command16",
         {{kFileDialogScreen, start}, {kRitInputScreen, [](ScreenHarness& h, int) { h.click("Command20"); }}});
    EXPECT_NEAR(m.RitAdoptA, 7189.576f, 7189.576f * 1e-5f);
    EXPECT_EQ(listed(), first);
    Walk(w, "Command16",
         {{kFileDialogScreen, start},
          {kRitInputScreen, [](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command20"); }},
          {kRitResultsScreen, [](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command20"); }},
          {kRainfallPrintScreen, [](ScreenHarness& h, int) { h.click("Command20"); }}});
    EXPECT_NEAR(m.RitAdoptA, 7189.576f, 7189.576f * 1e-5f);
    EXPECT_EQ(listed(), first);
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // a rainfall of the duration the input shows (the fourth, where the first walk's "次画面" left
    // it) stored anew, then "前画面": withdrawn, nothing listed
    Walk(w, "Command16",
         {{kFileDialogScreen, start}, {kRitInputScreen, [](ScreenHarness& h, int) {
              TypeCell(h, h.find<FlexGrid>("fb"), 3, 2, "40");
              h.click("Command20");
          }}});
    EXPECT_EQ(m.RitRain(4, 3), 40.0f);
    EXPECT_EQ(m.RitAdoptA, 0.0f);
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(w.menu().pagePreview().pageCount(), 0);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
