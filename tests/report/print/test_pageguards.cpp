// The guards the report pages take what they read from the model through: a count or an index
// outside its bounds, or a table index outside the table, refuses the page with the print frame's
// message (made only then); the messages name the pond as the print frame's check names it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/vb/vbarray.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/printdispatch.h"
#include "report/print/reportcheck.h"

namespace kelvo::report {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PageGuards, CountsOutsideTheirBoundsRefuseWithTheMessage)
{
    struct Case {
        double count;
        bool kept;
    };
    // within 0..32767
    const Case cases[] = {
        {0, true}, {1, true}, {32767, true}, {-1, false}, {32768, false}, {2147483648.0, false},
        {1e308, false}, {-1e308, false}, {kInf, false}, {-kInf, false}, {std::nan(""), false},
    };
    for (const Case& c : cases) {
        int asked = 0;
        const auto message = [&] {
            ++asked;
            return std::string("why");
        };
        if (c.kept) {
            EXPECT_EQ(CheckedPageCount(c.count, 0, 32767, message), static_cast<int>(c.count)) << c.count;
            EXPECT_EQ(asked, 0) << c.count;
        } else {
            EXPECT_THROW(CheckedPageCount(c.count, 0, 32767, message), PageRefused) << c.count;
            EXPECT_EQ(asked, 1) << c.count;
        }
    }
}

TEST(PageGuards, TableIndicesOutsideTheTableRefuse)
{
    VbArray<double, 2> table;
    const auto message = [] { return std::string("why"); };
    EXPECT_THROW(CheckedPageAt(table, message, 1, 1), PageRefused);  // never sized
    table.redim({2, 3});
    table(2, 3) = 4.5;
    EXPECT_EQ(CheckedPageAt(table, message, 2, 3), 4.5);
    struct Index {
        long long i, j;
    };
    // 4294967299 would be 3 if it were cut to an int
    for (const Index x : {Index{0, 1}, Index{3, 1}, Index{1, 0}, Index{1, 4}, Index{-32768, 1}, Index{2, 4294967299LL}}) {
        try {
            CheckedPageAt(table, message, x.i, x.j);
            ADD_FAILURE() << x.i << ", " << x.j;
        } catch (const PageRefused& refused) {
            EXPECT_EQ(std::string(refused.what()), "why");
        }
    }
}

// A one-pond network calculated at a step of `deltaT` min and printed every `pitch` min.
std::unique_ptr<Model> OnePond(float deltaT, float pitch)
{
    auto model = std::make_unique<Model>();
    Model& m = *model;
    m.StageCount = 1;
    m.MaxPondsPerStage = 2;
    ModelAlloc(m);
    m.PondsPerStage(1) = 1;
    m.CurStage = 1;
    m.CurPond = 1;
    m.DeltaT = deltaT;
    m.PrintPitch = pitch;
    m.PondFilePath(1, 1) = "/data/pond.dat";
    return model;
}

// A pond inside the network is named with its first fault as the print frame's check names it; a
// pond outside it, or a network that does not fit its tables, gets the shape message.
TEST(PageGuards, TheMessageNamesThePondAsTheCheckDoes)
{
    auto m = OnePond(0.0001f, 10.0f);
    const std::string said = PondPageRefusal(*m, 1, 1);
    EXPECT_EQ(said.rfind("1段目①の池(pond.dat)" + kReportPondRefusedHead + "\r\n", 0), 0u) << said;
    EXPECT_NE(said.find("Δt"), std::string::npos) << said;
    for (const auto& [st, p] : {std::pair{1, 2}, std::pair{0, 1}, std::pair{2, 1}, std::pair{1, 0}})
        EXPECT_EQ(PondPageRefusal(*m, st, p), kReportShapeFault) << st << ", " << p;
    m->StageCount = 2.5f;
    EXPECT_EQ(PondPageRefusal(*m, 1, 1), kReportShapeFault);
    EXPECT_THROW(RequirePagePond(*m, 1, 1), PageRefused);
}

// The report's steps between two printed rows are a 16-bit count: a print pitch of more steps
// refuses the report, naming the pond; the last count it holds still prints.
TEST(PageGuards, APrintPitchOfMoreStepsThanTheCountHoldsRefusesTheReport)
{
    struct Case {
        float deltaT, pitch;
        int steps;  // 0: refused
    };
    const Case cases[] = {{1.0f, 10.0f, 10}, {1.0f, 32767.0f, 32767}, {1.0f, 327680.0f, 0},
                          {0.0001f, 10.0f, 0}, {1.0f, 3.4e38f, 0}, {0.0f, 10.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.deltaT) + " / " + std::to_string(c.pitch));
        auto m = OnePond(c.deltaT, c.pitch);
        if (c.steps == 0) {
            try {
                SetReportPitch(*m);
                ADD_FAILURE() << "printed";
            } catch (const PageRefused& refused) {
                EXPECT_EQ(std::string(refused.what()).rfind("1段目①の池(pond.dat)" + kReportPondRefusedHead, 0), 0u)
                    << refused.what();
            }
        } else {
            SetReportPitch(*m);
            EXPECT_EQ(m->OutputPitchSteps, c.steps);
        }
    }
}

}  // namespace
}  // namespace kelvo::report
