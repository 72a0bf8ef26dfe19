// ReportChoiceForm: the report-choice window "結果のプリントアウトの内容指定" (ZprintOut) over its
// controller ReportChoice (printframe/zprintout.h), and ShowReportChoice, which the main window calls.
#pragma once

#include <QWidget>
#include <array>

#include "printframe/zprintout.h"
#include "gui/form.h"

namespace kelvo::gui {

class OptionGroup;

class ReportChoiceForm : public Form {
public:
    // Opens at once (the window's load runs in the constructor). `choice` and `prompt` must outlive
    // the form.
    ReportChoiceForm(ReportChoice& choice, Prompt& prompt, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireGrid();
    void wireItems();
    void wireAxes();
    void itemMouseUp(int item, int v);

    ReportChoice& choice_;
    OptionGroup* result_ = nullptr;
    OptionGroup* cases_ = nullptr;
    OptionGroup* decimals_ = nullptr;
    OptionGroup* scale_ = nullptr;
    std::array<OptionGroup*, kReportItemCount> items_{};
};

// Shows the report-choice window modally over `parent` for the main design report. `available`:
// the items whose pages exist; hooks not given read and write the printer settings file
// "Zeze.prn" of DataFolder (the printer settings window is offered only with its hook). Returns AutoPrintRequest as the window leaves it: 1 the main window
// prints the whole report, 2 it previews it, 0 nothing.
int ShowReportChoice(QWidget* parent, Model& m, Prompt& prompt, const ReportItemsAvailable& available,
                     ReportChoiceHooks hooks = {});

}  // namespace kelvo::gui
