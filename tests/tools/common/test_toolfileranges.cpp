// The tools' own files holding a value beyond a bound its box's words leave unsaid (a reach length
// of 1E+308 told only "0より大きい"): each small damaged file is refused with the field named and,
// on a line of its own, the whole range its box takes, nothing of the file taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/chain/startchain.h"
#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/model/runvalues.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tests/tools/recordsweep.h"
#include "tests/tools/settingsfilecase.h"
#include "tools/intensityformula/intensityranges.h"
#include "tools/spillway/spillranges.h"
#include "tools/toc/timeshurui.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

TEST(ToolFileRanges, ASettingsValueBeyondABoundItsBoxLeavesUnsaidIsRefusedWithTheRange)
{
    struct Case {
        const char* what;
        ToolFile file;
        std::string text;
        std::string told;  // after "'<file>'は､" CR LF
    };
    const Case cases[] = {
        // velocity method, one reach of 1E+308 m at 1.5 m/s: the reach cell takes 0.01 to 99999.99
        {"reach length", ToolFile::Time, "1\r\n1,5\r\n1E+308\r\n1.5\r\n",
         "河道区間No.1の区間距離は\r\n0より大きい数値を入力のこと\r\n(入力範囲：0.01≦値≦99999.99)"},
        // Kadoya formula with a developed basin of 2E+9 ha: the area box takes nine characters
        {"Kadoya area", ToolFile::Time, "5\r\n1,180,1,2E+09,30,0.9,0.5,5000,40,1,1\r\n",
         "流域面積は\r\n0より大きい正数値\r\n(入力範囲：0≦値＜1000000000)"},
        // the spillway's arrival time of 5000 min: its box writes three digits
        {"spillway T", ToolFile::Kouzibaki,
         "1.04,100,1.2,1,0,1.2,5000,10,0.8,5000,40,3,4,0.5,2,105,100,7,0.5\r\n0\r\n",
         "T＞0のこと\r\n(入力範囲：0＜値＜1000)"},
        // the synthesis's a1 of 2E+10: its box writes ten characters
        {"synthesis a1", ToolFile::Kyod1, "1,1440,180,2E+10,10,3,4,2000,20,4,5,5,1\r\n",
         "a1＞0のこと\r\n(入力範囲：0＜値＜10000000000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::SettingsFileCase f(c.file, c.text);
        if (c.file == ToolFile::Time) {
            Timeshurui start(f.m, f.prompt);
            start.load();
        } else if (c.file == ToolFile::Kouzibaki) {
            EXPECT_FALSE(ToolSettingsLoad(f.m, c.file, f.prompt, [](const Model& read) {
                return SpillSettingsValues(read, SpillFormula::Spillway);
            }));
        } else {
            EXPECT_FALSE(ToolSettingsLoad(f.m, c.file, f.prompt, [](const Model& read) { return SynthSettingsValues(read); }));
        }
        const std::string name = std::filesystem::path(f.path()).filename().string();
        EXPECT_EQ(f.messages(), std::vector<std::string>{"'" + name + "'は､\r\n" + c.told});
        EXPECT_EQ(f.file(), c.text);  // the file kept
        // nothing of the file taken
        EXPECT_EQ(f.m.TocSectionLength(1), 0);
        EXPECT_EQ(f.m.KadoyaArea1, 0);
        EXPECT_EQ(f.m.SpillArrivalTime, 0);
        EXPECT_EQ(f.m.IntensityToolA1, 0);
    }
}

TEST(ToolFileRanges, ARecordValueBeyondABoundItsBoxLeavesUnsaidIsRefusedWithTheRange)
{
    struct Case {
        const char* what;
        int16_t job;
        ToolRecord kind;
        std::size_t line, field;
        const char* value;
        std::string told;
    };
    const Case cases[] = {
        // the simplified method's basin area of 2E+9 ha: its box writes nine characters
        {"simplified-method area", kPrintJobKanben, ToolRecord::Kanbn, 0, 4, "2E+09",
         "流域面積は\r\n0より大きい数値を入力のこと\r\n(入力範囲：0＜値＜1000000000)"},
        // the design infiltration's trench width of 1E+7 cm: the box's words name its top only
        {"infiltration trench width", kPrintJobSinto, ToolRecord::Sinto, 2, 1, "1E+07",
         "Lは\r\nこの欄には 999999.999 以下の数値を入力してください\r\n(入力範囲：0.001≦値≦999999.999)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempFolder folder;
        const std::string path = folder / "damaged.dat";
        {
            Model saved;
            ASSERT_TRUE(ToolRecordSave(saved, c.kind, path));
        }
        const std::string text = JoinRecord(WithField(ReadRecord(path), c.line, c.field, c.value));
        WriteCase(path, text);
        Model m;
        m.DataFolder = folder.root();
        ScriptedPrompt prompt;
        EXPECT_FALSE(OpenToolFile(m, prompt, c.job, path, kToolRefusalHead));
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"'damaged.dat'は､\r\n" + c.told});
        EXPECT_EQ(FileBytes(path), text);
        EXPECT_EQ(m.KanbenArea, 0);
        EXPECT_EQ(m.SintoTrenchWidth, 0);
    }
}

}  // namespace
}  // namespace kelvo::gui
