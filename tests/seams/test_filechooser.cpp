// The scripted file chooser that tests hand to core in place of the file dialogs: it answers in
// order and records the dialogs.
#include "core/seams/filechooser.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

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

}  // namespace
}  // namespace kelvo
