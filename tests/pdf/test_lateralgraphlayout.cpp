// The rainfall-level-flow graph of a lateral-overflow pond as the whole report draws it, for the
// saved lateral ponds opened and calculated as the main window does, on both papers: the report's
// layout check finds nothing on its page (no value label crossed by a curve or over another text),
// and its title stands apart from the outlet legend beside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/textlayout.h"

namespace kelvo::gui {
namespace {

constexpr double kTwipsPerMm = 56.7;
const char* const kTitleStart = "横越流式調節池の洪水調節計算（";

// The page of `doc` whose texts include the graph's title, or -1.
int GraphPage(const report::PageDocument& doc)
{
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const auto& op : doc.pages[p])
            if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text.rfind(kTitleStart, 0) == 0)
                return static_cast<int>(p);
    return -1;
}

TEST(LateralGraphLayout, ValuesLegendAndTitleStandClearOfTheCurvesAndOfEachOther)
{
    const QtTextMetrics metrics;
    // the channel inflow from the rainfall (a rain panel) and given as flows (none)
    for (const char* file : {"irregular_rain.dat", "irregular_series.dat"})
        for (const bool landscape : {false, true}) {
            const std::string what = std::string(file) + (landscape ? ", landscape" : ", portrait");
            SCOPED_TRACE(what);
            fixture::TempFolder folder;
            auto model = std::make_unique<Model>();
            Model& m = *model;
            const std::string path = std::string(KELVO_TESTS_DIR) + "/data/lateral/" + file;
            ASSERT_EQ(fixture::OpenAndCalculateLateralPond(m, path, folder / "data", kRoutingDirect),
                      std::vector<std::string>{});
            fixture::ChooseWholeReport(m, landscape);
            NullProgress progress;
            const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
            ASSERT_TRUE(drawn);
            const int page = GraphPage(drawn->doc);
            ASSERT_GE(page, 0);
            report::PageDocument one = drawn->doc;
            one.pages = {drawn->doc.pages[static_cast<std::size_t>(page)]};
            for (const auto& c : testing::layoutcheck::Checks())
                for (const std::string& f : testing::layoutcheck::RunCheck(c.name, one, metrics))
                    ADD_FAILURE() << c.name << ": " << f;
            // the texts on the title's line (the outlet legend) at least a title character's room
            // (4 mm) right of it
            std::vector<testing::textlayout::Ink> title, others;
            for (const auto& op : one.pages.front())
                if (const auto* t = std::get_if<report::TextOp>(&op))
                    for (const auto& ink : testing::textlayout::InkOf(*t, 1, metrics))
                        (t->text.rfind(kTitleStart, 0) == 0 ? title : others).push_back(ink);
            ASSERT_FALSE(title.empty());
            const auto& a = title.back();
            for (const auto& b : others) {
                const bool sameLine = b.y1 < a.y2 && a.y1 < b.y2;
                if (sameLine && b.x1 >= a.x1) {
                    EXPECT_GE((b.x1 - a.x2) / kTwipsPerMm, 4.0) << "\"" << b.text << "\" beside the title";
                }
            }
        }
}

}  // namespace
}  // namespace kelvo::gui
