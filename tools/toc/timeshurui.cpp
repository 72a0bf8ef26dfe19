// The concentration-time tool's formula choice (see timeshurui.h).
#include "tools/toc/timeshurui.h"

#include <optional>
#include <string>
#include <utility>

#include "core/files/recordcheck.h"
#include "core/files/toolblocks.h"
#include "core/model/runvalues.h"
#include "tools/toc/tocreach.h"
#include "tools/toc/tocdoken.h"
#include "tools/toc/tocframe.h"
#include "tools/toc/tockadoya.h"

namespace kelvo::gui {

namespace {

bool KnownFormula(int16_t f) { return f >= kTocVelocity && f <= kTocKadoya; }

// The values of the formula screens held in `t`: the reaches', the PWRI formula's and the Kadoya
// formula's (each list empty for the other formulas).
RecordValues TocSettingsValues(const TocTool& t)
{
    RecordValues values = TocReachSettingsValues(t);
    for (RecordValues more : {DokenSettingsValues(t), KadoyaSettingsValues(t)})
        for (RecordValue& v : more) values.push_back(std::move(v));
    return values;
}

}  // namespace

Timeshurui::Timeshurui(Model& m, Prompt& prompt)
    : m_(m), prompt_(prompt), result_(m, [&m] { TocClearResult(m); })
{
}

std::string Timeshurui::caption() const { return TocCaption(m_); }

void Timeshurui::load()
{
    // A settings file is judged when it is read; the values a project or pond file brought are
    // judged here, before any formula screen calculates or prints them.
    CheckHeldTool<TocTool>(m_, prompt_, kHeldToolToc, TocSettingsValues(m_));
    state_.setText("Command20", kTocReturnButton);
    state_.hide("Command1");
    state_.show("Command4", !TocFromBasin(m_));
    if (m_.TocFormula == 0)
        ToolSettingsLoad(m_, ToolFile::Time, prompt_, [](const Model& read) { return TocSettingsValues(read); });
    if (!KnownFormula(m_.TocFormula)) m_.TocFormula = kTocVelocity;
    chooseFormula(m_.TocFormula);
}

void Timeshurui::chooseFormula(int16_t formula)
{
    if (!KnownFormula(formula)) return;
    if (formula != m_.TocFormula) result_.edited();
    m_.TocFormula = formula;
    for (int16_t f = kTocVelocity; f <= kTocKadoya; ++f) state_.setChecked("Option" + std::to_string(f), f == formula);
}

Route Timeshurui::next()
{
    m_.SkipMainRefresh = m_.ProductMode == kProductLateral ? 1 : 0;
    if (!TocFromBasin(m_)) m_.SkipToolPrint = 1;
    return Route::next(TocMethodScreen(m_.TocFormula));
}

RouteTarget Timeshurui::nextTarget() const { return RouteTarget(TocMethodScreen(m_.TocFormula)); }

Route Timeshurui::back()
{
    result_.leave({});
    if (TocFromBasin(m_)) {
        if (m_.ProductMode == kProductLateral) m_.SkipMainRefresh = 1;
        return Route::to(TocBasinScreen(m_));
    }
    m_.SkipToolPrint = 0;
    return Route::menu();
}

RouteTarget Timeshurui::backTarget() const
{
    return TocFromBasin(m_) ? RouteTarget(TocBasinScreen(m_)) : RouteTarget();
}

Route Timeshurui::menu()
{
    result_.leave({});
    m_.SkipToolPrint = 0;
    return Route::menu();
}

}  // namespace kelvo::gui
