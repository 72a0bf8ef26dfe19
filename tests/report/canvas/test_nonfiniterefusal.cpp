// A report never prints an infinity or a NaN: the recording canvas refuses a text that holds one
// as a number and a drawing at a position that is not finite, a page printer makes the number
// formatting refuse one, and DrawOrRefuse turns either into the print frame's message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "report/print/reportcheck.h"

namespace kelvo::report {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NonFiniteText, FoundAsAWordOfItsOwnOnly)
{
    struct Case {
        const char* text;
        bool holds;
    };
    const Case cases[] = {
        // what damaged inputs made the pages print
        {"Qi=Inf(m /s)", true}, {"河床敷高=Inf", true}, {"= NaN(m)", true}, {"Ｋ2= Inf", true},
        {"1/ Inf", true}, {"必要調節容量 Vi=-Inf", true}, {"inf", true}, {"-nan", true},
        {"1.#INF", true}, {"NAN m3", true}, {"Infinity", true},
        // words and numbers
        {"Infiltration", false}, {"Info", false}, {"nano", false}, {"Qinf", false}, {"INFO", false},
        {"1.25E+38", false}, {"", false}, {"浸透施設", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HoldsNonFiniteNumber(c.text), c.holds) << c.text;
}

// In the program the canvas keeps a name the user typed that holds such a word; the formatting
// refuses the numbers themselves.
TEST(NonFiniteCanvas, TheProgramsCanvasKeepsTypedNamesHoldingSuchWords)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    canvas.startDoc({});
    RefuseNonFiniteTexts(false);
    canvas.text("INF-1 調整池");
    RefuseNonFiniteTexts(true);
    EXPECT_THROW(canvas.text("INF-1 調整池"), PageRefused);
    ASSERT_EQ(canvas.document().pages.size(), 1u);
    EXPECT_EQ(canvas.document().pages.front().size(), 1u);
}

TEST(NonFiniteCanvas, RefusesTextsAndPositionsThatAreNotFiniteKeepsWholeCircles)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    canvas.startDoc({});
    canvas.setCurrentPos(100, 200);
    canvas.text("Q=1.250");
    try {
        canvas.text("Qi=Inf(m /s)");
        ADD_FAILURE() << "a text holding Inf was kept";
    } catch (const PageRefused& refused) {
        EXPECT_EQ(std::string(refused.what()), kPageNonFiniteRefused);
    }
    EXPECT_THROW(canvas.line(0, 0, kNaN, 10), PageRefused);
    EXPECT_THROW(canvas.line(0, -kInf, 10, 10), PageRefused);
    canvas.setCurrentPos(kInf, 200);
    EXPECT_THROW(canvas.text("1.0"), PageRefused);
    // a circle's NaN arc angles ask for the whole circle: they are no position
    canvas.circle(500, 500, 100);
    const std::string page = canvas.dump(1);
    EXPECT_NE(page.find("Q=1.250"), std::string::npos);
    EXPECT_EQ(page.find("Inf"), std::string::npos) << page;
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 2) << page;
}

TEST(NonFiniteCanvas, APageThatFormatsANonFiniteValueIsRefusedWithThePrintFramesMessage)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    Model model;
    canvas.startDoc({});
    const auto pageOf = [&](double value) {
        return [&, value] {
            PagePrinter pp(canvas, model);
            pp.prnText({.x = 25, .y = 30, .text = "Vi=" + VbFormat(static_cast<float>(value), "0.000") + "(m3)"});
        };
    };
    EXPECT_EQ(DrawOrRefuse(pageOf(1.5)), std::nullopt);
    for (double v : {kInf, -kInf, kNaN, static_cast<double>(3.4e38f) * 10}) {
        const std::optional<std::string> why = DrawOrRefuse(pageOf(v));
        ASSERT_TRUE(why.has_value()) << v;
        EXPECT_EQ(*why, kPageNonFiniteRefused) << v;
    }
    // the printer gone, a screen's field shows nothing of such a value, and the page kept only
    // the finite one
    EXPECT_FALSE(NonFiniteRefused::active());
    EXPECT_EQ(VbFormat(kInf, "0.000"), "");
    EXPECT_EQ(canvas.dump(1).find("Vi="), canvas.dump(1).rfind("Vi="));
    // what else a page throws passes on
    EXPECT_THROW(DrawOrRefuse([] { throw std::out_of_range("x"); }), std::out_of_range);
}

}  // namespace
}  // namespace kelvo::report
