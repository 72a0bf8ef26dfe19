// The modified RRL windows' tests' pond, and their pictures.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/model/model.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::rrltest {

// The chain's pond (1, 1) of type `type` under the modified RRL method: t 30 at Δt 10.
inline void RrlPond(Model& m, int16_t type)
{
    fixture::EnteredPond(m, kGuidelineSimpleSheet, type);
    m.RunoffMethod = kRunoffModifiedRrl;
    m.AreaFormat = "##0.0000";
    m.DeltaT = 10;
    m.PrintPitch = 10;
    m.ArrivalTime(1, 1) = 30;
}

// Saves a picture of the screen when KELVO_SCREEN_PICTURES names a folder (to look at it).
inline void Picture(QWidget& screen, const std::string& name)
{
    if (const char* folder = std::getenv("KELVO_SCREEN_PICTURES"))
        screen.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

}  // namespace kelvo::gui::rrltest
