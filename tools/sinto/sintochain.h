// What the screens of the design infiltration chain share: where a chain opened by an outlet sheet
// goes back to, the names of the two field tests and the captions of the buttons that lead on, back
// and to the menu.
#pragma once

#include <string>

#include "chains/screennames.h"
#include "core/model/model.h"

namespace kelvo::gui {

inline const std::string kSintoCylinderTest = "円筒型施設による現地浸透実験の場合";
inline const std::string kSintoModelTest = "モデル施設による現地浸透実験の場合";
inline const std::string kSintoNextButton = "次画面";
inline const std::string kSintoReturnButton = "戻る";
inline const std::string kSintoBackButton = "前画面";
inline const std::string kSintoMenuButton = "ﾒﾆｭｰ";

// The outlet sheet an opened chain goes back to: horyusisetu for GuidelineInfiltration 1, else
// horyusisetuSinto.
inline std::string SintoReturnSheet(const Model& m)
{
    return m.GuidelineInfiltration == kGuidelineSimpleSheet ? kOutletSheetScreen : kOutletInfilSheetScreen;
}
// Whether the chain was opened by an outlet sheet.
inline bool SintoFromSheet(const Model& m) { return m.ReturnContext == kReturnFromInfilTool; }

}  // namespace kelvo::gui
