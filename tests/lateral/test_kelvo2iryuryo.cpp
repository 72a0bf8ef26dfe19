// The channel inflow screen's rules: the method options (what each keeps and discards), the flows
// typed, their range and their count, the pitch, the row commands with their refusals, the files
// (bytes of an ".ame", a refused file changing nothing, the path's case kept, "Yokoh.dir") and
// where each button leads.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/sekkeishurui.h"
#include "core/files/atomicfile.h"
#include "core/files/channelinflow.h"
#include "core/files/lastdir.h"
#include "core/model/lateralranges.h"
#include "core/model/lateraltables.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"
#include "gui/headless/gridcellrule.h"
#include "lateral/kelvo2iryuryo.h"
#include "tests/tools/recordsweep.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed after it.
struct TempFolder {
    // The name comes from the running test alone, so two of these alive at once in one test would
    // share a folder, and the second constructor would empty the first one's. Tests that use
    // several let one go out of scope before making the next.
    fs::path path;
    TempFolder()
    {
        path = fs::temp_directory_path() /
               ("kelvo_inflow_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, so a test never finds files it did
        // not write.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder()
    {
        // The overload with an error code reports a failed removal instead of throwing, since an
        // exception leaving a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

struct Screen {
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    ChannelInflow inflow{m, prompt, files};
    explicit Screen(int16_t method = 0, float arrival = 10)
    {
        m.ProductMode = kProductLateral;
        // The stage and pond counts are set before ModelAlloc, and the elements at (1, 1) are
        // written only after it.
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        m.CurStage = 1;
        m.CurPond = 1;
        m.InflowMethod(1, 1) = method;
        m.ArrivalTime(1, 1) = arrival;
        m.FlowFormat = "###0.000";
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
    }
    // Only notices are returned; yes/no questions are recorded under their own kind and are looked
    // up separately.
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    // Reads values 1 to n from the model whatever InflowCount says, so a test can also see that
    // the places behind the last counted value are zero.
    std::vector<double> flows(int n) const
    {
        std::vector<double> v;
        for (int k = 1; k <= n; ++k) v.push_back(m.InflowFlows(1, 1, k));
        return v;
    }
    // Enters the values from the top through commitFlow, the path a typed cell takes. Grid rows
    // count from 0 and the model's values from 1, so row r holds value r + 1: the third number
    // given lands in InflowFlows(1, 1, 3).
    void type(const std::vector<double>& values)
    {
        for (std::size_t r = 0; r < values.size(); ++r) inflow.commitFlow(static_cast<int>(r), NumText(values[r]));
    }
};

TEST(ChannelInflowLoad, ANewPondTakesTheRainfallMethodWithThePanelHidden)
{
    Screen s;
    // A leftover flood name shows that load() clears it for a pond that has no method yet (method
    // 0).
    s.m.StageFloodName(1) = "old";
    s.inflow.load();
    EXPECT_EQ(s.m.InflowMethod(1, 1), kInflowFromRain);
    EXPECT_TRUE(s.inflow.state().checked("Option1"));
    EXPECT_FALSE(s.inflow.state().shown("Frame3"));
    EXPECT_FALSE(s.inflow.state().shown("Command2"));
    EXPECT_EQ(s.m.StageFloodName(1), "");
    // The table offers its minimum number of rows even though no value has been entered.
    EXPECT_GE(s.inflow.rows(), kInflowMinValues);
}

TEST(ChannelInflowLoad, AStoredThreeShowsAsTwoAndKeepsItsValues)
{
    Screen s(kInflowSeriesAlt);
    // The value dimension must be grown before an element in it is written; the load that follows
    // then finds a stored hydrograph.
    s.m.InflowFlows.growLast(kInflowMinValues);
    s.m.InflowFlows(1, 1, 2) = 5;
    s.m.InflowCount(1, 1) = 2;
    s.m.InflowPitch(1, 1) = 10;
    s.inflow.load();
    EXPECT_EQ(s.m.InflowMethod(1, 1), kInflowSeries);
    EXPECT_TRUE(s.inflow.state().checked("Option2"));
    EXPECT_EQ(s.m.InflowFlows(1, 1, 2), 5);
    EXPECT_EQ(s.inflow.state().text("Label1"), " t=10分");
    // Row 1 is the second value, one pitch after the start: 1 × 10 = 10 minutes. The first value
    // stands at 0.
    EXPECT_EQ(s.inflow.cellText(1, kInflowColTime), "        10");
    EXPECT_EQ(s.inflow.cellText(1, kInflowColFlow), "      5.000");
}

TEST(ChannelInflowMethod, SwitchingToFlowDataDiscardsOnlyWhatTheRainfallMethodLeft)
{
    // Both runs start with the same stored values, 4 at value 2 and a count of 2, so the method
    // the pond was entered with is the only difference.
    for (const int16_t entered : {kInflowFromRain, kInflowSeries}) {
        Screen s(entered, 12.5f);
        s.m.InflowFlows.growLast(kInflowMinValues);
        s.m.InflowFlows(1, 1, 2) = 4;
        s.m.InflowCount(1, 1) = 2;
        s.inflow.load();
        s.inflow.chooseMethod(kInflowSeries);
        // Coming from the rainfall method, the flow and the count end at 0. Choosing the series
        // method when it is already the pond's method keeps 4 and 2.
        const bool discarded = entered == kInflowFromRain;
        EXPECT_EQ(s.m.InflowFlows(1, 1, 2), discarded ? 0 : 4) << entered;
        EXPECT_EQ(s.m.InflowCount(1, 1), discarded ? 0 : 2) << entered;
        // A pitch 0 takes t rounded halves to even: 12.5 → 12.
        EXPECT_EQ(s.m.InflowPitch(1, 1), 12) << entered;
        EXPECT_TRUE(s.inflow.state().shown("Frame3"));
    }
}

TEST(ChannelInflowGrid, TypedFlowsAreCountedToTheLastNonZeroAndTheFirstIsAlwaysZero)
{
    Screen s(kInflowSeries);
    s.inflow.load();
    // The last non-zero flow is 3.4 at value 3, so the count is 3 and the two trailing zeros are
    // not part of the hydrograph.
    s.type({0, 1.2, 3.4, 0, 0});
    EXPECT_EQ(s.m.InflowCount(1, 1), 3);
    EXPECT_TRUE(s.messages().empty());  // a 0 typed there needs no word
    // Row 0 is value 1, which typing cannot make anything but 0: the 7 is dropped and the current
    // value stays 1.
    s.inflow.commitFlow(0, "7");
    EXPECT_EQ(s.m.InflowFlows(1, 1, 1), 0);
    EXPECT_EQ(s.inflow.currentValue(), 1);
    // why it became 0 is said once a showing
    s.inflow.commitFlow(0, "8");
    EXPECT_EQ(s.messages(), std::vector<std::string>{kFirstFlowZeroMessage});
    // A paste stores value 1 as given.
    s.inflow.pasteCell(0, kInflowColFlow, "0.5");
    s.inflow.afterClipboard(0);
    EXPECT_EQ(s.m.InflowFlows(1, 1, 1), 0.5);
    // Row 2 is value 3, the 3.4. With it cut, 0.5 and 1.2 remain, so the count falls from 3 to 2.
    // As after the paste, afterClipboard() runs before the count is read.
    s.inflow.cutCell(2, kInflowColFlow);
    s.inflow.afterClipboard();
    EXPECT_EQ(s.m.InflowCount(1, 1), 2);
}

TEST(ChannelInflowPitch, RoundsHalvesToEvenAndRefusesZeroWithoutBeep)
{
    Screen s(kInflowSeries);
    s.inflow.load();
    // `pitch` refers into `rows`, so the rows are kept in a local variable for as long as the
    // field is used.
    FieldRows rows = s.inflow.fields();
    const FieldRow& pitch = *FindField(rows, "Text2");
    for (const auto& [typed, stored] : std::vector<std::pair<double, int>>{{12.5, 12}, {13.5, 14}, {10, 10}}) {
        // A typed number goes through the rule's toStorage before it is set, and the rounding
        // shows there: 12.5 lies halfway and goes to the even 12, 13.5 to the even 14.
        pitch.cell.set(pitch.rule.toStorage(typed));
        EXPECT_EQ(s.m.InflowPitch(1, 1), stored) << typed;
    }
    // 0.4 is above zero as typed but rounds to 0. The refusal judges the stored value, so it is
    // turned down like a typed 0.
    EXPECT_EQ(pitch.rule.refusal(pitch.rule.toStorage(0.4), NumericRule::Occasion::Enter),
              std::optional<std::string>("tは、0より大きい値を入力のこと"));
    // no more than its four characters hold
    EXPECT_FALSE(pitch.rule.refusal(9999, NumericRule::Occasion::Enter));
    // The upper limit shares the message of the lower one: 9999 passes, and 10000, with five
    // characters, is refused with the same text.
    EXPECT_EQ(pitch.rule.refusal(10000, NumericRule::Occasion::Enter), std::optional<std::string>("tは、0より大きい値を入力のこと"));
    EXPECT_FALSE(pitch.rule.beepOnRefusal());
    EXPECT_EQ(pitch.entered(), "fa");
}

TEST(ChannelInflowRows, InsertAndDeleteAtTheCurrentValue)
{
    Screen s(kInflowSeries);
    s.inflow.load();
    s.type({0, 1, 2, 3});
    // Row 2 is value 3, the flow 2. Insertion puts a 0 in its place and moves it and everything
    // behind it down by one, so the count goes from 4 to 5.
    s.inflow.setCurrentRow(2);
    s.inflow.insertRow();
    EXPECT_EQ(s.flows(5), (std::vector<double>{0, 1, 0, 2, 3}));
    EXPECT_EQ(s.m.InflowCount(1, 1), 5);
    // The current row has not moved, so this removes the 0 just inserted and the later values
    // close up, leaving a 0 in the fifth place.
    s.inflow.deleteRow();
    EXPECT_EQ(s.flows(5), (std::vector<double>{0, 1, 2, 3, 0}));
    EXPECT_EQ(s.m.InflowCount(1, 1), 4);
    EXPECT_EQ(s.m.DataChanged, kFlagOn);
}

TEST(ChannelInflowRows, RefusesAnInsertionIntoAFullTableAndADeletionBeyondTheValues)
{
    Screen s(kInflowSeries);
    s.inflow.load();
    s.type({0, 1, 2});
    // Beyond the values: nothing to delete, the last value stays.
    s.inflow.setCurrentRow(5);
    // The current row 5 is value 6, while only three values are counted.
    s.inflow.deleteRow();
    EXPECT_EQ(s.flows(3), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(s.messages(), std::vector<std::string>{kNoInflowRowMessage});
    // A full table: nothing moves out of it.
    const int n = s.m.InflowFlows.ubound(3);
    s.m.InflowFlows(1, 1, n) = 9;
    s.m.InflowCount(1, 1) = static_cast<int16_t>(n);
    s.inflow.setCurrentRow(1);
    s.inflow.insertRow();
    EXPECT_EQ(s.m.InflowFlows(1, 1, n), 9);
    // Value 2 is the current row. Had the insertion begun before the refusal, a 0 would stand here
    // instead of 1.
    EXPECT_EQ(s.m.InflowFlows(1, 1, 2), 1);
    EXPECT_EQ(s.messages().back(), kInflowTableFullMessage);
}

TEST(ChannelInflowRows, ClearingAsksFirstAndNoKeepsTheValues)
{
    Screen s(kInflowSeries);
    s.inflow.load();
    s.type({0, 1, 2});
    // The answers are used in order: the first clearing is declined, the second confirmed.
    s.prompt.answers = {false, true};
    s.inflow.clearFlows();
    EXPECT_EQ(s.m.InflowCount(1, 1), 3);
    s.inflow.clearFlows();
    EXPECT_EQ(s.m.InflowCount(1, 1), 0);
    EXPECT_EQ(s.flows(3), (std::vector<double>{0, 0, 0}));
    // Two questions for two calls: the declined clearing asked as well, and the confirmed one did
    // not go ahead unasked.
    EXPECT_EQ(s.prompt.texts(ScriptedPrompt::Kind::Question).size(), 2u);
}

TEST(ChannelInflowNext, ThePitchMustBeTheArrivalTimeAndTwoValuesAreNeeded)
{
    struct Case {
        float arrival;
        std::vector<double> flows;
        std::string message;
    };
    // The stored pitch is 10 in every case, so an arrival time of 15 fails the comparison. The
    // flows {0, 0} count as no values, because counting stops at the last non-zero flow, whereas
    // {0, 3} counts as two and is enough.
    const std::vector<Case> cases = {
        {10, {0, 1, 2}, ""},
        {15, {0, 1, 2}, kPitchNotArrivalMessage},
        {10, {0, 0}, kNoChannelInflowMessage},
        {10, {0, 3}, ""},  // two values: 0 and the flow after it
    };
    for (const Case& c : cases) {
        Screen s(kInflowSeries, c.arrival);
        // Stored explicitly because a pitch of 0 can be filled from the arrival time, and the two
        // would then agree in the case meant to differ.
        s.m.InflowPitch(1, 1) = 10;
        s.inflow.load();
        s.type(c.flows);
        const auto route = s.inflow.next();
        if (c.message.empty()) {
            EXPECT_EQ(route, std::optional<Route>(Route::next(kSideWeirScreen)));
        } else {
            EXPECT_FALSE(route);
            EXPECT_EQ(s.messages(), std::vector<std::string>{c.message});
        }
    }
}

TEST(ChannelInflowNext, TheRainfallMethodLeavesNoHydrographAndGoesToTheRainfall)
{
    Screen s(kInflowFromRain);
    s.m.InflowFlows.growLast(kInflowMinValues);
    // A flow left from earlier use. It must be gone after next(), since under this method the
    // hydrograph is to come from the rainfall.
    s.m.InflowFlows(1, 1, 3) = 2;
    s.inflow.load();
    EXPECT_EQ(s.inflow.nextTarget(), RouteTarget(kRainfallScreen));
    EXPECT_EQ(s.inflow.next(), std::optional<Route>(Route::next(kRainfallScreen)));
    EXPECT_EQ(s.m.InflowFlows(1, 1, 3), 0);
}

TEST(ChannelInflowRoutes, BackToTheBasinScreenOfTheGuidelineFirstToTheStartScreen)
{
    Screen s;
    // The screen starts with kGuidelineSimpleSheet, which leads back to the plain basin screen;
    // kGuidelineSheet below leads to the guideline's own.
    EXPECT_EQ(s.inflow.back(), Route::back(kBasinScreen));
    s.m.GuidelineInfiltration = kGuidelineSheet;
    EXPECT_EQ(s.inflow.back(), Route::back(kBasinGuidelineScreen));
    EXPECT_EQ(s.inflow.first(), Route::first(kFileDialogScreen));
    EXPECT_EQ(s.inflow.menu(), Route::menu());
}

TEST(ChannelInflowFile, SavesCp932WithCrLfKeepsThePathsCaseAndRemembersTheFolder)
{
    TempFolder dir;
    Screen s(kInflowSeries);
    // The data folder differs from the folder being saved to, so the remembered folder checked
    // below can only have come from the chosen path.
    s.m.DataFolder = (dir.path / "data").string();
    s.inflow.load();
    s.m.StageFloodName(1) = "洪水A";
    s.m.InflowPitch(1, 1) = 10;
    s.type({0, 1.5, 2});
    const std::string path = (dir.path / "Flood").string();
    // The chosen path has blanks around it and no extension: the blanks are trimmed, ".ame" is
    // added and the capital F stays.
    s.files.answers = {" " + path + " "};
    ASSERT_TRUE(s.inflow.fileSave());
    const std::string saved = path + ".ame";
    EXPECT_EQ(s.m.InflowFilePath(1, 1), saved);
    const auto bytes = ReadWholeFile(saved);
    ASSERT_TRUE(bytes);
    // "洪水A" in CP932: 8D 5E 90 85 41.
    EXPECT_EQ(*bytes, "\"\x8d\x5e\x90\x85\x41\",3,10\r\n0\r\n1.5\r\n2\r\n");
    const LastDir last = ReadLastDir(s.m.DataFolder, kLastDirChannelInflow);
    // The folder is remembered with a closing slash and the file name apart from it.
    EXPECT_EQ(last.folder, dir.path.string() + "/");
    EXPECT_EQ(last.file, "Flood.ame");
    EXPECT_EQ(s.inflow.takeFocus(), "Command21");
}

// Without a channel inflow file used before, the dialog offers the pond's own name as one, and
// nothing (the filter alone) for a pond without a file: never a wildcard.
TEST(ChannelInflowFile, TheDialogOffersThePondsNameAsAnInflowFile)
{
    TempFolder dir;
    // An extension is replaced (池A.dat gives 池A.ame), a name without one gets it added, and an
    // empty path stays empty.
    for (const auto& [pond, offered] : std::vector<std::pair<std::string, std::string>>{
             {"/data/池A.dat", "池A.ame"}, {"/data/keikaku", "keikaku.ame"}, {"", ""}}) {
        Screen s(kInflowSeries);
        s.m.DataFolder = (dir.path / "data").string();
        s.m.PondFilePath(1, 1) = pond;
        s.inflow.load();
        // No answer is scripted, so the dialog counts as cancelled and nothing is saved. The
        // request is recorded all the same, and its proposed name is what matters here.
        EXPECT_FALSE(s.inflow.fileSave());
        ASSERT_EQ(s.files.requests.size(), 1u) << pond;
        EXPECT_EQ(s.files.requests[0].dialog.fileName, offered) << pond;
    }
}

TEST(ChannelInflowFile, ReadsAFileWholeAndAShorterFileLeavesNothingOfTheLonger)
{
    TempFolder dir;
    Screen s(kInflowSeries);
    s.m.DataFolder = dir.path.string();
    s.inflow.load();
    // Six values are in the table before a file of three is read. Values 4 to 6 must come out as
    // 0, or the old flows 3, 4 and 5 would trail behind the new hydrograph.
    s.type({0, 1, 2, 3, 4, 5});
    // The upper-case extension is accepted as it stands, and the path is stored with its case
    // unchanged.
    const fs::path file = dir.path / "short.AME";
    ASSERT_TRUE(WriteFileAtomically(file, std::string("\"n\",3,10\r\n0\r\n1.5\r\n2\r\n")));
    s.files.answers = {file.string()};
    ASSERT_TRUE(s.inflow.fileInput());
    EXPECT_EQ(s.m.StageFloodName(1), "n");
    EXPECT_EQ(s.m.InflowCount(1, 1), 3);
    EXPECT_EQ(s.m.InflowPitch(1, 1), 10);
    EXPECT_EQ(s.flows(6), (std::vector<double>{0, 1.5, 2, 0, 0, 0}));
    EXPECT_EQ(s.m.InflowFilePath(1, 1), file.string());
    EXPECT_EQ(s.inflow.state().text("Frame3"), file.string());
}

// Reading `content` as an inflow file is refused with `message` + its path, and changes nothing.
void ExpectRefusedUnchanged(const std::string& content, const std::string& message)
{
    TempFolder dir;
    Screen s(kInflowSeries);
    s.m.DataFolder = dir.path.string();
    s.inflow.load();
    // The name and flows are set after load() and before the read, so a reader that stored the
    // header or the first values before finding the error would show up in the checks below.
    s.m.StageFloodName(1) = "keep";
    s.type({0, 1, 2});
    const fs::path file = dir.path / "bad.ame";
    ASSERT_TRUE(WriteFileAtomically(file, content));
    s.files.answers = {file.string()};
    EXPECT_FALSE(s.inflow.fileInput());
    // Comparing the whole list also proves that a refusal gives exactly one message.
    EXPECT_EQ(s.messages(), std::vector<std::string>{message + file.string()});
    EXPECT_EQ(s.m.StageFloodName(1), "keep");
    EXPECT_EQ(s.flows(3), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(s.m.InflowFilePath(1, 1), "");
}

// The range refusal for value k, counted from 1 as the table numbers its rows. The file's path is
// not included, because ExpectRefusedUnchanged appends it.
std::string FlowRefused(int k)
{
    return kAmeFlowHead + "No." + std::to_string(k) + "の" + std::string(kInflowFlowRange.message) + kAmeFlowTail;
}

TEST(ChannelInflowFile, RefusedFilesChangeNothing)
{
    const auto flowRefused = FlowRefused;
    // The file that announces 400 values contains none, yet it is refused as too long and not as
    // damaged: the count is judged before the values are looked for. In the range cases the number
    // names the first flow refused, and value 1 is checked like the others.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\"n\",3,10\r\n0\r\n1\r\n", kAmeDamaged},           // fewer values than the count
        {"\"n\",0,10\r\n", kAmeDamaged},                      // no value
        {"\"n\",2,2.5\r\n0\r\n1\r\n", kAmeDamaged},           // a fractional pitch
        {"\"n\",2,0\r\n0\r\n1\r\n", kAmeDamaged},             // no pitch
        {"\"n\",2,10\r\n0\r\nabc\r\n", kAmeDamaged},          // a value that is no number
        {"\"n\",400,10\r\n", kAmeTooLong},                    // more values than the table holds
        {"", kAmeDamaged},                                    // empty
        {"\"\",7,10\r\n9223372036854775808\r\n4\r\n8\r\n6\r\n4\r\n2\r\n1\r\n", flowRefused(1)},  // 2^63 m3/s
        {"\"n\",3,10\r\n0\r\n100000.001\r\n1\r\n", flowRefused(2)},  // beyond any flood
        {"\"n\",3,10\r\n0\r\n1\r\n-0.5\r\n", flowRefused(3)},        // a negative flow
    };
    for (const auto& [content, message] : cases) {
        SCOPED_TRACE(content);
        ExpectRefusedUnchanged(content, message);
    }
    // A missing file says so too; a cancelled dialog says nothing.
    TempFolder dir;
    Screen s(kInflowSeries);
    s.m.DataFolder = dir.path.string();
    s.inflow.load();
    // The first answer names a file that does not exist and the second, an empty one, is a
    // cancelled dialog. Only the first adds a message.
    s.files.answers = {(dir.path / "none.ame").string(), ""};
    EXPECT_FALSE(s.inflow.fileInput());
    EXPECT_FALSE(s.inflow.fileInput());
    EXPECT_EQ(s.messages(), std::vector<std::string>{kAmeUnreadable + (dir.path / "none.ame").string()});
}

// One number of a sound file replaced: a pitch beyond a single or a flow beyond a double is named by
// its line and place in the damaged-file message; a count beyond its type is too many values, and a
// flow a double holds but no flood reaches is refused by the flows' range.
TEST(ChannelInflowFile, ANumberBeyondItsTypeIsNamedByItsPlace)
{
    using namespace testing::recordsweep;
    const RecordLines seed = SplitRecord("\"n\",3,10\r\n0\r\n1.5\r\n2\r\n");
    {
        // The unchanged file is read first, so each refusal below must come from the one number
        // replaced. The block ends the folder's life before ExpectRefusedUnchanged makes one of
        // the same name.
        TempFolder dir;
        Screen s(kInflowSeries);
        s.m.DataFolder = dir.path.string();
        s.inflow.load();
        const fs::path sound = dir.path / "sound.ame";
        WriteCase(sound, seed);
        s.files.answers = {sound.string()};
        ASSERT_TRUE(s.inflow.fileInput());
        EXPECT_TRUE(s.messages().empty());
        EXPECT_EQ(s.flows(3), (std::vector<double>{0, 1.5, 2}));
    }
    const auto damaged = [](std::size_t line, std::size_t field) {
        return kAmeDamagedSentence + PlaceOf(line, field) + "。\r\n";
    };
    struct Beyond {
        std::size_t line, field;
        const char* value;
        std::string message;
    };
    // A single ends near 3.4E+38, so 1E+308 is already too large for the pitch. A double reaches
    // about 1.8E+308, so as a flow the same number can be held and only the range refuses it,
    // while 1E+309 cannot be held at all. 2147483648 is 2^31, one more than a signed 32-bit
    // integer holds.
    const Beyond cases[] = {
        {0, 2, "1E+308", damaged(0, 2)},  {0, 2, "-1E+308", damaged(0, 2)},  // the pitch
        {1, 0, "1E+309", damaged(1, 0)},  {2, 0, "-1E+309", damaged(2, 0)},  // the first and a later flow
        {3, 0, "1E+309", damaged(3, 0)},                                      // the last value
        {0, 1, "2147483648", kAmeTooLong}, {0, 1, "1E+308", kAmeTooLong},     // the count
        {2, 0, "1E+308", FlowRefused(2)},  {3, 0, "-1E+308", FlowRefused(3)},
    };
    for (const Beyond& c : cases) {
        SCOPED_TRACE(PlaceOf(c.line, c.field) + c.value);
        // The altered lines are joined back into a whole file, so everything but this one field is
        // as in the file accepted above.
        ExpectRefusedUnchanged(JoinRecord(WithField(seed, c.line, c.field, c.value)), c.message);
    }
}

TEST(ChannelInflowGrid, TypedAndReadFlowsLieWithinTheHydrographsRange)
{
    TempFolder dir;
    Screen s(kInflowSeries);
    s.m.DataFolder = dir.path.string();
    s.inflow.load();
    // The time column has no rule of its own; only flows are checked.
    EXPECT_FALSE(s.inflow.cellRule(0, kInflowColTime));
    // Row 2 is value 3, which is why the refusals below begin with "No.3".
    const std::optional<GridCellRule> rule = s.inflow.cellRule(2, kInflowColFlow);
    ASSERT_TRUE(rule);
    struct Case {
        const char* text;
        bool refused;
    };
    // Both ends belong to the range: 0 and 100000 pass, and a thousandth above or a negative flow
    // is refused.
    for (const Case c : {Case{"100000", false}, Case{"0", false}, Case{"100000.001", true}, Case{"-0.5", true},
                         Case{"9223372036854775808", true}}) {
        const GridCellVerdict v = CheckGridCell(*rule, c.text);
        EXPECT_EQ(v.refusal.has_value(), c.refused) << c.text;
        if (c.refused) {
            EXPECT_EQ(*v.refusal, "No.3 流量(m3/s)\r\n" + std::string(kInflowFlowRange.message)) << c.text;
        }
    }
    // The widest flow is read from a file too.
    const fs::path file = dir.path / "widest.ame";
    ASSERT_TRUE(WriteFileAtomically(file, std::string("\"n\",2,10\r\n0\r\n100000\r\n")));
    s.files.answers = {file.string()};
    ASSERT_TRUE(s.inflow.fileInput());
    EXPECT_EQ(s.flows(2), (std::vector<double>{0, 100000}));
}

TEST(ChannelInflowFile, AFailedSaveIsTold)
{
    TempFolder dir;
    Screen s(kInflowSeries);
    s.m.DataFolder = dir.path.string();
    s.inflow.load();
    // A folder that cannot exist: a file stands in its place.
    ASSERT_TRUE(WriteFileAtomically(dir.path / "plain", std::string("x")));
    const std::string path = (dir.path / "plain" / "x.ame").string();
    s.files.answers = {path};
    EXPECT_FALSE(s.inflow.fileSave());
    EXPECT_EQ(s.messages(), std::vector<std::string>{kAmeSaveFailed + path});
    // A flood name the file's code page cannot hold is not saved with "?" in its place.
    s.m.StageFloodName(1) = "洪水\u2603";
    const std::string other = (dir.path / "name.ame").string();
    s.files.answers = {other};
    EXPECT_FALSE(s.inflow.fileSave());
    // The refusal comes without leaving a file behind, not even an empty or partly written one.
    EXPECT_FALSE(fs::exists(other));
    EXPECT_EQ(s.messages().back(), kAmeSaveFailed + other);
}

}  // namespace
}  // namespace kelvo::gui
