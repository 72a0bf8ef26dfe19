// The report-choice window (see zprintoutform.h).
#include "printframe/zprintoutform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <deque>
#include <string>
#include <vector>

#include "core/files/printersettings.h"
#include "gui/fonts.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/programicon.h"
#include "gui/twips.h"
#include "printframe/kprinter.h"

namespace kelvo::gui {

namespace {

// Window and columns (twips): the pond grid on the left, frame 1, the items and the case frame in
// the middle, the print settings and the axis limits on the right, the buttons under them.
constexpr int kClientWidth = 13920, kClientHeight = 8400;
constexpr int kMidLeft = 4680, kMidWidth = 5160;
constexpr int kRightLeft = 9960, kRightWidth = 3840;
constexpr int kOption = 270, kCaption = 255, kButtonHeight = 450;

// The pond grid: slot k of row r at left 120 + 240 (k - 1), top 240 + 480 (r - 1); the final
// pond's label is wider and taller. Each label of an upper stage has a short line under it.
constexpr int kGridLeft = 120, kGridWidth = 2760;
constexpr int kSlotLeft0 = 120, kSlotPitch = 240, kRowTop0 = 240, kRowPitch = 480, kLabelSize = 255;
constexpr int kFinalLeft = 840, kFinalWidth = 855, kFinalHeight = 320;
constexpr int kLineDrop = 180;
constexpr int kNoteTop = 5540;
const uint32_t kTickedColour = 0x00FFFF;    // palette entry 11
const uint32_t kUntickedColour = 0xC0C0C0;

// The items: one row each under the headings.
constexpr int kItemsTop = 840, kItemRowTop0 = 570, kItemPitch = 330;
constexpr int kItemsHeight = kItemRowTop0 + kReportItemCount * kItemPitch + 120;
constexpr int kCaseTop = kItemsTop + kItemsHeight + 120;
constexpr int kChoiceLeft = 3600, kChoiceWidth = 1440;
// The axis rows.
constexpr int kAxisTop = 2760, kAxisRowTop0 = 900, kAxisPitch = 330;
constexpr int kButtonsTop = 7800;
// The print pitch and the page count, across the grid and the items, above the buttons.
constexpr int kPitchTop = 6660, kPitchWidth = 8280;

const std::array<std::string, kAxisLimitCount> kAxisRowCaptions = {" 横軸(hr)max", " 雨量 max", " 水位 max", "      min",
                                                                   " 流量 max"};
const std::array<std::string, 5> kDecimalCaptions = {"小数点以下２桁", "小数点以下３桁", "小数点以下４桁", "小数点以下５桁",
                                                     "小数点以下６桁"};
inline const char* const kAxisNote = "当初値に近い指定値ではグラフが変化しない場合もあります";

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string GridLabel(int row, int slot) { return "Label" + std::to_string(row) + "_" + std::to_string(slot - 1); }
std::string Indexed(const char* name, int index) { return std::string(name) + "_" + std::to_string(index); }
std::string TextBox(int k) { return "Text" + std::to_string(k); }

TwipsPlace SlotPlace(int row, int slot)
{
    return {kSlotLeft0 + kSlotPitch * (slot - 1), kRowTop0 + kRowPitch * (row - 1), kLabelSize, kLabelSize};
}

// The frame "印刷流域": draws the short line under each shown label of an upper stage.
class PondGridFrame : public QGroupBox {
public:
    PondGridFrame(const ReportChoice& c, QWidget* parent) : QGroupBox(parent), choice_(c) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QGroupBox::paintEvent(e);
        QPainter painter(this);
        for (int r = 1; r <= kGridRows; ++r)
            for (int s = 1; s <= kGridSlots; ++s)
                if (choice_.lineShown(r, s)) {
                    const TwipsPlace p = SlotPlace(r, s);
                    const int x = p.left + p.width / 2, y = p.top + p.height;
                    painter.drawLine(Twips::Point(x, y), Twips::Point(x, y + kLineDrop));
                }
    }

private:
    const ReportChoice& choice_;
};

// The looks of the table: the pond labels' captions centred, the notes wrapped, the axis limits'
// first values right-aligned.
constexpr ControlStyle kCentred = {.align = Align::Centre, .valign = VAlign::Middle};
constexpr ControlStyle kWrapped = {.wrap = true};
constexpr ControlStyle kValue = {.align = Align::Right, .valign = VAlign::Middle};

// The control table. Control arrays whose elements sit in frames of their own are listed element
// by element, so their names are kept here for the life of the program.
const std::vector<ControlRow>& Controls()
{
    static std::deque<std::string> names;
    static std::vector<ControlRow> rows;
    if (!rows.empty()) return rows;
    auto name = [](std::string n) { return names.emplace_back(std::move(n)).c_str(); };
    using K = ControlKind;

    // the pond grid
    rows.push_back({"Frame3", K::Custom, "印刷流域", {kGridLeft, 120, kGridWidth, 5300}});
    static const char* const kRowNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                            "Label6", "Label7", "Label8", "Label9"};
    for (int r = 1; r <= kGridRows; ++r)
        rows.push_back(Styled({kRowNames[r - 1], K::Label, "", SlotPlace(r, 1), "Frame3", kAllLayouts, kNoTab, "",
                               {0, kGridSlots, kSlotPitch, 0}},
                              kCentred));
    rows.push_back(Styled({"Label10", K::Label, "最終池", {kFinalLeft, kRowTop0 + kRowPitch * kGridRows, kFinalWidth,
                           kFinalHeight}, "Frame3", kAllLayouts, kNoTab, "", {kFinalSlot - 1, 1}},
                          kCentred));
    rows.push_back({"Combo1", K::ComboBox, "", {3000, 240, 1560, 330}});
    rows.push_back({"Command5", K::CommandButton, "全選択", {3000, 660, 1560, kButtonHeight}});
    rows.push_back({"Command6", K::CommandButton, "全解除", {3000, 1200, 1560, kButtonHeight}});
    rows.push_back(Styled({"Label20", K::Label, kPondGridNote.c_str(), {120, kNoteTop, 4440, 1000}}, kWrapped));

    // frame 1
    rows.push_back({"Frame1", K::Frame, "１．洪水調節計算結果の印刷", {kMidLeft, 120, kMidWidth, 600}});
    rows.push_back({"Option1", K::OptionButton, "有", {240, 270, 700, kOption}, "Frame1", kAllLayouts, 0});
    rows.push_back({"Option2", K::OptionButton, "無", {1080, 270, 700, kOption}, "Frame1", kAllLayouts, 1});

    // the items
    rows.push_back({"Frame2", K::Frame, "２．印刷項目", {kMidLeft, kItemsTop, kMidWidth, kItemsHeight}});
    rows.push_back({"Label12_0", K::Label, "項　目　名", {120, 270, 2400, kCaption}, "Frame2"});
    rows.push_back({"Label12_1", K::Label, "ﾌﾟﾘﾝﾄの有無", {kChoiceLeft, 270, kChoiceWidth, kCaption}, "Frame2"});
    for (int i = 1; i <= kReportItemCount; ++i) {
        const int top = kItemRowTop0 + (i - 1) * kItemPitch;
        const int labelWidth = 2845;  // up to the "有" button beside item 8
        rows.push_back({name(Indexed("Label11", i - 1)), K::Label, kReportItemCaptions[i - 1].c_str(),
                        {120, top + 30, labelWidth, kCaption}, "Frame2"});
        const char* frame = name(Indexed("Frame7", i - 1));
        rows.push_back({frame, K::Frame, "", {kChoiceLeft, top, kChoiceWidth, kItemPitch}, "Frame2"});
        rows.push_back({name(Indexed("Option13", i - 1)), K::OptionButton, "有", {60, 30, 600, kOption}, frame,
                        kAllLayouts, 2 + 2 * (i - 1)});
        rows.push_back({name(Indexed("Option14", i - 1)), K::OptionButton, "無", {720, 30, 600, kOption}, frame,
                        kAllLayouts, 3 + 2 * (i - 1)});
    }
    rows.push_back({"Command2", K::MouseUpButton, "有", {2970, kItemRowTop0 + 7 * kItemPitch, 540, kItemPitch}, "Frame2"});

    // the case frame
    rows.push_back({"Frame4", K::Frame, "３．複数のオリフィス断面Caseの印刷", {kMidLeft, kCaseTop, kMidWidth, 600}});
    rows.push_back({"Option3", K::OptionButton, "全Case", {240, 270, 1200, kOption}, "Frame4", kAllLayouts, 29});
    rows.push_back({"Option4", K::OptionButton, "１Case", {1560, 270, 1200, kOption}, "Frame4", kAllLayouts, 30});
    // the note on the items whose pages are not there yet
    rows.push_back(
        Styled({"Label21", K::Label, kItemsNotAvailableNote.c_str(), {kMidLeft, kCaseTop + 720, kMidWidth, 480}},
               kWrapped));

    // the print settings
    rows.push_back({"Frame5", K::Frame, "印刷設定", {kRightLeft, 120, kRightWidth, 2520}});
    rows.push_back({"Label13", K::Label, "計算結果出力時の水位の桁数", {120, 270, 3600, kCaption}, "Frame5"});
    for (int k = 0; k < 5; ++k)
        rows.push_back({name(Indexed("Option7", k)), K::OptionButton, kDecimalCaptions[static_cast<std::size_t>(k)].c_str(),
                        {240, 570 + k * kOption, 2400, kOption}, "Frame5"});
    rows.push_back({"Command1", K::CommandButton, "", {120, 1980, 1740, 420}, "Frame5"});
    rows.push_back({"Command3", K::CommandButton, "プリンターの設定", {1980, 1980, 1740, 420}, "Frame5"});

    // the axis limits
    rows.push_back({"Frame8", K::Frame, "ｸﾞﾗﾌ縦横最大(最小)数値指定", {kRightLeft, kAxisTop, kRightWidth, 3240}});
    rows.push_back({"Option5", K::OptionButton, "あり", {240, 270, 900, kOption}, "Frame8", kAllLayouts, 22});
    rows.push_back({"Option6", K::OptionButton, "なし", {1260, 270, 900, kOption}, "Frame8", kAllLayouts, 23});
    rows.push_back({"Label12_5", K::Label, "項　　目", {120, 600, 1320, kCaption}, "Frame8"});
    rows.push_back({"Label12_6", K::Label, "当初値", {1500, 600, 960, kCaption}, "Frame8"});
    rows.push_back({"Label12_7", K::Label, "指定値", {2580, 600, 1080, kCaption}, "Frame8"});
    for (int k = 1; k <= kAxisLimitCount; ++k) {
        const int top = kAxisRowTop0 + (k - 1) * kAxisPitch;
        rows.push_back({name(Indexed("Label14", k - 1)), K::Label, kAxisRowCaptions[static_cast<std::size_t>(k - 1)].c_str(),
                        {120, top + 30, 1320, kCaption}, "Frame8"});
        rows.push_back(
            Styled({name(Indexed("Label15", k - 1)), K::Label, "", {1500, top + 30, 960, kCaption}, "Frame8"}, kValue));
        rows.push_back({name(TextBox(k)), K::NumericField, "", {2580, top, 1080, 300}, "Frame8", kAllLayouts, 23 + k});
    }
    rows.push_back(Styled({"Label16", K::Label, kAxisNote, {120, 2580, 3600, 540}, "Frame8"}, kWrapped));

    // the print pitch and the page count
    rows.push_back({"Frame6", K::Frame, kPitchFrameCaption.c_str(), {kGridLeft, kPitchTop, kPitchWidth, 1020}});
    rows.push_back({"Label22", K::Label, "", {120, 270, 3960, kCaption}, "Frame6"});
    rows.push_back({"Label23", K::Label, "", {4200, 270, 3960, kCaption}, "Frame6"});
    rows.push_back(Styled({"Label24", K::Label, kPitchChangeNote.c_str(), {120, 570, 8040, 420}, "Frame6"}, kWrapped));

    // the buttons
    rows.push_back({"Command21", K::CommandButton, "設定了", {8520, kButtonsTop, 1200, kButtonHeight}, "", kAllLayouts, 31});
    rows.push_back({"Command20", K::CommandButton, "印刷", {9840, kButtonsTop, 1200, kButtonHeight}, "", kAllLayouts, 32});
    rows.push_back({"Command7", K::CommandButton, "ﾌﾟﾚﾋﾞｭｰ", {11160, kButtonsTop, 1200, kButtonHeight}});
    rows.push_back({"Command4", K::CommandButton, "戻る", {12480, kButtonsTop, 1200, kButtonHeight}, "", kAllLayouts, 33});
    return rows;
}

}  // namespace

ReportChoiceForm::ReportChoiceForm(ReportChoice& choice, Prompt& prompt, QWidget* parent)
    : Form(prompt, parent), choice_(choice)
{
    setObjectName(QStringLiteral("ZprintOut"));
    setWindowTitle(Q(kReportChoiceCaption));
    setWindowIcon(ProgramIcon());
    choice_.open();
    const std::vector<ControlRow>& rows = Controls();
    build(rows, [this](const ControlRow&, QWidget& parent) -> QWidget* {
        auto* frame = new PondGridFrame(choice_, &parent);
        frame->setTitle(QStringLiteral("印刷流域"));
        return frame;
    });
    setClientSize(kClientWidth, kClientHeight);

    wireGrid();
    wireItems();
    wireAxes();
    onClick("Command21", [this] { choice_.confirm(); });
    onClick("Command20", [this] { choice_.print(); });
    onClick("Command7", [this] { choice_.preview(); });
    onClick("Command4", [this] { choice_.back(); });
    escapeAs("Command4");  // Esc is "戻る"

    refreshForm();
    centre();
}

void ReportChoiceForm::wireGrid()
{
    place("Frame3", {kGridLeft, 120, kGridWidth, choice_.gridHeight()});
    const QFont small = UiFont(kGothicFace, 8);
    for (int r = 1; r <= kGridRows + 1; ++r)
        for (int s = 1; s <= kGridSlots; ++s) {
            if (r > kGridRows && s != kFinalSlot) continue;
            const std::string label = GridLabel(r, s);
            auto& widget = control<QLabel>(label);
            widget.setFont(choice_.finalLabel(r, s) ? UiFont(kGothicFace, 9) : small);
            if (choice_.finalLabel(r, s))
                place(label, {kFinalLeft, kRowTop0 + kRowPitch * (r - 1), kFinalWidth, kFinalHeight});
            setCaption(label, choice_.labelCaption(r, s));
            widget.setToolTip(Q(choice_.labelHint(r, s)));
            setShown(label, choice_.labelShown(r, s));
            onClick(label, [this, r, s] { choice_.labelClick(r, s); });
        }
    auto& combo = control<QComboBox>("Combo1");
    for (const std::string& item : choice_.stageChoices()) combo.addItem(Q(item));
    combo.setCurrentIndex(0);
    onChosen("Combo1", [this](int index) { choice_.chooseStage(index + 1); });
    onClick("Command5", [this] { choice_.selectAll(); });
    onClick("Command6", [this] { choice_.clearAll(); });
    for (const char* name : {"Frame3", "Label20", "Combo1", "Command5", "Command6"}) setShown(name, choice_.gridShown());
}

void ReportChoiceForm::wireItems()
{
    result_ = &optionGroup({{"Option1", 1}, {"Option2", 2}});
    onChoice(*result_, [this](int v) { choice_.chooseResult(v); });
    onMouseUp(*result_, [this](int v) {
        if (v == 1) {
            choice_.resultMouseUp(1);
            if (QRadioButton* b = items_[0]->button(choice_.itemShown(1))) b->setFocus();
        } else {
            control("Command21").setFocus();
        }
    });
    for (int i = 1; i <= kReportItemCount; ++i) {
        const std::string yes = Indexed("Option13", i - 1), no = Indexed("Option14", i - 1);
        items_[i - 1] = &optionGroup({{yes, 1}, {no, 2}});
        onChoice(*items_[i - 1], [this, i](int v) { choice_.chooseItem(i, v); });
        onMouseUp(*items_[i - 1], [this, i](int v) { itemMouseUp(i, v); });
        if (!choice_.itemAvailable(i))
            for (const std::string& n : {Indexed("Label11", i - 1), Indexed("Frame7", i - 1)})
                control(n).setToolTip(Q(kItemNotAvailableTip));
        // with no outlet section the keyboard visits items 1 to 7 only
        if (!choice_.outletFlag() && i > 7)
            for (const std::string& n : {yes, no}) control(n).setFocusPolicy(Qt::ClickFocus);
        setCaption(Indexed("Label11", i - 1), choice_.itemCaption(i));
    }
    bool allAvailable = true;
    for (int i = 1; i <= kReportItemCount; ++i) allAvailable = allAvailable && choice_.itemAvailable(i);
    setShown("Label21", !allAvailable);
    cases_ = &optionGroup({{"Option3", 1}, {"Option4", 2}});
    onChoice(*cases_, [this](int v) { choice_.chooseCase(v); });
    onMouseUp(*cases_, [this](int) { control("Command21").setFocus(); });
    decimals_ = &optionGroup({{"Option7_0", 2}, {"Option7_1", 3}, {"Option7_2", 4}, {"Option7_3", 5}, {"Option7_4", 6}});
    onChoice(*decimals_, [this](int v) { choice_.chooseDecimals(v); });
    onClick("Command1", [this] { choice_.toggleCoverDate(); });
    onClick("Command2", [this] { choice_.toggleHvTable(); });
    onMouseUp("Command2", [this] { control("Command3").setFocus(); });
    onClick("Command3", [this] { choice_.printerSettings(); });
}

void ReportChoiceForm::itemMouseUp(int item, int v)
{
    const bool allOff = choice_.resultShown() == 2;
    if (v == 2 && allOff) {
        control("Command21").setFocus();
        return;
    }
    if (item != kReportItemCount) return;
    const bool toCase = choice_.caseFrameShown() && choice_.caseFrameEnabled() && choice_.caseShown() > 0;
    if (toCase) cases_->button(choice_.caseShown())->setFocus();
    else control("Command21").setFocus();
}

void ReportChoiceForm::wireAxes()
{
    scale_ = &optionGroup({{"Option5", 1}, {"Option6", 2}});
    onChoice(*scale_, [this](int v) { choice_.chooseScaleMode(v); });
    onMouseUp(*scale_, [this](int v) {
        QWidget& text1 = control("Text1");
        if (v == 1 && text1.isVisible()) text1.setFocus();
        else control("Command21").setFocus();
    });
    bindFields(choice_.fields());
}

void ReportChoiceForm::refresh()
{
    for (int r = 1; r <= kGridRows + 1; ++r)
        for (int s = 1; s <= kGridSlots; ++s) {
            if (r > kGridRows && s != kFinalSlot) continue;
            const uint32_t colour = choice_.ticked(r, s) ? kTickedColour : kUntickedColour;
            control(GridLabel(r, s)).setStyleSheet(QStringLiteral("background-color: #%1;").arg(colour, 6, 16, QLatin1Char('0')));
        }

    result_->show(choice_.resultShown());
    for (int i = 1; i <= kReportItemCount; ++i) {
        items_[i - 1]->show(choice_.itemShown(i));
        enableControl(Indexed("Frame7", i - 1), choice_.itemEnabled(i));
        enableControl(Indexed("Label11", i - 1), !choice_.itemGreyed(i));
    }
    setShown("Frame4", choice_.caseFrameShown());
    enableControl("Frame4", choice_.caseFrameEnabled());
    cases_->show(choice_.caseShown());
    decimals_->show(choice_.decimalsShown());
    setCaption("Command1", choice_.coverDateCaption());
    setCaption("Command2", choice_.hvTableCaption());
    // the table beside the level-volume graph goes with the graph's item
    enableControl("Command2", choice_.itemAvailable(8));

    scale_->show(choice_.scaleModeShown());
    for (int k = 1; k <= kAxisLimitCount; ++k) {
        setCaption(Indexed("Label15", k - 1), choice_.initialText(k));
        setShown(TextBox(k), choice_.userLimitsShown());
    }
    setShown("Label12_7", choice_.userLimitsShown());

    setCaption("Label22", choice_.pitchText());
    setCaption("Label23", choice_.pageCountText());

    setShown("Command20", choice_.printShown());
    setShown("Command7", choice_.printShown());
    if (choice_.closed()) accept();
}

int ShowReportChoice(QWidget* parent, Model& m, Prompt& prompt, const ReportItemsAvailable& available,
                     ReportChoiceHooks hooks)
{
    // the printer settings file in the data folder, unless the caller says otherwise
    if (!hooks.readPrinterSettings)
        hooks.readPrinterSettings = [](Model& model) { PrinterSettingsReadChecked(model); };
    if (!hooks.writePrinterSettings)
        hooks.writePrinterSettings = [](const Model& model, std::string* error) {
            return PrinterSettingsWrite(model, model.DataFolder, error);
        };
    ReportChoice choice(m, prompt, available, std::move(hooks));
    if (!choice.mayOpen()) return 0;
    ReportChoiceForm form(choice, prompt, parent);
    form.exec();
    return m.AutoPrintRequest;
}

}  // namespace kelvo::gui
