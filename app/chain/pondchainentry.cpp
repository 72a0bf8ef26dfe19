// The pond as its input chain found it (see pondchainentry.h).
#include "app/chain/pondchainentry.h"

namespace kelvo::gui {

void PondChainEntry::begin(const Model& m) { pond_.emplace(m, m.CurStage, m.CurPond); }

void PondChainEntry::saved(const Model& m)
{
    if (pond_) pond_.emplace(m, pond_->stage(), pond_->pond());
}

void PondChainEntry::leave(Model& m)
{
    if (!pond_) return;
    pond_->restore(m);
    pond_.reset();
}

}  // namespace kelvo::gui
