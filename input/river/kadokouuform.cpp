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

namespace {

// The window's back colour: light green, as the pond's rainfall screen.
const QColor kBackColour(192, 255, 192);

// The numeric fields of the screen; the controller tests, stores and shows them.
constexpr std::array<const char*, 11> kFields = {"Text2", "Text3", "Text9", "Text8", "Text10", "Text11",
                                                 "Text12", "Text13", "Text14", "Text15", "Text17"};

std::string OptionName(int option) { return "Option" + std::to_string(option); }

}  // namespace

RiverRainfallForm::RiverRainfallForm(RiverRainfallInput& rain, Prompt& prompt, QWidget* parent)
    : Form(prompt, parent), rain_(rain)
{
    setObjectName(QString::fromStdString(kRiverRainScreen));
    setFont(UiFont(kGothicFace, kScreenFontPoints));
    QPalette back = palette();
    back.setColor(QPalette::Window, kBackColour);
    setPalette(back);
    setAutoFillBackground(true);
    build(RiverRainControls(), RiverRainFactory());
    setClientSize(kRiverRainClientWidth, kRiverRainClientHeight);
    auto& grid = control<FlexGrid>("fb");
    grid.setCols(2);
    for (int c = 0; c < 2; ++c) grid.setColWidth(c, kRiverRainListingColumnWidths[static_cast<std::size_t>(c)]);

    bindFields(rain_.fields());
    wireChoices();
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

// The option groups: a click that changes the choice runs it (a click on the chosen option does
// nothing); the mouse released over an option moves the focus on.
void RiverRainfallForm::wireChoices()
{
    const ScreenState& state = rain_.state();
    auto& shape = optionGroup({{"Option1", 1}, {"Option2", 2}, {"Option3", 3}, {"Option4", 4}, {"Option5", 5}});
    chooseOnChange(shape, state, [this](int v) { rain_.chooseShape(v); });
    auto& span = optionGroup({{"Option6", 6}, {"Option7", 7}});
    chooseOnChange(span, state, [this](int v) { rain_.chooseDurationMode(v - 5); });
    auto& count = optionGroup({{"Option8", 8}, {"Option9", 9}});
    chooseOnChange(count, state, [this](int v) { rain_.chooseFormulaCount(v - 7); });
    auto& merge = optionGroup({{"Option10", 10}, {"Option11", 11}});
    chooseOnChange(merge, state, [this](int v) { rain_.chooseMerge(v - 9); });
    auto& unit = optionGroup({{"Option12", 12}, {"Option13", 13}});
    chooseOnChange(unit, state, [this](int v) { rain_.chooseTiUnit(v - 11); });
    for (int option = 1; option <= 13; ++option)
        onMouseUp(OptionName(option), [this, option] { rain_.optionMouseUp(option); });
    onLeave("Option8", [this] { rain_.formulaCountLeft(); });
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
    onClick("Command18", [this] { rain_.editFormula(1); });
    onClick("Command19", [this] { rain_.editFormula(2); });
    onMouseUp("Command18", [this] { rain_.formulaButtonReleased(); });
    onMouseUp("Command19", [this] { rain_.formulaButtonReleased(); });
    onClick("Command6", [this] { rain_.reenter(); });
}

void RiverRainfallForm::refresh()
{
    setWindowTitle(QString::fromStdString(rain_.caption()));
    apply(rain_.state());
    // The controller places controls in the window's twips; a control inside a section box is
    // placed from the box's corner.
    for (const auto& [name, shown] : rain_.state().controls())
        if (shown.place) PlaceInWindow(*this, name, *shown.place);
    // The listing takes the place of section 2 while it is shown.
    const ScreenState& state = rain_.state();
    const bool listing = state.said("fb") && state.shown("fb");
    setShown("Shape37", !listing);
    showListing();
    showConfirmIcon();
    // The form's refresh then shows each field's stored value; a field left alone shows what the
    // controller says it shows (R in place of the formula's span, an unset coefficient blank).
    QTimer::singleShot(0, this, [this] { showFieldTexts(); });
    const std::string focus = rain_.takeFocus();
    if (!focus.empty()) moveFocusLater(focus);
}

void RiverRainfallForm::showFieldTexts()
{
    const auto& said = rain_.state().controls();
    for (const char* name : kFields) {
        auto& field = control<NumericField>(name);
        const auto it = said.find(name);
        if (field.hasFocus() || it == said.end() || !it->second.text) continue;
        field.setText(QString::fromStdString(*it->second.text));
    }
}

void RiverRainfallForm::showListing()
{
    if (listedOnce_ && listed_ == rain_.listingRows()) return;
    listedOnce_ = true;
    listed_ = rain_.listingRows();
    auto& grid = control<FlexGrid>("fb");
    grid.setRedraw(false);
    grid.setRows(static_cast<int>(listed_.size()) + 1);
    grid.setFixedRows(1);
    const ListingRow heading = rain_.listingHeading();
    grid.setTextMatrix(0, 0, QString::fromStdString(heading.first));
    grid.setTextMatrix(0, 1, QString::fromStdString(heading.second));
    for (std::size_t r = 0; r < listed_.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid.setTextMatrix(row, 0, QString::fromStdString(listed_[r].first));
        grid.setTextMatrix(row, 1, QString::fromStdString(listed_[r].second));
    }
    grid.setRedraw(true);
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

// The focus moves once the event that asked for it has ended (a field left on the way runs its
// own leaving then, outside the handler).
void RiverRainfallForm::moveFocusLater(const std::string& name)
{
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

void RiverRainfallForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (activated_) return;
    activated_ = true;
    run(kRefreshDoing, [this] { rain_.activate(); });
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
