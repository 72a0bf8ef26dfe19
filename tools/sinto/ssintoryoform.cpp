// The design infiltration amount screen's window (see ssintoryoform.h).
#include "tools/sinto/ssintoryoform.h"

#include <QAbstractButton>
#include <QIcon>
#include <QShowEvent>

#include <filesystem>
#include <system_error>
#include <vector>

#include "chains/screennames.h"
#include "gui/busycursor.h"
#include "gui/calculateonceshown.h"
#include "gui/fonts.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "tools/common/toolprintpanelform.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {

namespace {

// Places (twips). The left column holds K1 and K2, the right one K3..AP, the result and the panel.
constexpr int kClientWidth = 13200, kClientHeight = 9240;
// A box is 330 twips high on a pitch of 360, so neighbouring rows stay 30 apart. A larger kRow
// without a larger kStep makes the rows touch or overlap.
constexpr int kRow = 330, kStep = 360;
constexpr int kLeft = 120, kIndent = 360;
// These three columns fit together: a caption from 360 runs to 3360, its field starts at 3420, and
// a value at 5040 ends at 6240, short of the right column at 6480. Widening one means moving the
// next.
constexpr int kCaptionWidth = 3000, kFieldLeft = 3420, kValueLeft = 5040, kValueWidth = 1200;
// The right column ends at 11520 + 1080 = 12600, which leaves 600 twips to the window's edge at
// 13200.
constexpr int kRightLeft = 6480, kRightCaptionWidth = 4920, kRightFieldLeft = 11520, kRightFieldWidth = 1080;
// The form's own controls use tabs 0 to 23 and the buttons at the bottom 60 to 63. The panel is
// numbered from 40 so that it comes between them, which leaves it the numbers 40 to 59.
constexpr int kPanelTop = 6240, kPanelFirstTab = 40;
constexpr int kButtonTop = 8580, kButtonWidth = 1200, kButtonHeight = 500;
constexpr ControlStyle kHeadingStyle{.face = Face::Gothic, .points = 12, .bold = true};
constexpr ControlStyle kValueStyle{.align = Align::Right, .border = Border::Single};
constexpr ControlStyle kFieldStyle{.align = Align::Right};
// The style of the small digit 3 laid over the gap left in "kg/m )" and "(m /s)", so that the
// units read as cubic metres.
constexpr ControlStyle kRaised{.face = Face::Gothic, .points = kRaisedThreePoints};

// The top of row i of the left column from the K1 heading down.
constexpr int L(int i) { return 900 + i * kStep; }
// The top of row i of the right column.
constexpr int R(int i) { return 900 + i * kStep; }

// The text is set 30 twips below the row's top, so that its 300 high label ends level with a 330
// high box on the same row. An empty parent puts it on the window; otherwise x and y count from
// the parent's corner.
ControlRow Caption(const char* name, const char* text, int x, int y, int w, const char* parent = "")
{
    return {name, ControlKind::Label, text, {x, y + 30, w, 300}, parent};
}
ControlRow Value(const char* name, int x, int y, int w = kValueWidth, const char* parent = "")
{
    return Styled({name, ControlKind::Label, "", {x, y, w, kRow}, parent}, kValueStyle);
}
// Fields sit straight on the window, never in a frame, so x and y are window coordinates. The tab
// number is given by hand and needs to be unique among the rows.
ControlRow Field(const char* name, int x, int y, int w, int tab)
{
    return Styled({name, ControlKind::NumericField, "", {x, y, w, kRow}, "", kAllLayouts, tab}, kFieldStyle);
}
// An option belongs to a frame, and its x counts from that frame. The fixed top of 15 with a
// height of 300 ends at 315, inside the 345 high frames used here.
ControlRow Option(const char* name, const std::string& text, int x, int w, const char* frame, int tab)
{
    return {name, ControlKind::OptionButton, text.c_str(), {x, 15, w, 300}, frame, kAllLayouts, tab};
}

const std::vector<ControlRow>& Rows()
{
    // The table is built at the first call and shared by later windows. The trench and cylinder
    // rows overlap on purpose: Frame8 and Label5 both stand at L(2) = 900 + 2 * 360 = 1620, and
    // Text17 shares L(3) with Frame6. The screen's state therefore has to show one shape's rows at
    // a time. A frame or label that serves as a parent is listed before the rows that name it;
    // keep that order when adding rows.
    static const std::vector<ControlRow> rows = {
        Styled({"Label1_1", ControlKind::Label, "", {kLeft, 120, 12960, 330}}, kHeadingStyle),
        Styled({"Label2", ControlKind::Label, "", {kLeft, 480, 12960, 330}}, kHeadingStyle),
        // K1
        Caption("Label4", kSintoK1Heading.c_str(), kLeft, L(0), 3000),
        Caption("Label40", kSintoModelK1.c_str(), 3120, L(0), 2880),
        Value("Label51", kValueLeft, L(0)),
        Caption("Label3", kSintoShapeCaption.c_str(), kIndent, L(1), 1800),
        {"Frame2", ControlKind::Frame, "", {2280, L(1) - 15, 2880, 345}},
        Option("Option3", kSintoTrenchShape, 120, 1320, "Frame2", 3),
        Option("Option4", kSintoCylinderShape, 1560, 1200, "Frame2", 4),
        // the trench
        {"Frame8", ControlKind::Frame, "", {kIndent, L(2) - 15, 4680, 345}},
        Caption("Label41", "K1=(1･30)/(3･L)=", 120, -15, 2880, "Frame8"),
        Value("Label44", 3000, 0, kValueWidth, "Frame8"),
        Caption("Label45", "ﾄﾚﾝﾁ幅Ｌ(cm)=", kIndent, L(3), kCaptionWidth),
        Field("Text17", kFieldLeft, L(3), 1260, 0),
        // the cylinder
        Caption("Label5", kSintoSideCaption.c_str(), kIndent, L(2), 3000),
        {"Frame5", ControlKind::Frame, "", {3420, L(2) - 15, 1920, 345}},
        Option("Option7", kSintoOptionYes, 120, 840, "Frame5", 5),
        Option("Option8", kSintoOptionNo, 1020, 840, "Frame5", 6),
        Caption("Label6", kSintoNearCaption.c_str(), kIndent, L(3), 3000),
        {"Frame6", ControlKind::Frame, "", {3420, L(3) - 15, 1920, 345}},
        Option("Option9", kSintoOptionYes, 120, 840, "Frame6", 7),
        Option("Option10", kSintoOptionNo, 1020, 840, "Frame6", 8),
        Caption("Label7", "", kIndent, L(4), 3000),
        Value("Label46", kFieldLeft, L(4), 1260),
        Caption("Label8", "円筒の直径Ｄ(cm)=", kIndent, L(5), kCaptionWidth),
        Field("Text2", kFieldLeft, L(5), 1260, 1),
        Caption("Label9", "λ= ", kIndent, L(6), kCaptionWidth),
        Field("Text3", kFieldLeft, L(6), 1260, 2),
        // K2
        Caption("Label11", "（２）Ｋ2-目づまりによる影響係数", kLeft, L(7) + 120, 3480),
        Caption("Label35", "手入力", 3660, L(7) + 120, 660),
        Field("Text18", 4320, L(7) + 120, 600, 16),
        Value("Label49", kValueLeft + 240, L(7) + 120, 960),
        Caption("Label12", "y=e^(-0.0075･X)=", kIndent, L(8) + 120, kCaptionWidth),
        Value("Label47", kFieldLeft, L(8) + 120, 1260),
        Caption("Label13", "X=So･{A･f/L}･Ro･T=", kIndent, L(9) + 120, kCaptionWidth),
        Value("Label48", kFieldLeft, L(9) + 120, 1260),
        Caption("Label15", "年間平均浮遊物濃度So(kg/m )=", kIndent, L(10) + 120, kCaptionWidth),
        Styled({"Label60", ControlKind::Label, "3", {2510, 0, 105, 150}, "Label15"}, kRaised),
        Field("Text5", kFieldLeft, L(10) + 120, 1260, 9),
        Caption("Label16", "集水区域 A(㎡)=", kIndent, L(11) + 120, kCaptionWidth),
        Field("Text6", kFieldLeft, L(11) + 120, 1260, 10),
        Caption("Label17", "流出係数　　f=", kIndent, L(12) + 120, kCaptionWidth),
        Field("Text7", kFieldLeft, L(12) + 120, 1260, 11),
        Caption("Label18", "施設の浸透面積L(㎡)=", kIndent, L(13) + 120, kCaptionWidth),
        Field("Text8", kFieldLeft, L(13) + 120, 1260, 12),
        Caption("Label19", "年間総降雨量 Ro(m/年)=", kIndent, L(14) + 120, kCaptionWidth),
        Field("Text9", kFieldLeft, L(14) + 120, 1260, 13),
        Caption("Label20", "耐用年数 T(年)=", kIndent, L(15) + 120, kCaptionWidth),
        Field("Text10", kFieldLeft, L(15) + 120, 1260, 14),
        Caption("Label50", "y=", kIndent, L(16) + 120, kCaptionWidth),
        Field("Text4", kFieldLeft, L(16) + 120, 1260, 15),
        // K3..AP
        Caption("Label24", "（３）Ｋ3-地下水位(宙水位)による影響係数", kRightLeft, R(0), kRightCaptionWidth),
        Field("Text11", kRightFieldLeft, R(0), kRightFieldWidth, 17),
        Caption("Label25", "（４）Ｋ4-降雨による影響係数", kRightLeft, R(1), kRightCaptionWidth),
        Field("Text12", kRightFieldLeft, R(1), kRightFieldWidth, 18),
        Caption("Label26", "（５）Ｋ5-温度補正係数", kRightLeft, R(2), kRightCaptionWidth),
        Field("Text13", kRightFieldLeft, R(2), kRightFieldWidth, 19),
        Caption("Label27", "（６）α-安全(政策)係数", kRightLeft, R(3), kRightCaptionWidth),
        Field("Text14", kRightFieldLeft, R(3), kRightFieldWidth, 20),
        Caption("Label28", "（７）HD-施設の設計水深(m)", kRightLeft, R(4), kRightCaptionWidth),
        Field("Text15", kRightFieldLeft, R(4), kRightFieldWidth, 21),
        Caption("Label30", "（８）AP-施設の浸透底面積(㎡)", kRightLeft, R(5), kRightCaptionWidth),
        Field("Text16", kRightFieldLeft, R(5), kRightFieldWidth, 22),
        // the result
        Styled(Caption("Label39", "計算結果", kRightLeft, R(6) + 180, 1800), kHeadingStyle),
        Caption("Label31", "QD=1000･K1･K2･K3･K4･K5･α･a15･HD･AP", kRightLeft + 240, R(7) + 180, 5880),
        Caption("Label23", "a15=", kRightLeft + 240, R(8) + 180, 720),
        Value("Label29", kRightLeft + 960, R(8) + 180, 1440),
        {"Command2", ControlKind::CommandButton, kSintoCalcButton.c_str(), {11040, R(8) + 180, 1560, 450}, "", kAllLayouts, 23},
        Caption("Label32", "QD=", kRightLeft + 240, R(9) + 300, 720),
        Value("Label33", kRightLeft + 960, R(9) + 300, 1440),
        Caption("Label37", "(ι/hr)", kRightLeft + 2520, R(9) + 300, 1200),
        Value("Label34", kRightLeft + 960, R(10) + 300, 1440),
        Caption("Label38", "(m /s)", kRightLeft + 2520, R(10) + 300, 1200),
        Styled({"Label56", ControlKind::Label, "3", {210, 0, 105, 150}, "Label38"}, kRaised),
        // the ways on
        {"Command1", ControlKind::CommandButton, "当初", {6480, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 63},
        {"Command21", ControlKind::CommandButton, "", {8520, kButtonTop, kButtonWidth + 240, kButtonHeight}, "", kAllLayouts, 60},
        {"Command20", ControlKind::CommandButton, kToolButtonBack.c_str(), {10080, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 61},
        {"Command4", ControlKind::CommandButton, kSintoMenuButton.c_str(), {11400, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 62},
    };
    return rows;
}

}  // namespace

// The order matters here: the controls are built first, then fields and handlers are attached to
// them by name, then the controller loads, and last its state is shown. The handlers capture
// `this` and reach the controller through screen_, so they hold no copy of its data.
SintoAmountForm::SintoAmountForm(SintoAmount& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    // This is the screen name SintoKindChoice routes to when a15 is typed, so both sides have to
    // use the same constant.
    OpenForm(*this, exit, kInfiltrationScreen);
    build(Rows());
    // The print panel's controls are added to those already built. Their names come from the
    // controller's panel, which is also what the wiring and the refresh below are given, so the
    // three calls agree on the names.
    build(ToolPrintPanelRows(screen_.panel().names(), kRightLeft - 120, kPanelTop, kPanelFirstTab));
    setClientSize(kClientWidth, kClientHeight);

    // The field rows refer to the boxes by control name, so they can be bound only after Rows()
    // has been built.
    bindFields(screen_.fields());
    // The three mouse handlers below copy this helper, so they stay valid after the constructor
    // has returned.
    auto focus = [this](const std::string& to) { focusLater(to); };
    // The group ties each button to the code the controller works with. A choice changes the
    // controller's shape, while a mouse release only moves the focus; the two are kept apart so
    // that a choice made without the mouse does not pull the focus away.
    OptionGroup& shape = optionGroup({{"Option3", kSintoShapeTrench}, {"Option4", kSintoShapeCylinder}});
    onChoice(shape, [this](int v) { screen_.chooseShape(v); });
    // focusAfterClick() takes a control name, so the code is turned back into the name of the
    // clicked button: kSintoShapeTrench gives "Option3", the other shape "Option4". The pairs have
    // to match those of the group above.
    onMouseUp(shape, [this, focus](int v) { focus(screen_.focusAfterClick(v == kSintoShapeTrench ? "Option3" : "Option4")); });
    // This question and the next share the codes kSintoYes and kSintoNo. Separate groups keep
    // their answers independent, so choosing Option7 does not release Option9.
    OptionGroup& side = optionGroup({{"Option7", kSintoYes}, {"Option8", kSintoNo}});
    onChoice(side, [this](int v) { screen_.chooseSide(v); });
    onMouseUp(side, [this, focus](int v) { focus(screen_.focusAfterClick(v == kSintoYes ? "Option7" : "Option8")); });
    OptionGroup& near = optionGroup({{"Option9", kSintoYes}, {"Option10", kSintoNo}});
    onChoice(near, [this](int v) { screen_.chooseNear(v); });
    onMouseUp(near, [this, focus](int v) { focus(screen_.focusAfterClick(v == kSintoYes ? "Option9" : "Option10")); });
    // The button is found here by its name constant; kSintoCalcButton, without "Name", is the text
    // written on it in Rows().
    onClick(kSintoCalcButtonName, [this] { screen_.calculate(); });
    WireToolPrintPanel(form(), screen_.panel());
    // A route has two parts: the target, asked through a function because it depends on the
    // controller's state, and the action that does the leaving.
    onRoute(kSintoMainButton, [this] { return screen_.mainTarget(); },
            [this] {
                // The busy cursor lasts as long as this object, so it covers the whole of
                // leaveMain() and ends on every way out of the handler.
                const BusyCursor busy;
                return screen_.leaveMain();
            });
    // leaveBack() gives a plain Route. It is wrapped because a route handler may also return
    // nothing, which keeps the window open; this one always leaves.
    onRoute(kSintoBackButtonName, [this] { return screen_.backTarget(); },
            [this] { return std::optional<Route>(screen_.leaveBack()); });
    // The menu is no named screen, so its target is a fixed empty RouteTarget instead of a
    // function.
    onRoute(kSintoMenuButtonName, RouteTarget(), [this] { return std::optional<Route>(screen_.leaveMenu()); });

    // Loading comes before the caption, the refresh and the first field are asked for, so that all
    // three answer from the loaded data.
    screen_.load();
    setWindowTitle(QString::fromStdString(screen_.caption()));
    refreshForm();
    centre();
    focusLater(screen_.firstField());
    // The first activation calculates once the window stands; it tells nothing.
    CalculateOnceShown(*this, kSintoCalcButton, [this] { screen_.activated(); });
}

// applyButtons() goes first so that whatever it changes in the state is shown by the apply() that
// follows, not one refresh later. The panel is refreshed by a call of its own because its controls
// come from a separate build.
void SintoAmountForm::refresh()
{
    screen_.applyButtons();
    apply(screen_.state());
    RefreshToolPrintPanel(form(), screen_.panel());
    showMainIcon();
}

// Command21 carries the icon of the result printing when the data folder holds it.
void SintoAmountForm::showMainIcon()
{
    auto& button = control<QAbstractButton>(kSintoMainButton);
    // The icon starts out empty and is set at the end in every case. With no folder or no file the
    // button thus loses an icon shown earlier instead of keeping a stale one.
    QIcon icon;
    const std::string& folder = screen_.model().DataFolder;
    // Without this test an empty folder would leave just the file name, which would be looked up
    // in the program's current directory.
    if (!folder.empty()) {
        const std::filesystem::path path = std::filesystem::path(folder) / screen_.mainIcon();
        std::error_code error;
        // The overload with an error code does not throw: a missing or unreachable file counts as
        // "no icon". The look-up is repeated at each refresh, so a change of data folder is picked
        // up.
        if (std::filesystem::is_regular_file(path, error)) icon = QIcon(QString::fromStdString(path.string()));
    }
    button.setIcon(icon);
}

}  // namespace kelvo::gui
