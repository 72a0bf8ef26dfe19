// The hydrograph output's window (see ksogofileoutform.h).
#include "input/hydro/ksogofileoutform.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <deque>
#include <vector>

#include "chains/screennames.h"
#include "gui/focuskeys.h"
#include "gui/namefield.h"
#include "gui/optiongroup.h"
#include "gui/programicon.h"

namespace kelvo::gui {

namespace {

// Builds the output window and connects its controls to HydroOutput, which holds the rules. The
// constructor lays out the fixed controls and the item rows, calls load, and leaves activate until
// the window is first shown. User actions go to the controller, and refresh carries its title,
// state, case list and focus request back to the widgets. Change tracking runs beside this:
// choiceFocus reports a control's value when it gains and loses the focus.
constexpr int kClientWidth = 10800, kClientHeight = 9300;
// Row k, counted from 0, starts at 3000 + 330 * k, so the twelfth starts at 6630 and ends at 6945,
// above the leaving buttons at 8400.
constexpr int kRowTop = 3000, kRowStep = 330, kRowHeight = 315;
constexpr int kLeftColumn = 360, kRightColumn = 5280;

inline const char* const kNoteOut = "放流施設や洪水吐き等外部への流出(浸透をのぞく)量をファイル出力します";
inline const char* const kNoteInfil = "浸透は原則ﾌｧｲﾙ出力無";
inline const char* const kCaution1 = "１． 現在行っている計算には、影響を与えません。";
inline const char* const kCaution2 = "２． 選択した出力項目の計算ピッチ毎の合計流出量を出力します。";

// Tab order is set by the numbers, not by the sequence here: the case list 0, the end time 1, the
// output choice 2 and 3, the item options 10 to 33 and the leaving buttons 100 and 101.
const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "１．ファイル出力", {kLeftColumn, 300, 1800, 300}},
    {"Frame1", ControlKind::Frame, "", {2280, 120, 2400, 600}},
    {"Option23", ControlKind::OptionButton, "あり", {180, 180, 900, 330}, "Frame1", kAllLayouts, 2},
    {"Option24", ControlKind::OptionButton, "なし", {1260, 180, 900, 330}, "Frame1", kAllLayouts, 3},
    Styled({"Label2", ControlKind::Label, kNoteOut, {kRightColumn, 120, 5280, 540}}, {.wrap = true}),
    {"Label3", ControlKind::Label, kNoteInfil, {kRightColumn, 660, 5280, 300}},
    {"Label6", ControlKind::Label, "２．仮定ケースの選択", {kLeftColumn, 1020, 2400, 300}},
    {"Combo1", ControlKind::ComboBox, "", {kLeftColumn, 1380, 6960, 360}, "", kAllLayouts, 0},
    {"Label4", ControlKind::Label, "許容値", {7560, 1020, 1200, 300}},
    {"Label5", ControlKind::Label, "", {7440, 1380, 3240, 360}},
    Styled({"Label7", ControlKind::Label, kHydroOutDefaultCaseNote.c_str(), {kLeftColumn, 1860, 10080, 540}},
           {.wrap = true}),
    {"Label8", ControlKind::Label, "３．出力項目の選択", {kLeftColumn, 2400, 2400, 300}},
    {"Label9", ControlKind::Label, "出力項目", {600, 2700, 1500, 300}},
    {"Label10", ControlKind::Label, "ﾌｧｲﾙ出力有無", {2280, 2700, 2040, 300}},
    {"Label12", ControlKind::Label, "４．出力最終時刻の指定　指定時刻（分）=", {kRightColumn, 3000, 4200, 300}},
    {"Text5", ControlKind::NameField, "", {9480, 2970, 960, 360}, "", kAllLayouts, 1},
    {"Label25", ControlKind::Label, "参考 池底迄の時間(分)=", {kRightColumn, 3480, 3000, 300}},
    {"Label26", ControlKind::Label, "", {8400, 3480, 960, 300}},
    {"Label27", ControlKind::Label, " 降雨継続時間(分)=", {kRightColumn, 3840, 3000, 300}},
    {"Label28", ControlKind::Label, "", {8400, 3840, 960, 300}},
    {"Label15", ControlKind::Label, "注意事項", {kRightColumn, 4380, 1500, 300}},
    {"Label16", ControlKind::Label, kCaution1, {kRightColumn + 240, 4680, 5160, 300}},
    Styled({"Label17", ControlKind::Label, kCaution2, {kRightColumn + 240, 4980, 5160, 540}}, {.wrap = true}),
    {"Command1", ControlKind::CommandButton, " ハイドロファイル  出力ボタン", {kRightColumn, 5700, 3000, 615}, "", kAllLayouts,
     kNoTab},
    {"Frame2", ControlKind::Frame, "", {kRightColumn, 6480, 5280, 1200}},
    {"Label14", ControlKind::Label, "次のファイルを出力しました", {120, 240, 5040, 300}, "Frame2"},
    Styled({"Label13", ControlKind::Label, "", {120, 540, 5040, 600}, "Frame2"}, {.wrap = true}),
    {"Command21", ControlKind::CommandButton, kHydroOutBackCaption.c_str(), {8640, 8400, 855, 615}, "", kAllLayouts, 100},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9600, 8400, 855, 615}, "", kAllLayouts, 101},
};

// The item rows: label, frame and the two options of each, in tab order after the choice of output.
std::vector<ControlRow> ItemRowControls()
{
    // The rows hold bare character pointers, so the strings must outlive them and stay in place. A
    // deque does not move its elements on emplace_back; a vector could, which would leave short
    // names dangling.
    static std::deque<std::string> names;
    std::vector<ControlRow> rows;
    auto keep = [](std::string s) { return names.emplace_back(std::move(s)).c_str(); };
    for (int k = 0; k < kHydroOutItemRows; ++k) {
        const std::string i = std::to_string(k);
        const int top = kRowTop + k * kRowStep;
        const char* frame = keep("Frame3_" + i);
        rows.push_back({keep("Label11_" + i), ControlKind::Label, "", {600, top, 1560, kRowHeight}});
        rows.push_back({frame, ControlKind::Frame, "", {2280, top - 15, 2040, kRowStep}});
        rows.push_back({keep("Option1_" + i), ControlKind::OptionButton, "有", {120, 15, 840, kRowHeight - 30}, frame,
                        kAllLayouts, 10 + 2 * k});
        rows.push_back({keep("Option2_" + i), ControlKind::OptionButton, "無", {1080, 15, 840, kRowHeight - 30}, frame,
                        kAllLayouts, 11 + 2 * k});
    }
    return rows;
}

const std::vector<ControlRow>& ItemRows()
{
    // Built once and shared by later windows, because each run of ItemRowControls would add
    // another set of names to its static store.
    static const std::vector<ControlRow> rows = ItemRowControls();
    return rows;
}

}  // namespace

HydroOutputForm::HydroOutputForm(HydroOutput& output, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), output_(output)
{
    setExit(exit);
    // One window serves both pond kinds under the name the menu opens it by.
    const Model& m = output.model();
    const bool twoTank = m.PondKind.get(m.CurStage, m.CurPond) == kPondKindTwoTank;
    setObjectName(QString::fromStdString(twoTank ? kHydroOutTwoTankScreen : kHydroOutScreen));
    setWindowIcon(ProgramIcon());
    build(kControls);
    build(ItemRows());
    setClientSize(kClientWidth, kClientHeight);
    // The byte limit is the same constant the controller uses as the width when it right-aligns
    // the time.
    control<NameField>("Text5").setByteLimit(kHydroEndTimeChars);

    // Runs before refreshForm so that the title and the leaving button's caption are ready for the
    // first refresh.
    output_.load();

    OptionGroup& outputGroup = optionGroup({{"Option23", kYesCode}, {"Option24", kNoCode}});
    onChoice(outputGroup, [this](int v) {
        if (v == kYesCode)
            output_.chooseOutput(false);
        else
            output_.chooseNoOutput(false);
    });
    // The release handler adds the focus move that the choice handler leaves out by passing false,
    // so a choice made by keyboard does not jump away.
    onMouseUp(outputGroup, [this](int v) { output_.outputReleased(v); });
    for (int k = 1; k <= kHydroOutItemRows; ++k) {
        // Controls are named from 0 while the handlers capture the 1-based k that itemYes and
        // itemNo expect.
        const std::string i = std::to_string(k - 1);
        OptionGroup& item = optionGroup({{"Option1_" + i, kYesCode}, {"Option2_" + i, kNoCode}});
        onChoice(item, [this, k](int v) {
            if (v == kYesCode)
                output_.itemYes(k);
            else
                output_.itemNo(k);
            // The focus moves only after a mouse click.
            mouseFocus_ = output_.takeFocus();
        });
        // The choice handler has already taken the request out of the controller, so refresh finds
        // none; the move waits in mouseFocus_ for the button to be released.
        onMouseUp(item, [this](int) { focusLater(mouseFocus_); });
        for (const std::string& name : {"Option1_" + i, "Option2_" + i}) choiceFocus(name);
    }

    onChosen("Combo1", [this](int index) { output_.chooseCase(index); });
    onKeyDown("Combo1", [this](int key, int) {
        if (key != VbKey::Enter) return false;
        // Enter goes to the first item only if its "有" is selected, otherwise straight to the end
        // time.
        const bool firstYes = control<QRadioButton>("Option1_0").isChecked();
        focusLater(firstYes ? "Option1_0" : "Text5");
        return true;
    });
    choiceFocus("Combo1");

    auto& endTime = control<NameField>("Text5");
    onFocus("Text5", [this] { output_.endTimeFocused(); });
    onKeyDown("Text5", [this, &endTime](int key, int) {
        if (key != VbKey::Enter) return false;
        // The returned flag is not needed here: an accepted time leaves a focus request that
        // refresh picks up, and a refused one leaves none.
        output_.endTimeEnter(endTime.text().toStdString());
        return true;
    });
    onLeave("Text5", [this, &endTime] { output_.endTimeLeft(endTime.text().toStdString()); });

    onClick("Command1", [this] { output_.writeFile(); });
    // leave returns no route when the user declines the question, and the window then stays open.
    onRoute("Command21", RouteTarget(), [this] { return output_.leave(); });
    onRoute("Command4", RouteTarget(), [this] { return output_.menu(); });

    refreshForm();
    centre();
    // activate needs the captions and flags set by load, so it runs after it, when the window
    // first appears.
    onFirstShown([this] { run(kRefreshDoing, [this] { output_.activate(); }); });
}

void HydroOutputForm::refresh()
{
    setWindowTitle(QString::fromStdString(output_.title()));
    apply(output_.state());
    auto& combo = control<QComboBox>("Combo1");
    QStringList items;
    for (const std::string& text : output_.listTexts()) items << QString::fromStdString(text);
    QStringList shown;
    for (int i = 0; i < combo.count(); ++i) shown << combo.itemText(i);
    // The list is refilled only when its entries differ. Clearing drops the current entry, so the
    // index is set afterwards; -1 shows none.
    if (shown != items) {
        combo.clear();
        combo.addItems(items);
    }
    combo.setCurrentIndex(output_.caseIndex());
    const std::string focus = output_.takeFocus();
    if (!focus.empty()) focusLater(focus);
}

// The value a change-tracked control stands for: the case of the list, the flag of an item.
float HydroOutputForm::choiceValue(const std::string& name) const
{
    Model& m = output_.model();
    // Reads the model, not the widget, so both buttons of a row yield the same value.
    if (name == "Combo1") return m.HydroFileCase.get(m.CurStage, m.CurPond);
    const auto at = name.rfind('_');
    // The number after the last underscore is 0-based: "Option2_3" gives row 4. A name without an
    // underscore gives 0.
    const int k = at == std::string::npos ? 0 : std::stoi(name.substr(at + 1)) + 1;
    return m.HydroFileFacilityOut.get(m.CurStage, m.CurPond, k);
}

// The list and the items are told when they get and lose the focus.
void HydroOutputForm::choiceFocus(const std::string& name)
{
    // The name is captured by value because the caller's string may be gone when the handler runs;
    // the value itself is read at each event.
    onFocus(name, [this, name] { output_.choiceFocused(choiceValue(name)); });
    onLeave(name, [this, name] { output_.choiceLeft(choiceValue(name)); });
}

}  // namespace kelvo::gui
