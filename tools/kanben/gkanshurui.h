// The simplified method's kind screen (Gkanshurui) without widgets: the five calculation kinds
// under their two standards, the on-site/off-site choice of kinds 1 and 3 (Frame2, Frame3), and the
// four ways out by the chain's routes (tools/kanben/kanbenroutes.h). The kind and site live in the
// data block (KanbenKind, KanbenSite); the screen only shows and changes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/kanben/kanbenchainscreen.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {

// Captions of the screen.
inline const std::string kKanbenKindFrame = "計算の種類";
inline const std::string kKanbenGroupInfiltration = "浸透施設等設置技術指針";
inline const std::string kKanbenGroupRegulation = "防災調節池等技術基準";
inline const std::string kKanbenKindCaptions[5] = {
    "貯留施設の単独計算",
    "浸透施設の単独計算",
    "貯留施設と浸透施設との併用計算",
    "貯留・浸透施設との併用計算（貯留・浸透施設を併用）",
    "貯留・浸透施設との併用計算（浸透施設を併用）",
};
inline const std::string kKanbenOnSiteCaption = "オンサイト";
inline const std::string kKanbenOffSiteCaption = "オフサイト";

// The option of kind k (1..5) and the site options of the two frames.
inline const std::string kKanbenKindOptions[5] = {"Option1", "Option2", "Option3", "Option4", "Option5"};

class KanbenKindChoice : public KanbenChainScreen {
public:
    // `m` must outlive the controller.
    KanbenKindChoice(Model& m, Prompt& prompt);

    // The load: first the tool's values held in the model against its screens' fields
    // (KanbenRecordValues): values a project or pond file brought that a field refuses set the
    // tool back to its defaults, told by a beep and that field's message after the file's name
    // ("'a.kel'は､" CR LF). Then a kind of 0 becomes 1 and its option is chosen with its click; "当初" and "ﾒﾆｭｰ"
    // are hidden for the level-area-volume screen (KanbenFromHfv 9).
    void load();

    // The click of kind k's option (1..5), the user's or from code: kinds 1 and 3 take site 1 when
    // it is 0 and show their site frame with the site's option chosen; kinds 2, 4 and 5 set the
    // site to 0 and hide both frames. Another value changes nothing.
    void chooseKind(int kind);
    // The click of a site option: 1 (Option6, Option8) on-site, 2 (Option7, Option9) off-site.
    void chooseSite(int site);

    // The four buttons' routes (nothing: the screen stays); where they lead now is target().
    std::optional<Route> leave(KanbenButton button);

private:
    Prompt& prompt_;
};

}  // namespace kelvo::gui
