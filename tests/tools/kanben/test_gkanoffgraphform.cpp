// The off-site result diagram window: laid out well with a pond and without one; the diagram is
// drawn on opening and the focus is on "次画面"; its two buttons lead on and back.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/projectvalues.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/gkanoffgraph.h"
#include "tools/kanben/gkanoffgraphform.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {
namespace {

// The worked site of the two-zone calculation, calculated; with `noPond` Qc equals the inflow.
void Site(Model& m, bool noPond)
{
    KanbenTool& t = m;
    t.KanbenKind = 3;
    t.KanbenSite = kKanbenOffSite;
    m.KanbenFormulaForm = kFormulaFormGeneral;
    t.KanbenA = 1000;
    t.KanbenB = 10;
    t.KanbenN = 1;
    t.KanbenM = 1;
    t.KanbenOffTpch = 10;
    t.KanbenDuration = 1440;
    t.KanbenQc = 0.005f;
    t.KanbenZ = 2;
    t.KanbenTiUnit = 1;
    t.KanbenTiFactor = 1;
    t.KanbenTimeBasis = kKanbenTimeBasisResult;
    t.KanbenFacilityRows = 2;
    t.KanbenRowZone(1) = 1;
    t.KanbenFacArea(1) = 1000;
    t.KanbenSubCoef(1) = 0.9f;
    t.KanbenSubBasinQ(1) = 0.5;
    t.KanbenSubBasinN(1) = 10;
    t.KanbenRowZone(2) = 2;
    t.KanbenFacArea(2) = 500;
    t.KanbenSubCoef(2) = 0.5f;
    KanbenSubAreaSums(m);
    OFFSIOTKEISAN(m);
    if (!noPond) return;
    t.KanbenQc = t.KanbenOffFlow4;
    OFFSIOTKEISAN(m);
}

TEST(GkanoffgraphWindow, LaidOutWellWithAPondAndWithout)
{
    for (const bool noPond : {false, true}) {
        ScreenHarness h;
        Site(h.m, noPond);
        ASSERT_EQ(KanbenOffPondIsNeeded(h.m), !noPond);
        Route left;
        Gkanoffgraph screen(h.m, h.prompt);
        GkanoffgraphForm form(screen, h.prompt, ScreenExit([&left](const Route& r) { left = r; }));
        h.open(form);
        ScreenHarness::settle();
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << noPond;
        EXPECT_EQ(h.focused(), "Command21") << noPond;
        // the picture is drawn: it holds dark pixels beyond its border
        const QImage image = h.find<QWidget>("Picture3").grab().toImage();
        int dark = 0;
        for (int y = 10; y < image.height() - 10; y += 2)
            for (int x = 10; x < image.width() - 10; x += 2)
                if (qGray(image.pixel(x, y)) < 128) ++dark;
        EXPECT_GT(dark, 100) << noPond;
        h.click("Command21");
        EXPECT_EQ(left, Route::next(kSimplifiedMenuScreen)) << noPond;
    }
}

TEST(GkanoffgraphWindow, BackLeadsToTheInputScreen)
{
    ScreenHarness h;
    Site(h.m, false);
    Route left;
    Gkanoffgraph screen(h.m, h.prompt);
    GkanoffgraphForm form(screen, h.prompt, ScreenExit([&left](const Route& r) { left = r; }));
    h.open(form);
    ScreenHarness::settle();
    h.click("Command20");
    EXPECT_EQ(left, Route::back(kKanbenOffSiteScreen));
}

}  // namespace
}  // namespace kelvo::gui
