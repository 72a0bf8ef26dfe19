// The report's cross-check (see reportcrosscheck.h).
#include "tests/report/crosscheck/reportcrosscheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace kelvo::testing::crosscheck {

namespace {

// ---- numbers -------------------------------------------------------------------------------

// Whether `token` is a printed number: an optional minus, digits (grouped by commas in threes, or
// not at all), an optional fraction. Read by hand: the cross-check reads every token of every row of
// a report of hundreds of pages.
bool IsPrintedNumber(const std::string& token)
{
    std::size_t i = 0;
    const std::size_t n = token.size();
    auto digit = [&](std::size_t k) { return k < n && token[k] >= '0' && token[k] <= '9'; };
    if (i < n && token[i] == '-') ++i;
    const std::size_t lead = i;
    while (digit(i)) ++i;
    if (i == lead) return false;
    if (i < n && token[i] == ',') {
        if (i - lead > 3) return false;
        while (i < n && token[i] == ',') {
            if (!(digit(i + 1) && digit(i + 2) && digit(i + 3))) return false;
            i += 4;
        }
        if (digit(i)) return false;
    }
    if (i < n && token[i] == '.') {
        const std::size_t fraction = ++i;
        while (digit(i)) ++i;
        if (i == fraction) return false;
    }
    return i == n;
}

std::optional<Printed> ParseNumber(const std::string& token)
{
    if (!IsPrintedNumber(token)) return std::nullopt;
    Printed p;
    p.text = token;
    std::string plain;
    for (char c : token)
        if (c != ',') plain += c;
    p.value = std::stod(plain);
    const auto dot = plain.find('.');
    p.decimals = dot == std::string::npos ? 0 : static_cast<int>(plain.size() - dot - 1);
    return p;
}

std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::istringstream in(line);
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

// The numbers of a table row: the marks a cell may carry ("Over", a bracketed figure beside the
// value) are dropped; `allNumbers` says whether every other token was a number.
std::vector<Printed> RowNumbers(std::string line, bool* allNumbers = nullptr)
{
    static const std::regex bracketed(R"(\([^()]*\))");
    static const std::regex over("Over");
    if (line.find('(') != std::string::npos) line = std::regex_replace(line, bracketed, " ");
    if (line.find("Over") != std::string::npos) line = std::regex_replace(line, over, " ");
    std::vector<Printed> numbers;
    bool all = true;
    for (const std::string& t : Tokens(line)) {
        if (auto p = ParseNumber(t)) numbers.push_back(*p);
        else all = false;
    }
    if (allNumbers) *allNumbers = all;
    return numbers;
}

// A recorded rain's date and clock ("2023.07.07 09:00") dropped from a row.
// Read by hand: a pattern's word boundaries are slow to match over every row of a long report.
std::string WithoutDates(const std::string& line)
{
    const std::size_t n = line.size();
    auto digit = [&](std::size_t k) { return k < n && line[k] >= '0' && line[k] <= '9'; };
    auto word = [&](std::size_t k) {
        const unsigned char c = static_cast<unsigned char>(line[k]);
        return c < 0x80 && (std::isalnum(c) || c == '_');
    };
    auto boundaryAfter = [&](std::size_t k) { return k >= n || !word(k); };
    auto digits = [&](std::size_t k, std::size_t count) {
        for (std::size_t j = 0; j < count; ++j)
            if (!digit(k + j)) return false;
        return true;
    };
    // the length of "yyyy.mm.dd" or "h:mm" / "hh:mm" (with ":ss" or not) at k, 0 where neither stands there
    auto dateAt = [&](std::size_t k) -> std::size_t {
        if (digits(k, 4) && k + 4 < n && line[k + 4] == '.' && digits(k + 5, 2) && k + 7 < n && line[k + 7] == '.' &&
            digits(k + 8, 2) && boundaryAfter(k + 10))
            return 10;
        for (std::size_t h = 2; h >= 1; --h) {
            if (!(digits(k, h) && k + h < n && line[k + h] == ':' && digits(k + h + 1, 2))) continue;
            // a clock may print its seconds ("02:50:00")
            if (k + h + 3 < n && line[k + h + 3] == ':' && digits(k + h + 4, 2) && boundaryAfter(k + h + 6)) return h + 6;
            if (boundaryAfter(k + h + 3)) return h + 3;
        }
        return 0;
    };
    std::string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n;) {
        if (digit(i) && (i == 0 || !word(i - 1)))
            if (const std::size_t len = dateAt(i)) {
                out += ' ';
                i += len;
                continue;
            }
        out += line[i++];
    }
    return out;
}

bool Same(const Printed& a, const Printed& b)
{
    const int dec = std::min(a.decimals, b.decimals);
    return std::fabs(a.value - b.value) <= 0.5 * std::pow(10.0, -dec) + 1e-9;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
// Whether a line can be a numbered heading ("3. 計算結果"): the cheap test before the pattern.
bool StartsWithDigit(const std::string& s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

std::string CaseName(int caseNo) { return "Case " + std::to_string(caseNo); }

// ---- reading -------------------------------------------------------------------------------

enum class Section { None, Cover, Conditions, LevelTable, Peak, LateralPeak, Evaluation, BaseHydro, Rain, Routing,
                     Outlets, Graph, Other, LateralChannel, LateralFigure, SectionMax, SectionLevels };

// The quantities a routing table's columns hold, from its heading.
// Whether a heading line of a lateral pond's routing table is that of its later part: the storage
// columns without the flows and levels.
bool LateralRoutingPart(const std::string& header)
{
    return (Contains(header, "V(m") || Contains(header, "F(m")) && !Contains(header, "Qi(") && !Contains(header, "H(m)");
}

std::vector<std::string> RoutingColumns(const std::string& header)
{
    // a two-tank pond's table: both tanks, or (too wide for the page) one tank's part
    const bool tank = Contains(header, "Qim("), pond = Contains(header, "Qic(");
    if (tank && pond) return {"No", "t", "Qi", "Qoc1", "Qo", "Hm", "Vm", "Qic", "Qoc", "Hc", "Fc", "Vc"};
    if (tank) return {"No", "t", "Qi", "Qoc1", "Qo", "Hm", "Vm"};
    if (pond && Contains(header, "Fc(")) return {"No", "t", "Qic", "Qoc", "Hc", "Fc", "Vc"};
    if (pond) return {"No", "t", "Qic", "Qoc", "Hc", "Vc"};
    // a lateral pond's table too wide for the page prints in parts, each with No and t: the part's
    // own columns
    if (Contains(header, "Ho(m)") || Contains(header, " Ho-part")) {
        std::vector<std::string> columns{"No", "t"};
        if (Contains(header, "Ho(m)")) columns.insert(columns.end(), {"Qi", "Qo", "Ho", "Hm", "Σq"});
        if (Contains(header, " Q(m")) columns.push_back("Q");
        if (Contains(header, "H(m)")) columns.push_back("H");
        if (Contains(header, "F(m")) columns.push_back("F");
        if (Contains(header, "V(m")) columns.push_back("V");
        return columns;
    }
    if (Contains(header, "Hr(m)")) return {"No", "t", "Qi", "Qo", "H", "Hr", "F", "V"};
    return {"No", "t", "Qi", "Qo", "H", "F", "V"};
}

// The quantity of a label's printed name.
std::string LabelQuantity(const std::string& name, bool twoTank)
{
    if (name == "Qimax" || name == "Qi") return "Qi";
    if (name == "Qomax" || name == "Qo") return "Qo";
    if (name == "Hmax" || name == "H") return twoTank ? "Hc" : "H";
    if (name == "Homax" || name == "Ho") return "Ho";
    if (name == "Σqmax" || name == "qmax") return "Σq";
    if (name == "Qmax") return "Q";
    if (name == "Vmax") return "V";
    if (name == "Fmax") return "F";
    if (name == "Rmax") return "R";
    if (name == "Qc") return "Qc";
    return {};
}

struct Reader {
    std::vector<Pond> ponds;
    std::size_t pond = 0;  // index into ponds
    Section section = Section::None;
    int page = 0;
    std::string group;                        // 流入槽 / 調節池 of a two-tank pond's part
    std::vector<std::string> routingColumns;
    std::optional<TimeTable> table;           // the time table being read
    std::size_t tablePond = 0;
    bool tableHasRows = false;
    std::vector<int> graphCases;              // the cases a graph's heading names
    int adoptedCase = 0;
    std::optional<int> lastPeakCase;
    bool peakInfiltration = false;
    double baseMinutes = 0;
    bool riverPart = false;                   // inside the river's own tables (read as the pond's "… 河川用")
    bool conditionsRows = false;              // inside the conditions table's rows
    std::optional<Facility> sketch;
    bool sketchAmbiguous = false;
    std::optional<std::size_t> pendingSize;   // a conditions row whose sizes stand on the next line
    bool pendingDepth = false;                // ... with its height among them
    int conditionsCase = 1;
    // which part of a lateral pond's channel conditions the rows below the last heading belong to:
    // the first part of the sections' table (each row a section), a later part of a table printed
    // in parts or the coordinates' table after a table of dimensions (rows of sections already
    // read), or a level table (a section's first row, then its levels)
    enum class ChannelPart { Sections, Later, Levels };
    ChannelPart channelPart = ChannelPart::Sections;
    // where the part's heading puts Hd: columns after the form (a first part), or the column after
    // the name (a later part); 0 where the heading has none (a first part: the form's own count)
    std::size_t hdAfterForm = 0, hdAfterName = 0;

    std::string where() const { return "p." + std::to_string(page); }
    Pond& current() { return ponds[pond]; }

    static constexpr std::string_view kRiver = " 河川用";

    void switchPond(std::string name)
    {
        // the river's rain and hydrograph tables are the river's, not the pond's
        if (riverPart && !name.ends_with(kRiver)) name += kRiver;
        if (!ponds.empty() && current().name == name) return;
        // a sketch ends where the next pond's part begins
        flushSketch();
        // one heading's table may go on for the next pond (the rain tables of a network's ponds)
        std::optional<TimeTable::Kind> goesOn;
        if (table && tableHasRows) {
            goesOn = table->kind;
            flushTable();
        } else if (table) {
            // a table none of whose rows was read goes on for the next pond, whose own heading
            // says again whether it adds the upstream ponds' inflow
            table->combined = false;
        }
        auto it = std::find_if(ponds.begin(), ponds.end(), [&](const Pond& p) { return p.name == name; });
        if (it == ponds.end()) {
            ponds.push_back(Pond{});
            ponds.back().name = name;
            it = ponds.end() - 1;
        }
        pond = static_cast<std::size_t>(it - ponds.begin());
        adoptedCase = 0;
        pendingSize.reset();
        if (goesOn) {
            table = TimeTable{};
            table->kind = *goesOn;
        }
    }

    void flushTable()
    {
        flushSketch();
        if (table && tableHasRows) {
            // the pitch is the least time between two rows that print a rain (the times are printed
            // to a tenth of a minute: a pitch under a minute keeps its fraction)
            const auto& at = table->rainAt;
            for (auto it = at.begin(); it != at.end() && std::next(it) != at.end(); ++it) {
                const double apart = std::next(it)->first - it->first;
                if (table->rainPitch == 0 || apart < table->rainPitch) table->rainPitch = apart;
            }
            ponds[tablePond].tables.push_back(*table);
        }
        table.reset();
        tableHasRows = false;
    }

    void flushSketch()
    {
        if (sketch && !sketchAmbiguous && (!sketch->values.empty() || !sketch->drawn.empty()))
            current().sketches.push_back(*sketch);
        sketch.reset();
        sketchAmbiguous = false;
    }

    void startTable(TimeTable::Kind kind, const std::string& line)
    {
        flushTable();
        table = TimeTable{};
        table->kind = kind;
        lateralRouting = false;
        rainFlows = 1;
        rainInflow = 0;
        rainUnitSum = false;
        rainCombined.reset();
        // a per-outlet table's columns are its own heading's, not those of the pond's before it
        outletsTwoTank = outletsInfiltration = outletsInfiltrationPart = false;
        outletsAfterTotal = 1;
        outletsTotalShown = true;
        headingFacts(line);
    }

    // A table's heading: its case and how the run ended.
    void headingFacts(const std::string& line)
    {
        if (!table || tableHasRows) return;
        static const std::regex caseNo(R"(Case No\.(\d+))");
        std::smatch m;
        if (std::regex_search(line, m, caseNo)) table->caseNo = std::stoi(m[1]);
        if (!Contains(line, "出力打切継続時刻")) return;
        table->saysEmpty = Contains(line, "池空迄");
        table->saysEnded = Contains(line, "計算終了");
        static const std::regex left(R"(池内残量\s*([\d,]+\.\d+)\s*m)");
        static const std::regex leftTwo(R"(流入槽\s*([\d,]+\.\d+)\s*·\s*調節池\s*([\d,]+\.\d+)\s*m)");
        if (std::regex_search(line, m, leftTwo)) {
            table->residues["Vm"] = *ParseNumber(m[1]);
            table->residues["Vc"] = *ParseNumber(m[2]);
        } else if (std::regex_search(line, m, left)) {
            table->residues["V"] = *ParseNumber(m[1]);
        }
    }

    void addValue(const std::string& quantity, const Printed& v)
    {
        auto& max = table->maxima;
        if (!max.count(quantity) || v.value > max[quantity].value) max[quantity] = v;
        table->last[quantity] = v;
        table->first.emplace(quantity, v);
    }

    void beginRows()
    {
        if (!tableHasRows) {
            tableHasRows = true;
            tablePond = pond;
            table->where = where();
        }
    }

    void readLabels(const std::string& line, bool asPeaks)
    {
        static const std::regex label(
            R"((^|[^A-Za-z+)])(Qimax|Qomax|Σqmax|qmax|Homax|Hmax|Vmax|Fmax|Rmax|Qmax|Qi|Qo|Qc|Ho|H)(\((\d+)\))?=(-?\d[\d,]*(\.\d+)?)(\(mm/(\d+(?:\.\d+)?)分\))?)");
        for (auto it = std::sregex_iterator(line.begin(), line.end(), label); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            Label l;
            l.name = m[2].str() + m[3].str();
            l.quantity = LabelQuantity(m[2], current().twoTank);
            if (l.quantity.empty()) continue;
            l.caseNo = m[4].matched ? std::stoi(m[4]) : 0;
            l.value = *ParseNumber(m[5]);
            if (m[8].matched) l.rainPitch = std::stod(m[8]);
            l.where = where();
            if (asPeaks) {
                current().peaks[1].values[l.quantity] = l.value;
                current().peaks[1].where = where();
            } else {
                if (l.caseNo == 0 && graphCases.size() == 1) l.caseNo = graphCases.front();
                if (l.caseNo == 0 && adoptedCase > 0 && section == Section::Evaluation) l.caseNo = adoptedCase;
                current().labels.push_back(l);
            }
        }
    }

    Section heading(const std::string& line) const
    {
        if (Contains(line, "【タイトル】")) return Section::Cover;
        static const std::regex conditions(R"(^\d+\. ?計算条件)"), lateralPeak(R"(^\d+\. ?計算結果$)"),
            numbered(R"(^\d+\. ?[^\d\s.,])");
        if (Contains(line, "計算条件") && StartsWithDigit(line) && std::regex_search(line, conditions))
            return Section::Conditions;
        if (Contains(line, "(4)池の水位・容量")) return Section::LevelTable;
        if (Contains(line, "計算結果(仮定断面ごとの各項目最大値)")) return Section::Peak;
        if (Contains(line, "計算結果") && StartsWithDigit(line) && std::regex_search(line, lateralPeak))
            return Section::LateralPeak;
        if (Contains(line, "(2)河道各断面の計算最大水位")) return Section::SectionMax;
        if (Contains(line, "流出抑制評価")) return Section::Evaluation;
        if (Contains(line, "○基本ハイドロ")) return Section::BaseHydro;
        if (Contains(line, "○時間・雨量・降雨強度・流出量") || (riverPart && Contains(line, "○河川用の時間・雨量・降雨強度・流出量")))
            return Section::Rain;
        if (riverPart && Contains(line, "○河川用の基本ハイドロ")) return Section::BaseHydro;
        // (a graph's heading; "ハイドログラフ" is the hydrograph a text speaks of)
        if (Contains(line, "グラフ") && !Contains(line, "ハイドログラフ")) return Section::Graph;
        if (Contains(line, "洪水調節計算結果")) return Section::Routing;
        if (Contains(line, "計算時刻における各放流施設")) return Section::Outlets;
        if (Contains(line, "上流池からの流入量")) return Section::Other;
        if (Contains(line, "計算時間ごとの各河道断面水位")) return Section::SectionLevels;
        if (StartsWithDigit(line) && std::regex_search(line, numbered)) return Section::Other;
        return Section::None;
    }

    void read(const std::string& line)
    {
        static const std::regex pageMark(R"(^\[page (\d+)\]$)");
        static const std::regex pondMark(R"((\d+)段目(\d+)\s*(?:\(最終池\))?\s*\(([^()]+\.dat)\))");
        static const std::regex fileMark(R"(【データファイル名】\s*(\S+))");
        std::smatch m;
        if (std::regex_match(line, m, pageMark)) {
            page = std::stoi(m[1]);
            return;
        }
        if (Contains(line, "【データファイル名】") && std::regex_search(line, m, fileMark)) switchPond(m[1]);
        const auto marks = Contains(line, "段目") ? std::distance(std::sregex_iterator(line.begin(), line.end(), pondMark),
                                                                 std::sregex_iterator())
                                                   : 0;
        if (marks == 1 && std::regex_search(line, m, pondMark)) {
            switchPond(m[3]);
            peakPair.reset();
        }
        if (marks == 2 && section == Section::Peak) {
            // landscape paper prints two ponds' peak tables side by side
            std::vector<std::size_t> two;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), pondMark); it != std::sregex_iterator(); ++it) {
                const std::size_t was = pond;
                switchPond((*it)[3]);
                two.push_back(pond);
                pond = was;
            }
            peakPair = PeakPair{two[0], two[1], {}, {}};
            return;
        }
        if (ponds.empty()) switchPond("(report)");
        if (page == 1 && Contains(line, "簡便法による")) simplified = true;
        if (simplified) readStated(line);
        readProbability(line);
        readNotations(line);

        // the river's own rain and hydrograph tables are the river's, not the pond's
        static const std::regex numbered(R"(^\d+\. ?[^\d\s.,])");
        if (StartsWithDigit(line) && std::regex_search(line, numbered) && riverPart != Contains(line, "河川用")) {
            riverPart = !riverPart;
            std::string name = current().name;
            if (name.ends_with(kRiver)) name.resize(name.size() - kRiver.size());
            switchPond(name);
        }
        if (const Section s = heading(line); s != Section::None) {
            if (s != Section::Routing && s != Section::Outlets && s != Section::Rain) flushTable();
            if (s == Section::SectionLevels) startTable(TimeTable::Kind::Sections, line);
            section = s;
            if (s == Section::Conditions) {
                group.clear();
                conditionsRows = false;
                conditionsCase = 1;
            }
            if (s == Section::LevelTable) group.clear();
            if (s == Section::Graph) graphCases.clear();
            if (s == Section::BaseHydro) baseMinutes = 0;
            peakPair.reset();
            if (s == Section::Peak) {
                lastPeakCase.reset();
                peakInfiltration = false;
            }
            if (s == Section::Routing) routingInfiltration = false;
            if (s == Section::LateralPeak) current().lateral = true;
            if (s == Section::Routing) startTable(TimeTable::Kind::Routing, line);
            if (s == Section::Outlets) startTable(TimeTable::Kind::Outlets, line);
            if (s == Section::Rain) startTable(TimeTable::Kind::Rain, line);
            return;
        }
        if (line == "(流入槽)" || line == "(調節池)") {
            flushSketch();
            group = line.substr(1, line.size() - 2);
            current().twoTank = true;
            return;
        }
        // a lateral pond's channel conditions: the sections' table, then the figures of the weir's
        // two ends, then the conditions go on
        if (section == Section::Conditions && Contains(line, "○計算断面諸元")) {
            section = Section::LateralChannel;
            channelPart = ChannelPart::Sections;
            return;
        }
        if (section == Section::LateralChannel && Contains(line, "河道断面(")) {
            section = Section::LateralFigure;
            current().figureWhere = where();
            return;
        }
        if ((section == Section::LateralChannel || section == Section::LateralFigure) && Contains(line, "○")) {
            section = Section::Conditions;
            return;
        }
        switch (section) {
        case Section::LateralChannel: readChannelRow(line); break;
        case Section::LateralFigure: readFigure(line); break;
        case Section::Conditions: readConditions(line); break;
        case Section::Peak:
            if (!peakPair) readBottomLevel(line);
            peakPair ? readPeakPair(line) : readPeak(line);
            break;
        case Section::LateralPeak: readLabels(line, true); break;
        case Section::SectionMax: readSectionMax(line); break;
        case Section::SectionLevels: readSectionLevels(line); break;
        case Section::Evaluation:
        case Section::Graph: {
            static const std::regex graphCase(R"(Case\((\d+)\))");
            for (auto it = std::sregex_iterator(line.begin(), line.end(), graphCase); it != std::sregex_iterator(); ++it)
                graphCases.push_back(std::stoi((*it)[1]));
            readLabels(line, false);
            break;
        }
        case Section::BaseHydro: readBaseHydro(line); break;
        case Section::Rain: readRain(line); break;
        case Section::Routing: readRouting(line); break;
        case Section::Outlets: readOutlets(line); break;
        default: break;
        }
    }

    // The notations the report prints one way everywhere: openings □BL×DL and φD, the overflow's
    // peak Σqmax, the units m2 and m3 (raised), minutes as 分.
    void readNotations(const std::string& line)
    {
        struct Other {
            std::regex pattern;
            const char* what;
            int part;                       // the sub-match that is the text
            std::vector<const char*> needs;  // texts of which the line holds one where the pattern can match
        };
        static const std::vector<Other> kOther = {
            {std::regex(R"((ロ|ﾛ) ?\d+\.\d+\*\d+\.\d+)"), "opening", 0, {"ロ", "ﾛ"}},
            {std::regex(R"((^|[\s)])(o\d+\.\d{3})\b)"), "opening", 2,
             {"o0", "o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9"}},
            {std::regex(R"((^|[^Σ])(qmax=))"), "symbol", 2, {"qmax="}},
            {std::regex("㎡|㎥|m²|m³"), "unit", 0, {"㎡", "㎥", "m²", "m³"}},
            {std::regex(R"(\( *\d+ min\))"), "unit", 0, {" min)"}},
        };
        for (const Other& o : kOther) {
            if (std::none_of(o.needs.begin(), o.needs.end(), [&](const char* t) { return Contains(line, t); }))
                continue;
            std::smatch m;
            if (std::regex_search(line, m, o.pattern))
                current().notations.push_back(where() + " " + o.what + " " + m.str(o.part));
        }
    }

    void readConditions(const std::string& line)
    {
        static const std::regex sketchMark(R"(No(\d+)-(\d+)段目)");
        const auto sketches = std::distance(std::sregex_iterator(line.begin(), line.end(), sketchMark), std::sregex_iterator());
        std::smatch m;
        if (sketches > 0) {
            flushSketch();
            conditionsRows = false;
            pendingSize.reset();
            std::regex_search(line, m, sketchMark);
            sketch = Facility{};
            sketch->group = group;
            sketch->caseNo = std::stoi(m[1]);
            sketch->stage = std::stoi(m[2]);
            sketch->where = where();
            if (sketches == 2) {
                const std::string rest = m.suffix();
                std::regex_search(rest, m, sketchMark);
                sketch->pairedCase = std::stoi(m[1]);
                sketch->pairedStage = std::stoi(m[2]);
            }
            sketchAmbiguous = sketches > 2;
            return;
        }
        if (Contains(line, "Case 段目 放流施設名")) {
            // each pond's table starts at case 1, whose rows print no number when the pond has one
            // case (the case of the pond before stayed on its rows); the sluice gate formula's table
            // of the conduits lists the facilities as entered (a circle at its own sill, with no
            // rectangle under it): it is not the conditions table
            conditionsRows = !Contains(line, "流入損失");
            conditionsCase = 1;
            return;
        }
        if (sketch) {
            static const std::regex value(R"((^|[^A-Za-z])(敷高HL|BL|DL)=(\d[\d,]*\.\d+)\(m\))");
            for (auto it = std::sregex_iterator(line.begin(), line.end(), value); it != std::sregex_iterator(); ++it) {
                const std::string q = (*it)[2] == "敷高HL" ? "HL" : (*it)[2].str();
                if (sketch->pairedStage > 0) sketch->drawn.emplace_back(q, *ParseNumber((*it)[3]));
                else sketch->values[q] = *ParseNumber((*it)[3]);
            }
            return;
        }
        if (!conditionsRows) return;
        if (pendingSize) {
            // the sizes of a row printed under their own headings
            const auto numbers = RowNumbers(line);
            Facility& f = current().conditions[*pendingSize];
            if (!numbers.empty()) f.values["BL"] = numbers[0];
            if (pendingDepth && numbers.size() >= 2) f.values["DL"] = numbers[1];
            pendingSize.reset();
            return;
        }
        std::vector<std::string> tokens = Tokens(line);
        std::size_t i = 0;
        std::string rowGroup = group;
        if (i < tokens.size() && (tokens[i] == "流入槽" || tokens[i] == "調節池")) {
            rowGroup = group = tokens[i++];
            current().twoTank = true;
        }
        if (i + 1 < tokens.size() && tokens[i] == "No" && ParseNumber(tokens[i + 1])) {
            conditionsCase = static_cast<int>(ParseNumber(tokens[i + 1])->value);
            i += 2;
        }
        static const std::regex size(R"(^(\d[\d,]*\.\d+)×(\d[\d,]*\.\d+)$)");
        if (i + 1 < tokens.size() && tokens[i] == "(矩形換算)" && !current().conditions.empty()) {
            // the rectangle a circle is routed as, under the circle's row
            Facility& f = current().conditions.back();
            if (const auto sill = ParseNumber(tokens[i + 1]); sill && sill->decimals > 0) f.asRectangle["HL"] = *sill;
            for (std::size_t k = i + 2; k < tokens.size(); ++k)
                if (std::regex_match(tokens[k], m, size)) {
                    f.asRectangle["BL"] = *ParseNumber(m[1]);
                    f.asRectangle["DL"] = *ParseNumber(m[2]);
                }
            return;
        }
        if (i + 2 >= tokens.size()) return;
        const auto stage = ParseNumber(tokens[i]);
        const auto sill = ParseNumber(tokens[i + 2]);
        if (!stage || stage->decimals != 0 || !sill || sill->decimals == 0) return;
        Facility f;
        f.group = rowGroup;
        f.caseNo = conditionsCase;
        f.stage = static_cast<int>(stage->value);
        f.values["HL"] = *sill;
        f.where = where();
        bool sized = false;
        for (std::size_t k = i + 3; k < tokens.size(); ++k)
            if (std::regex_match(tokens[k], m, size)) {
                f.values["BL"] = *ParseNumber(m[1]);
                f.values["DL"] = *ParseNumber(m[2]);
                sized = true;
                break;
            }
        current().conditions.push_back(f);
        // a row whose sizes stand under their own headings gives them on the next line
        if (!sized && (Contains(line, "幅BL(m)") || Contains(line, "堰幅L(m)"))) {
            pendingSize = current().conditions.size() - 1;
            pendingDepth = Contains(line, "高さDL(m)");
        }
    }

    // ---- the tool reports

    bool simplified = false, reference = false;
    std::string statedPending;  // "この時の必要調節容量(V1)は、": its value stands on a later "= …" line

    void state(const std::string& symbol, const std::string& number)
    {
        Label l;
        l.quantity = l.name = symbol;
        l.value = *ParseNumber(number);
        l.where = where();
        current().stated.push_back(l);
    }

    // The simplified method's volumes and infiltration as its formula lines and its flow chart
    // state them; the reference calculation without facilities ("(参考)") is another case.
    void readStated(const std::string& line)
    {
        static const std::regex numberedHeading(R"(^(\(\d+\)|\d+[.)])\s*[^\d\s.,])");
        if (std::regex_search(line, numberedHeading)) reference = Contains(line, "(参考)");
        if (reference) return;
        static const std::string symbols = "(Vcr|Vcs|Vc|Vi|V1|V2|V|Ir|Fc)";
        static const std::regex pending("\\(" + symbols + "\\)は");
        static const std::regex result(R"(^=\s*(-?\d[\d,]*\.\d+)\s*\(m)");
        static const std::regex chain("^" + symbols + "\\s*=.*=\\s*(-?\\d[\\d,]*\\.\\d+)\\s*\\(m");
        static const std::regex inline_("(^|[^A-Za-z0-9])" + symbols + "\\s*=\\s*(-?\\d[\\d,]*\\.\\d+|\\d[\\d,]*)\\s*\\(m");
        static const std::regex chart("\\(" + symbols + "\\)(-?\\d[\\d,]*\\.\\d+)");
        std::smatch m;
        if (std::regex_search(line, m, pending)) statedPending = m[1];
        if (!statedPending.empty() && std::regex_search(line, m, result)) {
            state(statedPending, m[1]);
            statedPending.clear();
            return;
        }
        if (std::regex_search(line, m, chain)) {
            state(m[1], m[2]);
            return;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), inline_); it != std::sregex_iterator(); ++it)
            state((*it)[2], (*it)[3]);
        for (auto it = std::sregex_iterator(line.begin(), line.end(), chart); it != std::sregex_iterator(); ++it)
            state((*it)[1], (*it)[2]);
    }

    // The probability report's tables of probable rainfalls (one or two to a line) and the formulas
    // printed under them: the Gumbel column follows X = a + b·Y with Y = −ln(−ln(1 − 1/T)); the
    // Iwai formulas' constants are the bounds printed beside them.
    std::vector<std::vector<std::vector<Printed>>> probabilityRows;  // table → rows
    int probabilityMethods = 0, gumbelColumn = -1;
    std::vector<Printed> lowerBounds, upperBounds;

    void readProbability(const std::string& line)
    {
        if (Contains(line, "確率年 ") && Contains(line, "法")) {
            const auto tokens = Tokens(line);
            const auto groups = std::count(tokens.begin(), tokens.end(), "確率年");
            probabilityMethods = groups > 0 ? static_cast<int>(tokens.size() / static_cast<std::size_t>(groups)) - 1 : 0;
            gumbelColumn = -1;
            for (int k = 0; k < probabilityMethods; ++k)
                if (tokens[static_cast<std::size_t>(k + 1)] == "ガンベル法") gumbelColumn = k;
            probabilityRows.assign(static_cast<std::size_t>(groups), {});
            lowerBounds.clear();
            upperBounds.clear();
            return;
        }
        if (probabilityRows.empty() || probabilityMethods <= 0) return;
        bool all = false;
        const auto numbers = RowNumbers(line, &all);
        const std::size_t width = static_cast<std::size_t>(probabilityMethods) + 1;
        if (all && !numbers.empty() && numbers.size() % width == 0 && numbers.size() / width <= probabilityRows.size() &&
            numbers[0].decimals == 0) {
            for (std::size_t g = 0; g * width < numbers.size(); ++g)
                probabilityRows[g].emplace_back(numbers.begin() + static_cast<std::ptrdiff_t>(g * width),
                                                numbers.begin() + static_cast<std::ptrdiff_t>((g + 1) * width));
            return;
        }
        static const std::regex gumbel(R"(ガンベルの基本推定式 X=(-?\d+\.\d+)\+(\d+\.\d+)·Y)");
        std::size_t g = 0;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), gumbel); it != std::sregex_iterator(); ++it, ++g)
            if (g < probabilityRows.size() && gumbelColumn >= 0) checkGumbel(probabilityRows[g], *ParseNumber((*it)[1]), *ParseNumber((*it)[2]));
        static const std::regex lower(R"(LOG\(X-(\d+\.\d+)\))"), lowerBound(R"(下限値 B=\s*(-?\d+\.\d+))");
        static const std::regex upper(R"(\((\d+\.\d+)-X\))"), upperBound(R"(上限値 Go=\s*(-?\d+\.\d+))");
        bounds(line, lower, lowerBound, lowerBounds, "Iwai (one-sided) formula's X-", "下限値 B");
        bounds(line, upper, upperBound, upperBounds, "Iwai (two-sided) formula's -X", "上限値 Go");
    }

    void bounds(const std::string& line, const std::regex& inFormula, const std::regex& printed, std::vector<Printed>& formulas,
                const char* formulaName, const char* boundName)
    {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), inFormula); it != std::sregex_iterator(); ++it)
            formulas.push_back(*ParseNumber((*it)[1]));
        std::size_t g = 0;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), printed); it != std::sregex_iterator(); ++it, ++g) {
            const Printed bound = *ParseNumber((*it)[1]);
            if (g < formulas.size() && !Same(formulas[g], bound))
                current().readingFaults["tool-values"].push_back("probability table " + where() + ": the " + formulaName + formulas[g].text +
                                                  " ≠ " + boundName + "=" + bound.text);
        }
        if (g > 0) formulas.clear();
    }

    void checkGumbel(const std::vector<std::vector<Printed>>& rows, const Printed& a, const Printed& b)
    {
        for (const auto& row : rows) {
            const double t = row[0].value;
            if (t <= 1) continue;
            const double y = -std::log(-std::log(1 - 1 / t));
            const Printed& x = row[static_cast<std::size_t>(gumbelColumn) + 1];
            // the formula's coefficients are rounded as printed
            const double tolerance = 0.5 * std::pow(10.0, -a.decimals) + 0.5 * std::pow(10.0, -b.decimals) * std::fabs(y) +
                                     0.5 * std::pow(10.0, -x.decimals) + 1e-9;
            const double expected = a.value + b.value * y;
            if (std::fabs(expected - x.value) > tolerance) {
                char text[200];
                std::snprintf(text, sizeof text, "probability table %s: T %s Gumbel %s ≠ %s+%s·Y = %.3f", where().c_str(),
                              row[0].text.c_str(), x.text.c_str(), a.text.c_str(), b.text.c_str(), expected);
                current().readingFaults["tool-values"].push_back(text);
            }
        }
    }

    // "6 越流堰下流端 10.000 1/500.0 0.0300 単断面 3.500 0.500 0.500 3.000 3.000 100.020 101.500": B
    // follows the form, Hd the five (a compound section: nine) dimensions; a row without a name
    // has none, a coordinate row no dimensions. Each heading says which rows follow: a heading
    // with the slope ir heads the sections (a table's first part, again on each page); one without
    // it a later part of a table printed in parts (each with No and name), whose rows carry on the
    // sections read, or the coordinates of a table of dimensions, the same sections again; one with
    // the level number a level table, a section's row with its name, distance and roughness, then
    // rows of a level and a width alone.
    void readChannelRow(const std::string& line)
    {
        const std::vector<std::string> tokens = Tokens(line);
        if (Contains(line, "断面名称")) {
            channelPart = Contains(line, "水位No")       ? ChannelPart::Levels
                          : Contains(line, "河床勾配ir") ? ChannelPart::Sections
                                                         : ChannelPart::Later;
            const auto column = [&](const char* head) {
                return std::find_if(tokens.begin(), tokens.end(), [&](const std::string& t) { return Contains(t, head); });
            };
            const auto hd = column("河床高Hd"), form = column("断面形状"), name = column("断面名称");
            hdAfterForm = hd != tokens.end() && form < hd ? static_cast<std::size_t>(hd - form) : 0;
            hdAfterName = hd != tokens.end() && name < hd ? static_cast<std::size_t>(hd - name) : 0;
            return;
        }
        if (tokens.size() < 3) return;
        const auto no = ParseNumber(tokens[0]);
        if (!no || no->decimals != 0) return;
        ChannelRow row;
        row.no = static_cast<int>(no->value);
        row.where = where();
        std::size_t i = 1;
        if (!ParseNumber(tokens[1])) row.name = tokens[i++];
        std::vector<ChannelRow>& rows = current().channelRows;
        // a level table's level rows: the level's number, the level HS, the width BB (and the
        // perimeter SS), all numbers, fewer than a section's first row holds
        constexpr std::size_t kLevelRowTokens = 4;
        if (channelPart == ChannelPart::Levels && row.name.empty() && tokens.size() <= kLevelRowTokens) return;
        if (channelPart == ChannelPart::Later) {
            const auto first = std::find_if(rows.rbegin(), rows.rend(), [&](const ChannelRow& r) { return r.no == row.no; });
            // a row of no section read before is read as a section, for the checks to name
            if (first != rows.rend()) {
                if (first->hdInNextPart && hdAfterName > 0 && i + hdAfterName - 1 < tokens.size()) {
                    first->Hd = ParseNumber(tokens[i + hdAfterName - 1]);
                    first->hdInNextPart = false;
                }
                return;
            }
        }
        const auto form = std::find_if(tokens.begin() + static_cast<long>(i), tokens.end(),
                                       [](const std::string& t) { return t == "単断面" || t == "複断面"; });
        if (form != tokens.end()) {
            const std::size_t f = static_cast<std::size_t>(form - tokens.begin());
            const std::size_t hd = f + (hdAfterForm > 0 ? hdAfterForm : *form == "複断面" ? 10 : 6);
            if (f + 1 < tokens.size()) row.B = ParseNumber(tokens[f + 1]);
            if (hd < tokens.size()) row.Hd = ParseNumber(tokens[hd]);
            else row.hdInNextPart = true;
        }
        rows.push_back(row);
    }

    void readFigure(const std::string& line)
    {
        static const std::regex value(R"((^|[^A-Za-z])(B|河床敷高)=(\d[\d,]*\.\d+))");
        for (auto it = std::sregex_iterator(line.begin(), line.end(), value); it != std::sregex_iterator(); ++it)
            current().figureValues[(*it)[2] == "B" ? "B" : "Hd"].push_back(*ParseNumber((*it)[3]));
    }

    // rows "No Lr Hoi toi", blocks side by side on one line
    void readSectionMax(const std::string& line)
    {
        bool all = false;
        const auto numbers = RowNumbers(line, &all);
        if (!all || numbers.empty() || numbers.size() % 4 != 0) return;
        for (std::size_t k = 0; k < numbers.size(); k += 4)
            if (numbers[k].decimals != 0 || numbers[k + 2].decimals == 0) return;
        if (current().sectionMaxima.empty()) current().sectionMaximaWhere = where();
        for (std::size_t k = 0; k < numbers.size(); k += 4) {
            current().sectionMaxima.push_back(numbers[k + 2]);
            current().sectionMaximaNo.push_back(static_cast<int>(numbers[k].value));
            current().sectionMaximaTime.push_back(numbers[k + 3]);
        }
    }

    // The sections' levels step by step: No, t, Qi, Qo, Σq, V and the levels Hx of the sections from
    // downstream, which go on over the next lines.
    void readSectionLevels(const std::string& line)
    {
        if (!table) return;
        bool all = false;
        const auto numbers = RowNumbers(line, &all);
        if (!all || numbers.empty()) return;
        const bool starts = numbers.size() >= 6 && numbers[0].decimals == 0 && numbers[1].decimals == 0 && numbers[2].decimals == 4;
        if (starts) {
            beginRows();
            table->rows.emplace_back();
            const char* names[] = {"No", "t", "Qi", "Qo", "Σq", "V"};
            for (std::size_t k = 0; k < 6; ++k) {
                table->rows.back()[names[k]] = numbers[k];
                if (k > 0) addValue(names[k], numbers[k]);
            }
            sectionLevels(std::vector<Printed>(numbers.begin() + 6, numbers.end()));
        } else if (tableHasRows && !table->rows.empty() &&
                   std::all_of(numbers.begin(), numbers.end(), [](const Printed& n) { return n.decimals == 3; })) {
            sectionLevels(numbers);
        }
    }

    void sectionLevels(const std::vector<Printed>& levels)
    {
        auto& row = table->rows.back();
        for (const Printed& h : levels) {
            int k = 1;
            while (row.count("Hx" + std::to_string(k))) ++k;
            const std::string name = "Hx" + std::to_string(k);
            row[name] = h;
            addValue(name, h);
            if (k == 1) {
                row["Ho"] = h;
                addValue("Ho", h);
            }
            if (!row.count("Hm") || h.value > row["Hm"].value) row["Hm"] = h;
        }
    }

    // Two ponds' peak tables side by side: a line that holds both halves (two rows "No n …", two
    // times) is read half by half; a line with one half does not say whose it is.
    struct PeakPair {
        std::size_t left, right;
        std::optional<int> leftCase, rightCase;
    };
    std::optional<PeakPair> peakPair;

    void readPeakPair(const std::string& line)
    {
        static const std::regex rowStart(R"((^|\s)No \d+ )"), time(R"(\(([\d,]+)分\)(\*)?)");
        std::vector<std::size_t> starts;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), rowStart); it != std::sregex_iterator(); ++it)
            starts.push_back(static_cast<std::size_t>(it->position() + it->length(1)));
        std::vector<std::string> halves;
        if (starts.size() == 2) {
            halves = {line.substr(0, starts[1]), line.substr(starts[1])};
        } else {
            for (auto it = std::sregex_iterator(line.begin(), line.end(), time); it != std::sregex_iterator(); ++it)
                halves.push_back(it->str());
            if (halves.size() != 2) {
                peakPair->leftCase.reset();
                peakPair->rightCase.reset();
                return;
            }
        }
        const std::size_t was = pond;
        const std::optional<int> before = lastPeakCase;
        for (int side = 0; side < 2; ++side) {
            pond = side == 0 ? peakPair->left : peakPair->right;
            std::optional<int>& sideCase = side == 0 ? peakPair->leftCase : peakPair->rightCase;
            lastPeakCase = sideCase;
            readPeak(halves[static_cast<std::size_t>(side)]);
            sideCase = lastPeakCase;
        }
        pond = was;
        lastPeakCase = before;
    }

    // The note over a pond's peak table: "():降雨開始～池底(10.017m)迄の時間(分)".
    void readBottomLevel(const std::string& line)
    {
        static const std::regex bottom(R"(池底\((\d[\d,]*\.\d+)m\)迄)");
        std::smatch m;
        if (std::regex_search(line, m, bottom)) current().bottomLevel = ParseNumber(m[1]);
    }

    void readPeak(const std::string& line)
    {
        static const std::regex time(R"(\(([\d,]+)分\)(\*)?)");
        std::smatch m;
        if (std::regex_search(line, m, time) && lastPeakCase) {
            PeakRow& row = current().peaks[*lastPeakCase];
            row.hasTime = true;
            row.cutMark = m[2].matched;
            lastPeakCase.reset();
            return;
        }
        std::vector<std::string> tokens = Tokens(line);
        if (!tokens.empty() && tokens[0] == "採用Case") {
            lastPeakCase.reset();
            return;
        }
        if (tokens.size() == 2 && tokens[0] == "No" && ParseNumber(tokens[1])) {
            adoptedCase = static_cast<int>(ParseNumber(tokens[1])->value);
            return;
        }
        int caseNo = 1;
        std::string rest = line;
        static const std::regex caseRow(R"(^No (\d+) (.*)$)");
        const bool ofACase = std::regex_match(line, m, caseRow);
        if (ofACase) {
            caseNo = std::stoi(m[1]);
            rest = m[2];
        }
        // each pond's table says in its heading whether it has the pond's infiltration column
        if (Contains(line, "仮定断面")) peakInfiltration = Contains(line, "池内浸透量");
        if (peakInfiltration) {
            // Qi, Qo, the infiltration, H, F, the pond's storage, "貯 留 量", the storage with the facilities'
            static const std::regex words("[^0-9., -]+");
            rest = std::regex_replace(rest, words, " ");
        }
        bool all = false;
        const auto numbers = RowNumbers(rest, &all);
        if (!all || std::any_of(numbers.begin(), numbers.end(), [](const Printed& n) { return n.decimals == 0; })) return;
        std::vector<std::string> names;
        // (a pond whose level table gives volumes prints no area: its rows one number shorter)
        if (peakInfiltration && numbers.size() == 7) names = {"Qi", "Qo", "Qsin", "H", "F", "Vpond", "V"};
        else if (peakInfiltration && numbers.size() == 5) names = {"Qi", "Qo", "Qsin", "H", "V"};
        else if (numbers.size() == 5) names = {"Qi", "Qo", "H", "F", "V"};
        else if (ofACase && !peakInfiltration && numbers.size() == 4) names = {"Qi", "Qo", "H", "V"};
        else if (numbers.size() == 9) names = {"Qi", "Qo", "Hm", "Fm", "Vm", "Hc", "Fc", "Vc", "Vt"};
        else return;
        if (numbers.size() == 9) current().twoTank = true;
        PeakRow& row = current().peaks[caseNo];
        for (std::size_t k = 0; k < names.size(); ++k) {
            const auto was = row.values.find(names[k]);
            if (was != row.values.end() && !Same(was->second, numbers[k]))
                current().readingFaults["peak-tables-agree"].push_back(
                    "peak table " + where() + " " + CaseName(caseNo) + ": " + names[k] + " " + numbers[k].text + " ≠ " + row.where +
                    " " + was->second.text);
            row.values[names[k]] = numbers[k];
        }
        row.where = where();
        lastPeakCase = caseNo;
    }

    void readBaseHydro(const std::string& line)
    {
        bool all = false;
        const auto numbers = RowNumbers(WithoutDates(line), &all);
        if (!all) return;
        if (!numbers.empty() && numbers.size() % 6 == 0 && numbers[0].decimals == 0) {
            // entries of n, t, r (mm/hr over t), n·r, In, Q: the design rain is r over the latest t
            // (of this printing of the block: a network's report prints a pond's block more than once)
            for (std::size_t k = 0; k < numbers.size(); k += 6) {
                if (numbers[k].value == 1) {
                    baseMinutes = 0;
                    current().designBlocks.clear();
                    current().designBlockMinutes = numbers[k + 1].value;
                }
                if (numbers[k + 1].value >= baseMinutes) {
                    baseMinutes = numbers[k + 1].value;
                    current().designRain = numbers[k + 2].value * numbers[k + 1].value / 60.0;
                    current().designRainWhere = where();
                    current().designBlocks.push_back(numbers[k + 4].value);
                }
            }
        } else if (numbers.size() == 2 && numbers[0].decimals == 0 && Contains(line, ":")) {
            // rows No, date and time, R: the design rain is their sum, from row 1 of this printing on
            if (current().designRain < 0 || numbers[0].value == 1) current().designRain = 0;
            current().designRain += numbers[1].value;
            current().designRainWhere = where();
        }
    }

    // The rain table's columns, from its headings: the flows after the rain (the own basin's Qo,
    // then where printed the infiltration Qs, the upstream inflow Qok, the pond's inflow Qc and the
    // river's Qor), which of them is the pond's inflow (Qc where printed, else Qo), and whether a
    // unit hydrograph's "{ }の計" stands before them on every row.
    int rainFlows = 1, rainInflow = 0;
    bool rainUnitSum = false;
    // a receiving pond's rain table: where its own basin's Qo and the upstream Qok stand among the flows
    struct CombinedColumns {
        std::size_t qo, qok;
    };
    std::optional<CombinedColumns> rainCombined;

    void rainHeading(const std::string& line)
    {
        if (Contains(line, "{ }の計")) rainUnitSum = true;
        if (!Contains(line, "(分)") || !Contains(line, "R(mm)")) return;
        static const std::regex rain(R"(R\(mm\))");
        static const std::regex flow(R"((^|[^A-Za-z])(Qo|Qs|Qok|Qor)\(m|Qc=)");
        const auto blocks = std::distance(std::sregex_iterator(line.begin(), line.end(), rain), std::sregex_iterator());
        std::vector<std::string> flows;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), flow); it != std::sregex_iterator(); ++it)
            flows.push_back((*it)[2].matched ? (*it)[2].str() : "Qc");
        if (blocks < 1 || flows.empty() || flows.size() % static_cast<std::size_t>(blocks) != 0) return;
        flows.resize(flows.size() / static_cast<std::size_t>(blocks));
        rainFlows = static_cast<int>(flows.size());
        const auto inflow = std::find(flows.begin(), flows.end(), "Qc");
        rainInflow = inflow != flows.end() ? static_cast<int>(inflow - flows.begin()) : 0;
        const auto qo = std::find(flows.begin(), flows.end(), "Qo"), qok = std::find(flows.begin(), flows.end(), "Qok");
        rainCombined.reset();
        if (inflow != flows.end() && qo != flows.end() && qok != flows.end()) {
            rainCombined = CombinedColumns{static_cast<std::size_t>(qo - flows.begin()), static_cast<std::size_t>(qok - flows.begin())};
            if (table) table->combined = true;
        }
    }

    void readRain(const std::string& line)
    {
        if (!table) return;
        rainHeading(line);
        bool all = false;
        const auto numbers = RowNumbers(WithoutDates(line), &all);
        if (!all || numbers.size() < 3) return;
        // entries of "No t R Ri flows…" or, between rain rows, "No t flows…"; under a "{ }の計"
        // heading the triangular unit hydrograph's "No t R Σ flows…", "No t Σ flows…", and the
        // modified RRL method's, whose column stays empty, "No t R flows…", "No t flows…"; a flow and
        // Σ have 4 decimals, a rain 3. A line is read the way that reads every entry of it.
        const std::size_t flows = static_cast<std::size_t>(rainFlows);
        auto firstFlow = [&](std::size_t k, bool sum) {
            const bool rainRow = numbers[k + 2].decimals == 3;
            return k + 2 + (rainRow ? 1 : 0) + ((rainRow && !rainUnitSum) || sum ? 1 : 0);
        };
        auto entryAt = [&](std::size_t k, bool sum) {
            if (numbers[k].decimals != 0) return false;
            const std::size_t first = firstFlow(k, sum);
            return first + flows <= numbers.size() &&
                   std::none_of(numbers.begin() + static_cast<std::ptrdiff_t>(first),
                                numbers.begin() + static_cast<std::ptrdiff_t>(first + flows),
                                [](const Printed& n) { return n.decimals != 4; });
        };
        auto readsWhole = [&](bool sum) {
            std::size_t k = 0;
            while (k + 2 < numbers.size() && entryAt(k, sum)) k = firstFlow(k, sum) + flows;
            return k == numbers.size();
        };
        const bool sum = rainUnitSum && readsWhole(true);
        std::size_t k = 0;
        while (k + 2 < numbers.size()) {
            if (!entryAt(k, sum)) return;
            const Printed& t = numbers[k + 1];
            const bool rainRow = numbers[k + 2].decimals == 3;
            const std::size_t first = firstFlow(k, sum);
            beginRows();
            if (rainRow) {
                table->rainSum += numbers[k + 2].value;
                ++table->rainRows;
                addValue("R", numbers[k + 2]);
                table->rainAt[t.value] = numbers[k + 2];
            }
            addValue("Qi", numbers[first + static_cast<std::size_t>(rainInflow)]);
            if (rainCombined) {
                // a receiving pond's combined inflow is the sum of its two flows as printed, each
                // rounded to its printed decimals
                const Printed &qo = numbers[first + rainCombined->qo], &qok = numbers[first + rainCombined->qok],
                              &qc = numbers[first + static_cast<std::size_t>(rainInflow)];
                const double rounding = 0.5 * (std::pow(10.0, -qo.decimals) + std::pow(10.0, -qok.decimals) +
                                               std::pow(10.0, -qc.decimals)) + 1e-9;
                if (std::fabs(qc.value - (qo.value + qok.value)) > rounding)
                    ponds[tablePond].readingFaults["peak-vs-time-tables"].push_back(
                        "rain table " + where() + " t " + t.text + ": Qc " + qc.text + " ≠ Qo " + qo.text + " + Qok " + qok.text);
            }
            k = first + flows;
        }
    }

    // A receiving pond's rain table: entries of "No t R Ri Qo Qok Qc" or, between rain rows,
    // "No t Qo Qok Qc"; each row's combined inflow is the sum of its two flows as printed.
    void readCombinedRain(const std::string& line)
    {
        bool all = false;
        const auto numbers = RowNumbers(WithoutDates(line), &all);
        if (!all || numbers.size() < 5) return;
        std::size_t k = 0;
        while (k + 4 < numbers.size()) {
            if (numbers[k].decimals != 0) return;
            const Printed& t = numbers[k + 1];
            std::size_t flows = k + 2;
            if (numbers[k + 2].decimals == 4) {
                k += 5;
            } else if (k + 6 < numbers.size() && numbers[k + 4].decimals == 4) {
                table->rainSum += numbers[k + 2].value;
                ++table->rainRows;
                addValue("R", numbers[k + 2]);
                table->rainAt[t.value] = numbers[k + 2];
                flows = k + 4;
                k += 7;
            } else {
                return;
            }
            beginRows();
            const Printed &qo = numbers[flows], &qok = numbers[flows + 1], &qc = numbers[flows + 2];
            addValue("Qi", qc);
            // each of the three is rounded to its printed decimals
            const double rounding = 0.5 * (std::pow(10.0, -qo.decimals) + std::pow(10.0, -qok.decimals) +
                                           std::pow(10.0, -qc.decimals)) + 1e-9;
            if (std::fabs(qc.value - (qo.value + qok.value)) > rounding)
                ponds[tablePond].readingFaults["peak-vs-time-tables"].push_back("rain table " + where() + " t " + t.text + ": Qc " + qc.text +
                                                                         " ≠ Qo " + qo.text + " + Qok " + qok.text);
        }
    }

    void readRouting(const std::string& line)
    {
        if (!table) return;
        headingFacts(line);
        if (Contains(line, "放流量(内浸透量)")) routingInfiltration = true;
        if (Contains(line, "Ho(m)")) lateralRouting = true;
        const bool lateralPart = lateralRouting && LateralRoutingPart(line);
        if (Contains(line, "Qi(") || Contains(line, "Qim(") || Contains(line, "Qic(") || Contains(line, "H(m)") || lateralPart) {
            // a two-tank pond's parts and a lateral pond's have headings of their own
            const bool part = Contains(line, "Qim(") != Contains(line, "Qic(") || Contains(line, "Ho(m)") || lateralPart;
            if (!tableHasRows || routingColumns.empty() || part) routingColumns = lateralPart ? RoutingColumns(line + " Ho-part")
                                                                                               : RoutingColumns(line);
            return;
        }
        // an infiltration pond's outflow "0.4013(0.0555)" holds its infiltration: the release is the difference
        std::string row = WithoutDates(line);
        std::optional<Printed> infiltration;
        static const std::regex within(R"((-?\d+\.\d+)\((-?\d+\.\d+)\))");
        std::smatch m;
        if (routingInfiltration && std::regex_search(row, m, within)) {
            const Printed all = *ParseNumber(m[1]);
            infiltration = *ParseNumber(m[2]);
            char release[32];
            std::snprintf(release, sizeof release, "%.*f", all.decimals, all.value - infiltration->value);
            row = m.prefix().str() + release + m.suffix().str();
        }
        bool all = false;
        const auto numbers = RowNumbers(row, &all);
        const bool lateral = std::count(routingColumns.begin(), routingColumns.end(), "Σq") > 0;
        if (lateral && all && numbers.size() + 1 == routingColumns.size() && numbers.size() > 2 && numbers[0].decimals == 0 &&
            numbers[1].decimals == 0)
            table->shortRows.push_back(where() + " No " + numbers[0].text + " (t " + numbers[1].text + ") prints " +
                                       std::to_string(numbers.size()) + " numbers under " +
                                       std::to_string(routingColumns.size()) + " headings");
        if (!all || routingColumns.empty() || numbers.size() != routingColumns.size()) return;
        if (numbers[0].decimals != 0) return;
        beginRows();
        for (std::size_t k = 1; k < numbers.size(); ++k) addValue(routingColumns[k], numbers[k]);
        const bool later = std::count(routingColumns.begin(), routingColumns.end(), "Qi") == 0 &&
                           std::count(routingColumns.begin(), routingColumns.end(), "Qic") == 0;
        if (lateral || later) {
            // a later part's row completes the row of its number
            auto at = table->rows.end();
            if (later)
                at = std::find_if(table->rows.begin(), table->rows.end(), [&](const auto& r) {
                    return r.count("No") && r.at("No").text == numbers[0].text && !r.count(routingColumns.back());
                });
            if (at == table->rows.end()) {
                table->rows.emplace_back();
                at = table->rows.end() - 1;
            }
            for (std::size_t k = 0; k < numbers.size(); ++k) (*at)[routingColumns[k]] = numbers[k];
        }
        if (infiltration) addValue("Qsin", *infiltration);
    }
    bool routingInfiltration = false;
    bool lateralRouting = false;  // the table has a lateral pond's columns

    void readOutlets(const std::string& line)
    {
        if (!table) return;
        headingFacts(line);
        if (Contains(line, "ファイル出力")) {
            outletsTwoTank = Contains(line, "槽天端");
            outletsInfiltration = Contains(line, "(放流量計)");
        }
        // the columns' headings: a part of a table too wide for the page that leaves out the total
        // prints no release to read
        if (Contains(line, "時 刻"))
            outletsTotalShown = Contains(line, "合計") || Contains(line, "(放流量計)") || Contains(line, " 計 ");
        // the columns after the total: the peak-cut flow, and the file output of the case whose
        // hydrograph is written (another case has none)
        if (Contains(line, "流出量合計") || Contains(line, "放流量合計")) {
            outletsAfterTotal = (Contains(line, "ファイル出力") ? 1 : 0) + (Contains(line, "ピークカット") ? 1 : 0);
            outletsInfiltration = Contains(line, "(放流量計)");
            outletsInfiltrationPart = false;
        } else if (Contains(line, "(放流量計)") && !outletsInfiltrationPart) {
            // a table too wide for the page prints its last columns as a part of their own: the
            // release downstream is read there, not from the total of the part before
            outletsInfiltrationPart = true;
            table->maxima.erase("Qo");
            table->last.erase("Qo");
        }
        bool all = false;
        // a landscape page prints two rows to a line, a narrow table blocks side by side: each is
        // read from its time on
        const auto row = RowNumbers(WithoutDates(line), &all);
        const std::size_t least = outletsInfiltrationPart ? 3 : 4;  // the time and its flows
        if (!all || row.size() < least) return;
        if (row[0].decimals == 4 || row[1].decimals != 4) return;
        beginRows();
        // a narrow table stands in blocks side by side: each block's row starts at its time, the one
        // number without the flows' decimals (the two-tank table's columns have decimals of their own)
        std::vector<std::vector<Printed>> blocks;
        for (const Printed& n : row) {
            if (blocks.empty() || (!outletsTwoTank && n.decimals != row[1].decimals)) blocks.emplace_back();
            blocks.back().push_back(n);
        }
        for (const auto& numbers : blocks)
            if (numbers.size() >= least) readOutletRow(numbers);
    }
    void readOutletRow(const std::vector<Printed>& numbers)
    {
        addValue("t", numbers[0]);
        if (!outletsTotalShown) return;
        if (outletsInfiltration || outletsInfiltrationPart) {
            // ... 流出量合計, ファイル出力計, (浸透計), (放流量計)
            addValue("Qo", numbers[numbers.size() - 1]);
            addValue("Qsin", numbers[numbers.size() - 2]);
        } else {
            // the release downstream is the file output ("-の計"); a two-tank pond's "計" adds the
            // inflow tank's weir into the regulating pond
            const std::size_t back = std::min<std::size_t>(static_cast<std::size_t>(outletsAfterTotal) + 1, numbers.size());
            // the two-tank table's "計" is its sixth column: a shorter row (a block cut by the page's
            // width) has no release to read
            if (outletsTwoTank && numbers.size() < 6) return;
            addValue("Qo", outletsTwoTank ? numbers[5] : numbers[numbers.size() - back]);
        }
    }
    bool outletsTwoTank = false, outletsInfiltration = false;
    bool outletsInfiltrationPart = false;  // reading the part of the columns (浸透計), (放流量計)
    bool outletsTotalShown = true;         // the part being read prints the total
    int outletsAfterTotal = 1;
};

// ---- checks --------------------------------------------------------------------------------

const char* TableName(TimeTable::Kind kind)
{
    switch (kind) {
    case TimeTable::Kind::Routing: return "routing table";
    case TimeTable::Kind::Outlets: return "per-outlet table";
    case TimeTable::Kind::Rain: return "rain table";
    case TimeTable::Kind::Sections: return "section levels table";
    }
    return "";
}

void Fault(std::vector<std::string>& faults, const Pond& p, const std::string& text)
{
    faults.push_back(p.name + ": " + text);
}

void CompareWithPeak(const Pond& p, const TimeTable& t, std::vector<std::string>& faults, bool outletsOnly)
{
    const bool outlets = t.kind == TimeTable::Kind::Outlets;
    if (outlets != outletsOnly) return;
    const auto row = p.peaks.find(t.caseNo);
    if (row == p.peaks.end()) {
        if (!p.peaks.empty()) Fault(faults, p, std::string(TableName(t.kind)) + " " + t.where + " " + CaseName(t.caseNo) + ": no peak table row");
        return;
    }
    for (const auto& [q, max] : t.maxima) {
        const auto peak = row->second.values.find(q);
        if (peak == row->second.values.end()) continue;
        if (!Same(max, peak->second))
            Fault(faults, p, std::string(TableName(t.kind)) + " " + t.where + " " + CaseName(t.caseNo) + ": " + q + " max " +
                                 max.text + " ≠ peak table " + peak->second.text + " (" + row->second.where + ")");
    }
}

void PeakVsTimeTables(const Pond& p, std::vector<std::string>& faults)
{
    if (p.readingFaults.count("peak-vs-time-tables"))
        for (const std::string& d : p.readingFaults.at("peak-vs-time-tables")) Fault(faults, p, d);
    for (const TimeTable& t : p.tables) CompareWithPeak(p, t, faults, false);
}

void OutletsVsPeak(const Pond& p, std::vector<std::string>& faults)
{
    for (const TimeTable& t : p.tables) CompareWithPeak(p, t, faults, true);
}

// The largest rain a rain table of the pond prints, with its pitch.
std::optional<std::pair<Printed, double>> LargestRain(const Pond& p)
{
    std::optional<std::pair<Printed, double>> best;
    for (const TimeTable& t : p.tables)
        if (t.kind == TimeTable::Kind::Rain && t.maxima.count("R"))
            if (!best || t.maxima.at("R").value > best->first.value) best = std::make_pair(t.maxima.at("R"), t.rainPitch);
    return best;
}

// Whether a rain of `tablePitch` minutes between its rows is the label's rain (so where either is
// unknown): the label prints its pitch to the tenth of a minute (an older report's whole minutes
// print a pitch under half a minute as 0).
bool LabelsPitch(const Label& l, double tablePitch)
{
    constexpr double kTenthHalf = 0.05;  // min: half the label's last printed digit
    if (!l.rainPitch || tablePitch == 0) return true;
    if (*l.rainPitch == 0) return tablePitch < 0.5;
    return std::abs(tablePitch - *l.rainPitch) < kTenthHalf;
}

// The rain tables of the pond whose pitch is the label's (every one where either is unknown).
std::vector<const TimeTable*> RainTablesOfPitch(const Pond& p, const Label& l)
{
    std::vector<const TimeTable*> tables;
    for (const TimeTable& t : p.tables)
        if (t.kind == TimeTable::Kind::Rain && LabelsPitch(l, t.rainPitch)) tables.push_back(&t);
    return tables;
}

// The rows of the pond's rain tables of the label's pitch with the rain's intervals they sum: the
// intervals of `pitch` minutes (the label's, else the table's) that end after the row before and by
// the row's own time (the first row's since the rain began). Each row's rain and that count.
std::vector<std::pair<Printed, int>> RainRowsByIntervals(const Pond& p, const Label& l)
{
    std::vector<std::pair<Printed, int>> rows;
    for (const TimeTable* t : RainTablesOfPitch(p, l)) {
        // (an older label's pitch under half a minute prints as 0: the table's own then)
        const double pitch = l.rainPitch.value_or(0) > 0 ? *l.rainPitch : t->rainPitch;
        if (pitch <= 0) continue;
        // (the times are printed to a tenth of a minute; an interval ends on a whole minute)
        constexpr double kTimeDigit = 0.05;
        const auto ended = [&](double minute) { return static_cast<int>(std::floor((minute + kTimeDigit) / pitch)); };
        int before = 0;
        for (const auto& [minute, rain] : t->rainAt) {
            const int now = ended(minute);
            rows.emplace_back(rain, now - before);
            before = now;
        }
    }
    return rows;
}

// The value a label must equal, and where it stands; none when the report prints none to compare.
std::optional<std::pair<Printed, std::string>> LabelReference(const Pond& p, const Label& l)
{
    if (l.quantity == "R") {
        // the largest rain of one interval: a row that sums several intervals is no interval's rain
        const auto rain = LargestRain(p);
        if (!rain || !LabelsPitch(l, rain->second)) return std::nullopt;
        std::optional<Printed> one;
        for (const auto& [r, intervals] : RainRowsByIntervals(p, l))
            if (intervals == 1 && (!one || r.value > one->value)) one = r;
        if (!one) return std::nullopt;
        return std::make_pair(*one, std::string("rain table"));
    }
    int caseNo = l.caseNo;
    if (caseNo == 0 && p.peaks.size() == 1) caseNo = p.peaks.begin()->first;
    if (caseNo == 0 && l.quantity == "Qi" && !p.peaks.empty()) caseNo = p.peaks.begin()->first;
    const auto row = p.peaks.find(caseNo);
    if (row == p.peaks.end()) return std::nullopt;
    const auto v = row->second.values.find(l.quantity);
    if (v == row->second.values.end()) return std::nullopt;
    return std::make_pair(v->second, "peak table " + CaseName(caseNo) + " (" + row->second.where + ")");
}

// Whether the largest rain of one interval `rain` may lie inside a row that sums several
// intervals, unseen by the table: such a row whose rain is at least `rain` (and so could hold it).
bool RainInsideWiderRow(const Pond& p, const Label& l, const Printed& rain)
{
    for (const auto& [sum, intervals] : RainRowsByIntervals(p, l))
        if (intervals > 1 && sum.value >= rain.value) return true;
    return false;
}

void PeakVsLabels(const Pond& p, std::vector<std::string>& faults)
{
    for (const Label& l : p.labels) {
        const auto ref = LabelReference(p, l);
        // a Rmax above every one-interval row the table prints stands only where a row of several
        // intervals can hold it
        if (ref && l.quantity == "R" && l.value.value > ref->first.value && RainInsideWiderRow(p, l, l.value)) continue;
        if (ref && !Same(l.value, ref->first))
            Fault(faults, p, "label " + l.where + " " + l.name + "=" + l.value.text + " ≠ " + ref->second + " " + ref->first.text);
    }
}

// The decimals the report's tables print a quantity with: the peak table's, or for a lateral
// pond (whose peak values are labels themselves) its routing table's.
std::optional<Printed> TableFigure(const Pond& p, const Label& l)
{
    if (l.quantity == "Qc") {
        // the allowable outflow is a flow: the peak table's outflow decimals
        for (const auto& [c, row] : p.peaks)
            if (row.values.count("Qo")) return row.values.at("Qo");
        return std::nullopt;
    }
    if (l.quantity == "R") {
        const auto rain = LargestRain(p);
        if (rain) return rain->first;
        return std::nullopt;
    }
    if (p.lateral) {
        for (const TimeTable& t : p.tables)
            if (t.kind == TimeTable::Kind::Routing && t.maxima.count(l.quantity)) return t.maxima.at(l.quantity);
        return std::nullopt;
    }
    if (const auto ref = LabelReference(p, l)) return ref->first;
    for (const auto& [c, row] : p.peaks)
        if (row.values.count(l.quantity)) return row.values.at(l.quantity);
    return std::nullopt;
}

void LabelDecimals(const Pond& p, std::vector<std::string>& faults)
{
    std::vector<Label> all = p.labels;
    if (p.lateral && !p.peaks.empty())
        for (const auto& [q, v] : p.peaks.begin()->second.values) all.push_back(Label{q, q + "max", 1, std::nullopt, v, p.peaks.begin()->second.where});
    std::set<std::string> told;
    for (const Label& l : all) {
        const auto figure = TableFigure(p, l);
        if (!figure || figure->decimals == l.value.decimals) continue;
        const std::string fault = "label " + l.where + " " + l.name + "=" + l.value.text + " prints " +
                                  std::to_string(l.value.decimals) + " decimals, the table " + figure->text + " " +
                                  std::to_string(figure->decimals);
        if (told.insert(fault).second) Fault(faults, p, fault);
    }
}

void RainTotal(const Pond& p, std::vector<std::string>& faults)
{
    for (const TimeTable& t : p.tables) {
        if (t.kind != TimeTable::Kind::Rain || t.rainRows == 0 || p.designRain < 0) continue;
        const double tolerance = 0.0005 * t.rainRows + 0.0005;
        // Two formulas side by side: the block that joins them (the first of formula 2, carrying the
        // jump between the two) is left out of the arranged rain and the next block stands in its
        // place, so that the table falls short of r x T by In(J) - In(J + 1) for that one block J.
        bool oneBlockJoined = false;
        for (std::size_t j = 0; j + 1 < p.designBlocks.size() && !oneBlockJoined; ++j) {
            const double skipped = (p.designBlocks[j] - p.designBlocks[j + 1]) * p.designBlockMinutes / 60.0;
            oneBlockJoined = std::fabs(t.rainSum - (p.designRain - skipped)) <= tolerance;
        }
        if (!oneBlockJoined && std::fabs(t.rainSum - p.designRain) > tolerance) {
            char text[160];
            std::snprintf(text, sizeof text, "rain table %s: ΣR %.3f ≠ design rain %.3f (%s)", t.where.c_str(), t.rainSum,
                          p.designRain, p.designRainWhere.c_str());
            Fault(faults, p, text);
        }
    }
}

void EmptyOrEnded(const Pond& p, std::vector<std::string>& faults)
{
    for (const TimeTable& t : p.tables) {
        if (t.kind != TimeTable::Kind::Routing) continue;
        const std::string head = "routing table " + t.where + " " + CaseName(t.caseNo) + ": ";
        if (t.saysEmpty) {
            // The run starts with the pond empty, at its lowest level (the lowest facility's sill),
            // and ends empty where it stands there again holding what it held then; or, where the
            // top of the pond's sediment lies above that level, at the sediment's top, the bottom
            // the peak table's note names. The routing counts a pond empty once it stands within
            // half a millimetre above its empty level (where it prints at that level): its storage
            // may then exceed the empty pond's by the water surface times that height (and the
            // printed storages' rounding).
            constexpr double kEmptyWithinM = 0.0005;
            const bool atSediment = p.bottomLevel && t.first.count("H") && t.last.count("H") &&
                                    p.bottomLevel->value > t.first.at("H").value && Same(t.last.at("H"), *p.bottomLevel);
            // A pond that starts at its bottom below the lowest facility and ends without reaching
            // it (or drained back below it) keeps the water no facility drains: it ends below the
            // bottom the peak table's note names, holding what its level holds there.
            const bool belowTheSill = p.bottomLevel && t.first.count("H") && t.last.count("H") &&
                                      t.first.at("H").value < p.bottomLevel->value &&
                                      t.last.at("H").value < p.bottomLevel->value;
            for (const char* q : {"V", "Vm", "Vc"}) {
                if (atSediment || belowTheSill || !t.last.count(q) || !t.first.count(q)) continue;
                const Printed &left = t.last.at(q), &empty = t.first.at(q);
                const double within = q == std::string("V") && t.last.count("F")
                                          ? t.last.at("F").value * kEmptyWithinM + std::pow(10.0, -left.decimals)
                                          : 0;
                const bool standsThere = !t.last.count("H") || !t.first.count("H") || Same(t.last.at("H"), t.first.at("H"));
                const bool holdsNoMore = left.value >= empty.value && left.value - empty.value <= within;
                if (!Same(left, empty) && !(standsThere && holdsNoMore))
                    Fault(faults, p, head + "says 池空迄 with " + q + " " + t.last.at(q).text +
                                         " in the last row, the empty pond holds " + t.first.at(q).text);
            }
        }
        if (t.saysEnded)
            for (const auto& [q, left] : t.residues)
                if (t.last.count(q) && !Same(t.last.at(q), left))
                    Fault(faults, p, head + "says 残量 " + q + " " + left.text + ", the last row holds " + t.last.at(q).text);
        if (!t.saysEmpty && !t.saysEnded) continue;
        const auto row = p.peaks.find(t.caseNo);
        if (row != p.peaks.end() && row->second.hasTime && row->second.cutMark != t.saysEnded)
            Fault(faults, p, head + (t.saysEnded ? "says 計算終了, the peak table's time has no *" : "says 池空迄, the peak table's time is marked *"));
    }
}

std::string SketchName(const std::string& group, int caseNo, int stage)
{
    return (group.empty() ? "" : "(" + group + ") ") + "No" + std::to_string(caseNo) + "-" + std::to_string(stage) + "段目";
}

// Two sketches side by side: every value drawn is one of the two rows' values for its quantity,
// each row's value drawn once at most.
void PairVsConditions(const Pond& p, const Facility& s, std::vector<std::string>& faults)
{
    std::vector<const Facility*> rows;
    for (const auto& [c, stage] : {std::pair{s.caseNo, s.stage}, std::pair{s.pairedCase, s.pairedStage}}) {
        const auto row = std::find_if(p.conditions.begin(), p.conditions.end(), [&](const Facility& f) {
            return f.group == s.group && f.caseNo == c && f.stage == stage;
        });
        if (row == p.conditions.end()) return;
        rows.push_back(&*row);
    }
    std::set<std::pair<const Facility*, std::string>> used;
    for (const auto& [q, v] : s.drawn) {
        std::string listed;
        bool found = false;
        for (const Facility* row : rows) {
            const auto c = row->values.find(q);
            if (c == row->values.end() || c->second.text.empty()) continue;
            listed += (listed.empty() ? "" : ", ") + c->second.text;
            if (!found && !used.count({row, q}) && Same(v, c->second)) {
                used.insert({row, q});
                found = true;
            }
        }
        if (!found && !listed.empty())
            Fault(faults, p, "sketches " + s.where + " " + SketchName(s.group, s.caseNo, s.stage) + "·" +
                                 SketchName(s.group, s.pairedCase, s.pairedStage) + ": " + q + " " + v.text +
                                 " is neither row's, conditions " + rows.front()->where + " " + listed);
    }
}

void SketchVsConditions(const Pond& p, std::vector<std::string>& faults)
{
    for (const Facility& s : p.sketches) {
        if (s.pairedStage > 0) {
            PairVsConditions(p, s, faults);
            continue;
        }
        const auto row = std::find_if(p.conditions.begin(), p.conditions.end(), [&](const Facility& f) {
            return f.group == s.group && f.caseNo == s.caseNo && f.stage == s.stage;
        });
        const std::string name = SketchName(s.group, s.caseNo, s.stage);
        if (row == p.conditions.end()) continue;
        // The regulating pond's flap gate is drawn as the routing sizes it: a circle routed as its
        // rectangle draws the rectangle of the row under the circle's.
        const bool flapGate = s.group == "調節池";
        for (const auto& [q, v] : s.values) {
            const auto c = row->values.find(q);
            const auto r = row->asRectangle.find(q);
            if (flapGate && r != row->asRectangle.end() && Same(v, r->second)) continue;
            if (c != row->values.end() && !c->second.text.empty() && !Same(v, c->second))
                Fault(faults, p, "sketch " + s.where + " " + name + ": " + q + " " + v.text + " ≠ conditions " + row->where + " " + c->second.text);
        }
    }
}

// The row of `t` a table prints.
const std::map<std::string, Printed>* RowAt(const TimeTable& t, const Printed& minute)
{
    for (const auto& row : t.rows)
        if (row.count("t") && Same(row.at("t"), minute)) return &row;
    return nullptr;
}

std::string RowName(const TimeTable& t, const std::map<std::string, Printed>& row)
{
    return std::string(TableName(t.kind)) + " " + t.where + " t " + (row.count("t") ? row.at("t").text : "?");
}

// A lateral pond's rows: the channel's flow below the weir is the flow above it less the overflow
// (Qo = Qi − Σq) on every row that prints the three; the section levels table's row prints the
// routing table's flows and storage of its minute, its downstream section's level Ho and its
// largest level Hm; every row prints a number under each heading.
void LateralRows(const Pond& p, std::vector<std::string>& faults)
{
    if (!p.lateral) return;
    const TimeTable* routing = nullptr;
    for (const TimeTable& t : p.tables)
        if (t.kind == TimeTable::Kind::Routing && !t.rows.empty() && !routing) routing = &t;
    for (const TimeTable& t : p.tables) {
        for (const std::string& s : t.shortRows) Fault(faults, p, std::string(TableName(t.kind)) + " " + s);
        for (const auto& row : t.rows) {
            if (row.count("Qi") && row.count("Qo") && row.count("Σq")) {
                const Printed &qi = row.at("Qi"), &qo = row.at("Qo"), &sq = row.at("Σq");
                const int dec = std::min({qi.decimals, qo.decimals, sq.decimals});
                if (std::fabs(qi.value - sq.value - qo.value) > 1.5 * std::pow(10.0, -dec) + 1e-9)
                    Fault(faults, p, RowName(t, row) + ": Qo " + qo.text + " ≠ Qi " + qi.text + " − Σq " + sq.text);
            }
            if (t.kind != TimeTable::Kind::Sections || !routing || !row.count("t")) continue;
            const auto* other = RowAt(*routing, row.at("t"));
            if (!other) continue;
            for (const auto& [q, v] : row) {
                if (q == "No" || q.starts_with("Hx") || !other->count(q)) continue;
                if (!Same(v, other->at(q)))
                    Fault(faults, p, RowName(t, row) + ": " + q + " " + v.text + " ≠ " + RowName(*routing, *other) + " " +
                                         other->at(q).text);
            }
        }
    }
}

void OneNotation(const Pond& p, std::vector<std::string>& faults)
{
    for (const std::string& n : p.notations) Fault(faults, p, n + " where the report prints □BL×DL, φD, Σqmax, m2, m3 and 分");
}

// An area or a storage prints one precision in every table: the time tables' that of the peak table.
void TableDecimals(const Pond& p, std::vector<std::string>& faults)
{
    // a lateral pond's peak values are its labels, which label-decimals holds to the routing table
    if (p.lateral) return;
    for (const TimeTable& t : p.tables) {
        const auto row = p.peaks.find(t.caseNo);
        if (row == p.peaks.end()) continue;
        for (const char* q : {"F", "V", "Fm", "Vm", "Fc", "Vc"}) {
            const auto max = t.maxima.find(q);
            const auto peak = row->second.values.find(q);
            if (max == t.maxima.end() || peak == row->second.values.end()) continue;
            if (max->second.decimals != peak->second.decimals)
                Fault(faults, p, std::string(TableName(t.kind)) + " " + t.where + " " + CaseName(t.caseNo) + ": " + q + " " +
                                     max->second.text + " prints " + std::to_string(max->second.decimals) +
                                     " decimals, the peak table " + peak->second.text + " " +
                                     std::to_string(peak->second.decimals));
        }
    }
}

// A lateral pond's sections: the section maxima list the sections of the conditions, and each
// section's largest level is the largest of its column in the section levels table, printed at a
// minute whose row holds it.
void LateralSections(const Pond& p, std::vector<std::string>& faults)
{
    if (!p.lateral || p.sectionMaxima.empty()) return;
    const std::string head = "section maxima " + p.sectionMaximaWhere + " ";
    std::vector<int> sections;
    for (const ChannelRow& r : p.channelRows) sections.push_back(r.no);
    if (!sections.empty() && p.sectionMaximaNo != sections) {
        auto names = [](const std::vector<int>& v) {
            std::string s;
            for (int n : v) s += (s.empty() ? "" : ",") + std::to_string(n);
            return s;
        };
        Fault(faults, p, head + "list sections " + names(p.sectionMaximaNo) + ", the conditions " + p.channelRows.front().where + " " +
                             names(sections));
    }
    for (const TimeTable& t : p.tables) {
        if (t.kind != TimeTable::Kind::Sections) continue;
        for (std::size_t k = 0; k < p.sectionMaxima.size(); ++k) {
            const int no = p.sectionMaximaNo[k];
            const std::string column = "Hx" + std::to_string(no);
            if (!t.maxima.count(column)) continue;
            const Printed& max = p.sectionMaxima[k];
            if (!Same(max, t.maxima.at(column)))
                Fault(faults, p, head + "section " + std::to_string(no) + ": " + max.text + " ≠ " + TableName(t.kind) + " " + t.where +
                                     " max " + t.maxima.at(column).text);
            const auto* row = RowAt(t, p.sectionMaximaTime[k]);
            if (row && row->count(column) && !Same(row->at(column), t.maxima.at(column)))
                Fault(faults, p, head + "section " + std::to_string(no) + ": at " + p.sectionMaximaTime[k].text + " min the " +
                                     TableName(t.kind) + " prints " + row->at(column).text + ", its max " + t.maxima.at(column).text);
        }
    }
}

// The figures of a lateral pond's channel conditions: the sections of the weir's two ends, the row
// named 越流堰下流端 (where a row bears that name) and the last row, drawn with their bed width and
// bed level, in either order.
void LateralFigureVsConditions(const Pond& p, std::vector<std::string>& faults)
{
    if (p.channelRows.empty() || p.figureValues.empty()) return;
    std::vector<const ChannelRow*> ends;
    for (const ChannelRow& r : p.channelRows)
        if (r.name == "越流堰下流端") ends.push_back(&r);
    if (ends.empty()) return;
    ends.push_back(&p.channelRows.back());
    const auto sorted = [](std::vector<std::pair<Printed, std::string>> v) {
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first.value < b.first.value; });
        return v;
    };
    for (const char* q : {"B", "Hd"}) {
        std::vector<std::pair<Printed, std::string>> rows, drawn;
        for (const ChannelRow* r : ends) {
            const std::optional<Printed>& v = std::string(q) == "B" ? r->B : r->Hd;
            if (!v) return;  // a coordinate section: no such label
            rows.emplace_back(*v, (r->name.empty() ? "the last row" : r->name) + " " + v->text);
        }
        const auto it = p.figureValues.find(q);
        if (it != p.figureValues.end())
            for (const Printed& v : it->second) drawn.emplace_back(v, v.text);
        rows = sorted(rows);
        drawn = sorted(drawn);
        bool same = rows.size() == drawn.size();
        for (std::size_t k = 0; same && k < rows.size(); ++k) same = Same(rows[k].first, drawn[k].first);
        if (same) continue;
        std::string a, b;
        for (const auto& d : drawn) a += (a.empty() ? "" : ", ") + d.second;
        for (const auto& r : rows) b += (b.empty() ? "" : ", ") + r.second;
        Fault(faults, p, "section figures " + p.figureWhere + ": " + q + " " + a + " ≠ conditions " + ends.front()->where + " " + b);
    }
}

// A lateral pond's section maxima: No 1 is the downstream end, whose largest level is the peak
// results' Homax; the highest of them is the routing table's highest channel level Hm.
void SectionMaximaVsPeak(const Pond& p, std::vector<std::string>& faults)
{
    if (p.sectionMaxima.empty()) return;
    const std::string head = "section maxima " + p.sectionMaximaWhere + ": ";
    if (const auto row = p.peaks.find(1); row != p.peaks.end())
        if (const auto ho = row->second.values.find("Ho"); ho != row->second.values.end())
            if (!Same(p.sectionMaxima.front(), ho->second))
                Fault(faults, p, head + "No1 Hoi " + p.sectionMaxima.front().text + " ≠ peak results Homax " + ho->second.text);
    const Printed top = *std::max_element(p.sectionMaxima.begin(), p.sectionMaxima.end(),
                                          [](const Printed& a, const Printed& b) { return a.value < b.value; });
    for (const TimeTable& t : p.tables)
        if (t.kind == TimeTable::Kind::Routing && t.maxima.count("Hm") && !Same(top, t.maxima.at("Hm")))
            Fault(faults, p, head + "highest Hoi " + top.text + " ≠ routing table " + t.where + " Hm max " + t.maxima.at("Hm").text);
}

// Every printing of a pond's peak table (the network's list of every pond, the pond's own part)
// gives one row per case.
void PeakTablesAgree(const Pond& p, std::vector<std::string>& faults)
{
    if (p.readingFaults.count("peak-tables-agree"))
        for (const std::string& d : p.readingFaults.at("peak-tables-agree")) Fault(faults, p, d);
}

// A tool report states each result once: every page that states it gives the same value, and
// its tables follow the formulas printed under them.
void ToolValues(const Pond& p, std::vector<std::string>& faults)
{
    if (p.readingFaults.count("tool-values"))
        for (const std::string& d : p.readingFaults.at("tool-values")) Fault(faults, p, d);
    std::map<std::string, const Label*> first;
    std::set<std::string> told;
    for (const Label& l : p.stated) {
        const auto [it, isNew] = first.emplace(l.quantity, &l);
        if (isNew || Same(it->second->value, l.value)) continue;
        const std::string fault = l.quantity + " " + l.where + " " + l.value.text + " ≠ " + it->second->where + " " + it->second->value.text;
        if (told.insert(fault).second) Fault(faults, p, fault);
    }
}

}  // namespace

std::vector<Pond> ReadReport(const std::string& text)
{
    Reader r;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) r.read(line);
    r.flushTable();
    r.flushSketch();
    for (Pond& p : r.ponds)
        if (p.lateral)
            for (TimeTable& t : p.tables)
                if (t.kind == TimeTable::Kind::Outlets && t.maxima.count("Qo")) {
                    // a lateral pond's outlets release the pond's outflow Q; Qo is the channel's
                    t.maxima["Q"] = t.maxima["Qo"];
                    t.maxima.erase("Qo");
                }
    // a two-tank pond's rain table prints its rows around the tanks' storage peaks, not around the
    // inflow's: its largest printed inflow need not be the peak
    for (Pond& p : r.ponds) {
        if (!p.twoTank) continue;
        for (TimeTable& t : p.tables)
            if (t.kind == TimeTable::Kind::Rain) t.maxima.erase("Qi");
    }
    return r.ponds;
}

const std::vector<Check>& Checks()
{
    static const std::vector<Check> checks = {
        {"peak-vs-time-tables", "the peak table equals the maxima of every time table of the case; a receiving pond's combined inflow is the sum of its flows", PeakVsTimeTables},
        {"peak-tables-agree", "every printing of a pond's peak table gives the same row for each case", PeakTablesAgree},
        {"peak-vs-labels", "every graph and diagram label equals the peak table (Rmax the rain table)", PeakVsLabels},
        {"outlets-vs-peak", "the per-outlet table's largest total equals the peak table's outflow", OutletsVsPeak},
        {"rain-total", "ΣR of every rain table equals the design rain", RainTotal},
        {"empty-or-ended", "池空迄 only at the empty pond, 残量 the last row's storage, the peak table's * alike", EmptyOrEnded},
        {"sketch-vs-conditions", "every facility sketch's sill and size equal the conditions table's row", SketchVsConditions},
        {"label-decimals", "every label prints the table's decimals for its quantity", LabelDecimals},
        {"lateral-rows", "a lateral pond's rows: Qo = Qi − Σq, the section levels agree with the routing table", LateralRows},
        {"tool-values", "a tool report's result states one value on every page, its tables follow their formulas", ToolValues},
        {"lateral-figure-vs-conditions", "the section figures draw the conditions table's rows of the weir's ends", LateralFigureVsConditions},
        {"section-max-vs-peak", "the section maxima agree with the peak results and the routing table", SectionMaximaVsPeak},
        {"lateral-sections", "a lateral pond's section maxima list the conditions' sections at the section levels' maxima", LateralSections},
        {"table-decimals", "every time table prints areas and storages with the peak table's decimals", TableDecimals},
        {"one-notation", "one notation per quantity: openings □BL×DL and φD, Σqmax, raised m2 and m3, minutes as 分", OneNotation},
    };
    return checks;
}

std::vector<std::string> RunCheck(const std::string& checkName, const std::string& text)
{
    const auto& checks = Checks();
    const auto check = std::find_if(checks.begin(), checks.end(), [&](const Check& c) { return checkName == c.name; });
    if (check == checks.end()) return {"no check " + checkName};
    std::vector<std::string> faults;
    for (const Pond& p : ReadReport(text)) check->run(p, faults);
    return faults;
}

}  // namespace kelvo::testing::crosscheck
