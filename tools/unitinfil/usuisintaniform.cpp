// The unit design infiltration screen's window (see usuisintaniform.h).
#include "tools/unitinfil/usuisintaniform.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

#include <array>
#include <deque>
#include <vector>

#include "chains/screennames.h"
#include "gui/fonts.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "gui/scrollpicture.h"
#include "tools/unitinfil/tanidisplay.h"
#include "tools/unitinfil/tanisketch.h"
#include "tools/unitinfil/teikeisan.h"
#include "tools/unitinfil/unitinfiltexts.h"

namespace kelvo::gui {

namespace {

// The storage formulas are the longest texts of the lists: the window is wide enough for them.
constexpr int kWiden = 1770;
// kWiden is added here, to the widths of the full-width controls, and to the left edge of those in
// the right-hand columns of Frame7; a new control there needs it too.
constexpr int kClientWidth = 12975 + kWiden, kClientHeight = 9375;
constexpr double kScreenPoints = 9;
constexpr std::uint32_t kLightRed = 0xFF8080, kLightGreen = 0x80FF80;
constexpr int kScreenDpi = 96;

// The result lists: their heights by kind, the rows' pitch and the columns.
constexpr std::array<int, 6> kListHeights = {2895, 2535, 2535, 2535, 1575, 1575};
// The gap between rows is pitch minus height, 30; the facility cell in ListRows() subtracts it
// once to end level with the last row.
constexpr int kListTop = 720, kListWidth = 12735 + kWiden, kRowTop = 780, kRowPitch = 360, kRowHeight = 330;
// The storage boxes show their whole formulas ("(3.14×10.800×10.800/4×1.800-0.022)×0.400=65.916").
constexpr int kColNameW = 1560, kColPosW = 1440, kColQoW = 1800, kColBodyW = 2940, kColVoidW = 4800, kColUnitW = 1680;
// Each column starts where the one before ends, so widening one shifts the rest. The last ends at
// 12660 + 1680 = 14340, which must stay within kListWidth, 14505.
constexpr int kColName = 120, kColPos = kColName + kColNameW, kColQo = kColPos + kColPosW, kColBody = kColQo + kColQoW;
constexpr int kColVoid = kColBody + kColBodyW, kColUnit = kColVoid + kColVoidW;

// The input frames: rows, the field's left edge by kind, the note after it.
constexpr int kFrameLeft = 5040 + kWiden, kFrameTop = 2010, kFrameWidth = 5940, kFrameHeight = 3420;
// Ten rows fit the frame: the tenth starts at 270 + 9 × 310 = 3060 and its field ends at 3345,
// below 3420. An eleventh would run past the bottom edge.
constexpr int kFieldRowTop = 270, kFieldPitch = 310, kFieldRowHeight = 285, kFieldWidth = 960;
// Captions end 30 before this edge, so the larger value for kind 5 gives its captions more room.
constexpr std::array<int, 6> kFieldLeft = {2160, 2160, 2160, 2160, 2580, 2160};
// The pond's areas take ten characters; the pond has no notes beside its fields.
constexpr int kPondFieldWidth = 1140;

const std::array<std::string, 6> kQoUnits = {"量Qo(m³/hr･m)", "量Qo(m³/hr･個)", "量Qo(m³/hr･個)",
                                             "量Qo(m³/hr･個)", "量Qo(m³/hr･㎡)", "量(Qom³/hr･㎡)"};
// The pond's storage is per pond, as the report prints it.
const std::array<std::string, 6> kUnitUnits = {"m³/m", "m³/個", "m³/個", "m³/個", "m³/個", "m³/㎡"};
// Entries exist for kinds 1 to 4 alone, so indexing by kind - 1 needs the kTaniLarge test made in
// InputRows().
constexpr std::array<const char*, 4> kSameValueButtons = {"Command1", "Command2", "Command4", "Command5"};
// The element numbers of Command3 are not consecutive. InputRows() names the buttons from this
// table and the constructor connects them from it, so both stay in step.
constexpr std::array<int, 6> kClearElements = {1, 2, 4, 6, 8, 9};

constexpr ControlStyle kCentred{.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single};
constexpr ControlStyle kRightCell{.align = Align::Right, .valign = VAlign::Middle, .border = Border::Single};

// A place is relative to the frame named as parent, and each frame stands before the controls
// inside it. The result and input frames are not here, as ListRows() and InputRows() generate them
// by kind.
constexpr ControlRow kFixedRows[] = {
    {"Frame5", ControlKind::Frame, "施設名", {120, 120, 9495, 495}},
    {"Option1", ControlKind::OptionButton, "浸透トレンチ", {120, 240, 1560, 240}, "Frame5"},
    {"Option2", ControlKind::OptionButton, "浸透円筒ます", {1740, 240, 1560, 240}, "Frame5"},
    {"Option3", ControlKind::OptionButton, "浸透矩形ます", {3360, 240, 1560, 240}, "Frame5"},
    {"Option4", ControlKind::OptionButton, "大型貯留浸透施設", {4980, 240, 1860, 240}, "Frame5"},
    {"Option5", ControlKind::OptionButton, "浸透池", {6900, 240, 1020, 240}, "Frame5"},
    {"Option6", ControlKind::OptionButton, "透水性舗装", {7980, 240, 1380, 240}, "Frame5"},
    {"Frame7", ControlKind::Frame, "データ入力", {120, 3720, 12735 + kWiden, 5535}},
    {"Label5", ControlKind::Label, "導入施設の比浸透量Kf(㎡)及び単位浸透量Qoの計算式", {120, 270, 4320, 240}, "Frame7"},
    {"Label6", ControlKind::Label, "施設選択", {4500, 270, 840, 240}, "Frame7"},
    {"Combo2", ControlKind::ComboBox, "", {5400, 240, 3300, 300}, "Frame7", kAllLayouts, 0},
    {"Label7", ControlKind::Label, "結果一覧の項目クリックでも選択可", {8760, 270, 3060, 240}, "Frame7"},
    Styled({"Text4", ControlKind::WrappedText, "", {120, 570, 12495 + kWiden, 1005}, "Frame7"}, {.border = Border::Single}),
    {"CopyPage", ControlKind::CommandButton, "頁コピー", {120, 1610, 960, 315}, "Frame7", kAllLayouts, kNoTab,
     "表示されている画面の画面コピーを行います。他の画面への貼り付けが可能。"},
    {"Combo4", ControlKind::ComboBox, "", {1140, 1610, 900, 315}, "Frame7"},
    Styled({"Printer1", ControlKind::ScrollPicture, "", {120, 1950, 4860 + kWiden, 3480}, "Frame7"}, {.border = Border::Single}),
    {"Label32", ControlKind::Label, "ファイル名", {5040 + kWiden, 1660, 900, 240}, "Frame7"},
    {"Label33", ControlKind::Label, "", {6000 + kWiden, 1660, 6600, 240}, "Frame7"},
    Styled({"Command10", ControlKind::CommandButton, "全数値消去", {11040 + kWiden, 2010, 1575, 390}, "Frame7", kAllLayouts, 23,
            "データをすべて０にします。誤って必要なデータを消さないように！"},
           {.back = kLightRed}),
    {"Frame1", ControlKind::Frame, "データ入力", {11040 + kWiden, 2460, 1575, 660}, "Frame7"},
    {"Command11", ControlKind::CommandButton, "ﾌｧｲﾙを開く", {60, 240, 1455, 360}, "Frame1", kAllLayouts, 20,
     "新規のデータを入力したい場合に使用します"},
    {"Frame4", ControlKind::Frame, "データ保存", {11040 + kWiden, 3180, 1575, 1230}, "Frame7"},
    Styled({"Command13", ControlKind::MouseUpButton, "ファイル  保存", {60, 240, 1455, 330}, "Frame4", kAllLayouts, 21},
           {.back = kLightRed}),
    {"Command12", ControlKind::MouseUpButton, "保存なし", {60, 600, 1455, 330}, "Frame4", kAllLayouts, 22},
    Styled({"Label45", ControlKind::Label, "拡張子\"usi\"", {60, 960, 1455, 225}, "Frame4"},
           {.align = Align::Centre, .back = kLightGreen}),
    {"Command21", ControlKind::CommandButton, "ﾌﾟﾚﾋﾞｭｰ", {11040 + kWiden, 4470, 1575, 420}, "Frame7", kAllLayouts, 24},
    {"Command20", ControlKind::CommandButton, "ﾒﾆｭｰ", {11040 + kWiden, 4950, 1575, 420}, "Frame7", kAllLayouts, 25},
};

// Texts the rows made here point at.
std::deque<std::string>& Names()
{
    // A deque, because push_back() leaves its existing elements where they are. In a vector,
    // growth would move the strings, and the pointers Keep() has handed out could dangle. Nothing
    // is removed, so the pointers hold until the program ends.
    static std::deque<std::string> names;
    return names;
}
const char* Keep(std::string text)
{
    // For texts put together on the spot: a row holds a bare pointer, which would outlive a
    // temporary string.
    Names().push_back(std::move(text));
    return Names().back().c_str();
}

// Rows count from 0: row 2 is at 270 + 2 × 310 = 890.
int RowTop(int row) { return kFieldRowTop + row * kFieldPitch; }

std::vector<ControlRow> ListRows()
{
    std::vector<ControlRow> rows;
    for (int k = 1; k <= kTaniKinds; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        // Points into the named table's own string, so it needs no Keep().
        const char* frame = kTaniResultFrames[i].c_str();
        const int n = TaniPositionCount(k);
        // The frames of all kinds lie on the same spot, with no parent frame; the screen's
        // showKind() leaves one of them visible.
        rows.push_back({frame, ControlKind::Frame, kTaniResultFrameCaption.c_str(), {120, kListTop, kListWidth, kListHeights[i]}});
        // The kind is part of the name, as in Head3c, which keeps the headings of the six lists
        // distinct.
        auto head = [&](const std::string& tag, const std::string& text, TwipsPlace place) {
            rows.push_back(Styled({Keep("Head" + std::to_string(k) + tag), ControlKind::Label, Keep(text), place, frame}, kCentred));
        };
        // A heading 480 high covers both header lines; those of 240 at tops 240 and 480 share them
        // as upper and lower half.
        head("a", "施設", {kColName, 240, kColNameW, 480});
        head("b", "浸透位置", {kColPos, 240, kColPosW, 480});
        head("c", "単位設計浸透", {kColQo, 240, kColQoW, 240});
        head("d", kQoUnits[i], {kColQo, 480, kColQoW, 240});
        head("e", kTaniStorageHeading, {kColBody, 240, kColBodyW + kColVoidW, 240});
        head("f", "本体貯留量", {kColBody, 480, kColBodyW, 240});
        head("g", "空隙貯留量", {kColVoid, 480, kColVoidW, 240});
        head("h", "計", {kColUnit, 240, kColUnitW, 240});
        head("i", kUnitUnits[i], {kColUnit, 480, kColUnitW, 240});
        // One cell beside all the rows: with five rows it is 5 × 360 - 30 = 1770 high and ends
        // with the last row.
        head("j", kTaniFacilityNames[i], {kColName, kRowTop, kColNameW, n * kRowPitch - (kRowPitch - kRowHeight)});
        for (int p = 1; p <= n; ++p) {
            const int top = kRowTop + (p - 1) * kRowPitch;
            // Kinds 5 and 6 take the single bottom name instead of the position table.
            const std::string position = k <= kTaniLarge ? kTaniPositionNames[static_cast<std::size_t>(p - 1)] : kTaniBottomOnly;
            // The names come from the functions that recalculate() and wireResultLists() use, so a
            // cell is found again by kind and row.
            rows.push_back(Styled({Keep(TaniPositionCell(k, p)), ControlKind::Label, Keep(position), {kColPos, top, kColPosW, kRowHeight}, frame},
                                  kCentred));
            rows.push_back(Styled({Keep(TaniQoCell(k, p)), ControlKind::Label, "", {kColQo, top, kColQoW, kRowHeight}, frame}, kRightCell));
            rows.push_back({Keep(TaniBodyBox(k, p)), ControlKind::NameField, "", {kColBody, top, kColBodyW, kRowHeight}, frame});
            rows.push_back({Keep(TaniVoidBox(k, p)), ControlKind::NameField, "", {kColVoid, top, kColVoidW, kRowHeight}, frame});
            rows.push_back(Styled({Keep(TaniUnitCell(k, p)), ControlKind::Label, "", {kColUnit, top, kColUnitW, kRowHeight}, frame}, kRightCell));
        }
    }
    return rows;
}

std::vector<ControlRow> InputRows()
{
    std::vector<ControlRow> rows;
    for (int k = 1; k <= kTaniKinds; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const char* frame = kTaniInputFrames[i].c_str();
        // Parented to Frame7, so the fixed rows must be built first. These frames also share one
        // place, and redraw() shows the current kind's.
        rows.push_back({frame, ControlKind::Frame, kTaniFrameCaptions[i].c_str(), {kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight}, "Frame7"});
        const std::vector<TaniField>& fields = TaniFrameFields(k);
        const int left = kFieldLeft[i];
        const int n = static_cast<int>(fields.size());
        // The notes and the buttons are placed from this width, so they move along with a wider
        // field.
        const int fieldWidth = k == kTaniPond ? kPondFieldWidth : kFieldWidth;
        for (int r = 0; r < n; ++r) {
            const TaniField& f = fields[static_cast<std::size_t>(r)];
            const int top = RowTop(r);
            std::string caption = f.caption;
            int captionLeft = 120;
            // The Cw row also carries the heading of the two coefficients, so its own caption
            // starts further right, at 960.
            if (f.input == TaniInput::Cw) {
                rows.push_back({Keep(std::string(f.name) + "Group"), ControlKind::Label, "影響係数", {120, top, 840, 240}, frame});
                captionLeft = 960;
            }
            // Cm takes the same indent without a second heading, which lines it up with Cw.
            if (f.input == TaniInput::Cm) captionLeft = 960;
            // The caption fills the space up to 30 before the field: 2160 - 960 - 30 = 1170 for an
            // indented one, 2010 otherwise.
            rows.push_back({Keep(std::string(f.name) + "Caption"), ControlKind::Label, Keep(caption),
                            {captionLeft, top, left - captionLeft - 30, 240}, frame});
            // Starts 15 above the row and is 300 high, which leaves 10 between fields at the pitch
            // of 310. The tab order follows the rows from 1, after Combo2 at 0 and before the
            // buttons from 20.
            rows.push_back({f.name, ControlKind::NumericField, "", {left, top - 15, fieldWidth, kFieldRowHeight + 15}, frame,
                            kAllLayouts, 1 + r});
            // An empty note makes no label; the test reads the first character, so the pointer
            // itself must not be null.
            if (*f.note) {
                // The note of the cylinder's W needs the fixed name because redraw() rewrites its
                // text by position; the others keep their text and get a name derived from the
                // field.
                const char* noteName = (k == kTaniCylinder && f.input == TaniInput::W) ? kTaniRangeNote
                                                                                        : Keep(std::string(f.name) + "Note");
                rows.push_back({noteName, ControlKind::Label, f.note, {left + fieldWidth + 30, top, kFrameWidth - left - fieldWidth - 90, 240}, frame});
            }
        }
        // The buttons stand right of the fields: 2160 + 960 + 60 = 3180, and the 2520 wide one
        // ends at 5700, inside the frame's 5940.
        const int side = left + fieldWidth + 60;
        // Level with the third row from the end, so such a frame needs at least three fields. With
        // eight, the button covers 1820 to 2180 and the clear button below starts at 2410.
        if (k <= kTaniLarge)
            rows.push_back(Styled({kSameValueButtons[i], ControlKind::CommandButton, kTaniSameValueButton.c_str(), {side, RowTop(n - 3), 2520, 360},
                                   frame},
                                  {.back = kLightGreen}));
        rows.push_back(Styled({Keep("Command3_" + std::to_string(kClearElements[i])), ControlKind::CommandButton, kTaniClearButton.c_str(),
                               {side, RowTop(n - 1) - 30, 1200, 360}, frame, kAllLayouts, kNoTab, kTaniClearTooltip.c_str()},
                              {.back = kLightRed}));
    }
    return rows;
}

// refresh() uses this to keep the two lists out of the general apply and set them by index
// instead.
bool IsList(std::string_view name) { return name == kTaniComboList || name == kTaniScaleList; }

}  // namespace

UsuiSinTaniForm::UsuiSinTaniForm(UnitInfilParts& parts, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent),
      parts_(parts),
      screen_(*parts_.m, *parts_.prompt, [this](int16_t c, float s) { drawSketch(c, s); }),
      files_(*parts_.m, *parts_.prompt, *parts_.files, screen_, parts_.preview)
{
    OpenForm(*this, exit, kUnitInfilToolScreen);
    setWindowTitle(QString::fromStdString(kTaniScreenCaption));
    setFont(UiFont(kGothicFace, kScreenPoints));
    // Built first because the input frames name Frame7 as their parent.
    build(kFixedRows);
    const std::vector<ControlRow> lists = ListRows();
    build(lists);
    const std::vector<ControlRow> inputs = InputRows();
    build(inputs);
    setClientSize(kClientWidth, kClientHeight);

    auto& combo = control<QComboBox>(kTaniComboList);
    // Filled in combination order, so an item's index is the combination minus 1. The choice
    // handlers are connected further down, so filling cannot trigger one.
    for (const std::string& c : kTaniComboCaptions) combo.addItem(QString::fromStdString(c));
    auto& scale = control<QComboBox>(kTaniScaleList);
    for (const std::string& s : kTaniScaleItems) scale.addItem(QString::fromStdString(s));
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= TaniPositionCount(k); ++p)
            for (const std::string& box : {TaniBodyBox(k, p), TaniVoidBox(k, p)}) {
                // the result boxes show what the calculation put there, on the button face
                auto& edit = control<QLineEdit>(box);
                // Read-only but still able to take the focus, which is what selects a row through
                // wireResultLists().
                edit.setReadOnly(true);
                QPalette palette = edit.palette();
                // A line edit paints its background with Base, so the button colour goes there to
                // make the box look like a cell.
                palette.setColor(QPalette::Base, palette.color(QPalette::Button));
                edit.setPalette(palette);
            }

    bindFields(TaniFieldRows(*parts_.m, screen_, focus_));
    OptionGroup& kinds = optionGroup({{"Option1", 1}, {"Option2", 2}, {"Option3", 3}, {"Option4", 4}, {"Option5", 5}, {"Option6", 6}});
    onChoice(kinds, [this](int kind) { screen_.chooseKind(kind); });
    onChosen(kTaniComboList, [this](int index) { screen_.chooseCombination(index); });
    onChosen(kTaniScaleList, [this](int index) { screen_.chooseScale(index); });
    swallowEnter(kTaniScaleList);
    wireResultLists();
    // One action serves the four buttons: the screen works on its current kind, whose frame is the
    // one shown.
    for (const char* button : kSameValueButtons) onClick(button, [this] { screen_.copyFromSidesAndBottom(); });
    // Shared in the same way; the element number serves to find the button and is not passed on.
    for (int e : kClearElements) onClick("Command3_" + std::to_string(e), [this] { screen_.clearCombination(); });
    onClick("Command10", [this] { screen_.clearAll(); });
    onClick("CopyPage", [this] {
        QString error;
        // A failure is reported only when it comes with a text; the focus goes to the preview
        // button in either case.
        if (!CopyPageToClipboard(sketch_, 1, &error) && !error.isEmpty()) parts_.prompt->message(error.toStdString());
        focusLater(kTaniPreviewButton);
    });
    onClick("Command11", [this] { files_.open(); });
    onMouseUp("Command13", [this] { files_.save(); });
    onMouseUp("Command12", [this] { files_.noSave(); });
    onRoute("Command20", RouteTarget(), [this] { return files_.menu(); });
    onRoute(kTaniPreviewButton, RouteTarget(), [this] { return files_.preview(); });

    // Has to wait until the controls are built, because loading calls back into drawSketch(),
    // which looks up Printer1. The remembered file is read inside load(), between the first choice
    // and the final redraw.
    screen_.load([this] { files_.readRemembered(); });
    refreshForm();
    centre();
}

bool UsuiSinTaniForm::event(QEvent* event)
{
    // Runs at every activation, so a window the user has moved is centred again when they come
    // back to it.
    if (event->type() == QEvent::WindowActivate) centre();
    return Form::event(event);
}

void UsuiSinTaniForm::wireResultLists()
{
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= TaniPositionCount(k); ++p) {
            // The handlers capture the name by value, since the loop variable is gone by the time
            // they run.
            for (const std::string& cell : {TaniPositionCell(k, p), TaniQoCell(k, p), TaniUnitCell(k, p)})
                onClick(cell, [this, cell] { screen_.clickResultCell(cell); });
            // The boxes react to the focus rather than to a click, so reaching one with the
            // keyboard selects its row as well.
            for (const std::string& box : {TaniBodyBox(k, p), TaniVoidBox(k, p)})
                onFocus(box, [this, box] { screen_.clickResultCell(box); });
        }
}

void UsuiSinTaniForm::drawSketch(int16_t combination, float scale)
{
    // The sketch is first recorded on a canvas, which gives a text to compare and a page to keep.
    QtTextMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    DrawTaniSketch(*parts_.m, canvas, combination, scale);
    // The zoom is added to the key so that a change of zoom alone still shows the page anew.
    const std::string dump = canvas.dump(1) + "@" + std::to_string(TaniSketchZoomPercent(combination));
    // redraw() and recalculate() both call back here, often one after the other with the same
    // content; an equal drawing is dropped before the picture is touched.
    if (dump == shownSketch_) return;
    shownSketch_ = dump;
    // Kept in the member because the CopyPage button copies this page later.
    sketch_ = canvas.document();
    // The zoom is applied as resolution: 150 percent gives 96 × 150 / 100 = 144.
    control<ScrollPicture>("Printer1").showPage(sketch_, 1, kScreenDpi * TaniSketchZoomPercent(combination) / 100);
}

void UsuiSinTaniForm::refresh()
{
    // The two lists are set here without their choice firing again.
    ScreenState shown;
    // Copies each property that has a value and leaves the rest unset. A new property of
    // ScreenState would need its own line here to reach the form.
    for (const auto& [name, c] : screen_.state().controls()) {
        if (IsList(name)) continue;
        if (c.text) shown.setText(name, *c.text);
        if (c.shown) shown.show(name, *c.shown);
        if (c.enabled) shown.enable(name, *c.enabled);
        if (c.checked) shown.setChecked(name, *c.checked);
        if (c.place) shown.setPlace(name, *c.place);
        if (c.backColour) shown.setBackColour(name, *c.backColour);
    }
    apply(shown);
    {
        auto& combo = control<QComboBox>(kTaniComboList);
        // Without the blocker, setting the index would emit the combo's change signal; the block
        // ends with the braces.
        const QSignalBlocker block(combo);
        combo.setCurrentIndex(screen_.combination() - 1);
        auto& scale = control<QComboBox>(kTaniScaleList);
        const QSignalBlocker blockScale(scale);
        // Scales 1 to 3 become the indexes 0 to 2.
        scale.setCurrentIndex(static_cast<int>(screen_.sketchScale()) - 1);
    }
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= TaniPositionCount(k); ++p) {
            auto& cell = control<QLabel>(TaniPositionCell(k, p));
            QPalette palette = cell.palette();
            // A list with nothing highlighted yet reports 0, which matches no row because rows
            // start at 1.
            const bool lit = screen_.highlightedPosition(k) == p;
            // The unlit colour is written too, otherwise a row left behind would stay green.
            palette.setColor(QPalette::Window, lit ? QColor(0x80, 0xFF, 0x80) : QColor(palette.color(QPalette::Button)));
            cell.setPalette(palette);
            // A label paints its Window colour only with this set.
            cell.setAutoFillBackground(true);
            auto& voids = control<QLineEdit>(TaniVoidBox(k, p));
            // Taken from the box after apply(), so the tooltip matches the new text and shows a
            // formula in full even where the box cuts it off.
            voids.setToolTip(voids.text());
        }
    auto& file = control<QLabel>("Label33");
    file.setText(QString::fromStdString(files_.fileLabel()));
    file.setToolTip(QString::fromStdString(files_.path()));
    // Reading the request also clears it, so a later refresh does not pull the focus back.
    if (const auto to = screen_.takeFocus()) focusLater(*to);
}

}  // namespace kelvo::gui
