// The peak-cut tip window: its cautions, closed with OK.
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

// The harness finds controls by name in the window it has opened, so the open comes before the
// text reads and the click.
TEST(PeakCutTip, ShowsTheCautionsAndClosesWithOk)
{
    // Declared first and so destroyed last, after the harness and the window.
    ProgramFont font;
    ScreenHarness h;
    PeakCutTipWindow window(nullptr);
    h.open(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ﾜﾝﾎﾟｲﾝﾄ"));
    EXPECT_EQ(h.text("lblTitle"), "熊本県ピークカット方式を選択した場合の注意");
    EXPECT_EQ(h.text("lblSubtitle"), "使用上の注意");
    EXPECT_EQ(h.text("lblTipText_2"), "　・ピークカット量を流入量から差し引いていますので、池にはオリフィスを設ける必要はありません");
    // Compared with an empty list instead of asked for emptiness, so that a failure prints the
    // faults themselves.
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("cmdOK");
    // The window is a local object, still alive after OK, so it can be asked whether it is hidden.
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace kelvo::gui
