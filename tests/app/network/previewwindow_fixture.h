// The preview window as the main window's tests read it: its pages and texts once it shows, and
// the report choice's "設定了" then "ﾌﾟﾚﾋﾞｭｰ" with the count it said.
#pragma once

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "gui/print/pagepreview.h"
#include "report/canvas/drawsurface.h"
#include "tests/app/network/mainwindow_fixture.h"

namespace kelvo::gui::windowtest {

// Saves `widget` as a picture when KELVO_SCREEN_SHOTS names a folder.
inline void SaveShot(QWidget& widget, const char* name)
{
    if (const char* dir = std::getenv("KELVO_SCREEN_SHOTS"))
        widget.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

// The preview window's pages and its calculated minutes, read once it shows; it is then left by
// "中止". Gives up after a few seconds.
struct PreviewSeen {
    bool shown = false;
    int pages = 0;
    std::string minutes;  // "計算 … 分"
    std::vector<std::string> texts;  // every text, page by page
};
inline void ReadPreviewWindow(PreviewSeen* seen, const char* shot)
{
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* modal = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QStringLiteral("KPrinter")) modal = top;
        if (!modal && ++*tries < 500) return;
        poll->stop();
        poll->deleteLater();
        if (!modal) return;
        seen->shown = true;
        const auto* preview = modal->findChild<PagePreview*>(QStringLiteral("Printer1"));
        seen->pages = preview ? preview->pageCount() : -1;
        if (preview)
            for (const auto& page : preview->document().pages) {
                std::string texts;
                for (const report::DrawOp& op : page)
                    if (const auto* t = std::get_if<report::TextOp>(&op)) texts += t->text + "\n";
                seen->texts.push_back(texts);
            }
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("Label7"))) seen->minutes = label->text().toStdString();
        SaveShot(*modal, shot);
        modal->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    poll->start(10);
}

// Ctrl+P, then "設定了" and "ﾌﾟﾚﾋﾞｭｰ" in the report choice: the count the choice said and what the
// preview window showed.
inline std::string ChooseAndPreview(Window& win, PreviewSeen* seen, const char* shot)
{
    std::string said;
    QTimer::singleShot(0, [&, seen, shot] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        modal->findChild<QPushButton*>(QStringLiteral("Command21"))->click();  // 設定了
        if (auto* count = modal->findChild<QLabel*>(QStringLiteral("Label23"))) said = count->text().toStdString();
        ReadPreviewWindow(seen, shot);
        modal->findChild<QPushButton*>(QStringLiteral("Command7"))->click();  // ﾌﾟﾚﾋﾞｭｰ
    });
    win.menu("mnuFilePrint");
    QApplication::processEvents();
    return said;
}

}  // namespace kelvo::gui::windowtest
