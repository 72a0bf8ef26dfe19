// The recorded-rainfall tests' set-up: the screen's controller over a pond of recorded rainfall,
// and a Mie-standard pond with a small pattern library in a temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/files/pattern.h"
#include "core/seams/prompt.h"
#include "input/rain/jiseki.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::recordedraintest {

using Kind = ScriptedPrompt::Kind;

struct Screen {
    explicit Screen(int16_t runoff = kRunoffRational)
    {
        fixture::OneStageOfPonds(m, 1);
        m.ProductMode = kProductNetwork;
        m.JobKind = kJobPondChain;
        m.RunoffMethod = runoff;
        m.MieRainPattern = kMiePatternNotUsed;
        m.NodeClass = kFacilityClassStorage;
        m.PondType(1, 1) = kPondTypeRegulatingStorage;
        m.PondKind(1, 1) = kPondKindSingle;
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.HyetoShape(1, 1) = kHyetoShapeRecorded;
        m.DeltaT = 10;
        m.ArrivalTime(1, 1) = 20;
        m.JisekiPitch(1, 1) = 10;
    }
    Model m;
    ScriptedPrompt prompt;
    RecordedRain c{m, prompt};
    FieldRows rows = c.fields();

    void bounds(const std::string& sd, const std::string& st, const std::string& ed, const std::string& et)
    {
        m.RecRainStartDate(1, 1) = sd;
        m.RecRainStartTime(1, 1) = st;
        m.RecRainEndDate(1, 1) = ed;
        m.RecRainEndTime(1, 1) = et;
    }
    std::string row(int k) const { return m.RecRainDates(1, 1, k) + " " + m.RecRainTimes(1, 1, k); }
    std::string lastMessage() const
    {
        const std::vector<std::string> t = prompt.texts(Kind::Message);
        return t.empty() ? std::string() : t.back();
    }
};

// A Mie-standard pond with patterns of region 2 in a temporary data folder: pattern 5 "津" of
// three rows and pattern 7 "志登茂" of one row registered, the others not.
struct Library {
    Library()
    {
        s.m.MieRainPattern = kMiePatternUsed;
        s.m.DataFolder = folder.root() + "data";
        s.m.AreaNo = 2;
        for (const auto& [n, place, rows] : {std::tuple{5, "津", 3}, std::tuple{7, "志登茂", 1}}) {
            s.bounds("2001.07.01", "10:00", "2001.07.01", "10:20");
            s.m.RecRainEntryCount(1, 1) = static_cast<int16_t>(rows);
            s.m.RecRainValues.growLast(1000);
            s.m.RecRainDates.growLast(1000);
            s.m.RecRainTimes.growLast(1000);
            for (int k = 1; k <= rows; ++k) {
                s.m.RecRainValues(1, 1, k) = n * 10 + k;
                s.m.RecRainDates(1, 1, k) = "2001.07.01";
                s.m.RecRainTimes(1, 1, k) = "10:" + std::to_string(k - 1) + "0";
            }
            EXPECT_TRUE(PatternWrite(s.m, 2, n, "2001年", "三重県", place));
        }
        s.m.RecRainValues(1, 1, 1) = 99;  // the pond's own rain before the screen opens
        s.m.PatternNo = 5;
        s.m.KouuBairitsu = 0;
    }
    fixture::TempFolder folder;
    Screen s;
};

}  // namespace kelvo::gui::recordedraintest
