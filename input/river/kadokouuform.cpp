// The river basin's rainfall window (see kadokouuform.h).
#include "input/river/kadokouuform.h"

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QShowEvent>
#include <QTimer>

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "input/river/kadojisekiform.h"
#include "input/river/kadokouucontrols.h"

namespace kelvo::gui {

RiverRainfallForm::RiverRainfallForm(RiverRainfallInput& rain, Prompt& prompt, QWidget* parent)
    : RainfallForm(rain, prompt, parent), rain_(rain)
{
    setObjectName(QString::fromStdString(kRiverRainScreen));
    buildScreen(RiverRainControls(), RiverRainFactory(), kRiverRainClientWidth, kRiverRainClientHeight,
                kRiverRainListingColumnWidths);
    wireScreen();
    wireButtons();

    rain_.load();
    refreshForm();
    centre();
}

void RiverRainfallForm::setIconFolder(std::string folder)
{
    iconFolder_ = std::move(folder);
    showConfirmIcon();
}

// The ways out close the dialog when the controller says the screen closes: the checked
// confirmation accepts, "戻る" and "Cancel" reject.
void RiverRainfallForm::wireButtons()
{
    onClick("Command21", [this] {
        if (rain_.confirm()) accept();
    });
    onClick("Command20", [this] {
        if (rain_.back()) reject();
    });
    onClick("Command1", [this] {
        if (rain_.cancel()) reject();
    });
}

void RiverRainfallForm::refresh()
{
    applyScreen();
    showConfirmIcon();
}

// Command21 carries the icon of its caption ("戻る" or "次画面") when the data folder holds it.
void RiverRainfallForm::showConfirmIcon()
{
    auto& button = control<QAbstractButton>("Command21");
    QIcon icon;
    if (!iconFolder_.empty()) {
        const std::string caption = button.text().toStdString();
        const std::string& file = caption == kRiverConfirmNext ? kRiverConfirmNextIcon : kRiverConfirmBackIcon;
        const std::filesystem::path path = std::filesystem::path(iconFolder_) / file;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) icon = QIcon(QString::fromStdString(path.string()));
    }
    button.setIcon(icon);
}

void ShowRiverRainfall(QWidget* over, Model& m, Prompt& prompt)
{
    // The recorded rainfall opens once this screen has closed.
    bool recorded = false;
    RiverRainfallInput rain(m, prompt, {[&recorded] { recorded = true; }});
    {
        RiverRainfallForm form(rain, prompt, over);
        form.setIconFolder(m.DataFolder);
        form.exec();
    }
    if (recorded) ShowRiverRecordedRain(over, m, prompt);
}

}  // namespace kelvo::gui
