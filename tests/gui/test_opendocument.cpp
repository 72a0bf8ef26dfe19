// Opening a document: a missing file is not opened.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gui/opendocument.h"
#include "tests/gui/testapp.h"

namespace kelvo::gui {
namespace {

using apptest::App;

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
