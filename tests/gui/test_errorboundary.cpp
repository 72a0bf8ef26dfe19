// The error boundary: an error in a form's guarded handler and one escaping a raw Qt connection
// (caught by the application's event dispatch) are each reported once, the open project is kept
// in a recovery copy that reads back as the same project, the scope guards give the busy pointer
// and the current pond back, and the program runs on. The report's texts for each kind of error
// and each outcome of the copy.
#include "gui/errorboundary.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <string>

#include "core/files/projectread.h"
#include "core/files/recovery.h"
#include "core/model/currentpond.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "core/vb/vbmath.h"
#include "gui/application.h"
#include "gui/busycursor.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedPrompt::Kind;

constexpr int kReadModeFull = 2;
const std::string kKept = "\r\n入力中のデータを次のファイルに保存しました。次回の起動時に開くことができます。\r\n";

// A click as the user makes it: press and release delivered through the application's dispatch.
void Click(QPushButton& b)
{
    const QPointF at(b.width() / 2.0, b.height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, b.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&b, &event);
    }
}

// A form in the shape every screen has: a button whose handler runs through the boundary.
class FormLike : public QWidget {
public:
    FormLike(const std::string& doing, std::function<void()> work) : button_(new QPushButton("計算", this))
    {
        button_->setObjectName("Command1");
        button_->resize(120, 30);
        connect(button_, &QPushButton::clicked, this, [doing, work] { ErrorBoundary::guard(doing, work); });
    }
    QPushButton& button() { return *button_; }

private:
    QPushButton* button_;
};

class ErrorBoundaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::FillNetwork(m_, folder_.root());
        m_.DataFolder = folder_ / "data";
        m_.ProjectFilePath = folder_ / "proj.kel";
        m_.CurStage = 1;
        m_.CurPond = 2;
        ErrorBoundary::install(&m_, &prompt_);
    }
    void TearDown() override { ErrorBoundary::install(nullptr, nullptr); }

    std::string copyPath() const { return m_.DataFolder + "/Work/KelvoRecovery.kel"; }

    // The recovery copy read as the main window opens a project, compared with the open project.
    void ExpectCopyReadsBackAsTheProject()
    {
        ASSERT_EQ(RecoveryFind(m_.DataFolder), copyPath());
        Model read;
        fixture::PrepareForOpening(read, folder_);
        ScriptedPrompt quiet;
        std::string path = copyPath();
        ASSERT_EQ(ProjectRead(read, path, kReadModeFull, quiet), ReadOutcome::Read);
        std::set<std::string> differing = fixture::DifferingTables(m_, read);
        for (const std::string& derived : fixture::TablesDerivedByRead()) differing.erase(derived);
        // Every save stamps its own data version and record tag on the records it writes.
        differing.erase("DataVersion");
        differing.erase("RecordTag");
        EXPECT_EQ(differing, std::set<std::string>{});
        EXPECT_EQ(read.PondName(2, 1), m_.PondName(2, 1));
    }

    fixture::TempFolder folder_;
    Model m_;
    ScriptedPrompt prompt_;
};

TEST_F(ErrorBoundaryTest, ErrorInAFormsHandlerIsReportedOnceAndTheProjectKept)
{
    ASSERT_NE(qobject_cast<Application*>(QCoreApplication::instance()), nullptr);
    int reached = 0;
    FormLike form("池の入力", [&] {
        BusyCursor busy;
        CurrentPondScope pond(m_, 2, 1);
        ++reached;
        m_.PondName(2, 9) = "範囲外";  // pond 9 of a network of two ponds a stage
    });
    form.show();
    Click(form.button());

    EXPECT_EQ(reached, 1);
    ASSERT_EQ(prompt_.events.size(), 1u);
    const ScriptedPrompt::Event& report = prompt_.events[0];
    EXPECT_EQ(report.kind, Kind::Message);
    EXPECT_EQ(report.title, "ﾒｯｾｰｼﾞ");
    EXPECT_EQ(report.text.rfind("池の入力中にエラーが発生しました。\r\nインデックスが有効範囲にありません。(", 0), 0u)
        << report.text;
    EXPECT_TRUE(report.text.ends_with(kKept + copyPath())) << report.text;
    // The scope guards gave back what the handler changed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(m_.CurStage, 1);
    EXPECT_EQ(m_.CurPond, 2);
    EXPECT_EQ(m_.ProjectFilePath, folder_ / "proj.kel") << "the project keeps its own file";
    ExpectCopyReadsBackAsTheProject();

    // The program runs on: the same button works and reports again.
    Click(form.button());
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(prompt_.texts(Kind::Message).size(), 2u);
}

TEST_F(ErrorBoundaryTest, ErrorEscapingARawConnectionIsCaughtByTheEventDispatch)
{
    QWidget window;
    auto* button = new QPushButton("ﾋﾟｯﾁ", &window);
    button->resize(120, 30);
    int reached = 0;
    QObject::connect(button, &QPushButton::clicked, [&] {
        ++reached;
        CInt(40000.0);
    });
    window.show();
    Click(*button);

    EXPECT_EQ(reached, 1);
    ASSERT_EQ(prompt_.events.size(), 1u);
    EXPECT_EQ(prompt_.events[0].text,
              "画面の操作中にエラーが発生しました。\r\nオーバーフローしました。(CInt overflow)" + kKept + copyPath());
    EXPECT_EQ(prompt_.events[0].title, "ﾒｯｾｰｼﾞ");
    ExpectCopyReadsBackAsTheProject();

    // Later events are dispatched as before.
    prompt_.events.clear();
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    Click(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(prompt_.events.empty());
}

TEST_F(ErrorBoundaryTest, ReportNamesTheErrorAndWhatBecameOfTheData)
{
    struct Case {
        const char* name;
        std::function<void()> work;
        bool projectOpen;
        bool workIsAFile;  // the copy cannot be written
        std::string text;
    };
    const std::string head = "計算中にエラーが発生しました。\r\n";
    const Case cases[] = {
        {"out of memory, nothing open", [] { throw std::bad_alloc(); }, false, false, head + "メモリが不足しています。"},
        {"not a standard error", [] { throw 42; }, false, false, head + "予期しないエラーです。"},
        {"another standard error", [] { throw std::runtime_error("x"); }, false, false,
         head + "予期しないエラーです。(x)"},
        {"the copy cannot be written", [] { throw std::out_of_range("row 0"); }, true, true,
         head + "インデックスが有効範囲にありません。(row 0)\r\n入力中のデータを保存できませんでした。"},
    };
    for (const Case& c : cases) {
        prompt_.events.clear();
        Model empty;
        ErrorBoundary::install(c.projectOpen ? &m_ : &empty, &prompt_);
        if (c.workIsAFile) {
            fs::create_directories(m_.DataFolder);
            std::ofstream(m_.DataFolder + "/Work") << "x";
        }
        EXPECT_FALSE(ErrorBoundary::guard("計算", c.work)) << c.name;
        EXPECT_EQ(prompt_.texts(Kind::Message), std::vector<std::string>{c.text}) << c.name;
    }
    EXPECT_TRUE(ErrorBoundary::guard("計算", [] {}));
    EXPECT_EQ(prompt_.events.size(), 1u) << "work that succeeds reports nothing";
}

}  // namespace
}  // namespace kelvo::gui
