// The generator's modified RRL ponds are what the RRL screens accept and leave as they are: the
// basin screen's "次画面" takes every drawn row (its zone for the pond's class, its parts adding up to
// its area, t a multiple of the pitch within the 49 bands) and counts the same rows and area; the
// runoff conditions' screen, loaded on the filled pond, keeps its bands and S~Q table and goes on.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "input/rrl/rrlryuiki.h"
#include "input/rrl/rrlsyusei.h"
#include "tests/files/model_fixture.h"
#include "tests/generated/projectgen.h"
#include "tests/generated/projectrules.h"

namespace kelvo::generated {
namespace {

// the suite's limits, the runoff methods drawn alone beside the first dimensions (as the kept
// seeds 12 and 17 were drawn)
constexpr Limits kSmall = [] {
    Limits l{3, 3, 6, Dimensions::All};
    l.outlets = false;
    l.rainFamily = false;
    return l;
}();
constexpr uint64_t kSeeds = 120;  // enough for every pond kind under the method

struct Held {
    int16_t rows;
    double area;
    double bands;
    std::vector<float> bandTimes, curveQ, curveS;
};

Held HeldBy(const Model& m, int st, int p)
{
    Held h{m.BasinRowCount(st, p), m.AreaTotal(st, p), m.RrlBandCount(st, p).num(), {}, {}, {}};
    for (int k = 1; k <= static_cast<int>(h.bands); ++k) h.bandTimes.push_back(m.RrlBandTime(st, p, k));
    for (int i = 1; i <= static_cast<int>(m.RrlCurveCount(st, p)); ++i) {
        h.curveQ.push_back(m.RrlCurveQ(st, p, i));
        h.curveS.push_back(m.RrlCurveS(st, p, i, 3));
    }
    return h;
}

TEST(GeneratedRunoff, TheRrlPondsDrawnAreWhatTheRrlScreensAcceptAndKeep)
{
    int ponds = 0, indirect = 0, surface = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const ProjectPlan plan = DrawProject(seed, kSmall);
        if (plan.runoffMethod != kRunoffModifiedRrl) continue;
        fixture::TempFolder temp;
        Model m;
        FillProject(m, plan, temp.root());
        for (std::size_t st = 0; st < plan.stages.size(); ++st)
            for (std::size_t p = 0; p < plan.stages[st].size(); ++p) {
                const int s = static_cast<int>(st) + 1, q = static_cast<int>(p) + 1;
                const std::string where = "seed " + std::to_string(seed) + " pond " + std::to_string(s) + "-" +
                                          std::to_string(q);
                m.CurStage = static_cast<int16_t>(s);
                m.CurPond = static_cast<int16_t>(q);
                m.NodeClass = m.PondFacilityClass(s, q);
                const Held before = HeldBy(m, s, q);
                ++ponds;
                indirect += m.BasinRowZone(s, q, 1) == kBasinZoneInfil;
                surface += m.RrlS2Count(s, q) > 0;

                ScriptedPrompt prompt;
                gui::RrlBasin basin(m, prompt);
                const std::optional<gui::Route> toRain = basin.next();
                const std::vector<std::string> said = prompt.texts(ScriptedPrompt::Kind::Message);
                ASSERT_TRUE(toRain.has_value()) << where << ": " << (said.empty() ? std::string() : said[0]);
                EXPECT_EQ(toRain->screen, gui::kRainfallScreen) << where;
                gui::RrlConditions conditions(m, prompt);
                conditions.load();
                const Held after = HeldBy(m, s, q);
                EXPECT_EQ(after.rows, before.rows) << where;
                EXPECT_DOUBLE_EQ(after.area, before.area) << where;
                EXPECT_EQ(after.bands, before.bands) << where;
                EXPECT_EQ(after.bandTimes, before.bandTimes) << where;
                EXPECT_EQ(after.curveQ, before.curveQ) << where;
                EXPECT_EQ(after.curveS, before.curveS) << where;
                EXPECT_TRUE(conditions.next().has_value()) << where;
                EXPECT_TRUE(prompt.texts(ScriptedPrompt::Kind::Message).empty()) << where;
            }
    }
    // the draw reaches the infiltration-type pond's indirect rows and the user's surface storage
    EXPECT_GT(ponds, 0);
    EXPECT_GT(indirect, 0);
    EXPECT_GT(surface, 0);
}

// A pond's rain table under either method heads its fourth column "{ }の計": the triangular
// unit hydrograph prints its sum there on every row, the modified RRL method leaves it empty. The
// cross-check read both as the one of them neither is and took the sum for the inflow (seed 12:
// Qi max 132.1222 against the peak table's 8.8703) or the RRL rows between rain rows for none of
// the table's (seed 17: Qi max 0.9272, the rows with rain alone, against 0.9324). One pond each.
TEST(GeneratedRunoff, EachMethodsRainTableIsReadWithItsPeak)
{
    struct Case {
        uint64_t seed;
        int16_t method;
    };
    RunOptions options;
    for (const auto [seed, method] : {Case{12, kRunoffTriangular}, Case{17, kRunoffModifiedRrl}}) {
        ASSERT_EQ(DrawProject(seed, kSmall).runoffMethod, method) << "seed " << seed;
        const ProjectOutcome o = CheckProject(seed, kSmall, options);
        EXPECT_TRUE(o.said.empty()) << "seed " << seed;
        EXPECT_NE(o.rulesChecked.size(), 0u);
        for (const Failure& f : o.failures) ADD_FAILURE() << "seed " << seed << " | " << f.rule << " | " << f.detail;
    }
}

}  // namespace
}  // namespace kelvo::generated
