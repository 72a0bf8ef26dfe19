// The two-tank pond's windows as their tests open them (the conditions, the inflow tank's and the
// regulating pond's outlet sheets, the level tables): a screen harness whose model the test sets up,
// the screen's controller and its form over it, the routes the form leaves by; and the check the two
// outlet sheets share, their coefficients' captions wrapped at their run of blanks.
#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "gui/captionlabel.h"
#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui::twotankwindow {

// The window of `Controller` with its `Form`, open in `h` over the model `setUp` fills; `beforeOpen`
// (if given) acts on the form before it is shown.
template <class Controller, class Form>
struct Window {
    explicit Window(const std::function<void(Model&)>& setUp, const std::function<void(Form&)>& beforeOpen = {})
    {
        setUp(h.m);
        controller = std::make_unique<Controller>(h.m, h.prompt);
        form = std::make_unique<Form>(*controller, h.prompt, ScreenExit([this](const Route& r) { routes.push_back(r); }));
        if (beforeOpen) beforeOpen(*form);
        h.open(*form);
    }

    ScreenHarness h;
    std::vector<Route> routes;  // the routes the form left by, in order
    std::unique_ptr<Controller> controller;
    std::unique_ptr<Form> form;

    // The window's grid "fa".
    FlexGrid& grid() const { return h.find<FlexGrid>("fa"); }
    // The lines a wrapped caption shows.
    std::vector<std::string> lines(const char* label) const
    {
        std::vector<std::string> shown;
        for (const QString& line : h.find<CaptionLabel>(label).lines()) shown.push_back(line.toStdString());
        return shown;
    }
    // Saves a picture of the window when KELVO_SCREEN_PICTURES names a folder (to look at it).
    void picture(const std::string& name) const
    {
        if (const char* folder = std::getenv("KELVO_SCREEN_PICTURES"))
            form->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }
};

// On an outlet sheet whose individual-input panel shows, with the 三重県 formula off and circular
// orifices computed as circles: the rectangular orifice's C1 and the small orifice's C2 wrap at their
// run of blanks onto two lines, the circular orifice's C1 fits on one. `setKind` makes facility 1 of
// that kind.
template <class W>
void ExpectCoefficientCaptionsWrap(W& w, const std::function<void(Model&, int16_t)>& setKind)
{
    ScreenHarness& h = w.h;
    auto& grid = w.grid();
    setKind(h.m, kOutletRectOrifice);
    ClickCell(grid, 3, 1);
    EXPECT_EQ(w.lines("Label61"), (std::vector<std::string>{"オリフィスの流量係数(C1)", "一般にC1=0.6"}));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    setKind(h.m, kOutletCircOrifice);
    ClickCell(grid, 3, 1);
    EXPECT_EQ(w.lines("Label115"), std::vector<std::string>{"オリフィスの流量係数(C1)   一般にC1=0.6"});  // fits
    EXPECT_EQ(w.lines("Label64"), (std::vector<std::string>{"微小ｵﾘﾌｨｽの流量係数(C2)", "一般にC2=0.6"}));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace kelvo::gui::twotankwindow
