// The scripted prompt that tests hand to core in place of the message boxes: it records in order
// and answers No when its script runs out; a refusal is its beep and message.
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

    prompt.message("A");
    EXPECT_TRUE(prompt.askYesNo("Q1"));
    prompt.beep();
    EXPECT_FALSE(prompt.askYesNo("Q2", "T"));
    EXPECT_FALSE(prompt.askYesNo("Q3"));  // queue empty: the default button No

    using K = ScriptedPrompt::Kind;
    ASSERT_EQ(scripted.events.size(), 5u);
    const K kinds[] = {K::Message, K::Question, K::Beep, K::Question, K::Question};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(scripted.events[i].kind, kinds[i]) << i;
    EXPECT_EQ(scripted.events[0].title, "ﾒｯｾｰｼﾞ");
    EXPECT_EQ(scripted.events[3].title, "T");
    EXPECT_TRUE(scripted.events[1].answer);
    EXPECT_EQ(scripted.texts(K::Question), (std::vector<std::string>{"Q1", "Q2", "Q3"}));
}

// A refusal is the warning beep, then its text under the program's message title.
TEST(ScriptedSeams, RefusalBeepsThenTellsItsText)
{
    ScriptedPrompt scripted;
    Prompt& prompt = scripted;
    prompt.refuse("入力エラー");
    using K = ScriptedPrompt::Kind;
    ASSERT_EQ(scripted.events.size(), 2u);
    EXPECT_EQ(scripted.events[0].kind, K::Beep);
    EXPECT_EQ(scripted.events[1].kind, K::Message);
    EXPECT_EQ(scripted.events[1].text, "入力エラー");
    EXPECT_EQ(scripted.events[1].title, kMessageTitle);
}

}  // namespace
}  // namespace kelvo
