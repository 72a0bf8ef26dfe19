// What the planned sediment volume's controller tests share: the model set as one of the ways the
// tool is opened (from the level-area-volume screen, from the tools menu's chain, or otherwise).
#pragma once

#include "chains/screennames.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/model.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui::taisatest {

enum class Opened { LevelTable, Menu, Other };

inline void OpenBy(Model& m, Opened how)
{
    m.ReturnContext = how == Opened::LevelTable ? kReturnFromSedimentTool : 0;
    m.JobKind = how == Opened::Menu ? kJobTaisaTool : kJobPondChain;
    m.PrintJobKind = kPrintJobTaisa;
    m.InputCaption = "厳密解法データ入力 [池１]";
}

}  // namespace kelvo::gui::taisatest
