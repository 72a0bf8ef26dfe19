// The scripted seams that tests hand to core in place of the screens.
#include "core/seams/filechooser.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(ScriptedSeams, PromptRecordsInOrderAndAnswersNoWhenTheScriptRunsOut)
{
    ScriptedPrompt scripted;
    scripted.answers = {true, false};
    Prompt& prompt = scripted;

    // Were the message to use up an answer, Q1 would get the queued false and the next check would
    // fail.
    prompt.message("A");
    EXPECT_TRUE(prompt.askYesNo("Q1"));
    prompt.beep();
    EXPECT_FALSE(prompt.askYesNo("Q2", "T"));
    EXPECT_FALSE(prompt.askYesNo("Q3"));  // queue empty: the default button No

    using K = ScriptedPrompt::Kind;
    // An assertion that ends the test, because the checks below index events up to 4.
    ASSERT_EQ(scripted.events.size(), 5u);
    const K kinds[] = {K::Message, K::Question, K::Beep, K::Question, K::Question};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(scripted.events[i].kind, kinds[i]) << i;
    // No title was passed to message, so this pins its default.
    EXPECT_EQ(scripted.events[0].title, "ﾒｯｾｰｼﾞ");
    EXPECT_EQ(scripted.events[3].title, "T");
    EXPECT_TRUE(scripted.events[1].answer);
    EXPECT_EQ(scripted.texts(K::Question), (std::vector<std::string>{"Q1", "Q2", "Q3"}));
}

TEST(ScriptedSeams, FileChooserAnswersInOrderAndRecordsTheDialogs)
{
    ScriptedFileChooser scripted;
    scripted.answers = {"/d/a.kel", ""};
    FileChooser& chooser = scripted;

    EXPECT_EQ(chooser.openFile({"開く", "/d/", "a.kel", "*.kel"}), "/d/a.kel");
    EXPECT_EQ(chooser.saveFile({"保存", "/e/", "b.kel", "*.kel"}), "");  // scripted cancel
    EXPECT_EQ(chooser.openFile({}), "");                                 // queue empty: cancel

    using K = ScriptedFileChooser::Kind;
    ASSERT_EQ(scripted.requests.size(), 3u);
    EXPECT_EQ(scripted.requests[0].kind, K::Open);
    EXPECT_EQ(scripted.requests[0].dialog.folder, "/d/");
    EXPECT_EQ(scripted.requests[1].kind, K::Save);
    EXPECT_EQ(scripted.requests[1].dialog.title, "保存");
    EXPECT_EQ(scripted.requests[1].dialog.fileName, "b.kel");
}

TEST(ScriptedSeams, RecordingProgressKeepsEveryValue)
{
    RecordingProgress recording;
    NullProgress null;
    // The casts give both elements one pointer type, without which the braced list has no type to
    // deduce.
    for (ProgressSink* sink : {static_cast<ProgressSink*>(&recording), static_cast<ProgressSink*>(&null)})
        for (int percent : {0, 50, 50, 100}) sink->setValue(percent);
    // The second 50 shows that equal values in a row are not merged.
    EXPECT_EQ(recording.values, (std::vector<int>{0, 50, 50, 100}));
}

}  // namespace
}  // namespace kelvo
