// The unit design infiltration screen's files and ways out, in a temporary data folder: a save and
// open round trip of every cell, the last-folder file and the path's case, a refused file leaving
// the tables, a failed save that is not a save, unsaved changes offered before leaving or opening,
// and the preview's refusal and its closing of the screen without results.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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
    UsuiSinTaniMemory memory;
    int previews = 0;
    std::unique_ptr<UsuiSinTani> screen;
    std::unique_ptr<TaniFiles> files;

    Files()
    {
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.ResultPrintOn = 1;
        screen = std::make_unique<UsuiSinTani>(m, prompt, memory);
        files = std::make_unique<TaniFiles>(m, prompt, chooser, *screen, [this] { ++previews; });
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
    EXPECT_EQ(x.files->fileLabel(), "");
    EXPECT_FALSE(LastDirExists(x.m.DataFolder, kLastDirUnitInfil));

    x.m.DataChanged = 1;
    x.chooser.answers.push_back(x.folder / "no/such/folder/a.usi");
    EXPECT_FALSE(x.files->save());
    EXPECT_EQ(x.m.DataChanged, 1);
    EXPECT_EQ(x.files->fileLabel(), "");
    EXPECT_FALSE(LastDirExists(x.m.DataFolder, kLastDirUnitInfil));
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message).back(), "'a.usi'に保存できませんでした");
}

TEST(TaniFiles, UnsavedChangesAreOfferedBeforeLeavingOpeningAndThePreview)
{
    Files x;
    x.fill();
    EXPECT_FALSE(x.files->menu());
    EXPECT_FALSE(x.files->open());
    EXPECT_FALSE(x.files->preview());
    EXPECT_EQ(x.previews, 0);
    EXPECT_TRUE(x.chooser.requests.empty());
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message).back(), kTaniUnsavedMessage);
    x.files->noSave();
    EXPECT_EQ(x.m.DataChanged, 0);
    EXPECT_FALSE(x.files->preview());  // the preview opens over the screen, which stays
    EXPECT_EQ(x.previews, 1);
    const auto menu = x.files->menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->kind, RouteKind::Menu);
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

}  // namespace
}  // namespace kelvo::gui
