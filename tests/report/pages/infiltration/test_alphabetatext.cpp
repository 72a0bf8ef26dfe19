// The α/β correction texts of the infiltration facilities.
#include "report/pages/infiltration/alphabetatext.h"

#include <gtest/gtest.h>

#include <string>

#include "report/pages/infiltration/atlines.h"

namespace kelvo::report {
namespace {

// An aggregate, so the tables below fill it by position: code, layout, form, D, W, L, variant,
// letter, head, line flags. Members left off the end keep their defaults, and a new member put
// anywhere but last would shift the values of the longer rows without a compile error as long as
// the types still fit.
struct Args {
    int code, layout, form;
    float d = 0, w = 0, l = 0;
    int variant = 0, letter = kCorrLetterH, head = 1;
    // Flags for the line lists of layouts 7 and 9: entry n switches the nth line on with 1, while
    // 0 and 2 both leave it out. Layout 6 prints its β lines even with all flags 0.
    std::array<int, 5> faces{};
};

// `letter` belongs to the caller and carries the chosen depth letter from one call to the next, so
// results can depend on the order of calls that share it.
std::string Text(const Args& a, AlphaBetaLetter& letter)
{
    PageProcedures::AlphaBetaArgs args;
    args.facilityCode = a.code;
    args.layout = a.layout;
    args.form = a.form;
    args.dim1 = a.d;
    // The second dimension is W for the trench and the box-shaped basins but R for the cylindrical
    // one: code 10 with 1 and 2 prints R(D+h) as 2.000×(1.000+h).
    args.dim2 = a.w;
    args.dim3 = a.l;
    args.variant = a.variant;
    args.symbol = a.letter;
    // With 2 here the additional head h is left out and the β formula gives way to β=1.
    args.headFlag = a.head;
    args.faces = a.faces;
    return AlphaBetaText(args, letter);
}

// Starts from a fresh letter each time, so the rows of a table stay independent of each other and
// can be reordered.
std::string Text(const Args& a)
{
    AlphaBetaLetter letter;
    return Text(a, letter);
}

TEST(AlphaBetaText, TheTextsOfTheTable)
{
    struct Case {
        const char* what;
        Args args;
        std::string text;
    };
    // The texts are compared whole, so blanks and each "@", which ends a line, count. Values have
    // three decimals: D 0.5 and W 1.2 give 1.2/1.7 = 0.706. Where the denominator of α would be 0,
    // as with D 1 and W = L = 0 on the oblong basin, the α formula stands without a value line.
    const Case cases[] = {
        {"trench bottom, values and α", {5, 2, 4, 0.5f, 1.2f},
         "α=W/(D+W)=1.200/(0.500+1.200)=0.706@β=(D+h)/D =(0.500+h)/0.500@"},
        {"the same without the additional head", {5, 2, 4, 0.5f, 1.2f, 0, 0, 1, 2},
         "α=W/(D+W)=1.200/(0.500+1.200)=0.706@β=1@"},
        {"trench sides with H", {5, 3, 2, 0, 1.2f}, "α=H/(H+W) =H/(H+1.200)"},
        {"trench sides with D", {5, 3, 2, 0, 1.2f, 0, 0, 2}, "α=D/(D+W) =D/(D+1.200)"},
        {"trench sides, W 0: the formula alone", {5, 3, 2}, "α=H/(H+W)"},
        {"trench bottom, D + W 0: the formula, then β", {5, 2, 4}, "α=W/(D+W)@β=(D+h)/D =(0.000+h)/0.000@"},
        {"trench one side and bottom", {5, 4, 4, 1, 0.5f},
         "α=(D/2+W)/(D+W) =(1.000/2+0.500)/(1.000+0.500)=0.667@β={D(D+2h)/2+W(D+h)}/{D(D/2+W)}@"
         "  ={1.000×(1.000+2h)/2+0.500×(1.000+h)}@   /{1.000×(1.000/2+0.500)}@"},
        {"trench side and bottom, form 3", {5, 1, 3}, "α=1@β={D(D+2h)+W(D+h)}/{D(D+W)}@"},
        {"trench side and bottom, form 3 without the head", {5, 1, 3, 0, 0, 0, 0, 1, 2}, "α=1@β=1@"},
        {"oblong basin sides, D", {11, 3, 1, 0, 0, 0, 2, 2}, "α=D(W+L)/(DW+DL+WL)"},
        {"oblong basin sides, H", {11, 3, 1, 0, 0, 0, 2, 1}, "α=H(W+L)/(HW+HL+WL)"},
        {"oblong basin bottom with values", {11, 2, 4, 1, 1, 2, 2},
         "α=WL/(DW+DL+WL)@  =1.000×2.000/(1.000×1.000+1.000×2.000+1.000×2.000)=0.400@@β=(D+h)/D =(1.000+h)/1.000@"},
        {"oblong basin bottom, faces 0: the formula alone", {11, 2, 4, 1, 0, 0, 2},
         "α=WL/(DW+DL+WL)@β=(D+h)/D =(1.000+h)/1.000@"},
        {"oblong basin sides, values", {11, 3, 4, 1, 1, 2, 2},
         "α=D(W+L)/(DW+DL+WL)@  =1.000×(1.000+2.000)@   /(1.000×1.000+1.000×2.000+1.000×2.000)=0.600@@"
         "β=(D+2h)/D =(1.000+2h)/1.000@"},
        {"square basin side and bottom", {11, 1, 2, 1, 2, 2, 1},
         "β={2D(D+2h)+W(D+h)}/{D(2D+W)}@  ={2×1.000×(1.000+2×h)+2.000×(1.000+h)}@    /{1.000×(2×1.000+2.000)}@"},
        {"cylindrical basin side and bottom", {10, 1, 2, 1, 2},
         "β={2D(D+2h)+R(D+h)}/{D(2D+R)}@  ={2×1.000×(1.000+2×h)+2.000×(1.000+h)}@   /{1.000×(2×1.000+2.000)}@"},
        {"square basin without the head", {11, 1, 2, 1, 2, 2, 1, 1, 2}, "β=1@"},
        {"square basin bottom with D", {11, 2, 2, 1.5f, 0, 0, 1}, "β=(D+h)/D=(1.500+h)/1.500"},
        {"large facility sides", {12, 3, 1}, "β=(D+2h)/D"},
        {"pond bottom", {8, 2, 1}, "β=(D+h)/D"},
        {"pond, every line", {8, 6, 0}, "底面浸透の場合      β=(D+h)/D@"},
        {"trench flagged lines 1 and 3", {5, 7, 0, 0, 0, 0, 0, 1, 1, {1, 0, 1, 0, 0}},
         "側面･底面浸透の場合   α=1@側面浸透の場合        α=H/(H+W)@"},
        {"trench α-and-β line of position 2 without the head", {5, 9, 0, 0, 0, 0, 0, 1, 2, {0, 1, 0, 0, 0}},
         "底面浸透の場合       @ α=W/(D+W)@ β=1@"},
        {"oblong α lines keep H with the letter D", {11, 7, 0, 0, 0, 0, 2, 2, 1, {0, 1, 0, 0, 0}},
         "底面浸透の場合        α=W×L/(H×W+H×L+W×L)@"},
        {"square basin, every β line", {11, 6, 0, 0, 0, 0, 1},
         "側面･底面浸透の場合 β={2×D×(D+2×h)+W×(D+h)}/{D×(2×D+W)}@底面浸透の場合      β=(D+h)/D@"
         "側面浸透の場合      β=(D+2×h)/D@"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.args), c.text) << c.what;
}

TEST(AlphaBetaText, CombinationsWithoutATextAreEmpty)
{
    // Three sorts of input give an empty text rather than an error: a layout the facility lacks, a
    // form outside its range (0 or 5 for the trench bottom), and line flags of which none is 1.
    const Args empties[] = {
        {8, 1, 1}, {8, 3, 1}, {8, 4, 1}, {8, 5, 1}, {8, 8, 0}, {8, 9, 0, 0, 0, 0, 0, 1, 1, {1, 1, 1, 1, 1}},
        {5, 2, 0}, {5, 2, 5}, {11, 2, 0, 0, 0, 0, 2}, {7, 1, 1}, {7, 6, 0},
        {11, 4, 1, 0, 0, 0, 2}, {11, 2, 3, 0, 0, 0, 1}, {10, 8, 0},
        {5, 7, 0, 0, 0, 0, 0, 1, 1, {0, 0, 0, 0, 0}}, {5, 7, 0, 0, 0, 0, 0, 1, 1, {2, 2, 2, 2, 2}},
    };
    for (const Args& a : empties)
        EXPECT_EQ(Text(a), "") << a.code << " " << a.layout << " " << a.form;
}

TEST(AlphaBetaText, AnUnknownLetterCodeKeepsThePreviousLetter)
{
    // One letter is shared by the four calls on purpose, so their order matters: code 3 first
    // finds nothing to keep, then keeps the D that code 2 has set.
    AlphaBetaLetter letter;
    EXPECT_EQ(Text({5, 2, 1, 0, 0, 0, 0, 3}, letter), "α=W/(+W)");  // no letter set yet
    EXPECT_EQ(Text({5, 2, 1, 0, 0, 0, 0, 2}, letter), "α=W/(D+W)");
    EXPECT_EQ(Text({5, 2, 1, 0, 0, 0, 0, 3}, letter), "α=W/(D+W)");
    // Code 0 is a known one: it replaces the kept D by H.
    EXPECT_EQ(Text({5, 2, 1, 0, 0, 0, 0, 0}, letter), "α=W/(H+W)");
}

TEST(AlphaBetaText, TheOblongBasinsValueLinesPrintWithoutAnEmptyLine)
{
    // the "@@" of form 4 collapses: the formula, the value line and the β line
    std::string text = Text({11, 2, 4, 1, 1, 2, 2});
    // Splitting at every "@" would give five pieces, two of them empty: one between the doubled
    // "@@" and one after the closing "@". Three means that neither becomes a line.
    EXPECT_EQ(AtLinePieces(text, "@").size(), 3u);
}

TEST(AlphaBetaText, TheLastLineOfTheSquareAndTheCylinderStandsUnderTheirFirst)
{
    // four blanks before "/{" on the square basin, three on the cylindrical one
    std::string square = Text({11, 1, 2, 1, 2, 2, 1}), cylinder = Text({10, 1, 2, 1, 2});
    // The prefix length is the blanks plus the two characters of "/{", here 4 + 2; it counts
    // bytes, which works because the line starts with ASCII.
    EXPECT_EQ(AtLinePieces(square, "@").back().substr(0, 6), "    /{");
    EXPECT_EQ(AtLinePieces(cylinder, "@").back().substr(0, 5), "   /{");
}

}  // namespace
}  // namespace kelvo::report
