// The simplified method's kind screen window (see gkanshuruiform.h).
#include "tools/kanben/gkanshuruiform.h"

#include "chains/screennames.h"
#include "gui/optiongroup.h"
#include "tools/kanben/kanbenscreencommon.h"

namespace kelvo::gui {

namespace {

// Presents the kinds and site choices as option buttons over a controller that holds the rules. A
// click goes to the controller, which changes the model and its own screen state, and refresh()
// carries that state back to the controls. The constructor depends on its order: the controls are
// built, then grouped and wired, and after that the controller loads and the window is refreshed.
constexpr int kClientWidth = 10800, kClientHeight = 9720;
constexpr int kNavTop = 8760, kNavWidth = 855, kNavHeight = 615, kNavStep = 960;
// The right button starts at 10800 - 240 - 855 = 9705; the others follow leftwards in steps of
// 960, at 8745, 7785 and 6825, with gaps of 105.
constexpr int kNavRight = kClientWidth - 240 - kNavWidth;
// Inside Frame1: the kinds' options and the site frames beside kinds 1 and 3.
constexpr int kOptionLeft = 480, kOptionHeight = 330, kShortOption = 4200, kLongOption = 9360;
// The site frames start 240 to the right of the short options, which end at 480 + 4200 = 4680.
// Their right edge, 4920 + 4920 = 9840, is also that of the long options (480 + 9360).
constexpr int kSiteLeft = 4920, kSiteWidth = 4920, kSiteHeight = 660, kSiteOptionWidth = 2000;

// The rows point into the caption strings through c_str(), so the table is filled at start-up and
// cannot be constexpr like the numbers above.
const ControlRow kControls[] = {
    {"Frame1", ControlKind::Frame, kKanbenKindFrame.c_str(), {360, 480, 10080, 5280}},
    {"Label1", ControlKind::Label, kKanbenGroupInfiltration.c_str(), {240, 390, 3600, 300}, "Frame1"},
    {"Option1", ControlKind::OptionButton, kKanbenKindCaptions[0].c_str(), {kOptionLeft, 780, kShortOption, kOptionHeight},
     "Frame1", kAllLayouts, 0},
    {"Frame2", ControlKind::Frame, "", {kSiteLeft, 600, kSiteWidth, kSiteHeight}, "Frame1"},
    {"Option6", ControlKind::OptionButton, kKanbenOnSiteCaption.c_str(), {240, 270, kSiteOptionWidth, 300}, "Frame2"},
    {"Option7", ControlKind::OptionButton, kKanbenOffSiteCaption.c_str(), {2520, 270, kSiteOptionWidth, 300}, "Frame2"},
    {"Option2", ControlKind::OptionButton, kKanbenKindCaptions[1].c_str(), {kOptionLeft, 1560, kShortOption, kOptionHeight},
     "Frame1", kAllLayouts, 1},
    {"Option3", ControlKind::OptionButton, kKanbenKindCaptions[2].c_str(), {kOptionLeft, 2340, kShortOption, kOptionHeight},
     "Frame1", kAllLayouts, 2},
    {"Frame3", ControlKind::Frame, "", {kSiteLeft, 2160, kSiteWidth, kSiteHeight}, "Frame1"},
    {"Option8", ControlKind::OptionButton, kKanbenOnSiteCaption.c_str(), {240, 270, kSiteOptionWidth, 300}, "Frame3"},
    {"Option9", ControlKind::OptionButton, kKanbenOffSiteCaption.c_str(), {2520, 270, kSiteOptionWidth, 300}, "Frame3"},
    {"Label2", ControlKind::Label, kKanbenGroupRegulation.c_str(), {240, 3300, 3600, 300}, "Frame1"},
    {"Option4", ControlKind::OptionButton, kKanbenKindCaptions[3].c_str(), {kOptionLeft, 3720, kLongOption, kOptionHeight},
     "Frame1", kAllLayouts, 3},
    {"Option5", ControlKind::OptionButton, kKanbenKindCaptions[4].c_str(), {kOptionLeft, 4500, kLongOption, kOptionHeight},
     "Frame1"},
    {"Command1", ControlKind::CommandButton, kKanbenFirstCaption.c_str(),
     {kNavRight - 3 * kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 7},
    {"Command4", ControlKind::CommandButton, kKanbenMenuCaption.c_str(),
     {kNavRight - 2 * kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 6},
    {"Command20", ControlKind::CommandButton, kKanbenBackCaption.c_str(),
     {kNavRight - kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 5},
    {"Command21", ControlKind::CommandButton, kKanbenNextCaption.c_str(), {kNavRight, kNavTop, kNavWidth, kNavHeight}, "",
     kAllLayouts, 4},
};

}  // namespace

KanbenKindForm::KanbenKindForm(KanbenKindChoice& choice, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), choice_(choice)
{
    OpenKanbenWindow(*this, exit, kKanbenKindScreen, choice_.model());
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);

    // The option's click runs for the mouse and for the keyboard alike (arrow keys and the space
    // bar click the option they reach).
    OptionGroup& kinds = optionGroup(
        {{"Option1", 1}, {"Option2", 2}, {"Option3", 3}, {"Option4", 4}, {"Option5", 5}});
    onChoice(kinds, [this](int v) { choice_.chooseKind(v); });
    // The two site pairs are separate groups that report the same values to chooseSite(), which
    // checks both pairs. A click on Option9 gives 2 and checks Option7 as well, so a change from
    // kind 3 to kind 1 still shows off-site.
    OptionGroup& site = optionGroup({{"Option6", 1}, {"Option7", 2}});
    onChoice(site, [this](int v) { choice_.chooseSite(v); });
    OptionGroup& combinedSite = optionGroup({{"Option8", 1}, {"Option9", 2}});
    onChoice(combinedSite, [this](int v) { choice_.chooseSite(v); });

    WireKanbenWays(*this, choice_, false);

    // load() works on the model and the controller's state, not on the widgets, so refreshForm()
    // has to follow it before the window shows the loaded choice.
    choice_.load();
    refreshForm();
    centre();
}

void KanbenKindForm::refresh() { apply(choice_.state()); }

}  // namespace kelvo::gui
