// The planned sediment volume by construction-area schedule (Ptaisakouku) without widgets: the
// item count, the development years NK, each item's name and unit volume Vt, the area table `fa`
// (years 1..20 by items), the year count N of that table, "計算実行" with its checks, the result grid
// `fb` of PtaisaKkeisan (tools/taisa/taisacalc.h) and the frame's ways out (tools/taisa/taisaframe.h).
//
// The fields never store a refused value; the item count and the names as SedimentMethodScreen
// keeps them (leaving with a refused count keeps the count before). The area table offers
// the years 1..20 only: Enter in the last item column of year 20 stays there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/taisa/taisacalc.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui {

// The removal method's heading names the catchment area; the schedule's areas are those developed
// in each year, A(k) of the method and of its report.
inline const std::string kTaisaScheduleHeading = "単位堆砂量(Vt(m /ha･年))と年造成面積A(k)(ha)";
inline const std::string kTaisaDevYearsCaption = "開発年数 NK(年)";
inline const std::string kTaisaCountCaption = "項目数";
inline const std::string kTaisaNameRow = "項目名";
inline const std::string kTaisaScheduleVtRow = "単位堆砂量Vt";
inline const std::string kTaisaScheduleAreaHeading = "  年   造成   面積   A(k)   (ha)";
inline const std::string kTaisaYearHeading = "　   年      目";
inline const std::string kTaisaResultHeading = "計算結果";
inline const std::string kTaisaYearsColumn = "年数";
inline const std::string kTaisaTotalColumn = "計";
inline const std::string kTaisaYearly = "年間";
inline const std::string kTaisaCumulative = "累計";
inline const std::string kTaisaItemHeadings[4] = {"項目１", "項目２", "項目３", "項目４"};

// The area table fa: 20 year rows; column 0 the year, columns 1..count the items. The result grid
// fb: a heading row and 20 year rows, 11 columns.
inline constexpr int kTaisaFaRows = kTaisaScheduleYears;
inline constexpr int kTaisaFbRows = kTaisaScheduleYears + 1;
inline constexpr int kTaisaFbCols = 11;

class SedimentSchedule : public SedimentMethodScreen {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 5;
    // `printers` and `defaultPrinter` fill the print panel's list.
    SedimentSchedule(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
                     std::string defaultPrinter = {});

    // The load: the values held judged (refuseHeldValues), the frame, the defaults (count 4,
    // names, Vt 150, N 5 and NK 1 where unset; N above the schedule's 20 years taken as 20), the
    // fields and the area table, the calculation, the print panel. The current cell of fa becomes
    // (0, 1).
    void load() override;

    // The fields Text1 (count), Text2 (NK) and Text4_0..3 (Vt).
    FieldRows fields() override;

    // The area table.
    int faCols() const;
    std::string faCell(int row, int col) const;
    bool faEditable(int row, int col) const;
    // Stores the text typed into cell (row, col): the area of item col in year row + 1, the cell
    // shown again by its mask, the years counted; after Enter where the current cell moves.
    std::optional<std::pair<int, int>> faCommit(int row, int col, const std::string& text, bool enter);
    // Whether the columns of fa changed since the last call (the form reshapes it).
    bool takeColumnsChanged();
    std::optional<std::pair<int, int>> takeCursor();

    // The result grid.
    std::string fbCell(int row, int col) const;

    // "計算実行" (Command2): the checks, then the calculation; false when a check refused.
    bool calculate() override;

    // Command21: the year count, a calculation when stale.
    std::optional<Route> leaveMain() override;

    // The control the focus moves to, asked for since the last call ("" none).
    std::string takeFocus();

private:
    void rebuildItems() override;
    void showItems();
    // The calculation and its display; the message of a result that is no number, which left none.
    std::optional<std::string> runCalculation();
    void showResults();
    std::string areaText(double area) const;

    std::array<std::array<std::string, kTaisaMethodItems + 1>, kTaisaFaRows> fa_{};
    std::array<std::array<std::string, kTaisaFbCols>, kTaisaFbRows> fb_{};
    int shownCols_ = 0;
    bool columnsChanged_ = true;
    std::optional<std::pair<int, int>> cursor_;
    std::string focus_;
};

}  // namespace kelvo::gui
