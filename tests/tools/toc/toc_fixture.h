// What the concentration-time screens' tests share: a model on a fresh data folder, a scripted
// prompt, a preview that records the print job it was opened with, the two routes the tool is
// opened by, and the settings file Time.$dt as written.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui::toctest {

inline const std::vector<std::string> kPrinters = {"LP-1", "LP-2"};

struct TocFixture {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    int previews = 0;
    int16_t previewJob = 0, previewSub = 0, previewSkip = 0;

    TocFixture()
    {
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
    }
    TocFrame::Preview preview()
    {
        return [this](const ReportJob& job) {
            TakeReportJob(m, job);
            ++previews;
            previewJob = m.PrintJobKind;
            previewSub = m.PrintJobSubKind;
            previewSkip = m.SkipToolPrint;
        };
    }
    // Opened from a basin screen (ReturnContext 3) with its data-input caption.
    void fromBasin()
    {
        m.ReturnContext = kReturnFromTocTool;
        m.JobKind = 14;
        m.InputCaption = "厳密解法データ入力 [池1]";
        m.GuidelineInfiltration = 1;
    }
    // Opened from the tools menu (JobKind 5, print job 3).
    void fromMenu()
    {
        m.ReturnContext = 0;
        m.JobKind = kJobTocTool;
        m.PrintJobKind = kPrintJobToc;
    }
    std::string settingsPath() const { return ToolSettingsPath(m, ToolFile::Time); }
    bool settingsWritten() const { return std::filesystem::exists(settingsPath()); }
    // The settings file's text.
    std::string settings() const
    {
        std::ifstream in(settingsPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeSettings(const std::string& text) const { std::ofstream(settingsPath(), std::ios::binary) << text; }
    // Makes Time.$dt unwritable: SystemData is a plain file.
    void makeUnwritable() const
    {
        const std::filesystem::path system = std::filesystem::path(m.DataFolder) / "SystemData";
        std::filesystem::remove_all(system);
        std::ofstream(system) << "not a folder";
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
};

}  // namespace kelvo::gui::toctest
