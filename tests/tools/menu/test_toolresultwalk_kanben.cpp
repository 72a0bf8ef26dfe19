// The tools' one rule for their result, walked from the tools menu through the registered screens of
// the simplified method and of the design infiltration: a result calculated and previewed (the
// preview cancelled) is listed when the chain is left for the menu, and stays through a visit
// without an edit, whichever way the visit leaves; an edit then "前画面" calculates the inputs shown
// first, and a refused calculation hands nothing on, saying why once.
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/tools/menu/menuwalk_fixture.h"
#include "tools/kanben/gkaninp.h"
#include "tools/sinto/ssintoryo.h"

namespace kelvo::gui {
namespace {

using menutest::MenuWalk;

// What one walk does on each screen: the step of the screen's name, given how often that screen
// has shown in this walk (1 the first time); a screen without a step is passed by its "次画面".
using Steps = std::map<std::string, std::function<void(ScreenHarness&, int)>>;

std::vector<std::string> Walk(MenuWalk& w, const std::string& button, const Steps& steps)
{
    std::map<std::string, int> visits;
    return w.walk(button, [&](QWidget&, const std::string& name) {
        const int visit = ++visits[name];
        if (const auto s = steps.find(name); s != steps.end()) s->second(w.drive, visit);
        else w.drive.click("Command21");
    });
}

// --- the simplified method ----------------------------------------------------------------------

// Kind 1 on site in minutes: f 0.9, I = 100 / (t + 4), T 60, Qc 0.25 m3/s, Z 1.25, and the drain
// data of the ponding time. rc = 360 Qc / (f A), P = rc / Z, V(t) = (I(t) − P) t f A / 6; its
// largest at t + 4 = 20 / √P is f A / 6 · 4 (5 − √P)², 108 m3 for A 20 ha.
double StorageVolume(double area)
{
    const double p = 360 * 0.25 / (0.9 * area) / 1.25;
    return 0.9 * area / 6 * 4 * std::pow(5 - std::sqrt(p), 2);
}

void EnterStorageOnSite(Model& m, bool drainData)
{
    KanbenTool& t = m;
    t.KanbenTiUnit = 1;
    t.KanbenArea = 20;
    t.KanbenCoefF = 0.9f;
    t.KanbenA = 100;
    t.KanbenB = 4;
    t.KanbenN = 1;
    t.KanbenM = 1;
    t.KanbenDuration = 60;
    t.KanbenQc = 0.25f;
    t.KanbenZ = 1.25f;
    if (!drainData) return;
    t.DrainArea = 1000;
    t.DrainCoefC = 0.6f;
    t.DrainOrificeArea = 0.1f;
    t.DrainH1(1) = 2;
    t.DrainH2 = 0.5f;
}

// The first walk: 新規入力, kind 1 on site with the inputs, 計算実行, on to the print step whose
// "印刷" previews the report (cancelled), then the save step's "ﾒﾆｭｰ" without saving.
Steps StorageCalculatedAndPrinted(Model& m, bool drainData)
{
    return {
        {kFileDialogScreen,
         [](ScreenHarness& h, int) {
             h.click("Command7");  // 新規入力
             h.type("Text4", "簡便法の検討");
             h.click("Command21");
         }},
        {kKanbenKindScreen,
         [&m, drainData](ScreenHarness& h, int) {
             h.click("Option1");
             h.click("Option6");  // on site
             EnterStorageOnSite(m, drainData);
             h.click("Command21");
         }},
        {kKanbenInputScreen,
         [](ScreenHarness& h, int) {
             h.click("Command3");  // 計算実行
             h.click("Command21");
         }},
        {kSimplifiedMenuScreen,
         [](ScreenHarness& h, int) {
             EXPECT_FALSE(h.shown("Command4"));  // from the tools menu the chain ends at the save step
             EXPECT_EQ(h.text("Command21"), "印刷");
             h.click("Command21");
         }},
        {kSaveStepScreen,
         [](ScreenHarness& h, int) {
             h.answerNext(false);  // "データが変更されています｡ファイル保存しますか": no
             h.click("Command21");
         }},
    };
}

// A later walk: the start screen and the kind screen passed as they stand, `input` acting on the
// input screen; the kind screen shown again is left by its "ﾒﾆｭｰ".
Steps StorageVisit(std::function<void(ScreenHarness&, int)> input)
{
    return {
        {kFileDialogScreen, [](ScreenHarness& h, int) { h.click("Command21"); }},
        {kKanbenKindScreen, [](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command4"); }},
        {kKanbenInputScreen, std::move(input)},
    };
}

TEST(ToolResultWalkKanben, OnSiteStorageStaysThroughAPrintAndVisitsAndFollowsAnEdit)
{
    MenuWalk w("kanben.dat");
    Model& m = w.m;
    w.openMenu(true);
    auto listed = [&w] { return w.h.text("Label11_0"); };

    Walk(w, "Command8", StorageCalculatedAndPrinted(m, true));
    EXPECT_EQ(w.previewJob, kPrintJobKanben);
    EXPECT_GT(w.previewPages, 0);
    EXPECT_NEAR(m.RoughVolume, StorageVolume(20), 1e-6);
    EXPECT_NEAR(m.RoughVolume, 108, 1e-6);
    EXPECT_EQ(listed(), "108 m3");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // visits without an edit: left by "前画面" and the kind screen's "ﾒﾆｭｰ"; and through the print
    // step and back by its "前画面"
    Walk(w, "Command8", StorageVisit([](ScreenHarness& h, int) { h.click("Command20"); }));
    EXPECT_NEAR(m.RoughVolume, 108, 1e-6);
    Steps throughPrintStep =
        StorageVisit([](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command20"); });
    throughPrintStep[kSimplifiedMenuScreen] = [](ScreenHarness& h, int) { h.click("Command20"); };
    EXPECT_EQ(Walk(w, "Command8", throughPrintStep),
              (std::vector<std::string>{kFileDialogScreen, kKanbenKindScreen, kKanbenInputScreen, kSimplifiedMenuScreen,
                                        kKanbenInputScreen, kKanbenKindScreen}));
    EXPECT_NEAR(m.RoughVolume, 108, 1e-6);
    EXPECT_EQ(listed(), "108 m3");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // A 40 ha, then "前画面": calculated again before the chain is left
    Walk(w, "Command8", StorageVisit([](ScreenHarness& h, int) {
             h.type("Text2", "40");
             h.pressEnter();
             h.click("Command20");
         }));
    EXPECT_NEAR(m.RoughVolume, StorageVolume(40), 0.01);
    EXPECT_NEAR(m.RoughVolume, 308.59, 0.01);
    EXPECT_EQ(listed(), "309 m3");

    // A 20 ha again, the window closed by its close box (the tools menu's chain has no "ﾒﾆｭｰ" here):
    // calculated again before the chain ends
    Walk(w, "Command8", StorageVisit([](ScreenHarness& h, int) {
             h.type("Text2", "20");
             h.pressEnter();  // and the step ends: the walk closes the window
         }));
    EXPECT_NEAR(m.RoughVolume, 108, 1e-6);
    EXPECT_EQ(listed(), "108 m3");
    EXPECT_EQ(w.faults, std::vector<std::string>{});
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
}

// A refused edit is said once and hands nothing on. The volume the input screen shows on opening is
// listed (the first walk leaves by "前画面"); then, without the drain data of the ponding time, an
// edit refused for them on "前画面", at once or after a refused "次画面"; and an area typed as 0 and
// left by the click on "前画面", which the field and the way out both judge.
TEST(ToolResultWalkKanben, ARefusedEditIsSaidOnceAndWithdrawsTheVolume)
{
    struct Case {
        const char* what;
        bool drainData;
        const char* area;
        bool enter, nextFirst;
        std::string message;
    };
    const Case cases[] = {
        {"no drain data, 前画面", false, "40", true, false, kGkPondingMessage},
        {"no drain data, 次画面 then 前画面", false, "40", true, true, kGkPondingMessage},
        {"area 0 left by 前画面", true, "0", false, false, kGkAreaMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuWalk w("kanben.dat");
        Model& m = w.m;
        w.openMenu(true);
        Steps first = StorageCalculatedAndPrinted(m, c.drainData);
        first[kKanbenKindScreen] = [&m, &c](ScreenHarness& h, int visit) {
            if (visit == 2) {
                h.click("Command4");
                return;
            }
            h.click("Option1");
            h.click("Option6");
            EnterStorageOnSite(m, c.drainData);
            h.click("Command21");
        };
        // new data wait for "計算実行" (Command3), then "前画面" with the volume it found
        first[kKanbenInputScreen] = [](ScreenHarness& h, int) {
            h.click("Command3");
            h.click("Command20");
        };
        Walk(w, "Command8", first);
        EXPECT_NEAR(m.RoughVolume, 108, 1e-6);
        EXPECT_EQ(w.h.text("Label11_0"), "108 m3");
        EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

        Walk(w, "Command8", StorageVisit([&c](ScreenHarness& h, int) {
                 h.type("Text2", c.area);
                 if (c.enter) h.pressEnter();
                 if (c.nextFirst) {
                     h.click("Command21");  // refused: the screen stays
                     EXPECT_TRUE(h.shown("Command20"));
                 }
                 h.click("Command20");
             }));
        EXPECT_EQ(w.h.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(m.RoughVolume, 0);
        EXPECT_EQ(w.h.text("Label11_0"), "");
        EXPECT_EQ(w.faults, std::vector<std::string>{});
    }
}

// The ponding time of the drain data typed on the ponding-time screen: A m2, C 0.6, a 0.1 m2, H1 2 m,
// H2 0.5 m; the orifice empties the pond in t = 2 A (√H1 − √H2) / (C a √(2 g)) seconds, g 9.8.
double PondingMinutes(double area)
{
    return 2 * area * (std::sqrt(2.0) - std::sqrt(0.5)) / (0.6 * 0.1 * std::sqrt(2 * 9.8)) / 60;
}

// The ponding time, a side trip of the on-site input screen ("排水時間の算定へ" and back): calculated
// there and shown on the input screen; a visit left by "Cancel" keeps it, an edit then "Cancel"
// calculates it again; the volume stands throughout (the ponding time does not enter it).
TEST(ToolResultWalkKanben, OnSitePondingTimeStaysThroughAVisitAndFollowsAnEdit)
{
    MenuWalk w("kanben.dat");
    Model& m = w.m;
    w.openMenu(true);
    std::string shown;  // the ponding time on the input screen after the side trip
    auto input = [&shown](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command3");  // 計算実行: new data wait for it
            h.click("Command6");  // 排水時間の算定へ
            return;
        }
        shown = h.text("Label26");
        h.click("Command20");
    };
    Steps first = StorageCalculatedAndPrinted(m, false);
    first[kKanbenKindScreen] = [&m](ScreenHarness& h, int visit) {
        if (visit == 2) {
            h.click("Command4");
            return;
        }
        h.click("Option1");
        h.click("Option6");
        EnterStorageOnSite(m, false);
        h.click("Command21");
    };
    first[kKanbenInputScreen] = input;
    first[kKanbenPondingScreen] = [](ScreenHarness& h, int) {
        for (const auto& [field, value] : {std::pair{"Text1", "1000"}, {"Text2", "0.6"}, {"Text3", "0.1"},
                                           {"Text4", "2"}, {"Text5", "0.5"}}) {
            h.type(field, value);
            h.pressEnter();
        }
        h.click("Command2");   // 計算実行
        h.click("Command20");  // 戻る
    };
    EXPECT_EQ(Walk(w, "Command8", first),
              (std::vector<std::string>{kFileDialogScreen, kKanbenKindScreen, kKanbenInputScreen, kKanbenPondingScreen,
                                        kKanbenInputScreen, kKanbenKindScreen}));
    EXPECT_NEAR(m.DrainH1(2), PondingMinutes(1000), 0.005);
    EXPECT_EQ(shown, "  88.73");
    EXPECT_NEAR(m.RoughVolume, 108, 1e-6);

    auto visit = [&](std::function<void(ScreenHarness&)> ponding) {
        Steps steps = StorageVisit(input);
        steps[kKanbenPondingScreen] = [ponding](ScreenHarness& h, int) {
            EXPECT_EQ(h.text("Command4"), "Cancel");
            ponding(h);
        };
        Walk(w, "Command8", steps);
    };
    visit([](ScreenHarness& h) { h.click("Command4"); });
    EXPECT_NEAR(m.DrainH1(2), PondingMinutes(1000), 0.005);
    EXPECT_EQ(shown, "  88.73");

    // A 2000 m2, then "Cancel": calculated again, twice the time
    visit([](ScreenHarness& h) {
        h.type("Text1", "2000");
        h.pressEnter();
        h.click("Command4");
    });
    EXPECT_NEAR(m.DrainH1(2), PondingMinutes(2000), 0.005);
    EXPECT_EQ(shown, " 177.47");
    EXPECT_NEAR(m.RoughVolume, 108, 1e-6);
    EXPECT_EQ(w.h.text("Label11_0"), "108 m3");
    EXPECT_EQ(w.faults, std::vector<std::string>{});
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
}

// Kind 3 off site, the two-zone site of the off-site input screen: a 1000, b 10, n = m = 1, Tpch 10,
// T 1440, Qc 0.005, Z 2; zone 1 of 1000 m2 (f 0.9, 10 basins of 0.5 m3/hr), zone 2 of 500 m2 (f 0.5).
void EnterOffSite(Model& m)
{
    KanbenTool& t = m;
    t.KanbenTiUnit = 1;
    t.KanbenA = 1000;
    t.KanbenB = 10;
    t.KanbenN = 1;
    t.KanbenM = 1;
    t.KanbenOffTpch = 10;
    t.KanbenDuration = 1440;
    t.KanbenQc = 0.005f;
    t.KanbenZ = 2;
}

// The off-site input: calculated and printed, kept through a visit left by "前画面" down to the kind
// screen's "ﾒﾆｭｰ", and Z typed as 3 and left by "前画面": said once, the volume withdrawn.
TEST(ToolResultWalkKanben, OffSiteVolumeStaysThroughAVisitAndARefusedEditIsSaidOnce)
{
    MenuWalk w("kanben.dat");
    Model& m = w.m;
    w.openMenu(true);
    Steps first = StorageCalculatedAndPrinted(m, false);
    first[kKanbenKindScreen] = [&m](ScreenHarness& h, int) {
        h.click("Option3");
        h.click("Option9");  // off site
        EnterOffSite(m);
        h.click("Command21");
    };
    first[kKanbenSubAreaScreen] = [](ScreenHarness& h, int) {
        FlexGrid& fa = h.find<FlexGrid>("fa");
        for (const auto& [row, col, text] : {std::tuple{0, 1, "1"}, {0, 2, "住宅地"}, {0, 3, "1000"}, {0, 4, "0.9"},
                                             {0, 5, "0.5"}, {0, 6, "10"}, {1, 1, "2"}, {1, 2, "道路"}, {1, 3, "500"},
                                             {1, 4, "0.5"}})
            TypeCell(h, fa, row, col, QString::fromUtf8(text));
        h.click("Command21");
    };
    first[kKanbenOffSiteScreen] = [](ScreenHarness& h, int) {
        h.click("Command3");  // 計算実行
        h.click("Command21");
    };
    EXPECT_EQ(Walk(w, "Command8", first),
              (std::vector<std::string>{kFileDialogScreen, kKanbenKindScreen, kKanbenSubAreaScreen, kKanbenOffSiteScreen,
                                        kKanbenOffSiteGraphScreen, kSimplifiedMenuScreen, kSaveStepScreen}));
    EXPECT_EQ(w.previewJob, kPrintJobKanben);
    // the two-zone method's worked site: (4) 0.015472 m3/s > Qc, V 6.181 + 2.162 = 8.343 m3 (F unrounded)
    const double volume = m.RoughVolume;
    EXPECT_NEAR(volume, 8.343, 1e-9);
    const std::string listed = w.h.text("Label11_0");
    EXPECT_EQ(listed, "8 m3");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    auto visit = [&w](std::function<void(ScreenHarness&)> offSite) {
        Steps steps = StorageVisit({});
        steps.erase(kKanbenInputScreen);
        steps[kKanbenSubAreaScreen] = [](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command20"); };
        steps[kKanbenOffSiteScreen] = [offSite](ScreenHarness& h, int) { offSite(h); };
        return Walk(w, "Command8", steps);
    };
    EXPECT_EQ(visit([](ScreenHarness& h) { h.click("Command20"); }),
              (std::vector<std::string>{kFileDialogScreen, kKanbenKindScreen, kKanbenSubAreaScreen, kKanbenOffSiteScreen,
                                        kKanbenSubAreaScreen, kKanbenKindScreen}));
    EXPECT_EQ(m.RoughVolume, volume);
    EXPECT_EQ(w.h.text("Label11_0"), listed);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    visit([](ScreenHarness& h) {
        h.type("Text10", "3");
        h.click("Command20");
    });
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{kGkZMessage});
    EXPECT_EQ(m.RoughVolume, 0);
    EXPECT_EQ(w.h.text("Label11_0"), "");
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

// --- the design infiltration ------------------------------------------------------------------

// A full-size model test with a15 typed 0.5, then on the design screen K2 0.9, HD 1 m and AP `ap`
// m2 with the defaults K3 0.9, K4 0.95, K5 1.3, α 1: QD = 1000 · 0.5 · 0.9 · 0.9 · 0.95 · 1.3 · AP
// ℓ/hr, 500.175 ℓ/hr for 1 m2.
double DesignAmount(double ap) { return 1000 * 0.5 * 0.9 * 0.9 * 0.95 * 1.3 * ap / 3.6e6; }

// A later walk: the start screen and the kind screen passed as they stand, `design` acting on the
// design screen; the kind screen shown again is left by its "ﾒﾆｭｰ".
Steps SintoVisit(std::function<void(ScreenHarness&, int)> design)
{
    return {
        {kFileDialogScreen, [](ScreenHarness& h, int) { h.click("Command21"); }},
        {kSintoKindScreen, [](ScreenHarness& h, int visit) { h.click(visit == 1 ? "Command21" : "Command4"); }},
        {kInfiltrationScreen, std::move(design)},
    };
}

void TypeAP(ScreenHarness& h, const char* ap)
{
    h.type("Text16", ap);
    h.pressEnter();
}

TEST(ToolResultWalkSinto, DesignAmountStaysThroughAPrintAndVisitsAndFollowsAnEdit)
{
    MenuWalk w("sinto.dat");
    Model& m = w.m;
    m.PreviewScale = kPreviewScaleWindow;  // "印刷" previews the report, then the save step
    w.openMenu(true);
    auto listed = [&w] { return w.h.text("Label11_6"); };

    // calculated, printed (the preview cancelled), the save step's "ﾒﾆｭｰ" without saving
    Walk(w, "Command13",
         {{kFileDialogScreen,
           [](ScreenHarness& h, int) {
               h.click("Command7");  // 新規入力
               h.type("Text4", "浸透施設の検討");
               h.click("Command21");
           }},
          {kSintoKindScreen,
           [](ScreenHarness& h, int) {
               h.click("Option2");  // full-size model
               h.click("Option4");  // a15 typed
               h.type("Text1", "0.5");
               h.pressEnter();
               h.click("Command21");
           }},
          {kInfiltrationScreen,
           [](ScreenHarness& h, int) {
               h.type("Text18", "0.9");
               h.pressEnter();
               h.type("Text15", "1");
               h.pressEnter();
               TypeAP(h, "1");
               h.click("Command2");  // 計算実行
               EXPECT_EQ(h.text("Command21"), "印刷");
               h.click("Command21");
           }},
          {kSaveStepScreen, [](ScreenHarness& h, int) {
               h.answerNext(false);  // not saved
               h.click("Command21");
           }}});
    EXPECT_EQ(w.previewJob, kPrintJobSinto);
    EXPECT_GT(w.previewPages, 0);
    EXPECT_NEAR(m.SintoQD, DesignAmount(1), 1e-10);
    const std::string first = listed();
    EXPECT_NE(first, "");
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

    // visits without an edit: left by "前画面" and the kind screen's "ﾒﾆｭｰ", and by "ﾒﾆｭｰ"
    for (const char* out : {"Command20", "Command4"}) {
        SCOPED_TRACE(out);
        Walk(w, "Command13", SintoVisit([out](ScreenHarness& h, int) { h.click(out); }));
        EXPECT_NEAR(m.SintoQD, DesignAmount(1), 1e-10);
        EXPECT_EQ(listed(), first);
        EXPECT_GT(w.menu().pagePreview().pageCount(), 0);
    }

    // AP 2 m2, then "ﾒﾆｭｰ": calculated again, 1,000.35 ℓ/hr
    Walk(w, "Command13", SintoVisit([](ScreenHarness& h, int) {
             TypeAP(h, "2");
             h.click("Command4");
         }));
    EXPECT_NEAR(m.SintoQD, DesignAmount(2), 1e-10);
    EXPECT_NEAR(m.SintoQD * 3.6e6, 1000.35, 1e-3);
    EXPECT_EQ(first, "500.175\n(l/hr)");
    EXPECT_EQ(listed(), "1000.350\n(l/hr)");
    EXPECT_EQ(w.faults, std::vector<std::string>{});
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // HD typed as 0 and left by "ﾒﾆｭｰ": the box refuses it, said once, and stores nothing, so the
    // amount of the inputs held stands
    Walk(w, "Command13", SintoVisit([](ScreenHarness& h, int) {
             h.type("Text15", "0");
             h.click("Command4");
         }));
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{kSintoHDMessage});
    EXPECT_EQ(m.SintoHD, 1.0f);
    EXPECT_NEAR(m.SintoQD, DesignAmount(2), 1e-10);
    EXPECT_EQ(listed(), "1000.350\n(l/hr)");
}

}  // namespace
}  // namespace kelvo::gui
