// The unit design infiltration calculation's driver and output stage (see teikeisan.h); the
// blocks of the facility families are in tanitrench.cpp, tanibasin.cpp, tanilarge.cpp and
// tanipond.cpp.
#include "tools/unitinfil/teikeisan.h"

#include <array>
#include <cmath>

#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "tools/common/toolfinite.h"
#include "tools/unitinfil/unitinfiltexts.h"

namespace kelvo {

namespace {

// pi of the storage formulas, as the guideline's worked examples take it.
constexpr double kStoragePi = 3.14;
constexpr double kPercent = 100;
constexpr const char* kStorageMask = "##0.000";
constexpr const char* kPorosityMask = "0.000";
constexpr const char* kQoCellMask = "##0.000";
constexpr const char* kUnitCellMask = "#####0.000";

std::string S(float v) { return TaniNum(v, kStorageMask); }

// 1. Every result of the 30 cells cleared; TaniQoText stays (it is read only where Qo > 0).
void ClearResults(UsuiTaniTool& t)
{
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) {
            t.TaniQo(k, p) = 0;
            t.TaniBodyStorage(k, p) = 0;
            t.TaniVoidStorage(k, p) = 0;
            t.TaniUnitStorage(k, p) = 0;
            t.TaniKf(k, p) = 0;
            t.TaniKfText(k, p).clear();
            t.TaniAlphaText(k, p).clear();
            t.TaniBetaText(k, p).clear();
        }
}

// The first result of a cell that is not a finite number, named by its facility and position.
std::optional<std::string> FirstNonFiniteTaniResult(const UsuiTaniTool& t)
{
    static constexpr std::array<const char*, 5> kResults = {"比浸透量Kf", "単位設計浸透量Qo", "本体貯留量",
                                                          "空隙貯留量", "単位貯留量"};
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= TaniPositionCount(k); ++p) {
            const std::array<double, 5> values = {t.TaniKf(k, p), t.TaniQo(k, p), t.TaniBodyStorage(k, p),
                                                  t.TaniVoidStorage(k, p), t.TaniUnitStorage(k, p)};
            for (std::size_t r = 0; r < values.size(); ++r) {
                if (std::isfinite(values[r])) continue;
                const std::size_t kind = static_cast<std::size_t>(k - 1), position = static_cast<std::size_t>(p - 1);
                return kTaniKindOptions.at(kind) + "(" + kTaniPositionNames.at(position) + ")の" + kResults.at(r);
            }
        }
    return std::nullopt;
}

// 4. Qo = R3(Ko × Kf × Cw × Cm), multiplied in this order, for all 30 cells.
void UnitInfiltration(UsuiTaniTool& t)
{
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) {
            const float ko = t.TaniKo(k, p), kf = t.TaniKf(k, p), cw = t.TaniCw(k, p), cm = t.TaniCm(k, p);
            const float qo = static_cast<float>(TaniR3(static_cast<double>(ko) * kf * cw * cm));
            t.TaniQo(k, p) = qo;
            if (qo > 0)
                t.TaniQoText(k, p) = " Qo=" + TaniNum(ko, "##0.0000") + "×" + TaniNum(kf, "#0.000") + "×" +
                                     TaniNum(cw, "0.000") + "×" + TaniNum(cm, "0.000") + "=" +
                                     TaniNum(qo, "##0.000");
        }
}

// 6. Body storage (the inner pipe) of kinds 1 to 3 where the pipe diameter is above 0:
// (R/2)^2 × pi per metre of trench, × D2 per basin.
void BodyStorage(UsuiTaniTool& t, int k, int p, TaniListCell& cell)
{
    if (k > kTaniRectangle) return;
    const float r = t.TaniR1(k, p);
    if (!(r > 0)) return;
    const double area = (static_cast<double>(r) / 2) * (static_cast<double>(r) / 2) * kStoragePi;
    if (k == kTaniTrench) {
        const float body = static_cast<float>(TaniR3(area));
        t.TaniBodyStorage(k, p) = body;
        cell.body = "3.14×(" + S(r) + "/2)^2×1.0=" + S(body);
        return;
    }
    const float d2 = t.TaniD2(k, p);
    const float body = static_cast<float>(TaniR3(area * d2));
    t.TaniBodyStorage(k, p) = body;
    cell.body = "3.14×(" + S(r) + "/2)^2×" + S(d2) + "=" + S(body);
}

// 7. Void storage of the fill: where the kind's inputs are above 0 (and, for the trench and the
// cylindrical basin, the body storage is 0 or more; for the rectangular basin above 0).
void VoidStorage(UsuiTaniTool& t, int k, int p, TaniListCell& cell)
{
    const float w = t.TaniW(k, p), l = t.TaniL(k, p), d = t.TaniD(k, p), n = t.TaniPorosity(k, p);
    const float body = t.TaniBodyStorage(k, p);
    const float share = n / static_cast<float>(kPercent);  // the porosity as the text shows it
    const std::string tp = TaniNum(share, kPorosityMask);
    double v = 0;
    std::string text;
    switch (k) {
    case kTaniTrench:
        if (!(w > 0 && d > 0 && n > 0 && body >= 0)) return;
        v = (static_cast<double>(w) * d - body) * n / kPercent;
        text = "(" + S(w) + "×" + S(d) + "×1.0-" + S(body) + ")×" + tp + "=";
        break;
    case kTaniCylinder:
        if (!(w > 0 && d > 0 && n > 0 && body >= 0)) return;
        v = (static_cast<double>(w) * kStoragePi * w / 4 * d - body) * n / kPercent;
        text = "(3.14×" + S(w) + "×" + S(w) + "/4×" + S(d) + "-" + S(body) + ")×" + tp + "=";
        break;
    case kTaniRectangle:
        if (!(w > 0 && l > 0 && d > 0 && n > 0 && body > 0)) return;
        v = (static_cast<double>(w) * l * d - body) * n / kPercent;
        text = "(" + S(w) + "×" + S(l) + "×" + S(d) + "-" + S(body) + ")×" + tp + "=";
        break;
    case kTaniLarge:
        if (!(w > 0 && l > 0 && d > 0 && n > 0)) return;
        v = static_cast<double>(w) * l * d * n / kPercent;
        text = S(w) + "×" + S(l) + "×" + S(d) + "×" + tp + "=";
        break;
    case kTaniPond:  // TaniW is the water-surface area S2, TaniL the bottom area S1
        if (!(w > 0 && l > 0 && d > 0 && n > 0)) return;
        v = (static_cast<double>(l) + w) / 2 * d * n / kPercent;
        text = "(" + S(l) + "+" + S(w) + ")/2×" + S(d) + "×" + tp + "=";
        break;
    case kTaniPavement:  // TaniW the surface layer, TaniD the base course
        if (!(w > 0 && d > 0 && n > 0)) return;
        v = (static_cast<double>(d) + w) * n / kPercent;
        text = "(" + S(d) + "+" + S(w) + ")×" + tp + "=";
        break;
    default:
        return;
    }
    const float voids = static_cast<float>(TaniR3(v));
    t.TaniVoidStorage(k, p) = voids;
    cell.voids = text + S(voids);
}

}  // namespace

int TaniPositionCount(int kind)
{
    static constexpr std::array<int, kTaniKinds> kCounts = {5, 3, 3, 3, 1, 1};
    return kind >= 1 && kind <= kTaniKinds ? kCounts[static_cast<std::size_t>(kind - 1)] : 0;
}

double TaniR3(double x) { return Round5001To3(x); }

std::string TaniNum(float value, std::string_view mask) { return VbFormat(value, mask); }
std::string TaniNum(double value, std::string_view mask) { return VbFormat(value, mask); }

TaniLists teikeisan(UsuiTaniTool& t)
{
    ClearResults(t);
    // 2. The sixteen blocks, always all of them and in combination order.
    TaniTrenchBlock(t);
    TaniCylinderBlock(t);
    TaniRectangleBlock(t);
    TaniLargeBlock(t);
    TaniPondBlock(t);
    TaniPavementBlock(t);

    UnitInfiltration(t);
    TaniLists lists;
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= TaniPositionCount(k); ++p) {
            TaniListCell& cell = lists.at(k, p);
            // 5. The Qo cell.
            if (t.TaniQo(k, p) > 0) cell.qo = FormatR(t.TaniQo(k, p), kQoCellMask);
            BodyStorage(t, k, p, cell);
            VoidStorage(t, k, p, cell);
            // 8. Unit storage: their plain sum.
            const float unit = t.TaniBodyStorage(k, p) + t.TaniVoidStorage(k, p);
            t.TaniUnitStorage(k, p) = unit;
            if (unit > 0) cell.unit = FormatR(unit, kUnitCellMask);
        }
    // 9. Every result a number, or none at all: the first that is not is told, nothing is kept
    if (const auto bad = FirstNonFiniteTaniResult(t)) {
        ClearResults(t);
        for (int k = 1; k <= kTaniKinds; ++k)
            for (int p = 1; p <= kTaniPositions; ++p) t.TaniQoText(k, p).clear();
        TaniLists none;
        none.refusal = NonFiniteResultMessage(*bad);
        return none;
    }
    return lists;
}

}  // namespace kelvo
