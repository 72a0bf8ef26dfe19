// The screen layer's small helpers: twips, the busy pointer, the single-instance lock, opening a
// document, the file dialogs' filters, and the numeric input pattern (NumericRule and NumericField).
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/seams/prompt.h"
#include "gui/busycursor.h"
#include "gui/instancelock.h"
#include "gui/numericfield.h"
#include "gui/opendocument.h"
#include "gui/qtfilechooser.h"
#include "gui/qtprompt.h"
#include "gui/smallroutines.h"
#include "gui/twips.h"

namespace kelvo::gui {
namespace {

// The application of the tests (one of another test file when that made one first). It is never
// destroyed: at exit Qt's own global objects, such as the keyboard device the key events use, are
// already gone.
QApplication& App()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "kelvo_gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// --- Twips ------------------------------------------------------------------------------------

TEST(Twips, PixelsAtNinetySixDpiRoundToTheNearest)
{
    struct Case {
        double twips;
        int pixels;
    };
    const std::vector<Case> cases = {
        {0, 0},      {15, 1},    {1440, 96},  // one inch is 96 pixels
        {7, 0},      {8, 1},                   // 7/15 = 0.47, 8/15 = 0.53
        {7.5, 1},                              // half a pixel rounds away from 0
        {-8, -1},    {5400, 360}, {9720, 648},
    };
    for (const Case& c : cases) EXPECT_EQ(Twips::ToPixels(c.twips), c.pixels) << c.twips << " twips";
    EXPECT_EQ(Twips::FromPixels(96), 1440);
    EXPECT_EQ(Twips::FromPixels(-2), -30);

    // Each value on its own: 1680 + 7455 = 9135 twips, 112 + 497 = 609 px.
    EXPECT_EQ(Twips::Rect(1680, 6840, 7455, 975), QRect(112, 456, 497, 65));
    EXPECT_EQ(Twips::Point(5400, 3960), QPoint(360, 264));
}

TEST(Twips, MillimetresAreFiftySixPointSevenTwips)
{
    EXPECT_FLOAT_EQ(Twips::MmToTwips(10), 567.0f);
    EXPECT_FLOAT_EQ(Twips::MmToTwips(35), 1984.5f);
    EXPECT_FLOAT_EQ(Twips::TwipsToMm(567), 10.0f);
    // A4 width, 11906 twips: 209.98 mm.
    EXPECT_NEAR(Twips::TwipsToMm(11906), 209.98, 0.005);
    // Worked in double, rounded once: 0.1 mm is the single nearest 5.67.
    EXPECT_EQ(Twips::MmToTwips(0.1f), static_cast<float>(static_cast<double>(0.1f) * 56.7));
}

// --- BusyCursor -------------------------------------------------------------------------------

TEST(BusyCursor, NestedGuardsKeepTheHourglassUntilTheOuterEnds)
{
    App();
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        BusyCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            BusyCursor inner;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// --- InstanceLock -----------------------------------------------------------------------------

TEST(InstanceLock, SecondLockIsRefusedUntilTheFirstIsReleased)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Lunetra/KELVO-1"));  // made by tryLock

    auto first = std::make_unique<InstanceLock>(folder);
    InstanceLock second(folder);
    ASSERT_TRUE(first->tryLock());
    EXPECT_TRUE(first->tryLock());  // already held
    EXPECT_TRUE(QFileInfo::exists(first->filePath()));
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.isLocked());

    first->unlock();
    EXPECT_TRUE(second.tryLock());
    second.unlock();

    ASSERT_TRUE(first->tryLock());
    first.reset();  // the end of the lock releases it
    EXPECT_TRUE(second.tryLock());
}

TEST(InstanceLock, LockOfAProcessThatEndedIsTakenOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    InstanceLock lock(dir.path());

    // A child process takes the lock and ends without giving it up.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile stale(lock.filePath());
        _exit(stale.tryLock(0) ? 0 : 1);  // no unlock, no destructors
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(lock.filePath()));

    EXPECT_TRUE(lock.tryLock());
}

// --- OpenDocument -----------------------------------------------------------------------------

TEST(OpenDocument, MissingFileIsNotOpened)
{
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(OpenDocument(dir.filePath(QStringLiteral("ﾏﾆｭｱﾙ.pdf")).toStdString()));
    EXPECT_FALSE(OpenDocument(""));
}

// --- QtPrompt and QtFileChooser (no dialog is opened) -----------------------------------------

TEST(QtPrompt, BoxTextShowsLineBreaksForCrLf)
{
    App();
    QWidget owner;
    QtPrompt prompt(&owner);
    EXPECT_EQ(prompt.parent(), &owner);
    EXPECT_EQ(QtPrompt::BoxText("(Δt)は\r\n1以上の場合は整数値を入力のこと"),
              QStringLiteral("(Δt)は\n1以上の場合は整数値を入力のこと"));
}

TEST(QtPrompt, BoxesWithoutATitleOfTheirOwnAreTitledMessage)
{
    App();
    struct Case {
        std::string title;
        QString shown;
    };
    for (const Case& c : {Case{"", QStringLiteral("ﾒｯｾｰｼﾞ")}, Case{"ＫＥＬＶＯ", QStringLiteral("ＫＥＬＶＯ")}}) {
        const auto message = QtPrompt::MessageBox("データが入力されていません", c.title);
        EXPECT_EQ(message->windowTitle(), c.shown) << c.title;
        EXPECT_EQ(message->text(), QStringLiteral("データが入力されていません"));
        const auto question = QtPrompt::QuestionBox("全データを消去します\r\nよろしいですか", c.title);
        EXPECT_EQ(question->windowTitle(), c.shown) << c.title;
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
    }
}

// A box with a short text is at least as wide as its title set in bold, with room for the title
// bar's icon and buttons (a window manager cuts a longer title to "…"); a box whose text is wider
// than its title keeps the width Qt gives it.
TEST(QtPrompt, ABoxIsWideEnoughForItsTitle)
{
    App();
    const auto shownWidth = [](const std::unique_ptr<QMessageBox>& box) {
        box->show();
        QApplication::processEvents();
        const int width = box->width();
        box->hide();
        return width;
    };
    const std::string longTitle = "ﾌﾟﾘﾝﾀｰ設定の確認 - 計算結果の印刷と頁コピーの出力先";
    const std::string shortText = "OK";
    for (const bool question : {false, true}) {
        const auto make = [&](const std::string& text, const std::string& title) {
            return question ? QtPrompt::QuestionBox(text, title) : QtPrompt::MessageBox(text, title);
        };
        const auto titled = make(shortText, longTitle);
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int titleWidth = metrics.horizontalAdvance(QString::fromStdString(longTitle));
        EXPECT_GE(shownWidth(titled), titleWidth + 6 * metrics.height()) << question;

        // A short title changes nothing: the box is as wide as with a one-letter title.
        const std::string longText = "計算に使用する降雨強度式の係数が入力されていません。降雨の画面で入力してください。";
        EXPECT_EQ(shownWidth(make(longText, "ﾒｯｾｰｼﾞ")), shownWidth(make(longText, "A"))) << question;
        EXPECT_EQ(shownWidth(make(shortText, "")), shownWidth(make(shortText, "ﾒｯｾｰｼﾞ"))) << question;
    }
}

TEST(QtFileChooser, OldFiltersBecomeQtFilters)
{
    struct Case {
        const char* filter;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*", "ﾃﾞｰﾀﾌｧｲﾙ(*.dat) (*.dat);;全てのﾌｧｲﾙ(*.*) (*)"},
        {"ameﾌｧｲﾙ(*.ame)|*.ame|hdgﾌｧｲﾙ(*.hdg)|*.hdg", "ameﾌｧｲﾙ(*.ame) (*.ame);;hdgﾌｧｲﾙ(*.hdg) (*.hdg)"},
        {"画像|*.bmp;*.png", "画像 (*.bmp *.png)"},
        {"|*.csv", "*.csv (*.csv)"},     // no description: the patterns stand for it
        {"説明|*.a|余り", "説明 (*.a)"},  // a description without patterns is dropped
        {"PDF (*.pdf)", "PDF (*.pdf)"},  // already Qt's form
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtFileChooser::QtFilter(c.filter), QString::fromUtf8(c.expected)) << c.filter;

    QtFileChooser chooser;
    EXPECT_EQ(chooser.parent(), nullptr);
    EXPECT_EQ(QtFileChooser::StartPath({"", "/d/KELVO-1/DATA", "ZUDIR8.dat", ""}),
              QStringLiteral("/d/KELVO-1/DATA/ZUDIR8.dat"));
    EXPECT_EQ(QtFileChooser::StartPath({"", "", "a.kel", ""}), QStringLiteral("a.kel"));
    EXPECT_EQ(QtFileChooser::StartPath({"", "", "a.kel", ""}, QStringLiteral("/d/DATA/")), QStringLiteral("/d/DATA/a.kel"));
    EXPECT_EQ(QtFileChooser::StartPath({"", "/d", "a.kel", ""}, QStringLiteral("/d/DATA/")), QStringLiteral("/d/a.kel"));
    EXPECT_EQ(QtFileChooser::StartPath({"", "/d", "/e/b.kel", ""}), QStringLiteral("/e/b.kel"));
}

// What a file dialog showed: its folder and the name in its name box. `show` opens the dialog; the
// dialog is cancelled as soon as it is up.
struct SeenDialog {
    QString folder;
    QString name;
    std::string result = "not shown";
};

SeenDialog ShowAndCancel(const std::function<std::string()>& show)
{
    SeenDialog seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen.folder = dialog->directory().absolutePath();
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) seen.name = edit->text();
        dialog->reject();
    });
    poll.start();
    seen.result = show();
    poll.stop();
    return seen;
}

// The dialogs open in the folder they are asked to, with the proposed name; a request without a
// folder opens in the chooser's home folder (the user's data folder), never in the program's
// working folder.
TEST(QtFileChooser, DialogsOpenInTheFolderAskedForOrTheHomeFolder)
{
    QTemporaryDir temp;
    const QString root = QDir(temp.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("DATA")) && QDir(root).mkpath(QStringLiteral("P")));
    const std::string home = (root + QStringLiteral("/DATA/")).toStdString();
    const std::string p = (root + QStringLiteral("/P")).toStdString();
    struct Case {
        const char* why;
        FileDialogRequest dialog;
        QString folder;
        QString name;
    };
    const std::string filter = "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
    const Case cases[] = {
        {"a folder and a name", {"", p, "調整池A", filter}, root + QStringLiteral("/P"), QStringLiteral("調整池A")},
        {"no folder", {"", "", "調整池A", filter}, root + QStringLiteral("/DATA"), QStringLiteral("調整池A")},
        {"no folder, a full path", {"", "", p + "/x.dat", filter}, root + QStringLiteral("/P"), QStringLiteral("x.dat")},
        {"no folder, no name", {"", "", "", filter}, root + QStringLiteral("/DATA"), QString()},
    };
    QtFileChooser chooser;
    chooser.setHomeFolder(home);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (const bool save : {true, false}) {
            const SeenDialog seen = ShowAndCancel([&] { return save ? chooser.saveFile(c.dialog) : chooser.openFile(c.dialog); });
            EXPECT_EQ(seen.result, "");  // cancelled
            EXPECT_EQ(seen.folder, c.folder);
            if (save) {
                EXPECT_EQ(seen.name, c.name);
            }
        }
    }
}

// --- NumericRule ------------------------------------------------------------------------------

TEST(NumericRule, ParseReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    const std::vector<Case> cases = {
        {"  1.5m", 1.5}, {"   3.142", 3.142}, {"", 0}, {"abc", 0}, {"-2.25", -2.25},
        {".5", 0.5},     {"1 000", 1000},     {"12abc", 12},         {"1E3", 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(NumericRule::Parse(c.text), c.value) << "'" << c.text << "'";
}

TEST(NumericRule, StoredValueFollowsTheModelsPrecision)
{
    struct Case {
        NumericStorage storage;
        double typed;
        double stored;
    };
    const std::vector<Case> cases = {
        {NumericStorage::Double, 0.1, 0.1},
        {NumericStorage::Single, 0.1, static_cast<double>(0.1f)},
        {NumericStorage::Integer, 2.5, 2},  // halves to the even one
        {NumericStorage::Integer, 3.5, 4},
        {NumericStorage::Integer, -2.5, -2},
        {NumericStorage::Integer, 2.51, 3},
        {NumericStorage::Integer, 99999, 32767},  // held within the 16-bit range
        {NumericStorage::Integer, -99999, -32768},
    };
    for (const Case& c : cases) EXPECT_EQ(NumericRule("#0", c.storage).toStorage(c.typed), c.stored) << c.typed;
}

TEST(NumericRule, ValueBeyondWhatTheStorageHoldsIsRefusedBeforeItIsStored)
{
    // The largest and smallest values of each storage kind are held; the next ones beyond are
    // refused with the field's first refusal message (or a general one for a field without checks).
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    constexpr double kDoubleMax = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        NumericStorage storage;
        double typed;
        bool held;
    };
    const std::vector<Case> cases = {
        {NumericStorage::Double, kDoubleMax, true},
        {NumericStorage::Double, -kDoubleMax, true},
        {NumericStorage::Double, std::numeric_limits<double>::denorm_min(), true},
        {NumericStorage::Double, NumericRule::Parse("1e400"), false},
        {NumericStorage::Double, inf, false},
        {NumericStorage::Double, -inf, false},
        {NumericStorage::Double, std::nan(""), false},
        {NumericStorage::Single, kFloatMax, true},
        {NumericStorage::Single, -kFloatMax, true},
        {NumericStorage::Single, static_cast<double>(std::numeric_limits<float>::denorm_min()), true},
        {NumericStorage::Single, std::nextafter(kFloatMax, inf), false},
        {NumericStorage::Single, -std::nextafter(kFloatMax, inf), false},
        {NumericStorage::Single, 1e308, false},
        {NumericStorage::Single, inf, false},
        {NumericStorage::Single, std::nan(""), false},
        {NumericStorage::Integer, 32767, true},
        {NumericStorage::Integer, -32768, true},
        {NumericStorage::Integer, 32767.4, true},
        {NumericStorage::Integer, -32768.5, true},  // halves to the even one: -32768
        {NumericStorage::Integer, 32767.5, false},  // 32768
        {NumericStorage::Integer, 32768, false},
        {NumericStorage::Integer, -32769, false},
        {NumericStorage::Integer, 1e308, false},
        {NumericStorage::Integer, std::nan(""), false},
    };
    using O = NumericRule::Occasion;
    for (const Case& c : cases) {
        // Without a typing limit: any width is shown, only the storage refuses.
        NumericRule checked("#0", c.storage);
        checked.setTypingLimit(0).refuseOutside(NumericRange::AtLeast(0), "leave text", "enter text");
        NumericRule unchecked("#0", c.storage);
        unchecked.setTypingLimit(0);
        const auto held = [&](std::optional<std::string> text) { return c.held ? std::nullopt : text; };
        const std::string who = std::to_string(static_cast<int>(c.storage)) + " " + std::to_string(c.typed);
        EXPECT_EQ(checked.holds(c.typed), c.held) << who;
        EXPECT_EQ(checked.unheld(c.typed, O::Leave), held("leave text")) << who;
        EXPECT_EQ(checked.unheld(c.typed, O::Enter), held("enter text")) << who;
        EXPECT_EQ(unchecked.unheld(c.typed, O::Leave), held(std::string(NumericRule::kBeyondStorageMessage))) << who;
        // Whatever is typed, the conversion is defined: a single beyond its range becomes infinite.
        if (c.storage == NumericStorage::Single && !c.held && !std::isnan(c.typed)) {
            EXPECT_EQ(std::abs(unchecked.toStorage(c.typed)), inf) << who;
        }
    }
}

TEST(NumericRule, TypedValueWiderThanTheBoxIsRefused)
{
    // A typed number whose shown text would not fit the box is refused (the box would show only its
    // right-hand end: 9999999999 as "9999999.000"); a value a screen puts there is still shown whole.
    struct Case {
        const char* mask;
        NumericStorage storage;
        int typingLimit;  // -1: the mask's length
        double typed;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"#####0.000", NumericStorage::Double, -1, 9999999999, false},
        {"#####0.000", NumericStorage::Double, -1, 1e308, false},
        {"#####0.000", NumericStorage::Double, -1, 999999.999, true},
        {"#####0.000", NumericStorage::Double, -1, 999999.9996, false},  // rounds to 1000000.000
        {"#####0.000", NumericStorage::Double, -1, -99999.999, true},
        {"#####0.000", NumericStorage::Double, -1, -999999.999, false},
        {"#####0.000", NumericStorage::Single, -1, 1e10, false},
        {"##0.000", NumericStorage::Double, 10, 123456.5, true},  // a typing limit wider than the mask
        {"##0.000", NumericStorage::Double, 10, 1234567.5, false},
        {"##0.0", NumericStorage::Double, 0, 1e30, true},  // no limit: any width
        {"###0", NumericStorage::Integer, -1, 9999, true},
        {"#0", NumericStorage::Integer, -1, 100, false},
    };
    using O = NumericRule::Occasion;
    for (const Case& c : cases) {
        NumericRule rule(c.mask, c.storage);
        if (c.typingLimit >= 0) rule.setTypingLimit(c.typingLimit);
        rule.refuseOutside(NumericRange{}, "range text");
        EXPECT_EQ(rule.unheld(c.typed, O::Leave), c.shown ? std::nullopt : std::optional<std::string>("range text"))
            << c.mask << " " << c.typed;
    }
}

TEST(NumericRule, DisplayIsTheMaskRightAlignedToTheTypingLimitAndNeverCut)
{
    struct Case {
        const char* mask;
        NumericStorage storage;
        int typingLimit;  // -1: the mask's length
        double stored;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"##0.000", NumericStorage::Double, -1, 3.14159, "  3.142"},
        {"##0.000", NumericStorage::Double, 10, 3.14159, "     3.142"},
        {"##0.0", NumericStorage::Double, -1, 123456.7, "123456.7"},  // wider than the box: whole
        {"#0", NumericStorage::Double, -1, 0, " 0"},
        {"##0.0", NumericStorage::Double, 0, 1.5, "  1.5"},  // no limit: the mask's width only
        // 2.675f is 2.67499995...: a single is shown with 7 digits first, a double as it is.
        {"##0.00", NumericStorage::Single, -1, static_cast<double>(2.675f), "  2.68"},
        {"##0.00", NumericStorage::Double, -1, static_cast<double>(2.675f), "  2.67"},
        {"###0", NumericStorage::Integer, -1, 48, "  48"},
    };
    for (const Case& c : cases) {
        NumericRule rule(c.mask, c.storage);
        if (c.typingLimit >= 0) rule.setTypingLimit(c.typingLimit);
        EXPECT_EQ(rule.display(c.stored), c.text) << c.mask << " " << c.stored;
    }
    EXPECT_EQ(NumericRule("#,###,##0.00").typingLimit(), 12);  // the commas count
}

TEST(NumericRange, InclusiveAndExclusiveBounds)
{
    struct Case {
        NumericRange range;
        double value;
        bool inside;
    };
    const std::vector<Case> cases = {
        {NumericRange::AtLeast(0), 0, true},
        {NumericRange::AtLeast(0), -1e-9, false},
        {NumericRange::Above(0), 0, false},
        {NumericRange::Above(0), 1e-9, true},
        {NumericRange::AtMost(2), 2, true},
        {NumericRange::Below(2), 2, false},
        {NumericRange::Between(0.5, 2), 0.5, true},
        {NumericRange::Between(0.5, 2), 2.0001, false},
        {NumericRange{0, false, 100, false}, 100, false},
        {NumericRange{}, -1e300, true},
        {NumericRange{}, std::nan(""), false},
        // A single compared with a double constant: 0.3f is a little above 0.3 ...
        {NumericRange::AtMost(0.3), static_cast<double>(0.3f), false},
        // ... and equal to the single constant.
        {NumericRange::AtMost(0.3f), static_cast<double>(0.3f), true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].range.contains(cases[i].value), cases[i].inside) << "case " << i;
}

TEST(NumericRule, FirstFailingCheckGivesItsMessageForEnterOrLeaving)
{
    // The infiltration pond's bottom area S1: refused at 0 or below, with a different text on Enter;
    // a guideline below 400 only warns.
    NumericRule s1("###0.000");
    s1.refuseOutside(NumericRange::Above(0), "浸透池底面積S1(㎡)≧400の範囲の数値を入力のこと",
                     "浸透池底面積S1(㎡)≧400の数値を入力のこと")
        .refuseUnless([](double v) { return v != 999; }, "second check")
        .warnOutside(NumericRange::AtLeast(400), "浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか");

    using O = NumericRule::Occasion;
    struct Case {
        double value;
        O occasion;
        std::optional<std::string> refusal;
        std::optional<std::string> warning;
    };
    const std::string warn = "浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか";
    const std::vector<Case> cases = {
        {400, O::Leave, std::nullopt, std::nullopt},
        {399.999, O::Leave, std::nullopt, warn},
        {250, O::Enter, std::nullopt, warn},
        {0, O::Leave, "浸透池底面積S1(㎡)≧400の範囲の数値を入力のこと", warn},
        {0, O::Enter, "浸透池底面積S1(㎡)≧400の数値を入力のこと", warn},
        {999, O::Enter, "second check", std::nullopt},  // no Enter text: the same message
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s1.refusal(c.value, c.occasion), c.refusal) << c.value;
        EXPECT_EQ(s1.warning(c.value), c.warning) << c.value;
    }
    EXPECT_EQ(NumericRule("#0").refusal(-1e9, O::Leave), std::nullopt);  // no checks: all accepted
}

TEST(NumericRule, TypingRoomCountsTheSelectionAsReplaced)
{
    struct Case {
        int limit;
        int textChars;
        int selectedChars;
        int room;
    };
    const std::vector<Case> cases = {
        {5, 0, 0, 5}, {5, 3, 0, 2}, {5, 5, 0, 0}, {5, 5, 5, 5},
        {5, 8, 0, 0},  // a wider value shown by the field: nothing more can be typed ...
        {5, 8, 8, 5},  // ... until it is selected and replaced
        {5, 8, 2, 0},  {0, 100, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        NumericRule rule("#0");
        rule.setTypingLimit(c.limit);
        EXPECT_EQ(rule.typingRoom(c.textChars, c.selectedChars), c.room)
            << c.limit << " " << c.textChars << " " << c.selectedChars;
    }
}

// --- NumericField wiring (offscreen) ----------------------------------------------------------

// A Prompt that behaves like a real message box towards the focus: while it is "open" the field
// that has the focus loses it, and gets it back when the box is closed.
class FocusTakingPrompt : public ScriptedPrompt {
public:
    // How the box takes the focus: a window of its own becoming active, or a plain focus move.
    enum class Steal { Window, FocusOut };
    Steal steal = Steal::Window;

    void message(const std::string& text, const std::string& title) override
    {
        ScriptedPrompt::message(text, title);
        QWidget* had = QApplication::focusWidget();
        if (!had) return;
        if (steal == Steal::Window) {
            QWidget box;
            box.show();
            box.activateWindow();
            QApplication::processEvents();
            box.hide();
            had->window()->activateWindow();
            QApplication::processEvents();
        } else {
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(had, &out);
            QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(had, &in);
        }
    }
};

class NumericFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        qcField = new NumericField(prompt, NumericRule("##0.000"), dialog.get());
        qcField->setObjectName(QStringLiteral("Text2"));
        qcField->rule().refuseOutside(NumericRange::AtLeast(0), "Qc≧0の範囲の数値を入力のこと");
        qcField->bind([this] { return qc; }, [this](double v) { qc = v; });
        qcField->setOnStored([this] { ++recomputed; });
        tField = new NumericField(prompt, NumericRule("##0", NumericStorage::Single), dialog.get());
        tField->setObjectName(QStringLiteral("Text3"));
        tField->bind([this] { return t; }, [this](double v) { t = static_cast<float>(v); });
        okButton = new QPushButton(QStringLiteral("OK"), dialog.get());
        okButton->setDefault(true);
        QObject::connect(okButton, &QPushButton::clicked, [this] { ++okClicks; });
        layout->addWidget(qcField);
        layout->addWidget(tField);
        layout->addWidget(okButton);
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), dialog.get());
    }

    void focus(QWidget* w)
    {
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    void press(QWidget* w, Qt::Key key, const QString& text = {})
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &up);
    }
    // Replaces the field's text by typing, as the user does after the field selected it all.
    void type(QLineEdit* w, const QString& text)
    {
        w->selectAll();
        for (QChar c : text) press(w, Qt::Key_unknown, QString(c));
    }

    using K = ScriptedPrompt::Kind;
    std::vector<K> kinds() const
    {
        std::vector<K> out;
        for (const auto& e : prompt.events) out.push_back(e.kind);
        return out;
    }

    // Declared before the dialog: the fields' bindings and prompt outlive it.
    FocusTakingPrompt prompt;
    double qc = 3.14159;
    float t = 30;
    int recomputed = 0;
    int okClicks = 0;
    std::unique_ptr<QDialog> dialog;
    NumericField* qcField = nullptr;
    NumericField* tField = nullptr;
    QPushButton* okButton = nullptr;
};

TEST_F(NumericFieldTest, FocusShowsTheStoredValueFormattedAndSelected)
{
    focus(qcField);
    ASSERT_TRUE(qcField->hasFocus());
    EXPECT_EQ(qcField->text(), QStringLiteral("  3.142"));
    EXPECT_EQ(qcField->selectedText(), qcField->text());
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(qc, 3.14159);  // showing stores nothing
}

TEST_F(NumericFieldTest, EnterStoresMovesOnAndIsSwallowed)
{
    focus(qcField);
    type(qcField, QStringLiteral("12.5"));
    press(qcField, Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_EQ(qc, 12.5);
    EXPECT_TRUE(tField->hasFocus());
    EXPECT_EQ(tField->text(), QStringLiteral(" 30"));
    EXPECT_EQ(qcField->text(), QStringLiteral(" 12.500"));  // left: shown again through the mask
    EXPECT_EQ(okClicks, 0);                                 // the default button was not pressed
    EXPECT_EQ(recomputed, 1);
    EXPECT_TRUE(prompt.events.empty());

    // The keypad's Enter does the same. A named target is skipped while it is hidden: the fallback
    // takes the focus, and with neither shown the focus stays (the value is stored all the same).
    int entered = 0;
    tField->setOnEnter([&] { ++entered; });
    QWidget hidden(dialog.get());
    hidden.hide();
    tField->setEnterTarget(&hidden, okButton);
    type(tField, QStringLiteral("40"));
    press(tField, Qt::Key_Enter);
    EXPECT_EQ(t, 40.0f);
    EXPECT_TRUE(okButton->hasFocus());
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(entered, 1);

    tField->setEnterTarget(&hidden);
    focus(tField);
    type(tField, QStringLiteral("50"));
    press(tField, Qt::Key_Return);
    EXPECT_EQ(t, 50.0f);
    EXPECT_TRUE(tField->hasFocus());
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(NumericFieldTest, EnterOnARefusedValueWarnsOnceAndKeepsTheTypedText)
{
    for (auto steal : {FocusTakingPrompt::Steal::Window, FocusTakingPrompt::Steal::FocusOut}) {
        prompt.events.clear();
        prompt.steal = steal;
        focus(qcField);
        type(qcField, QStringLiteral("-1"));
        press(qcField, Qt::Key_Return);
        QApplication::processEvents();

        EXPECT_EQ(kinds(), (std::vector<K>{K::Beep, K::Message})) << static_cast<int>(steal);
        EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{"Qc≧0の範囲の数値を入力のこと"});
        EXPECT_EQ(prompt.events.back().title, "");  // a box without a title of its own
        EXPECT_TRUE(qcField->hasFocus());
        EXPECT_EQ(qcField->text(), QStringLiteral("-1"));
        EXPECT_EQ(qc, -1);  // the refused value stays stored
        EXPECT_EQ(okClicks, 0);
        EXPECT_EQ(recomputed, 0);
        focus(okButton);  // leaving reports it again, then takes the focus back
        QApplication::processEvents();
        focus(tField);
    }
}

TEST_F(NumericFieldTest, LeavingWithARefusedValueBeepsOnceAndTakesTheFocusBack)
{
    for (auto steal : {FocusTakingPrompt::Steal::Window, FocusTakingPrompt::Steal::FocusOut}) {
        prompt.events.clear();
        prompt.steal = steal;
        qc = 1;
        focus(qcField);
        type(qcField, QStringLiteral("-2.5abc"));
        focus(tField);  // the user clicks the next field
        QApplication::processEvents();

        EXPECT_EQ(kinds(), (std::vector<K>{K::Beep, K::Message})) << static_cast<int>(steal);
        EXPECT_EQ(qc, -2.5);
        EXPECT_TRUE(qcField->hasFocus());
        EXPECT_EQ(qcField->text(), QStringLiteral(" -2.500"));
        EXPECT_EQ(qcField->selectedText(), qcField->text());
        EXPECT_EQ(recomputed, 0);

        type(qcField, QStringLiteral("0"));  // corrected: leaves quietly and recomputes
        focus(tField);
        EXPECT_TRUE(tField->hasFocus());
        EXPECT_EQ(qc, 0);
        EXPECT_EQ(recomputed, 1);
        EXPECT_EQ(prompt.events.size(), 2u);
        recomputed = 0;
    }
}

TEST_F(NumericFieldTest, ValueItsCellCannotHoldIsRefusedAndNotStored)
{
    // Leaving a single-precision field without checks of its own: the general message, the stored
    // value shown again, the focus taken back.
    tField->rule().setTypingLimit(0);
    focus(tField);
    type(tField, QStringLiteral("1e308"));
    focus(okButton);
    QApplication::processEvents();
    EXPECT_EQ(kinds(), (std::vector<K>{K::Beep, K::Message}));
    EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{std::string(NumericRule::kBeyondStorageMessage)});
    EXPECT_EQ(t, 30.0f);
    EXPECT_TRUE(tField->hasFocus());
    EXPECT_EQ(tField->text(), QStringLiteral(" 30"));

    type(tField, QStringLiteral("40"));  // corrected: stored on leaving
    focus(qcField);
    QApplication::processEvents();
    EXPECT_EQ(t, 40.0f);

    // Enter: the field's own message, the typed text stays, the stored value is unchanged.
    prompt.events.clear();
    ASSERT_TRUE(qcField->hasFocus());
    const double before = qc;
    recomputed = 0;
    type(qcField, QStringLiteral("1e400"));
    press(qcField, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(kinds(), (std::vector<K>{K::Beep, K::Message}));
    EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{"Qc≧0の範囲の数値を入力のこと"});
    EXPECT_TRUE(qcField->hasFocus());
    EXPECT_EQ(qcField->text(), QStringLiteral("1e400"));
    EXPECT_EQ(qc, before);
    EXPECT_EQ(recomputed, 0);
}

TEST_F(NumericFieldTest, TwoRefusedFieldsDoNotPullTheFocusFromEachOther)
{
    tField->rule().refuseOutside(NumericRange::Above(0), "(t)は\r\n０より大きい整数値を入力のこと");
    t = -5;  // already refused
    focus(qcField);
    type(qcField, QStringLiteral("-1"));
    focus(tField);
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{"Qc≧0の範囲の数値を入力のこと"});
    EXPECT_TRUE(qcField->hasFocus());
}

TEST_F(NumericFieldTest, RefusalWithoutRefocusLetsTheFocusGo)
{
    qcField->setRefocusOnRefusal(false);
    qcField->rule().setBeepOnRefusal(false);
    focus(qcField);
    type(qcField, QStringLiteral("-1"));
    focus(tField);
    QApplication::processEvents();
    EXPECT_EQ(kinds(), std::vector<K>{K::Message});
    EXPECT_TRUE(tField->hasFocus());
}

TEST_F(NumericFieldTest, GuidelineWarningKeepsTheValueAndRecomputes)
{
    const std::string warn = "トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか";
    qcField->rule().warnOutside(NumericRange::Between(0.5, 2), warn);
    focus(qcField);
    type(qcField, QStringLiteral("3"));
    press(qcField, Qt::Key_Return);  // Enter checks refusals only; leaving warns
    QApplication::processEvents();

    EXPECT_EQ(kinds(), std::vector<K>{K::Message});  // no beep
    EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{warn});
    EXPECT_EQ(qc, 3);
    EXPECT_TRUE(tField->hasFocus());
    EXPECT_EQ(recomputed, 1);
}

TEST_F(NumericFieldTest, AnotherWindowOrClosingTheScreenIsNotLeavingTheField)
{
    focus(qcField);
    type(qcField, QStringLiteral("-1"));

    QWidget other;  // the user looks at another window and comes back
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &other);
    dialog->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(qcField->hasFocus());
    EXPECT_EQ(qcField->text(), QStringLiteral("-1"));  // still the typed text
    EXPECT_EQ(qc, 3.14159);                            // nothing stored yet
    EXPECT_TRUE(prompt.events.empty());

    dialog->hide();  // the screen closes with the focus in the field
    QApplication::processEvents();
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(recomputed, 0);

    dialog->show();  // shown again: the field is entered afresh
    other.activateWindow();  // (the offscreen platform activates a re-shown window only so)
    QApplication::processEvents();
    dialog->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(qcField->hasFocus());
    EXPECT_EQ(qcField->text(), QStringLiteral("  3.142"));
    EXPECT_EQ(qcField->selectedText(), qcField->text());
}

TEST_F(NumericFieldTest, WiderValueShowsWholeAndTypingStopsAtTheLimit)
{
    tField->rule().setTypingLimit(3);
    t = 123456.0f;
    focus(tField);
    EXPECT_EQ(tField->text(), QStringLiteral("123456"));  // not cut at 3

    press(tField, Qt::Key_End);
    press(tField, Qt::Key_unknown, QStringLiteral("7"));
    EXPECT_EQ(tField->text(), QStringLiteral("123456"));  // the box is full: nothing added

    type(tField, QStringLiteral("98765"));
    EXPECT_EQ(tField->text(), QStringLiteral("987"));
    press(tField, Qt::Key_Backspace);
    press(tField, Qt::Key_unknown, QStringLiteral("1"));
    EXPECT_EQ(tField->text(), QStringLiteral("981"));

    tField->showStored();  // a screen filling its boxes is not limited either
    EXPECT_EQ(tField->text(), QStringLiteral("123456"));
}

// --- Small shared routines (the report text helpers are tested in tests/format/test_reporttext.cpp)

TEST(SmallRoutines, NotADevelopmentBuild)
{
    EXPECT_FALSE(InDevEnvironment());
}

}  // namespace
}  // namespace kelvo::gui
