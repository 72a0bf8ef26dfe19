// What the two start screens' forms share (FileDialogForm, ZInputForm): the controller built on the
// model, the prompt and the file chooser, the option groups built from the screen's button table,
// the input buttons "ﾌｧｲﾙを開く" and "新規入力", the title and office boxes (Text4, Text5), the
// chain's way out, and the part of the refresh that shows them. A screen derives from StartForm,
// builds its control table, calls wireStart and adds its own buttons (its routes through onRoute)
// and frames.
#pragma once

#include <QString>
#include <QTimer>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/chain/startchain.h"
#include "gui/focuskeys.h"
#include "gui/form.h"
#include "gui/namefield.h"
#include "gui/navigator.h"
#include "gui/optiongroup.h"

namespace kelvo::gui {

// Tints the input buttons so that the chosen way of input stays marked: the chosen one grey
// (colour 8 of the 16-colour palette), the other in the window's colour.
void MarkInputButtons(QWidget& openButton, QWidget& newButton, InputMark mark);

template <class Controller, class Group>
class StartForm : public Form {
public:
    Controller& controller() { return controller_; }

protected:
    StartForm(Model& m, Prompt& prompt, FileChooser& files, ScreenExit exit, QWidget* parent)
        : Form(prompt, parent), controller_(m, prompt, files)
    {
        setExit(std::move(exit));
    }

    // After build: the byte limit of the title and office boxes, one option group per group of
    // `options` (the user's clicks run the controller's rules), the input buttons, and the boxes'
    // edits and Enter (from the title to the office name where it shows, else to "Command21"), and
    // leaving the title, however the user leaves it, onward the same way.
    void wireStart(std::span<const StartOption<Group>> options)
    {
        options_ = options;
        control<NameField>("Text4").setByteLimit(kTextBytes);
        control<NameField>("Text5").setByteLimit(kTextBytes);

        std::map<Group, std::vector<std::pair<std::string_view, int>>> members;
        for (const StartOption<Group>& o : options) members[o.group].push_back({o.name, o.value});
        for (auto& [group, buttons] : members) {
            OptionGroup& g = buttons.size() == 2 ? optionGroup({buttons[0], buttons[1]})
                                                 : optionGroup({buttons[0], buttons[1], buttons[2]});
            groups_[group] = &g;
            const Group which = group;
            onChoice(g, [this, which](int v) { controller_.click(which, v); });
        }

        onMouseUp("Command6", [this] { controller_.openFile(); });
        onMouseUp("Command7", [this] { controller_.newInput(); });
        for (const char* box : {"Text4", "Text5"}) {
            const std::string name = box;
            auto& field = control<NameField>(name);
            QObject::connect(&field, &NameField::textEdited, this, [this, name](const QString& text) {
                run("", [&] {
                    if (name == "Text4")
                        controller_.titleChanged(text.toStdString());
                    else
                        controller_.officeChanged(text.toStdString());
                });
            });
            onKeyDown(name, [this, name](int key, int) {
                if (key != VbKey::Enter) return false;
                control<NameField>(name).setAlignment(Qt::AlignLeft);
                control(name == "Text4" ? titleOnward() : "Command21").setFocus();
                return true;
            });
        }
        onLeave("Text4", [this] { control(titleOnward()).setFocus(); });
    }

    // Where the focus goes on from the title box: the office name where it shows, else "Command21".
    std::string titleOnward() { return controller_.officeShown() ? "Text5" : "Command21"; }

    OptionGroup& group(Group g) { return *groups_.at(g); }

    // Shows the shared part of the controller's state: the window title, the office name where it
    // shows, the texts, the option buttons and their greying, the input mark and the focus where
    // the last action sends it (once: a later refresh leaves it where the user put it).
    void showStart()
    {
        setWindowTitle(QString::fromStdString(controller_.caption()));
        setShown("Label8", controller_.officeShown());
        setShown("Text5", controller_.officeShown());
        if (control<NameField>("Text4").utf8() != controller_.title()) control<NameField>("Text4").setUtf8(controller_.title());
        if (control<NameField>("Text5").utf8() != controller_.office()) control<NameField>("Text5").setUtf8(controller_.office());
        for (auto& [group, g] : groups_) g->show(controller_.selected(group));
        for (const StartOption<Group>& o : options_) enableControl(o.name, controller_.enabled(o.name));
        MarkInputButtons(control("Command6"), control("Command7"), controller_.mark());
        const std::string target = controller_.takeFocus();
        if (!target.empty()) QTimer::singleShot(0, this, [this, target] { control(target).setFocus(); });
    }

    Controller controller_;

private:
    static constexpr int kTextBytes = 60;  // bytes of the title and office name boxes

    std::map<Group, OptionGroup*> groups_;
    std::span<const StartOption<Group>> options_;
};

}  // namespace kelvo::gui
