// The design guide windows of combined facilities without widgets (SintoDisp, SintoDisp2): which
// case each window shows, and the cases remembered while the program runs. The windows themselves
// are in sintodispform.h.
#pragma once

#include <cstdint>

namespace kelvo::gui {

// The cases last chosen in the two windows while the program runs (0 before the first choice).
// The main window keeps one and hands it to every opening.
struct GuideMemory {
    int16_t sintoCase = 0;
    int16_t sinto2Case = 0;
};

// The choice of a guide window with `cases` cases: which case is shown, remembered in `remembered`.
class GuideCases {
public:
    GuideCases(int16_t& remembered, int cases) : remembered_(remembered), cases_(cases) {}
    // The case the window selects when it loads: the remembered one, case 1 when none is.
    int caseOnLoad() const { return remembered_ >= 1 && remembered_ <= cases_ ? remembered_ : 1; }
    // A case chosen (by the user, or by the load): remembered and shown. Others are ignored.
    void choose(int kase);
    // The case whose picture is shown (0 before the load chose one).
    int shown() const { return shown_; }

private:
    int16_t& remembered_;
    int cases_;
    int shown_ = 0;
};

}  // namespace kelvo::gui
