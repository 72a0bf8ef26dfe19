// The synthesis tool's method screen window (see ikyodo1form.h).
#include "tools/intensityformula/ikyodo1form.h"

#include "core/calc/intensitytools.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"

namespace kelvo::gui {

namespace {

// Shows two method options and four command buttons built from a table, and passes the user's
// choices to the SynthMethodChoice it refers to. The constructor opens the form, builds and wires
// the controls by name, then loads the controller and draws. The window keeps no copy of the
// chosen method: refresh() takes caption and state back from the controller.
constexpr int kClientWidth = 8400, kClientHeight = 9720;
constexpr int kNavTop = 8760, kNavWidth = 855, kNavHeight = 615, kNavStep = 960;
// Left edge of the rightmost button: 8400 - 240 - 855 = 7305. The others step left by 960, so
// "Command1" starts at 7305 - 2880 = 4425.
constexpr int kNavRight = kClientWidth - 240 - kNavWidth;

constexpr ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "", {360, 480, 7575, 1320}},
    {"Frame1", ControlKind::Frame, "計算の種類", {360, 2160, 7575, 1335}},
    {"Option1", ControlKind::OptionButton, "降雨継続時間によって２つの降雨強度式を分割して計算", {240, 360, 7095, 330}, "Frame1", kAllLayouts, 0},
    {"Option2", ControlKind::OptionButton, "各降雨継続時間に対する２式の降雨強度を平均して計算", {240, 840, 7095, 330}, "Frame1", kAllLayouts, 1},
    {"Command1", ControlKind::CommandButton, "当初", {kNavRight - 3 * kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 5},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {kNavRight - 2 * kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 4},
    {"Command20", ControlKind::CommandButton, "戻る", {kNavRight - kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 3},
    {"Command21", ControlKind::CommandButton, "次画面", {kNavRight, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 2},
};

}  // namespace

SynthMethodForm::SynthMethodForm(SynthMethodChoice& choice, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), choice_(choice)
{
    OpenForm(*this, exit, kSynthMethodScreen);
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);

    OptionGroup& method = optionGroup({{"Option1", kSynthMethodSplit}, {"Option2", kSynthMethodAverage}});
    onChoice(method, [this](int v) { choice_.choose(static_cast<int16_t>(v)); });
    // Both functions of each route make the same controller call here; the input screen passes
    // different ones because its leaving may calculate first.
    onRoute("Command21", [this] { return choice_.next(); }, [this] { return choice_.next(); });
    onRoute("Command20", [this] { return choice_.back(); }, [this] { return choice_.back(); });
    onRoute("Command4", [this] { return choice_.menu(); }, [this] { return choice_.menu(); });

    // Loaded before refreshForm(), so the first drawing shows the loaded state.
    choice_.load();
    refreshForm();
    centre();
}

void SynthMethodForm::refresh()
{
    setWindowTitle(QString::fromStdString(choice_.caption()));
    apply(choice_.state());
}

}  // namespace kelvo::gui
