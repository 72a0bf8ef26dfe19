// The concentration-time tool's formula choice window Timeshurui over its controller, driven through
// the harness: laid out in each route (from a basin screen or from the tools menu), and the way on to
// the chosen method's screen.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/model/runvalues.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/toc/toc_formfixture.h"
#include "tools/toc/timeshuruiform.h"

namespace kelvo::gui {
namespace {

using toctest::Opened;
using toctest::Way;

TEST(TimeshuruiForm, LaidOutInEachRouteAndLeavesToTheChosenMethod)
{
    for (const bool basin : {true, false}) {
        SCOPED_TRACE(basin ? "basin" : "menu");
        Opened<Timeshurui, TimeshuruiForm> x(Way{"", basin, 1});
        x.open();
        EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
        EXPECT_EQ(x.form->windowTitle().toStdString(), basin ? "厳密解法データ入力" : "洪水到達時間の計算");
        EXPECT_TRUE(x.h.find<QAbstractButton>("Option1").isChecked());
        EXPECT_EQ(x.h.shown("Command4"), !basin);
        EXPECT_FALSE(x.h.shown("Command1"));
        EXPECT_EQ(x.h.text("Command20"), "戻る");
        x.h.click("Option5");
        EXPECT_EQ(x.h.m.TocFormula, kTocKadoya);
        x.h.click("Command21");
        ASSERT_EQ(x.left.size(), 1u);
        EXPECT_EQ(x.left[0], Route::next("Tkadoya"));
    }
}

}  // namespace
}  // namespace kelvo::gui
