// The infiltration pond and permeable pavement blocks of teikeisan: Kf = (0.014·D + 1.287)·β for
// the pond, 0.014·(surface layer + base course) + 1.287 for the pavement (no α, no β).
#include <string>

#include "tools/unitinfil/teikeisan.h"
#include "tools/unitinfil/unitinfiltexts.h"

namespace kelvo {

namespace {

constexpr const char* kMask = "#0.000";
std::string N(float v) { return TaniNum(v, kMask); }
std::string N(double v) { return TaniNum(v, kMask); }

}  // namespace

void TaniPondBlock(UsuiTaniTool& t)
{
    constexpr int k = kTaniPond, p = 1;
    const float d = t.TaniD(k, p), h = t.TaniH(k, p);
    const double base = 0.014 * d + 1.287;
    double beta = 1;
    if (!(h > 0)) {
        t.TaniBetaText(k, p) = kTaniBetaOne;
    } else if (d > 0) {
        // β = (D + h) / D
        beta = TaniR3((static_cast<double>(d) + h) / d);
        t.TaniBetaText(k, p) = kTaniBetaHead + "{(" + N(d) + "+" + N(h) + ")/" + N(d) + "}=" + N(beta);
    }
    const float kf = static_cast<float>(TaniR3(base * beta));
    t.TaniKf(k, p) = kf;
    t.TaniKfText(k, p) = " Kf={0.014×" + N(d) + "+1.287}×β=" + N(kf);
}

void TaniPavementBlock(UsuiTaniTool& t)
{
    constexpr int k = kTaniPavement, p = 1;
    // TaniW holds the surface layer, TaniD the base course (m).
    const float surface = t.TaniW(k, p), course = t.TaniD(k, p);
    const float kf = static_cast<float>(TaniR3((static_cast<double>(surface) + course) * 0.014 + 1.287));
    t.TaniKf(k, p) = kf;
    t.TaniKfText(k, p) = " Kf=0.014×(" + N(surface) + "+" + N(course) + ")+1.287=" + N(kf);
}

}  // namespace kelvo
