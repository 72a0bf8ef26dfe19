// The Model: every shared table and value of the program, in one object. Procedures take
// `Model& m` and read the tables as `m.OutletSill(st, p, k)`.
#pragma once

#include "core/format/pens.h"
#include "core/model/calcvalues.h"
#include "core/model/filevalues.h"
#include "core/model/graphvalues.h"
#include "core/model/hydrovalues.h"
#include "core/model/identitytables.h"
#include "core/model/lateraltables.h"
#include "core/model/leveltables.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/optionvalues.h"
#include "core/model/outlettables.h"
#include "core/model/projectvalues.h"
#include "core/model/readvalues.h"
#include "core/model/reportchoicevalues.h"
#include "core/model/reportvalues.h"
#include "core/model/pagetablevalues.h"
#include "core/model/printvalues.h"
#include "core/model/rivertables.h"
#include "core/model/routingstate.h"
#include "core/model/runvalues.h"
#include "core/model/table.h"
#include "core/model/toolrecords.h"

namespace kelvo {

// TableRegistry must stay the first base: tables register with it while the Model is built.
struct Model : TableRegistry,
               ProjectValues,
               RunValues,
               PondIdentityTables,
               OutletTables,
               LevelSeriesTables,
               RiverChannelTables,
               LateralPondTables,
               LateralRunValues,
               RoutingState,
               OptionValues,
               FileValues,
               ReadValues,
               HydrographValues,
               PatternValues,
               ToolRecords,
               PenTables,
               CalcValues,
               MainWindowValues,
               PrintValues,
               PageTableValues,
               ReportValues,
               ReportChoiceValues,
               GraphValues {
    // Out of line: the model has several hundred members, and inlining its special members into
    // every file that makes a Model costs minutes of compile time.
    Model();
    Model(const Model&);
    Model(Model&&);
    Model& operator=(const Model&);
    Model& operator=(Model&&);
    ~Model();

    // Stage bound of the per-pond tables: StageCount rounded to the nearest whole number.
    int stageBound() const;
};

}  // namespace kelvo
