// The progress sinks that tests hand to core in place of the progress bar: the recording one keeps
// every value, the null one takes them.
#include "core/seams/progresssink.h"

#include <vector>

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(ScriptedSeams, RecordingProgressKeepsEveryValue)
{
    RecordingProgress recording;
    NullProgress null;
    for (ProgressSink* sink : {static_cast<ProgressSink*>(&recording), static_cast<ProgressSink*>(&null)})
        for (int percent : {0, 50, 50, 100}) sink->setValue(percent);
    EXPECT_EQ(recording.values, (std::vector<int>{0, 50, 50, 100}));
}

}  // namespace
}  // namespace kelvo
