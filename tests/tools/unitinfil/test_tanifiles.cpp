// The unit design infiltration screen's files and ways out, in a temporary data folder: a save and
// open round trip of every cell, the last-folder file and the path's case, a refused file leaving
// the tables, a failed save that is not a save, unsaved changes asked about before leaving, opening
// or previewing, and the preview's closing of the screen without results; the short layout of
// version 1.01, a newer and a truncated file, and the remembered file read at the load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/infiltools.h"
#include "core/files/lastdir.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tools/unitinfil/tanifiles.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {
namespace {

struct Files {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser chooser;
    int previews = 0;
    std::unique_ptr<UsuiSinTani> screen;
    std::unique_ptr<TaniFiles> files;

    // `beforeLoad` prepares the data folder before the screen's load reads it.
    explicit Files(const std::function<void(Files&)>& beforeLoad = {})
    {
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.ResultPrintOn = 1;
        if (beforeLoad) beforeLoad(*this);
        screen = std::make_unique<UsuiSinTani>(m, prompt);
        files = std::make_unique<TaniFiles>(m, prompt, chooser, *screen, [this](const ReportJob& job) {
            ++previews;
            EXPECT_EQ(job, (ReportJob{kPrintJobUnitInfiltration, kPrintSubUnitInfiltration}));  // the model holds none
        });
        screen->load([this] { files->readRemembered(); });
    }
    // Distinct inputs in every cell of the sixteen combinations.
    void fill()
    {
        for (int k = 1; k <= kTaniKinds; ++k)
            for (int p = 1; p <= TaniPositionCount(k); ++p) {
                const float v = static_cast<float>(k) + static_cast<float>(p) / 10;
                m.TaniW(k, p) = v;
                m.TaniL(k, p) = v + 1;
                m.TaniD(k, p) = v / 4;
                m.TaniH(k, p) = v / 8;
                m.TaniR1(k, p) = v / 16;
                m.TaniD2(k, p) = v / 32;
                m.TaniKo(k, p) = v / 100;
                m.TaniPorosity(k, p) = 40;
            }
        screen->recalculate();
        m.DataChanged = 1;
    }
};

TEST(TaniFiles, SavedCellsOfAllSixteenCombinationsOpenAgainAndTheFolderIsRemembered)
{
    Files x;
    x.fill();
    const UsuiTaniTool saved = x.m;
    std::filesystem::create_directories(x.folder / "Mixed");
    x.chooser.answers.push_back(x.folder / "Mixed/Case.txt");  // the extension is replaced
    ASSERT_TRUE(x.files->save());
    EXPECT_EQ(x.m.DataChanged, 0);
    EXPECT_EQ(x.files->fileLabel(), " Case.usi");
    const LastDir last = ReadLastDir(x.m.DataFolder, kLastDirUnitInfil);
    EXPECT_EQ(last.folder + last.file, x.folder / "Mixed/Case.usi");

    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) {
            x.m.TaniW(k, p) = 0;
            x.m.TaniKo(k, p) = 0;
        }
    x.chooser.answers.push_back(x.folder / "Mixed/Case.usi");
    ASSERT_TRUE(x.files->open());
    EXPECT_EQ(x.chooser.requests.back().dialog.fileName, "Case.usi");
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= TaniPositionCount(k); ++p) {
            EXPECT_FLOAT_EQ(x.m.TaniW(k, p), saved.TaniW(k, p)) << k << "," << p;
            // singles are written at 7 significant digits
            EXPECT_FLOAT_EQ(x.m.TaniKo(k, p), saved.TaniKo(k, p)) << k << "," << p;
            EXPECT_FLOAT_EQ(x.m.TaniQo(k, p), saved.TaniQo(k, p)) << k << "," << p;
        }
}

TEST(TaniFiles, TheFirstSaveOffersTheDataFolderAndTheDefaultName)
{
    Files x;
    x.chooser.answers.push_back("");
    EXPECT_FALSE(x.files->save());
    EXPECT_EQ(x.chooser.requests.back().dialog.fileName, kTaniDefaultFile);
    EXPECT_EQ(x.chooser.requests.back().dialog.folder, x.m.DataFolder + "/");
    x.chooser.answers.push_back("");
    EXPECT_FALSE(x.files->open());
    EXPECT_EQ(x.chooser.requests.back().dialog.fileName, kTaniOpenPattern);
}

TEST(TaniFiles, ARefusedFileLeavesTheTablesAndAFailedSaveIsNoSave)
{
    Files x;
    x.fill();
    x.m.DataChanged = 0;
    const float w = x.m.TaniW(2, 1);
    const std::string foreign = x.folder / "foreign.usi";
    std::ofstream(foreign) << "\"UsuiKanbn\",1.01\r\n";
    x.chooser.answers.push_back(foreign);
    EXPECT_FALSE(x.files->open());
    EXPECT_EQ(x.m.TaniW(2, 1), w);
    EXPECT_GT(x.m.TaniQo(2, 1), 0.0f);  // recalculated
    EXPECT_EQ(x.files->fileLabel(), " 単位設計浸透量");  // no file yet: the tool's name
    EXPECT_FALSE(LastDirExists(x.m.DataFolder, kLastDirUnitInfil));

    x.m.DataChanged = 1;
    x.chooser.answers.push_back(x.folder / "no/such/folder/a.usi");
    EXPECT_FALSE(x.files->save());
    EXPECT_EQ(x.m.DataChanged, 1);
    EXPECT_EQ(x.files->fileLabel(), " 単位設計浸透量");  // no file yet: the tool's name
    EXPECT_FALSE(LastDirExists(x.m.DataFolder, kLastDirUnitInfil));
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message).back(), "'a.usi'に保存できませんでした");
}

// Unsaved changes are asked about before each way on, and each goes on after the answer: Yes
// saves first (a cancelled save stays), No lets the changes go.
TEST(TaniFiles, UnsavedChangesAreAskedAboutAndEachWayGoesOnAfterTheAnswer)
{
    struct Case {
        const char* name;
        std::function<bool(Files&)> press;  // whether the button went on
    };
    const Case ways[] = {
        {"ﾒﾆｭｰ", [](Files& x) { return x.files->menu().has_value(); }},
        {"ﾌﾟﾚﾋﾞｭｰ", [](Files& x) {  // the preview over the screen
             const int before = x.previews;
             return !x.files->preview().has_value() && x.previews > before;
         }},
        {"ﾌｧｲﾙを開く", [](Files& x) { return x.files->open(); }},
    };
    for (const Case& way : ways) {
        SCOPED_TRACE(way.name);
        Files x;
        x.fill();
        const std::string other = x.folder / "other.usi";
        ASSERT_TRUE(UsuiTaniWrite(x.m, other));
        const bool opens = std::string(way.name) == "ﾌｧｲﾙを開く";

        // Cancel: no dialog, nothing let go, the screen stays.
        x.prompt.answers = {Prompt::Answer::Cancel};
        EXPECT_FALSE(way.press(x));
        EXPECT_TRUE(x.chooser.requests.empty());
        EXPECT_EQ(x.m.DataChanged, 1);
        EXPECT_EQ(x.previews, 0);
        x.prompt.events.clear();

        // Yes, then the save dialog cancelled: nothing saved, the screen stays.
        x.prompt.answers = {true};
        EXPECT_FALSE(way.press(x));
        EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{kTaniSaveQuestion});
        EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
        EXPECT_EQ(x.m.DataChanged, 1);
        EXPECT_EQ(x.previews, 0);

        // Yes, then a name: saved, and the button goes on.
        x.prompt.answers = {true};
        x.chooser.answers = {x.folder / "saved"};
        if (opens) x.chooser.answers.push_back(other);
        EXPECT_TRUE(way.press(x));
        EXPECT_TRUE(std::filesystem::exists(x.folder / "saved.usi"));
        EXPECT_EQ(x.m.DataChanged, 0);
        EXPECT_EQ(x.m.TaniFilePath, opens ? other : x.folder / "saved.usi");

        // No: the changes let go, and the button goes on.
        x.m.DataChanged = 1;
        x.prompt.answers = {false};
        if (opens) x.chooser.answers = {other};
        EXPECT_TRUE(way.press(x));
        EXPECT_EQ(x.m.DataChanged, 0);
        EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Question).size(), 3u);
        EXPECT_EQ(x.previews, std::string(way.name) == "ﾌﾟﾚﾋﾞｭｰ" ? 2 : 0);

        // Nothing changed since: no question.
        way.press(x);
        EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Question).size(), 3u);
    }
}

TEST(TaniFiles, WithResultsNotPrintedAndNoneFoundThePreviewClosesTheScreen)
{
    Files x;
    x.m.ResultPrintOn = 2;
    const auto closed = x.files->preview();
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->kind, RouteKind::Done);
    EXPECT_EQ(x.previews, 0);
    // Only the large facility calculated: a result is found.
    x.m.TaniW(kTaniLarge, 1) = 10;
    x.m.TaniL(kTaniLarge, 1) = 20;
    x.m.TaniD(kTaniLarge, 1) = 2;
    x.m.TaniKo(kTaniLarge, 1) = 0.1f;
    x.screen->recalculate();
    EXPECT_FALSE(x.files->preview());
    EXPECT_EQ(x.previews, 1);
}

// ---- older, newer and damaged files; the remembered file ----

// A file of the short layout of version 1.01: nine tables of the cells that version had, in file
// order L, D, R1, Ko, Cw, Cm, porosity, W, D2 (6, 9, 4, 9, 9, 9, 7, 9 and 2 values), then the spares.
std::string ShortLayoutFile()
{
    std::ostringstream f;
    f << "\"UsuiTani\",1.01\r\n";
    auto values = [&](int n, const std::string& first, const std::string& rest) {
        for (int i = 0; i < n; ++i) f << (i == 0 ? first : rest) << "\r\n";
    };
    values(6, "10", "11");       // L: (1,1) 10, the rest 11
    values(9, "1", "1.5");       // D: (1,1) 1
    values(4, "0.15", "0.2");    // R1
    values(9, "0.01", "0.02");   // Ko
    values(9, "0.9", "0.9");     // Cw
    values(9, "0.8", "0.8");     // Cm
    values(7, "40", "30");       // porosity
    values(9, "0.6", "0.7");     // W
    values(2, "0.3", "0.4");     // D2: (2,1), (3,1)
    values(kUsuiSpareValues, "0", "0");
    return f.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(TaniFiles, AShortFileOfVersionOneOhOneIsReadIntoItsCells)
{
    Files x;
    const std::string path = x.folder / "old.usi";
    WriteBytes(path, ShortLayoutFile());
    x.chooser.answers.push_back(path);
    ASSERT_TRUE(x.files->open());
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(x.m.TaniL(kTaniTrench, 1), 10.0f);
    EXPECT_FLOAT_EQ(x.m.TaniL(kTaniPond, 1), 11.0f);  // the sixth L cell
    EXPECT_FLOAT_EQ(x.m.TaniD(kTaniTrench, 1), 1.0f);
    EXPECT_FLOAT_EQ(x.m.TaniD(kTaniPavement, 1), 1.5f);
    EXPECT_FLOAT_EQ(x.m.TaniR1(kTaniPond, 1), 0.2f);  // the fourth R1 cell
    EXPECT_FLOAT_EQ(x.m.TaniCm(kTaniLarge, 2), 0.8f);
    EXPECT_FLOAT_EQ(x.m.TaniPorosity(kTaniPavement, 1), 30.0f);
    EXPECT_FLOAT_EQ(x.m.TaniW(kTaniTrench, 1), 0.6f);
    EXPECT_FLOAT_EQ(x.m.TaniD2(kTaniCylinder, 1), 0.3f);
    EXPECT_FLOAT_EQ(x.m.TaniD2(kTaniRectangle, 1), 0.4f);
    EXPECT_GT(x.m.TaniQo(kTaniTrench, 1), 0.0f);  // calculated from what was read
    EXPECT_EQ(x.m.DataChanged, 0);
    EXPECT_EQ(x.files->fileLabel(), " old.usi");
    EXPECT_EQ(ReadLastDir(x.m.DataFolder, kLastDirUnitInfil).file, "old.usi");
}

struct RefusedCase {
    const char* what;
    std::function<std::string(const std::string& saved)> bytes;  // from a file of the current layout
    std::string sentence;
};

class TaniRefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(TaniRefusedFile, IsSaidAndLosesNothing)
{
    Files x;
    x.fill();
    x.chooser.answers.push_back(x.folder / "kept.usi");
    ASSERT_TRUE(x.files->save());
    std::ifstream in(x.folder / "kept.usi", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(saved.empty());
    // Changes typed since the save, then "保存なし".
    x.m.TaniW(kTaniLarge, 2) = 12.5f;
    x.screen->recalculate();
    x.files->noSave();
    const UsuiTaniTool before = x.m;

    const std::string bad = x.folder / "bad.usi";
    WriteBytes(bad, GetParam().bytes(saved));
    x.chooser.answers.push_back(bad);
    EXPECT_FALSE(x.files->open());
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message).back(), "'bad.usi'は､\r\n" + GetParam().sentence);
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) {
            EXPECT_EQ(x.m.TaniW(k, p), before.TaniW(k, p)) << k << "," << p;
            EXPECT_EQ(x.m.TaniL(k, p), before.TaniL(k, p)) << k << "," << p;
            EXPECT_EQ(x.m.TaniKo(k, p), before.TaniKo(k, p)) << k << "," << p;
            EXPECT_EQ(x.m.TaniSelected(k, p), before.TaniSelected(k, p)) << k << "," << p;
            EXPECT_EQ(x.m.TaniQo(k, p), before.TaniQo(k, p)) << k << "," << p;
        }
    EXPECT_EQ(x.m.DataChanged, 0);
    EXPECT_EQ(x.files->fileLabel(), " kept.usi");
    EXPECT_EQ(ReadLastDir(x.m.DataFolder, kLastDirUnitInfil).file, "kept.usi");
}

INSTANTIATE_TEST_SUITE_P(
    Files, TaniRefusedFile,
    ::testing::Values(RefusedCase{"newer",
                                  [](const std::string& saved) {
                                      // the first line names a version above this program's 1.02
                                      return "\"UsuiTani\",1.03" + saved.substr(saved.find("\r\n"));
                                  },
                                  kUsuiNewerVersion},
                      RefusedCase{"truncated", [](const std::string& saved) { return saved.substr(0, saved.size() / 2); },
                                  kUsuiTaniNotData},
                      RefusedCase{"short_layout_truncated",
                                  [](const std::string&) {
                                      const std::string s = ShortLayoutFile();
                                      return s.substr(0, s.size() / 3);
                                  },
                                  kUsuiTaniNotData}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

TEST(TaniFiles, TheRememberedFileIsReadAtTheLoad)
{
    Files x([](Files& f) {
        const std::string folder = f.folder / "Kept/";
        std::filesystem::create_directories(folder);
        WriteBytes(folder + "Remembered.usi", ShortLayoutFile());
        ASSERT_TRUE(WriteLastDir(f.m.DataFolder, kLastDirUnitInfil, folder, "Remembered.usi"));
    });
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(x.m.TaniW(kTaniTrench, 1), 0.6f);
    EXPECT_GT(x.m.TaniQo(kTaniTrench, 1), 0.0f);
    EXPECT_EQ(x.m.DataChanged, 0);
    EXPECT_EQ(x.files->fileLabel(), " Remembered.usi");
    EXPECT_EQ(x.files->path(), x.folder / "Kept/Remembered.usi");
    // The next save offers that file.
    x.chooser.answers.push_back("");
    x.files->save();
    EXPECT_EQ(x.chooser.requests.back().dialog.fileName, "Remembered.usi");
    EXPECT_EQ(x.chooser.requests.back().dialog.folder, x.folder / "Kept/");
}

TEST(TaniFiles, ARememberedFileThatIsGoneLeavesTheTablesEmpty)
{
    Files x([](Files& f) {
        ASSERT_TRUE(WriteLastDir(f.m.DataFolder, kLastDirUnitInfil, f.folder / "Gone/", "gone.usi"));
    });
    EXPECT_EQ(x.m.TaniW(kTaniTrench, 1), 0.0f);
    EXPECT_FLOAT_EQ(x.m.TaniCw(kTaniTrench, 1), 0.9f);
    EXPECT_EQ(x.m.DataChanged, 0);
}

}  // namespace
}  // namespace kelvo::gui
