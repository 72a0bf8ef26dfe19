// The scripted prompt that tests hand to core in place of the message boxes: it records in order
// and answers No when its script runs out.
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

}  // namespace
}  // namespace kelvo
