// Marked-up text on a screen drawing: the pieces each code makes (size, underline, bold, italic),
// their shared top edge and advancing x, the line end after a size code, the open line of a
// trailing ";", and the surface's state afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "report/figures/markuptext.h"

namespace kelvo::report {
namespace {

constexpr double kBase = 10;  // points: with the fixed pitch a byte is 100 twips, a line 200
constexpr double kX0 = 300, kY0 = 500;

struct Piece {
    std::string text;
    double pt;
    double x;  // every piece has its top at kY0
    bool underline = false, bold = false, italic = false;
};

struct Case {
    const char* text;
    std::vector<Piece> pieces;
    double endX, endY;  // the current position afterwards
    bool bold = false, italic = false;
};

TEST(MarkupText, CodesPiecesAndLineEnds)
{
    const Case cases[] = {
        // a half-size exponent on the base line's top edge; the line ends at the base size
        {"t%Sn%N + b", {{"t", 10, 300}, {"n", 5, 400}, {" + b", 10, 450}}, 0, 700},
        {"(m%S3%N/s)", {{"(m", 10, 300}, {"3", 5, 500}, {"/s)", 10, 550}}, 0, 700},
        // no size code: no line end
        {"%%", {{"%", 10, 300}}, 400, 500},
        {"plain", {{"plain", 10, 300}}, 800, 500},
        // the code character in either case
        {"%s", {}, 0, 700},
        // a lone "%" at the end and an unknown code write nothing
        {"a%", {{"a", 10, 300}}, 400, 500},
        {"%Mm%Xx", {{"m", 10.0 * 2 / 3, 300}, {"x", 10, 300 + 100.0 * 2 / 3}}, 0, 700},
        {"", {}, 300, 500},
        {";", {}, 300, 500},
        // a trailing ";" keeps the line open after a half-size piece; one elsewhere is written
        {"x%S2;", {{"x", 10, 300}, {"2", 5, 400}}, 450, 500},
        {"a;b", {{"a;b", 10, 300}}, 600, 500},
        // the line after a large piece is one large line lower
        {"%Lbig", {{"big", 15, 300}}, 0, 800},
        // underline lasts to the next code; bold and italic stay on
        {"%Uu%Bb%Ii",
         {{"u", 10, 300, true}, {"b", 10, 400, false, true}, {"i", 10, 500, false, true, true}},
         600, 500, true, true},
        // full-width text advances by its bytes
        {"流量%S3", {{"流量", 10, 300}, {"3", 5, 700}}, 0, 700},
    };
    for (const Case& c : cases) {
        FixedPitchMetrics metrics;
        RecordingCanvas canvas(metrics);
        canvas.setFontSize(kBase);
        canvas.setCurrentPos(kX0, kY0);
        MarkupText(canvas, c.text);
        std::vector<Piece> written;
        if (canvas.pageCount() > 0)
            for (const auto& op : canvas.document().pages.at(0)) {
                const auto& t = std::get<TextOp>(op);
                EXPECT_DOUBLE_EQ(t.y, kY0) << c.text << " " << t.text;
                written.push_back({t.text, t.font.pt, t.x, t.font.underline, t.font.bold, t.font.italic});
            }
        ASSERT_EQ(written.size(), c.pieces.size()) << c.text;
        for (std::size_t i = 0; i < written.size(); ++i) {
            const Piece& w = written[i];
            const Piece& e = c.pieces[i];
            EXPECT_EQ(w.text, e.text) << c.text;
            EXPECT_NEAR(w.pt, e.pt, 1e-9) << c.text << " " << w.text;
            EXPECT_NEAR(w.x, e.x, 1e-9) << c.text << " " << w.text;
            EXPECT_EQ(w.underline, e.underline) << c.text << " " << w.text;
            EXPECT_EQ(w.bold, e.bold) << c.text << " " << w.text;
            EXPECT_EQ(w.italic, e.italic) << c.text << " " << w.text;
        }
        EXPECT_NEAR(canvas.currentX(), c.endX, 1e-9) << c.text;
        EXPECT_NEAR(canvas.currentY(), c.endY, 1e-9) << c.text;
        EXPECT_EQ(canvas.fontSize(), kBase) << c.text;
        EXPECT_FALSE(canvas.fontUnderline()) << c.text;
        EXPECT_EQ(canvas.fontBold(), c.bold) << c.text;
        EXPECT_EQ(canvas.fontItalic(), c.italic) << c.text;
    }
}

// Underline on before the call holds for the text before the first code, and is off afterwards.
TEST(MarkupText, UnderlineOfTheSurfaceLastsToTheFirstCode)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    canvas.setFontSize(kBase);
    canvas.setFontUnderline(true);
    MarkupText(canvas, "ab%Bc");
    const auto& ops = canvas.document().pages.at(0);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_TRUE(std::get<TextOp>(ops[0]).font.underline);
    EXPECT_FALSE(std::get<TextOp>(ops[1]).font.underline);
    EXPECT_FALSE(canvas.fontUnderline());
}

// The next text continues an open line at the base size.
TEST(MarkupText, AnOpenLineContinues)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    canvas.setFontSize(kBase);
    canvas.setCurrentPos(kX0, kY0);
    MarkupText(canvas, "Q=1.5(m%S3%N/s);");
    MarkupText(canvas, " next");
    const auto& ops = canvas.document().pages.at(0);
    const auto& last = std::get<TextOp>(ops.back());
    EXPECT_EQ(last.text, " next");
    EXPECT_DOUBLE_EQ(last.y, kY0);
    EXPECT_DOUBLE_EQ(last.x, kX0 + 100 * 7 + 50 + 100 * 3);  // "Q=1.5(m", a half "3", "/s)"
    EXPECT_DOUBLE_EQ(last.font.pt, kBase);
}

}  // namespace
}  // namespace kelvo::report
