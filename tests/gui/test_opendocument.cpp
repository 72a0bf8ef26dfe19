// Opening a document: a missing file is not opened.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gui/opendocument.h"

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

TEST(OpenDocument, MissingFileIsNotOpened)
{
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(OpenDocument(dir.filePath(QStringLiteral("ﾏﾆｭｱﾙ.pdf")).toStdString()));
    EXPECT_FALSE(OpenDocument(""));
}

}  // namespace
}  // namespace kelvo::gui
