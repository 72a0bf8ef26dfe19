// The automatic-calculation guide window: its steps, notes and four patterns.
#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/figures/guidesketches.h"
#include "report/figures/guidetexts.h"
#include "app/guides/horyusisetudispform.h"
#include "app/guides/jidodisp.h"
#include "app/guides/sintodispform.h"
#include "app/network/startup.h"
#include "app/guides/tippeakcut.h"
#include "gui/fonts.h"
#include "gui/sketchpicture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/programfont.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

TEST(AutoGuide, ShowsStepsNotesAndTheFourPatterns)
{
    ProgramFont font;
    ScreenHarness h;
    // This guide takes neither a model nor a memory, so there is no state to prepare and none to
    // check after closing.
    AutoGuideWindow window(nullptr);
    h.open(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("設計ガイド(自動計算方法)"));
    EXPECT_EQ(h.text("Frame1"), "自動計算の方法");
    // The widget suffixes count from 0 while the texts count from 1: `Label1_3` holds step 4 and
    // `Label2_1` holds note 2.
    EXPECT_EQ(h.text("Label1_3"), "４．｢計算開始｣があるものは｢計算開始｣をクリックします");
    EXPECT_EQ(h.text("Frame2"), "注意点");
    EXPECT_EQ(h.text("Label2_1"), "※２．パターン2,3,4の中で続けて行うことも可能であるが、\nその組み合わせによって結果が異なるので注意");
    // All four pictures are visible together, with no option to pick one, so the single layout
    // check below covers the complete window.
    for (const char* picture : {"Picture1", "Picture2", "Picture3", "Picture4"}) EXPECT_TRUE(h.shown(picture));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command1");
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace kelvo::gui
