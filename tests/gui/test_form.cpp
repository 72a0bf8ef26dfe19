// Forms built from control tables: naming, placing, lookup by old name with a checked cast,
// layouts, the handlers' run (re-entry guard, error boundary, refresh), option groups, stored
// fields with their store mark, the routes a screen registry lets a form check, the main form and
// the frames, and each row's look.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/errorboundary.h"
#include "gui/fieldbinding.h"
#include "gui/form.h"
#include "gui/mouseup.h"
#include "gui/namefield.h"
#include "gui/navigator.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/twips.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// A small screen: a frame with two options, a numeric field, a name field, two buttons, a label
// of layout 1 only and a control array of three labels.
constexpr ControlRow kTestRows[] = {
    {"Frame1", ControlKind::Frame, "方式", {120, 120, 3000, 900}},
    {"Option1", ControlKind::OptionButton, "直接", {120, 240, 1300, 270}, "Frame1", kAllLayouts, 3},
    {"Option2", ControlKind::OptionButton, "表", {1500, 240, 1300, 270}, "Frame1", kAllLayouts, 4},
    {"Text1", ControlKind::NumericField, "", {120, 1200, 900, 270}, "", kAllLayouts, 1},
    {"Text2", ControlKind::NameField, "", {1200, 1200, 1800, 270}, "", kAllLayouts, 2},
    {"Command1", ControlKind::CommandButton, "計算", {120, 1680, 900, 360}, "", kAllLayouts, 0},
    {"Command2", ControlKind::MouseUpButton, "表示", {1200, 1680, 900, 360}, "", kAllLayouts, 5},
    {"Label1", ControlKind::Label, "第2画面のみ", {120, 2160, 1800, 270}, "", Layouts(1)},
    {"Label24", ControlKind::Label, "池", {3300, 120, 300, 270}, "", kAllLayouts, kNoTab, "池の名称",
     {1, 3, 0, 300}},
};

class TestScreen : public Form {
public:
    TestScreen(Model& m, Prompt& prompt) : Form(prompt), m_(m)
    {
        build(kTestRows);
        setClientSize(4200, 2700);
        BindValue(control<NumericField>("Text1"), m_.DeltaT);
        modes = &optionGroup({{"Option1", 1}, {"Option2", 2}});
        refreshForm();
    }
    void caption(std::string_view name, const std::string& text) { setCaption(name, text); }
    int refreshes = 0;
    int mode = 2;  // the controller's state the options show
    OptionGroup* modes = nullptr;

protected:
    void refresh() override
    {
        ++refreshes;
        modes->show(mode);
    }

private:
    Model& m_;
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override { h.open(screen); }
    ScreenHarness h;
    TestScreen screen{h.m, h.prompt};
};

TEST_F(FormTest, BuildsEveryRowNamedPlacedInItsFrameAndInTabOrder)
{
    auto& option2 = h.find<QRadioButton>("Option2");
    EXPECT_EQ(option2.parentWidget(), &h.find<QGroupBox>("Frame1"));
    EXPECT_EQ(option2.geometry(), Twips::Rect(1500, 240, 1300, 270));  // within the frame
    EXPECT_EQ(h.text("Option2"), "表");
    EXPECT_EQ(h.find<QGroupBox>("Frame1").title(), QStringLiteral("方式"));
    EXPECT_NE(qobject_cast<MouseUpButton*>(&h.find("Command2")), nullptr);
    // the control array: Label24_1..Label24_3, 300 twips (20 px) apart, each with the tool tip
    for (int k = 1; k <= 3; ++k) {
        auto& label = h.find<QLabel>("Label24_" + std::to_string(k));
        EXPECT_EQ(label.geometry(), Twips::Rect(3300, 120 + 300 * (k - 1), 300, 270)) << k;
        EXPECT_EQ(label.toolTip(), QStringLiteral("池の名称"));
    }
    EXPECT_EQ(screen.size(), QSize(Twips::ToPixels(4200), Twips::ToPixels(2700)));
    // Tab follows the rows' tab order: Command1 (0), Text1, Text2, Option1, ...
    h.find("Command1").setFocus(Qt::OtherFocusReason);
    ScreenHarness::settle();
    std::vector<std::string> chain;
    for (int k = 0; k < 3; ++k) {
        h.leave();
        chain.push_back(h.focused());
    }
    EXPECT_EQ(chain, (std::vector<std::string>{"Text1", "Text2", "Option1"}));
    EXPECT_TRUE(h.layoutFaults().empty()) << h.layoutFaults().front();
}

// A frame's title wider than its frame is shortened in the middle, its start and end kept, and the
// whole title is the frame's tooltip; a title that fits is shown whole, without a tooltip.
TEST_F(FormTest, AFrameTitleTooLongForItsFrameIsShortenedAndTold)
{
    auto& frame = h.find<QGroupBox>("Frame1");
    const std::string prefix = "池の選択 ";
    const std::string title = prefix + "a-project-file-name-far-too-long-for-the-frame-it-names.kel(Ver6)";
    screen.caption("Frame1", title);
    const QString shown = frame.title();
    EXPECT_NE(shown, QString::fromStdString(title));
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(prefix))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("(Ver6)"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(frame.font()).horizontalAdvance(shown), frame.width());
    EXPECT_EQ(frame.toolTip(), QString::fromStdString(title));
    screen.caption("Frame1", "方式");
    EXPECT_EQ(frame.title(), QStringLiteral("方式"));
    EXPECT_TRUE(frame.toolTip().isEmpty());
}

TEST_F(FormTest, LookupFailsLoudlyWithTheNameAndTheWantedType)
{
    EXPECT_EQ(&screen.control<QPushButton>("Command1"), &h.find("Command1"));
    EXPECT_EQ(&screen.control<QPushButton>("Command2"), &h.find("Command2"));  // a mouse-up button is a QPushButton
    try {
        screen.control<NumericField>("Text2");
        FAIL() << "no error for a wrong type";
    } catch (const ControlLookupError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Text2"), std::string::npos) << what;
        EXPECT_NE(what.find("kelvo::gui::NumericField"), std::string::npos) << what;
        EXPECT_NE(what.find("kelvo::gui::NameField"), std::string::npos) << what;
    }
    EXPECT_THROW(screen.control<QWidget>("Text9"), ControlLookupError);
    EXPECT_THROW(screen.onMouseUp("Command1", [] {}), ControlLookupError);  // a plain button has no mouse release

    ScriptedPrompt prompt;
    const ControlRow twice[] = {{"Label1", ControlKind::Label}, {"Label1", ControlKind::Label}};
    const ControlRow orphan[] = {{"Option1", ControlKind::OptionButton, "", {}, "Frame9"}};
    const ControlRow custom[] = {{"Picture1", ControlKind::Custom}};
    for (std::span<const ControlRow> rows : {std::span<const ControlRow>(twice), std::span<const ControlRow>(orphan),
                                             std::span<const ControlRow>(custom)}) {
        Form form(prompt);
        EXPECT_THROW(form.build(rows), ControlLookupError) << rows.front().name;
    }
}

TEST_F(FormTest, ALayoutShowsOnlyItsControlsAndKeepsWhatTheScreenHid)
{
    EXPECT_FALSE(h.shown("Label1"));
    EXPECT_TRUE(h.shown("Text1"));
    screen.setShown("Text1", false);
    screen.showLayout(1);
    EXPECT_TRUE(h.shown("Label1"));
    EXPECT_FALSE(h.shown("Text1"));  // hidden by the screen, in every layout
    screen.setShown("Text1", true);
    EXPECT_TRUE(h.shown("Text1"));
    screen.showLayout(0);
    EXPECT_FALSE(h.shown("Label1"));
    screen.setShown("Label1", true);  // still outside the layout
    EXPECT_FALSE(h.shown("Label1"));
}

TEST_F(FormTest, AScreenStateShowsWhatItSaysWithoutRunningHandlersAndLeavesTheRest)
{
    int clicks = 0;
    screen.onChoice(*screen.modes, [&](int) { ++clicks; });
    ScreenState state;
    state.hide("Text2");
    state.enable("Command1", false);
    state.setText("Command2", "再表示");
    state.setChecked("Option1");
    state.setPlace("Label24_2", {3300, 900, 300, 270});
    state.setBackColour("Command2", 10);
    screen.apply(state);
    EXPECT_FALSE(h.shown("Text2"));
    EXPECT_FALSE(h.find("Command1").isEnabled());
    EXPECT_EQ(h.find<QPushButton>("Command2").text(), QStringLiteral("再表示"));
    EXPECT_EQ(h.find<QPushButton>("Command2").palette().color(QPalette::Button), Palette16(10));
    EXPECT_TRUE(h.find<QRadioButton>("Option1").isChecked());
    EXPECT_FALSE(h.find<QRadioButton>("Option2").isChecked());
    EXPECT_EQ(clicks, 0) << "showing a state runs no handler";
    EXPECT_EQ(h.find("Label24_2").y(), Twips::ToPixels(900));
    EXPECT_TRUE(h.shown("Text1")) << "what the state does not name stays as it was";

    // Back to the window's colour; a name the form lacks is a fault of the program.
    ScreenState back;
    back.setBackColour("Command2", kWindowBackColour);
    back.show("Text2");
    screen.apply(back);
    EXPECT_TRUE(h.shown("Text2"));
    EXPECT_NE(h.find<QPushButton>("Command2").palette().color(QPalette::Button), Palette16(10));
    ScreenState wrong;
    wrong.hide("Text99");
    EXPECT_THROW(screen.apply(wrong), ControlLookupError);
    EXPECT_EQ(state.text("Command2"), "再表示");
    EXPECT_TRUE(state.shown("Text1")) << "a control the state never named counts as shown";
}

TEST_F(FormTest, RunRefreshesAfterTheHandlerAlsoWhenItFails)
{
    int calculated = 0;
    screen.onClick("Command1", [&] {
        ++calculated;
        screen.mode = 1;
    });
    const int before = screen.refreshes;
    h.click("Command1");
    EXPECT_EQ(calculated, 1);
    EXPECT_EQ(screen.refreshes, before + 1);
    EXPECT_EQ(screen.modes->value(), 1);  // the refresh showed the controller's new state

    // A failing handler is caught by the error boundary; the form refreshes and goes on.
    screen.mode = 2;
    EXPECT_FALSE(screen.run("計算", [] { throw std::runtime_error("broken"); }));
    EXPECT_EQ(screen.refreshes, before + 2);
    EXPECT_EQ(screen.modes->value(), 2);
    h.click("Command1");
    EXPECT_EQ(calculated, 2);
}

// A route control: where it leads is asked before its action. A target with a screen that cannot
// be shown (one of several, or one this version has no name for) says so, keeps the control
// enabled and does not run the action; otherwise the action runs and the screen leaves by the route
// it returns, or stays when it returns none or fails.
TEST_F(FormTest, ARouteIsCheckedBeforeItsActionRuns)
{
    std::vector<Route> left;
    screen.setExit(ScreenExit([&](const Route& r) { left.push_back(r); }));
    RouteTarget target;
    std::optional<Route> decision;
    bool fails = false;
    int actions = 0;
    screen.onRoute("Command1", [&] { return target; }, [&]() -> std::optional<Route> {
        ++actions;
        if (fails) throw std::runtime_error("broken");
        return decision;
    });
    std::vector<std::string> registered;
    screen.form().setRouteCheck([&](const std::string& name) {
        return std::find(registered.begin(), registered.end(), name) != registered.end();
    });
    EXPECT_EQ(screen.form().routeControls(), std::vector<std::string>{"Command1"});

    ScriptedPrompt reports;
    ErrorBoundary::install(nullptr, &reports);
    struct Case {
        const char* what;
        RouteTarget target;
        std::vector<std::string> registered;
        std::optional<Route> decision;
        bool fails;
        bool acts;
        std::vector<Route> leaves;
    };
    const Case cases[] = {
        {"the chain's own order", {}, {}, Route::next(), false, true, {Route::next()}},
        {"a registered screen", "A", {"A"}, Route::to("A"), false, true, {Route::to("A")}},
        {"the action keeps the screen", "A", {"A"}, std::nullopt, false, true, {}},
        {"the action fails", "A", {"A"}, Route::to("A"), true, true, {}},
        {"an unregistered screen", "A", {"B"}, Route::to("A"), false, false, {}},
        {"a tool chain that cannot go on", RouteTarget{"A", "B"}, {"A"}, Route::to("A"), false, false, {}},
        {"no screen of this version", RouteTarget::none(), {"A"}, Route::next(), false, false, {}},
    };
    for (const Case& c : cases) {
        target = c.target;
        registered = c.registered;
        decision = c.decision;
        fails = c.fails;
        actions = 0;
        left.clear();
        h.prompt.events.clear();
        reports.events.clear();
        EXPECT_EQ(screen.form().routeTarget("Command1"), c.target) << c.what;
        h.click("Command1");
        EXPECT_EQ(actions, c.acts ? 1 : 0) << c.what;
        EXPECT_EQ(left, c.leaves) << c.what;
        EXPECT_EQ(h.messages(), c.acts ? std::vector<std::string>{} : std::vector<std::string>{kScreenNotAvailableMessage})
            << c.what;
        const std::vector<std::string> reported = reports.texts(ScriptedPrompt::Kind::Message);
        ASSERT_EQ(reported.size(), c.fails ? 1u : 0u) << c.what;
        if (c.fails) {
            EXPECT_EQ(reported[0].rfind("「計算」の操作中にエラーが発生しました。", 0), 0u) << reported[0];
        }
        EXPECT_TRUE(h.enabled("Command1")) << c.what;
    }
    ErrorBoundary::install(nullptr, nullptr);
}

// A form made by a screen registry learns from it which screens its routes reach.
TEST(ScreenRegistry, AFormItMakesChecksItsRoutesAgainstIt)
{
    ScreenHarness h;
    ScreenRegistry screens;
    std::vector<Route> left;
    screens.add("Here", [&](QWidget* parent, const ScreenExit& exit) {
        auto screen = std::make_unique<TestScreen>(h.m, h.prompt);
        screen->setParent(parent, screen->windowFlags());
        screen->setExit(exit);
        screen->onRoute("Command1", "There", [] { return Route::to("There"); });
        return std::unique_ptr<QDialog>(std::move(screen));
    });
    const std::unique_ptr<QDialog> made =
        screens.make("Here", nullptr, ScreenExit([&](const Route& r) { left.push_back(r); }));
    auto& form = dynamic_cast<TestScreen&>(*made);
    EXPECT_FALSE(form.form().routeOpen(form.form().routeTarget("Command1")));
    screens.add("There", {});
    EXPECT_TRUE(form.form().routeOpen(form.form().routeTarget("Command1")));
}

TEST_F(FormTest, AHandlerRaisedWhileAnotherRunsIsSkipped)
{
    // Leaving the name box runs its handler; a focus move made by a running handler does not.
    int left = 0;
    screen.onLeave("Text2", [&] { ++left; });
    screen.onClick("Command1", [&] { h.find("Command2").setFocus(Qt::OtherFocusReason); });
    h.type("Text2", QStringLiteral("a"));
    screen.control<QPushButton>("Command1").click();  // from code: the focus stays in Text2 until the handler moves it
    ScreenHarness::settle();
    EXPECT_EQ(h.focused(), "Command2");
    EXPECT_EQ(left, 0);
    h.leave();  // the user leaves the focused button; then into Text2 and out again by the user
    h.find("Text2").setFocus(Qt::TabFocusReason);
    h.leave();
    EXPECT_EQ(left, 1);

    // A nested run skips its handler and refreshes nothing of its own.
    int inner = 0;
    const int before = screen.refreshes;
    screen.run("外側", [&] { EXPECT_FALSE(screen.run("内側", [&] { ++inner; })); });
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(screen.refreshes, before + 1);
}

TEST_F(FormTest, OptionGroupShowFiresNothingSelectFiresTheClickOnceEvenInsideAHandler)
{
    std::vector<int> clicks, mouseUps;
    screen.onChoice(*screen.modes, [&](int v) { clicks.push_back(v); });
    screen.onMouseUp(*screen.modes, [&](int v) { mouseUps.push_back(v); });

    screen.modes->show(1);
    screen.modes->show(0);
    EXPECT_EQ(screen.modes->value(), 0);  // none checked
    EXPECT_TRUE(clicks.empty());

    // A choice from code inside another handler: its click runs once, nested; one refresh after.
    const int before = screen.refreshes;
    screen.mode = 1;
    screen.run("既定値", [&] { screen.modes->select(1); });
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_EQ(screen.refreshes, before + 1);
    EXPECT_EQ(screen.modes->value(), 1);

    // The user's click: the click, then the mouse release.
    h.click("Option2");
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_EQ(mouseUps, std::vector<int>{2});
}

TEST_F(FormTest, AStoredFieldRunsItsHandlerAndAnEnterRefusalIsReportedOnce)
{
    int recomputed = 0;
    screen.control<NumericField>("Text1").setRule(NumericRule("##0.0").refuseOutside(
        NumericRange::AtLeast(0.1), [](double v) { return MessageText("Δt=", static_cast<float>(v), "は不可"); }));
    BindValue(screen.control<NumericField>("Text1"), h.m.DeltaT);
    screen.onStored("Text1", [&] { ++recomputed; });

    h.type("Text1", QStringLiteral("0.05"));
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"Δt=0.05は不可"});
    EXPECT_EQ(h.focused(), "Text1");
    h.type("Text1", QStringLiteral("0.3"));
    h.leave();
    EXPECT_EQ(h.m.DeltaT, 0.3f);  // stored as a single
    EXPECT_EQ(recomputed, 1);
    EXPECT_EQ(h.messages().size(), 1u);
}

// The store mark: a numeric field's store that changed its value and a choice that changed call it;
// a value stored again unchanged, a value the rule refuses (never stored) and a click on the option
// already chosen do not.
TEST_F(FormTest, AStoreThatChangesTheDataCallsTheStoreMark)
{
    int marks = 0;
    screen.form().setStoreMark([&] { ++marks; });
    screen.control<NumericField>("Text1").setRule(NumericRule("##0.0").refuseOutside(NumericRange::AtLeast(0.1), "不可"));
    ScreenState chosen;  // the controller's: option 2 chosen, as the screen shows it
    chosen.setChecked("Option2");
    screen.chooseOnChange(*screen.modes, chosen, [&](int v) { screen.mode = v; });
    h.m.DeltaT = 10.0f;
    struct Case {
        const char* name;
        std::function<void()> act;
        int marks;  // the marks it makes
    };
    const Case cases[] = {
        {"a new value left", [&] { h.type("Text1", "5"); h.leave(); }, 1},
        {"the same value entered again", [&] { h.type("Text1", "5.0"); h.pressEnter(); h.leave(); }, 0},
        {"a changed value by Enter (stored once more on leaving)", [&] { h.type("Text1", "6"); h.pressEnter(); }, 1},
        {"the option already chosen", [&] { h.click("Option2"); }, 0},
        {"another option", [&] { h.click("Option1"); }, 1},
        {"a refused value, never stored", [&] { h.type("Text1", "0"); h.pressEnter(); }, 0},
    };
    for (const Case& c : cases) {
        const int before = marks;
        c.act();
        ScreenHarness::settle();
        EXPECT_EQ(marks - before, c.marks) << c.name;
    }
}

TEST_F(FormTest, KeysAndChoicesReachTheirHandlersInTheOldTerms)
{
    std::vector<int> keys;
    screen.onKeyDown("Text2", [&](int key, int shift) {
        keys.push_back(key * 10 + shift);
        return key == VbKey::F1;  // swallowed
    });
    h.type("Text2", QStringLiteral("a"));
    h.pressKey(Qt::Key_F1, {}, Qt::ShiftModifier);
    h.pressKey(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(keys, (std::vector<int>{650, 1121, 660}));  // "a" typed, F1 with shift, "b"
    EXPECT_EQ(h.text("Text2"), "ab");
}

// Records the keys that reach a widget.
class KeySpy : public QObject {
public:
    explicit KeySpy(QWidget& w) { w.installEventFilter(this); }
    std::vector<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

TEST(MainForm, BuildsOnItsCentralWidget)
{
    ScreenHarness h;
    MainForm form(h.prompt);
    const ControlRow rows[] = {{"Frame16", ControlKind::Frame, "池の設定と選択", {0, 0, 3150, 1500}},
                               {"Combo2", ControlKind::ComboBox, "", {1080, 360, 735, 300}, "Frame16"}};
    form.build(rows);
    form.setClientSize(4500, 3000);
    h.open(form);
    EXPECT_EQ(form.control<QGroupBox>("Frame16").parentWidget(), form.centralWidget());
    EXPECT_EQ(form.centralWidget()->size(), QSize(300, 200));
    std::vector<int> chosen;
    form.onChosen("Combo2", [&](int index) { chosen.push_back(index); });
    form.swallowEnter("Combo2");
    auto& combo = h.find<QComboBox>("Combo2");
    combo.addItems({QStringLiteral("1"), QStringLiteral("2")});
    combo.setCurrentIndex(1);  // from code: no choice
    emit combo.activated(0);   // the user's
    EXPECT_EQ(chosen, std::vector<int>{0});
    // Enter ends in the combo box: the window never sees it (a combo box passes it on otherwise).
    KeySpy spy(*form.centralWidget());
    combo.setFocus(Qt::TabFocusReason);
    ScreenHarness::settle();
    h.pressEnter();
    h.pressKey(Qt::Key_F2);
    EXPECT_EQ(spy.keys, std::vector<int>{Qt::Key_F2});
}

// A row's look: what it sets, and nothing where it keeps the default of its kind.
TEST(FormStyle, EachRowCarriesTheLookOfItsOldControl)
{
    ScreenHarness h;
    Form form(h.prompt);
    constexpr std::uint32_t kRed = PaletteRgb(kPaletteLightRed), kWhite = PaletteRgb(kPaletteBrightWhite);
    const ControlRow rows[] = {
        {"Label1", ControlKind::Label, "既定", {0, 0, 900, 270}},
        Styled({"Label2", ControlKind::Label, "中央", {0, 300, 900, 270}},
               {.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single}),
        Styled({"Label3", ControlKind::Label, "12.5", {0, 600, 900, 270}},
               {.align = Align::Right, .valign = VAlign::Middle, .back = kWhite}),
        Styled({"Label4", ControlKind::Label, "3", {0, 900, 900, 270}}, {.wrap = true, .face = Face::Gothic, .points = 6}),
        Styled({"Label5", ControlKind::Label, "太字", {0, 1200, 900, 270}}, {.bold = true}),
        Styled({"Label6", ControlKind::Label, "※", {0, 1500, 900, 270}}, {.fore = kRed}),
        Styled({"Label7", ControlKind::Label, "見出し", {0, 1800, 900, 270}}, {.align = Align::Centre}),
        Styled({"Shape1", ControlKind::Shape, "", {1200, 0, 600, 600}}, {.border = Border::Panel}),
        Styled({"Frame1", ControlKind::Frame, "明朝", {1200, 900, 1800, 900}}, {.face = Face::Mincho, .points = 9}),
        {"Label8", ControlKind::Label, "枠内", {60, 300, 900, 270}, "Frame1"},
        Styled({"Label9", ControlKind::Label, "", {3000, 0, 300, 270}, "", kAllLayouts, kNoTab, "", {0, 2, 0, 300}},
               {.border = Border::Single}),
        Styled({"Label10", ControlKind::Label, "見出し", {3000, 900, 900, 270}}, {.opaque = true}),
    };
    form.build(rows);
    const QFont formFont = form.font();

    struct Look {
        const char* name;
        Qt::Alignment alignment;
        QFrame::Shape frame;
        bool wrap, filled;
        QString family;  // empty: the form's
        double points;   // 0: the form's
        bool bold;
        std::uint32_t fore, back;  // kNoColour: the form's
    };
    const QString gothic = QStringLiteral("IPAGothic"), mincho = QStringLiteral("IPAMincho");
    const Look looks[] = {
        {"Label1", Qt::AlignLeft | Qt::AlignTop, QFrame::NoFrame, false, false, {}, 0, false, kNoColour, kNoColour},
        {"Label2", Qt::AlignCenter, QFrame::Box, false, false, {}, 0, false, kNoColour, kNoColour},
        {"Label3", Qt::AlignRight | Qt::AlignVCenter, QFrame::NoFrame, false, true, {}, 0, false, kNoColour, kWhite},
        {"Label4", Qt::AlignLeft | Qt::AlignTop, QFrame::NoFrame, true, false, gothic, 6, false, kNoColour, kNoColour},
        {"Label5", Qt::AlignLeft | Qt::AlignTop, QFrame::NoFrame, false, false, {}, 0, true, kNoColour, kNoColour},
        {"Label6", Qt::AlignLeft | Qt::AlignTop, QFrame::NoFrame, false, false, {}, 0, false, kRed, kNoColour},
        {"Label7", Qt::AlignHCenter | Qt::AlignTop, QFrame::NoFrame, false, false, {}, 0, false, kNoColour, kNoColour},
        {"Label8", Qt::AlignLeft | Qt::AlignTop, QFrame::NoFrame, false, false, mincho, 9, false, kNoColour, kNoColour},
        {"Label9_0", Qt::AlignLeft | Qt::AlignTop, QFrame::Box, false, false, {}, 0, false, kNoColour, kNoColour},
        {"Label9_1", Qt::AlignLeft | Qt::AlignTop, QFrame::Box, false, false, {}, 0, false, kNoColour, kNoColour},
        {"Label10", Qt::AlignLeft | Qt::AlignTop, QFrame::NoFrame, false, true, {}, 0, false, kNoColour, kNoColour},
    };
    const QPalette plain = form.palette();
    for (const Look& l : looks) {
        auto& label = form.control<QLabel>(l.name);
        EXPECT_EQ(label.alignment(), l.alignment) << l.name;
        EXPECT_EQ(label.frameShape(), l.frame) << l.name;
        EXPECT_EQ(label.wordWrap(), l.wrap) << l.name;
        EXPECT_EQ(label.autoFillBackground(), l.filled) << l.name;
        EXPECT_EQ(label.font().family(), l.family.isEmpty() ? formFont.family() : l.family) << l.name;
        EXPECT_EQ(label.font().pointSizeF(), l.points > 0 ? l.points : formFont.pointSizeF()) << l.name;
        EXPECT_EQ(label.font().bold(), l.bold) << l.name;
        const QColor fore = l.fore == kNoColour ? plain.color(QPalette::WindowText) : QColor::fromRgb(l.fore);
        const QColor back = l.back == kNoColour ? plain.color(QPalette::Window) : QColor::fromRgb(l.back);
        EXPECT_EQ(label.palette().color(QPalette::WindowText).rgb(), fore.rgb()) << l.name;
        EXPECT_EQ(label.palette().color(QPalette::Window).rgb(), back.rgb()) << l.name;
    }
    EXPECT_EQ(form.control<QFrame>("Shape1").frameShape(), QFrame::Panel);
    EXPECT_EQ(form.control<QGroupBox>("Frame1").font().family(), mincho);
}

TEST(MainForm, ArrayElementsTakeTheirOwnCaptionsAndRightAnchoredControlsFollowTheWindow)
{
    ScreenHarness h;
    MainForm form(h.prompt);
    static const std::string kPages[] = {"表紙", "計算条件", "結果曲線グラフ"};
    const ControlRow rows[] = {
        {"Label24", ControlKind::Label, "", {60, 240, 1500, 225}, "", kAllLayouts, kNoTab, "", {0, 3, 0, 240, kPages, kPages}},
        {"Frame15", ControlKind::Frame, "Ａ４用紙", {2400, 300, 1260, 555}, "", kAllLayouts, kNoTab, "", {}, Anchor::Right},
        {"Option21", ControlKind::OptionButton, "縦", {60, 240, 540, 255}, "Frame15"},
    };
    form.build(rows);
    form.setClientSize(6000, 3000);
    h.open(form);
    for (int k = 0; k < 3; ++k) {
        const std::string name = "Label24_" + std::to_string(k);
        EXPECT_EQ(h.text(name), kPages[k]);
        EXPECT_EQ(h.find(name).toolTip().toStdString(), kPages[k]);
        EXPECT_EQ(h.find(name).geometry(), Twips::Rect(60, 240 + 240 * k, 1500, 225)) << name;
    }
    // 2400 twips (160 px) before the right edge, however wide the window grows; its option keeps
    // its place within it.
    auto& frame = h.find<QGroupBox>("Frame15");
    EXPECT_EQ(frame.geometry(), QRect(400 - 160, 20, 84, 37));
    form.setClientSize(9000, 3000);
    EXPECT_EQ(frame.x(), 600 - 160);
    EXPECT_EQ(h.find("Option21").geometry(), Twips::Rect(60, 240, 540, 255));
    form.place("Frame15", {3000, 600, 1260, 555});  // a new place counts from the same edge
    EXPECT_EQ(frame.geometry(), QRect(600 - 200, 40, 84, 37));
    form.setClientSize(7500, 3000);
    EXPECT_EQ(frame.x(), 500 - 200);

    const ControlRow shortList[] = {{"Label9", ControlKind::Label, "", {}, "", kAllLayouts, kNoTab, "", {0, 4, 0, 240, kPages}}};
    MainForm other(h.prompt);
    EXPECT_THROW(other.build(shortList), ControlLookupError);
}

// A part of a window: its frame, and a setting frame that stands beside it on the window.
class PartFrame : public FormFrame {
public:
    explicit PartFrame(QWidget* holder)
        : FormFrame(holder)
    {
        static constexpr ControlRow kRows[] = {
            {"Option2", ControlKind::OptionButton, "なし", {120, 240, 1500, 255}},
            {"Frame3", ControlKind::Frame, "許容値の設定", {0, 2000, 3000, 900}, kBesideForm},
            {"Command10", ControlKind::CommandButton, "OK", {1800, 400, 840, 300}, "Frame3"},
        };
        setObjectName(QStringLiteral("Frame2"));
        build(kRows);
        onClick("Command10", [this] { ++clicks; });
    }
    int clicks = 0, refreshes = 0;

protected:
    void refresh() override { ++refreshes; }
};

TEST(FormFrame, APartWithoutMessagesPutsItsSettingFrameBesideItselfAndTakesItAlong)
{
    QWidget window;
    auto* part = new PartFrame(&window);
    QPointer<QWidget> frame3 = &part->control<QGroupBox>("Frame3");
    EXPECT_EQ(frame3->parentWidget(), &window);  // beside the part, on the window holding it
    EXPECT_EQ(part->control<QRadioButton>("Option2").parentWidget(), part);
    EXPECT_EQ(part->control<QPushButton>("Command10").parentWidget(), frame3.data());
    part->control<QPushButton>("Command10").click();  // wired through the part's run
    EXPECT_EQ(part->clicks, 1);
    EXPECT_EQ(part->refreshes, 1);
    // Without messages: no numeric field.
    EXPECT_THROW(part->prompt(), ControlLookupError);
    const ControlRow field[] = {{"Text4", ControlKind::NumericField}};
    EXPECT_THROW(part->form().build(field), ControlLookupError);
    // The setting frame goes with the part; the window stays.
    delete part;
    EXPECT_TRUE(frame3.isNull());
    // Standing alone, the part holds its setting frame itself.
    PartFrame alone(nullptr);
    EXPECT_EQ(alone.control<QGroupBox>("Frame3").parentWidget(), &alone);
}

}  // namespace
}  // namespace kelvo::gui
