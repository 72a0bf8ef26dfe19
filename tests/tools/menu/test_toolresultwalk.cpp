// The tools' one rule for their result, walked from the tools menu through the registered screens:
// a result calculated and previewed (the preview cancelled) stays when the tool is left by "ﾒﾆｭｰ",
// and again after a visit without an edit; an edit then "ﾒﾆｭｰ" calculates the inputs shown first,
// and a refused calculation hands nothing on, saying why. The menu lists what the model holds, and
// its pane shows the report of the tool just used, or nothing.
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/tools/menu/menuwalk_fixture.h"
#include "tools/spillway/spillwaycalc.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {
namespace {

using menutest::MenuWalk;

// What one visit of a tool does on its screens: `act` on the screen named `screen`, every other
// screen of the chain passed by its "次画面" (Command21).
struct Visit {
    std::string screen;
    std::function<void(ScreenHarness&)> act;
};

void Walk(MenuWalk& w, const std::string& button, const Visit& visit)
{
    w.walk(button, [&](QWidget&, const std::string& name) {
        if (name == visit.screen) visit.act(w.drive);
        else w.drive.click("Command21");
    });
}

// The PWRI formula: t = 1.67e-3 (L / √S)^0.7 hours with S = H / L.
double PwriMinutes(double l, double h) { return 1.67e-3 * std::pow(l / std::sqrt(h / l), 0.7) * 60; }

TEST(ToolResultWalk, ConcentrationTimeStaysThroughAPrintAndAVisitAndFollowsAnEdit)
{
    struct Case {
        const char* what;
        std::string screen;
        int16_t formula;
        std::function<void(ScreenHarness&)> type;  // the inputs of the first visit
        std::function<void(ScreenHarness&)> edit;
        double first, edited;  // minutes
    };
    auto reach = [](const char* length, const char* velocity) {
        return [=](ScreenHarness& h) {
            auto& fa = h.find<FlexGrid>("fa");
            TypeCell(h, fa, 0, 1, length);
            TypeCell(h, fa, 0, 2, velocity);
        };
    };
    const Case cases[] = {
        // t1 5 + 300 / 1.5 / 60 = 8.3; with 600 m, 5 + 6.7 = 11.7
        {"velocity", kTocVelocityScreen, kTocVelocity,
         [reach](ScreenHarness& h) {
             h.type("Text1", "5");
             h.pressEnter();
             reach("300", "1.5")(h);
         },
         reach("600", "1.5"), 8.3, 11.7},
        {"PWRI", kTocPwriScreen, kTocPwri,
         [](ScreenHarness& h) {
             h.type("Text1", "1000");
             h.pressEnter();
             h.type("Text2", "10");
             h.pressEnter();
         },
         [](ScreenHarness& h) {
             h.type("Text2", "20");
             h.pressEnter();
         },
         PwriMinutes(1000, 10), PwriMinutes(1000, 20)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        MenuWalk w("toc.dat");
        Model& m = w.m;
        m.PreviewScale = 1;  // "印刷" previews over the screen, which stays
        m.TocFormula = k.formula;
        w.openMenu();
        auto listed = [&w] { return w.h.text("Label11_1"); };

        // calculated, printed (the preview cancelled), then "ﾒﾆｭｰ"
        Walk(w, "Command9", {k.screen, [&k](ScreenHarness& h) {
                                 k.type(h);
                                 h.click("Command2");
                                 h.click("Command21");
                                 h.click("Command4");
                             }});
        EXPECT_EQ(w.previewJob, kPrintJobToc);
        EXPECT_NEAR(m.TocStoredTime, k.first, 0.01);
        EXPECT_NEAR(m.TocResult, k.first, 0.01);
        const std::string first = listed();
        EXPECT_NE(first, "");
        EXPECT_EQ(m.PrintJobKind, kPrintJobToc);
        EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

        // a visit without an edit, left by "前画面" and the choice's "ﾒﾆｭｰ", then by "ﾒﾆｭｰ"
        int choices = 0;
        w.walk("Command9", [&](QWidget&, const std::string& name) {
            if (name == kTocToolScreen) w.drive.click(++choices == 1 ? "Command21" : "Command4");
            else w.drive.click("Command20");
        });
        EXPECT_EQ(choices, 2);
        Walk(w, "Command9", {k.screen, [](ScreenHarness& h) { h.click("Command4"); }});
        EXPECT_NEAR(m.TocStoredTime, k.first, 0.01);
        EXPECT_NEAR(m.TocResult, k.first, 0.01);
        EXPECT_EQ(listed(), first);
        EXPECT_GT(w.menu().pagePreview().pageCount(), 0);

        // an edit, then "ﾒﾆｭｰ": calculated again
        Walk(w, "Command9", {k.screen, [&k](ScreenHarness& h) {
                                 k.edit(h);
                                 h.click("Command4");
                             }});
        EXPECT_NEAR(m.TocStoredTime, k.edited, 0.01);
        EXPECT_NE(listed(), first);
        EXPECT_EQ(w.faults, std::vector<std::string>{});
        EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
    }
}

TEST(ToolResultWalk, SpillwayRefusedAfterAnEditHandsNothingOnAndThePaneEmpties)
{
    MenuWalk w("spill.dat");
    Model& m = w.m;
    m.PreviewScale = 1;
    m.FormulaBFormat = "####0.000";
    m.SpillBasinArea = 10, m.SpillRunoffCoef = 0.9f, m.SpillArrivalTime = 10;
    m.SpillRainA = 5000, m.SpillRainB = 40, m.SpillRainN = 1, m.SpillRainM = 1;
    m.SpillRainFactor = 1.0f, m.SpillQFactor = 1.8436f, m.SpillFreeboard = 0.6f;
    m.SpillTopLevel = 101.0f, m.SpillCrestLevel = 100.0f;
    w.openMenu();
    auto listed = [&w] {
        std::vector<std::string> texts;
        for (const int i : {7, 8, 9}) texts.push_back(w.h.text("Label11_" + std::to_string(i)));
        return texts;
    };
    const std::vector<std::string> adopted{"L=11.0m", "H=0.38m", "S=0.62m"};

    // calculated on activation, printed (the preview cancelled), then "ﾒﾆｭｰ"; then a visit
    Walk(w, "Command14", {"Kouzibaki", [](ScreenHarness& h) {
                              h.click("Command21");
                              h.click("Command20");
                          }});
    EXPECT_EQ(w.previewJob, 8);
    EXPECT_EQ(listed(), adopted);
    Walk(w, "Command14", {"Kouzibaki", [](ScreenHarness& h) { h.click("Command20"); }});
    EXPECT_EQ(m.SpillwayL, 11.0f);
    EXPECT_EQ(listed(), adopted);
    EXPECT_GT(w.menu().pagePreview().pageCount(), 0);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // EL 100.5 leaves no depth (100.5 - 100 - 0.6 < 0): "ﾒﾆｭｰ" tells why and hands on nothing,
    // and the pane keeps no report of the earlier width
    Walk(w, "Command14", {"Kouzibaki", [](ScreenHarness& h) {
                              h.type("Text10", "100.5");
                              h.pressEnter();
                              h.click("Command20");
                          }});
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{kSpillNoDepth});
    EXPECT_EQ(m.SpillwayL, 0.0f);
    EXPECT_EQ(m.SpillwayH, 0.0f);
    EXPECT_EQ(m.SpillwayS, 0.0f);
    EXPECT_EQ(listed(), std::vector<std::string>(3, ""));
    EXPECT_EQ(w.menu().pagePreview().pageCount(), 0);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

TEST(ToolResultWalk, SedimentRemovalStaysThroughAVisitAndFollowsAnEdit)
{
    MenuWalk w("taisa.dat");
    Model& m = w.m;
    m.AreaFormatWide = "##0.0000";
    w.openMenu(true);
    const auto removal = [](std::function<void(ScreenHarness&)> act) {
        return Visit{kSedimentByRemovalScreen, std::move(act)};
    };
    auto through = [&w](const Visit& visit) {
        w.walk("Command11", [&](QWidget&, const std::string& name) {
            if (name == visit.screen) visit.act(w.drive);
            else if (name == kTaisaKindScreen) {
                w.drive.click("Option2");
                w.drive.click("Command21");
            } else w.drive.click("Command21");
        });
    };

    // 150 · 2.5 · S + 150 · 1 · S with S = 2 - 0.5^29: 1050
    through(removal([](ScreenHarness& h) {
        h.type("Text1", "2");
        h.pressEnter();
        h.type("Text2", "30");
        h.pressEnter();
        h.type("Text5_0", "2.5");
        h.pressEnter();
        h.type("Text5_1", "1");
        h.pressEnter();
        h.click("Command2");
        h.click("Command4");
    }));
    EXPECT_EQ(m.TaisaPlanVolume, 1050.0f);
    const std::string first = w.h.text("Label11_3");
    EXPECT_NE(first, "");
    through(removal([](ScreenHarness& h) { h.click("Command4"); }));
    EXPECT_EQ(m.TaisaPlanVolume, 1050.0f);
    EXPECT_EQ(w.h.text("Label11_3"), first);

    // Vt of item 1 150 -> 300: 300 · 2.5 · S + 150 · 1 · S = 1800
    through(removal([](ScreenHarness& h) {
        h.type("Text4_0", "300");
        h.pressEnter();
        h.click("Command4");
    }));
    EXPECT_EQ(m.TaisaPlanVolume, 1800.0f);
    EXPECT_NE(w.h.text("Label11_3"), first);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
