// Values of the project reader that no other group holds: the hydrograph option stored in the
// project, the legacy re-read flag, the old layout of the network description, and a few values
// the reader sets for the screens and the network calculation.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

// Entries of the file list at the end of a pond record below data version 3.1.
inline constexpr int kLegacyUpstreamEntries = 12;
// Items of the main design report (cover, conditions, peak results, ..., three graphs).
inline constexpr int kPrintItems = 10;

struct ReadValues {
    // --- set around a read by its caller, or left for it
    // "ﾊｲﾄﾞﾛ自動計算" as stored in the project file being read: 1 "有", 2 "無"; the main window
    // compares it with AutoHydroCalc after reading a two-stage project
    int16_t ProjectAutoHydroCalc = 0;
    // 1 while the main window re-reads the ponds' own files of a project whose data version is
    // below 3.1 (set and reset by the main window), else 0
    int16_t OldVersionData = 0;
    // full path of the data file being read (or read last)
    std::string ProjectReadPath;

    // --- old layout of the network description (pond records below data version 3.1)
    // length of the file list at the end of the last record read below 3.1 (0..12)
    int16_t LegacyPondCount = 0;
    // file names of that list (entries 1..12)
    FixedTable<std::string, 1> LegacyUpstreamFiles{{kLegacyUpstreamEntries}};
    // time (min) given for each listed file (entries 1..12); 0 below data version 2.5
    FixedTable<float, 1> LegacyUpstreamTimes{{kLegacyUpstreamEntries}};
    // number of upstream ponds of an old two-stage network (0 = one pond), at most 10
    int16_t LegacyUpstreamCount = 0;

    // --- set by the reader for other parts of the program
    // 1 when the network has more than one stage and some pond has two or more assumed section
    // cases (SectionCaseCount >= 2), else 2; read by the network calculation
    int16_t MultiCaseNetwork = 0;
    // facility class of the current pond, the copy of PondFacilityClass that the input chain's
    // screens keep (1 infiltration only, 2 storage, 3 storage and infiltration, 5 no facility);
    // the reader sets 4 for a network of the oldest layout
    int16_t NodeClass = 0;
    // items 1..10 of the main design report: 1 print, 2 do not print; set by the report choice,
    // cleared by the reader unless the printer output is running (PrinterOutputFlag)
    FixedTable<int16_t, 1> PrintItemFlags{{kPrintItems}};
};

}  // namespace kelvo
