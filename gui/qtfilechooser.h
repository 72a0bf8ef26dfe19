// QtFileChooser: the open and save file dialogs over Qt's own (non-native) file dialog.
// A cancelled dialog gives an empty path. The open dialog accepts only an existing file; the save
// dialog accepts a new name, gives a name without extension the first filter's extension, and asks
// before an existing file is replaced.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

#include "core/seams/filechooser.h"

namespace kelvo::gui {

class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }
    QWidget* parent() const { return parent_; }
    // The folder a dialog opens in when its request names none (the user's data files), rather
    // than the program's working folder.
    void setHomeFolder(const std::string& folder) { home_ = QString::fromStdString(folder); }

    std::string openFile(const FileDialogRequest& dialog) override;
    std::string saveFile(const FileDialogRequest& dialog) override;

    // The dialog's filter from the program's form "説明|*.ext|説明2|*.a;*.b": each description
    // with its patterns in parentheses, entries joined by ";;" ("説明 (*.ext);;説明2 (*.a *.b)").
    // "*.*" matches every file, as it did on Windows, and becomes "*". A filter without "|" is
    // taken as Qt's own form and returned unchanged; an empty one gives "".
    static QString QtFilter(const std::string& filter);
    // Where the dialog starts: the proposed file name in the dialog's folder, or in `home` when the
    // request names no folder (the name alone when both are empty or the name is already a full
    // path).
    static QString StartPath(const FileDialogRequest& dialog, const QString& home = {});

private:
    QPointer<QWidget> parent_;
    QString home_;
};

}  // namespace kelvo::gui
