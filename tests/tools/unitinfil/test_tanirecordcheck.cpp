// The unit design infiltration file's values against the screen's fields: a file whose value in
// one cell is set in turn to each hostile number is either refused with the message the screen's
// field gives that number (the tables as they were), or read and calculated, and the report printed
// from it holds no "Inf" or "NaN"; every field at the top of its range calculates to finite values.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/files/infiltools.h"
#include "core/model/rangetext.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "report/pages/unitinfil/unitinfilreport.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tests/tools/recordsweep.h"
#include "tools/unitinfil/tanicombination.h"
#include "tools/unitinfil/tanifields.h"
#include "tools/unitinfil/tanifiles.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

// Every combination filled: trenches 0.6 m wide, cylindrical basins of 0.8 m, square basins of
// 1.2 m, a large facility 10 × 50 m, a pond of 500 m2 under 600 m2 and a pavement.
void Seed(UsuiTaniTool& t)
{
    struct Cell {
        int kind, positions;
        float w, l, d, r1, d2, porosity;
    };
    const Cell cells[] = {{kTaniTrench, 5, 0.6f, 0, 1.0f, 0.15f, 0, 40},  {kTaniCylinder, 3, 0.8f, 0, 1.5f, 0.3f, 1.2f, 40},
                          {kTaniRectangle, 3, 1.2f, 1.2f, 1.0f, 0.3f, 0.9f, 40}, {kTaniLarge, 3, 10, 50, 3.0f, 0, 0, 95},
                          {kTaniPond, 1, 600, 500, 1.0f, 0, 0, 30},      {kTaniPavement, 1, 0.05f, 0, 0.3f, 0, 0, 20}};
    for (const Cell& c : cells)
        for (int p = 1; p <= c.positions; ++p) {
            t.TaniW(c.kind, p) = c.w, t.TaniL(c.kind, p) = c.l, t.TaniD(c.kind, p) = c.d;
            t.TaniR1(c.kind, p) = c.r1, t.TaniD2(c.kind, p) = c.d2, t.TaniPorosity(c.kind, p) = c.porosity;
            t.TaniKo(c.kind, p) = 0.036f, t.TaniCw(c.kind, p) = 0.9f, t.TaniCm(c.kind, p) = 0.9f;
            t.TaniSelected(c.kind, p) = static_cast<int16_t>(p);
        }
}

// The file's lines: the tag line, then per kind and position L, D, R1, Ko, Cw, Cm, the porosity,
// W, D2, the selection, h and ten spares.
constexpr int kCellLines = 21;
int Line(int kind, int position, TaniInput input)
{
    const int order[] = {7, 0, 1, 10, 2, 8, 3, 4, 5, 6};  // W, L, D, H, R1, D2, Ko, Cw, Cm, porosity
    return 1 + ((kind - 1) * kTaniPositions + (position - 1)) * kCellLines + order[static_cast<int>(input)];
}

// The screen with its files over a report bench's model.
struct Opened {
    testing::PageBench bench;
    Model& m = bench.model();
    ScriptedPrompt prompt;
    ScriptedFileChooser chooser;
    std::unique_ptr<UsuiSinTani> screen;
    std::unique_ptr<TaniFiles> files;
    TaniFocusValue focus;
    FieldRows rows;

    // A data folder of its own in `folder`: no file read or saved before is remembered.
    explicit Opened(const fixture::TempFolder& folder)
    {
        static int folders = 0;
        m.DataFolder = folder / ("data" + std::to_string(++folders));
        std::filesystem::create_directories(m.DataFolder);
        screen = std::make_unique<UsuiSinTani>(m, prompt);
        files = std::make_unique<TaniFiles>(m, prompt, chooser, *screen);
        screen->load();
        rows = TaniFieldRows(m, *screen, focus);
    }
    bool open(const std::string& path)
    {
        chooser.answers.push_back(path);
        return files->open();
    }
    // The texts of the report that holds "Inf" or "NaN".
    std::vector<std::string> nonFinitePrinted()
    {
        report::PrintUnitInfiltration(bench.printer());
        std::vector<std::string> bad;
        for (const std::string& t : testing::pagetexts::Texts(bench))
            if (t.find("Inf") != std::string::npos || t.find("NaN") != std::string::npos) bad.push_back(t);
        return bad;
    }
};

TEST(TaniRecordCheck, EachHostileValueOfEachFieldIsRefusedAsTheFieldRefusesItOrCalculatesFinite)
{
    fixture::TempFolder folder;
    const std::string seed = folder / "seed.usi";
    {
        Model m;
        Seed(m);
        ASSERT_TRUE(UsuiTaniWrite(m, seed));
    }
    const RecordLines seedLines = ReadRecord(seed);
    const std::string hostile = folder / "hostile.usi";
    int refused = 0, read = 0;
    for (int kind = kTaniTrench; kind <= kTaniPavement; ++kind)
        for (const TaniField& f : TaniFrameFields(kind))
            for (const std::string& value : kHostileValues) {
                const int position = kind == kTaniCylinder ? 2 : 1;
                SCOPED_TRACE(std::string(f.name) + " of kind " + std::to_string(kind) + " = " + value);
                const std::string bytes =
                    WriteCase(hostile, WithField(seedLines, static_cast<std::size_t>(Line(kind, position, f.input)), 0, value));

                Opened o(folder);
                o.screen->chooseCombination(NoSub2(kind, position, 1) - 1);
                const UsuiTaniTool before = o.m;
                const double v = std::stod(value);
                // What the screen's field says of the number typed.
                const FieldRow& row = *FindField(o.rows, f.name);
                const double stored = row.rule.toStorage(v);  // 1E-300 is a single's 0
                std::optional<std::string> typed = row.rule.unheld(v, NumericRule::Occasion::Leave);
                if (!typed) typed = row.rule.refusal(stored, NumericRule::Occasion::Leave);
                if (o.open(hostile)) {
                    ++read;
                    // only a number the field takes, or a 0 left as an empty cell
                    EXPECT_TRUE(!typed || stored == 0) << *typed;
                    for (int p = 1; p <= TaniPositionCount(kind); ++p)
                        EXPECT_TRUE(std::isfinite(o.m.TaniQo(kind, p)) && std::isfinite(o.m.TaniUnitStorage(kind, p)));
                    EXPECT_EQ(o.nonFinitePrinted(), std::vector<std::string>{});
                    continue;
                }
                ++refused;
                const std::vector<std::string> messages = o.prompt.texts(ScriptedPrompt::Kind::Message);
                ASSERT_EQ(messages.size(), 1u);
                if (std::isfinite(static_cast<float>(v))) {
                    ASSERT_TRUE(typed);
                    // the field's words; where the box says the value is too wide, the field first
                    const std::string item = f.accept == TaniAccept::Conductivity ? kTaniConductivityItem : f.item;
                    const bool wide = typed->rfind(kTaniWidthHead, 0) == 0;
                    // then the field's range, which the words name one bound of
                    EXPECT_EQ(messages[0], "'hostile.usi'は､\r\n" +
                                               RefusalNamingRange((wide ? item + "\r\n" : "") + *typed, f.accepted));
                } else {
                    // beyond a single: the reader refuses the file as no data of the tool, naming
                    // the line of the value (the only one on it)
                    const int line = Line(kind, position, f.input) + 1;
                    EXPECT_EQ(messages[0], "'hostile.usi'は､\r\n" + kUsuiTaniNotData + "（" + std::to_string(line) +
                                               "行目の1番目の値）");
                }
                EXPECT_EQ(o.m.TaniW(kind, position), before.TaniW(kind, position));
                EXPECT_EQ(o.m.TaniD(kind, position), before.TaniD(kind, position));
                EXPECT_EQ(o.m.TaniKo(kind, position), before.TaniKo(kind, position));
                EXPECT_EQ(o.files->path(), "");
                EXPECT_EQ(FileBytes(hostile), bytes);  // the file is kept
            }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

// The top of each field's range is the widest value of nines its box takes typed.
TEST(TaniRecordCheck, TheTopOfEachRangeIsTheWidestValueTheBoxTakes)
{
    fixture::TempFolder folder;
    Opened o(folder);
    for (int kind = kTaniTrench; kind <= kTaniPavement; ++kind)
        for (const TaniField& f : TaniFrameFields(kind)) {
            const NumericRule& rule = FindField(o.rows, f.name)->rule;
            const double top = *f.accepted.max;
            EXPECT_EQ(rule.unheld(top, NumericRule::Occasion::Leave), std::nullopt) << f.name;
            EXPECT_TRUE(rule.unheld(top * 10, NumericRule::Occasion::Leave)) << f.name;
            EXPECT_FALSE(TaniRefusal(f, top)) << f.name;
            EXPECT_TRUE(TaniRefusal(f, top * 1.001)) << f.name;
        }
}

TEST(TaniRecordCheck, EveryFieldAtTheTopOfItsRangeCalculatesFinite)
{
    fixture::TempFolder folder;
    Opened o(folder);
    for (int kind = kTaniTrench; kind <= kTaniPavement; ++kind)
        for (const TaniField& f : TaniFrameFields(kind))
            for (int p = 1; p <= TaniPositionCount(kind); ++p)
                TaniInputCell(o.m, f.input, kind, p) = static_cast<float>(*f.accepted.max);
    o.screen->recalculate();
    for (int kind = kTaniTrench; kind <= kTaniPavement; ++kind)
        for (int p = 1; p <= TaniPositionCount(kind); ++p) {
            EXPECT_TRUE(std::isfinite(o.m.TaniQo(kind, p))) << kind << "," << p << " " << o.m.TaniQo(kind, p);
            EXPECT_TRUE(std::isfinite(o.m.TaniVoidStorage(kind, p)) && std::isfinite(o.m.TaniUnitStorage(kind, p)));
        }
    EXPECT_EQ(o.nonFinitePrinted(), std::vector<std::string>{});
}

// Its other dimensions (1011.5 m and the like) are wider than the boxes take too: the first of
// them in the screen's order is named.
TEST(TaniRecordCheck, TheHostileFileIsRefusedNamingItsFirstValueOutOfRange)
{
    fixture::TempFolder folder;
    Opened o(folder);
    const std::string path = std::string(KELVO_TEST_DATA) + "/damaged/tools/unitinfil_D_3.4e38.usi";
    const std::string kept = FileBytes(path);
    EXPECT_FALSE(o.open(path));
    EXPECT_EQ(o.prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"'unitinfil_D_3.4e38.usi'は､\r\n幅W(m)は\r\nこの欄には 99.999 以下の数値を入力してください"
                                       "\r\n(入力範囲：0＜値≦99.999)"});
    EXPECT_EQ(o.m.TaniD(kTaniTrench, 1), 0.0f);
    EXPECT_EQ(FileBytes(path), kept);
    EXPECT_EQ(o.nonFinitePrinted(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
