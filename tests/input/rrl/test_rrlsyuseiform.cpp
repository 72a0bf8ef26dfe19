// The modified RRL runoff-conditions window over its controller: the grids and the graph whole, and
// the grids storing their cells.
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "app/chain/sekkeishurui.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "input/rrl/rrlryuikiform.h"
#include "input/rrl/rrlsyuseiform.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/input/rrl/rrl_fixture.h"

namespace kelvo::gui {
namespace {

using rrltest::RrlPond;
using rrltest::Picture;

// Drives the window from opening to the next screen, with the typed cells reaching the model
// through the controller. The harness owns the model and prompt that the controller and form use,
// so it is declared first; the route list also precedes the form, whose exit callback writes into
// it.
TEST(RrlConditionsWindow, GridsAndGraphAreWholeAndStoreTheirCells)
{
    ScreenHarness h;
    RrlPond(h.m, kPondTypeRegulatingStorage);
    h.m.NodeClass = kFacilityClassStorage;
    RrlConditions rrl(h.m, h.prompt);
    std::vector<Route> routes;
    RrlConditionsForm form(rrl, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    // The test never calls load() itself, so the default K showing here proves that opening the
    // window ran it.
    EXPECT_EQ(h.text("Text1"), "   0.522");
    auto& rows = h.find<FlexGrid>("fa");
    auto& bands = h.find<FlexGrid>("fb");
    EXPECT_EQ(bands.TextMatrix(3, 1).toStdString(), "        30");
    TypeCell(h, rows, 1, 1, "20");
    TypeCell(h, rows, 1, 2, "4");
    // Column 2 holds the band areas; rows 1 to 3 receive 1, 2 and 3, hence the 3.0 expected for
    // band 3.
    for (int r = 1; r <= 3; ++r) TypeCell(h, bands, r, 2, QString::number(r));
    EXPECT_EQ(rows.TextMatrix(1, 2).toStdString(), "     4.000");
    EXPECT_EQ(h.m.RrlS2Count(1, 1), 1.0f);
    EXPECT_EQ(h.m.RrlBandArea(1, 1, 3), 3.0f);
    h.click("Command7");
    Picture(form, "RRLsyusei");
    h.click("Command21");
    // Covers the typing as well as the step forward: no cell was refused on the way.
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kOutletSheetScreen)});
}

}  // namespace
}  // namespace kelvo::gui
