// The ponding-time window (see ghaisuiform.h).
#include "tools/kanben/ghaisuiform.h"

#include "gui/fonts.h"
#include "gui/sketchpicture.h"
#include "tools/kanben/kanbenscreencommon.h"

namespace kelvo::gui {

namespace {

// Sizes are in twips. Frame2 and Frame3 end at 6120 + 5760 = 11880, which leaves the same margin
// of 240 on the right as the 240 on the left.
constexpr int kClientWidth = 12120, kClientHeight = 9720;
constexpr double kScreenPoints = 9;
// A label is 60 twips lower than a field, so the rows below add 30 to a label's top to centre it
// on its field.
constexpr int kField = 330, kLabelH = 270;

// The input rows: caption, field and unit, one row every kRowStep twips.
constexpr int kRowTop = 420, kRowStep = 600, kCaptionW = 3300, kFieldLeft = 3420, kUnitLeft = 4740;
// Top of input row i inside Frame2. The last row gives 420 + 4 * 600 = 2820 and its field ends at
// 3150, within the frame's height of 3420; a sixth row would need a taller frame.
constexpr int row(int i) { return kRowTop + i * kRowStep; }

// A control that names a frame is placed relative to that frame. The constructor binds buttons by
// these names and the controller addresses texts by them, so a rename has to be made in all
// places.
constexpr ControlRow kControls[] = {
    Styled({"Label1", ControlKind::Label, "湛水時間の計算", {240, 120, 4200, 360}}, {.points = 12, .bold = true}),

    // the sketch
    {"Frame1", ControlKind::Frame, "貯留部とオリフィスの高さ関係", {240, 600, 5640, 5400}},
    {"Picture1", ControlKind::Custom, "", {120, 300, 5400, 4980}, "Frame1"},

    // the inputs
    {"Frame2", ControlKind::Frame, "入力データ", {6120, 600, 5760, 3420}},
    {"Label2", ControlKind::Label, "貯留面積 A=", {120, row(0) + 30, kCaptionW, kLabelH}, "Frame2"},
    {"Text1", ControlKind::NumericField, "", {kFieldLeft, row(0), 1200, kField}, "Frame2", kAllLayouts, 0},
    {"Label3", ControlKind::Label, "(㎡)", {kUnitLeft, row(0) + 30, 600, kLabelH}, "Frame2"},
    {"Label4", ControlKind::Label, "放流孔(オリフィス)の流量係数 C=", {120, row(1) + 30, kCaptionW, kLabelH}, "Frame2"},
    {"Text2", ControlKind::NumericField, "", {kFieldLeft, row(1), 1200, kField}, "Frame2", kAllLayouts, 1},
    {"Label5", ControlKind::Label, "(0.6～0.8)", {kUnitLeft, row(1) + 30, 1000, kLabelH}, "Frame2"},
    {"Label6", ControlKind::Label, "放流孔の断面積 a=", {120, row(2) + 30, kCaptionW, kLabelH}, "Frame2"},
    {"Text3", ControlKind::NumericField, "", {kFieldLeft, row(2), 1200, kField}, "Frame2", kAllLayouts, 2},
    {"Label7", ControlKind::Label, "(㎡)", {kUnitLeft, row(2) + 30, 600, kLabelH}, "Frame2"},
    {"Label8", ControlKind::Label, "放流孔中心と貯留水位間の水深 H1=", {120, row(3) + 30, kCaptionW, kLabelH}, "Frame2"},
    {"Text4", ControlKind::NumericField, "", {kFieldLeft, row(3), 1200, kField}, "Frame2", kAllLayouts, 3},
    {"Label9", ControlKind::Label, "(m)", {kUnitLeft, row(3) + 30, 600, kLabelH}, "Frame2"},
    {"Label10", ControlKind::Label, "放流孔中心と利用面間の水深   H2=", {120, row(4) + 30, kCaptionW, kLabelH}, "Frame2"},
    {"Text5", ControlKind::NumericField, "", {kFieldLeft, row(4), 1200, kField}, "Frame2", kAllLayouts, 4},
    {"Label11", ControlKind::Label, "(m)", {kUnitLeft, row(4) + 30, 600, kLabelH}, "Frame2"},

    // the result
    {"Frame3", ControlKind::Frame, "計算結果", {6120, 4200, 5760, 1800}},
    {"Command2", ControlKind::CommandButton, "計算実行", {240, 420, 1500, 450}, "Frame3"},
    {"Label46", ControlKind::Label, "排水時間 Ｔ=", {240, 1140, 1500, kLabelH}, "Frame3"},
    Styled({"Label47", ControlKind::Label, "", {1800, 1110, 1320, kField}, "Frame3"},
           {.align = Align::Right, .border = Border::Single}),
    {"Label48", ControlKind::Label, "(分)", {3240, 1140, 600, kLabelH}, "Frame3"},

    // the ways out
    {"Command1", ControlKind::CommandButton, "当初", {7680, 8880, 1300, 495}, "", kAllLayouts, 7},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9120, 8880, 1300, 495}, "", kAllLayouts, 6},
    {"Command20", ControlKind::CommandButton, "戻る", {10560, 8880, 1300, 495}, "", kAllLayouts, 5},
};

// The sketch of the storage beside its side ditch (twips in the picture): the stored water level
// above the surface to be used again, the orifice in the wall and the depths H1 and H2 measured
// from the orifice's centre.
void DrawStorageSketch(report::DrawSurface& s)
{
    // Y grows downwards, so the levels must keep the order waterY < useY < orificeY. The numbers
    // are a fixed illustration: H1 spans 2300 and H2 900 twips whatever the user typed.
    constexpr double wallX = 3300, groundY = 900, bottomY = 4200, leftX = 480;
    constexpr double waterY = 1500, useY = 2900, orificeY = 3800, orificeH = 240;
    constexpr double ditchRight = 4500, ditchBottom = 4500;
    s.setFontName(report::kGothicFontName);
    s.setFontSize(kScreenPoints);
    // the storage and the ditch
    s.line(leftX, groundY, leftX, bottomY);
    s.line(leftX, bottomY, wallX, bottomY);
    // The wall is drawn in two pieces to leave the orifice open between y = 3680 and y = 3920. The
    // lower piece runs on past the storage floor, because the deeper ditch shares this wall.
    s.line(wallX, groundY, wallX, orificeY - orificeH / 2);
    s.line(wallX, orificeY + orificeH / 2, wallX, ditchBottom);
    s.line(wallX, ditchBottom, ditchRight, ditchBottom);
    s.line(ditchRight, ditchBottom, ditchRight, groundY + 1200);
    s.text(wallX + 180, ditchBottom - 1350, "側　溝");
    // the ditch's width B and depth D
    s.line(wallX, ditchBottom + 150, ditchRight, ditchBottom + 150);
    s.text((wallX + ditchRight) / 2 - 90, ditchBottom + 190, "Ｂ");
    s.line(ditchRight + 150, groundY + 1200, ditchRight + 150, ditchBottom);
    s.text(ditchRight + 240, (groundY + 1200 + ditchBottom) / 2 - 120, "Ｄ");
    // the levels
    s.setPenStyle(report::PenStyle::Dash);
    // The three levels are dashed to set them apart from the walls. The orifice's centre line runs
    // on to ditchRight, through the gap in the wall.
    s.line(leftX, waterY, wallX, waterY);
    s.line(leftX, useY, wallX, useY);
    s.line(leftX, orificeY, ditchRight, orificeY);
    // The pen style stays in force until it is changed, so without this the depth lines below
    // would be dashed too.
    s.setPenStyle(report::PenStyle::Solid);
    s.text(leftX + 120, waterY - 280, "貯留水位");
    s.text(leftX + 120, useY - 280, "利用面");
    s.text(leftX + 120, orificeY - 280, "放流孔中心");
    s.text(wallX - 860, orificeY + 160, "放流孔");
    // the depths
    s.line(2100, waterY, 2100, orificeY);
    // H1 reaches down to the orifice's centre, but its caption sits halfway between the water
    // level and the reuse surface (y = 2080), clear of the H2 line and caption lower down.
    s.text(2160, (waterY + useY) / 2 - 120, "Ｈ１");
    s.line(2700, useY, 2700, orificeY);
    s.text(2760, (useY + orificeY) / 2 - 120, "Ｈ２");
}

}  // namespace

// The controls are built first, then the controller loads its state, and after that the fields are
// bound and the form refreshed, so the first display already shows the loaded values.
GhaisuiForm::GhaisuiForm(Ghaisui& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenKanbenWindow(*this, exit, kKanbenPondingScreen, screen_.model());
    setFont(UiFont(kGothicFace, kScreenPoints));
    // Picture1 is the table's one Custom row, so this factory serves it alone. The widget gets the
    // frame as its Qt parent, which owns and deletes it.
    build(kControls, [](const ControlRow&, QWidget& parent) -> QWidget* {
        auto* picture = new SketchPicture(&parent);
        picture->setSketch(DrawStorageSketch);
        return picture;
    });
    setClientSize(kClientWidth, kClientHeight);

    screen_.load();
    bindFields(screen_.fields());
    // The returned success flag is dropped because the controller itself tells a refusal; the
    // outcome reaches the window through the state.
    onClick("Command2", [this] { screen_.calculate(); });
    // The first callback names where the button leads, the second performs the exit. An empty
    // route from back() keeps the window open, while first() and menu() return a plain Route and
    // so leave every time.
    onRoute("Command20", [this] { return screen_.target(KanbenButton::Back); }, [this] { return screen_.back(); });
    onRoute("Command1", [this] { return screen_.target(KanbenButton::First); },
            [this] { return std::optional<Route>(screen_.first()); });
    onRoute("Command4", [this] { return screen_.target(KanbenButton::Menu); },
            [this] { return std::optional<Route>(screen_.menu()); });
    refreshForm();
    centre();
    focusLater("Text1");
}

// Copies the controller's state to the controls; the form holds no values of its own.
void GhaisuiForm::refresh() { apply(screen_.state()); }

}  // namespace kelvo::gui
