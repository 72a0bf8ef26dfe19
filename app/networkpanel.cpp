// The pond-network frame's controls, placed in twips and wired to the network controller.
#include "app/networkpanel.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/format/formatr.h"
#include "gui/fonts.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// Frame16 and the controls around the diagram (twips, relative to their frame).
// (the heights of Frame16 and Frame14 follow the product mode: DiagramState)
// With the program's fonts every caption is whole and no control covers another: the stage-count
// row (or the click-mode button) under the frame's title, Label26 under the tenth row, the legend
// one entry a row with "池確定" beside it under Frame14.
constexpr int kFrame16Width = 3150;
// Ends at 50 + 3070 = 3120, inside the 3150 of Frame16.
constexpr int kFrame14Left = 50, kFrame14Width = 3070;
constexpr int kLabel12Left = 120, kLabel12Top = 330, kLabel12Width = 900, kLabel12Height = 255;
constexpr int kCombo2Left = 1080, kCombo2Top = 300, kCombo2Width = 735, kCombo2Height = 300;
// Takes the same row as Label12 and Combo2; sync() shows or hides the three by separate flags of
// the state.
constexpr int kCommand1Left = 90, kCommand1Top = 270, kCommand1Width = 1800, kCommand1Height = 420;
// Starts right of the legend texts, which end at 420 + 1800 = 2220.
constexpr int kCommand27Left = 2280, kCommand27Top = 6480, kCommand27Width = 735, kCommand27Height = 400;
constexpr int kLabel26Left = 120, kLabel26Top = 4920, kLabel26Width = 2880, kLabel26Height = 255;
// The input-steps notes stand beside the frame, on the window itself.
constexpr int kInputNoteLeft = 5400, kInputNoteWidth = 3900;
constexpr int kLabel27Top = 1920, kLabel27Height = 1500;
constexpr int kLabel28Top = 3960, kLabel28Height = 600;
constexpr const char* kLabel27Text =
    "入力手順\n１．池の段数の選択\n２．各段の池の数の選択\n３．池の確定を押します\n４．池をクリックしてデータを入力";
constexpr const char* kLabel28Text = "入力手順\n１．最終池をクリックしてデータを入力";
// A row of 285 leaves 30 twips between swatches of 255.
constexpr int kLegendTop = 6420, kLegendRow = 285, kSwatchSize = 255, kLegendTextHeight = 255;
constexpr int kSwatchLeft = 120, kLegendTextLeft = 420, kLegendTextWidth = 1800;
constexpr int kCombo1Left = 30, kCombo1Width = 550, kCombo1Height = 270;
// The pond-count boxes keep their narrow place left of the first slot: a narrow drop-down button
// leaves room for "10".
const QString kCombo1Style =
    QStringLiteral("QComboBox { padding: 1px 0px 1px 3px; } QComboBox::drop-down { width: 12px; }");
// Connector line of pond (r, s): from (720 + 240 (s - 1), 480 r) to (1680, 480 r + 240).
constexpr int kLineStartX0 = 720, kLineEndX = 1680, kLineDrop = 240;

const QString kPondLabelFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kPondLabelPoints = 9.75;
constexpr double kFinalLabelPoints = 12;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Background(uint32_t rgb)
{
    if (rgb == kDefaultBackground) return {};
    // The zero padding keeps six digits: 0x00FF80 gives "#00ff80", where a bare "ff80" would not
    // be read as that colour. The default background gives an empty style sheet instead, which
    // also removes a colour set earlier.
    return QStringLiteral("background-color: #%1;").arg(rgb, 6, 16, QLatin1Char('0'));
}

}  // namespace

// A pond label: reports a click (press and release over it) to the controller.
class PondLabelWidget : public QLabel {
public:
    // Keeps its stage and slot as the one-based numbers of the constructor's loops and hands them
    // to the controller unchanged.
    PondLabelWidget(NetworkLayoutController& c, int stage, int slot, QWidget* parent)
        : QLabel(parent), controller_(c), stage_(stage), slot_(slot)
    {
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::Box);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Qt sends the release to the label that took the press, even when the pointer has since
        // left it. The rectangle test therefore drops a press that is dragged off the label.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            controller_.labelClicked(stage_, slot_, true);
    }

private:
    NetworkLayoutController& controller_;
    int stage_, slot_;
};

// Frame14: draws the connector lines under the pond labels.
class DiagramFrame : public QGroupBox {
public:
    DiagramFrame(const NetworkLayoutController& c, QWidget* parent) : QGroupBox(parent), controller_(c) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The group box is painted first so that its background does not cover the lines. The
        // labels are child widgets and are painted after this, over the line ends.
        QGroupBox::paintEvent(e);
        QPainter painter(this);
        // The state is read at paint time and nothing is cached, so a change of lines needs no
        // more than a repaint. For r = 2, s = 3 the line runs from (1200, 960) to (1680, 1200).
        const DiagramState& st = controller_.state();
        for (int r = 1; r <= kDiagramRows; ++r)
            for (int s = 1; s <= kMaxPondsPerStage; ++s)
                if (st.lines[r - 1][s - 1])
                    painter.drawLine(Twips::Point(kLineStartX0 + kSlotPitch * (s - 1), kRowPitch * r),
                                     Twips::Point(kLineEndX, kRowPitch * r + kLineDrop));
    }

private:
    const NetworkLayoutController& controller_;
};

// Builds the widgets once and leaves their changing content to sync(). The controller is held by
// reference and must outlive the panel, whose destructor still calls it.
NetworkPanel::NetworkPanel(NetworkLayoutController& controller, QWidget* parent)
    : QGroupBox(parent), controller_(controller)
{
    setObjectName(QStringLiteral("Frame16"));
    resize(Twips::ToPixels(kFrame16Width), Twips::ToPixels(controller_.state().frame16Height));

    label12_ = new QLabel(Q(kStageCountLabel), this);
    label12_->setObjectName(QStringLiteral("Label12"));
    label12_->setToolTip(Q(kStageCountTip));
    Twips::Place(*label12_, kLabel12Left, kLabel12Top, kLabel12Width, kLabel12Height);

    combo2_ = new QComboBox(this);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    combo2_->setEditable(false);
    combo2_->setToolTip(Q(kStageCountTip));
    combo2_->installEventFilter(this);
    Twips::Place(*combo2_, kCombo2Left, kCombo2Top, kCombo2Width, kCombo2Height);
    // activated: only the user's choice; a refill from code fires nothing.
    connect(combo2_, &QComboBox::activated, this,
            [this](int i) { controller_.stageCountChosen(combo2_->itemText(i).toStdString()); });

    // Has no caption yet: sync() sets it from the state, as the text changes with the click mode.
    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    Twips::Place(*command1_, kCommand1Left, kCommand1Top, kCommand1Width, kCommand1Height);
    connect(command1_, &QPushButton::clicked, this, [this] { controller_.clickModeToggled(); });

    frame14_ = new DiagramFrame(controller_, this);
    frame14_->setObjectName(QStringLiteral("Frame14"));
    Twips::Place(*frame14_, kFrame14Left, controller_.state().frame14Top, kFrame14Width, controller_.state().frame14Height);

    for (int r = 1; r <= kFinalRow; ++r)
        for (int s = 1; s <= kMaxPondsPerStage; ++s) {
            // The final row has a single label, in the centre slot. Its other cells get no widget,
            // so code that walks labels_ must test for null as sync() does.
            if (r == kFinalRow && s != kCentreSlot) continue;
            auto* l = new PondLabelWidget(controller_, r, s, frame14_);
            // The object name counts slots from 0 while s counts from 1: stage 3, slot 2 is
            // "Label3_1".
            l->setObjectName(QStringLiteral("Label%1_%2").arg(r).arg(s - 1));
            l->setFont(r == kFinalRow ? UiFont(kGothicFace, kFinalLabelPoints)
                                      : UiFont(kPondLabelFace, kPondLabelPoints));
            labels_[r - 1][s - 1] = l;
        }

    for (int k = 0; k < kDiagramRows; ++k) {
        auto* c = new QComboBox(frame14_);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        c->setEditable(false);
        c->setToolTip(Q(kPondCountTips[static_cast<std::size_t>(k)]));
        c->setStyleSheet(kCombo1Style);
        // sync() finds the current count by its text, so these items must be written in the same
        // form as combo1Text of the state.
        for (int n = 1; n <= kMaxPondsPerStage; ++n) c->addItem(Q(FormatR(n, kCountMask)));
        // Adding the first item to an empty box selects it; -1 puts the box back to blank.
        c->setCurrentIndex(-1);
        // Centres the box on the pond labels of its row: a box 30 twips taller than a label would
        // start 15 twips above it.
        const int rowTop = kRowTop0 + kRowPitch * k - (kCombo1Height - kPondLabelSize) / 2;
        Twips::Place(*c, kCombo1Left, rowTop, kCombo1Width, kCombo1Height);
        // k and c are captured by value because both end with the loop pass. The row goes to the
        // controller counted from 0, unlike the stage a pond label reports, which counts from 1.
        connect(c, &QComboBox::activated, this,
                [this, k, c](int i) { controller_.pondCountChosen(k, c->itemText(i).toStdString()); });
        combo1_[static_cast<std::size_t>(k)] = c;
    }

    label26_ = new QLabel(frame14_);
    label26_->setObjectName(QStringLiteral("Label26"));
    QFont bold = label26_->font();
    bold.setBold(true);
    label26_->setFont(bold);
    Twips::Place(*label26_, kLabel26Left, kLabel26Top, kLabel26Width, kLabel26Height);

    command27_ = new QPushButton(Q(kConfirmCaption), this);
    command27_->setObjectName(QStringLiteral("Command27"));
    command27_->setAutoDefault(true);  // Enter on the focused button presses it, as Space does
    Twips::Place(*command27_, kCommand27Left, kCommand27Top, kCommand27Width, kCommand27Height);
    // clicked comes from the mouse and from the keyboard alike: both run the whole confirmation.
    connect(command27_, &QPushButton::clicked, this, [this] { controller_.confirmPressed(); });

    // The notes start at 5400, beyond the panel's width of 3150, and a child of the panel would be
    // clipped there. They therefore belong to the parent widget, which also owns and deletes them.
    QWidget* window = parentWidget() ? parentWidget() : this;
    label27_ = new QLabel(Q(kLabel27Text), window);
    label27_->setObjectName(QStringLiteral("Label27"));
    Twips::Place(*label27_, kInputNoteLeft, kLabel27Top, kInputNoteWidth, kLabel27Height);
    label28_ = new QLabel(Q(kLabel28Text), window);
    label28_->setObjectName(QStringLiteral("Label28"));
    Twips::Place(*label28_, kInputNoteLeft, kLabel28Top, kInputNoteWidth, kLabel28Height);
    for (QLabel* note : {label27_, label28_}) note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // swatch and text are references to the panel's member pointers, so the loop below fills
    // label14_ to label22_ while it creates the labels.
    struct Legend {
        QLabel*& swatch;
        const char* swatchName;
        uint32_t colour;
        QLabel*& text;
        const char* textName;
    };
    const Legend legend[] = {
        {label14_, "Label14", kLegendInflowColour, label19_, "Label19"},
        {label15_, "Label15", kLegendNoInflowColour, label20_, "Label20"},
        {label18_, "Label18", kLegendUnselectedColour, label22_, "Label22"},
    };
    // The three rows start at 6420, 6705 and 6990.
    int legendTop = kLegendTop;
    for (const Legend& g : legend) {
        g.swatch = new QLabel(this);
        g.swatch->setObjectName(QString::fromLatin1(g.swatchName));
        g.swatch->setStyleSheet(Background(g.colour));
        Twips::Place(*g.swatch, kSwatchLeft, legendTop, kSwatchSize, kSwatchSize);
        g.text = new QLabel(this);
        g.text->setObjectName(QString::fromLatin1(g.textName));
        Twips::Place(*g.text, kLegendTextLeft, legendTop, kLegendTextWidth, kLegendTextHeight);
        legendTop += kLegendRow;
    }
    // These two texts are fixed. The captions and tips of the other two rows come from the state
    // in sync().
    label14_->setToolTip(Q(kLegendInflowTip));
    label19_->setText(Q(kLegendInflowCaption));

    // Comes last because sync() uses the widgets created above without testing them, apart from
    // the pond labels. The first call brings the panel to the controller's present state.
    controller_.setChangedCallback([this] { sync(); });
    sync();
}

// The callback captures this panel, so it is taken back before the widgets go; otherwise the next
// change would call sync() on a destroyed object.
NetworkPanel::~NetworkPanel() { controller_.setChangedCallback({}); }

QGroupBox* NetworkPanel::networkFrame() const { return frame14_; }

bool NetworkPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the stage-count box is swallowed.
    if (watched == combo2_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true ends the event here: neither the box nor its parents see the key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

// Copies the whole state to the widgets at each change instead of tracking what changed. Data
// flows one way: the user's actions go to the controller, and its callback leads back here.
// Setting a box from code does not fire activated, so no loop arises.
void NetworkPanel::sync()
{
    const DiagramState& st = controller_.state();
    setTitle(Q(st.frame16Caption));
    frame14_->setTitle(Q(st.frame14Caption));
    // Just the height follows the state; the width stays as the constructor set it.
    resize(width(), Twips::ToPixels(st.frame16Height));
    frame14_->move(frame14_->x(), Twips::ToPixels(st.frame14Top));
    frame14_->resize(frame14_->width(), Twips::ToPixels(st.frame14Height));

    for (int r = 1; r <= kFinalRow; ++r)
        for (int s = 1; s <= kMaxPondsPerStage; ++s) {
            PondLabelWidget* w = labels_[r - 1][s - 1];
            if (!w) continue;
            const PondLabel& l = st.labels[r - 1][s - 1];
            w->setText(Q(l.caption));
            w->setToolTip(Q(l.tooltip));
            w->setStyleSheet(Background(l.colour));
            // Starting from the label's own font keeps the face and size chosen in the
            // constructor. One flag switches both bold and underline.
            QFont f = w->font();
            f.setBold(l.bold);
            f.setUnderline(l.bold);
            w->setFont(f);
            Twips::Place(*w, l.left, l.top, l.width, l.height);
            w->setVisible(l.visible);
            // A disabled label receives no mouse events, so this is what stops clicks on a row
            // from reaching the controller.
            w->setEnabled(controller_.pondClickEnabled(r));
        }

    for (int k = 0; k < kDiagramRows; ++k) {
        QComboBox* c = combo1_[static_cast<std::size_t>(k)];
        const QSignalBlocker block(c);
        // A text that is not among the items gives -1, which leaves the box blank.
        c->setCurrentIndex(c->findText(Q(st.combo1Text[static_cast<std::size_t>(k)])));
        c->setVisible(st.combo1Visible[static_cast<std::size_t>(k)]);
        c->setEnabled(st.combo1Enabled);
    }
    {
        const QSignalBlocker block(combo2_);
        QStringList items;
        for (const std::string& i : st.combo2Items) items << Q(i);
        QStringList shown;
        for (int i = 0; i < combo2_->count(); ++i) shown << combo2_->itemText(i);
        // An unchanged list is left alone, so the box is not emptied and refilled at each change
        // of the state.
        if (shown != items) {
            combo2_->clear();
            combo2_->addItems(items);
        }
        // Must follow the refill, since filling an empty box selects its first item.
        combo2_->setCurrentIndex(combo2_->findText(Q(st.combo2Text)));
        combo2_->setVisible(st.combo2Visible);
    }
    label12_->setVisible(st.label12Visible);
    command27_->setVisible(st.confirmVisible);
    command27_->setStyleSheet(Background(st.confirmColour));
    command1_->setVisible(st.clickModeVisible);
    command1_->setText(Q(st.clickModeCaption));

    label26_->setText(Q(st.label26Caption));
    label26_->setVisible(st.label26Visible);
    label27_->setVisible(st.label27Visible);
    label28_->setVisible(st.label28Visible);
    // The notes are siblings of this panel on the window, and raising them keeps other siblings
    // from covering them.
    if (st.label27Visible) label27_->raise();
    if (st.label28Visible) label28_->raise();
    label14_->setVisible(st.label14Visible);
    label15_->setVisible(st.label15Visible);
    label18_->setVisible(st.label18Visible);
    label19_->setVisible(st.label19Visible);
    label20_->setVisible(st.label20Visible);
    label22_->setVisible(st.label22Visible);
    label20_->setText(Q(st.label20Caption));
    label22_->setText(Q(st.label22Caption));
    label15_->setToolTip(Q(st.label15Tip));
    label20_->setToolTip(Q(st.label20Tip));
    label18_->setToolTip(Q(st.label18Tip));
    label22_->setToolTip(Q(st.label22Tip));

    // The connector lines are painted, not widgets, so they need a repaint to follow the new
    // state.
    frame14_->update();
    if (st.focusConfirmRequested) {
        // Cleared before it is served, so that a later sync() does not pull the focus back to the
        // button. A request that comes while the button is not on view is dropped, not kept for
        // later.
        controller_.clearFocusRequest();
        if (command27_->isVisible()) command27_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace kelvo::gui
