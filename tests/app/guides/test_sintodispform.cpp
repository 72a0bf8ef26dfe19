// The combined-facility guide windows: the case they open on and reopen on, one picture shown, the
// procedure boxes whole and read-only, and the second guide's one case.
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

using namespace kelvo::report;  // the shared drawings and their texts

// `toPlainText` separates lines with a bare "\n", which matters when the result is compared with
// the report's texts.
std::string Steps(const QPlainTextEdit& box) { return box.toPlainText().toStdString(); }

// The pictures of SintoDisp that are shown.
std::vector<std::string> ShownPictures(const ScreenHarness& h)
{
    // The names are gathered in ascending order, so comparing the result with a one-element list
    // proves both that the picture is shown and that the others are hidden.
    std::vector<std::string> shown;
    for (int k = 1; k <= kSintoCases; ++k)
        if (h.shown("Picture" + std::to_string(k))) shown.push_back("Picture" + std::to_string(k));
    return shown;
}

TEST(SintoGuide, OpensOnCaseOneShowsOnePictureAndReopensOnTheCaseLastChosen)
{
    ProgramFont font;
    // Declared outside the block so that it outlives the first window; it is all that the second
    // window has to learn the last choice from.
    GuideMemory memory;
    {
        ScreenHarness h;
        SintoGuideWindow window(memory, nullptr);
        h.open(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("設計ガイド(浸透施設と調節池の複合施設)"));
        EXPECT_EQ(ShownPictures(h), std::vector<std::string>{"Picture1"});
        EXPECT_TRUE(h.find<QRadioButton>("Option1_1").isChecked());
        // The opening case is stored on loading, before any click.
        EXPECT_EQ(memory.sintoCase, 1);
        // Case 1 is already on show, so the clicks cover the other four out of order. Ending on 4
        // leaves a value that is neither the default nor the highest case, so reopening on it can
        // only come from the memory.
        for (int k : {3, 5, 2, 4}) {
            h.click("Option1_" + std::to_string(k));
            const std::string picture = "Picture" + std::to_string(k);
            EXPECT_EQ(ShownPictures(h), std::vector<std::string>{picture});
            EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "case " << k;
        }
        h.click("Command1");
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(memory.sintoCase, 4);
    ScreenHarness h;
    SintoGuideWindow again(memory, nullptr);
    h.open(again);
    EXPECT_EQ(ShownPictures(h), std::vector<std::string>{"Picture4"});
    EXPECT_TRUE(h.find<QRadioButton>("Option1_4").isChecked());
    // Gives case 1 the layout check that the loop above did not make.
    h.click("Option1_1");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

TEST(SintoGuide, ProcedureBoxesHoldTheStepsWholeAndReadOnly)
{
    ProgramFont font;
    GuideMemory memory;
    ScreenHarness h;
    SintoGuideWindow window(memory, nullptr);
    h.open(window);
    for (int k = 1; k <= kSintoCases; ++k) {
        // The case is selected first, so its box is the one on show when its scroll range is read.
        h.click("Option1_" + std::to_string(k));
        auto& box = h.find<QPlainTextEdit>("Text1_" + std::to_string(k));
        EXPECT_TRUE(box.isReadOnly());
        // The step texts are indexed from 0, the widgets and cases from 1.
        std::string expected = ProcedureText(kSintoSteps[k - 1]);
        // The report's text breaks lines with "\r\n", the box with "\n". Each pass shortens one
        // break, so "a\r\nb" becomes "a\nb", and the loop ends when none is left.
        for (std::size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.replace(at, 2, "\n");
        EXPECT_EQ(Steps(box), expected);
        // the widest line fits: no sideways scrolling
        EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0) << "case " << k;
    }
    EXPECT_EQ(h.text("lblSteps_3"), "入力手順");
    // A blank line separates the steps, so cutting at the first double break leaves step 1 alone.
    // The search uses "\r\n" because this copy has not been converted.
    const std::string first = ProcedureText(kSintoSteps[0]);
    EXPECT_EQ(first.substr(0, first.find("\r\n\r\n")), "１．無処理区域と浸透処理区域に分ける(MとS)");
}

TEST(Sinto2Guide, ShowsItsOneCaseAndRemembersIt)
{
    ProgramFont font;
    GuideMemory memory;
    ScreenHarness h;
    Sinto2GuideWindow window(memory, nullptr);
    h.open(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("設計ガイド(調節池の複合施設)"));
    EXPECT_EQ(h.text("Option1_1"), "複数の調節池がある場合(例：３段池)");
    EXPECT_TRUE(h.shown("Picture1"));
    EXPECT_EQ(memory.sinto2Case, 1);
    // The two guides remember their cases separately: opening this one leaves the other's at 0,
    // its not-yet-chosen value.
    EXPECT_EQ(memory.sintoCase, 0);
    EXPECT_EQ(h.find<QPlainTextEdit>("Text1_1").horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
