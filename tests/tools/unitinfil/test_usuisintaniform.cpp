// The unit design infiltration window over its controller, driven through the harness: laid out
// for each of the sixteen combinations (screenshots with KELVO_SCREEN_SHOTS), the option buttons and
// the combination list in step, Enter through a frame with a warning on the way, a result box that
// selects its combination, the same-value copy, clearing after a Yes, the sketch page of every
// combination and "頁コピー", the preview's question while data is unsaved; the layout with the sketch
// at each scale, Enter swallowed by the scale list, the window centred again at each activation.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/unitinfil/tanifixture.h"
#include "tools/unitinfil/tanicombination.h"
#include "tools/unitinfil/tanidisplay.h"
#include "tools/unitinfil/tanisketch.h"
#include "tools/unitinfil/unitinfiltexts.h"
#include "tools/unitinfil/usuisintaniform.h"

namespace kelvo::gui {
namespace {

struct OpenedTani {
    fixture::TempFolder folder;
    ScreenHarness h;
    ScriptedFileChooser files;
    std::vector<Route> left;
    int previews = 0;
    std::unique_ptr<UnitInfilParts> parts;
    std::unique_ptr<UsuiSinTaniForm> form;

    OpenedTani()
    {
        h.m.DataFolder = folder / "data";
        std::filesystem::create_directories(h.m.DataFolder + "/SystemData");
        h.m.ResultPrintOn = 1;
        parts = std::make_unique<UnitInfilParts>(UnitInfilParts{&h.m, &h.prompt, &files, [this](const ReportJob&) { ++previews; }});
        form = std::make_unique<UsuiSinTaniForm>(*parts, h.prompt,
                                                 ScreenExit([this](const Route& r) { left.push_back(r); }));
        h.open(*form);
        ScreenHarness::settle();
    }
    void choose(int combination) { pick(kTaniComboList, combination - 1); }
    void scale(int scale) { pick(kTaniScaleList, scale - 1); }
    void pick(const char* list, int index)
    {
        auto& combo = h.find<QComboBox>(list);
        combo.setCurrentIndex(index);
        emit combo.activated(index);
        ScreenHarness::settle();
    }
};

TEST(UsuiSinTaniForm, LaidOutForEachCombinationWithItsFrameAndList)
{
    OpenedTani x;
    EXPECT_EQ(x.form->windowTitle().toStdString(), kTaniScreenCaption);
    for (int c = 1; c <= kTaniCombinations; ++c) {
        x.choose(c);
        int16_t kind = 0, position = 0;
        NoSub(c, kind, position);
        EXPECT_EQ(x.form->controller().combination(), c);
        for (int k = 1; k <= kTaniKinds; ++k) {
            EXPECT_EQ(x.h.shown(kelvo::kTaniInputFrames[static_cast<std::size_t>(k - 1)]), k == kind) << c << " " << k;
            EXPECT_EQ(x.h.shown(kelvo::kTaniResultFrames[static_cast<std::size_t>(k - 1)]), k == kind) << c << " " << k;
        }
        EXPECT_TRUE(x.h.find<QAbstractButton>(TaniOption(kind)).isChecked()) << c;
        EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{}) << "combination " << c;
        EXPECT_FALSE(x.form->sketchPage().pages.empty()) << c;
    }
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{});
}

TEST(UsuiSinTaniForm, TheOptionsAndTheCombinationListMoveInStep)
{
    OpenedTani x;
    x.h.click("Option3");
    EXPECT_EQ(x.form->controller().combination(), 9);
    EXPECT_EQ(x.h.find<QComboBox>(kTaniComboList).currentIndex(), 8);
    x.choose(13);
    EXPECT_TRUE(x.h.find<QAbstractButton>("Option4").isChecked());
    EXPECT_EQ(x.form->controller().position(), 2);
}

TEST(UsuiSinTaniForm, EnterRunsThroughTheTrenchFrameWarningOnTheWay)
{
    OpenedTani x;
    x.choose(1);
    x.h.type("Text21", "6");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text18");
    EXPECT_EQ(x.h.messages().back(), "W=1.5程度\r\nとされていますがよろしいですか");
    x.h.type("Text18", "1.5");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text5");
    x.h.type("Text5", "0");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text19");
    x.h.type("Text19", "0.15");
    x.h.pressEnter();
    x.h.type("Text1", "0.36");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text12");
    x.h.pressEnter();
    x.h.pressEnter();
    x.h.type("Text20", "40");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), kTaniPreviewButton);
    EXPECT_EQ(x.previews, 0);
    EXPECT_FLOAT_EQ(x.h.m.TaniW(kTaniTrench, 1), 6.0f);
    EXPECT_GT(x.h.m.TaniQo(kTaniTrench, 1), 0.0f);
    EXPECT_FALSE(x.h.text(TaniQoCell(kTaniTrench, 1)).empty());
    EXPECT_EQ(x.h.m.DataChanged, 1);
    // The preview asks about the unsaved data and opens after the answer (No: not saved).
    const std::size_t said = x.h.messages().size();
    x.h.answerNext(false);
    x.h.click(kTaniPreviewButton);
    EXPECT_EQ(x.h.questions(), std::vector<std::string>{"データが変更されています｡ファイル保存しますか"});
    EXPECT_EQ(x.h.messages().size(), said);
    EXPECT_EQ(x.previews, 1);
    EXPECT_EQ(x.h.m.DataChanged, 0);
}

TEST(UsuiSinTaniForm, AResultBoxSelectsItsCombinationAndTheSameValueButtonCopies)
{
    OpenedTani x;
    x.choose(9);
    x.h.type("Text25", "0.8");
    x.h.pressEnter();
    x.h.click(TaniVoidBox(kTaniRectangle, 3));
    EXPECT_EQ(x.form->controller().combination(), 11);
    EXPECT_EQ(x.h.focused(), TaniVoidBox(kTaniRectangle, 3));
    x.h.click("Command4");
    EXPECT_FLOAT_EQ(x.h.m.TaniW(kTaniRectangle, 3), 0.8f);
    EXPECT_EQ(x.h.text("Text25"), " 0.800");
}

TEST(UsuiSinTaniForm, ClearingAsksFirstAndTheSketchPageIsCopied)
{
    OpenedTani x;
    x.choose(16);
    x.h.type("Text28", "0.05");
    x.h.pressEnter();
    x.h.answerNext(false);
    x.h.click("Command3_9");
    EXPECT_FLOAT_EQ(x.h.m.TaniW(kTaniPavement, 1), 0.05f);
    x.h.answerNext(true);
    x.h.click("Command3_9");
    EXPECT_FLOAT_EQ(x.h.m.TaniW(kTaniPavement, 1), 0.0f);
    EXPECT_EQ(x.h.questions().size(), 2u);

    QApplication::clipboard()->clear();
    x.h.click("CopyPage");
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_EQ(x.h.focused(), kTaniPreviewButton);
}

TEST(UsuiSinTaniForm, LaidOutWithTheSketchAtEachScale)
{
    OpenedTani x;
    for (int scale = 2; scale <= 3; ++scale) {
        x.scale(scale);
        for (int c = 1; c <= kTaniCombinations; ++c) {
            x.choose(c);
            EXPECT_EQ(x.form->controller().sketchScale(), static_cast<float>(scale)) << c;
            EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{}) << "scale " << scale << ", combination " << c;
            EXPECT_FALSE(x.form->sketchPage().pages.empty()) << c;
        }
    }
}

TEST(UsuiSinTaniForm, EnterInTheScaleListIsSwallowed)
{
    OpenedTani x;
    x.scale(2);
    auto& list = x.h.find<QComboBox>(kTaniScaleList);
    list.setFocus();  // (the empty field left on the way refuses its 0, as it does)
    ScreenHarness::settle();
    ASSERT_EQ(x.h.focused(), kTaniScaleList);
    const int beeps = x.h.beeps();
    const std::size_t said = x.h.messages().size();
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), kTaniScaleList);
    EXPECT_EQ(x.h.beeps(), beeps);
    EXPECT_EQ(x.h.messages().size(), said);
    EXPECT_EQ(x.form->controller().sketchScale(), 2.0f);
    EXPECT_EQ(list.currentIndex(), 1);
}

// The texts of the sketch page on show.
std::vector<std::string> SketchTexts(const UsuiSinTaniForm& form)
{
    std::vector<std::string> texts;
    for (const auto& page : form.sketchPage().pages)
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) texts.push_back(t->text);
    return texts;
}

bool Shows(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The sketch is drawn again from the stored values on every store, not only when the combination
// changes: each dimension typed shows in it at once.
TEST(UsuiSinTaniForm, TheSketchFollowsEveryStoredValue)
{
    OpenedTani x;
    x.choose(10);  // the square basin, bottom
    ASSERT_TRUE(Shows(SketchTexts(*x.form), "W=0.000(m)"));
    x.h.type("Text25", "0.8");
    x.h.pressEnter();
    EXPECT_TRUE(Shows(SketchTexts(*x.form), "W=0.800(m)"));
    x.h.type("Text27", "0.8");
    x.h.pressEnter();
    x.h.type("Text23", "0.8");
    x.h.pressEnter();
    EXPECT_TRUE(Shows(SketchTexts(*x.form), "D=0.800(m)"));
    // The side-and-bottom sketch prints the porosity too.
    x.choose(9);
    x.h.type("Text25", "0.8");
    x.h.pressEnter();
    x.h.type("Text27", "0.8");
    x.h.pressEnter();
    x.h.type("Text23", "0.8");
    x.h.pressEnter();
    x.h.type("Text24", "40");
    x.h.pressEnter();
    const std::vector<std::string> side = SketchTexts(*x.form);
    EXPECT_TRUE(Shows(side, "W=0.800(m)"));
    EXPECT_TRUE(Shows(side, "D=0.800(m)"));
    EXPECT_TRUE(Shows(side, "砕石空隙率=40.0(%)"));
    // 数値消去 clears the sketch's values with the fields.
    x.h.answerNext(true);
    x.h.click("Command3_4");
    EXPECT_FALSE(Shows(SketchTexts(*x.form), "W=0.800(m)"));
}

// Every result list filled with the longest texts realistic inputs give shows each cell whole:
// the storage formulas keep their head ("3.14×(...") and their tail (the volume).
TEST(UsuiSinTaniForm, EveryResultCellShowsItsWholeText)
{
    using tanitest::Dims;
    OpenedTani x;
    Model& m = x.h.m;
    for (int p = 1; p <= kTaniPositions; ++p) {
        for (int k = kTaniTrench; k <= kTaniRectangle; ++k) {
            tanitest::SetDims(m, k, p, Dims{.w = 10.8f, .l = 12.5f, .d = 1.8f, .h = 0.5f});
            m.TaniR1(k, p) = 0.15f;
            m.TaniD2(k, p) = 1.25f;
            tanitest::SetSoil(m, k, p, 0.3612f, 0.9f, 0.9f, 40);
        }
        tanitest::SetDims(m, kTaniLarge, p, Dims{.w = 45.5f, .l = 220.5f, .d = 4.5f, .h = 0.5f});
        tanitest::SetSoil(m, kTaniLarge, p, 0.3612f, 0.9f, 0.9f, 95);
    }
    tanitest::SetDims(m, kTaniPond, 1, Dims{.w = 12345.6f, .l = 10234.5f, .d = 1.8f, .h = 0.5f});
    tanitest::SetSoil(m, kTaniPond, 1, 0.3612f, 0.9f, 0.9f, 40);
    tanitest::SetDims(m, kTaniPavement, 1, Dims{.w = 0.05f, .d = 0.35f});
    tanitest::SetSoil(m, kTaniPavement, 1, 0.3612f, 0.9f, 0.9f, 12.5f);
    x.choose(1);
    x.h.type("Text21", "10.8");  // a store recalculates every list
    x.h.pressEnter();
    for (int c = 1; c <= kTaniCombinations; ++c) {
        x.choose(c);
        int16_t kind = 0, position = 0;
        NoSub(c, kind, position);
        for (int p = 1; p <= TaniPositionCount(kind); ++p) {
            // the large facility, the pond and the pavement have no body of their own
            if (kind <= kTaniRectangle) {
                EXPECT_EQ(x.h.text(TaniBodyBox(kind, p)).rfind("3.14×(", 0), 0u) << c << " " << p;
            }
            EXPECT_NE(x.h.text(TaniVoidBox(kind, p)).find('='), std::string::npos) << c << " " << p;
        }
        EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{}) << "combination " << c;
    }
}

TEST(UsuiSinTaniForm, EachActivationCentresTheWindowAgain)
{
    OpenedTani x;
    const QPoint centred = x.form->pos();  // where the first showing put it
    const QRect area = x.form->screen()->geometry();
    EXPECT_LE(std::abs(x.form->frameGeometry().center().y() - area.center().y()), 1);
    // moved within the screen (the window is wider than the test's screen)
    const QPoint away(std::max(centred.x(), 0) + 60, std::max(centred.y(), 0) + 40);
    x.form->move(away);
    ASSERT_NE(x.form->pos(), centred);
    // Another window takes the activation (as the preview does), then the screen gets it back.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ScreenHarness::settle();
    ASSERT_EQ(QApplication::activeWindow(), &other);
    EXPECT_EQ(x.form->pos(), away);
    x.form->activateWindow();
    ScreenHarness::settle();
    ASSERT_EQ(QApplication::activeWindow(), x.form.get());
    EXPECT_EQ(x.form->pos(), centred);
}

}  // namespace
}  // namespace kelvo::gui
