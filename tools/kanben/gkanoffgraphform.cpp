// The off-site result diagram window (see gkanoffgraphform.h).
#include "tools/kanben/gkanoffgraphform.h"

#include "chains/screennames.h"
#include "gui/busycursor.h"
#include "gui/fonts.h"
#include "gui/sketchpicture.h"
#include "tools/kanben/kanbenscreencommon.h"

namespace kelvo::gui {

namespace {

// Shows one picture above two navigation buttons and fills the picture from the controller's
// values. The constructor builds the controls, ties the buttons to the controller's routes and
// draws once; a later show event draws again. The sketch carries its own copy of the values, so
// painting never goes back to the model.
constexpr double kScreenPoints = 9;
constexpr int kPictureLeft = 240, kPictureTop = 240;
constexpr int kPictureWidth = static_cast<int>(report::kRunoffSystemPictureWidth);
constexpr int kPictureHeight = static_cast<int>(report::kRunoffSystemPictureHeight);
constexpr int kClientWidth = kPictureLeft * 2 + kPictureWidth, kClientHeight = 9720;
constexpr int kNavTop = 8760, kNavWidth = 1000, kNavHeight = 495, kNavStep = 1080;
// The right button ends flush with the picture: its left edge is 240 + kPictureWidth - 1000, its
// right edge 240 + kPictureWidth.
constexpr int kNavRight = kClientWidth - kPictureLeft - kNavWidth;

constexpr ControlRow kControls[] = {
    {"Picture3", ControlKind::Custom, "", {kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight}},
    {"Command20", ControlKind::CommandButton, "前画面", {kNavRight - kNavStep, kNavTop, kNavWidth, kNavHeight}, "",
     kAllLayouts, 1},
    {"Command21", ControlKind::CommandButton, "次画面", {kNavRight, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 0},
};

}  // namespace

GkanoffgraphForm::GkanoffgraphForm(Gkanoffgraph& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenKanbenWindow(*this, exit, kKanbenOffSiteGraphScreen, screen_.model());
    setFont(UiFont(kGothicFace, kScreenPoints));
    // picture_ is set here and nowhere else, so build() must come before activate(), which
    // dereferences it. The callback ignores the row it gets because Picture3 is the table's one
    // Custom control.
    build(kControls, [this](const ControlRow&, QWidget& parent) -> QWidget* {
        picture_ = new SketchPicture(&parent);
        return picture_;
    });
    setClientSize(kClientWidth, kClientHeight);
    onRoute("Command21", [this] { return screen_.target(KanbenButton::Next); },
            [this] { return std::optional<Route>(screen_.next()); });
    onRoute("Command20", [this] { return screen_.target(KanbenButton::Back); },
            [this] { return std::optional<Route>(screen_.back()); });
    activate();
    refreshForm();
    centre();
}

void GkanoffgraphForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    run("流出系統図の表示", [this] { activate(); });
}

void GkanoffgraphForm::activate()
{
    const BusyCursor busy;
    const report::RunoffSystemValues values = screen_.diagram();
    // The values are captured by copy because the sketch is kept by the picture after this
    // function and its locals are gone.
    picture_->setSketch([values](report::DrawSurface& s) {
        report::RunoffSystemDiagram(s, values, kPictureWidth, kPictureHeight);
    });
    picture_->update();
    focusLater("Command21");
}

// Empty because the controller has no screen state to carry over; activate() supplies the picture.
void GkanoffgraphForm::refresh() {}

}  // namespace kelvo::gui
