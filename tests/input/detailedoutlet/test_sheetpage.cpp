// The detailed outlet sheet's page: one page with the sheet's set-up and the kind's title by scale
// (and the page number only when all its settings are 1, as the sheet draws it), and the coefficient
// block ending inside the picture at zoom 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/startchain.h"
#include "core/seams/prompt.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/horyusisetusintogrid.h"
#include "input/detailedoutlet/sheetpage.h"
#include "report/canvas/pagecanvas.h"
#include "tests/files/model_fixture.h"
#include "tests/input/detailedoutlet/sheet_fixture.h"

namespace kelvo::gui {
namespace {

using sheettest::Pond;

TEST(DetailedOutletSheetPage, OnePageWithTheSheetsSetUpAndTheKindsTitleByScale)
{
    struct Case {
        int kind;
        float scale;
        float textMm;
    };
    const Case cases[] = {{1, 1.0f, 2.0f}, {5, 2.0f, 3.0f}, {12, 3.0f, 4.0f}};
    for (const Case& c : cases) {
        Model m;
        Pond(m);
        report::FixedPitchMetrics metrics;
        report::RecordingCanvas canvas(metrics);
        PrintSheetPage(m, canvas, c.kind, c.scale);
        const report::PageDocument& doc = canvas.document();
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_NEAR(doc.setup.marginTop, 35 * 56.7, 0.5);
        EXPECT_NEAR(doc.setup.marginLeft, 25 * 56.7, 0.5);
        EXPECT_EQ(doc.setup.footer, "");
        EXPECT_EQ(m.PrintTopMm, 35.0f);
        EXPECT_EQ(m.PrinterOutputFlag, 0);
        EXPECT_EQ(SheetTextMm(c.scale), c.textMm);
        const std::string page = canvas.dump(1);
        EXPECT_NE(page.find(std::string(SheetPageTitle(c.kind))), std::string::npos) << page;
    }
    // the page number only when every one of its settings is 1
    Model m;
    Pond(m);
    m.PageNumberOn = m.PageNumberStart = m.PageNumberFromPage = m.PageNumberStyle = m.PageNumberPosition = 1;
    report::FixedPitchMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    ScriptedPrompt prompt;
    DetailedOutletSheet sheet(m, prompt);
    sheet.load();
    sheet.drawSheetPage(canvas);
    EXPECT_EQ(canvas.document().setup.footer, "||%d");
    EXPECT_NE(canvas.dump(1).find("矩形オリフィスの入力項目"), std::string::npos);
}

// At zoom 1 the sheet's picture shows the page up to about 61 mm from its left edge: the orifice
// pages' coefficient block (the C1 and C2 formulas and their usual values) ends inside it, the
// usual C1 once and clear of every other text; at zoom 2, where the formulas start near the
// picture's edge anyway, the block stands as the report pages have it.
TEST(DetailedOutletSheetPage, CoefficientBlockEndsInsideThePictureAtZoomOne)
{
    constexpr double kTwipsPerMm = 56.7, kTolMm = 0.01;
    const double right = SheetPictureRightMm();
    EXPECT_NEAR(right, (5200.0 / 15 - 2) / 144 * 25.4, kTolMm);  // the picture's inner width at 150 %
    struct Case {
        int kind;
        int16_t circular;
        float scale;
        bool usualOnFormulaLine;
    };
    const Case cases[] = {
        {kOutletRectOrifice, 1, 1, false}, {kOutletRaisedOrifice, 1, 1, false}, {kOutletCircOrifice, 1, 1, false},
        {kOutletRectOrifice, 1, 2, true},  {kOutletCircOrifice, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " at zoom " + std::to_string(c.scale));
        Model m;
        Pond(m);
        m.MieFlowFormula = 0;
        m.CircularOrificeCalc = c.circular;
        report::FixedPitchMetrics metrics;
        report::RecordingCanvas canvas(metrics);
        PrintSheetPage(m, canvas, c.kind, c.scale);
        struct Box {  // a text's printed part: from its first character that is not a blank
            std::string text;
            double left, top, right, bottom;
        };
        std::vector<Box> boxes;
        for (const auto& op : canvas.document().pages.at(0))
            if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text.find_first_not_of(' ') != std::string::npos)
                boxes.push_back({t->text,
                                 (t->x + metrics.width(t->text.substr(0, t->text.find_first_not_of(' ')), t->font)) /
                                     kTwipsPerMm,
                                 t->y / kTwipsPerMm, (t->x + metrics.width(t->text, t->font)) / kTwipsPerMm,
                                 (t->y + metrics.height(t->font)) / kTwipsPerMm});
        const double formulaLine = 5 * c.scale + 21 * c.scale;  // the C1 formula's base line
        int usual = 0;
        for (const Box& b : boxes) {
            const bool block = b.text.find("一般に") != std::string::npos || b.text.rfind("Q=", 0) == 0 ||
                               b.text.find("流量係数") != std::string::npos || b.text.rfind("2g", 0) == 0;
            if (!block) continue;
            if (c.scale == 1) {
                EXPECT_LE(b.right, right + kTolMm) << b.text;
            }
            if (b.text.find("(一般にC1=0.6)") == std::string::npos) continue;
            ++usual;
            EXPECT_EQ(std::abs(b.bottom - formulaLine) < 0.6, c.usualOnFormulaLine) << b.bottom;
            for (const Box& o : boxes)
                if (&o != &b) {
                    const bool apart = o.right <= b.left || b.right <= o.left || o.bottom <= b.top || b.bottom <= o.top;
                    EXPECT_TRUE(apart) << o.text;
                }
        }
        EXPECT_EQ(usual, 1);
    }
}

}  // namespace
}  // namespace kelvo::gui
