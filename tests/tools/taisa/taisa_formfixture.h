// What the planned sediment volume's window tests share: the settings a method screen is opened in
// (its item count, opened from the level-area-volume screen or not, the result print on or off) and
// the model prepared for one of them on a fresh data folder.
#pragma once

#include <cstdint>
#include <vector>

#include "chains/screennames.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui::taisatest {

struct Setting {
    int items;
    bool fromLevelTable;
    int16_t print;
};

inline void Prepare(ScreenHarness& h, const fixture::TempFolder& folder, const Setting& s)
{
    h.m.DataFolder = folder / "data";
    h.m.AreaFormatWide = "##0.0000";
    h.m.ReturnContext = s.fromLevelTable ? kReturnFromSedimentTool : 0;
    h.m.JobKind = s.fromLevelTable ? kJobPondChain : kJobTaisaTool;
    h.m.InputCaption = "厳密解法データ入力 [池１]";
    h.m.SedimentItemCount = static_cast<int16_t>(s.items);
    h.m.ResultPrintOn = s.print;
    for (int i = 1; i <= 4; ++i) h.m.TaisaArea(i, 1) = 1.25 * i;
}

inline std::vector<Setting> Settings()
{
    std::vector<Setting> out;
    for (int items = 1; items <= 4; ++items)
        for (bool hfv : {false, true})
            for (int16_t print : {int16_t(1), int16_t(2)}) out.push_back({items, hfv, print});
    return out;
}

}  // namespace kelvo::gui::taisatest
