// The two-tank outlet sheets' page for an infiltrating facility (a kind their lists do not offer, kept
// from a file or another screen): the inflow tank's and the regulating pond's sheets draw the
// infiltration facility's own sketch, as the detailed outlet sheet does, at the chosen scale.
#include <gtest/gtest.h>

#include <string>

#include "core/seams/prompt.h"
#include "input/detailedoutlet/sheetpage.h"
#include "input/twotank/toshigatahoryusisetu1.h"
#include "input/twotank/toshigatahoryusisetu2.h"
#include "report/canvas/pagecanvas.h"
#include "tests/files/model_fixture.h"
#include "tests/input/twotank/sheetpage_fixture.h"

namespace kelvo::gui {
namespace {

void TwoTankPond(Model& m)
{
    fixture::OneStageOfPonds(m, 1);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.WeirCrest(1, 1) = 10.5f;
}

// The infiltrating kinds with a page of their own, and the heading their sketch starts with.
struct InfilKind {
    int16_t kind;
    std::string heading;
};
const InfilKind kKinds[] = {{kOutletTrench, "浸透トレンチの入力項目"},
                            {kOutletInfilPond, "浸透池の入力項目"},
                            {kOutletCylBasin, "浸透円筒ますの入力項目"},
                            {kOutletRectBasin, "浸透矩形ますの入力項目"},
                            {kOutletLargeInfil, "大型貯留浸透施設の入力項目"}};

// Each infiltration kind set by `setKind` on a loaded sheet of type `Sheet` draws its sketch at
// both scales.
template <class Sheet, class SetKind>
void DrawsEveryKindsSketch(SetKind setKind)
{
    for (const InfilKind& c : kKinds) {
        SCOPED_TRACE(c.kind);
        Model m;
        TwoTankPond(m);
        ScriptedPrompt prompt;
        Sheet sheet(m, prompt);
        sheet.load();
        setKind(m, c.kind);
        sheet.showSheet(true);
        sheet.scrolled(1);
        std::string dumps[2];
        ASSERT_NO_FATAL_FAILURE(sheetpage::DrawAtBothScales(sheet, m, dumps));
        EXPECT_NE(dumps[0].find(c.heading), std::string::npos);
        EXPECT_NE(dumps[0], dumps[1]) << "scale 2 draws larger";
    }
}

TEST(TwoTankSheetInfiltration, TheInflowTanksSheetDrawsTheFacilitysSketch)
{
    DrawsEveryKindsSketch<TankOutletSheet>([](Model& m, auto kind) { m.TankOutletKind(1, 1, 1, 1) = kind; });
}

TEST(TwoTankSheetInfiltration, TheRegulatingPondsSheetDrawsTheFacilitysSketch)
{
    DrawsEveryKindsSketch<PondOutletSheet>([](Model& m, auto kind) { m.OutletShape(1, 1, 1, 1) = kind; });
}

}  // namespace
}  // namespace kelvo::gui
