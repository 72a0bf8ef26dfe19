// The river basin's rainfall conditions in a pond's calculation conditions, "(河川用)": the
// rainfall the river level is computed from when it differs from the pond's own. Sections ① to ③
// list the network's ponds for the final pond of a network (a pond whose river rainfall is the
// pond's own reads "池用と同じ"); ④ is always the pond's inflow formula.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the block of the current pond (CurStage, CurPond) from the current line on: (河川用), ①
// waveform, ② duration, ③ intensity formulas with their ranges, return period and probable
// rainfalls, ④ inflow formula. PondRiverMark tells each pond's river rainfall (kRiverMarkOwnRain
// its own, kRiverMarkPondRain the pond's, kRiverMarkEntered an entered level, which is not
// listed). On portrait paper a ranged formula stands two lines below its range line. Formulas with
// ti in hours are compared with the duration in minutes, and R24 is formula
// 1 at 24 hours in its own unit. Restores CurStage and CurPond; leaves PrintLineNo on its last line.
void PrintRainConditions(PagePrinter& pp);

}  // namespace kelvo::report
