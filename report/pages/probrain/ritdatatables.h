// The data-table pages of the probability-rainfall report: the annual maximum rainfall of every
// duration and year as entered (item 2) and sorted in descending order (item 3), and the Thomas and
// Hazen exceedance probabilities of every rank (item 4). Each table is printed in blocks: a block
// ends when the page has no room for another row or the data end, further blocks stand beside the
// first as far as the print width allows, then continue on a new page. The annual-maximum tables
// show the durations in groups of five, each group starting on a page of its own.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Item 2: the annual maxima as entered (RitDates, RitRain).
void PrintAnnualMaxRaw(PagePrinter& pp);
// Item 3: the annual maxima of every duration in descending order with their dates.
void PrintAnnualMaxSorted(PagePrinter& pp);
// Item 4: rank, Thomas position i / (N + 1) and Hazen position (2i - 1) / (2N).
void PrintPlottingPositionTable(PagePrinter& pp);

// The text height (mm) of the annual-maximum tables: 4.0 on landscape paper; on portrait paper 4.0
// for up to three durations, 3.3 for four and 2.8 for five or more.
float AnnualMaxTableHeightMm(int durations, bool landscape);

}  // namespace kelvo::report
