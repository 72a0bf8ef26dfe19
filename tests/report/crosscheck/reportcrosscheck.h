// The report's cross-check: read the text of a printed design report (the normalised text of its
// PDF, as the PDF checks record it) as an approver reads it, pond by pond and case by case, and say
// where one page disagrees with another. Each check runs on its own; a fault names the recording's
// pond and case, the quantity and both values. Standard library only.
#pragma once

#include <map>
#include <optional>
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
    // Sections: a lateral pond's table of the channel's level at each section, step by step
    enum class Kind { Routing, Outlets, Rain, Sections } kind = Kind::Routing;
    int caseNo = 1;
    std::string where;                          // "p.12" of its first row
    std::map<std::string, Printed> maxima;      // quantity → largest printed value
    std::map<std::string, Printed> last;        // quantity → the last row's value
    std::map<std::string, Printed> first;       // quantity → the first row's value
    double rainSum = 0;                         // ΣR of a rain table
    int rainRows = 0;                           // rows that print a rain value
    double rainPitch = 0;                       // minutes between rows that print a rain value (0: unknown)
    // The rows that print a rain, by their time (min): a row's R is the rain of the rain's
    // intervals that end after the row before it and by its own time (one interval's about the
    // peak, the sum of several away from it).
    std::map<double, Printed> rainAt;
    // A receiving pond's rain table adds the upstream ponds' inflow Qok to its basin's runoff Qo:
    // its Qi is the combined inflow Qc = Qo + Qok.
    bool combined = false;
    // The routing table's heading: the run ended with the pond empty ("池空迄") or cut with what
    // was left ("計算終了…残量"), the residues it names (quantity → value).
    bool saysEmpty = false, saysEnded = false;
    std::map<std::string, Printed> residues;
    // A lateral pond's tables keep every row (quantity → value; the sections' levels Hx1, Hx2 …),
    // and the rows that print fewer numbers than the table has headings.
    std::vector<std::map<std::string, Printed>> rows;
    std::vector<std::string> shortRows;
};

// A graph or diagram label "Qomax(2)=0.3739(m³/s)".
struct Label {
    std::string quantity;  // the table's quantity: Qi, Qo, H, F, V, R, Σq, Ho, Q, Qc (two-tank: Hc)
    std::string name;      // as printed: Qomax(2)
    int caseNo = 0;        // 0: the label names no case
    // Rmax's "(mm/10分)" or "(mm/0.1分)": the pitch in minutes as the label prints it (0 where an
    // older report printed a pitch under half a minute as whole minutes); none where it prints none
    std::optional<double> rainPitch;
    Printed value;
    std::string where;
};

// A facility as the conditions table lists it, or as its sketch draws it: sill and size.
struct Facility {
    std::string group;  // "" or the two-tank pond's tank: 流入槽 / 調節池
    int caseNo = 1, stage = 0;
    std::map<std::string, Printed> values;  // HL, BL, DL
    // A circle routed as its rectangle: the row under it, "(矩形換算)", the rectangle's HL, BL and DL.
    std::map<std::string, Printed> asRectangle;
    std::string where;
    // Two sketches drawn side by side (landscape paper): the right one's case and stage, and every
    // value the two draw, in the order the text gives them (which value is whose it does not say).
    int pairedCase = 0, pairedStage = 0;
    std::vector<std::pair<std::string, Printed>> drawn;
};

struct PeakRow {
    std::map<std::string, Printed> values;
    bool cutMark = false;     // "(1,450分)*"
    bool hasTime = false;
    std::string where;
};

// A row of a lateral pond's channel conditions table (sections given by dimensions): its number,
// name, bed width B and bed level Hd.
struct ChannelRow {
    int no = 0;
    std::string name;
    std::optional<Printed> B, Hd;
    std::string where;
    bool hdInNextPart = false;  // a table printed in parts: Hd stands in a later part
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
    std::vector<double> designBlocks;  // mm/hr, the base hydrograph's blocks In from n = 1 (its latest printing)
    double designBlockMinutes = 0;     // their length, min
    // the level the peak table's note says the pond empties to ("池底(10.017m)"); none when not printed
    std::optional<Printed> bottomLevel;
    // a lateral pond: the channel conditions table's rows, the values its section figures label
    // ("B", "Hd" for 河床敷高), and the section maxima's levels Hoi from No 1 on, with their section
    // numbers and the minutes toi they give
    std::vector<ChannelRow> channelRows;
    std::map<std::string, std::vector<Printed>> figureValues;
    std::string figureWhere;
    std::vector<Printed> sectionMaxima;
    std::vector<int> sectionMaximaNo;
    std::vector<Printed> sectionMaximaTime;
    std::string sectionMaximaWhere;
    // A tool report's results where its pages state them ("V1 = … = 5.252", the flow chart's
    // "(V1)5.252").
    std::vector<Label> stated;
    // Faults the reading itself finds, by the check that reports them: a peak table printed twice
    // with two rows for one case; a tool's table that does not follow its formula.
    std::map<std::string, std::vector<std::string>> readingFaults;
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
