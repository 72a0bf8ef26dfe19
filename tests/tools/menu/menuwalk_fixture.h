// The tools menu's walks: a model with one stage of ponds and a temporary data folder, the program's
// screens registered, the menu opened on an output without devices, and a walk that clicks one tool
// button and acts on each screen of the tool's chain as it shows (its layout checked first). The
// preview window the tool opens modally is noted (the print job and its page count) and closed by
// "中止" once it shows.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "app/chain/startscreens.h"
#include "core/seams/filechooser.h"
#include "gui/print/pagepreview.h"
#include "report/pages/reportpages.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/menu/menu_fixture.h"
#include "tools/menu/zsonotakeisanform.h"

namespace kelvo::gui::menutest {

class MenuWalk {
public:
    // `savedAs`: what the save dialog answers, a name in the data folder.
    explicit MenuWalk(const std::string& savedAs)
    {
        fixture::OneStageOfPonds(m);
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.PaperOrientation = kPaperPortrait;
        m.ResultPrintOn = 1;
        // The printer settings as the program starts with them: the preview on (2 prints at once).
        m.PreviewMode = 1;
        files.answers.push_back(m.DataFolder + "/" + savedAs);
        QObject::connect(&previewPoll_, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->objectName() == QStringLiteral("KPrinter")) {
                    previewJob = m.PrintJobKind;
                    previewTitle = top->windowTitle().toStdString();
                    if (auto* pages = top->findChild<PagePreview*>()) previewPages = pages->pageCount();
                    if (auto* cancel = top->findChild<QPushButton*>(QStringLiteral("Cancel"))) cancel->click();
                }
        });
    }

    // Registers the screens (with `startScreens`, also the start screens the file-based tools open
    // with) and opens the menu (after the test has set the model up).
    ZSonotaKeisanForm& openMenu(bool startScreens = false)
    {
        RegisterPondScreens(screens_, m, h.prompt, files);
        if (startScreens) RegisterStartScreens(screens_, m, h.prompt, files);
        menu_ = std::make_unique<ZSonotaKeisanForm>(m, h.prompt, files, screens_, report::ReportPages(), nullptr, nullptr,
                                                    &output);
        h.open(*menu_);
        return *menu_;
    }

    // Clicks the menu's `button`: every screen of the chain is opened in `drive`, its layout faults
    // noted (by screen name), then `act` works on it; a screen still shown after it is closed, so
    // that the walk ends. The screens seen, in order.
    std::vector<std::string> walk(const std::string& button, const std::function<void(QWidget&, const std::string&)>& act)
    {
        ChainWalker walker([&](QWidget& screen, const std::string& name) {
            if (name == "KPrinter") return;
            drive.open(screen);
            for (const std::string& f : drive.layoutFaults()) faults.push_back(name + ": " + f);
            act(screen, name);
            if (screen.isVisible()) screen.close();
        });
        previewPoll_.start(10);
        walker.start();
        h.click(button);
        walker.stop();
        previewPoll_.stop();
        return walker.seen();
    }

    ZSonotaKeisanForm& menu() const { return *menu_; }

    fixture::TempFolder folder;
    ScreenHarness h;  // the menu's
    Model& m = h.m;
    ScriptedFileChooser files;
    FakeOutput output;
    ScreenHarness drive;              // the tool's screens'
    std::vector<std::string> faults;  // "screen: fault"
    int16_t previewJob = 0;           // PrintJobKind while the preview window showed
    int previewPages = 0;             // its page count
    std::string previewTitle;         // its window title

private:
    ScreenRegistry screens_;
    QTimer previewPoll_;
    std::unique_ptr<ZSonotaKeisanForm> menu_;
};

}  // namespace kelvo::gui::menutest
