// The accepted values of the simplified method's inputs, declared once for the input screens'
// fields and checks and for the check of a data file's record after a read: a record holding a
// value its field refuses is refused with the field's own message, and nothing is calculated or
// printed from it. A field with a lower bound only is bounded above by the widest number its box
// takes (its typing length), so that no product of the volume steps leaves single precision.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/files/recordcheck.h"
#include "core/model/fieldrange.h"
#include "core/model/toolrecords.h"

namespace kelvo {

inline constexpr double kKanbenALimit = 1000000;
inline constexpr double kKanbenBLimit = 100000;
inline constexpr double kKanbenNMLimit = 10000;
inline constexpr double kKanbenQcLimit = 10000;
inline constexpr double kKanbenCoefLimit = 2;
// The widest number a box of nine characters takes ("999999999"): the area, T, a' and Tpch boxes.
inline constexpr double kKanbenNineDigits = 1e9;

inline constexpr FieldRange kKanbenAreaRange{"流域面積", NumericRange{0.0, false, kKanbenNineDigits, false},
                                             "流域面積は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kKanbenCoefRange{"流域係数又は流出率", NumericRange{0.0, false, kKanbenCoefLimit, false},
                                             "流域係数又は流出率は\r\n0より大きく2より小さい数値を入力のこと"};
inline constexpr FieldRange kKanbenARange{"a", NumericRange{0.0, false, kKanbenALimit, false},
                                          "0＜a＜1000000の数値を入力のこと"};
// b's box takes a sign: at least its five integer digits below 0.
inline constexpr FieldRange kKanbenBRange{"b", NumericRange{-kKanbenBLimit, false, kKanbenBLimit, false},
                                          "b＜100000の数値を入力のこと"};
inline constexpr FieldRange kKanbenNRange{"n", NumericRange{0.0, false, kKanbenNMLimit, false},
                                          "0＜n＜10000の数値を入力のこと"};
inline constexpr FieldRange kKanbenMRange{"m", NumericRange{0.0, false, kKanbenNMLimit, false},
                                          "0＜m＜10000の数値を入力のこと"};
inline constexpr FieldRange kKanbenTRange{"T", NumericRange{0.0, false, kKanbenNineDigits, false},
                                          "0＜Tの数値を入力のこと"};
inline constexpr FieldRange kKanbenQcRange{"Qc", NumericRange{0.0, true, kKanbenQcLimit, false},
                                           "0≦Qc＜10000の数値を入力のこと"};
inline constexpr FieldRange kKanbenPondAreaRange{"a'", NumericRange{0.0, false, kKanbenNineDigits, false},
                                                 "a'＞0の数値を入力のこと"};
inline constexpr FieldRange kKanbenKRange{"K", NumericRange{0.0, false, 1.0, true}, "0＜K≦1の数値を入力のこと"};
inline constexpr FieldRange kKanbenTpchRange{"Tpch", NumericRange{0.0, false, kKanbenNineDigits, false},
                                             "0＜Tpchの数値を入力のこと"};

// Z of the storage screens: 2 (off-site) or 1.25 (on-site), nothing else.
inline constexpr float kKanbenZOnSite = 1.25f;
inline constexpr float kKanbenZOffSite = 2.0f;
inline const std::string kKanbenZMessage = "Zは､2か1.25を入力のこと";
bool KanbenZAccepted(float z);

// The ponding-time screen's inputs: each above 0, and below the widest number its box takes (the
// area's eight characters, C's three, a's six, the depths' seven). C and a divide the time,
// T = (√H1 − √H2)·2A / (C·a·√(2g)) / 60: each is also at least the least number its box takes
// written out (".01" in C's three characters, ".00001" in a's six), so that T stays below 1e17 and
// far inside single precision for any values the boxes take.
inline constexpr double kDrainLeastCoef = 0.01f;  // single-precision bounds: C and a are singles
inline constexpr double kDrainLeastOrifice = 0.00001f;
inline constexpr FieldRange kDrainAreaRange{"A", NumericRange{0.0, false, 1e8, false}, "A＞0の数値を入力のこと"};
inline constexpr FieldRange kDrainCoefRange{"C", NumericRange{kDrainLeastCoef, true, 1e3, false},
                                            "C＞0の数値を入力のこと"};
inline constexpr FieldRange kDrainOrificeRange{"a", NumericRange{kDrainLeastOrifice, true, 1e6, false},
                                               "a＞0の数値を入力のこと"};
inline constexpr FieldRange kDrainH1Range{"H1", NumericRange{0.0, false, 1e7, false}, "H1＞0の数値を入力のこと"};
inline constexpr FieldRange kDrainH2Range{"H2", NumericRange{0.0, false, 1e7, false}, "H2＞0の数値を入力のこと"};

// The guideline screen's inputs (tools/guideline). Fields with a lower bound only are bounded by
// the widest number their box takes: the areas and ti nine characters, h, hh, B0 and B1 seven; b's
// box (at most ten characters with its sign) bounds it below.
inline constexpr double kGuideAreaBox = 1e9;
inline constexpr double kGuideTiBox = 1e9;
inline constexpr double kGuideLengthBox = 1e7;
inline constexpr double kGuideBBox = 1e9;
inline constexpr FieldRange kGuideA1Range{"A1", NumericRange{0.0, false, kGuideAreaBox, false}, "A1＞0の数値を入力のこと"};
inline constexpr FieldRange kGuideA2Range{"A2", NumericRange{0.0, true, kGuideAreaBox, false}, "A2≧0の数値を入力のこと"};
inline constexpr FieldRange kGuideA3Range{"A3", NumericRange{0.0, true, kGuideAreaBox, false}, "A3≧0の数値を入力のこと"};
inline constexpr FieldRange kGuideCoefRange{"f", NumericRange{0.0, false, kKanbenCoefLimit, false},
                                            "流域係数又は流出率は\r\n0より大きく2より小さい数値を入力のこと"};
inline constexpr FieldRange kGuideARange{"a", NumericRange{0.0, false, kKanbenALimit, false},
                                         "0＜a＜1000000の数値を入力のこと"};
inline constexpr FieldRange kGuideBRange{"b", NumericRange{-kGuideBBox, false, kKanbenBLimit, false},
                                         "b＜100000の数値を入力のこと"};
inline constexpr FieldRange kGuideNRange{"n", NumericRange{0.0, false, kKanbenNMLimit, false},
                                         "0＜n＜10000の数値を入力のこと"};
inline constexpr FieldRange kGuideMRange{"m", NumericRange{0.0, false, kKanbenNMLimit, false},
                                         "0＜m＜10000の数値を入力のこと"};
inline constexpr FieldRange kGuideTiRange{"ti", NumericRange{0.0, false, kGuideTiBox, false}, "0＜tiの数値を入力のこと"};
inline constexpr FieldRange kGuideHRange{"h", NumericRange{0.0, false, kGuideLengthBox, false},
                                         "高低差h＞0の数値を入力のこと"};
inline constexpr FieldRange kGuideHhRange{"hh", NumericRange{0.0, false, kGuideLengthBox, false},
                                          "越流水深hh＞0の数値を入力のこと"};
inline constexpr FieldRange kGuideB0Range{"B0", NumericRange{0.0, false, kGuideLengthBox, false}, "B0＞0の数値を入力のこと"};
inline constexpr FieldRange kGuideB1Range{"B1", NumericRange{0.0, false, kGuideLengthBox, false}, "B1＞0の数値を入力のこと"};

// The table screens' rows: the kind of calculation tells which table shows them (kind 3 the
// sub-area table, 4 the storage-facility table, 5 the infiltration-facility table; the other kinds
// show no row). A row's value, typed into its grid or read from a file, must hold what its column
// shows: below the widest number of the column's mask (its integer digits) either side of 0, so
// that no sum or product of the rows leaves single precision. The zone is 0, 1 or 2.
struct KanbenRowColumn {
    std::string_view name;  // the column as the row's refusal names it
    double limit;           // |value| < limit
};
inline constexpr KanbenRowColumn kKanbenStorageColumns[] = {
    {"集水面積(ha)", 1e5},       // "####0.000"
    {"貯留可能容量(m3)", 1e10},  // "#########0.00"
    {"浸透量(m3/s)", 1e3},       // "##0.000"
};
inline constexpr KanbenRowColumn kKanbenInfilColumns[] = {
    {"集水面積Ai(ha)", 1e5},    // "####0.000"
    {"単位設計浸透量fc", 1e10},  // "#########0.000"
    {"設置量L(m)", 1e5},         // "####0.000"
};
inline constexpr KanbenRowColumn kKanbenSubAreaColumns[] = {
    {"面積(m2)", 1e8},      // "#######0"
    {"流出係数", 10},       // "0.000"
    {"ますQ", 1e4},         // "###0.000"
    {"ます個数", 1e5},      // "####0"
    {"ﾄﾚﾝﾁQ", 1e4},        // "###0.000"
    {"ﾄﾚﾝﾁ延長", 1e5},     // "####0"
    {"舗装Q", 1e4},         // "###0.000"
    {"舗装面積", 1e5},      // "####0"
};
inline const std::string kKanbenZoneMessage = "の流域区分は\r\n1か2を入力のこと";
inline const std::string kKanbenRcRefusal = "の浸透強度(mm/hr)は\r\n数値ではありません";
// The refusal of a row's value outside its column: "No.2の面積(m2)は" CR LF
// "-100000000より大きく100000000より小さい数値を入力のこと".
std::string KanbenRowRefusal(int row, const KanbenRowColumn& column);

// The inputs of a record just read, each judged by its field's range. An input of 0 is one not
// given (the screen asks for it before it calculates).
RecordValues KanbenRecordValues(const KanbenTool& t);

}  // namespace kelvo
