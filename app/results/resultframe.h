// The result frame "計算結果" (Frame5) of the main window: the automatic calculation of the current
// pond (Jidokeisan), its result labels and "Over" marks, the two level-table grids fa and fb
// (Hdisp, Hdisp2) and the result captions kept per pond. The frame's content is a plain state
// (ResultFrameState) that the controller decides and the widget (gui/resultframewidget.h) shows;
// the controller also is the CalcView through which the network calculation writes to the frame.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/progresssink.h"
#include "app/results/mainwindowport.h"

namespace kelvo::gui {

// Captions of the frame.
inline const std::string kResultFrameCaption = "計算結果";
inline const std::string kCalculatingCaption = "計算中";
inline const std::string kInitialCaption = "当初";
// Over the table a volume search starts from: the table as entered, whatever an earlier search made
// of it (the rate shown is against it).
inline const std::string kEnteredTableCaption = "当初（入力した水位・水面積・容量表）";
inline const std::string kOrificeShapeHeading = "最下段ｵﾘﾌｨｽ形状";
inline const std::string kLevelVolumeHeading = "池の水位-容量";
inline const std::string kQcPrefix = "Qc=";
inline const std::string kHwlPrefix = "HWL=";
inline const std::string kLevelCaption = "水位(m)";
inline const std::string kOutflowCaption = "放流量(m /s)";
inline const std::string kAreaCaption = "湛水容量(㎡)";
inline const std::string kStorageCaption = "貯留量(m )";
inline const std::string kCubeExponent = "3";
// The notice (Label47) of a pond whose data in force has no results: its run stopped or was refused.
inline const std::string kNotRecalculatedNotice = "現在のデータでは未計算です";
// Masks of the result labels.
inline constexpr const char* kQcMask = "##0.000";
inline constexpr const char* kHwlMask = "###0.000";
inline constexpr const char* kAreaVolumeMask = "#,###,##0.00";
// Headings, widths (twips) and masks of the level-table grids.
inline const std::string kGridNo = "No";
inline const std::string kGridLevel = "水位(m)";
inline const std::string kGridArea = "水面積(㎡)";
inline const std::string kGridVolume = "  容量(m3)";
inline constexpr int kGridColWidths[] = {400, 960, 1300, 1600};
inline constexpr int kGridWidthAreas = 4260;    // levels with areas: four columns
inline constexpr int kGridWidthVolumes = 2660;  // levels with volumes: three columns
inline constexpr const char* kGridLevelMask = "###0.000";
inline constexpr const char* kGridAreaMask = "######0.000";
inline constexpr const char* kGridVolumeMask = "#########0.000";
// GraphAxisExtendPct while the compact graphs of the result frame are drawn.
inline constexpr int16_t kResultGraphAxisExtend = 400;

// The twelve result labels whose captions PondResultCaptions keeps per pond, in its order.
inline const std::vector<std::string> kKeptResultLabels = {"Label43", "Label47", "Label45", "Label44",
                                                           "Label49", "Label40", "Label53", "Label34",
                                                           "Label42", "Label41", "Label38", "Label39"};

// One label of the frame.
struct ResultLabel {
    std::string text;
    bool visible = true;
};

// A level-table grid (fa or fb): one heading row, column 0 the row numbers.
struct LevelGrid {
    bool visible = false;
    int widthTwips = 0;
    std::vector<int> colWidths;        // twips
    int tintedCol = -1;                // the column tinted light cyan in every row (-1 none)
    std::vector<std::vector<std::string>> cells;  // [row][col], row 0 the headings

    int rows() const { return static_cast<int>(cells.size()); }
    int cols() const { return static_cast<int>(colWidths.size()); }
    // Text of a cell ("" outside the grid).
    std::string cell(int row, int col) const;
    // Sets a cell, growing the grid by rows when `row` lies below it; a column outside is ignored.
    void setCell(int row, int col, const std::string& text);
};

// What the frame shows.
struct ResultFrameState {
    bool visible = false;                           // Frame5
    std::string caption = kResultFrameCaption;
    std::map<std::string, ResultLabel> labels;      // by control name ("Label47")
    bool noticeAlert = false;                       // Label47 in light red (else black)
    bool printer3Visible = true;
    LevelGrid fa, fb;

    ResultFrameState();
    const std::string& text(const std::string& label) const { return labels.at(label).text; }
    bool shown(const std::string& label) const { return labels.at(label).visible; }
};

// What the frame calls outside itself besides MainWindowPort: the main window implements it.
class ResultFrameWindow {
public:
    // Discards Printer3's document before it is drawn on again.
    virtual void resetPrinter3() = 0;
    // After a calculation: the legend "凡例" shown when "計算結果選択（プレビューと印刷）" is, the
    // page list "表示ページ" and "全印刷" hidden (ResultKindController::ShowAfterAutoCalc).
    virtual void showResultChoice() = 0;
    // The calculation's outputs outside this frame (see CalcView): the hourglass on the screen and
    // on both page controls (on), the default pointer (off); the pitch box Text2, the page tabs
    // Label24, the button "ﾊｲﾄﾞﾛCase解除".
    virtual void setBusy(bool on) = 0;
    virtual void setPitchText(const std::string& text) = 0;
    virtual void setPageTab(CalcPageTab tab, const std::string& caption, bool enabled) = 0;
    virtual void setHydroCaseReleaseVisible(bool visible) = 0;
    // Shows trial `trial` (1, 2, ...) of the minimum-volume search on Printer3 at once: its page
    // with the compact level-volume graph of the current pond (RenderVolumeTrial, mainprint.h).
    virtual void showVolumeTrial(int trial) = 0;

protected:
    ~ResultFrameWindow() = default;
};

class ResultFrameController : private CalcView {
public:
    // `progress`: the progress bar Progress1 (wherever it stands); `main` calculates and draws the
    // previews, `window` shows the rest. All must outlive the controller.
    ResultFrameController(Model& m, ProgressSink& progress, MainWindowPort& main, ResultFrameWindow& window);

    Model& model() { return m_; }
    ResultFrameState& state() { return state_; }
    const ResultFrameState& state() const { return state_; }
    // The view the network calculation writes the frame's labels through.
    CalcView& calcView() { return *this; }

    // Jidokeisan: `flag` 1 recalculates the current pond in its automatic mode (MainCalc from the
    // current stage) and rewrites the "Over" marks of its section cases; any other flag only
    // shows the pond's shape text. When the calculation refuses the pitch (below 0.1 min) the
    // result labels and the pond's "Over" marks are left empty and nothing is drawn. Otherwise fills the result labels from the pond's peak values,
    // redraws the previews and keeps the twelve captions in PondResultCaptions. While StartingUp
    // is 1 it only empties the labels.
    void Jidokeisan(int flag);

    // The "Over" marks of every section case of the current pond as the automatic calculation
    // sets them (no rounding): outflow above AllowableQc (never when it is 100), level above the
    // limit level (the channel start section's HWL or the spillway crest).
    void SetAutoCalcOverMarks();
    // Empties the "Over" marks of every section case of the current pond (a refused run has none).
    void ClearOverMarks();
    // The pond's HWL: the spillway entry of a single-tank pond, the inflow tank's top sill of a
    // two-tank pond (m).
    double PondHwl() const;

    // Lays both grids out for the current pond's level tables (fb: LevelTableRowCount rows, fa:
    // HvEntRowCount rows): widths, headings, row numbers, empty data cells, the tinted volume column.
    void LayoutLevelGrids();
    // Hdisp: the level table in use into fb, the one the adopted results (case 1) were routed
    // through: case 1's kept refined table when the pond has more than one case (each case's
    // facilities may add their own void storage), else HvPitch...; Hdisp2: the entered table into
    // fa (a two-tank pond's used table, whose volumes from the areas are stored back into HvUsedV).
    void Hdisp();
    // True when fb shows case 1's kept refined table (see Hdisp).
    bool AdoptedCaseTable() const;
    void Hdisp2();

    // PondResultCaptions of the current pond from the labels, and back ("表示"); the values shown
    // back are the pond's results in force (ShowPeakValues), whatever the captions were kept with.
    void StoreCaptions();
    void RestoreCaptions();

    // The value labels of the current pond from its results in force: the peak outflow and level of
    // case 1 with their "Over" marks, the area and the net volume (a two-tank pond's level, area and
    // volume of its regulating pond). A pond the last run left without results
    // (report::PondLeftWithoutResults), or any pond while the pitch is one the calculation refuses,
    // shows no value and kNotRecalculatedNotice on Label47.
    void ShowPeakValues();
    // After a network calculation, while the frame is shown: Qc, HWL and the values of the current
    // pond from its data and results in force, kept as its captions.
    void RefreshAfterCalculation();

private:
    // CalcView
    ProgressSink& progress() override { return progress_; }
    void setBusy(bool on) override;
    void setNotice(const std::string& text) override { state_.labels["Label47"].text = text; }
    void setNoticeVisible(bool visible) override { state_.labels["Label47"].visible = visible; }
    void setNoticeAlert(bool alert) override { state_.noticeAlert = alert; }
    void setCalculatingVisible(bool visible) override { state_.labels["Label37"].visible = visible; }
    void setPitchText(const std::string& text) override;
    void setResultValues(const std::string& outflow, const std::string& outflowMark, const std::string& level,
                         const std::string& levelMark) override;
    void setPageTab(CalcPageTab tab, const std::string& caption, bool enabled) override;
    void setHydroCaseReleaseVisible(bool visible) override;
    // The trial graph of the volume search on Printer3.
    void drawVolumeTrial(const Model&, int trial) override { window_.showVolumeTrial(trial); }

    void fillGrid(LevelGrid& grid, int rows, const std::function<double(int row, int col)>& value);

    Model& m_;
    ProgressSink& progress_;
    MainWindowPort& main_;
    ResultFrameWindow& window_;
    ResultFrameState state_;
};

}  // namespace kelvo::gui
