// The routes the screens of several chains share: where "ﾒﾆｭｰ" of a pond-chain screen leads, and
// where a tool chain goes on from its start screen.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/model.h"
#include "gui/headless/route.h"

namespace kelvo::gui {

// Where "ﾒﾆｭｰ" of a screen of the pond chain leads: back to the per-pond menu when the chain was
// entered through it (first product mode, JobKind 14), else out of the chain.
Route PondChainMenuRoute(const Model& m);

// Where "次へ" leads from a tool chain's start screen (2, 5 or 7); for another kind the chain ends.
Route ToolChainNext(const Model& m);
// The screen tool chain `kind` (2, 5 or 7) goes on to from its start screen; empty for another kind.
std::string ToolChainScreen(const Model& m, int16_t kind);

}  // namespace kelvo::gui
