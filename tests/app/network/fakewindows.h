// Fakes of the main window's ports that several tests of its parts use: each does nothing and
// answers neutral values. A test derives from the fakes it needs and overrides the calls it records
// (counts, the order of calls in its own words) or acts on (a real calculation, a value).
#pragma once

#include <string>
#include <vector>

#include "app/results/mainwindowport.h"
#include "app/network/networklayout.h"
#include "app/network/projectcommands.h"
#include "app/results/resultframe.h"

namespace kelvo::gui {

class FakeMainWindow : public MainWindowPort {
public:
    void mainCalc(int) override {}
    void printerPrintm(int) override {}
    void repaintWindow() override {}
    void nashing(int, bool) override {}
};

class FakeNetworkWindow : public NetworkWindow {
public:
    void clearPreview() override {}
    void hidePageListAndPrintAll() override {}
    void hideResultFrame() override {}
    void selectEvaluationDiagram() override {}
    void openPondMenu() override {}
    void openStartScreen() override {}
    // Whether the per-pond menu and the start screen exist (they do not, unless a test says so).
    bool pondMenuThere = false, startScreenThere = false;
    bool pondMenuAvailable() const override { return pondMenuThere; }
    bool startScreenAvailable() const override { return startScreenThere; }
    void Jmenuno() override {}
    void Frame2Set() override {}
    void Disp3() override {}
    void Disp4() override {}
    void Disp5() override {}
    void JidoSet() override {}
    std::string projectFileLabel() const override { return {}; }
};

class FakeProjectCommandWindow : public ProjectCommandWindow {
public:
    void load() override {}
    void confirmLayout() override {}
    void confirmLayoutClick() override {}
    void networkFrameForm(int) override {}
    void layoutDiagram() override {}
    void highlightSelectedPond() override {}
    void boldPondLabel(int, int, bool) override {}
    void showPitch() override {}
    void showAutoCalcFrame(bool) override {}
    void showSimulationButton(bool) override {}
    void selectNoAutoCalc() override {}
    void chooseEvaluationDiagram() override {}
    void showPreview() override {}
    void setNetworkFrameCaption(const std::string&) override {}
    void showInputSteps() override {}
};

class FakeResultFrameWindow : public ResultFrameWindow {
public:
    void resetPrinter3() override {}
    void showResultChoice() override {}
    void setBusy(bool) override {}
    void setPitchText(const std::string&) override {}
    void setPageTab(CalcPageTab, const std::string&, bool) override {}
    void setHydroCaseReleaseVisible(bool) override {}
    void showVolumeTrial(int trial) override { volumeTrials.push_back(trial); }
    std::vector<int> volumeTrials;  // the trials shown on Printer3
};

}  // namespace kelvo::gui
