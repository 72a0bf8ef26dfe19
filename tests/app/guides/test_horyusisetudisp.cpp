// The outlet help without widgets: the frame and caption it shows for a list index of the pond, and
// which ponds list the short list (the second mode's overflow ponds only).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/guides/horyusisetudisp.h"
#include "core/model/model.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

struct OutletCase {
    int n;
    bool lateral;
    bool raiseRule;
    int frame;  // -1: nothing shown
    const char* caption;
};

class OutletHelpChoiceCases : public ::testing::TestWithParam<OutletCase> {};

TEST_P(OutletHelpChoiceCases, FrameAndCaptionFollowTheListOfThePond)
{
    const OutletCase& c = GetParam();
    const auto choice = ChooseOutletHelp(c.n, c.lateral, c.raiseRule);
    if (c.frame < 0) {
        EXPECT_FALSE(choice.has_value());
        return;
    }
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(*choice, (OutletHelpChoice{c.frame, c.caption}));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OutletHelpChoiceCases,
    ::testing::Values(
        OutletCase{1, false, true, 0, "０．雨降後のｵﾘﾌｨｽ高変更(榊野市)"},  // only with the municipal rule
        OutletCase{1, false, false, -1, ""},
        OutletCase{2, false, false, 1, "１．矩形オリフィス"},
        OutletCase{3, false, false, 2, "２．円形オリフィス"},
        OutletCase{4, false, false, 3, "３．浸透(一定量差引モデル)"},
        OutletCase{5, false, true, 4, "４．ポンプ"},
        OutletCase{6, false, false, 5, "５．浸透トレンチ(貯留浸透モデル)"},
        OutletCase{7, false, false, 6, "６．穴無底(施設のない池底)"},
        OutletCase{8, false, false, 7, "７．台形オリフィス(洪水吐のみ)"},
        OutletCase{0, false, true, -1, ""},  // the heading of the list
        OutletCase{9, false, false, -1, ""},
        // a lateral-overflow pond lists four kinds: the pump third, under its own caption
        OutletCase{2, true, true, 1, "１．矩形オリフィス"},
        OutletCase{3, true, false, 2, "２．円形オリフィス"},
        OutletCase{4, true, false, 4, "３．ポンプ"},
        OutletCase{5, true, false, 6, "６．穴無底(施設のない池底)"},
        OutletCase{1, true, true, -1, ""},
        OutletCase{6, true, false, -1, ""}),
    NameCases<OutletCase>([](const OutletCase& c) { return CaseName("n", c.n, c.lateral ? "lateral" : "network", c.raiseRule ? "rule" : ""); }));

TEST(OutletHelp, OnlyTheSecondModesOverflowPondsListTheShortList)
{
    auto m = std::make_unique<Model>();
    fixture::OneStageOfPonds(*m);
    struct Case {
        int16_t type, mode;
        bool lateral;
    };
    for (const Case c : {Case{11, 1, true}, Case{12, 1, true}, Case{13, 1, false}, Case{11, 2, false}, Case{3, 1, false}}) {
        m->PondType(1, 1) = c.type;
        m->ProductMode = c.mode;
        EXPECT_EQ(IsSecondModeLateralPond(*m), c.lateral) << c.type << " " << c.mode;
    }
}

}  // namespace
}  // namespace kelvo::gui
