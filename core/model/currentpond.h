// CurrentPondScope: keeps the current pond (CurStage, CurPond) of a model for the length of a
// scope. Code that moves the current pond to work on other ponds (a save, a calculation over the
// network) holds one, so the pond the user was working on comes back however the scope is left,
// also when an exception passes through it.
#pragma once

#include <cstdint>

#include "core/model/projectvalues.h"

namespace kelvo {

class CurrentPondScope {
public:
    // Remembers the current pond of `m` (a Model or any of its parts holding the pond pair).
    [[nodiscard]] explicit CurrentPondScope(NetworkDims& m) : m_(m), stage_(m.CurStage), pond_(m.CurPond) {}
    // Remembers the current pond and then makes (stage, pond) current.
    [[nodiscard]] CurrentPondScope(NetworkDims& m, int16_t stage, int16_t pond) : CurrentPondScope(m)
    {
        m.CurStage = stage;
        m.CurPond = pond;
    }
    // Puts the remembered pond back.
    ~CurrentPondScope() { restore(); }

    // Puts the remembered pond back now (the scope's end does so again).
    void restore()
    {
        m_.CurStage = stage_;
        m_.CurPond = pond_;
    }

    int16_t savedStage() const { return stage_; }
    int16_t savedPond() const { return pond_; }

    CurrentPondScope(const CurrentPondScope&) = delete;
    CurrentPondScope& operator=(const CurrentPondScope&) = delete;

private:
    NetworkDims& m_;
    int16_t stage_;
    int16_t pond_;
};

}  // namespace kelvo
