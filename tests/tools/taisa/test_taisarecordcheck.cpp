// The planned sediment file's schedule areas against the schedule's area table: an area of item 1,
// year 1 set in turn to each hostile number is refused at the start of the chain with the table's
// message naming the item and the year (the tool's data as they were, the file kept) exactly when
// the table refuses it typed; otherwise it is read, calculated, and the report printed from it
// holds no "Inf" or "NaN".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/startchain.h"
#include "chains/pondchains.h"
#include "core/files/toolfiles.h"
#include "core/seams/prompt.h"
#include "report/pages/taisa/sedimentpages.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tests/tools/recordsweep.h"
#include "tools/taisa/ptaisakouku.h"
#include "tools/taisa/taisacalc.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

const std::string kRepro = std::string(KELVO_TEST_DATA) + "/damaged/tools/taisa_schedule_area_1e308.dat";
// The area of item 1, year 1 is the file's fifth line.
constexpr std::size_t kAreaLine = 4;

TEST(TaisaRecordCheck, AHostileScheduleAreaIsRefusedAsTheTableRefusesItTypedOrCalculatesFinite)
{
    fixture::TempFolder folder;
    const RecordLines seed = ReadRecord(kRepro);
    ASSERT_EQ(seed[kAreaLine], std::vector<std::string>{"1E+308"});
    const std::string path = folder / "hostile.dat";
    int refused = 0, read = 0;
    for (const std::string& value : kHostileValues) {
        SCOPED_TRACE(value);
        const std::string bytes = WriteCase(path, WithField(seed, kAreaLine, 0, value));

        // what the schedule's table says of the number typed into the cell
        Model typedModel;
        typedModel.SedimentItemCount = 2;
        ScriptedPrompt typedPrompt;
        SedimentSchedule screen(typedModel, typedPrompt);
        screen.load();
        screen.faCommit(0, 1, value, false);
        const bool typedRefused = !typedPrompt.texts(ScriptedPrompt::Kind::Message).empty();

        testing::PageBench bench;
        Model& m = bench.model();
        m.DataFolder = folder.root();
        m.TaisaTitle = "前の題";
        ScriptedPrompt prompt;
        if (OpenToolFile(m, prompt, kChainTaisa, path, kToolRefusalHead)) {
            ++read;
            EXPECT_FALSE(typedRefused);
            PtaisaKkeisan(m);
            report::PrintSedimentSchedule(bench.printer());
            for (const std::string& t : testing::pagetexts::Texts(bench))
                EXPECT_TRUE(t.find("Inf") == std::string::npos && t.find("NaN") == std::string::npos) << t;
            continue;
        }
        ++refused;
        EXPECT_TRUE(typedRefused);
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
                  std::vector<std::string>{"'hostile.dat'は､\r\n開発地の1年目の" + kTaisaScheduleAreaMessage});
        EXPECT_EQ(m.TaisaTitle, "前の題");  // the tool's data as they were
        EXPECT_EQ(FileBytes(path), bytes);
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

TEST(TaisaRecordCheck, TheHostileFileIsRefusedNamingItsItemAndYear)
{
    fixture::TempFolder folder;
    Model m;
    m.DataFolder = folder.root();
    ScriptedPrompt prompt;
    const std::string kept = FileBytes(kRepro);
    EXPECT_FALSE(OpenToolFile(m, prompt, kChainTaisa, kRepro, kToolRefusalHead));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"'taisa_schedule_area_1e308.dat'は､\r\n開発地の1年目の" + kTaisaScheduleAreaMessage});
    EXPECT_EQ(m.TaisaArea(1, 1), 0);
    EXPECT_EQ(FileBytes(kRepro), kept);
}

}  // namespace
}  // namespace kelvo::gui
