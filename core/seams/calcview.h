// CalcView: what the network calculation and the automatic search show on the main window while
// they run: the notice and "計算中" labels of the result frame, the progress bar, the pitch box, the
// four result values with their "Over" marks, three page tabs, the hydrograph-case release button,
// the busy pointer and the level-volume graph of each volume-search trial. The main window
// implements it over its controls; tests record what they are given.
#pragma once

#include <string>
#include <vector>

#include "core/seams/progresssink.h"

namespace kelvo {

struct Model;

// The three page tabs the calculation labels or disables.
enum class CalcPageTab { FacilityFlows = 6, RainRunoff = 3, LevelFlowStorage = 4 };

class CalcView {
public:
    virtual ~CalcView() = default;

    // The progress bar (0..100).
    virtual ProgressSink& progress() = 0;
    // The hourglass pointer on the screen and on both page controls (on), the default pointer (off).
    virtual void setBusy(bool on) = 0;
    // The notice label of the result frame: its caption, its visibility and its colour (alert: the
    // light red of a failed automatic search, else black).
    virtual void setNotice(const std::string& text) = 0;
    virtual void setNoticeVisible(bool visible) = 0;
    virtual void setNoticeAlert(bool alert) = 0;
    // The label "計算中".
    virtual void setCalculatingVisible(bool visible) = 0;
    // The calculation-pitch box, already formatted and right-aligned.
    virtual void setPitchText(const std::string& text) = 0;
    // The result values: peak outflow and its mark, peak level and its mark, as formatted texts.
    virtual void setResultValues(const std::string& outflow, const std::string& outflowMark,
                                 const std::string& level, const std::string& levelMark) = 0;
    // A page tab: caption and tool tip (empty: unchanged) and whether it can be chosen.
    virtual void setPageTab(CalcPageTab tab, const std::string& caption, bool enabled) = 0;
    // The button "ﾊｲﾄﾞﾛCase解除".
    virtual void setHydroCaseReleaseVisible(bool visible) = 0;
    // One trial of the volume search: draw the current pond's level-volume graph in its compact
    // form with the trial number on the result frame's page control.
    virtual void drawVolumeTrial(const Model& m, int trial) = 0;
};

// Shows nothing; the progress goes nowhere.
class NullCalcView : public CalcView {
public:
    ProgressSink& progress() override { return progress_; }
    void setBusy(bool) override {}
    void setNotice(const std::string&) override {}
    void setNoticeVisible(bool) override {}
    void setNoticeAlert(bool) override {}
    void setCalculatingVisible(bool) override {}
    void setPitchText(const std::string&) override {}
    void setResultValues(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void setPageTab(CalcPageTab, const std::string&, bool) override {}
    void setHydroCaseReleaseVisible(bool) override {}
    void drawVolumeTrial(const Model&, int) override {}

private:
    NullProgress progress_;
};

// Keeps what it is given, for tests: the last state of every output and the log of calls.
class RecordingCalcView : public CalcView {
public:
    struct ResultValues {
        std::string outflow, outflowMark, level, levelMark;
    };
    struct Tab {
        std::string caption;
        bool enabled = true;
    };

    RecordingProgress progressValues;
    std::vector<bool> busy;               // every setBusy in order
    std::string notice;
    bool noticeVisible = false;
    bool noticeAlert = false;
    bool calculatingVisible = false;
    std::string pitchText;
    std::vector<ResultValues> results;    // every setResultValues in order
    Tab tabs[7];                          // indexed by CalcPageTab
    bool hydroCaseReleaseVisible = false;
    std::vector<int> volumeTrials;        // trial numbers drawn

    ProgressSink& progress() override { return progressValues; }
    void setBusy(bool on) override { busy.push_back(on); }
    void setNotice(const std::string& text) override { notice = text; }
    void setNoticeVisible(bool visible) override { noticeVisible = visible; }
    void setNoticeAlert(bool alert) override { noticeAlert = alert; }
    void setCalculatingVisible(bool visible) override { calculatingVisible = visible; }
    void setPitchText(const std::string& text) override { pitchText = text; }
    void setResultValues(const std::string& outflow, const std::string& outflowMark, const std::string& level,
                         const std::string& levelMark) override
    {
        results.push_back({outflow, outflowMark, level, levelMark});
    }
    void setPageTab(CalcPageTab tab, const std::string& caption, bool enabled) override
    {
        Tab& t = tabs[static_cast<int>(tab)];
        if (!caption.empty()) t.caption = caption;
        t.enabled = enabled;
    }
    void setHydroCaseReleaseVisible(bool visible) override { hydroCaseReleaseVisible = visible; }
    void drawVolumeTrial(const Model&, int trial) override { volumeTrials.push_back(trial); }
};

}  // namespace kelvo
