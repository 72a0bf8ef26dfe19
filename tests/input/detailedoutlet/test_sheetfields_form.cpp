// The detailed outlet sheet's field rows bound to real boxes in one call (FormCore::bindFields):
// a box merely visited keeps the unrounded stored value, Enter moves down the frame and past its
// last field to "次画面", the circular orifice's C1 code passes Enter and is refused as the box is
// left, the large facility's length leads to its face, and a refused value leaves the focus where
// the user sent it.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/model/outlettables.h"
#include "gui/form.h"
#include "gui/numericfield.h"
#include "input/detailedoutlet/sheetfields.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

constexpr int kBoxWidth = 1200, kBoxHeight = 300, kColumns = 8;

// Every box of the sheet side by side (name boxes as NameFields), the two face options and
// "次画面", with the sheet's field rows bound; the facility shown is slot 1 of section 1.
class FieldsScreen : public Form {
public:
    FieldsScreen(Prompt& prompt, Model& m, int& redisplays)
        : Form(prompt), fields_(m, prompt, {[] { return 1; }, [] { return 1; }, [&redisplays] { ++redisplays; }})
    {
        for (int kind = 0; kind <= kOutletLargeInfil; ++kind)
            for (const SheetFieldInfo& f : SheetFields::FrameFields(kind))
                if (std::find(names_.begin(), names_.end(), f.name) == names_.end()) {
                    names_.push_back(f.name);
                    kinds_.push_back(f.family == SheetFieldFamily::Name ? ControlKind::NameField
                                                                        : ControlKind::NumericField);
                }
        std::vector<ControlRow> rows;
        for (size_t i = 0; i < names_.size(); ++i) rows.push_back(Place(names_[i].c_str(), kinds_[i], i));
        rows.push_back(Place("Option3", ControlKind::OptionButton, names_.size(), "全側面底面"));
        rows.push_back(Place("Option4", ControlKind::OptionButton, names_.size() + 1, "底面"));
        rows.push_back(Place("Command21", ControlKind::CommandButton, names_.size() + 2, "次画面"));
        build(rows);
        const int lines = static_cast<int>(rows.size()) / kColumns + 1;
        setClientSize(kColumns * kBoxWidth, lines * kBoxHeight);
        bindFields(fields_.fields());
    }

protected:
    void refresh() override {}

private:
    static ControlRow Place(const char* name, ControlKind kind, size_t i, const char* caption = "")
    {
        const int col = static_cast<int>(i) % kColumns, line = static_cast<int>(i) / kColumns;
        return {name, kind, caption, {col * kBoxWidth, line * kBoxHeight, kBoxWidth - 60, kBoxHeight - 30}, "",
                kAllLayouts, static_cast<int>(i) + 1};
    }

    SheetFields fields_;
    std::deque<std::string> names_;  // the rows keep pointers into these names
    std::vector<ControlKind> kinds_;
};

class SheetFieldsForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::EnteredPond(h.m, 2, 1);
        h.m.OutletFacilityCount(1, 1) = 1;
        h.m.SectionCaseCount(1, 1) = 1;
        h.m.CircularOrificeCalc = 1;
        h.m.OutletInfilPos(1, 1, 1, 1) = kInfilPosAllAndBottom;
        h.m.OutletBL(1, 1, 1, 1) = 10;
        h.m.OutletC1(1, 1, 1, 1) = 0.6;
        h.m.OutletC2(1, 1, 1, 1) = 1.8f;
        screen = std::make_unique<FieldsScreen>(h.prompt, h.m, redisplays);
        h.open(*screen);
    }
    // Forgets what the events so far said and redisplayed.
    void fresh()
    {
        h.prompt.events.clear();
        redisplays = 0;
    }
    ScreenHarness h;
    int redisplays = 0;
    std::unique_ptr<FieldsScreen> screen;
};

TEST_F(SheetFieldsForm, AVisitKeepsTheUnroundedValue)
{
    h.m.OutletDL(1, 1, 1, 1) = 1.23456f;
    h.click("Text63");
    fresh();
    EXPECT_EQ(h.text("Text63"), " 1.235");
    h.leave();
    EXPECT_EQ(h.m.OutletDL(1, 1, 1, 1), 1.23456f);
    EXPECT_EQ(redisplays, 0);  // passed through: nothing stored, nothing to redisplay
    h.type("Text63", "1.3");
    h.leave();
    EXPECT_EQ(h.m.OutletDL(1, 1, 1, 1), 1.3f);
}

TEST_F(SheetFieldsForm, EnterRunsDownTheFrameAndOnToNextScreen)
{
    h.type("Text9", "0.4");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text10");
    h.type("Text12", "1.8");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Command21");
    h.type("Text34", "40");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text76");
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 0.4f);
}

TEST_F(SheetFieldsForm, CircularC1CodePassesEnterAndIsRefusedOnLeaving)
{
    h.type("Text16", "9.9");
    fresh();
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text17");
    EXPECT_EQ(h.messages(), std::vector<std::string>{"三重県基準は円形オリフィスには対応していません"});
    EXPECT_EQ(h.beeps(), 1);
    EXPECT_EQ(h.m.OutletC1(1, 1, 1, 1), 9.9);  // stays stored until corrected
    EXPECT_EQ(redisplays, 0);
}

TEST_F(SheetFieldsForm, LargeFacilityLengthLeadsToItsFace)
{
    h.type("Text72", "40");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Option3");
    h.m.OutletInfilPos(1, 1, 1, 1) = 3;
    h.type("Text72", "45");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Option4");
}

TEST_F(SheetFieldsForm, ARefusedValueIsNotStoredAndTheFocusGoesOn)
{
    h.type("Text37", "12");
    fresh();
    h.pressEnter();  // refused: the focus stays, the box shows the value kept
    EXPECT_EQ(h.focused(), "Text37");
    EXPECT_EQ(h.text("Text37"), "  10.000");
    h.leave();  // the declined text is gone: nothing more to tell, the focus goes where Tab sends it
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"トレンチ幅W(m)≦10の範囲の数値を入力のこと"}));
    EXPECT_EQ(h.focused(), "Text38");
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 10.0f);
    EXPECT_EQ(redisplays, 0);
}

}  // namespace
}  // namespace kelvo::gui
