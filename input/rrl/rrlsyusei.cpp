// The modified RRL runoff-conditions screen's rules (see rrlsyusei.h).
#include "input/rrl/rrlsyusei.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "core/calc/rrlcurve.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

namespace {

constexpr std::string_view kMaskConstant = "##0.000";
constexpr std::string_view kMaskValue = "#####0.000";
constexpr std::string_view kMaskTime = "#########0";
constexpr int kCharsConstant = 8;
constexpr float kDefaultK = 0.522f, kDefaultN = 0.7f, kDefaultS1Full = 7;

// Makes a stored count usable as a row limit: NaN and infinity give 0, and clamping before the
// cast keeps the conversion defined. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives
// 4; 60 gives 50.
int RoundedCount(double v)
{
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(RoundHalfEven(v), 0.0, 50.0));
}

}  // namespace

// Walks the grid like lines of text: (3, 1) goes to (3, 2), that to (4, 1), and (49, 2) wraps
// round to (1, 1).
std::pair<int, int> RrlRowsEnterMove(int row, int col)
{
    if (col == 1) return {row, 2};
    return {row >= kRrlGridDataRows ? 1 : row + 1, 1};
}

std::pair<int, int> RrlBandsEnterMove(int row) { return {row >= kRrlGridDataRows ? 1 : row + 1, 2}; }

RrlConditions::RrlConditions(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// Returns an empty string so that an Enter handler can report the message and name no next field
// in one statement.
std::string RrlConditions::refuse(const std::string& message)
{
    prompt_.refuse(message);
    return {};
}

void RrlConditions::fieldText(const char* name, double value)
{
    state_.setText(name, RightAlignText(FormatR(value, kMaskConstant), kCharsConstant));
}

// RRLkeisan on every change: the table stored with the pond is that of the values shown. Without
// a usable K and N (Q^N at Q = 0) the stored table stays as it was.
void RrlConditions::rebuild()
{
    // rowText reads this count to tell blank rows from entered ones, so it is renewed even when
    // the table is not.
    m_.RrlS2Count(st(), p()) = static_cast<float>(CountRrlUserRows(m_, st(), p()));
    if (m_.RrlK(st(), p()) > 0 && m_.RrlN(st(), p()) > 0) StoreRrlCurve(m_, st(), p());
    // Raised even if the table was left alone: graphPoints then returns nothing, and the repaint
    // clears the old curves.
    graph_ = true;
}

void RrlConditions::load()
{
    const int s = st(), q = p();
    state_ = ScreenState();
    state_.setText("Label1_1", kRrlConditionsTitle);
    // 0 counts as not entered. The defaults go into the model itself, and before rebuild, so the
    // first table is already built with them.
    if (m_.RrlK(s, q) == 0) m_.RrlK(s, q) = kDefaultK;
    if (m_.RrlN(s, q) == 0) m_.RrlN(s, q) = kDefaultN;
    if (m_.RrlS1Full(s, q) == 0) m_.RrlS1Full(s, q) = kDefaultS1Full;
    fieldText("Text1", m_.RrlK(s, q));
    fieldText("Text2", m_.RrlN(s, q));
    fieldText("Text3", m_.RrlS1Full(s, q));
    // the bands: t / Δt (the basin screen keeps it within 1..49), band k ends at k Δt
    const float dt = m_.DeltaT;
    // With t = 10 and Δt = 3 the stored count is 3.33; the loop rounds it to 3 and sets the times
    // 3, 6 and 9. Times of later bands are not cleared, but bandText hides them by the count. Δt =
    // 0 gives no bands instead of a division by zero.
    const float count = dt != 0 ? m_.ArrivalTime(s, q) / dt : 0.0f;
    m_.RrlBandCount(s, q).set(count);
    float time = 0;
    for (int k = 1; k <= std::min(RoundedCount(count), kRrlGridDataRows); ++k) {
        time += dt;
        m_.RrlBandTime(s, q, k) = time;
    }
    rebuild();
    fill_ = true;
}

FieldRows RrlConditions::fields()
{
    auto here = [this] { return std::array{st(), p()}; };
    struct Constant {
        const char* name;
        PondTable<float>* table;
        const FieldRange* range;
        const char* next;
    };
    const Constant constants[] = {{"Text1", &m_.RrlK, &kRrlKRange, "Text2"},
                          {"Text2", &m_.RrlN, &kRrlNRange, "Text3"},
                          {"Text3", &m_.RrlS1Full, &kRrlS1FullRange, "fa"}};
    FieldRows rows;
    for (const Constant& sp : constants) {
        NumericRule rule{std::string(kMaskConstant)};
        rule.setTypingLimit(kCharsConstant);
        // The handlers outlive this function and its constants array, so they capture copies of
        // these pointers rather than sp.
        PondTable<float>* table = sp.table;
        const FieldRange* range = sp.range;
        const char* name = sp.name;
        const std::string next = sp.next;
        auto valid = [this, table, range] { return range->holds((*table)(st(), p())); };
        // Enter checks first and rebuilds only with a value in range; leaving the field rebuilds
        // first and reports afterwards. Neither handler restores a former value, so next() has to
        // test all three constants again.
        rows.push_back(FieldRow(name, rule, BindCell(*table, here))
                           .onFocus([this, table, name] { fieldText(name, (*table)(st(), p())); })
                           .onEnter([this, valid, range, next] {
                               if (!valid()) return refuse(std::string(range->message));
                               rebuild();
                               if (next == "fa") fill_ = true;
                               return next;
                           })
                           .onLeft([this, table, name, valid, range] {
                               fieldText(name, (*table)(st(), p()));
                               rebuild();
                               if (!valid()) refuse(std::string(range->message));
                           })
                           .refocusOnRefusal(false));
    }
    return rows;
}

std::string RrlConditions::rowText(int row, int col) const
{
    const float v = col == 1 ? m_.RrlS2Q(st(), p(), row) : m_.RrlS2(st(), p(), row);
    // Both conditions are needed: a zero inside the counted rows is shown as a number, and a value
    // entered beyond them stays visible.
    if (row > RoundedCount(m_.RrlS2Count(st(), p())) && v == 0) return {};
    return FormatR(v, kMaskValue);
}

std::string RrlConditions::bandText(int row, int col) const
{
    if (row > RoundedCount(m_.RrlBandCount(st(), p()).num())) return {};
    if (col == 1) return FormatR(m_.RrlBandTime(st(), p(), row), kMaskTime);
    return FormatR(m_.RrlBandArea(st(), p(), row), kMaskValue);
}

std::optional<std::string> RrlConditions::storeRow(int row, int col, const std::string& text)
{
    if (row < 1 || row > kRrlGridDataRows || (col != 1 && col != 2)) return std::nullopt;
    const float v = static_cast<float>(Val(text));
    if (col == 1) {
        // an eleventh Q beside the base points has no room in the table
        std::vector<RrlUserRow> rows;
        // The new Q is tried in a copy, and the model is written only after it passes. With 3
        // counted rows and an edit in row 5, rows 1 to 5 are gathered, so the edited row is part
        // of the test.
        const int last = std::max(CountRrlUserRows(m_, st(), p()), row);
        for (int j = 1; j <= last; ++j)
            rows.push_back({j == row ? v : m_.RrlS2Q(st(), p(), j), m_.RrlS2(st(), p(), j)});
        if (RrlAddedPoints(rows) > kRrlCurveMaxAdded) {
            refuse(kRrlTableFullMessage);
            return std::nullopt;
        }
        m_.RrlS2Q(st(), p(), row) = v;
    } else {
        m_.RrlS2(st(), p(), row) = v;
    }
    rebuild();
    return FormatR(v, kMaskValue);
}

// Stores the area alone, with no rebuild and no request for a fill, so the caller has to put the
// returned text into the cell.
std::string RrlConditions::storeBand(int row, const std::string& text)
{
    if (row < 1 || row > kRrlGridDataRows) return {};
    const float v = static_cast<float>(Val(text));
    m_.RrlBandArea(st(), p(), row) = v;
    return FormatR(v, kMaskValue);
}

void RrlConditions::rowsChanged()
{
    rebuild();
    fill_ = true;
}

std::vector<report::SqPoint> RrlConditions::graphPoints() const
{
    std::vector<report::SqPoint> points;
    // The negated test makes NaN count as unusable too. The table kept from earlier values is then
    // not drawn.
    if (!(m_.RrlK(st(), p()) > 0 && m_.RrlN(st(), p()) > 0)) return points;
    const int n = std::clamp(static_cast<int>(m_.RrlCurveCount(st(), p())), 0, kRrlCurveMaxPoints);
    for (int i = 1; i <= n; ++i)
        points.push_back({m_.RrlCurveQ(st(), p(), i), m_.RrlCurveS(st(), p(), i, 1), m_.RrlCurveS(st(), p(), i, 2),
                          m_.RrlCurveS(st(), p(), i, 3)});
    return points;
}

void RrlConditions::showGraph() { rebuild(); }

std::optional<Route> RrlConditions::next()
{
    const int s = st(), q = p();
    // The comma runs refuse for its message and then returns nullopt, so the caller gets no route.
    if (!kRrlKRange.holds(m_.RrlK(s, q))) return refuse(std::string(kRrlKRange.message)), std::nullopt;
    if (!kRrlNRange.holds(m_.RrlN(s, q))) return refuse(std::string(kRrlNRange.message)), std::nullopt;
    if (!kRrlS1FullRange.holds(m_.RrlS1Full(s, q)))
        return refuse(std::string(kRrlS1FullRange.message)), std::nullopt;
    rebuild();
    const RouteTarget target = nextTarget();
    // An empty target ends the chain here; calling front() on it would be undefined.
    if (target.screens.empty()) return Route::done();
    return Route::next(target.screens.front());
}

RouteTarget RrlConditions::nextTarget() const
{
    const int16_t cls = m_.NodeClass;
    if (cls == kFacilityClassInfilType || cls == kFacilityClassNone)
        return m_.JobKind == kJobPondChain ? RouteTarget(kSaveStepScreen) : RouteTarget();
    return m_.GuidelineInfiltration == kGuidelineSimpleSheet ? kOutletSheetScreen : kOutletInfilSheetScreen;
}

Route RrlConditions::back()
{
    // The flag is set only when the user really goes back; backTarget is const and can be asked
    // beforehand without changing the model.
    m_.NavBackFlag = kNavBackward;
    return Route::back(backTarget().screens.front());
}

RouteTarget RrlConditions::backTarget() const
{
    return m_.HyetoShape(st(), p()) == kHyetoShapeRecorded ? kRecordedRainfallScreen : kRainfallScreen;
}

Route RrlConditions::first()
{
    m_.NavBackFlag = kNavBackward;
    return Route::first(firstTarget().screens.front());
}

RouteTarget RrlConditions::firstTarget() const
{
    return m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain ? kZInputScreen : kFileDialogScreen;
}

Route RrlConditions::menu()
{
    m_.NavBackFlag = kNavBackward;
    return PondChainMenuRoute(m_);
}

RouteTarget RrlConditions::menuTarget() const { return PondChainMenuRoute(m_); }

}  // namespace kelvo::gui
