// The file dialogs: the old filters as Qt filters, and the folder and name a dialog opens with.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/qtfilechooser.h"

namespace kelvo::gui {
namespace {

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

// The dialogs' size column is as wide as its widest size, so that no size is cut short.
TEST(QtFileChooser, TheSizeColumnFitsItsSizes)
{
    QTemporaryDir temp;
    const QString root = QDir(temp.path()).canonicalPath();
    for (const auto& [name, bytes] : {std::pair{"small.dat", 12}, std::pair{"large pond data.dat", 123456789}}) {
        QFile file(QDir(root).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(bytes));
    }
    QtFileChooser chooser;
    for (const bool save : {false, true}) {
        int rows = -1, width = -1, needed = -1;
        QTimer poll;
        poll.setInterval(10);
        int tries = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            // the folder's entries come in the background
            if (view && view->model()) rows = view->model()->rowCount(view->rootIndex());
            if (view && rows >= 2) {
                width = view->header()->sectionSize(1);
                // the widest size text, and the heading
                needed = view->header()->sectionSizeHint(1);
                for (int r = 0; r < rows; ++r) {
                    const QString text = view->model()->index(r, 1, view->rootIndex()).data().toString();
                    needed = std::max(needed, view->fontMetrics().horizontalAdvance(text));
                }
            }
            // the column follows its contents at the view's next layout, which a busy machine delays
            if ((rows < 2 || width < needed) && ++tries < 300) return;
            dialog->reject();
        });
        poll.start();
        const FileDialogRequest request{"開く", root.toStdString(), "", "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat"};
        EXPECT_EQ(save ? chooser.saveFile(request) : chooser.openFile(request), "");
        poll.stop();
        ASSERT_EQ(rows, 2) << save;
        EXPECT_GT(needed, 0) << save;
        EXPECT_GE(width, needed) << save;
    }
}

// Every save dialog asks before it replaces a file, also when the name it proposes (or the user
// types) comes without the filter's extension: "pondA" under ﾃﾞｰﾀﾌｧｲﾙ(*.dat) is pondA.dat. No to the
// question keeps the dialog open (and nothing is chosen); Yes chooses the file with its extension.
TEST(QtFileChooser, ASaveAsksBeforeReplacingTheFileOfTheNameWithItsExtension)
{
    QTemporaryDir temp;
    const QString root = QDir(temp.path()).canonicalPath();
    QFile existing(QDir(root).filePath(QStringLiteral("pondA.dat")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    const std::string filter = "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
    QtFileChooser chooser;
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        QString asked;
        bool dialogSeenAfterNo = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* top = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                asked = box->text();
                QMetaObject::invokeMethod(box->button(yes ? QMessageBox::Yes : QMessageBox::No), "click", Qt::QueuedConnection);
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (!dialog) return;
            if (!asked.isEmpty()) {  // back in the dialog after No
                dialogSeenAfterNo = true;
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return;
            }
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);  // 保存 with the proposed name
        });
        poll.start();
        const std::string chosen = chooser.saveFile({"", root.toStdString(), "pondA", filter});
        poll.stop();
        EXPECT_TRUE(asked.contains(QStringLiteral("pondA.dat"))) << asked.toStdString();
        if (yes) {
            EXPECT_EQ(chosen, QDir(root).filePath(QStringLiteral("pondA.dat")).toStdString());
        } else {
            EXPECT_EQ(chosen, "");
            EXPECT_TRUE(dialogSeenAfterNo);
        }
    }
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("kept"));  // the chooser itself writes nothing
}

}  // namespace
}  // namespace kelvo::gui
