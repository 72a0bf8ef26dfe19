// The report's cross-check: read the text of a printed design report (the normalised text of its
// PDF, as the PDF checks record it) as an approver reads it, pond by pond and case by case, and say
// where one page disagrees with another. Each check runs on its own; a fault names the recording's
// pond and case, the quantity and both values. Standard library only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kelvo::testing::crosscheck {

// A printed number with the decimals it was printed with.
struct Printed {
    double value = 0;
    int decimals = 0;
    std::string text;
};

// One time table of a pond (the routing table, the per-outlet table, the rain table): each
// quantity's largest value, the last row's values and the table's heading facts.
struct TimeTable {
    enum class Kind { Routing, Outlets, Rain } kind = Kind::Routing;
    int caseNo = 1;
    std::string where;                          // "p.12" of its first row
    std::map<std::string, Printed> maxima;      // quantity → largest printed value
    std::map<std::string, Printed> last;        // quantity → the last row's value
    double rainSum = 0;                         // ΣR of a rain table
    int rainRows = 0;                           // rows that print a rain value
    int rainPitch = 0;                          // minutes between rows that print a rain value (0: unknown)
    // The routing table's heading: the run ended with the pond empty ("池空迄") or cut with what
    // was left ("計算終了…残量"), the residues it names (quantity → value).
    bool saysEmpty = false, saysEnded = false;
    std::map<std::string, Printed> residues;
};

// A graph or diagram label "Qomax(2)=0.3739(m³/s)".
struct Label {
    std::string quantity;  // the table's quantity: Qi, Qo, H, F, V, R, Σq, Ho, Q, Qc (two-tank: Hc)
    std::string name;      // as printed: Qomax(2)
    int caseNo = 0;        // 0: the label names no case
    int rainPitch = 0;     // Rmax's "(mm/10分)"
    Printed value;
    std::string where;
};

// A facility as the conditions table lists it, or as its sketch draws it: sill and size.
struct Facility {
    std::string group;  // "" or the two-tank pond's tank: 流入槽 / 調節池
    int caseNo = 1, stage = 0;
    std::map<std::string, Printed> values;  // HL, BL, DL
    std::string where;
};

struct PeakRow {
    std::map<std::string, Printed> values;
    bool cutMark = false;     // "(1,450分)*"
    bool hasTime = false;
    std::string where;
};

struct Pond {
    std::string name;                 // its data file, "pond1_1.dat"
    bool twoTank = false, lateral = false;
    std::map<int, PeakRow> peaks;     // case → the peak table's row
    std::vector<TimeTable> tables;
    std::vector<Label> labels;
    std::vector<Facility> conditions, sketches;
    double designRain = -1;           // mm, from the base hydrograph; -1 when not printed
    std::string designRainWhere;
    std::map<std::string, Printed> emptyStorage;  // quantity → the level table's storage at the pond's floor
    // Texts printed in a notation the report prints otherwise everywhere else: "p.12 opening ロ0.400*0.400"
    std::vector<std::string> notations;
};

// The report read pond by pond.
std::vector<Pond> ReadReport(const std::string& text);

// The checks, each on its own: its name and what it holds a report to.
struct Check {
    const char* name;
    const char* says;
    void (*run)(const Pond&, std::vector<std::string>& faults);
};
const std::vector<Check>& Checks();

// The faults one check finds in a report's text.
std::vector<std::string> RunCheck(const std::string& checkName, const std::string& text);

}  // namespace kelvo::testing::crosscheck
