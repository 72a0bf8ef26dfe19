// The automatic-calculation frame built from its control table (see autocalcframewidget.h).
#include "app/results/autocalcframewidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <algorithm>

#include "core/format/formatr.h"
#include "app/results/resultframewidget.h"
#include "gui/optiongroup.h"
#include "gui/twips.h"

namespace kelvo::gui {

using report::kCautionCaption;
using report::kDiameterCaption;
using report::kHeightCaption;
using report::kLimitCaptions;
using report::kLimitFrameCaption;
using report::kModeGivenCaption;
using report::kModeNoneCaption;
using report::kModeOrificeCaption;
using report::kMultipleAfter;
using report::kMultipleBefore;
using report::kMultipleFrameCaption;
using report::kMultipleNote;
using report::kRatioCaption;
using report::kRatioColon;
using report::kReleaseAllCaption;
using report::kSetCaption;
using report::kShowCaption;
using report::kStartCaption;
using report::kWidthCaption;

namespace {

constexpr int kFrameWidth = 4560;
// With the program's fonts the mode options' captions are whole only one under another; the
// sketches of the orifice stand beside them, the buttons and the orifice boxes (one row) below.
constexpr int kOptionLeft = 120, kOptionTop = 240, kOptionRow = 255, kOptionWidth = 3360, kOptionHeight = 255;
constexpr int kButtonTop = 1290, kButtonHeight = 330, kBoxTop = 1680, kBoxHeight = 270, kBoxWidth = 750;
// The frame is never lower than its options and buttons need (the low frame of "なし(解除)").
constexpr int kFrameLowest = 1680;
// Characters the user may type: the ratio boxes Text4, Text5 and the size boxes Text6..Text8.
// The setting frames and their rows.
constexpr int kSettingLeft = 120, kSettingRow = 300, kSettingHeight = 270;

const ControlRow kControls[] = {
    // the modes (Option4's caption names the multiple: refresh)
    {"Option2", ControlKind::OptionButton, kModeNoneCaption.c_str(), {kOptionLeft, kOptionTop, kOptionWidth, kOptionHeight}},
    {"Option3", ControlKind::OptionButton, kModeOrificeCaption.c_str(),
     {kOptionLeft, kOptionTop + kOptionRow, kOptionWidth, kOptionHeight}},
    {"Option4", ControlKind::OptionButton, "", {kOptionLeft, kOptionTop + 2 * kOptionRow, kOptionWidth, kOptionHeight}},
    {"Option5", ControlKind::OptionButton, kModeGivenCaption.c_str(),
     {kOptionLeft, kOptionTop + 3 * kOptionRow, kOptionWidth, kOptionHeight}},
    // the commands
    {"Command2", ControlKind::MouseUpButton, kStartCaption.c_str(), {120, kButtonTop, 1000, kButtonHeight}},
    {"Command4", ControlKind::MouseUpButton, kCautionCaption.c_str(), {1200, kButtonTop, 600, kButtonHeight}},
    {"Command7", ControlKind::MouseUpButton, kShowCaption.c_str(), {1880, kButtonTop, 600, kButtonHeight}},
    {"Command8", ControlKind::MouseUpButton, kReleaseAllCaption.c_str(), {2560, kButtonTop, 800, kButtonHeight}},
    {"Command9", ControlKind::MouseUpButton, kSetCaption.c_str(), {3440, kButtonTop, 500, kButtonHeight}},
    {"Command11", ControlKind::MouseUpButton, kSetCaption.c_str(), {3440, kButtonTop, 500, kButtonHeight}},
    // the lowest-orifice boxes with their captions (one row: which show depends on the mode)
    {"Label33", ControlKind::Label, kRatioCaption.c_str(), {120, kBoxTop, 2850, kBoxHeight}},
    {"Label32", ControlKind::Label, kRatioColon.c_str(), {3570, kBoxTop, 240, kBoxHeight}},
    {"Label31", ControlKind::Label, kWidthCaption.c_str(), {120, kBoxTop, 660, kBoxHeight}},
    {"Label30", ControlKind::Label, kHeightCaption.c_str(), {1590, kBoxTop, 840, kBoxHeight}},
    {"Label29", ControlKind::Label, kDiameterCaption.c_str(), {120, kBoxTop, 840, kBoxHeight}},
    {"Text4", ControlKind::NumericField, "", {2970, kBoxTop, 600, kBoxHeight}},
    {"Text5", ControlKind::NumericField, "", {3810, kBoxTop, 600, kBoxHeight}},
    {"Text6", ControlKind::NumericField, "", {780, kBoxTop, kBoxWidth, kBoxHeight}},
    {"Text7", ControlKind::NumericField, "", {2430, kBoxTop, kBoxWidth, kBoxHeight}},
    {"Text8", ControlKind::NumericField, "", {960, kBoxTop, kBoxWidth, kBoxHeight}},
    // the sketches of the orifice: a rectangle, or a circle with its diameter (a line of one
    // pixel, its last point included)
    {"Shape3", ControlKind::Shape, "", {3540, 300, 900, 600}},
    Styled({"Shape1", ControlKind::Shape, "", {3690, 300, 600, 600}}, {.border = Border::Panel}),
    {"Line21", ControlKind::Line, "", {3690, 592, 600 - Twips::kPerPixel, 0}},
    // Frame3: the limits of mode 2; Frame4: the multiple of mode 3 (placed by refresh)
    // the setting frames take this frame's place while shown: opaque
    Styled({"Frame3", ControlKind::Frame, kLimitFrameCaption.c_str(), {0, 0, kFrameWidth, 1500}, kBesideForm},
           {.opaque = true}),
    {"Option6", ControlKind::OptionButton, kLimitCaptions[0].c_str(), {kSettingLeft, 240, 4200, kSettingHeight}, "Frame3"},
    {"Option7", ControlKind::OptionButton, kLimitCaptions[1].c_str(),
     {kSettingLeft, 240 + kSettingRow, 4200, kSettingHeight}, "Frame3"},
    {"Option8", ControlKind::OptionButton, kLimitCaptions[2].c_str(),
     {kSettingLeft, 240 + 2 * kSettingRow, 4200, kSettingHeight}, "Frame3"},
    {"Command10", ControlKind::CommandButton, "OK", {3600, 1140, 840, 300}, "Frame3"},
    Styled({"Frame4", ControlKind::Frame, kMultipleFrameCaption.c_str(), {0, 0, kFrameWidth, 1260}, kBesideForm},
           {.opaque = true}),
    {"lblMultipleBefore", ControlKind::Label, kMultipleBefore.c_str(), {kSettingLeft, 300, 420, kSettingHeight}, "Frame4"},
    {"Combo3", ControlKind::ComboBox, "", {600, 270, 600, 330}, "Frame4"},
    {"lblMultipleAfter", ControlKind::Label, kMultipleAfter.c_str(), {1260, 300, 1500, kSettingHeight}, "Frame4"},
    {"lblMultipleNote", ControlKind::Label, kMultipleNote.c_str(), {kSettingLeft, 630, 4200, kSettingHeight}, "Frame4"},
    {"Command12", ControlKind::CommandButton, "OK", {3600, 900, 840, 300}, "Frame4"},
};

}  // namespace

AutoCalcFrameWidget::AutoCalcFrameWidget(AutoCalcFrameController& controller, Prompt& prompt,
                                         ResultFrameWidget* results, QWidget* parent)
    : FormFrame(prompt, parent), controller_(controller), results_(results)
{
    setObjectName(QStringLiteral("Frame2"));
    resize(Twips::ToPixels(kFrameWidth), Twips::ToPixels(kAutoFrameLow));
    build(kControls);
    auto& multiple = control<QComboBox>("Combo3");
    for (int n = kMinVolumeMultiple; n <= kMaxVolumeMultiple; ++n) multiple.addItem(QString::fromStdString(FormatR(n, "0")));
    bindFields(controller_.fields());

    modes_ = &optionGroup({{"Option2", kAutoCalcNone}, {"Option3", kAutoCalcMinOrifice}, {"Option4", kAutoCalcMinVolume}, {"Option5", kAutoCalcGivenOrifice}});
    onChoice(*modes_, [this](int mode) { controller_.optionClick(mode); });
    onMouseUp(*modes_, [this](int mode) { controller_.optionMouseUp(mode); });
    limits_ = &optionGroup({{"Option6", 1}, {"Option7", 2}, {"Option8", 3}});
    onChoice(*limits_, [this](int limit) { controller_.limitClick(limit); });
    onMouseUp(*limits_, [this](int) { controller_.limitMouseUp(); });
    onClick("Command2", [this] { controller_.command2Click(); });
    onClick("Command4", [this] { controller_.command4Click(); });
    onClick("Command7", [this] { controller_.command7Click(); });
    onMouseUp("Command7", [this] { controller_.command7MouseUp(); });
    onClick("Command8", [this] { controller_.command8Click(); });
    onMouseUp("Command8", [this] { controller_.command8MouseUp(); });
    onClick("Command9", [this] { controller_.command9Click(); });
    onMouseUp("Command9", [this] { controller_.settingMouseUp(); });
    onClick("Command11", [this] { controller_.command11Click(); });
    onMouseUp("Command11", [this] { controller_.settingMouseUp(); });
    onClick("Command10", [this] { controller_.command10Click(); });
    onClick("Command12", [this] { controller_.command12Click(); });
    onChosen("Combo3", [this](int index) { controller_.combo3Click(index); });
    swallowEnter("Combo3");
    onLeave("Combo3", [this] { controller_.combo3LostFocus(); });
    // The result frame's "OK" closes it in this frame's terms; both frames show the outcome.
    if (results_) results_->onClick("Command3", [this] {
            controller_.command3Click();
            refreshForm();
        });
    refreshForm();
}

void AutoCalcFrameWidget::setVisible(bool visible)
{
    shown_ = visible;
    showFrames();
}

void AutoCalcFrameWidget::showFrames()
{
    const AutoCalcFrameState& s = controller_.state();
    const bool setting = s.frame3Visible || s.frame4Visible;
    setShown("Frame3", shown_ && s.frame3Visible);
    setShown("Frame4", shown_ && s.frame4Visible);
    FormFrame::setVisible(shown_ && !setting);
}

void AutoCalcFrameWidget::refresh()
{
    AutoCalcFrameState& s = controller_.state();
    const Model& m = controller_.model();
    setTitle(QString::fromStdString(s.caption));
    // The frame and the setting frames in its place stand on the edge the controller measures its
    // top from (the bottom of the preview area).
    resize(width(), Twips::ToPixels(std::max(s.heightTwips, kFrameLowest)));
    if (s.topTwips > 0) {
        const int edge = Twips::ToPixels(s.topTwips + kAutoFrameAbovePreviewBottom);
        move(x(), edge - height());
        for (const char* setting : {"Frame3", "Frame4"}) {
            auto& frame = control<QGroupBox>(setting);
            frame.move(x(), edge - frame.height());
        }
    }

    modes_->show(s.checkedMode);  // none: every option off
    enableControl("Option3", s.option3Enabled);
    enableControl("Option4", s.option4Enabled);
    enableControl("Option5", s.option5Enabled);
    setCaption("Option4", s.option4Caption);
    limits_->show(m.AutoOrificeLimit);
    control<QComboBox>("Combo3").setCurrentIndex(m.AutoVolumeMaxMultiple - kMinVolumeMultiple);

    const std::pair<const char*, bool> shown[] = {
        {"Command2", s.command2Visible}, {"Command7", s.command7Visible}, {"Command9", s.command9Visible},
        {"Command11", s.command11Visible}, {"Label33", s.ratioVisible},  {"Label32", s.ratioVisible},
        {"Text4", s.ratioVisible},       {"Text5", s.ratioVisible},      {"Label31", s.rectVisible},
        {"Label30", s.rectVisible},      {"Text6", s.rectVisible},       {"Text7", s.rectVisible},
        {"Shape3", s.rectVisible},       {"Label29", s.circleVisible},   {"Text8", s.circleVisible},
        {"Shape1", s.circleVisible},     {"Line21", s.circleVisible},
    };
    for (const auto& [name, visible] : shown) setShown(name, visible);
    showFrames();
    if (results_) results_->sync();

    if (!s.focusRequest.empty()) {
        const std::string target = s.focusRequest;
        s.focusRequest.clear();
        if (form().has(target)) {
            QWidget& widget = control(target);
            if (widget.isVisible() && widget.isEnabled()) widget.setFocus(Qt::OtherFocusReason);
        }
    }
}

}  // namespace kelvo::gui
