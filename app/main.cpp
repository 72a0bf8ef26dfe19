// Program entry: starts the Qt application and opens the main window.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "gui/fonts.h"

namespace {
const QString kTitle = QStringLiteral("KELVO1(雨水流出抑制施設の総合設計)");
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setFont(kelvo::gui::UiFont(kelvo::gui::kGothicFace, 10));

    // Until the main window is built, a plain window with the program's title.
    QMainWindow window;
    window.setObjectName(QStringLiteral("Modelmenu"));
    window.setWindowTitle(kTitle);
    auto* label = new QLabel(kTitle, &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
