// The rainfall screens' shared window (see rainfallform.h).
#include "input/rain/rainfallform.h"

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QShowEvent>
#include <QTimer>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// The windows' back colour: light green.
const QColor kBackColour(192, 255, 192);

// The numeric fields of the screens; the controller tests, stores and shows them.
constexpr std::array<const char*, 11> kFields = {"Text2", "Text3", "Text9", "Text8", "Text10", "Text11",
                                                 "Text12", "Text13", "Text14", "Text15", "Text17"};

std::string OptionName(int option) { return "Option" + std::to_string(option); }

}  // namespace

RainfallForm::RainfallForm(RainfallScreen& rain, Prompt& prompt, QWidget* parent) : Form(prompt, parent), screen_(rain)
{
    onFirstShown([this] { run(kRefreshDoing, [this] { screen_.activate(); }); });
}

void RainfallForm::buildScreen(std::span<const ControlRow> rows, const FormCore::ControlFactory& factory, int clientWidth,
                               int clientHeight, const std::array<int, 2>& listingWidths)
{
    setFont(UiFont(kGothicFace, kScreenFontPoints));
    QPalette back = palette();
    back.setColor(QPalette::Window, kBackColour);
    setPalette(back);
    setAutoFillBackground(true);
    build(rows, factory);
    setClientSize(clientWidth, clientHeight);
    auto& grid = control<FlexGrid>("fb");
    grid.setCols(2);
    for (int c = 0; c < 2; ++c) grid.setColWidth(c, listingWidths[static_cast<std::size_t>(c)]);
}

// The option groups: a click that changes the choice runs it (a click on the chosen option does
// nothing, as the old options did); the mouse released over an option moves the focus on.
void RainfallForm::wireScreen()
{
    bindFields(screen_.fields());
    const ScreenState& state = screen_.state();
    auto& shape = optionGroup({{"Option1", 1}, {"Option2", 2}, {"Option3", 3}, {"Option4", 4}, {"Option5", 5}});
    chooseOnChange(shape, state, [this](int v) { screen_.chooseShape(v); });
    auto& span = optionGroup({{"Option6", 6}, {"Option7", 7}});
    chooseOnChange(span, state, [this](int v) { screen_.chooseDurationMode(v - 5); });
    auto& count = optionGroup({{"Option8", 8}, {"Option9", 9}});
    chooseOnChange(count, state, [this](int v) { screen_.chooseFormulaCount(v - 7); });
    auto& merge = optionGroup({{"Option10", 10}, {"Option11", 11}});
    chooseOnChange(merge, state, [this](int v) { screen_.chooseMerge(v - 9); });
    auto& unit = optionGroup({{"Option12", 12}, {"Option13", 13}});
    chooseOnChange(unit, state, [this](int v) { screen_.chooseTiUnit(v - 11); });
    for (int option = 1; option <= 13; ++option)
        onMouseUp(OptionName(option), [this, option] { screen_.optionMouseUp(option); });
    onLeave("Option8", [this] { screen_.formulaCountLeft(); });
    onClick("Command18", [this] { screen_.editFormula(1); });
    onClick("Command19", [this] { screen_.editFormula(2); });
    onMouseUp("Command18", [this] { screen_.formulaButtonReleased(); });
    onMouseUp("Command19", [this] { screen_.formulaButtonReleased(); });
    onClick("Command6", [this] { screen_.reenter(); });
}

void RainfallForm::applyScreen()
{
    setWindowTitle(QString::fromStdString(screen_.caption()));
    // The controller places controls in the window's twips; a control inside a section box is
    // placed from the box's corner.
    ScreenState state = screen_.state();
    for (const auto& [name, shown] : screen_.state().controls()) {
        if (!shown.place) continue;
        const QWidget* parent = control<QWidget>(name).parentWidget();
        if (parent == this || !parent) continue;
        const QPoint corner = parent->mapTo(this, QPoint(0, 0));
        TwipsPlace place = *shown.place;
        place.left -= Twips::FromPixels(corner.x());
        place.top -= Twips::FromPixels(corner.y());
        state.setPlace(name, place);
    }
    apply(state);
    // The listing takes the place of section 2 while it is shown.
    const bool listing = state.said("fb") && state.shown("fb");
    setShown("Shape37", !listing);
    showListing();
    // The form's refresh then shows each field's stored value; a field left alone shows what the
    // controller says it shows (R in place of the formula's span, an unset coefficient blank).
    QTimer::singleShot(0, this, [this] { showFieldTexts(); });
    const std::string focus = screen_.takeFocus();
    if (!focus.empty()) moveFocusLater(focus);
}

void RainfallForm::showFieldTexts()
{
    const auto& said = screen_.state().controls();
    for (const char* name : kFields) {
        auto& field = control<NumericField>(name);
        const auto it = said.find(name);
        if (field.hasFocus() || it == said.end() || !it->second.text) continue;
        field.setText(QString::fromStdString(*it->second.text));
    }
}

void RainfallForm::showListing()
{
    if (listedOnce_ && listed_ == screen_.listingRows()) return;
    listedOnce_ = true;
    listed_ = screen_.listingRows();
    auto& grid = control<FlexGrid>("fb");
    grid.setRedraw(false);
    grid.setRows(static_cast<int>(listed_.size()) + 1);
    grid.setFixedRows(1);
    const ListingRow heading = screen_.listingHeading();
    grid.setTextMatrix(0, 0, QString::fromStdString(heading.first));
    grid.setTextMatrix(0, 1, QString::fromStdString(heading.second));
    for (std::size_t r = 0; r < listed_.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid.setTextMatrix(row, 0, QString::fromStdString(listed_[r].first));
        grid.setTextMatrix(row, 1, QString::fromStdString(listed_[r].second));
    }
    grid.setRedraw(true);
}

// The focus moves once the event that asked for it has ended (a field left on the way runs its
// own leaving then, outside the handler).
void RainfallForm::moveFocusLater(const std::string& name)
{
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
