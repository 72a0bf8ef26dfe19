// The rain-pattern windows' tests' pond of recorded rain, and their pictures.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/model/model.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::jisekitest {

// The chain's pond (1, 1) of type regulating storage under `runoff`, its rain recorded: Δt 10, t 10.
inline void RecordedPond(Model& m, int16_t runoff)
{
    fixture::EnteredPond(m, kGuidelineSimpleSheet, kPondTypeRegulatingStorage);
    m.RunoffMethod = runoff;
    m.MieRainPattern = kMiePatternNotUsed;
    m.NodeClass = kFacilityClassStorage;
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.DeltaT = 10;
    m.ArrivalTime(1, 1) = 10;
}

// Saves a picture of the screen when KELVO_SCREEN_PICTURES names a folder (to look at it).
inline void Picture(QWidget& screen, const std::string& name)
{
    if (const char* folder = std::getenv("KELVO_SCREEN_PICTURES"))
        screen.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

}  // namespace kelvo::gui::jisekitest
