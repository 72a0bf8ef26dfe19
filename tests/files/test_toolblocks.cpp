// The tools' settings blocks and tool records: layouts, older layouts, round trips and refusals.
#include "core/files/toolblocks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/vb/cp932.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

using BlockWriter = void (*)(Model&, RecordWriter&, float);
using BlockReader = void (*)(Model&, RecordReader&, float);

// The lines of a file (CR LF separated), as UTF-8.
std::vector<std::string> Lines(const std::string& cp932)
{
    // Decoding first lets the tests compare lines directly with their UTF-8 literals. The writers
    // themselves deliver CP932 bytes.
    std::string text = Cp932Decode(cp932);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each search starts behind the previous CR LF, so an empty line inside the file stays as an
    // empty entry: "a\r\n\r\nb\r\n" gives "a", "" and "b". The line counts checked below rely on
    // that.
    for (std::size_t e = text.find("\r\n"); e != std::string::npos; e = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, e - start));
        start = e + 2;
    }
    // Text behind the last CR LF still counts as a line, while a file that ends in CR LF adds no
    // empty one: "a\r\nb" and "a\r\nb\r\n" both give two lines.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The values of a line, split at the commas outside double quotes.
std::vector<std::string> Values(const std::string& line)
{
    // The list starts with one empty value, so an empty line counts as one value and a trailing
    // comma adds another: "1,2," gives three.
    std::vector<std::string> values(1);
    bool quoted = false;
    for (char c : line) {
        // The quotes only switch the state and stay part of the value, so a text comes back with
        // its quotes around it. Two quotes in a row switch twice and leave the state as it was.
        // Scanning byte by byte is sound here because no byte of a multi-byte UTF-8 character
        // equals a comma or a quote.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted)
            values.emplace_back();
        else
            values.back() += c;
    }
    return values;
}

int ValueCount(const std::string& line) { return static_cast<int>(Values(line).size()); }

// The model is not const because a writer may change it: the Kouzibaki writer sets
// KouzibakiVersion to 1.04 and SpillOldFormatValue to 0, and the Rit writer sets RitVersion to
// 1.6. A test that looks at such a field after this call sees the written state, not the one it
// prepared.
std::string Written(Model& m, BlockWriter write, float place)
{
    RecordWriter w;
    write(m, w, place);
    return w.bytes();
}

// Distinct values that survive the number text exactly.
struct Seq {
    // One counter serves all the value kinds, so a value depends on how many were drawn before it,
    // of whatever kind.
    int k = 0;
    // The first draw gives 1001.625. The values are multiples of one eighth, which a double holds
    // exactly and a short decimal text can repeat, so the round trips may compare with EXPECT_EQ
    // instead of a tolerance.
    double d() { return 1000.125 + 1.5 * ++k; }
    float f() { return 0.25f + static_cast<float>(++k); }
    // The remainder keeps the value inside a 16-bit integer, whose largest value is 32767, however
    // far the counter has run.
    int16_t i() { return static_cast<int16_t>(++k % 30000); }
    // The text holds what a record format can trip over: a comma, double quotes, two-byte
    // characters and a half-width kana. The comma stands inside the quotes of the written value,
    // so Values() does not split there.
    std::string s() { return "名前, \"" + std::to_string(++k) + "\" ｱ"; }
};

// Fills every stored value of every tool with distinct values; counts as given.
void FillTools(Model& m, int tocFormula = 3)
{
    // The sequence starts afresh on each call, so two models filled with the same formula are
    // equal. The refusal tests rely on this when they compare a model after a failed load with a
    // second Filled() one. The comma operator fixes the order of the draws within a line;
    // inserting a draw shifts every value after it.
    Seq q;
    m.TocFormula = static_cast<int16_t>(tocFormula);
    // Three rows are in use although the loop below fills the whole table. A writer that ignored
    // the count would put the surplus rows into the file and change the line counts the layout
    // tests expect.
    m.TocRowCount = 3;
    m.TocInflowTime = q.f();
    for (int i = 1; i <= kTocRows; ++i) {
        m.TocSectionLength(i) = q.d();
        m.TocSectionVelocity(i) = q.d();
        m.TocSectionDrop(i) = q.d();
        m.TocRowCode(i) = q.i();
    }
    m.DokenL = q.d(), m.DokenH = q.d();
    m.KadoyaCoefCMode = q.i(), m.TocKadoyaC = q.f(), m.KadoyaTimeUnit = q.i();
    m.KadoyaArea1 = q.d(), m.KadoyaArea2 = q.d(), m.TocKadoyaCoef1 = q.f(), m.TocKadoyaCoef2 = q.f();
    m.KadoyaA = q.d(), m.KadoyaB = q.d(), m.KadoyaN = q.d(), m.KadoyaM = q.d();

    m.InletSectionShape = 1, m.InletAlpha = q.d(), m.InletBeta = q.d(), m.InletQc = q.d();
    m.InletC1 = q.d(), m.InletHL = q.d(), m.InletHHL = q.d(), m.InletHeight = q.d(), m.InletWidth = q.d();

    m.SpillReturnPeriod = q.i(), m.SpillRainFactor = q.f(), m.SpillwayType = q.i(), m.SpillQFactor = q.f();
    m.SpillArrivalTime = q.f(), m.SpillBasinArea = q.d(), m.SpillRunoffCoef = q.f(), m.SpillRainA = q.d();
    m.SpillRainB = q.d(), m.SpillRainN = q.f(), m.SpillRainM = q.f(), m.SpillFreeboard = q.f();
    m.SpillCrestCoef = q.f(), m.SpillTopLevel = q.f(), m.SpillCrestLevel = q.f(), m.SpillCurvePoint = q.i();
    m.SpillFormulaForm = kFormulaFormKinki, m.SpillwayL = q.f(), m.SpillwayH = q.f(), m.SpillwayS = q.f();
    m.SpillWeirMu = q.f(), m.SpillWeirL = q.f(), m.SpillWeirH = q.f(), m.SpillWeirS = q.f();

    m.SynthMethod = q.i(), m.IntensityToolMaxDuration = q.d(), m.IntensityToolSplitDuration = q.d();
    m.IntensityToolA1 = q.d(), m.IntensityToolB1 = q.d(), m.IntensityToolN1 = q.d(), m.IntensityToolM1 = q.d();
    m.IntensityToolA2 = q.d(), m.IntensityToolB2 = q.d(), m.IntensityToolN2 = q.d(), m.IntensityToolM2 = q.d();
    m.IntensityToolPitch = q.d(), m.IntensityUnitConvert = q.i(), m.IntensityToolA = q.d();
    m.IntensityToolB = q.d(), m.SynthExpText = q.s(), m.IntensityToolN = q.d(), m.IntensityToolM = q.d();
    m.IntensityToolConvA = q.d(), m.IntensityToolConvB = q.d(), m.ConvExpText = q.s();

    // The held version is older than the 2.8 that the writer puts into the file, so the byte
    // comparisons also cover a record that was read from an older layout.
    m.KanbenFileVersion = 2.7f, m.KanbenTitle = q.s(), m.KanbenOfficeName = q.s(), m.KanbenArea = q.d();
    m.KanbenCoefF = q.f(), m.KanbenA = q.d(), m.KanbenB = q.d(), m.KanbenN = q.f(), m.KanbenDuration = q.f();
    m.KanbenQc = q.f(), m.KanbenZ = q.f(), m.KanbenFacilityRows = 3, m.KanbenKind = q.i(), m.KanbenSite = q.i();
    m.KanbenM = q.f(), m.KanbenInfilPondArea = q.d(), m.KanbenInfilK = q.f(), m.KanbenTiUnit = q.i();
    m.KanbenOffTpch = q.f();
    // All rows get values although KanbenFacilityRows is 3, so rows beyond the count hold data
    // that must not reach the file.
    for (int i = 1; i <= kKanbenRows; ++i) {
        m.KanbenRowZone(i) = q.i(), m.KanbenSubCoef(i) = q.f(), m.KanbenSubBasinQ(i) = q.d();
        m.KanbenSubTrenchQ(i) = q.d(), m.KanbenSubBasinN(i) = q.d(), m.KanbenSubTrenchN(i) = q.d();
        m.KanbenFacilityName(i) = q.s(), m.KanbenFacArea(i) = q.d(), m.KanbenFacVolume(i) = q.d();
        m.KanbenFacQ(i) = q.d(), m.KanbenFacRc(i) = q.d();
    }
    m.KanbenCoefF1 = q.f(), m.KanbenCoefF2 = q.f(), m.KanbenStd = q.i(), m.KanbenAreaInside = q.d();
    m.KanbenAreaOutside = q.d(), m.KanbenAreaDirect = q.d(), m.KanbenA50 = q.d(), m.KanbenA1y = q.d();
    m.KanbenA100 = q.d(), m.KanbenB50 = q.d(), m.KanbenB1y = q.d(), m.KanbenB100 = q.d(), m.KanbenN50 = q.f();
    m.KanbenN1y = q.f(), m.KanbenN100 = q.f(), m.KanbenM50 = q.f(), m.KanbenM1y = q.f(), m.KanbenM100 = q.f();
    m.KanbenHeadH = q.f(), m.KanbenOverflowHh = q.f(), m.KanbenSpillB0 = q.f(), m.KanbenSpillB1 = q.f();
    m.DrainArea = q.f(), m.DrainCoefC = q.f(), m.DrainOrificeArea = q.f(), m.DrainH1(1) = q.f();
    // The two formula choices are set to values other than 0 on purpose: they are written to the
    // own file but not to the project, and a project round trip shows this by bringing
    // KanbenFormulaForm back as 0.
    m.DrainH2 = q.f(), m.KanbenFormulaForm = kFormulaFormNagano, m.FcFormula = 1;

    m.TaisaFileVersion = 2.7f, m.TaisaTitle = q.s(), m.TaisaOfficeName = q.s(), m.SedimentMethod = q.i();
    // The item count has to fit the area table as soon as there are years, because that table has
    // fewer items than the name table. With 3 years, 2 items lie within both.
    m.SedimentItemCount = 2, m.SedimentYears = 3, m.SedimentDevYears = q.i();
    for (int i = 1; i <= kTaisaItemNames; ++i) m.TaisaAreaName(i) = q.s(), m.TaisaUnitVolume(i) = q.d();
    for (int i = 1; i <= kTaisaAreaItems; ++i)
        for (int y = 1; y <= kTaisaYears; ++y) m.TaisaArea(i, y) = q.d();

    m.SintoFileVersion = 2.8f, m.SintoTitle = q.s(), m.SintoOfficeName = q.s(), m.InfilTestKind = q.i();
    m.InfilTestRows = 4, m.A15Mode = q.i();
    for (int i = 1; i <= kSintoTestRows; ++i) {
        m.SintoTestArea(i) = q.d(), m.SintoTestDepth(i) = q.d(), m.SintoTestQ(i) = q.d();
        m.InfilTestTemp(i) = q.f();
    }
    m.SintoK1 = q.f(), m.SintoK2 = q.f(), m.SintoK3 = q.f(), m.SintoK4 = q.f(), m.SintoK5 = q.f();
    m.SintoAlpha = q.f(), m.SintoHD = q.f(), m.SintoAP = q.f(), m.InfilFacilityShape = q.i();
    m.SintoTrenchWidth = q.d(), m.InfilSideOn = q.i(), m.InfilTrenchNear(1) = q.i(), m.SintoCylDiameter = q.d();
    m.SintoLambda = q.d(), m.SintoSo = q.f(), m.SintoCatchArea = q.d(), m.SintoCoefF = q.f();
    m.SintoInfilArea = q.d(), m.SintoAnnualRain = q.d(), m.SintoServiceLife = q.i(), m.SintoA15 = q.f();
    m.SintoK2Input = q.f(), m.SintoQD = q.d();

    m.RitMethod = q.i(), m.IntensityFormulaType = q.i(), m.RitThomasPoints = q.i(), m.RitThomasTopN = q.i();
    m.RitYearPlusOne = q.i(), m.RitDurationCount = 3, m.RitYearCount = 4;
    // The filled area, 5 durations by 6 years, is larger than the counts of 3 and 4 set above, so
    // cells outside the counts hold data too.
    for (int d = 1; d <= 5; ++d) {
        m.RitDurations(d) = q.i();
        for (int y = 1; y <= 6; ++y) m.RitDates(d, y) = q.s(), m.RitRain(d, y) = q.f();
    }
    m.RitCalendar = q.i(), m.RitDurationUnit = q.i(), m.RitTitle = q.s(), m.RitOffice = q.s();
    m.RitPlotting = q.f(), m.RitAdoptYears = q.f(), m.RitAdoptIndex = q.f(), m.RitAdoptA = q.f();
    m.RitAdoptB = q.f(), m.RitAdoptN = q.s();
    // This draw gives the guideline's ti a number of its own, different from KanbenDuration. If
    // both held the same one, a reader that mixed them up would go unnoticed.
    m.KanbenGuideTi = q.f();
}

// The default formula 3 writes the longest reach table: lengths, a second column and the row
// codes.
std::unique_ptr<Model> Filled(int tocFormula = 3)
{
    auto m = std::make_unique<Model>();
    FillTools(*m, tocFormula);
    return m;
}

struct BlockCase {
    const char* name;
    BlockWriter write;
    BlockReader read;
};

// The loops over this table give each listed block its round trips, truncation check and clamped
// counts, and let the refusal tests compare the whole tool state. A new block gains all of these
// by one entry here, provided its writer and reader belong together. Blocks are joined into one
// file in this order and must be read back in the same order.
const BlockCase kBlocks[] = {
    {"Time", TimeSettingsWrite, TimeSettingsRead},
    {"Orifis", OrifisSettingsWrite, OrifisSettingsRead},
    {"Kouzibaki", KouzibakiSettingsWrite, KouzibakiSettingsRead},
    {"Kyod1", Kyod1SettingsWrite, Kyod1SettingsRead},
    {"Kyod2", Kyod2SettingsWrite, Kyod2SettingsRead},
    {"KanbnRec", KanbnRecWrite, KanbnRecRead},
    {"TaisaRec", TaisaRecWrite, TaisaRecRead},
    {"SintoRec", SintoRecWrite, SintoRecRead},
    {"RitRec", RitRecWrite, RitRecRead},
};

// ---- Layouts -----------------------------------------------------------------------------------

TEST(ToolBlocksLayout, TimeWithoutFormulaIsTheSingleLineZero)
{
    Model m;
    m.TocFormula = 0;
    EXPECT_EQ(Written(m, TimeSettingsWrite, kPlaceOwnFile), "0\r\n");
}

// With the 3 reaches of FillTools, formula 3 gives 1 + 1 + 3 + 3 + 3 = 11 lines, while formulas 4
// and 5 put their inputs on a single line after the formula number. Formula 6 has no inputs in the
// block at all, just its number.
TEST(ToolBlocksLayout, TimeLineCountsPerFormula)
{
    struct Case {
        int formula;
        std::size_t lines;
    };
    // 3 reaches: formula, count line, 3 lengths, 3 velocities or drops (+ 3 codes for formula 3).
    const Case cases[] = {{1, 8}, {2, 8}, {3, 11}, {4, 2}, {5, 2}, {6, 1}};
    for (const Case& c : cases) {
        auto m = Filled(c.formula);
        EXPECT_EQ(Lines(Written(*m, TimeSettingsWrite, kPlaceProject)).size(), c.lines) << "formula " << c.formula;
    }
}

TEST(ToolBlocksLayout, TimeKravenHoldsLengthsThenDrops)
{
    Model m;
    m.TocFormula = kTocKraven;
    m.TocRowCount = 3;
    m.TocInflowTime = 7.5f;
    for (int i = 1; i <= 3; ++i) {
        m.TocSectionLength(i) = 100.0 * i;
        m.TocSectionDrop(i) = 0.5 * i;
        m.TocSectionVelocity(i) = 99;  // not written by formula 2
    }
    EXPECT_EQ(Lines(Written(m, TimeSettingsWrite, kPlaceOwnFile)),
              (std::vector<std::string>{"2", "3,7.5", "100", "200", "300", "0.5", "1", "1.5"}));
    // Index 1 is the second line, since the first holds just the formula number. Formula 5 keeps
    // its eleven inputs together there.
    auto five = Filled(5);
    EXPECT_EQ(ValueCount(Lines(Written(*five, TimeSettingsWrite, kPlaceOwnFile))[1]), 11);
}

// The own file leaves out the height and the width, so loading it cannot restore them; the project
// adds them as a second line. The two numbers differ, 0.8 and 0.4, so that a swapped order would
// show.
TEST(ToolBlocksLayout, OrifisOwnFileOneLineProjectTwoHeightFirst)
{
    Model m;
    m.InletSectionShape = 1;
    m.InletAlpha = 2, m.InletBeta = 3, m.InletQc = 0.5, m.InletC1 = 0.6, m.InletHL = 10, m.InletHHL = 12.5;
    m.InletHeight = 0.8, m.InletWidth = 0.4;
    EXPECT_EQ(Lines(Written(m, OrifisSettingsWrite, kPlaceOwnFile)),
              (std::vector<std::string>{"1,2,3,0.5,0.6,10,12.5"}));
    EXPECT_EQ(Lines(Written(m, OrifisSettingsWrite, kPlaceProject)),
              (std::vector<std::string>{"1,2,3,0.5,0.6,10,12.5", "0.8,0.4"}));
}

TEST(ToolBlocksLayout, KouzibakiSecondLineDependsOnThePlace)
{
    // The old version 0.5 and the old value 7 are planted to show that the writer replaces both,
    // with 1.04 and 0, instead of passing on what the model was read with. The two coefficients
    // differ so that their places, index 14 and index 18, can be told apart.
    auto m = Filled();
    m->KouzibakiVersion = 0.5f;
    m->SpillOldFormatValue = 7;
    m->SpillCrestCoef = 1.8f, m->SpillWeirMu = 0.35f;
    const auto own = Lines(Written(*m, KouzibakiSettingsWrite, kPlaceOwnFile));
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].substr(0, 5), "1.04,");
    EXPECT_EQ(ValueCount(own[0]), 19);
    EXPECT_EQ(Values(own[0])[4], "0");  // the reserved value
    EXPECT_EQ(Values(own[0])[14], "1.8");  // the spillway's C where the one coefficient stood
    EXPECT_EQ(Values(own[0])[18], "0.35");  // the weir's μ last
    EXPECT_EQ(own[1], "2");  // SpillFormulaForm alone
    EXPECT_FLOAT_EQ(m->KouzibakiVersion, 1.04f);
    EXPECT_EQ(m->SpillOldFormatValue, 0.0f);

    // This second write starts from the model that the first one has already changed. Its first
    // line is the same again; the place decides only about the second line, formula form against
    // the two sets of L, H and S.
    const auto project = Lines(Written(*m, KouzibakiSettingsWrite, kPlaceProject));
    ASSERT_EQ(project.size(), 2u);
    EXPECT_EQ(project[0], own[0]);
    EXPECT_EQ(ValueCount(project[1]), 6);  // the spillway's L, H, S, then the weir's
}

TEST(ToolBlocksLayout, KanbnLineCountsOwnAndProject)
{
    // The 12 lines of the own file are the head, 3 sub-area rows, 3 facility rows, the two F
    // coefficients, the standard line, the drain line, the formula line and the pavement line. The
    // project stops after the drain line, which leaves 10.
    auto m = Filled();
    m->KanbenFacilityRows = 3;
    const auto own = Lines(Written(*m, KanbnRecWrite, kPlaceOwnFile));
    const auto project = Lines(Written(*m, KanbnRecWrite, kPlaceProject));
    EXPECT_EQ(own.size(), 12u);
    EXPECT_EQ(project.size(), 10u);
    EXPECT_EQ(ValueCount(own[0]), 20);
    EXPECT_EQ(own[0].substr(0, 15), "\"KE-KANBN\",2.8,");
    EXPECT_EQ(ValueCount(own[1]), 6);   // sub-area row
    EXPECT_EQ(ValueCount(own[4]), 5);   // facility row
    EXPECT_EQ(ValueCount(own[8]), 22);  // standard line
    EXPECT_EQ(own[10], "1,1");          // KanbenFormulaForm, FcFormula
    EXPECT_EQ(ValueCount(own[11]), 6);  // pavement Q and N of the 3 rows

    // Without rows both row groups vanish, not just their contents: head, F coefficients, standard
    // line and drain line remain. A reader therefore has to take the row count from the head
    // before it can know what the second line is.
    m->KanbenFacilityRows = 0;
    const auto none = Lines(Written(*m, KanbnRecWrite, kPlaceProject));
    ASSERT_EQ(none.size(), 4u);
    EXPECT_EQ(ValueCount(none[1]), 2);  // straight to KanbenCoefF1, KanbenCoefF2
}

// The version written is the layout's, whatever the record was read with, so that a reader can tell
// the guideline's own ti from an older record's repeated rain duration.
TEST(ToolBlocksLayout, KanbnVersionIsTheLayoutWritten)
{
    for (float held : {0.0f, 2.7f})
        for (float place : {kPlaceOwnFile, kPlaceProject}) {
            Model m;
            m.KanbenFileVersion = held;
            EXPECT_EQ(Lines(Written(m, KanbnRecWrite, place))[0].substr(0, 15), "\"KE-KANBN\",2.8,") << held;
        }
}

// The areas are numbered 10 x item + year, so 12 is item 1 in year 2. The expected sequence 11,
// 12, 13, 21 shows the years running inside the items. The 9 lines are the head, 2 names and 2 x 3
// areas.
TEST(ToolBlocksLayout, TaisaAreasItemByItem)
{
    Model m;
    m.TaisaFileVersion = 2.7f;
    m.SedimentItemCount = 2;
    m.SedimentYears = 3;
    m.TaisaAreaName(1) = "宅地";
    m.TaisaAreaName(2) = "道路";
    for (int i = 1; i <= 2; ++i)
        for (int y = 1; y <= 3; ++y) m.TaisaArea(i, y) = 10 * i + y;
    const auto lines = Lines(Written(m, TaisaRecWrite, kPlaceProject));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "\"KE-TAISA\",2.7,\"\",\"\",0,2,3,0");
    EXPECT_EQ(lines[1], "\"宅地\",0");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()),
              (std::vector<std::string>{"11", "12", "13", "21", "22", "23"}));
    // Both places share one layout for this record, unlike the Kanbn, Sinto and Rit records.
    EXPECT_EQ(Written(m, TaisaRecWrite, kPlaceOwnFile), Written(m, TaisaRecWrite, kPlaceProject));
}

// With no test rows the fifth line is the last one of the own file. It has 16 places, of which the
// fourth is SintoA15 and the fifth SintoK2Input. SintoQD goes only into the project, as a sixth
// line, so an own file does not carry it.
TEST(ToolBlocksLayout, SintoFifthLineHoldsA15AndK2Input)
{
    Model m;
    m.SintoFileVersion = 2.8f;
    m.InfilTestRows = 0;
    m.SintoA15 = 1.5f;
    m.SintoK2Input = 0.75f;
    m.SintoServiceLife = 30;
    m.SintoQD = 0.125;
    const auto own = Lines(Written(m, SintoRecWrite, kPlaceOwnFile));
    ASSERT_EQ(own.size(), 5u);
    EXPECT_EQ(own[3], "0,0,0,0,0,30");
    EXPECT_EQ(own[4], "0,0,0,1.5,0.75,0,0,0,0,0,0,0,0,\"\",\"\",\"\"");
    const auto project = Lines(Written(m, SintoRecWrite, kPlaceProject));
    ASSERT_EQ(project.size(), 6u);
    EXPECT_EQ(project[5], "0.125");
}

// The version comes before the tag here, the other way round from the KE- records, so a reader has
// to look at the second value to recognise the kind. The stale version 1.2 in the model is
// replaced on writing.
TEST(ToolBlocksLayout, RitStartsWithVersionThenTag)
{
    Model m;
    m.RitVersion = 1.2f;
    m.RitDurationCount = 1;
    m.RitYearCount = 2;
    m.RitDurations(1) = 60;
    m.RitDates(1, 1) = "S50.7.1";
    m.RitRain(1, 1) = 45.5f;
    m.RitTitle = "題";
    m.RitPlotting = 1;
    const auto own = Lines(Written(m, RitRecWrite, kPlaceOwnFile));
    EXPECT_FLOAT_EQ(m.RitVersion, 1.6f);
    // The second year was never filled but is within the count of 2, so it is written as an empty
    // date and 0. Rows are not dropped for being empty, because the reader goes by the counts in
    // the third line.
    EXPECT_EQ(own, (std::vector<std::string>{"1.6,\"Rit\"", "0,0,0,0,0", "1,2", "60", "\"S50.7.1\",45.5",
                                             "\"\",0", "0,0,\"題\",\"\",1"}));
    EXPECT_EQ(Lines(Written(m, RitRecWrite, kPlaceProject)).size(), own.size() + 1);
}

// ---- Round trips ---------------------------------------------------------------------------------

// Every block at both places: what is written reads back to the same values (written again, the
// bytes are identical) and the reader stops exactly at the block's end.
TEST(ToolBlocksRoundTrip, EveryBlockAtBothPlaces)
{
    // The formula changes only the Time block, whose layout depends on it; the other blocks are
    // simply run again.
    for (int formula = 1; formula <= 5; ++formula)
        for (const BlockCase& b : kBlocks)
            for (float place : {kPlaceOwnFile, kPlaceProject}) {
                auto a = Filled(formula);
                const std::string first = Written(*a, b.write, place);
                Model back;
                // The extra record behind the block is the marker for its end. A reader that takes
                // one value too few or too many does not find "next" at that point, even if the
                // fields it filled look right.
                RecordReader r(first + "\"next\"\r\n");
                b.read(back, r, place);
                EXPECT_EQ(r.str(), "next") << b.name << " place " << place;
                // Comparing the second writing with the first covers the stored values without
                // naming them, but a field left out by both the writer and the reader would not
                // show. The next test names single fields for that reason.
                EXPECT_EQ(Written(back, b.write, place), first) << b.name << " place " << place;
            }
}

TEST(ToolBlocksRoundTrip, ValuesLandInTheirOwnFields)
{
    auto a = Filled();
    std::string file;
    // The nine project blocks stand one behind the other without separators, as consecutive parts
    // of one stream. Each reader must stop exactly where the next block begins, and the check for
    // the end of the file confirms the sum.
    for (const BlockCase& b : kBlocks) file += Written(*a, b.write, kPlaceProject);
    Model back;
    RecordReader r(file);
    for (const BlockCase& b : kBlocks) b.read(back, r, kPlaceProject);
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(back.InletHeight, a->InletHeight);
    EXPECT_EQ(back.InletWidth, a->InletWidth);
    EXPECT_EQ(back.SintoServiceLife, a->SintoServiceLife);
    EXPECT_EQ(back.SintoQD, a->SintoQD);
    EXPECT_EQ(back.TaisaArea(2, 3), a->TaisaArea(2, 3));
    EXPECT_EQ(back.RitDates(3, 4), a->RitDates(3, 4));
    EXPECT_EQ(back.RitAdoptN, a->RitAdoptN);
    EXPECT_EQ(back.KanbenFacilityName(3), a->KanbenFacilityName(3));
    EXPECT_EQ(back.SpillwayS, a->SpillwayS);
    EXPECT_EQ(back.SpillCrestCoef, a->SpillCrestCoef);
    EXPECT_EQ(back.SpillWeirMu, a->SpillWeirMu);
    EXPECT_EQ(back.SpillWeirL, a->SpillWeirL);
    EXPECT_EQ(back.SpillWeirS, a->SpillWeirS);
    EXPECT_EQ(back.KanbenFileTag, "KE-KANBN");
    EXPECT_EQ(back.TaisaFileTag, "KE-TAISA");
    EXPECT_EQ(back.SintoFileTag, "KE-SINTO");
    EXPECT_EQ(back.FileTag, "Rit");
    EXPECT_EQ(back.KanbenFormulaForm, 0);  // own file only
    // the guideline's ti and the simplified method's rain duration each come back in their own field
    ASSERT_NE(a->KanbenGuideTi, a->KanbenDuration);
    EXPECT_EQ(back.KanbenGuideTi, a->KanbenGuideTi);
    EXPECT_EQ(back.KanbenDuration, a->KanbenDuration);
}

// A project written before the guideline's ti had its place holds the rain duration T there: it
// reads as T, and the guideline's ti stays unset, so its screen opens at its default.
TEST(ToolBlocksRoundTrip, AnOlderProjectBlockGivesTheGuidelineNoTi)
{
    // Version 0 stands for a record that never had a version set, and 2.7 is the last layout
    // without the guideline's own ti. Both must be treated alike.
    for (const char* old : {"0", "2.7"}) {
        auto a = Filled();
        a->KanbenDuration = 1440, a->KanbenGuideTi = 1440;  // as an older writer repeated T
        std::string block = Written(*a, KanbnRecWrite, kPlaceProject);
        const std::string head = "\"KE-KANBN\",2.8,";
        // The replacement below cuts by length, so the head is confirmed first. Only the version
        // text changes; the values behind it keep their places, which makes the version the only
        // thing the reader can go by.
        ASSERT_EQ(block.substr(0, head.size()), head);
        block.replace(0, head.size(), std::string("\"KE-KANBN\",") + old + ",");
        Model back;
        // A value is planted because a new model might hold 0 anyway. The read has to clear the
        // 45, not merely leave the field alone.
        back.KanbenGuideTi = 45;
        RecordReader r(block);
        KanbnRecRead(back, r, kPlaceProject);
        EXPECT_TRUE(r.eof()) << old;
        EXPECT_EQ(back.KanbenDuration, 1440.0f) << old;
        EXPECT_EQ(back.KanbenGuideTi, 0.0f) << old;
    }
}

// ---- Older spillway layouts ------------------------------------------------------------------

TEST(ToolBlocksKouzibaki, OlderLayouts)
{
    // The 12 values from SpillArrivalTime to SpillCurvePoint.
    const std::string tail = "30,2.5,0.8,500,10,0.7,1,0.5,1.8,15,12,7";
    struct Case {
        const char* name;
        std::string file;
        float place;
        int16_t returnPeriod;
        float rainFactor;
        int16_t spillwayType;  // 9 = left as it was
        float qFactor;         // 4 = left as it was
        float reserved;
        int16_t formulaForm;   // -1 = left as it was
    };
    const Case cases[] = {
        {"code 1, own file", "1," + tail + "\r\n", kPlaceOwnFile, 100, 1.2f, 9, 4, 1, -1},
        {"code 0, project", "0," + tail + "\r\n3,4,5\r\n", kPlaceProject, 200, 1, 1, 4, 0, -1},
        {"1.01, QFactor 0", "1.01,50,1.1,2,0," + tail + "\r\n", kPlaceOwnFile, 50, 1.1f, 2, 1.2f, 0, -1},
        {"1.02, own file", "1.02,50,1.1,2,0,1.5," + tail + "\r\n", kPlaceOwnFile, 50, 1.1f, 2, 1.5f, 0, -1},
        {"1.03, own file", "1.03,50,1.1,2,0,1.5," + tail + "\r\n1\r\n", kPlaceOwnFile, 50, 1.1f, 2, 1.5f, 0, 1},
    };
    // The planted 9 and 4 show which fields a layout does not touch. Code 1 sets a return period
    // of 100 and a factor of 1.2 but leaves the spillway type, whereas code 0 sets 200, 1 and type
    // 1.
    for (const Case& c : cases) {
        Model m;
        m.SpillwayType = 9;
        // A 1.01 block holds no Q factor. In the case that expects 1.2 the model starts at 0, and
        // the reader fills in 1.2 for it; the older codes start at 4 and keep it. From 1.02 on the
        // factor is in the block, and 1.5 replaces the 4.
        m.SpillQFactor = c.qFactor == 1.2f ? 0 : 4;
        // The unset form reads as -1 in the table. Only the 1.03 own file has the second line that
        // sets it; in the other cases it must survive the read.
        m.SpillFormulaForm = kFormulaFormUnset;
        RecordReader r(c.file);
        KouzibakiSettingsRead(m, r, c.place);
        EXPECT_TRUE(r.eof()) << c.name;
        EXPECT_EQ(m.SpillReturnPeriod, c.returnPeriod) << c.name;
        EXPECT_FLOAT_EQ(m.SpillRainFactor, c.rainFactor) << c.name;
        EXPECT_EQ(m.SpillwayType, c.spillwayType) << c.name;
        EXPECT_FLOAT_EQ(m.SpillQFactor, c.qFactor) << c.name;
        EXPECT_FLOAT_EQ(m.SpillOldFormatValue, c.reserved) << c.name;
        EXPECT_EQ(m.SpillFormulaForm, c.formulaForm) << c.name;
        EXPECT_FLOAT_EQ(m.SpillArrivalTime, 30) << c.name;
        EXPECT_EQ(m.SpillCurvePoint, 7) << c.name;
    }
}

// A block older than 1.04 holds one coefficient (and, in the project, one L, H, S) of the tool that
// wrote it last. SpillwayType 0, which the spillway tool never leaves, tells the weir; any other
// block cannot tell and keeps the coefficient's first meaning, the spillway's C. The tool that does
// not get the value is left 0, so that it opens with its own default.
TEST(ToolBlocksKouzibaki, OneCoefficientOfAnOlderBlockGoesToTheToolThatWroteIt)
{
    // SpillArrivalTime .. SpillFreeboard, then the coefficient 1.6, EL, HWL, SpillCurvePoint.
    const std::string inputs = "30,25,0.9,5000,40,1,1,0.6,1.6,105,103,12";
    struct Case {
        const char* name;
        std::string file;
        float place;
        float crest, mu;
        float spillwayL, weirL;
    };
    const Case cases[] = {
        // the reproduced settings file the weir left: type 0
        {"1.03 own file, type 0", "1.03,100,1.2,0,0,1.44," + inputs + "\r\n0\r\n", kPlaceOwnFile, 0, 1.6f, 9, 0},
        {"1.03 own file, type 1", "1.03,100,1.2,1,0,1.44," + inputs + "\r\n0\r\n", kPlaceOwnFile, 1.6f, 0, 9, 0},
        {"1.02 own file, type 2", "1.02,100,1.2,2,0,1.44," + inputs + "\r\n", kPlaceOwnFile, 1.6f, 0, 9, 0},
        {"1.01 own file, type 0", "1.01,100,1.2,0,0," + inputs + "\r\n", kPlaceOwnFile, 0, 1.6f, 9, 0},
        {"code 1 own file: cannot tell", "1," + inputs + "\r\n", kPlaceOwnFile, 1.6f, 0, 9, 0},
        {"1.03 project, type 0", "1.03,100,1.2,0,0,1.44," + inputs + "\r\n3,0.33,0.67\r\n", kPlaceProject, 0, 1.6f, 0,
         3},
        {"1.03 project, type 1", "1.03,100,1.2,1,0,1.44," + inputs + "\r\n11,0.38,0.62\r\n", kPlaceProject, 1.6f, 0, 11,
         0},
        {"code 0 project: cannot tell", "0," + inputs + "\r\n11,0.38,0.62\r\n", kPlaceProject, 1.6f, 0, 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        m.SpillWeirMu = 7, m.SpillCrestCoef = 7;  // whatever the model held before
        // The 9s tell "left alone" from "cleared". An own file has no L, H and S, so SpillwayL
        // must keep its 9, while a project block must set the tool that does not own the values to
        // 0.
        m.SpillwayL = 9, m.SpillWeirL = 9, m.SpillWeirH = 9, m.SpillWeirS = 9;
        RecordReader r(c.file);
        KouzibakiSettingsRead(m, r, c.place);
        EXPECT_TRUE(r.eof());
        EXPECT_FLOAT_EQ(m.SpillCrestCoef, c.crest);
        EXPECT_FLOAT_EQ(m.SpillWeirMu, c.mu);
        EXPECT_FLOAT_EQ(m.SpillArrivalTime, 30);
        EXPECT_FLOAT_EQ(m.SpillTopLevel, 105);
        EXPECT_EQ(m.SpillCurvePoint, 12);
        if (c.place == kPlaceProject) {
            EXPECT_FLOAT_EQ(m.SpillwayL, c.spillwayL);
            EXPECT_FLOAT_EQ(m.SpillWeirL, c.weirL);
            EXPECT_FLOAT_EQ(m.SpillWeirS, c.weirL == 3 ? 0.67f : 0);
            EXPECT_FLOAT_EQ(m.SpillwayH, c.spillwayL == 11 ? 0.38f : 0);
        } else {
            EXPECT_FLOAT_EQ(m.SpillwayL, 9);  // the own file holds no result
        }
    }
}

// ---- The intensity-formula tools' own files -----------------------------------------------------

TEST(ToolBlocksIntensityTools, OwnFileValuesNotAboveZeroReadAsUnsetButBKeepsItsSign)
{
    // KE-KYOD1: method, TK, split, a1, b1, n1, m1, a2, b2, n2, m2, T, unit.
    const std::string kyod1 = "-1,0,-180,0,-2.5,-1,0,-5,-0.25,0,-4,-5,-2\r\n";
    // KE-KYOD2: direction, TK, a, b, n, m, T.
    const std::string kyod2 = "0,-1440,0,-1.5,-3,0,-5\r\n";
    {
        // In the own file a split of -180, an a2 of -5 and a unit of -2 all become 0, which stands
        // for unset. The two b values are left out of this list because a negative b is a
        // legitimate input: -2.5 and -0.25 stay.
        Model m;
        RecordReader r(kyod1);
        Kyod1SettingsRead(m, r, kPlaceOwnFile);
        for (double v : {m.IntensityToolMaxDuration, m.IntensityToolSplitDuration, m.IntensityToolA1, m.IntensityToolN1,
                         m.IntensityToolM1, m.IntensityToolA2, m.IntensityToolN2, m.IntensityToolM2, m.IntensityToolPitch})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(m.SynthMethod, 0);
        EXPECT_EQ(m.IntensityUnitConvert, 0);
        EXPECT_EQ(m.IntensityToolB1, -2.5);
        EXPECT_EQ(m.IntensityToolB2, -0.25);
    }
    {
        Model m;
        RecordReader r(kyod2);
        Kyod2SettingsRead(m, r, kPlaceOwnFile);
        for (double v : {m.IntensityToolMaxDuration, m.IntensityToolA, m.IntensityToolN, m.IntensityToolM,
                         m.IntensityToolPitch})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(m.IntensityUnitConvert, 0);
        EXPECT_EQ(m.IntensityToolB, -1.5);
    }
    // The project file keeps what it holds.
    Model m;
    // The project layout takes one more line of three values after the same first line. The rule
    // for values not above zero belongs to the own file alone, so -1440 and -3 arrive unchanged.
    RecordReader r(kyod2 + "0,0,\"\"\r\n");
    Kyod2SettingsRead(m, r, kPlaceProject);
    EXPECT_EQ(m.IntensityToolMaxDuration, -1440);
    EXPECT_EQ(m.IntensityToolN, -3);
}

// ---- Counts beyond the tables ------------------------------------------------------------------

TEST(ToolBlocksBounds, CountAboveItsTableIsRefused)
{
    struct Case {
        const char* name;
        BlockReader read;
        std::string file;
    };
    // Two limits apply to the sediment items. With 0 years the name table decides, and 22 is too
    // many; with areas present the smaller area table decides, and 6 is already too many. The
    // 40000 does not fit a 16-bit integer at all and must still end in a RecordError like the
    // counts that merely exceed their table.
    const Case cases[] = {
        {"Time 51 reaches", TimeSettingsRead, "1\r\n51,5\r\n"},
        {"Time -1 reaches", TimeSettingsRead, "2\r\n-1,5\r\n"},
        {"Kanbn 21 rows", KanbnRecRead, "\"KE-KANBN\",2.7,\"\",\"\",1,1,1,1,1,1,1,1,21,1,1,1,1,1,1,1\r\n"},
        {"Taisa 22 items", TaisaRecRead, "\"KE-TAISA\",2.7,\"\",\"\",1,22,0,0\r\n"},
        {"Taisa 6 items with areas", TaisaRecRead, "\"KE-TAISA\",2.7,\"\",\"\",1,6,1,0\r\n"},
        {"Taisa 51 years", TaisaRecRead, "\"KE-TAISA\",2.7,\"\",\"\",1,1,51,0\r\n"},
        {"Sinto 51 rows", SintoRecRead, "\"KE-SINTO\",2.8,\"\",\"\",1,51,1\r\n"},
        {"Rit 31 durations", RitRecRead, "1.6,\"Rit\"\r\n1,1,1,1,1\r\n31,10\r\n"},
        {"Rit 201 years", RitRecRead, "1.6,\"Rit\"\r\n1,1,1,1,1\r\n3,201\r\n"},
        {"Rit count beyond Integer", RitRecRead, "1.6,\"Rit\"\r\n1,1,1,1,1\r\n40000,1\r\n"},
    };
    for (const Case& c : cases) {
        Model m;
        RecordReader r(c.file);
        EXPECT_THROW(c.read(m, r, kPlaceProject), RecordError) << c.name;
    }
}

TEST(ToolBlocksBounds, TruncatedBlockThrowsRecordError)
{
    auto a = Filled();
    for (const BlockCase& b : kBlocks) {
        std::string file = Written(*a, b.write, kPlaceProject);
        // Cutting at half the bytes may fall inside a number, which could still read as a shorter
        // valid one, or inside a two-byte character. Going back to the last complete line makes
        // missing values the only defect. For a short block such as Orifis nothing is left, and an
        // empty file has to throw as well.
        file.resize(file.size() / 2);
        const std::size_t lastEnd = file.rfind("\r\n");
        file = lastEnd == std::string::npos ? std::string() : file.substr(0, lastEnd + 2);  // whole lines only
        Model m;
        RecordReader r(file);
        EXPECT_THROW(b.read(m, r, kPlaceProject), RecordError) << b.name;
    }
}

TEST(ToolBlocksBounds, WritersClampCountsToTheirTables)
{
    Model m;
    m.TocFormula = kTocVelocity;
    // The counts are beyond their tables on purpose. If a writer passed them on, either the loop
    // would run past the table or the reader would refuse the file.
    m.TocRowCount = 99;
    m.KanbenFacilityRows = 25;
    m.RitDurationCount = 31;
    m.RitYearCount = 1;
    for (const BlockCase& b : kBlocks) {
        std::string file = Written(m, b.write, kPlaceProject);
        Model back;
        RecordReader r(file);
        EXPECT_NO_THROW(b.read(back, r, kPlaceProject)) << b.name;
    }
    // The formula line and the count line come first, then a full table of lengths and a full
    // table of velocities: the 99 has been cut to kTocRows in the loops too, not just in the
    // written count.
    EXPECT_EQ(Lines(Written(m, TimeSettingsWrite, kPlaceOwnFile)).size(), 2u + 2u * kTocRows);
}

// Every count a block writes lies within its table, whatever the model holds, so that the block
// reads back (with the count clamped) and writes the same bytes again; the sediment record with
// years of areas holds at most the area table's items.
TEST(ToolBlocksBounds, EveryCountIsWrittenWithinItsTable)
{
    // The pointer to member lets one loop set and check a different count in each case. The field
    // held is what the model contains before writing, readBack what must arrive; negative counts
    // arrive as 0.
    struct Case {
        const char* name;
        BlockWriter write;
        BlockReader read;
        int16_t Model::*count;
        int16_t held;
        int16_t readBack;
        void (*prepare)(Model&);
    };
    auto none = [](Model&) {};
    // Without years no areas are written, so the item count is limited by the longer name table.
    // This gives the same field a second limit, next to the case with 9 items and years.
    auto noYears = [](Model& m) { m.SedimentYears = 0; };
    const Case cases[] = {
        {"Time reaches above", TimeSettingsWrite, TimeSettingsRead, &Model::TocRowCount, 51, kTocRows, none},
        {"Time reaches below 0", TimeSettingsWrite, TimeSettingsRead, &Model::TocRowCount, -1, 0, none},
        {"Kanbn rows", KanbnRecWrite, KanbnRecRead, &Model::KanbenFacilityRows, 21, kKanbenRows, none},
        {"Kanbn rows below 0", KanbnRecWrite, KanbnRecRead, &Model::KanbenFacilityRows, -3, 0, none},
        {"Taisa items with years", TaisaRecWrite, TaisaRecRead, &Model::SedimentItemCount, 9, kTaisaAreaItems, none},
        {"Taisa items without years", TaisaRecWrite, TaisaRecRead, &Model::SedimentItemCount, 22, kTaisaItemNames,
         noYears},
        {"Taisa years", TaisaRecWrite, TaisaRecRead, &Model::SedimentYears, 51, kTaisaYears, none},
        {"Sinto test rows", SintoRecWrite, SintoRecRead, &Model::InfilTestRows, 51, kSintoTestRows, none},
        {"Rit durations", RitRecWrite, RitRecRead, &Model::RitDurationCount, 31, kRitDurations, none},
        {"Rit years", RitRecWrite, RitRecRead, &Model::RitYearCount, 201, kRitYears, none},
    };
    for (const Case& c : cases)
        for (float place : {kPlaceOwnFile, kPlaceProject}) {
            auto m = Filled();
            // The preparation changes only the fields that choose the limit; the count under test
            // is set after it and cannot be overwritten by it.
            c.prepare(*m);
            (*m).*c.count = c.held;
            const std::string first = Written(*m, c.write, place);
            Model back;
            RecordReader r(first + "\"next\"\r\n");
            ASSERT_NO_THROW(c.read(back, r, place)) << c.name << " place " << place;
            // This also ties the written count to the written rows. If the count were cut but the
            // rows were not, or the reverse, the reader would stop at the wrong place and miss the
            // marker.
            EXPECT_EQ(r.str(), "next") << c.name << " place " << place;
            EXPECT_EQ(back.*c.count, c.readBack) << c.name << " place " << place;
            EXPECT_EQ(Written(back, c.write, place), first) << c.name << " place " << place;
        }
}

// ---- Own files ---------------------------------------------------------------------------------

class ToolOwnFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name give each test its own folder, so tests running in
        // parallel processes do not disturb one another.
        dir_ = fs::temp_directory_path() /
               ("kelvo-toolblocks-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run under the same process id would bring old files into the
        // test, so it is emptied before use as well as afterwards.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Writes `utf8` as the CP932 file `name` under the test folder.
    void put(const std::string& name, const std::string& utf8) const
    {
        // The name may contain a folder, as in "SystemData/ORIFIS.$DT", which does not exist yet.
        // The ASSERT below ends only this helper when it fails; the calling test is marked as
        // failed but runs on.
        fs::create_directories((dir_ / name).parent_path());
        ASSERT_TRUE(WriteFileAtomically(dir_ / name, Cp932Encode(utf8)));
    }

    fs::path dir_;
};

TEST_F(ToolOwnFiles, SettingsFilesRoundTripThroughSystemData)
{
    // The two arrays belong together by index, so a tool has to be added to both at the same
    // position and to the loop's limit.
    const ToolFile files[] = {ToolFile::Time, ToolFile::Orifis, ToolFile::Kouzibaki, ToolFile::Kyod1,
                              ToolFile::Kyod2};
    const BlockWriter writers[] = {TimeSettingsWrite, OrifisSettingsWrite, KouzibakiSettingsWrite,
                                   Kyod1SettingsWrite, Kyod2SettingsWrite};
    for (int k = 0; k < 5; ++k) {
        auto a = Filled();
        // SetUp creates just the test folder itself. Saving therefore has to create SystemData
        // beneath it, and loading must find the file there through the same DataFolder.
        a->DataFolder = dir_.string();
        ASSERT_TRUE(ToolSettingsSave(*a, files[k]));
        Model b;
        b.DataFolder = dir_.string();
        ScriptedPrompt prompt;
        ASSERT_TRUE(ToolSettingsLoad(b, files[k], prompt));
        EXPECT_TRUE(prompt.events.empty());
        EXPECT_EQ(Written(b, writers[k], kPlaceOwnFile), Written(*a, writers[k], kPlaceOwnFile));
    }
    EXPECT_TRUE(fs::exists(dir_ / "SystemData" / "KE-KYOD2.$dt"));
    EXPECT_EQ(ToolSettingsPath(Model{}, ToolFile::Orifis), "/SystemData/Orifis.$dt");
}

// A settings file that does not exist is the normal state before the first save, so the load
// returns false without message or beep. A tool record that the user picked is different: its
// absence is reported, as RefusedRecordFiles checks.
TEST_F(ToolOwnFiles, MissingSettingsFileChangesNothingQuietly)
{
    Model m;
    m.DataFolder = dir_.string();
    m.InletQc = 3;
    ScriptedPrompt prompt;
    EXPECT_FALSE(ToolSettingsLoad(m, ToolFile::Orifis, prompt));
    EXPECT_EQ(m.InletQc, 3);
    EXPECT_TRUE(prompt.events.empty());
}

TEST_F(ToolOwnFiles, SettingsFileFoundWhateverItsCase)
{
    // On a file system that distinguishes case, this name does not match the "Orifis.$dt" the tool
    // asks for, so opening the exact name would fail. The 2 in the first place proves that the
    // file was really read.
    put("SystemData/ORIFIS.$DT", "2,1,1,1,1,1,1\r\n");
    Model m;
    m.DataFolder = dir_.string();
    ScriptedPrompt prompt;
    EXPECT_TRUE(ToolSettingsLoad(m, ToolFile::Orifis, prompt));
    EXPECT_EQ(m.InletSectionShape, 2);
}

TEST_F(ToolOwnFiles, BadSettingsFileIsRefusedAndChangesNothing)
{
    struct Case {
        ToolFile file;
        const char* name;
        std::string bytes;
        std::string sentence;
    };
    // The first file ends after 3 of 7 values and the second has more reaches than the table; both
    // get the general sentence. Version 1.05 lies above the 1.04 the writer uses and gets its own
    // sentence, although its values could be read.
    const Case cases[] = {
        {ToolFile::Orifis, "Orifis.$dt", "2,1,1\r\n", kToolSettingsUnreadable},
        {ToolFile::Time, "Time.$dt", "1\r\n60,1\r\n", kToolSettingsUnreadable},
        {ToolFile::Kouzibaki, "Kouzibaki.$dt", "1.05,50,1.1,2,0,1.5,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n1\r\n",
         kToolNewerVersion},
    };
    for (const Case& c : cases) {
        put(std::string("SystemData/") + c.name, c.bytes);
        auto m = Filled();
        m->DataFolder = dir_.string();
        const auto before = Filled();
        ScriptedPrompt prompt;
        EXPECT_FALSE(ToolSettingsLoad(*m, c.file, prompt)) << c.name;
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
                  std::vector<std::string>{"'" + std::string(c.name) + "'は､\r\n" + c.sentence});
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
        // All nine blocks are compared, not just the one being loaded, so a value stored before
        // the refusal would show wherever it went. Both models pass through the same writers, so
        // the changes the writers make cancel out.
        for (const BlockCase& b : kBlocks)
            EXPECT_EQ(Written(*m, b.write, kPlaceProject), Written(*before, b.write, kPlaceProject)) << c.name;
    }
}

// The values listed for the check are judged after the read: the first one refused shows its
// field's message under the file's name, and every value read is put back, the file kept.
TEST_F(ToolOwnFiles, SettingsFileHoldingAValueItsFieldRefusesIsRefusedWithTheFieldsMessage)
{
    // Both bounds are exclusive, as the sentence 0＜Qc＜10000 says. The 3.4E+38 in the file is a
    // valid double, so the read itself succeeds and the refusal comes from this range. Being
    // static, the range can be used in the lambda without a capture.
    static constexpr FieldRange kQc{"Qc", NumericRange{0.0, false, 10000.0, false}, "0＜Qc＜10000の数値を入力のこと"};
    const std::string bytes = "1,1,1,3.4E+38,0.6,8,10\r\n";
    put("SystemData/Orifis.$dt", bytes);
    Model m;
    m.DataFolder = dir_.string();
    m.InletQc = 3;
    m.InletHHL = 7;
    ScriptedPrompt prompt;
    EXPECT_FALSE(ToolSettingsLoad(m, ToolFile::Orifis, prompt,
                                  [](const Model& read) { return RecordValues{GivenValue(kQc, read.InletQc)}; }));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"'Orifis.$dt'は､\r\n0＜Qc＜10000の数値を入力のこと"});
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(m.InletQc, 3);
    // The 10 in the file for InletHHL is not listed for the check, yet it is withdrawn too. The
    // load either takes over the whole block or none of it.
    EXPECT_EQ(m.InletHHL, 7);
    std::ifstream in(dir_ / "SystemData/Orifis.$dt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Cp932Encode(bytes));
}

TEST_F(ToolOwnFiles, RecordsRoundTripWithTheirVersions)
{
    struct Case {
        ToolRecord kind;
        BlockWriter write;
        const char* head;
    };
    const Case cases[] = {
        {ToolRecord::Kanbn, KanbnRecWrite, "\"KE-KANBN\",2.8,"},
        {ToolRecord::Taisa, TaisaRecWrite, "\"KE-TAISA\",2.7,"},
        {ToolRecord::Sinto, SintoRecWrite, "\"KE-SINTO\",2.8,"},
        {ToolRecord::Rit, RitRecWrite, "1.6,\"Rit\""},
    };
    for (const Case& c : cases) {
        auto a = Filled();
        // The versions in the model are wiped, so the expected heads can only come from the layout
        // the writer uses.
        a->KanbenFileVersion = a->TaisaFileVersion = a->SintoFileVersion = a->RitVersion = 0;
        // The folder name contains a dot and the file name a space, so a path cut at the first dot
        // or at a blank would miss the file.
        const std::string file = path("Data.Dir/Tool File.dat");
        fs::create_directories(dir_ / "Data.Dir");
        ASSERT_TRUE(ToolRecordSave(*a, c.kind, file));
        const auto bytes = ReadWholeFile(file);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(Lines(*bytes)[0].substr(0, std::string(c.head).size()), c.head);
        EXPECT_EQ(*bytes, Written(*a, c.write, kPlaceOwnFile));
        Model b;
        ScriptedPrompt prompt;
        ASSERT_TRUE(ToolRecordLoad(b, c.kind, file, prompt));
        EXPECT_TRUE(prompt.events.empty());
        EXPECT_EQ(Written(b, c.write, kPlaceOwnFile), *bytes);
    }
}

// Unlike ToolSettingsSave, which creates its SystemData folder, saving a record does not create
// the folder the user named. It returns false and leaves nothing behind.
TEST_F(ToolOwnFiles, SaveIntoAMissingFolderFails)
{
    auto m = Filled();
    EXPECT_FALSE(ToolRecordSave(*m, ToolRecord::Taisa, path("no such folder/x.dat")));
    EXPECT_FALSE(fs::exists(dir_ / "no such folder"));
}

TEST_F(ToolOwnFiles, UntaggedSimplifiedMethodFileIsVersion221)
{
    // Title, office, area, f, a, b, n (a fraction), T, Qc, Z, rows, kind; one facility row.
    put("old.dat", "\"題\",\"所\",12.5,0.8,500,10,0.5,60,1.5,1,1,3\r\n\"池\",1,2,3,4\r\n");
    // The planted values separate what the old layout sets from what it lacks. KanbenInfilK keeps
    // its 9 and KanbenStd its 0, because the file has no place for them, while the unset formula
    // form is turned into 0.
    Model m;
    m.KanbenStd = 0;
    m.KanbenFormulaForm = kFormulaFormUnset;
    m.KanbenInfilK = 9;
    ScriptedPrompt prompt;
    ASSERT_TRUE(ToolRecordLoad(m, ToolRecord::Kanbn, path("old.dat"), prompt));
    EXPECT_EQ(m.KanbenFileTag, "KE-KANBN");
    EXPECT_FLOAT_EQ(m.KanbenFileVersion, 2.21f);
    EXPECT_EQ(m.KanbenTitle, "題");
    // The fraction 0.5 is split into two fields, 500 over 1000. The single kind 3 of the old file
    // likewise becomes two: kind 4 with site 2.
    EXPECT_FLOAT_EQ(m.KanbenN, 500);
    EXPECT_FLOAT_EQ(m.KanbenM, 1000);
    EXPECT_EQ(m.KanbenSite, 2);
    EXPECT_EQ(m.KanbenKind, 4);
    EXPECT_EQ(m.KanbenFacilityName(1), "池");
    EXPECT_EQ(m.KanbenFacRc(1), 4);
    EXPECT_EQ(m.KanbenFormulaForm, 0);  // -1 normalised
    EXPECT_EQ(m.KanbenStd, 0);          // no 22-value line
    EXPECT_FLOAT_EQ(m.KanbenInfilK, 9);
}

TEST_F(ToolOwnFiles, SimplifiedMethodVersionGates)
{
    // Head up to KanbenKind, then by version: site, m, infiltration pond, ti unit.
    const std::string head = "\"KE-KANBN\",%V,\"t\",\"o\",1,0.5,2,3,0.75,60,1,1,0,2";
    // Everything is put on one line, whereas the writer spreads the same values over several. The
    // cases thus also show that the reader counts values and not lines, and that the version alone
    // decides how many it expects.
    auto file = [&](const std::string& version, const std::string& rest) {
        std::string h = head;
        h.replace(h.find("%V"), 2, version);
        return h + rest;
    };
    const std::string standard = ",1,1,1,1,45,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3";  // KanbenStd 1, TiUnit 3
    struct Case {
        const char* name;
        std::string bytes;
        int16_t kind;
        int16_t site;
        int16_t std;
        float duration;
        float drainArea;
        int16_t formulaForm;
        float guideTi = 0;  // the 22-value line's duration: T repeated up to 2.7, the guideline's ti from 2.8
    };
    const Case cases[] = {
        // 2.61: no KanbenSite (kind 2 stays, site 2), but the 22-value line; no drain line.
        {"2.61", file("2.61", ",0.9,5,0.1,2,0.8,0.7" + standard), 2, 2, 1, 45, 8, 0},
        // 2.62: site read, sub-area rows (none), drain line; FormulaForm normalised.
        {"2.62", file("2.62", ",1,0.9,5,0.1,2,7,0.8,0.7" + standard + ",100,0.6,0.1,1.5,0.5"), 2, 1, 1, 45, 100, 0},
        // 2.7: FormulaForm and FcFormula read.
        {"2.7", file("2.7", ",1,0.9,5,0.1,2,7,0.8,0.7" + standard + ",100,0.6,0.1,1.5,0.5,2,1"), 2, 1, 1, 45, 100, 2},
        // 2.7 without the formula line: both skipped.
        {"2.7 short", file("2.7", ",1,0.9,5,0.1,2,7,0.8,0.7" + standard + ",100,0.6,0.1,1.5,0.5"), 2, 1, 1, 45, 100, -1},
        // 2.8: T stays the head's 60, the 45 is the guideline's own ti.
        {"2.8", file("2.8", ",1,0.9,5,0.1,2,7,0.8,0.7" + standard + ",100,0.6,0.1,1.5,0.5,2,1"), 2, 1, 1, 60, 100, 2,
         45},
    };
    for (const Case& c : cases) {
        put("k.dat", c.bytes);
        Model m;
        m.KanbenFormulaForm = kFormulaFormUnset;
        // The 8 must still be there after reading 2.61, which has no drain line, and is replaced
        // by 100 from 2.62 on. In the same way the unset form stays -1 only for the 2.7 file that
        // ends early: 2.62 turns it into 0 and a complete 2.7 file supplies 2.
        m.DrainArea = 8;
        ScriptedPrompt prompt;
        ASSERT_TRUE(ToolRecordLoad(m, ToolRecord::Kanbn, path("k.dat"), prompt)) << c.name;
        EXPECT_EQ(m.KanbenKind, c.kind) << c.name;
        EXPECT_EQ(m.KanbenSite, c.site) << c.name;
        EXPECT_EQ(m.KanbenStd, c.std) << c.name;
        EXPECT_FLOAT_EQ(m.KanbenDuration, c.duration) << c.name;
        EXPECT_FLOAT_EQ(m.KanbenGuideTi, c.guideTi) << c.name;
        EXPECT_FLOAT_EQ(m.DrainArea, c.drainArea) << c.name;
        EXPECT_EQ(m.KanbenFormulaForm, c.formulaForm) << c.name;
        // The 3 is the last value of the 22-value line. The head has already given a ti unit of 2,
        // so the later one wins.
        EXPECT_EQ(m.KanbenTiUnit, 3) << c.name;
        EXPECT_FLOAT_EQ(m.KanbenM, 0.9f) << c.name;
    }
}

// The removal method's design years reach 50: a file with 30 years of areas is saved and read back
// unchanged; 51 years is refused with the sediment file's message and the model kept.
TEST_F(ToolOwnFiles, SedimentFileHoldsUpToFiftyYears)
{
    auto m = std::make_unique<Model>();
    m->TaisaTitle = "除去";
    m->SedimentMethod = 2;
    m->SedimentItemCount = 2;
    m->SedimentYears = 30;
    for (int i = 1; i <= 2; ++i) {
        m->TaisaAreaName(i) = i == 1 ? "開発地" : "非開発地";
        m->TaisaUnitVolume(i) = 150;
        // Each cell gets its own value, item plus hundredths of the year: item 2 in year 30 is
        // 2.3. A shifted row or column would change the comparison.
        for (int y = 1; y <= 30; ++y) m->TaisaArea(i, y) = i + y / 100.0;
    }
    ASSERT_TRUE(ToolRecordSave(*m, ToolRecord::Taisa, path("n30.dat")));
    auto back = std::make_unique<Model>();
    ScriptedPrompt prompt;
    ASSERT_TRUE(ToolRecordLoad(*back, ToolRecord::Taisa, path("n30.dat"), prompt));
    EXPECT_EQ(back->SedimentYears, 30);
    EXPECT_EQ(back->TaisaArea(2, 30), m->TaisaArea(2, 30));
    EXPECT_EQ(Written(*back, TaisaRecWrite, kPlaceOwnFile), Written(*m, TaisaRecWrite, kPlaceOwnFile));

    std::string file = "\"KE-TAISA\",2.7,\"t\",\"o\",2,1,51,0\r\n\"a\",150\r\n";
    // All 51 areas are present, so the file is complete and consistent in itself. Only the limit
    // of the year table can be the reason for the refusal.
    for (int y = 1; y <= 51; ++y) file += "1\r\n";
    put("n51.dat", file);
    // The load goes into the model that already holds the 30-year record, which shows that a
    // refused file does not disturb a record loaded before.
    ASSERT_FALSE(ToolRecordLoad(*back, ToolRecord::Taisa, path("n51.dat"), prompt));
    EXPECT_EQ(back->SedimentYears, 30);
    ASSERT_FALSE(prompt.events.empty());
    EXPECT_NE(prompt.events.back().text.find(kTaisaNotData), std::string::npos);
}

TEST_F(ToolOwnFiles, OlderSedimentAndInfiltrationFiles)
{
    put("t.dat", "\"KE-TAISA\",2.6,\"t\",\"o\",1,1,2,5\r\n\"a\",1.5\r\n10\r\n20\r\n");
    Model m;
    ScriptedPrompt prompt;
    ASSERT_TRUE(ToolRecordLoad(m, ToolRecord::Taisa, path("t.dat"), prompt));
    // The 2.6 file is held as 2.7 once it has been read, so the model describes the current layout
    // and not the file's.
    EXPECT_FLOAT_EQ(m.TaisaFileVersion, 2.7f);
    EXPECT_EQ(m.SedimentDevYears, 5);
    EXPECT_EQ(m.TaisaArea(1, 2), 20);

    const std::string sinto = "\"KE-SINTO\",%V,\"t\",\"o\",1,0,1\r\n1,2,3,4,5,6,7,8\r\n1,30,0,1,100,0.5\r\n"
                              "0.1,200,0.8,50,1.5,25\r\n";
    // The pattern is copied before the replacement, so one text serves both versions. Up to 2.7
    // the file ends after the fourth line; 2.8 needs the line appended below.
    auto withVersion = [&](const std::string& v) {
        std::string s = sinto;
        return s.replace(s.find("%V"), 2, v);
    };
    put("s27.dat", withVersion("2.7"));
    put("s28.dat", withVersion("2.8") + "0,0,0,1.25,0.5,0,0,0,0,0,0,0,0,\"\",\"\",\"\"\r\n");
    // The 9 shows that a 2.7 file leaves SintoA15 alone. Loading the 2.8 file into the same model
    // then replaces it with 1.25.
    m.SintoA15 = 9;
    ASSERT_TRUE(ToolRecordLoad(m, ToolRecord::Sinto, path("s27.dat"), prompt));
    EXPECT_FLOAT_EQ(m.SintoA15, 9);
    EXPECT_EQ(m.SintoServiceLife, 25);
    ASSERT_TRUE(ToolRecordLoad(m, ToolRecord::Sinto, path("s28.dat"), prompt));
    EXPECT_FLOAT_EQ(m.SintoA15, 1.25f);
    EXPECT_FLOAT_EQ(m.SintoK2Input, 0.5f);
    EXPECT_TRUE(prompt.events.empty());
}

TEST_F(ToolOwnFiles, RitVersionOneFileKeepsTheOptions)
{
    // Duration count 1, year count 2, duration 60, two years, calendar line without plotting.
    put("r.rid", "1,2\r\n60\r\n\"S50\",40\r\n\"S51\",55.5\r\n1,1,\"題\",\"所\"\r\n");
    // This file starts with the counts 1 and 2 where later versions have the version and the tag.
    // The second value is not "Rit", and the record is read as version 1. It has neither the
    // option line nor the plotting value, so the planted 3 and 2 must remain.
    Model m;
    m.RitMethod = 3;
    m.RitPlotting = 2;
    ScriptedPrompt prompt;
    ASSERT_TRUE(ToolRecordLoad(m, ToolRecord::Rit, path("r.rid"), prompt));
    EXPECT_FLOAT_EQ(m.RitVersion, 1);
    EXPECT_EQ(m.FileTag, "Rit");
    EXPECT_EQ(m.RitMethod, 3);
    EXPECT_FLOAT_EQ(m.RitPlotting, 2);
    EXPECT_FLOAT_EQ(m.RitRain(1, 2), 55.5f);
    EXPECT_EQ(m.RitOffice, "所");
}

TEST_F(ToolOwnFiles, RefusedRecordFiles)
{
    // This is a sound sediment file; it is refused only because it is opened as an infiltration
    // record. The others fail one by one through a newer version, too many rows, a row that breaks
    // off, a wrong tag, a newer Rit version and a pond record's tag.
    put("taisa.dat", "\"KE-TAISA\",2.7,\"t\",\"o\",1,0,0,0\r\n");
    put("newer.dat", "\"KE-SINTO\",2.9,\"t\",\"o\",1,0,1\r\n");
    put("rows.dat", "\"KE-SINTO\",2.8,\"t\",\"o\",1,51,1\r\n");
    put("cut.dat", "\"KE-SINTO\",2.8,\"t\",\"o\",1,2,1\r\n1,2,3,4\r\n");
    put("rit.rid", "1.6,\"Rat\"\r\n");
    put("newrit.rid", "1.7,\"Rit\"\r\n1,1,1,1,1\r\n");
    put("gen.dat", "\"KE-GEN-I\",6.02\r\n");
    struct Case {
        const char* name;
        ToolRecord kind;
        std::string file;
        std::string message;
        bool titleCleared;
    };
    const std::string sinto = "'%F'は､\r\n設計浸透量の計算データではありません";
    // The text is taken by value, so the pattern itself stays intact for the next case. The Rit
    // messages are built separately because they name the full path, where the other records name
    // just the file.
    auto named = [](std::string text, const std::string& f) { return text.replace(text.find("%F"), 2, f); };
    const Case cases[] = {
        {"other kind", ToolRecord::Sinto, "taisa.dat", named(sinto, "taisa.dat"), false},
        {"newer", ToolRecord::Sinto, "newer.dat", "'newer.dat'は､\r\n" + kToolNewerVersion, false},
        {"too many rows", ToolRecord::Sinto, "rows.dat", named(sinto, "rows.dat"), true},
        {"truncated", ToolRecord::Sinto, "cut.dat", named(sinto, "cut.dat"), true},
        {"missing", ToolRecord::Sinto, "none.dat", named(sinto, "none.dat"), true},
        {"pond record as simplified method", ToolRecord::Kanbn, "gen.dat",
         "'gen.dat'は､\r\n簡便法の計算データではありません", false},
        {"rit tag", ToolRecord::Rit, "rit.rid", "'" + path("rit.rid") + "'は､\r\n" + kRitNotData, false},
        {"rit newer", ToolRecord::Rit, "newrit.rid", "'" + path("newrit.rid") + "'は､\r\n" + kToolNewerVersion, false},
    };
    for (const Case& c : cases) {
        auto m = Filled();
        auto before = Filled();
        ScriptedPrompt prompt;
        EXPECT_FALSE(ToolRecordLoad(*m, c.kind, path(c.file), prompt)) << c.name;
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u) << c.name;
        // The point at which the load fails matters. A wrong tag or a newer version is noticed
        // before anything is stored, and the model stays as it was. Failures in the body, and a
        // missing file, leave the title and the office name empty, so the expected model is
        // adjusted before the byte comparison.
        if (c.titleCleared) {
            EXPECT_EQ(m->SintoTitle, "") << c.name;
            EXPECT_EQ(m->SintoOfficeName, "") << c.name;
            before->SintoTitle.clear();
            before->SintoOfficeName.clear();
        }
        for (const BlockCase& b : kBlocks)
            EXPECT_EQ(Written(*m, b.write, kPlaceProject), Written(*before, b.write, kPlaceProject))
                << c.name << " " << b.name;
    }
}

// ---- Permeable-pavement columns of the simplified-method record --------------------------------

// A model whose 3 rows carry pavement values Q = 0.5 i, N = 10 i.
std::unique_ptr<Model> WithPavement()
{
    auto m = Filled();
    m->KanbenFacilityRows = 3;
    // All rows get pavement values, so row 4 holds 2 and 40 although only 3 rows count. The tests
    // below use this to show that neither the file nor the loaded model picks up rows beyond the
    // count.
    for (int i = 1; i <= kKanbenRows; ++i) {
        m->KanbenSubPavementQ(i) = 0.5 * i;
        m->KanbenSubPavementN(i) = 10.0 * i;
    }
    return m;
}

TEST_F(ToolOwnFiles, KanbnPavementRoundTripsThroughTheOwnFileOnly)
{
    auto a = WithPavement();
    const std::string file = path("pave.dat");
    ASSERT_TRUE(ToolRecordSave(*a, ToolRecord::Kanbn, file));
    const auto lines = Lines(*ReadWholeFile(file));
    EXPECT_EQ(lines.back(), "0.5,10,1,20,1.5,30");  // after the 2.7 record: rows 1..3 only

    Model b;
    ScriptedPrompt prompt;
    ASSERT_TRUE(ToolRecordLoad(b, ToolRecord::Kanbn, file, prompt));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(b.KanbenSubPavementQ(i), 0.5 * i) << i;
        EXPECT_EQ(b.KanbenSubPavementN(i), 10.0 * i) << i;
    }
    EXPECT_EQ(b.KanbenSubPavementQ(4), 0);
    EXPECT_EQ(b.FcFormula, a->FcFormula);

    // The project copy keeps its layout: the pavement values change nothing in it.
    auto plain = Filled();
    // The two models differ only in their pavement values, so equal project bytes prove that these
    // are not written there. Pavement data is therefore lost if it is kept in the project alone.
    plain->KanbenFacilityRows = 3;
    EXPECT_EQ(Written(*a, KanbnRecWrite, kPlaceProject), Written(*plain, KanbnRecWrite, kPlaceProject));
}

TEST_F(ToolOwnFiles, KanbnFileWithoutPavementLineReadsZeroPavement)
{
    auto a = WithPavement();
    // The text ends in CR LF at size - 2. The search below starts at size - 3, so it skips that
    // one and finds the break before it; two characters further on the pavement line begins. The
    // cut is made in UTF-8, and put() encodes the result again.
    const std::string full = Cp932Decode(Written(*a, KanbnRecWrite, kPlaceOwnFile));
    // Cut the pavement line (a file of the 2.7 layout), or half of it.
    const std::size_t lastLine = full.rfind("\r\n", full.size() - 3) + 2;
    struct Case {
        const char* name;
        std::string text;
        double q2, n2;
    };
    const Case cases[] = {
        {"no line", full.substr(0, lastLine), 0, 0},
        {"line ends after row 2's Q", full.substr(0, lastLine) + "0.5,10,1", 1, 0},
    };
    // An incomplete pavement line is accepted, unlike a cut in the rest of the record. From
    // "0.5,10,1" row 2 gets Q = 1 and N = 0. Without clearing, the old N = 20 of row 2 and Q = 1.5
    // of row 3 would remain and mix with the new record.
    for (const Case& c : cases) {
        put("old.dat", c.text);
        auto b = WithPavement();  // stale values that must not survive the read
        ScriptedPrompt prompt;
        ASSERT_TRUE(ToolRecordLoad(*b, ToolRecord::Kanbn, path("old.dat"), prompt)) << c.name;
        EXPECT_EQ(b->KanbenSubPavementQ(2), c.q2) << c.name;
        EXPECT_EQ(b->KanbenSubPavementN(2), c.n2) << c.name;
        EXPECT_EQ(b->KanbenSubPavementQ(3), 0) << c.name;
        EXPECT_EQ(b->FcFormula, a->FcFormula) << c.name;
    }
}

}  // namespace
}  // namespace kelvo
