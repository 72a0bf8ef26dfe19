// The probability-rainfall results screen (Ritkotae) without widgets: the probable-rainfall table
// `fb`, the formula table `fc` with its caption, the two graph buttons that put the exceedance chart
// or the intensity-duration graph in place of the tables, the stepper through durations or return
// periods, and the three ways out. The screen calculates nothing of its own: it runs the tool's
// calculation on the model's record when it is made (the results are not kept between screens) and
// shows "計算不能" wherever a value could not be computed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/calc/ritfit.h"
#include "core/model/model.h"
#include "gui/headless/route.h"
#include "report/canvas/drawsurface.h"
#include "tools/probrain/ritscreens.h"

namespace kelvo::gui {

// Captions and headings.
inline const std::string kRitKotaeHeading = "計算結果";
inline const std::string kRitRainTableHeading = "確率雨量R(mm)";
inline const std::string kRitChartButton = "確率雨量のグラフ";
inline const std::string kRitGraphButton = "降雨強度式グラフ";
inline const std::string kRitTablesButton = "数値表示";
inline const std::string kRitStepperName = "継続時間";

// The grids as designed (twips).
inline constexpr int kRitResultCols = 28;          // No, duration, method, 25 return periods
inline constexpr int kRitResultFixedCols = 3;
inline constexpr int kRitResultWidthAll = 6600;    // with all five methods
inline constexpr int kRitResultWidthOne = 6300;
inline constexpr int kRitResultFullHeight = 6540;  // with both scroll bars
inline constexpr int kRitResultFittedRows = 24;    // up to this many data rows the grid fits its rows
inline constexpr int kRitFormulaRows = 26;
inline constexpr int kRitFormulaWideWidth = 4640;   // five columns (Kimijima)
inline constexpr int kRitFormulaNarrowWidth = 3740; // four columns

// Which graph the picture box shows (RitGraphShown).
enum class RitGraph { None, Exceedance, Intensity };

class RitKotae {
public:
    // Runs the calculation on the model's record. `m` must outlive the controller.
    explicit RitKotae(Model& m);

    // The screen's activation: the tables shown, both graph buttons offering their graph.
    void activate();

    const RitResults& results() const { return *r_; }
    int durations() const { return r_->DurationCount; }
    bool formulasShown() const { return durations() >= 2; }  // Picture1, fc and "降雨強度式グラフ"

    // --- fb, the probable rainfall
    int fbDataRows() const;  // 5 N with every method, else N
    int fbRows() const { return fbDataRows() + 1; }
    int fbWidth() const;
    static int fbColWidth(int col);
    // The height for rows of `rowHeight` twips: fitted to the rows for 1..24 data rows, else the
    // full height; and whether the vertical scroll bar shows.
    int fbHeight(int rowHeight) const;
    bool fbVerticalScroll() const;
    std::string fbText(int row, int col) const;  // row 0 the headings

    // --- fc, the formulas
    int fcCols() const;   // 5 for Kimijima, else 4
    int fcWidth() const;
    static int fcColWidth(int col);
    std::string fcText(int row, int col) const;
    // The caption of fc ("降雨強度結果(T:分)") and the formula drawn in symbols after it.
    std::string fcCaption() const;
    void drawFormulaCaption(report::DrawSurface& box) const;
    // The note under the tables (Label9): why the two-sided Iwai method took no part in the choice
    // of the formulas (RitIwai2ExclusionNote, lines joined by CR LF); "" when it took part.
    std::string exclusionNote() const;

    // --- the graphs
    RitGraph graph() const { return graph_; }
    // "確率雨量のグラフ" (Command2) and "降雨強度式グラフ" (Command3): show that graph, or back to the
    // tables when it is already shown.
    void pressChart();
    void pressGraph();
    std::string chartButtonCaption() const;
    std::string graphButtonCaption() const;
    void stepForward();  // Command6
    void stepBack();     // Command5
    // Draws the graph shown on the picture box (twips of a (0, 0)-(8180, 5860) box).
    void drawGraph(report::DrawSurface& box);
    // Label1(0), Label8 and Label7 while a graph is shown.
    const std::string& graphCaption() const { return caption_; }
    const std::string& stepValue() const { return value_; }
    const std::string& stepName() const { return name_; }

    // --- ways out ("当初", "前画面", "次画面")
    Route first() const { return Route::first(); }
    Route back() const { return Route::back(kRitInputScreen); }
    Route next() const { return Route::next(kRitPrintScreen); }

    Model& model() { return m_; }

private:
    void press(RitGraph which);
    void relabel();

    Model& m_;
    std::unique_ptr<RitResults> r_;  // large: kept apart so the controller moves cheaply
    std::array<int16_t, 2> toggle_{};  // RitGraphToggle: 1 tables shown, 2 its graph shown
    RitGraph graph_ = RitGraph::None;
    std::string caption_, value_, name_;
};

}  // namespace kelvo::gui
