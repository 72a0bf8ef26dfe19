// The runoff system diagram "流出系統図と計算結果" of the simplified method's off-site storage
// calculation: a development site split into an infiltration-treated zone (A1) and a direct-runoff
// zone (A2), the infiltration facility, the regulating pond "調整池", and the computed flows and
// volumes written beside them, the values without the infiltration facility in parentheses. Drawn
// on a screen picture in the diagram's own units, 8180 × 5860 over the whole picture; the result
// texts carry their units as marked-up text (m³/s, m³). Standard library only.
#pragma once

#include "core/model/toolrecords.h"
#include "report/canvas/drawsurface.h"

namespace kelvo::report {

inline constexpr const char* kRunoffSystemTitle = "流出系統図と計算結果";
inline constexpr const char* kRunoffSystemNoPond = "調整池は必要なし";
inline constexpr const char* kRunoffSystemLegend = "( )は、浸透施設なしの場合";

// The results of the off-site calculation that the diagram shows.
struct RunoffSystemValues {
    double a1 = 0, a2 = 0, area = 0;  // infiltration-treated, direct-runoff and whole area (m2)
    float f1 = 0, f2 = 0, f = 0;      // their runoff coefficients
    float q1 = 0;                     // ① outflow of the infiltration-treated zone (m3/s)
    float fc = 0;                     // its infiltration Ir (m3/s)
    float q2 = 0;                     // ② = ① - Ir (m3/s)
    float q3 = 0;                     // ③ outflow of the direct-runoff zone (m3/s)
    float q4 = 0;                     // ④ = ② + ③ (m3/s)
    float qc = 0;                     // ⑤ allowable discharge (m3/s)
    double v1 = 0, v2 = 0;            // storage of the two zones (m3)
    double volume = 0;                // the pond volume adopted V (m3)
    double volumeNoInfil = 0;         // the pond volume without the infiltration facility (m3)
    bool pondNeeded = true;           // ④ exceeds ⑤
};

// The values as the off-site calculation leaves them in the simplified-method tool's fields; the
// volumes only when it found a pond needed (KanbenOffPondNeeded 1), so that no volume of an earlier
// calculation stands beside "調整池は必要なし".
RunoffSystemValues KanbenRunoffSystemValues(const KanbenTool& t);

// How the diagram is coloured: on the screen (and printed in colour) the flows in magenta and the
// infiltration and volumes in blue; printed in black every text black. On the printer the allowable
// discharge's text stands 400 units further right.
struct RunoffSystemStyle {
    bool onPrinter = false;
    bool colourPrint = true;
};

// A picture size (twips) in the diagram's proportions at which its 9-point texts stand clear of
// each other: the area lines of the two zones need about 8400 twips of width.
inline constexpr double kRunoffSystemPictureWidth = 10000;
inline constexpr double kRunoffSystemPictureHeight = 10000.0 * 5860 / 8180;

// Draws the diagram over a picture of width × height twips.
void RunoffSystemDiagram(DrawSurface& s, const RunoffSystemValues& v, double widthTwips, double heightTwips,
                         const RunoffSystemStyle& style = {});

}  // namespace kelvo::report
