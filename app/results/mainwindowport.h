// MainWindowPort: what the main window does for any of its parts (the pond network, the project
// commands, the pitch box, the automatic-calculation and result frames, the result kinds): the
// network calculation with the window's result controls, the result previews, the repaint and
// the hiding and showing of its frames. The main window implements it; tests give fakes.
#pragma once

namespace kelvo::gui {

// Views of printerPrintm.
inline constexpr int kViewChosenKind = 1;        // the chosen result kind on Printer2
inline constexpr int kViewLevelVolumeGraph = 2;  // the compact level-volume graph on Printer3
inline constexpr int kViewCompactGraphs = 3;     // the compact rainfall, level and flow graph on Printer3

class MainWindowPort {
public:
    // MainCalc(m, the window's CalcView, calcMode, prompt) with the main window's result controls,
    // refusing a pitch below 0.1 min (RunMainCalc, app/network/pitchbox.h); calcMode kCalcAll (the whole
    // network) or kCalcFromCurrentStage.
    virtual void mainCalc(int calcMode) = 0;
    // Printerprintm: view kViewChosenKind renders the current result kind into the main window's
    // preview Printer2, kViewLevelVolumeGraph and kViewCompactGraphs the compact graphs on Printer3.
    virtual void printerPrintm(int view) = 0;
    // Repaints the main window.
    virtual void repaintWindow() = 0;
    // Nashing(part, show): part 1 the pond-setup frame, 2 the result and printing controls (on
    // hiding also the automatic-calculation frame and "ｼﾐｭﾚｰｼｮﾝ"), 3 both.
    virtual void nashing(int part, bool show) = 0;

protected:
    ~MainWindowPort() = default;
};

}  // namespace kelvo::gui
