// The automatic-calculation frame built in code (see autocalcframewidget.h).
#include "app/autocalcframewidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "core/format/formatr.h"
#include "app/resultframewidget.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// The measures in this block are in twips and become pixels in Twips::Place and Twips::ToPixels;
// the typing limits are counts of characters.
constexpr int kFrameWidth = 4560;
constexpr int kRow = 300;       // twips between rows
constexpr int kCtlHeight = 270;
// With the program's fonts the mode options' captions are whole only one under another; the
// sketches of the orifice stand beside them, the buttons and the orifice boxes (one row) below.
constexpr int kOptionLeft = 120, kOptionTop = 240, kOptionRow = 255, kOptionWidth = 3360, kOptionHeight = 255;
// The rows must not run into each other: the last option ends at 240 + 3 * 255 + 255 = 1260, the
// buttons run from 1290 to 1620, and the box row from 1680 to 1950. kFrameLowest therefore covers
// the buttons but not the boxes, which need a greater height from the controller.
constexpr int kButtonTop = 1290, kBoxTop = 1680, kBoxWidth = 750;
// The frame is never lower than its options and buttons need (the low frame of "なし(解除)").
constexpr int kFrameLowest = 1680;
// Characters the user may type: the ratio boxes Text4, Text5 and the size boxes Text6..Text8.
constexpr int kRatioTypingLimit = 2, kSizeTypingLimit = 6;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

NumericRule OrificeBoxRule(OrificeBox box)
{
    const OrificeBoxRuleSet& setup = OrificeBoxOf(box);
    NumericRule rule(setup.mask, NumericStorage::Single);
    // Only the two ratio boxes take the short limit; a box added to OrificeBox would get the size
    // limit unless it is named here.
    const bool ratio = box == OrificeBox::RatioH || box == OrificeBox::RatioW;
    rule.setTypingLimit(ratio ? kRatioTypingLimit : kSizeTypingLimit);
    rule.refuseOutside(NumericRange::Above(0), setup.message);
    return rule;
}

// Registers a widget under one name twice, as Qt object name and as key of controls_, so that sync
// and control can reach it. The map does not own the widget, its Qt parent does. A name used twice
// would replace the earlier entry.
template <class W>
W* AutoCalcFrameWidget::add(W* widget, const std::string& name, int left, int top, int width, int height)
{
    widget->setObjectName(Q(name));
    Twips::Place(*widget, left, top, width, height);
    controls_[name] = widget;
    return widget;
}

AutoCalcFrameWidget::AutoCalcFrameWidget(AutoCalcFrameController& controller, Prompt& prompt,
                                         ResultFrameWidget* results, QWidget* parent)
    : QGroupBox(parent), controller_(controller), results_(results)
{
    setObjectName(QStringLiteral("Frame2"));
    resize(Twips::ToPixels(kFrameWidth), Twips::ToPixels(kAutoFrameLow));

    // the mode options
    const std::string modeCaptions[] = {kModeNoneCaption, kModeOrificeCaption, controller.state().option4Caption,
                                        kModeGivenCaption};
    // Mode n is the control "Option" n + 1 in row n - 1: mode 2 is "Option3" at 240 + 255 = 495.
    // The captions above must stay in the order of the modes.
    for (int mode = kAutoNone; mode <= kAutoGiven; ++mode) {
        auto* option = add(new MouseUpRadio(Q(modeCaptions[mode - 1]), this), "Option" + std::to_string(mode + 1),
                           kOptionLeft, kOptionTop + (mode - 1) * kOptionRow, kOptionWidth, kOptionHeight);
        modeOptions_[mode] = option;
        // clicked comes from the user's click and not from setChecked, so the checking done in
        // sync never returns to the controller as a choice.
        connect(option, &QRadioButton::clicked, this, [this, mode] { act([=, this] { controller_.optionClick(mode); }); });
        connect(option, &MouseUpRadio::mouseUp, this, [this, mode] { act([=, this] { controller_.optionMouseUp(mode); }); });
    }

    // the commands
    auto button = [&](const std::string& name, const std::string& caption, int left, int top, int width) {
        return add(new MouseUpButton(Q(caption), this), name, left, top, width, kCtlHeight + 60);
    };
    auto* start = button("Command2", kStartCaption, 120, kButtonTop, 1000);
    auto* caution = button("Command4", kCautionCaption, 1200, kButtonTop, 600);
    auto* show = button("Command7", kShowCaption, 1880, kButtonTop, 600);
    auto* releaseAll = button("Command8", kReleaseAllCaption, 2560, kButtonTop, 800);
    // Command9 and Command11 stand on the same spot with the same caption. Each has its own
    // visibility flag in the state; with both set, Command11, made later, would cover Command9.
    auto* limits = button("Command9", kSetCaption, 3440, kButtonTop, 500);
    auto* multiple = button("Command11", kSetCaption, 3440, kButtonTop, 500);
    connect(start, &QPushButton::clicked, this, [this] { act([this] { controller_.command2Click(); }); });
    connect(caution, &QPushButton::clicked, this, [this] { act([this] { controller_.command4Click(); }); });
    connect(show, &QPushButton::clicked, this, [this] { act([this] { controller_.command7Click(); }); });
    connect(show, &MouseUpButton::mouseUp, this, [this] { act([this] { controller_.command7MouseUp(); }); });
    connect(releaseAll, &QPushButton::clicked, this, [this] { act([this] { controller_.command8Click(); }); });
    connect(releaseAll, &MouseUpButton::mouseUp, this, [this] { act([this] { controller_.command8MouseUp(); }); });
    connect(limits, &QPushButton::clicked, this, [this] { act([this] { controller_.command9Click(); }); });
    connect(limits, &MouseUpButton::mouseUp, this, [this] { act([this] { controller_.settingMouseUp(); }); });
    connect(multiple, &QPushButton::clicked, this, [this] { act([this] { controller_.command11Click(); }); });
    connect(multiple, &MouseUpButton::mouseUp, this, [this] { act([this] { controller_.settingMouseUp(); }); });

    // the lowest-orifice boxes, their captions and sketches
    auto caption = [&](const std::string& name, const std::string& text, int left, int top, int width) {
        add(new QLabel(Q(text), this), name, left, top, width, kCtlHeight);
    };
    // The ratio, rectangle and circle captions overlap in one row, and sync shows each set by its
    // own flag. The ratio row is laid edge to edge: caption 120 to 2970, box to 3570, colon to
    // 3810, second box to 4410, inside the frame's 4560.
    caption("Label33", kRatioCaption, 120, kBoxTop, 2850);
    caption("Label32", kRatioColon, 3570, kBoxTop, 240);
    caption("Label31", kWidthCaption, 120, kBoxTop, 660);
    caption("Label30", kHeightCaption, 1590, kBoxTop, 840);
    caption("Label29", kDiameterCaption, 120, kBoxTop, 840);
    struct BoxPlace {
        OrificeBox box;
        int left, width;
    };
    // The control's name comes from the enum value, and sync looks the boxes up as Text4 to Text8,
    // so those values must not change.
    for (const BoxPlace& b : {BoxPlace{OrificeBox::RatioH, 2970, 600}, BoxPlace{OrificeBox::RatioW, 3810, 600},
                              BoxPlace{OrificeBox::Width, 780, kBoxWidth}, BoxPlace{OrificeBox::Height, 2430, kBoxWidth},
                              BoxPlace{OrificeBox::Diameter, 960, kBoxWidth}}) {
        auto* field = add(new NumericField(prompt, OrificeBoxRule(b.box), this),
                          "Text" + std::to_string(static_cast<int>(b.box)), b.left, kBoxTop, b.width, kCtlHeight);
        const OrificeBox box = b.box;
        // The field reads and stores its number through the controller instead of keeping a
        // pointer into the model. Storing does not pass through act, so an edit starts no sync
        // here.
        field->bind([this, box] { return controller_.boxValue(box); },
                    [this, box](double v) { controller_.setBoxValue(box, v); });
        field->setRefocusOnRefusal(false);  // a refused value only beeps and shows its message
    }
    // Needs a loop of its own after the boxes exist, because a box's Enter target may be one
    // created after it. A target name missing from controls_ would come out as null.
    for (const OrificeBoxRuleSet& setup : kOrificeBoxes) {
        auto* field = static_cast<NumericField*>(controls_["Text" + std::to_string(static_cast<int>(setup.box))]);
        field->setEnterTarget(controls_[setup.enterTarget]);
    }
    // The two sketches share the centre 3990 (3540 + 450 and 3690 + 300), so the figure stays in
    // place when the state changes from rectangle to circle.
    auto* rectangle = add(new QFrame(this), "Shape3", 3540, 300, 900, 600);
    rectangle->setFrameShape(QFrame::Box);
    auto* circle = add(new QFrame(this), "Shape1", 3690, 300, 600, 600);
    circle->setFrameShape(QFrame::Panel);
    // The diameter: a line of one pixel across the circle.
    auto* diameter = add(new QFrame(this), "Line21", 3690, 592, 600, 15);
    diameter->setFrameShape(QFrame::HLine);
    diameter->setFrameShadow(QFrame::Plain);

    // Frame3: the limits of mode 2, beside the frame on the main window
    // The setting frames take this frame's place while shown: opaque, and this frame hidden.
    frame3_ = new QGroupBox(Q(kLimitFrameCaption), parent);
    // Frame3 and Frame4 are children of the parent, not of this frame: showFrames hides this frame
    // while one of them shows, and Qt hides children along with their parent.
    frame3_->setObjectName(QStringLiteral("Frame3"));
    frame3_->setAutoFillBackground(true);
    frame3_->resize(Twips::ToPixels(4560), Twips::ToPixels(1500));
    // Limits 1 to 3 are Option6 to Option8. Their parent is Frame3, so they exclude one another
    // without touching the mode options, which have another parent.
    for (int limit = 1; limit <= 3; ++limit) {
        auto* option = new MouseUpRadio(Q(kLimitCaptions[limit - 1]), frame3_);
        option->setObjectName(Q("Option" + std::to_string(limit + 5)));
        Twips::Place(*option, 120, 240 + (limit - 1) * kRow, 4200, kCtlHeight);
        controls_["Option" + std::to_string(limit + 5)] = option;
        connect(option, &QRadioButton::clicked, this, [this, limit] { act([=, this] { controller_.limitClick(limit); }); });
        connect(option, &MouseUpRadio::mouseUp, this, [this] { act([this] { controller_.limitMouseUp(); }); });
    }
    auto* limitsOk = new QPushButton(QStringLiteral("OK"), frame3_);
    limitsOk->setObjectName(QStringLiteral("Command10"));
    Twips::Place(*limitsOk, 3600, 1140, 840, 300);
    controls_["Command10"] = limitsOk;
    connect(limitsOk, &QPushButton::clicked, this, [this] { act([this] { controller_.command10Click(); }); });

    // Frame4: the multiple of mode 3
    frame4_ = new QGroupBox(Q(kMultipleFrameCaption), parent);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    frame4_->setAutoFillBackground(true);
    frame4_->resize(Twips::ToPixels(4560), Twips::ToPixels(1260));
    auto* before = new QLabel(Q(kMultipleBefore), frame4_);
    Twips::Place(*before, 120, 300, 420, kCtlHeight);
    combo3_ = new QComboBox(frame4_);
    combo3_->setObjectName(QStringLiteral("Combo3"));
    Twips::Place(*combo3_, 600, 270, 600, kCtlHeight + 60);
    // Item i stands for the multiple kMinVolumeMultiple + i; sync selects by the same offset, so
    // the list must stay gapless and ascending.
    for (int n = kMinVolumeMultiple; n <= kMaxVolumeMultiple; ++n) combo3_->addItem(Q(FormatR(n, "0")));
    // QComboBox has no signal for losing the focus, so its events are watched in eventFilter.
    combo3_->installEventFilter(this);
    controls_["Combo3"] = combo3_;
    // activated is sent for the user's choice only, even of the item already selected;
    // setCurrentIndex in sync does not send it.
    connect(combo3_, &QComboBox::activated, this, [this](int index) { act([=, this] { controller_.combo3Click(index); }); });
    auto* after = new QLabel(Q(kMultipleAfter), frame4_);
    Twips::Place(*after, 1260, 300, 1500, kCtlHeight);
    auto* note = new QLabel(Q(kMultipleNote), frame4_);
    Twips::Place(*note, 120, 630, 4200, kCtlHeight);
    auto* multipleOk = new QPushButton(QStringLiteral("OK"), frame4_);
    multipleOk->setObjectName(QStringLiteral("Command12"));
    Twips::Place(*multipleOk, 3600, 900, 840, 300);
    controls_["Command12"] = multipleOk;
    connect(multipleOk, &QPushButton::clicked, this, [this] { act([this] { controller_.command12Click(); }); });

    // Command3 belongs to the result frame, but its click is this controller's business and must
    // refresh both frames, which act does.
    if (results_) results_->onClick("Command3", [this] { act([this] { controller_.command3Click(); }); });
    // Comes last, since sync reaches the controls by name and needs every one of them registered.
    sync();
}

// Only records the window's wish; the state decides which of the three frames stands there. Calls
// to show and hide arrive here too, as Qt routes them through this virtual.
void AutoCalcFrameWidget::setVisible(bool visible)
{
    shown_ = visible;
    showFrames();
}

// With shown_ false all three frames are hidden whatever the state says. With shown_ and
// frame3Visible true, Frame3 shows and this frame does not.
void AutoCalcFrameWidget::showFrames()
{
    const AutoCalcFrameState& s = controller_.state();
    const bool setting = s.frame3Visible || s.frame4Visible;
    if (frame3_) frame3_->setVisible(shown_ && s.frame3Visible);
    if (frame4_) frame4_->setVisible(shown_ && s.frame4Visible);
    // The base class is named on purpose: a plain setVisible would call the override, which calls
    // this method again without end.
    QGroupBox::setVisible(shown_ && !setting);
}

// Uses find, because operator[] would add a null entry for an unknown name.
QWidget* AutoCalcFrameWidget::control(const std::string& name) const
{
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// Clicks, releases and the combo's events run through here. The controller changes its state
// first, then sync redraws everything from it, so handlers need not know which widgets are
// affected.
void AutoCalcFrameWidget::act(const std::function<void()>& action)
{
    action();
    sync();
}

bool AutoCalcFrameWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == combo3_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Returning true ends the event here, so Enter reaches neither the combo box nor a
            // default button of the window.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;  // swallowed
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Opening the drop-down list or switching to another window also takes the focus away,
            // but the user has not left the box then.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                act([this] { controller_.combo3LostFocus(); });
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void AutoCalcFrameWidget::sync()
{
    // Not const, because the focus request is taken out of the state below.
    AutoCalcFrameState& s = controller_.state();
    const Model& m = controller_.model();
    setTitle(Q(s.caption));
    // The frame and the setting frames in its place stand on the edge the controller measures its
    // top from (the bottom of the preview area).
    resize(width(), Twips::ToPixels(std::max(s.heightTwips, kFrameLowest)));
    // Runs after the resize, as the move uses the new height. The bottoms are what line up: with
    // the edge at 500 and a frame 150 pixels high, the top goes to 350. A top of 0 or less leaves
    // the position alone.
    if (s.topTwips > 0) {
        const int edge = Twips::ToPixels(s.topTwips + kAutoFrameAbovePreviewBottom);
        move(x(), edge - height());
        for (QGroupBox* setting : {frame3_, frame4_}) setting->move(x(), edge - setting->height());
    }

    // the selected mode (none: every option off)
    for (auto& [mode, option] : modeOptions_) {
        // Qt refuses to uncheck the checked button of an exclusive group, so the old mode would
        // stay on when no mode is selected. Exclusiveness is lifted for the change and then
        // restored.
        option->setAutoExclusive(false);
        option->setChecked(mode == s.checkedMode);
        option->setAutoExclusive(true);
    }
    modeOptions_[kAutoOrifice]->setEnabled(s.option3Enabled);
    modeOptions_[kAutoVolume]->setEnabled(s.option4Enabled);
    modeOptions_[kAutoGiven]->setEnabled(s.option5Enabled);
    modeOptions_[kAutoVolume]->setText(Q(s.option4Caption));
    for (int limit = 1; limit <= 3; ++limit)
        static_cast<QRadioButton*>(controls_["Option" + std::to_string(limit + 5)])->setChecked(m.AutoOrificeLimit == limit);
    combo3_->setCurrentIndex(m.AutoVolumeMaxMultiple - kMinVolumeMultiple);

    const std::pair<const char*, bool> shown[] = {
        {"Command2", s.command2Visible}, {"Command7", s.command7Visible}, {"Command9", s.command9Visible},
        {"Command11", s.command11Visible}, {"Label33", s.ratioVisible},  {"Label32", s.ratioVisible},
        {"Text4", s.ratioVisible},       {"Text5", s.ratioVisible},      {"Label31", s.rectVisible},
        {"Label30", s.rectVisible},      {"Text6", s.rectVisible},       {"Text7", s.rectVisible},
        {"Shape3", s.rectVisible},       {"Label29", s.circleVisible},   {"Text8", s.circleVisible},
        {"Shape1", s.circleVisible},     {"Line21", s.circleVisible},
    };
    // Each name in the table must be registered in controls_, otherwise the lookup gives a null
    // pointer that is then used.
    for (const auto& [name, visible] : shown) controls_[name]->setVisible(visible);
    showFrames();
    for (int box = 4; box <= 8; ++box) {
        auto* field = static_cast<NumericField*>(controls_["Text" + std::to_string(box)]);
        // isVisibleTo asks whether the field would show if this frame did, so values are refreshed
        // even while a setting frame hides it. The field with the focus is skipped to keep what
        // the user is typing.
        if (field->isVisibleTo(this) && !field->hasFocus()) field->showStored();
    }
    if (results_) results_->sync();

    if (!s.focusRequest.empty()) {
        QWidget* target = control(s.focusRequest);
        // Cleared before setFocus, because moving the focus away from Combo3 runs act and with it
        // a nested sync, which would find the request again. A request for a hidden or disabled
        // control is dropped, not kept for later.
        s.focusRequest.clear();
        if (target && target->isVisible() && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace kelvo::gui
