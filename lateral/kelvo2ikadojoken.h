// The channel-conditions screen of a lateral-overflow pond ("Kelvo2Ikadojoken") without widgets:
// ChannelConditions loads the current pond's channel reach (the sections along the side weir, the
// start section's level-discharge table, the bed level and HWL, the bank of the pond, the width
// change), runs the option groups, the fields, the three grids (sections "fa", start table "fb",
// coordinate points "fc"; their rules are kelvo2ikadojokengrid.h's) with their commits, row
// commands and clipboard stores, the section panel, and the "次画面" check with its tidying (the
// reach against the weir is core/routing/lateralreach.h's check, which the calculation's pond
// check asks too), and keeps what each control shows in a ScreenState by the controls' old names.
// The form (lateral/kelvo2ikadojokenform.h) builds the controls, applies state() and the grid texts
// in its refresh, moves the focus and current cells as asked, and calls one method below per user
// event.
//
// Everything works on the current pond (CurStage, CurPond) and weir 1. Values are written straight
// into the model; nothing is undone when the screen is left.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/lateralchannelranges.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/gridclipboard.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "lateral/kelvo2ikadojokengrid.h"

namespace kelvo::gui {

// ---- constants

// (the grids' own constants are kelvo2ikadojokengrid.h's)
inline constexpr int kChannelMinCoordPoints = 3; // a coordinate section needs a shape
inline constexpr float kChannelDefaultPitch = 2.0f;  // m, TrackPitch under "一定率"
// Palette entry of the heading cells of the columns a shape uses (bright green).
inline constexpr int kChannelUsedColumnColour = 10;
// The section table's place (twips), the same under either width change: its heading and about
// eight whole rows, down to the note under it.
inline constexpr TwipsPlace kChannelFaPlace = {240, 1560, 11760, 2700};
// Window height (twips) set on every activation.
inline constexpr int kChannelWindowHeight = 9720;

// Width change (WidthChangeRule, held as single).
inline constexpr float kWidthConstant = 1.0f;   // "一定率"
inline constexpr float kWidthIrregular = 2.0f;  // "不規則"

// ---- texts

inline const std::string kChannelTitle = "河道条件等の入力";
inline const std::string kChannelSubTitle = "河道断面ごとの条件入力";
// The name a section between the two ends gets when it has none: "No" and its number.
std::string ChannelSectionAutoName(int section);
inline const std::string kNoteConstant = " 計算開始断面No.1は､堰下流端(赤丸点)に固定，断面No.nは､堰上流端(青丸点)に固定";
inline const std::string kNoteIrregular =
    " 計算開始断面No.1は､堰下流端(赤丸点)より下流点(赤丸点はダメ)、断面No.nは､堰上流端(青丸点)に固定";
inline const std::string kReachCaptionHead = "計算区間距離=";
inline const std::string kQcCaptionHead = "下流河川の許容放流量 Qc(m /s)=";
inline const std::string kStartFrameCaption = "計算開始断面の水位・流量・ＨＷＬ及び下流河川の許容放流量  ";

// Messages (two lines joined by CR LF).
inline const std::string kMsgSectionCount(kLatSectionCountRange.message);
inline const std::string kMsgShape = "断面形(1=単断面 2=複断面 3=座標)は\r\n１～3を入力のこと";
inline const std::string kMsgLevelsFall = "水位の入力{H(i)>=H(i-1)}が間違っています";
inline const std::string kMsgNoD1Flow(kLatStartFirstFlowRule);
inline const std::string kMsgShapesDiffer = "断面形状は\r\n上下流端とも単断面か複断面のどちらかに統一すること";
inline const std::string kMsgInserted = "堰下流端の河道断面が無いので\r\n計算して挿入したので確認";
inline const std::string kMsgItemsTail = "は､0より大きい数値を入力のこと";
inline const std::string kMsgNoShape = "形状なし ";
inline const std::string kMsgStartLevels(kLatStartLevelRange.message);
inline const std::string kMsgStartMissing = "計算開始断面の水位･流量データが\r\n入力されていません";
inline const std::string kMsgBedLevel = "河床敷高は､堰敷高Hcより小さく\r\n又は堰敷高Hcを河床敷高より大きくすること";
inline const std::string kMsgPitch(kLatTrackPitchRange.message);
// The constant rate divides the reach at the pitch into at most 200 calculation sections.
inline const std::string kMsgPitchTooFine = "計算断面数が200を超えます\r\n計算距離ピッチを大きくすること";
inline const std::string kMsgHwl = "HWLは\r\n河床敷高より大きいこと";
inline const std::string kMsgBedLevelRange(kLatBedLevelRange.message);
inline const std::string kMsgHwlRange(kLatStartHwlRange.message);
inline const std::string kMsgDistance(kLatSectionDistanceRange.message);
inline const std::string kMsgSlope(kLatSectionSlopeRange.message);
inline const std::string kMsgRoughness(kLatSectionRoughnessRange.message);
// What this screen refuses besides: a section beyond the tables' room, the order of the distances,
// and the questions before a loss of data.
inline const std::string kMsgTooManySections = "河道断面数は\r\n200以下とすること";
inline const std::string kMsgDistancesOrder = "河道断面の距離は\r\nNo1からNonへ大きくなるように入力のこと";
inline const std::string kAskDropSections = "断面No.3以降のデータを消去します\r\nよろしいですか";
inline const std::string kAskClearNumbers = "全断面の数値を消去します\r\nよろしいですか";
inline const std::string kAskClearPoints = "この断面の座標を全て消去します\r\nよろしいですか";
inline const std::string kAskReplaceTables =
    "この河道断面は水位別の表で与えられています\r\n寸法入力に置き換えてよろしいですか";

// The controller. After each call the form applies state(), redraws each grid whose
// takeGridRefresh says so, puts its current cell at takeCurrentCell, and moves the focus to
// takeFocus() when that names a control.
class ChannelConditions {
public:
    ChannelConditions(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    // --- Load and activation ---
    // The load: weir count, gate, section kind, bank and table defaults only where unset; a pond whose
    // sections are level tables is replaced by dimensions only after a Yes (No: the route back to
    // the side-weir screen, the model untouched; so does a model whose lateral-overflow tables
    // were never sized); then the options with their click actions, the
    // fields and the grids.
    std::optional<Route> load();

    // --- What the controls show ---
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    std::string takeFocus();
    bool takeGridRefresh(ChannelGrid grid);
    std::optional<std::pair<int, int>> takeCurrentCell(ChannelGrid grid);
    const ChannelGridTexts& texts(ChannelGrid grid) const;
    // The heading colour of fa's column c (palette entry, or kWindowBackColour).
    int headingColour(int col) const { return headColour_[static_cast<std::size_t>(col)]; }
    // fa's data rows (at least 9).
    int sectionRows() const;
    int curSection() const { return curSection_; }
    int curPoint() const { return curPoint_; }
    bool panelOpen() const { return state_.shown("Frame5"); }
    bool drawingShown() const { return state_.shown("Picture1"); }
    // The points of the current section, for the drawing.
    std::vector<std::pair<float, float>> sectionPoints() const;

    // --- Option groups ---
    void chooseWidthChange(float rule);     // Option1 / Option2
    void chooseShape(int16_t shape);        // Option3 / Option4 / Option5
    void chooseStartTable(float mode);      // Option6 / Option7
    void chooseInputMethod(int16_t method); // Option8 / Option9
    void choosePondSide(int16_t side);      // Option10 / Option11
    // The mouse released over Option`option`: where the focus goes.
    void optionMouseUp(int option);

    // --- Fields ---
    FieldRows fields();
    // The section count Text5 is a field row too: its typed count is kept apart and becomes
    // ChannelSectionCount only when it is accepted (2..200).
    // The name fields (Text26, Text30, Text34): every change, focus, Enter, leaving.
    void nameChanged(std::string_view text);
    void nameFocused();
    std::string nameEntered(std::string_view field);
    void nameLeft(std::string_view field);

    // --- Grids ---
    bool editable(ChannelGrid grid, int row, int col) const;
    // A key typed or a mouse released on a grid at (row, col).
    void gridTouched(ChannelGrid grid, int row, int col);
    // The commit of an open edit; `enter` when it ended with Enter. Returns where the cursor moves
    // (Enter only) and whether the value was refused. A coordinate outside kLatSectionXRange or
    // kLatSectionYRange is refused with its message and not stored.
    std::optional<std::pair<int, int>> gridCommit(ChannelGrid grid, int row, int col, std::string_view text,
                                                  bool enter, bool* refused = nullptr);
    // The edit menu's hooks: clear (cut), store (paste) and the redraw afterwards.
    void clearCell(ChannelGrid grid, int row, int col);
    void storePasted(ChannelGrid grid, int row, int col, std::string_view text);
    void cellsChanged(ChannelGrid grid);
    // A double click on fa: the panel opens on the current row.
    void sectionDoubleClick(int row);

    // --- Commands ---
    void insertSection();   // "一行追加" (Command8)
    void deleteSection();   // "一行削除" (Command9)
    void clearNumbers();    // "数値消去" (Command10)
    void openPanel();       // "河道断面表示" (Command3)
    void closePanel();      // "戻る" (Command2)
    void insertPoint();     // "行追加" (Command11)
    void deletePoint();     // "行削除" (Command12)
    void clearPoints();     // "全消去" (Command13)
    void toggleDrawing();   // "表示" (Command7)

    // --- Buttons ---
    std::optional<Route> next();  // "次画面"
    Route back() const;           // "前画面"
    Route first() const;          // "当初"
    Route menu() const;           // "ﾒﾆｭｰ"
    RouteTarget nextTarget() const;

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    int count() const;  // n, ChannelSectionCount rounded (at least 1)
    void setCount(int n);
    void acceptCount(float v);  // a count typed into Text5, stored when 2..200
    void fitTables();
    bool tablesSized() const;  // the lateral-overflow tables the screen works on are sized
    void refuse(const std::string& message, bool beep = true);
    void focus(std::string control) { focus_ = std::move(control); }
    void cell(ChannelGrid grid, int row, int col);
    void ask(ChannelGrid grid) { refresh_[static_cast<std::size_t>(grid) - 1] = true; }
    ChannelGridTexts& grid(ChannelGrid g);

    // display
    void hdisp();        // fa from the model
    void hdisp2(bool recount);
    void hdisp3(bool recount);
    void layoutSections();
    void showCountField();
    void showPitchField();
    void showQc();
    void headingsForShape(int16_t shape);
    void showInputMethod(int16_t method);  // the group and the shape options, nothing converted
    void fillPanel(int section);
    void showFrameOf(int16_t shape);
    void setFieldText(const std::string& name, double value, const char* mask, int maxLength);

    // model
    // Names after the count changed from `before`: empty names read "越流堰下流端" (section 1),
    // "越流堰上流端" (the last) or the section's number; the upstream end's name moves to the new
    // last section. Typed names stay.
    void nameSections(int before);
    void actOnShape(int section, int16_t shape);
    void emptySection(int section);
    void moveSection(int to, int from);
    void clearSectionsAfter(int n);
    bool insertSectionAt(int at);

    // the "次画面" check, step by step; false ends it
    bool checkReach();
    bool checkSections();
    void weirSlopes();
    bool checkStartTable();
    void tidySections();

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    ChannelGridTexts fa_{kChannelFaMinDataRows + 1, kChannelFaCols};
    ChannelGridTexts fb_{kChannelFbRows, 3};
    ChannelGridTexts fc_{kChannelFcRows, 3};
    std::array<bool, 3> refresh_{true, true, true};
    std::array<std::optional<std::pair<int, int>>, 3> cell_{};
    std::array<int, kChannelFaCols> headColour_{};
    std::string focus_;
    int curSection_ = 0;
    int curSectionCol_ = 0;
    int curPoint_ = 0;
    float typedCount_ = 0;  // the count Text5 shows, accepted or not
};

// The edit menu's hooks of `grid` over the controller (clear, store, writable, redraw).
GridEditHooks ChannelEditHooks(ChannelConditions& c, ChannelGrid grid);

}  // namespace kelvo::gui
