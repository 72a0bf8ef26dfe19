// The simplified method's kind screen: new data opens on kind 1 on-site, the site survives switching
// between kinds 1 and 3 but not a kind without a site, the frames follow the kind, "当初" and "ﾒﾆｭｰ"
// hide for the level-area-volume screen, and "次画面" leads by kind.
#include <gtest/gtest.h>

#include "chains/pondchains.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tools/kanben/gkanshurui.h"

namespace kelvo::gui {
namespace {

TEST(KanbenKindChoice, NewDataOpensOnStorageAloneOnSite)
{
    Model m;
    ScriptedPrompt prompt;
    KanbenKindChoice c(m, prompt);
    c.load();
    EXPECT_EQ(m.KanbenKind, 1);
    EXPECT_EQ(m.KanbenSite, 1);
    EXPECT_TRUE(c.state().checked("Option1"));
    EXPECT_TRUE(c.state().shown("Frame2"));
    EXPECT_FALSE(c.state().shown("Frame3"));
    EXPECT_TRUE(c.state().checked("Option6"));
    EXPECT_FALSE(c.state().checked("Option7"));
    EXPECT_TRUE(c.state().shown("Command1"));
    EXPECT_TRUE(c.state().shown("Command4"));
}

TEST(KanbenKindChoice, TheSiteFollowsTheKind)
{
    struct Step {
        int kind;       // 0: a site choice instead
        int site;       // the site chosen (kind 0) or expected after the kind
        bool frame2, frame3;
    };
    // Off-site chosen under kind 1 survives kind 3 and back; kind 2 clears it, so kind 1 is on-site again.
    const Step steps[] = {
        {1, 1, true, false}, {0, 2, true, false}, {3, 2, false, true}, {1, 2, true, false},
        {2, 0, false, false}, {1, 1, true, false}, {4, 0, false, false}, {3, 1, false, true},
        {0, 2, false, true},  {5, 0, false, false}, {9, 0, false, false},
    };
    Model m;
    ScriptedPrompt prompt;
    KanbenKindChoice c(m, prompt);
    c.load();
    int kind = 1;
    for (const Step& s : steps) {
        if (s.kind == 0) {
            c.chooseSite(s.site);
        } else {
            c.chooseKind(s.kind);
            if (s.kind <= 5) kind = s.kind;
        }
        EXPECT_EQ(m.KanbenKind, kind) << "after " << s.kind;
        EXPECT_EQ(m.KanbenSite, s.site) << "after " << s.kind;
        EXPECT_EQ(c.state().shown("Frame2"), s.frame2) << "after " << s.kind;
        EXPECT_EQ(c.state().shown("Frame3"), s.frame3) << "after " << s.kind;
        EXPECT_TRUE(c.state().checked("Option" + std::to_string(kind)));
        if (s.site != 0) {
            const std::string on = s.frame2 ? "Option6" : "Option8", off = s.frame2 ? "Option7" : "Option9";
            EXPECT_EQ(c.state().checked(on), s.site == 1);
            EXPECT_EQ(c.state().checked(off), s.site == 2);
        }
    }
}

TEST(KanbenKindChoice, ALoadedKindIsShownWithItsSite)
{
    Model m;
    m.KanbenKind = 3;
    m.KanbenSite = 2;
    ScriptedPrompt prompt;
    KanbenKindChoice c(m, prompt);
    c.load();
    EXPECT_TRUE(c.state().checked("Option3"));
    EXPECT_TRUE(c.state().shown("Frame3"));
    EXPECT_TRUE(c.state().checked("Option9"));
    EXPECT_EQ(m.KanbenSite, 2);
}

TEST(KanbenKindChoice, LevelTableHidesFirstAndMenuAndKeepsTheBackFlag)
{
    Model m;
    m.KanbenFromHfv = kReturnFromRoughVolume;
    ScriptedPrompt prompt;
    KanbenKindChoice c(m, prompt);
    c.load();
    EXPECT_FALSE(c.state().shown("Command1"));
    EXPECT_FALSE(c.state().shown("Command4"));
    // "前画面" is a named route that leaves NavBackFlag as it is.
    EXPECT_EQ(c.leave(KanbenButton::Back), Route::to(kFileDialogScreen));
}

TEST(KanbenKindChoice, NextLeadsByKind)
{
    const std::pair<int, const char*> cases[] = {
        {1, "Gkaninp"}, {2, "Gkaninp"}, {3, "Gteigenryoff"}, {4, "Gkaninp"}, {5, "Gteigenryos"}};
    for (const auto& [kind, screen] : cases) {
        Model m;
        m.JobKind = kJobKanbenTool;
        ScriptedPrompt prompt;
        KanbenKindChoice c(m, prompt);
        c.load();
        c.chooseKind(kind);
        EXPECT_EQ(c.target(KanbenButton::Next), RouteTarget(screen)) << kind;
        EXPECT_EQ(c.leave(KanbenButton::Next), Route::next(screen)) << kind;
    }
    Model m;
    ScriptedPrompt prompt;
    KanbenKindChoice c(m, prompt);
    c.load();
    EXPECT_EQ(c.leave(KanbenButton::First), Route::first(kFileDialogScreen));
    EXPECT_EQ(c.leave(KanbenButton::Back), Route::first(kFileDialogScreen));
    EXPECT_EQ(c.leave(KanbenButton::Menu), Route::menu());
}

}  // namespace
}  // namespace kelvo::gui
