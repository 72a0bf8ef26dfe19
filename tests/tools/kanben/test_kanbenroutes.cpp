// The simplified method's routing table: every screen's buttons with the flags they set and the
// screen they open, by kind, site, JobKind and KanbenFromHfv; the navigator route of each sets the
// same flags; which screens show "当初" and "ﾒﾆｭｰ".
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/model/runvalues.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {
namespace {

// Holds the routing functions to literal expectations. Each kCases row drives two parameterized
// tests: ContextOf turns its inputs into the lookup context, one test compares the flags and
// target KanbenRouteOf returns, the other sends that route through KanbenNavigatorRoute and
// SetNavigationValues and compares what lands in RunValues. The plain tests take what single rows
// can't show: the drain button, buttons without a route, whole walks forward and back, and the
// visibility and caption of buttons. The tests share no mutable state, so their order doesn't
// matter.
constexpr int16_t kMenuJob = kJobKanbenTool;  // JobKind 4
constexpr int16_t kOtherJob = kJobPondChain;
// 99 lies outside the flag values the table expects (-1, 0 and 1), so "not set" can't be mistaken
// for "set to 0". The menu button of Gkanshurui needs that difference: SkipToolPrint is 0 under
// kMenuJob and untouched under kOtherJob.
constexpr int kUnchanged = 99;  // the case's "flag not set"

using B = KanbenButton;

// The rows of kCases fill this by position. The inputs are all integers, so a field inserted or
// moved here would still compile and silently shift the values of every row.
struct RouteCase {
    const char* screen;
    B button;
    int16_t jobKind;
    // Decides a target too: the menu button of Ghaisui under kOtherJob returns to Gkaninp with
    // kReturnFromRoughVolume, but not with 0.
    int16_t fromHfv;
    int16_t kind;
    // Splits kind 3: from Gteigenryoff the next screen is Gkaninp for site 1 and Gkaninpoff for
    // site 2. The rows of kinds 2, 4 and 5 carry 0.
    int16_t site;
    // Matters for one pair of rows: going back from Gatomenu with kind 1 leads to Gkaninp2 when
    // this is 1 and to Gkaninp when it is 0.
    int16_t standard;
    // expected
    int skip;     // SkipToolPrint, or kUnchanged
    // Next rows expect 0 and the other buttons -1, except the back button of Gkanshurui with
    // kReturnFromRoughVolume, which must leave the flag alone.
    int navBack;  // NavBackFlag, or kUnchanged
    const char* target;
};

std::optional<int16_t> Flag(int v)
{
    // The second branch has to be a full optional: nullopt and a bare int16_t have no common type,
    // so the conditional would not compile.
    return v == kUnchanged ? std::nullopt : std::optional<int16_t>(static_cast<int16_t>(v));
}

const char* ButtonName(B b)
{
    // There is no default label, so a compiler that checks enum switches can point out a button
    // added later without a name here.
    switch (b) {
    case B::First: return "first";
    case B::Back: return "back";
    case B::Next: return "next";
    case B::Menu: return "menu";
    case B::Drain: return "drain";
    }
    return "";
}

// The order is job, fromHfv, kind, site, standard; the brace-written contexts in the tests below
// rely on the same order.
KanbenRouteContext ContextOf(const RouteCase& c) { return {c.jobKind, c.fromHfv, c.kind, c.site, c.standard}; }

// The instantiation prefixes its suite name with "Table/", which keeps the parameterized tests
// apart from the plain TESTs that also use the name KanbenRoutes.
class KanbenRoutes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(KanbenRoutes, FlagsAndTarget)
{
    const RouteCase& c = GetParam();
    const KanbenRoute r = KanbenRouteOf(c.screen, c.button, ContextOf(c));
    // Stops the case here, since comparing the flags and target of a route that doesn't exist
    // would only add follow-on failures.
    ASSERT_TRUE(r.exists);
    // Comparing optionals checks presence as well as value: a route that stored 0 where the flag
    // should stay unset fails.
    EXPECT_EQ(r.skipToolPrint, Flag(c.skip));
    EXPECT_EQ(r.navBackFlag, Flag(c.navBack));
    EXPECT_EQ(r.target, c.target);
}

// The navigator sets, for the route the screen leaves by, the flags the table gives.
TEST_P(KanbenRoutes, NavigatorRouteSetsTheSameFlags)
{
    const RouteCase& c = GetParam();
    const KanbenRoute r = KanbenRouteOf(c.screen, c.button, ContextOf(c));
    const Route route = KanbenNavigatorRoute(r);
    EXPECT_EQ(route.screen, c.target);
    RunValues v;
    // No row expects 7, so a flag still holding it was not written. For the first button of
    // Gkanshurui under kOtherJob, SkipToolPrint must stay 7 while NavBackFlag becomes -1.
    v.SkipToolPrint = 7;
    v.NavBackFlag = 7;
    // The last argument carries the job distinction: every kMenuJob row expects SkipToolPrint to
    // be written, every kOtherJob row expects it untouched.
    SetNavigationValues(v, route.kind, c.jobKind == kMenuJob);
    EXPECT_EQ(v.SkipToolPrint, c.skip == kUnchanged ? 7 : c.skip);
    EXPECT_EQ(v.NavBackFlag, c.navBack == kUnchanged ? 7 : c.navBack);
}

// Cases: screen, button, JobKind, KanbenFromHfv, kind, site, KanbenStd → SkipToolPrint, NavBackFlag, target.
const RouteCase kCases[] = {
    // the kind screen
    {"Gkanshurui", B::First, kMenuJob, 0, 1, 1, 0, 1, -1, "FileDialog"},
    {"Gkanshurui", B::First, kOtherJob, 0, 1, 1, 0, kUnchanged, -1, "FileDialog"},
    {"Gkanshurui", B::Back, kMenuJob, 0, 1, 1, 0, 1, -1, "FileDialog"},
    {"Gkanshurui", B::Back, kOtherJob, kReturnFromRoughVolume, 1, 1, 0, kUnchanged, kUnchanged, "FileDialog"},
    {"Gkanshurui", B::Next, kMenuJob, 0, 1, 1, 0, 1, 0, "Gkaninp"},
    {"Gkanshurui", B::Next, kMenuJob, 0, 2, 0, 0, 1, 0, "Gkaninp"},
    {"Gkanshurui", B::Next, kOtherJob, kReturnFromRoughVolume, 4, 0, 0, kUnchanged, 0, "Gkaninp"},
    {"Gkanshurui", B::Next, kMenuJob, 0, 3, 1, 0, 1, 0, "Gteigenryoff"},
    {"Gkanshurui", B::Next, kMenuJob, 0, 3, 2, 0, 1, 0, "Gteigenryoff"},
    {"Gkanshurui", B::Next, kMenuJob, 0, 5, 0, 0, 1, 0, "Gteigenryos"},
    {"Gkanshurui", B::Menu, kMenuJob, 0, 1, 1, 0, 0, -1, ""},
    {"Gkanshurui", B::Menu, kOtherJob, 0, 1, 1, 0, kUnchanged, -1, ""},
    // the on-site input screen
    {"Gkaninp", B::First, kMenuJob, 0, 1, 1, 0, 1, -1, "FileDialog"},
    {"Gkaninp", B::Back, kMenuJob, 0, 1, 1, 0, 1, -1, "Gkanshurui"},
    {"Gkaninp", B::Back, kMenuJob, 0, 2, 0, 0, 1, -1, "Gkanshurui"},
    {"Gkaninp", B::Back, kMenuJob, 0, 4, 0, 0, 1, -1, "Gkanshurui"},
    {"Gkaninp", B::Back, kMenuJob, 0, 3, 1, 0, 1, -1, "Gteigenryoff"},
    {"Gkaninp", B::Back, kMenuJob, 0, 5, 0, 0, 1, -1, "Gteigenryos"},
    {"Gkaninp", B::Next, kMenuJob, 0, 1, 1, 0, 1, 0, "Gatomenu"},
    {"Gkaninp", B::Next, kMenuJob, 0, 2, 0, 0, 1, 0, "Gatomenu"},
    {"Gkaninp", B::Next, kMenuJob, 0, 3, 1, 0, 1, 0, "Gatomenu"},
    {"Gkaninp", B::Next, kMenuJob, 0, 5, 0, 0, 1, 0, "Gatomenu"},
    {"Gkaninp", B::Next, kMenuJob, 0, 4, 0, 0, 1, 0, "Gteigenryo"},
    {"Gkaninp", B::Menu, kOtherJob, 0, 1, 1, 0, kUnchanged, -1, ""},
    // the reduction table (kind 4)
    {"Gteigenryo", B::First, kMenuJob, 0, 4, 0, 0, 1, -1, "FileDialog"},
    {"Gteigenryo", B::Back, kMenuJob, 0, 4, 0, 0, 1, -1, "Gkaninp"},
    {"Gteigenryo", B::Next, kMenuJob, 0, 4, 0, 0, 1, 0, "Gatomenu"},
    {"Gteigenryo", B::Menu, kMenuJob, 0, 4, 0, 0, 0, -1, ""},
    // the infiltration-facility table (kind 5)
    {"Gteigenryos", B::First, kMenuJob, 0, 5, 0, 0, 1, -1, "FileDialog"},
    {"Gteigenryos", B::Back, kMenuJob, 0, 5, 0, 0, 1, -1, "Gkanshurui"},
    {"Gteigenryos", B::Next, kMenuJob, 0, 5, 0, 0, 1, 0, "Gkaninp"},
    {"Gteigenryos", B::Menu, kMenuJob, 0, 5, 0, 0, 0, -1, ""},
    // the ponding-time screen
    {"Ghaisui", B::First, kMenuJob, 0, 1, 1, 0, 1, -1, "FileDialog"},
    {"Ghaisui", B::Back, kMenuJob, 0, 1, 1, 0, 1, -1, "Gkaninp"},
    {"Ghaisui", B::Back, kOtherJob, 0, 1, 1, 0, kUnchanged, -1, "Gkaninp"},
    {"Ghaisui", B::Menu, kMenuJob, 0, 1, 1, 0, 1, -1, "Gkaninp"},
    {"Ghaisui", B::Menu, kOtherJob, kReturnFromRoughVolume, 1, 1, 0, kUnchanged, -1, "Gkaninp"},
    {"Ghaisui", B::Menu, kOtherJob, 0, 1, 1, 0, kUnchanged, -1, ""},
    // the sub-area table (kind 3)
    {"Gteigenryoff", B::First, kMenuJob, 0, 3, 1, 0, 1, -1, "FileDialog"},
    {"Gteigenryoff", B::Back, kMenuJob, 0, 3, 1, 0, 1, -1, "Gkanshurui"},
    {"Gteigenryoff", B::Next, kMenuJob, 0, 3, 1, 0, 1, 0, "Gkaninp"},
    {"Gteigenryoff", B::Next, kMenuJob, 0, 3, 2, 0, 1, 0, "Gkaninpoff"},
    {"Gteigenryoff", B::Menu, kMenuJob, 0, 3, 1, 0, 0, -1, ""},
    // the off-site input screen and the result diagram
    {"Gkaninpoff", B::First, kMenuJob, 0, 3, 2, 0, 1, -1, "FileDialog"},
    {"Gkaninpoff", B::Back, kMenuJob, 0, 3, 2, 0, 1, -1, "Gteigenryoff"},
    {"Gkaninpoff", B::Next, kMenuJob, 0, 3, 2, 0, 1, 0, "Gkanoffgraph"},
    {"Gkaninpoff", B::Menu, kMenuJob, 0, 3, 2, 0, 0, -1, ""},
    {"Gkanoffgraph", B::Back, kMenuJob, 0, 3, 2, 0, 1, -1, "Gkaninpoff"},
    {"Gkanoffgraph", B::Next, kMenuJob, 0, 3, 2, 0, 1, 0, "Gatomenu"},
    // the print step
    {"Gatomenu", B::Back, kMenuJob, 0, 1, 1, 1, 1, -1, "Gkaninp2"},
    {"Gatomenu", B::Back, kMenuJob, 0, 1, 1, 0, 1, -1, "Gkaninp"},
    {"Gatomenu", B::Back, kMenuJob, 0, 2, 0, 0, 1, -1, "Gkaninp"},
    {"Gatomenu", B::Back, kMenuJob, 0, 3, 2, 0, 1, -1, "Gkanoffgraph"},
    {"Gatomenu", B::Back, kMenuJob, 0, 3, 1, 0, 1, -1, "Gkaninp"},
    {"Gatomenu", B::Back, kMenuJob, 0, 5, 0, 0, 1, -1, "Gkaninp"},
    {"Gatomenu", B::Back, kOtherJob, kReturnFromRoughVolume, 4, 0, 0, kUnchanged, -1, "Gteigenryo"},
    {"Gatomenu", B::First, kOtherJob, 0, 1, 1, 0, kUnchanged, -1, "FileDialog"},
    {"Gatomenu", B::Next, kMenuJob, 0, 1, 1, 0, 1, 0, "fileout"},
    {"Gatomenu", B::Next, kOtherJob, kReturnFromRoughVolume, 1, 1, 0, kUnchanged, 0, "fileout"},
    {"Gatomenu", B::Menu, kMenuJob, 0, 1, 1, 0, 0, -1, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, KanbenRoutes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                             const RouteCase& c = info.param;
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // so every input goes in. The two kOtherJob menu rows of Ghaisui
                             // differ only in the hfv part. A negative input would put a minus
                             // sign in the name and be rejected.
                             return std::string(c.screen) + "_" + ButtonName(c.button) + "_job" +
                                    std::to_string(c.jobKind) + "_hfv" + std::to_string(c.fromHfv) + "_kind" +
                                    std::to_string(c.kind) + "_site" + std::to_string(c.site) + "_std" +
                                    std::to_string(c.standard);
                         });

TEST(KanbenRoutes, DrainTimeSetsOnlyTheReturnContext)
{
    const KanbenRoute r = KanbenRouteOf("Gkaninp", B::Drain, {kMenuJob, 0, 1, 1, 0});
    EXPECT_TRUE(r.exists);
    EXPECT_EQ(r.returnContext, std::optional<int16_t>(8));
    // Under kMenuJob the other buttons do set this flag, so its absence here belongs to the drain
    // button and not to the job.
    EXPECT_EQ(r.skipToolPrint, std::nullopt);
    EXPECT_EQ(r.navBackFlag, std::nullopt);
    EXPECT_EQ(r.target, "Ghaisui");
    EXPECT_EQ(KanbenNavigatorRoute(r), Route::to("Ghaisui"));
}

TEST(KanbenRoutes, ButtonsAScreenLacksLeadNowhere)
{
    // Kind 3 with site 2 is the context in which kCases gives Gkanoffgraph its back and next
    // routes, so the missing buttons below are down to the screen, not to an unfitting kind.
    const KanbenRouteContext c{kMenuJob, 0, 3, 2, 0};
    EXPECT_FALSE(KanbenRouteOf("Gkanoffgraph", B::First, c).exists);
    EXPECT_FALSE(KanbenRouteOf("Gkanoffgraph", B::Menu, c).exists);
    EXPECT_FALSE(KanbenRouteOf("Ghaisui", B::Next, c).exists);
    EXPECT_FALSE(KanbenRouteOf("Gkanshurui", B::Drain, c).exists);
    // The button itself exists for kinds 1 to 5; kind 0 has no next screen.
    EXPECT_FALSE(KanbenRouteOf("Gkanshurui", B::Next, {kMenuJob, 0, 0, 0, 0}).exists);
    // A screen name the routing doesn't know gives a route that doesn't exist.
    EXPECT_FALSE(KanbenRouteOf("Sekkeishurui", B::Next, c).exists);
    EXPECT_EQ(KanbenRouteTarget("Gkanoffgraph", B::First, c), RouteTarget());
}

TEST(KanbenRoutes, TheForwardPathsOfEveryKind)
{
    // Following "次画面" from the kind screen until the print step.
    struct Path {
        int16_t kind, site;
        std::vector<std::string> screens;
    };
    const Path paths[] = {
        {1, 1, {"Gkanshurui", "Gkaninp", "Gatomenu"}},
        {2, 0, {"Gkanshurui", "Gkaninp", "Gatomenu"}},
        {4, 0, {"Gkanshurui", "Gkaninp", "Gteigenryo", "Gatomenu"}},
        {5, 0, {"Gkanshurui", "Gteigenryos", "Gkaninp", "Gatomenu"}},
        {3, 1, {"Gkanshurui", "Gteigenryoff", "Gkaninp", "Gatomenu"}},
        {3, 2, {"Gkanshurui", "Gteigenryoff", "Gkaninpoff", "Gkanoffgraph", "Gatomenu"}},
    };
    for (const Path& p : paths) {
        // The last value must stay 0: with 1, going back from Gatomenu for kind 1 would lead to
        // Gkaninp2 and the way back would not mirror the way forward.
        const KanbenRouteContext c{kMenuJob, 0, p.kind, p.site, 0};
        std::vector<std::string> walked{"Gkanshurui"};
        // The longest path has five screens; the bound of 10 ends a walk that circles or misses
        // Gatomenu, and the comparison after it then fails.
        while (walked.back() != "Gatomenu" && walked.size() < 10)
            walked.push_back(KanbenRouteOf(walked.back(), B::Next, c).target);
        EXPECT_EQ(walked, p.screens) << "kind " << p.kind << " site " << p.site;
        // And "前画面" from the print step returns the same way to the kind screen.
        std::vector<std::string> back{"Gatomenu"};
        while (back.back() != "Gkanshurui" && back.size() < 10)
            back.push_back(KanbenRouteOf(back.back(), B::Back, c).target);
        // The way back was collected from its end, so it is read in reverse. Kind 4 gathers
        // Gatomenu, Gteigenryo, Gkaninp, Gkanshurui, which reversed equals the forward list.
        EXPECT_EQ(std::vector<std::string>(back.rbegin(), back.rend()), p.screens) << "kind " << p.kind;
    }
}

// Being shown and having a route are separate answers: Gkaninp hides its first button under
// kMenuJob, although kCases still gives that button a route.
TEST(KanbenRoutes, FirstAndMenuShownByScreenJobAndLevelTable)
{
    struct Shown {
        const char* screen;
        int16_t job, hfv;
        bool first, menu;
        const char* menuCaption;
    };
    // Ghaisui stands apart: its menu button is always shown here, and it reads "Cancel" in the two
    // contexts where kCases sends it back to Gkaninp.
    const Shown cases[] = {
        {"Gkanshurui", kMenuJob, 0, true, true, "ﾒﾆｭｰ"},
        {"Gkanshurui", kOtherJob, kReturnFromRoughVolume, false, false, "ﾒﾆｭｰ"},
        {"Gkaninp", kMenuJob, 0, false, false, "ﾒﾆｭｰ"},
        {"Gkaninp", kOtherJob, 0, true, true, "ﾒﾆｭｰ"},
        {"Gkaninp", kOtherJob, kReturnFromRoughVolume, false, false, "ﾒﾆｭｰ"},
        {"Gteigenryo", kMenuJob, 0, false, false, "ﾒﾆｭｰ"},
        {"Gatomenu", kMenuJob, 0, false, false, "ﾒﾆｭｰ"},
        {"Gatomenu", kOtherJob, 0, true, true, "ﾒﾆｭｰ"},
        {"Ghaisui", kMenuJob, 0, false, true, "Cancel"},
        {"Ghaisui", kOtherJob, kReturnFromRoughVolume, false, true, "Cancel"},
        {"Ghaisui", kOtherJob, 0, true, true, "ﾒﾆｭｰ"},
        {"Gkanoffgraph", kOtherJob, 0, false, false, "ﾒﾆｭｰ"},
    };
    for (const Shown& s : cases) {
        // Kind and site stay at 1 even for screens outside that path, such as Gteigenryo, so the
        // differences between rows come from screen, job and hfv alone.
        const KanbenRouteContext c{s.job, s.hfv, 1, 1, 0};
        EXPECT_EQ(KanbenFirstShown(s.screen, c), s.first) << s.screen << " job " << s.job << " hfv " << s.hfv;
        EXPECT_EQ(KanbenMenuShown(s.screen, c), s.menu) << s.screen << " job " << s.job << " hfv " << s.hfv;
        // The caption is checked for hidden buttons too, so it must not depend on whether the
        // button is shown.
        EXPECT_EQ(KanbenMenuCaption(s.screen, c), s.menuCaption) << s.screen;
    }
}

}  // namespace
}  // namespace kelvo::gui
