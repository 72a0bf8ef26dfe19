// The offer of the recovery copy at start: asked only when a copy exists; Yes opens it through the
// main window's Open as a project without a file of its own; the copy is discarded either way.
#include "app/network/recoveryoffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/lastdir.h"
#include "core/files/recovery.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "app/network/projectcommands.h"
#include "tests/app/network/fakewindows.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedPrompt::Kind;

class RecoveryOfferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project an error interrupted, kept by the boundary.
        fixture::FillNetwork(kept_, folder_.root());
        kept_.DataFolder = folder_ / "data";
        ASSERT_EQ(RecoveryWrite(kept_).outcome, RecoveryOutcome::Written);
        // The model of the new run, as the main window holds it after its load: nothing open.
        fixture::PrepareForOpening(m_, folder_);
        m_.JobKind = kJobNetwork;
        m_.CurStage = 0;
        m_.CurPond = 0;
    }

    bool lastDirExists() const
    {
        return fs::exists(fs::path(m_.DataFolder) / kLastDirSystemData / kLastDirWholeModel);
    }

    fixture::TempFolder folder_;
    Model kept_;
    Model m_;
    ScriptedPrompt prompt_;
    ScriptedFileChooser files_;
    FakeMainWindow main_;
    FakeProjectCommandWindow window_;
    ProjectCommands commands_{m_, prompt_, files_, main_, window_};
};

TEST_F(RecoveryOfferTest, YesOpensTheCopyAsAProjectWithoutAFileAndDiscardsIt)
{
    prompt_.answers = {true};
    EXPECT_TRUE(OfferRecoveryCopy(m_, prompt_, commands_));

    ASSERT_EQ(prompt_.texts(Kind::Question),
              std::vector<std::string>{"前回、エラーが発生したときに入力中のデータが保存されています。\r\nこのデータを開きますか"});
    EXPECT_EQ(prompt_.events[0].title, "ﾒｯｾｰｼﾞ");
    EXPECT_TRUE(files_.requests.empty()) << "no file dialog";
    EXPECT_EQ(m_.stageBound(), 2);
    EXPECT_EQ(m_.PondName(1, 2), kept_.PondName(1, 2));
    EXPECT_EQ(m_.PondName(2, 1), kept_.PondName(2, 1));
    EXPECT_EQ(m_.CurStage, 2) << "opened as Open opens: the final stage's first pond current";
    EXPECT_EQ(m_.ProjectFilePath, "");
    EXPECT_EQ(m_.DataFileName, "");
    EXPECT_EQ(m_.ProjectChanged, 1);
    EXPECT_TRUE(UnsavedSettingsQuestionDue(m_)) << "closing asks to save";
    EXPECT_EQ(RecoveryFind(m_.DataFolder), "");
    EXPECT_FALSE(lastDirExists()) << "the next open dialog does not start in the Work folder";
}

TEST_F(RecoveryOfferTest, NoDiscardsTheCopyAndLeavesTheModel)
{
    prompt_.answers = {false};
    EXPECT_FALSE(OfferRecoveryCopy(m_, prompt_, commands_));
    EXPECT_EQ(prompt_.texts(Kind::Question).size(), 1u);
    EXPECT_EQ(m_.ModelAllocated, 0);
    EXPECT_EQ(m_.CurStage, 0);
    EXPECT_EQ(RecoveryFind(m_.DataFolder), "");

    // Without a copy nothing is asked.
    prompt_.events.clear();
    EXPECT_FALSE(OfferRecoveryCopy(m_, prompt_, commands_));
    EXPECT_TRUE(prompt_.events.empty());
}

}  // namespace
}  // namespace kelvo::gui
