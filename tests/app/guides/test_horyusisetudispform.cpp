// The outlet help window: at most the one frame of the clicked kind, under its caption.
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

TEST(OutletHelpWindow, ShowsAtMostTheOneFrameOfTheClickedKindUnderItsCaption)
{
    ProgramFont font;
    // One row: `tag` is the clicked list index as text, the three numbers go into the model before
    // the window is built, and a `frame` of -1 means that every frame must stay hidden.
    struct Case {
        const char* tag;
        int16_t type, mode, rule;
        int frame;
        const char* caption;
    };
    // The same tag can lead to different frames. Tag "4" with type 3 in mode 2 gives frame 3,
    // while with type 11 in mode 1 it gives frame 4 captioned as number 3. Tag "1" gives frame 0
    // only while the rule is 1; with 0 no frame appears.
    const Case cases[] = {
        {"1", 3, 2, 1, 0, "０．雨降後のｵﾘﾌｨｽ高変更(榊野市)"},
        {"2", 3, 2, 0, 1, "１．矩形オリフィス"},
        {"3", 3, 2, 0, 2, "２．円形オリフィス"},
        {"4", 3, 2, 0, 3, "３．浸透(一定量差引モデル)"},
        {"5", 3, 2, 0, 4, "４．ポンプ"},
        {"6", 3, 2, 0, 5, "５．浸透トレンチ(貯留浸透モデル)"},
        {"7", 3, 2, 0, 6, "６．穴無底(施設のない池底)"},
        {"8", 3, 2, 0, 7, "７．台形オリフィス(洪水吐のみ)"},
        {"4", 11, 1, 0, 4, "３．ポンプ"},  // the pump of a lateral-overflow pond
        {"1", 3, 2, 0, -1, "入力の説明"},  // no frame, the caption stays
        {"x", 3, 2, 0, -1, "入力の説明"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.caption);
        // A new harness and model for each row keep one row's settings from reaching the next.
        ScreenHarness h;
        fixture::OneStageOfPonds(h.m);
        h.m.PondType(1, 1) = c.type;
        h.m.ProductMode = c.mode;
        h.m.OrificeRaiseRule = c.rule;
        OutletHelpWindow window(h.m, c.tag, nullptr);
        h.open(window);
        EXPECT_EQ(window.windowTitle().toStdString(), c.caption);
        // Going through all the frames checks the hidden ones as well as the expected one. For -1
        // the comparison is false at every index, so a single visible frame fails the row.
        for (int k = 0; k < kOutletHelpFrames; ++k) {
            const std::string frame = "Frame1_" + std::to_string(k);
            EXPECT_EQ(h.shown(frame), k == c.frame) << frame;
            // The frames share one heading, hidden or not; only the window title tells the kinds
            // apart.
            EXPECT_EQ(h.text(frame), "入力の説明");
        }
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
        h.click("Command1");
        EXPECT_FALSE(window.isVisible());
    }
}

}  // namespace
}  // namespace kelvo::gui
