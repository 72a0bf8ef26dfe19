// The routes of the simplified method's chain: for each screen of the chain and each of its
// navigation buttons, which screen opens next and what the button does to SkipToolPrint,
// NavBackFlag and ReturnContext, decided from JobKind, KanbenFromHfv, the kind, the site and the
// special standard. Also which screens show "当初" and "ﾒﾆｭｰ". No widgets: the screens ask these
// functions and leave by the navigator route KanbenNavigatorRoute gives.
//
// The common form of a button: SkipToolPrint is set only while the tool runs from the tools menu
// (JobKind 4): 1 when the user moves on within the tool, 0 for "ﾒﾆｭｰ"; NavBackFlag is -1 for "当初",
// "前画面", "戻る" and "ﾒﾆｭｰ", 0 for "次画面". The exceptions: "前画面" of the kind screen leaves
// NavBackFlag alone when the tool runs for the level-area-volume screen, "排水時間の算定へ" sets only
// ReturnContext 8, "ﾒﾆｭｰ"/"Cancel" of the ponding-time screen sets SkipToolPrint 1 (not 0).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "chains/pondchains.h"
#include "gui/headless/route.h"

namespace kelvo::gui {

// JobKind of the simplified method started from the tools menu: kJobKanbenTool (chains/pondchains.h).

// The captions of the navigation buttons.
inline const std::string kKanbenFirstCaption = "当初";
inline const std::string kKanbenBackCaption = "前画面";
inline const std::string kKanbenNextCaption = "次画面";
inline const std::string kKanbenMenuCaption = "ﾒﾆｭｰ";
inline const std::string kKanbenReturnCaption = "戻る";
inline const std::string kKanbenCancelCaption = "Cancel";

// The navigation buttons of the chain's screens.
enum class KanbenButton {
    First,  // "当初" (Command1; Command3 on Gatomenu)
    Back,   // "前画面" (Command20; "戻る" on Ghaisui)
    Next,   // "次画面" (Command21)
    Menu,   // "ﾒﾆｭｰ" (Command4; "Cancel" on Ghaisui)
    Drain,  // "排水時間の算定へ" (Command6 of Gkaninp)
};

// What the route depends on.
struct KanbenRouteContext {
    int16_t jobKind = 0;    // JobKind (kJobKanbenTool: from the tools menu)
    int16_t fromHfv = 0;    // KanbenFromHfv (9: for the level-area-volume screen)
    int16_t kind = 0;       // KanbenKind 1..5
    int16_t site = 0;       // KanbenSite 1 on-site, 2 off-site
    int16_t standard = 0;   // KanbenStd (1: the prefectural guideline, Gkaninp2)
};

// A button's route: the values it sets (nothing: unchanged) and the screen it opens ("" none: the
// chain ends and the window that started the tool shows again). `exists` is false for a button the
// screen does not have, or a kind that leads nowhere from "次画面" (the screen then stays).
struct KanbenRoute {
    bool exists = false;
    std::optional<int16_t> skipToolPrint;
    std::optional<int16_t> navBackFlag;
    std::optional<int16_t> returnContext;
    std::string target;

    bool operator==(const KanbenRoute&) const = default;
};

// The route of `button` on the chain's screen `screen` (its registered name) in context `c`.
KanbenRoute KanbenRouteOf(const std::string& screen, KanbenButton button, const KanbenRouteContext& c);

// The navigator's route that sets the flags of `r` when the navigator leaves the screen by it in a
// chain whose `tool` flag is (JobKind == 4): Next for NavBackFlag 0, Back (or First to the start
// screen) for -1 with a screen, Menu for -1 without, Goto when NavBackFlag stays.
Route KanbenNavigatorRoute(const KanbenRoute& r);

// Where a button leads, told without side effects (the screens the route needs).
RouteTarget KanbenRouteTarget(const std::string& screen, KanbenButton button, const KanbenRouteContext& c);

// Whether `screen` shows "当初" and "ﾒﾆｭｰ": the kind screen hides both for the level-area-volume
// screen; the input, table and print-step screens also while the tool runs from the tools menu; the
// ponding-time screen hides "当初" alike and keeps Command4 as "Cancel"; the result diagram has
// neither.
bool KanbenFirstShown(const std::string& screen, const KanbenRouteContext& c);
bool KanbenMenuShown(const std::string& screen, const KanbenRouteContext& c);
// The caption of Command4 of `screen` ("Cancel" on the ponding-time screen while "当初" is hidden).
std::string KanbenMenuCaption(const std::string& screen, const KanbenRouteContext& c);

}  // namespace kelvo::gui
