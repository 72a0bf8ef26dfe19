// The pond-network frame built from its control table and wired to the network controller.
#include "app/network/networkpanel.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/format/formatr.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// Frame16 and the controls around the diagram (twips, relative to their frame).
// (the heights of Frame16 and Frame14 follow the product mode: DiagramState)
// With the program's fonts every caption is whole and no control covers another: the stage-count
// row (or the click-mode button) under the frame's title, Label26 under the tenth row, the legend
// one entry a row with "池確定" beside it under Frame14.
constexpr int kFrame16Width = 3150;
// The frame ends at 50 + 3070 = 3120 twips, 30 short of Frame16's width of 3150, so widening it
// means widening Frame16 as well.
constexpr int kFrame14Left = 50, kFrame14Width = 3070;
// The input-steps notes stand beside the frame, on the window itself.
constexpr int kInputNoteLeft = 5400, kInputNoteWidth = 3900;
constexpr const char* kLabel27Text =
    "入力手順\n１．池の段数の選択\n２．各段の池の数の選択\n３．池の確定を押します\n４．池をクリックしてデータを入力";
constexpr const char* kLabel28Text = "入力手順\n１．最終池をクリックしてデータを入力";
constexpr int kLegendTop = 6420, kLegendRow = 285, kSwatchSize = 255, kLegendTextHeight = 255;
// A swatch ends at 120 + 255 = 375, 45 twips before its text. The text ends at 420 + 1800 = 2220,
// 60 before the left edge of Command27 at 2280, so a longer legend text would run under that
// button.
constexpr int kSwatchLeft = 120, kLegendTextLeft = 420, kLegendTextWidth = 1800;
constexpr int kCombo1Left = 30, kCombo1Width = 550, kCombo1Height = 270;
// The pond-count boxes keep their narrow place left of the first slot: a narrow drop-down button
// leaves room for "10".
const QString kCombo1Style =
    QStringLiteral("QComboBox { padding: 1px 0px 1px 3px; } QComboBox::drop-down { width: 12px; }");
// Connector line of pond (r, s): from (720 + 240 (s - 1), 480 r) to (1680, 480 r + 240).
constexpr int kLineStartX0 = 720, kLineEndX = 1680, kLineDrop = 240;

constexpr double kPondLabelPoints = 9.75;  // "ＭＳ Ｐゴシック", drawn with the gothic face
constexpr double kFinalLabelPoints = 12;
// The pond labels: the caption centred in a single border.
constexpr ControlStyle kPondLabelStyle = {Align::Centre, VAlign::Middle, Border::Single, false, Face::Gothic,
                                          kPondLabelPoints};
constexpr ControlStyle kFinalLabelStyle = {Align::Centre, VAlign::Middle, Border::Single, false, Face::Gothic,
                                           kFinalLabelPoints};

// A row of pond labels Label<r>_0..Label<r>_9 (the tenth row only its slot 5, Label10_4), placed
// by the controller's state.
constexpr Repeat kPondRow = {0, kMaxPondsPerStage};
constexpr Repeat kFinalPond = {kCentreSlot - 1, 1};

// The names are the keys by which the constructor and refresh() find the controls, so a renamed
// row must be renamed there too. The pond labels have an empty rectangle because refresh() places
// them from the state. Command1 lies over the same area as Label12 and Combo2; the state's
// visibility flags decide which of them is seen.
const ControlRow kControls[] = {
    {"Label12", ControlKind::Label, kStageCountLabel.c_str(), {120, 330, 900, 255}, "", kAllLayouts, kNoTab,
     kStageCountTip.c_str()},
    {"Combo2", ControlKind::ComboBox, "", {1080, 300, 735, 300}, "", kAllLayouts, kNoTab, kStageCountTip.c_str()},
    {"Command1", ControlKind::CommandButton, "", {90, 270, 1800, 420}},
    {"Frame14", ControlKind::Custom, "", {kFrame14Left, kFrame14Top, kFrame14Width, kFrame14Height}},
    Styled({"Label1", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kPondRow}, kPondLabelStyle),
    Styled({"Label2", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kPondRow}, kPondLabelStyle),
    Styled({"Label3", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kPondRow}, kPondLabelStyle),
    Styled({"Label4", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kPondRow}, kPondLabelStyle),
    Styled({"Label5", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kPondRow}, kPondLabelStyle),
    Styled({"Label6", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kPondRow}, kPondLabelStyle),
    Styled({"Label7", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kPondRow}, kPondLabelStyle),
    Styled({"Label8", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kPondRow}, kPondLabelStyle),
    Styled({"Label9", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kPondRow}, kPondLabelStyle),
    Styled({"Label10", ControlKind::Label, "", {}, "Frame14", kAllLayouts, kNoTab, "", kFinalPond}, kFinalLabelStyle),
    // the pond-count box of each ordinary row, centred on the row's labels
    {"Combo1", ControlKind::ComboBox, "", {kCombo1Left, kRowTop0 - (kCombo1Height - kPondLabelSize) / 2, kCombo1Width, kCombo1Height},
     "Frame14", kAllLayouts, kNoTab, "", {0, kDiagramRows, 0, kRowPitch, {}, kPondCountTips}},
    Styled({"Label26", ControlKind::Label, "", {120, 4920, 2880, 255}, "Frame14"}, {.bold = true}),
    {"Command27", ControlKind::CommandButton, kConfirmCaption.c_str(), {2280, 6480, 735, 400}},
    {"Label27", ControlKind::Label, kLabel27Text, {kInputNoteLeft, 1920, kInputNoteWidth, 1500}, kBesideForm},
    {"Label28", ControlKind::Label, kLabel28Text, {kInputNoteLeft, 3960, kInputNoteWidth, 600}, kBesideForm},
    // the legend: a colour swatch and its text a row
    Styled({"Label14", ControlKind::Label, "", {kSwatchLeft, kLegendTop, kSwatchSize, kSwatchSize}, "", kAllLayouts,
            kNoTab, kLegendInflowTip.c_str()},
           {.back = kLegendInflowColour}),
    {"Label19", ControlKind::Label, kLegendInflowCaption.c_str(), {kLegendTextLeft, kLegendTop, kLegendTextWidth, kLegendTextHeight}},
    Styled({"Label15", ControlKind::Label, "", {kSwatchLeft, kLegendTop + kLegendRow, kSwatchSize, kSwatchSize}},
           {.back = kLegendNoInflowColour}),
    {"Label20", ControlKind::Label, "", {kLegendTextLeft, kLegendTop + kLegendRow, kLegendTextWidth, kLegendTextHeight}},
    Styled({"Label18", ControlKind::Label, "", {kSwatchLeft, kLegendTop + 2 * kLegendRow, kSwatchSize, kSwatchSize}},
           {.back = kLegendUnselectedColour}),
    {"Label22", ControlKind::Label, "", {kLegendTextLeft, kLegendTop + 2 * kLegendRow, kLegendTextWidth, kLegendTextHeight}},
};

// The bytes are read as UTF-8, which the Japanese captions need.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The result replaces a label's or button's whole style sheet, so the empty string for the default
// colour also removes a colour set by an earlier refresh.
QString Background(uint32_t rgb)
{
    if (rgb == kDefaultBackground) return {};
    // Six digits padded with zeros keep the colour valid when the red part is small: 0x0000ff
    // gives "#0000ff", where unpadded digits would give "#ff".
    return QStringLiteral("background-color: #%1;").arg(rgb, 6, 16, QLatin1Char('0'));
}

// Rows and slots count from 1 but the control index counts from 0: row 3, slot 1 is "Label3_0".
// PondCountName takes an index that already starts at 0.
std::string PondLabelName(int row, int slot) { return "Label" + std::to_string(row) + "_" + std::to_string(slot - 1); }
std::string PondCountName(int k) { return "Combo1_" + std::to_string(k); }

// Frame14: draws the connector lines under the pond labels.
class DiagramFrame : public QGroupBox {
public:
    DiagramFrame(const NetworkLayoutController& c, QWidget* parent) : QGroupBox(parent), controller_(c) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The group box paints its border and title first and the lines go over them. Child
        // widgets paint after their parent, which is why the labels cover the line ends.
        QGroupBox::paintEvent(e);
        QPainter painter(this);
        const DiagramState& st = controller_.state();
        // The final row is left out because no line leaves it. The lines of a row meet in one
        // point: in row 1, slot 1 runs from (720, 480) to (1680, 720), and slot 5 starts at 720 +
        // 960 = 1680 and so drops straight down.
        for (int r = 1; r <= kDiagramRows; ++r)
            for (int s = 1; s <= kMaxPondsPerStage; ++s)
                if (st.lines[r - 1][s - 1])
                    painter.drawLine(Twips::Point(kLineStartX0 + kSlotPitch * (s - 1), kRowPitch * r),
                                     Twips::Point(kLineEndX, kRowPitch * r + kLineDrop));
    }

private:
    // Held by reference and read at each paint, so the lines follow the state without a copy here;
    // the controller must live as long as this frame.
    const NetworkLayoutController& controller_;
};

}  // namespace

NetworkPanel::NetworkPanel(NetworkLayoutController& controller, QWidget* parent)
    : FormFrame(parent), controller_(controller)
{
    setObjectName(QStringLiteral("Frame16"));
    resize(Twips::ToPixels(kFrame16Width), Twips::ToPixels(controller_.state().frame16Height));
    // Frame14 is the table's one Custom row, so the factory ignores the row it is given. A second
    // Custom row would also become a DiagramFrame unless the factory looked at the row.
    build(kControls, [this](const ControlRow&, QWidget& frame) { return new DiagramFrame(controller_, &frame); });

    for (int r = 1; r <= kFinalRow; ++r)
        for (int s = 1; s <= kMaxPondsPerStage; ++s) {
            const std::string name = PondLabelName(r, s);
            // The tenth row has a label in its centre slot alone; the other slots have no control
            // to attach a click to.
            if (!form().has(name)) continue;
            onClick(name, [this, r, s] { controller_.labelClicked(r, s, true); });
        }
    for (int k = 0; k < kDiagramRows; ++k) {
        auto& count = control<QComboBox>(PondCountName(k));
        count.setStyleSheet(kCombo1Style);
        for (int n = 1; n <= kMaxPondsPerStage; ++n) count.addItem(Q(FormatR(n, kCountMask)));
        // Adding the first item to an empty combo box selects it, so the selection is taken back
        // and the box starts blank.
        count.setCurrentIndex(-1);
        // The controller gets the item's text, not its index. The captured reference names the
        // combo box itself, so it stays good after the loop ends, while k is copied for each box.
        onChosen(PondCountName(k), [this, k, &count](int i) { controller_.pondCountChosen(k, count.itemText(i).toStdString()); });
    }

    // The user's choice only: a refill from code fires nothing.
    auto& stages = control<QComboBox>("Combo2");
    onChosen("Combo2", [this, &stages](int i) { controller_.stageCountChosen(stages.itemText(i).toStdString()); });
    swallowEnter("Combo2");
    onClick("Command1", [this] { controller_.clickModeToggled(); });
    // clicked comes from the mouse and from the keyboard alike: both run the whole confirmation.
    onClick("Command27", [this] { controller_.confirmPressed(); });

    // Set once the controls exist, because a change reported earlier would refresh controls that
    // are not built yet. The refresh that follows shows the state the controller already had.
    controller_.setChangedCallback([this] { sync(); });
    refreshForm();
}

// The controller outlives the panel and its callback holds this panel's pointer, so a change after
// destruction would call into a dead object if the callback stayed set.
NetworkPanel::~NetworkPanel() { controller_.setChangedCallback({}); }

// Copies the whole state onto the controls each time instead of tracking what changed, so a new
// state field needs just its own line here. The choices set here must not come back as user
// choices, which is why the handlers are attached with onChosen.
void NetworkPanel::refresh()
{
    const DiagramState& st = controller_.state();
    setTitle(Q(st.frame16Caption));
    setCaption("Frame14", st.frame14Caption);
    // The height alone follows the state; the width stays as the constructor set it.
    resize(width(), Twips::ToPixels(st.frame16Height));
    place("Frame14", {kFrame14Left, st.frame14Top, kFrame14Width, st.frame14Height});

    for (int r = 1; r <= kFinalRow; ++r)
        for (int s = 1; s <= kMaxPondsPerStage; ++s) {
            const std::string name = PondLabelName(r, s);
            if (!form().has(name)) continue;
            const PondLabel& l = st.labels[r - 1][s - 1];
            auto& label = control<QLabel>(name);
            setCaption(name, l.caption);
            label.setToolTip(Q(l.tooltip));
            label.setStyleSheet(Background(l.colour));
            // Starting from the label's own font keeps its face and size. Underline has no flag of
            // its own and goes with bold.
            QFont f = label.font();
            f.setBold(l.bold);
            f.setUnderline(l.bold);
            label.setFont(f);
            place(name, {l.left, l.top, l.width, l.height});
            setShown(name, l.visible);
            // Clicking is allowed or barred for a whole row, whatever the slot.
            enableControl(name, controller_.pondClickEnabled(r));
        }

    for (int k = 0; k < kDiagramRows; ++k) {
        const auto at = static_cast<std::size_t>(k);
        auto& count = control<QComboBox>(PondCountName(k));
        // The text must match an item exactly as FormatR wrote it in the constructor. With no
        // match findText gives -1, which leaves the box blank.
        count.setCurrentIndex(count.findText(Q(st.combo1Text[at])));
        setShown(PondCountName(k), st.combo1Visible[at]);
        enableControl(PondCountName(k), st.combo1Enabled);
    }
    auto& stages = control<QComboBox>("Combo2");
    QStringList items;
    for (const std::string& i : st.combo2Items) items << Q(i);
    QStringList shown;
    for (int i = 0; i < stages.count(); ++i) shown << stages.itemText(i);
    // The list is rebuilt when its texts differ from the state's, so an ordinary refresh leaves
    // the items alone. Rebuilding loses the selection, so the current text is chosen after this
    // step in both cases.
    if (shown != items) {
        stages.clear();
        stages.addItems(items);
    }
    stages.setCurrentIndex(stages.findText(Q(st.combo2Text)));
    setShown("Combo2", st.combo2Visible);
    setShown("Label12", st.label12Visible);
    setShown("Command27", st.confirmVisible);
    control<QPushButton>("Command27").setStyleSheet(Background(st.confirmColour));
    setShown("Command1", st.clickModeVisible);
    setCaption("Command1", st.clickModeCaption);

    setCaption("Label26", st.label26Caption);
    setShown("Label26", st.label26Visible);
    setShown("Label27", st.label27Visible);
    setShown("Label28", st.label28Visible);
    // The notes stand on the window among other widgets, so a visible note is brought to the front
    // to keep a sibling from covering it.
    if (st.label27Visible) control("Label27").raise();
    if (st.label28Visible) control("Label28").raise();
    const std::pair<const char*, bool> legend[] = {
        {"Label14", st.label14Visible}, {"Label15", st.label15Visible}, {"Label18", st.label18Visible},
        {"Label19", st.label19Visible}, {"Label20", st.label20Visible}, {"Label22", st.label22Visible},
    };
    for (const auto& [name, visible] : legend) setShown(name, visible);
    setCaption("Label20", st.label20Caption);
    setCaption("Label22", st.label22Caption);
    control("Label15").setToolTip(Q(st.label15Tip));
    control("Label20").setToolTip(Q(st.label20Tip));
    control("Label18").setToolTip(Q(st.label18Tip));
    control("Label22").setToolTip(Q(st.label22Tip));

    // The connector lines exist only in the frame's paintEvent, so a change in them shows up only
    // after a repaint is asked for.
    control("Frame14").update();
    if (st.focusConfirmRequested) {
        // The request is cleared before the focus moves, and also when the button is hidden, so it
        // is used once and a later refresh does not pull the focus back to the button.
        controller_.clearFocusRequest();
        auto& confirm = control("Command27");
        if (confirm.isVisible()) confirm.setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace kelvo::gui
