// The layout check run over every approved report page recording, check by check, against the
// faults today's pages still hold; and each check shown to name its fault planted in a small page.
#include "tests/report/layoutcheck/layoutcheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/report/approvedtext.h"

namespace kelvo::testing::layoutcheck {
namespace {

// The faults today's recordings hold while the items that mend them are open. When a page is mended
// and its recording approved again, its rows fail as "no longer found": delete them.
struct ExpectedFault {
    const char* recording;  // tests/report/approved/<recording>.approved.txt
    const char* check;
    const char* fault;
};
const std::vector<ExpectedFault> kExpectedFaults = {
    {"landuse_rate_portrait", "overlap", "p.1: \"   (ha)   (m)    (m )      (％)      (m )\" [175.2,63.1 176.1,65.0] / \"3\" [174.7,62.8 175.3,64.1]"},
    {"landuse_rate_portrait", "overlap", "p.1: \"(m /hr･個) (個)   (m /hr･m) (m)  (m /hr･m ) (m )    (m /hr)      (m /hr)        (m /hr)       (m /hr)\" [123.3,63.8 125.7,65.0] / \"3\" [122.9,63.6 123.4,64.4]"},
    {"landuse_rate_portrait", "overlap", "p.1: \"(m /hr･個) (個)   (m /hr･m) (m)  (m /hr･m ) (m )    (m /hr)      (m /hr)        (m /hr)       (m /hr)\" [131.7,63.8 134.1,65.0] / \"3\" [131.4,63.6 131.8,64.4]"},
    {"mixedarea_root", "overlap", "p.3: \"▽調整池容量(V)194.179(733.383)(m\" [94.7,91.0 140.7,93.7] / \"3\" [140.5,91.0 141.2,92.3]"},
    {"evaluationdiagram_network", "crossed", "p.1: \" 0.0400 \" [123.8,91.1 134.9,94.8] by line (130.0,88.8)-(130.0,94.8)"},
    {"evaluationdiagram_network", "crossed", "p.1: \" 0.0800 \" [123.8,170.9 134.9,174.6] by line (130.0,168.6)-(130.0,174.6)"},
    {"evaluationdiagram_network", "crossed", "p.1: \" 0.0800 \" [99.8,170.9 110.9,174.6] by line (106.0,168.6)-(106.0,174.6)"},
    {"evaluationdiagram_network", "crossed", "p.1: \" 0.4200 \" [123.8,109.1 134.9,112.8] by line (130.0,94.8)-(130.0,124.8)"},
    {"evaluationdiagram_network", "crossed", "p.1: \" 0.6100 \" [123.8,188.9 134.9,192.6] by line (130.0,174.6)-(130.0,204.6)"},
    {"evaluationdiagram_network", "crossed", "p.1: \"(0.0500)\" [121.9,95.1 136.7,98.8] by line (130.0,94.8)-(130.0,124.8)"},
    {"evaluationdiagram_network", "crossed", "p.1: \"(0.1000)\" [121.9,174.9 136.7,178.6] by line (130.0,174.6)-(130.0,204.6)"},
    {"evaluationdiagram_network", "crossed", "p.1: \"{1.0000}\" [121.9,113.1 136.7,116.8] by line (130.0,94.8)-(130.0,124.8)"},
    {"evaluationdiagram_network", "crossed", "p.1: \"{1.5000}\" [121.9,192.9 136.7,196.6] by line (130.0,174.6)-(130.0,204.6)"},
    {"lateralconditions", "crossed", "p.2: \"1:1.5\" [129.4,62.4 134.0,64.3] by line (125.0,60.0)-(137.9,68.6)"},
    {"lateralconditions", "crossed", "p.2: \"1:1.5\" [157.6,62.4 162.2,64.3] by line (152.1,68.6)-(165.0,60.0)"},
    {"lateralconditions", "crossed", "p.2: \"1:1.5\" [54.4,62.4 59.0,64.3] by line (50.0,60.0)-(62.9,68.6)"},
    {"lateralconditions", "crossed", "p.2: \"1:1.5\" [82.6,62.4 87.2,64.3] by line (77.1,68.6)-(90.0,60.0)"},
    {"mixedarea_general", "crossed", "p.2: \"▼流出量①0.016(m\" [48.8,191.6 72.5,194.4] by line (57.6,189.8)-(57.6,198.6)"},
    {"mixedarea_general", "crossed", "p.2: \"▼流出量②0.010(0.016)(m\" [48.8,205.7 82.3,208.5] by line (57.6,203.9)-(57.6,212.7)"},
    {"mixedarea_general", "crossed", "p.2: \"▼流出量③0.003(同)(m\" [101.7,191.6 131.0,194.4] by line (110.5,189.8)-(110.5,212.7)"},
    {"mixedarea_general", "crossed", "p.2: \"▼流出量④0.013(0.019)(m\" [75.3,214.5 108.7,217.3] by line (84.1,212.7)-(84.1,221.5)"},
    {"mixedarea_general", "crossed", "p.2: \"▽貯留量(V1)4.938(11.198)(m\" [48.8,209.2 86.4,212.0] by line (57.6,203.9)-(57.6,212.7)"},
    {"mixedarea_general", "crossed", "p.2: \"▽貯留量(V2)2.240(同)(m\" [101.7,195.1 133.8,197.9] by line (110.5,189.8)-(110.5,212.7)"},
    {"mixedarea_general", "crossed", "p.2: \"浸透施設\" [52.3,200.4 63.5,203.2] by line (62.9,198.6)-(62.9,203.9)"},
    {"mixedarea_general_landscape", "crossed", "p.3: \"▼流出量①0.016(m\" [48.8,56.6 72.5,59.4] by line (57.6,54.8)-(57.6,63.6)"},
    {"mixedarea_general_landscape", "crossed", "p.3: \"▼流出量②0.010(0.016)(m\" [48.8,70.7 82.3,73.5] by line (57.6,68.9)-(57.6,77.7)"},
    {"mixedarea_general_landscape", "crossed", "p.3: \"▼流出量③0.003(同)(m\" [101.7,56.6 131.0,59.4] by line (110.5,54.8)-(110.5,77.7)"},
    {"mixedarea_general_landscape", "crossed", "p.3: \"▼流出量④0.013(0.019)(m\" [75.3,79.5 108.7,82.3] by line (84.1,77.7)-(84.1,86.5)"},
    {"mixedarea_general_landscape", "crossed", "p.3: \"▽貯留量(V1)4.938(11.198)(m\" [48.8,74.2 86.4,77.0] by line (57.6,68.9)-(57.6,77.7)"},
    {"mixedarea_general_landscape", "crossed", "p.3: \"▽貯留量(V2)2.240(同)(m\" [101.7,60.1 133.8,62.9] by line (110.5,54.8)-(110.5,77.7)"},
    {"mixedarea_general_landscape", "crossed", "p.3: \"浸透施設\" [52.3,65.4 63.5,68.2] by line (62.9,63.6)-(62.9,68.9)"},
    {"mixedarea_nagano", "crossed", "p.2: \"▼流出量①0.016(m\" [48.8,191.6 72.5,194.4] by line (57.6,189.8)-(57.6,198.6)"},
    {"mixedarea_nagano", "crossed", "p.2: \"▼流出量②0.010(0.016)(m\" [48.8,205.7 82.3,208.5] by line (57.6,203.9)-(57.6,212.7)"},
    {"mixedarea_nagano", "crossed", "p.2: \"▼流出量③0.003(同)(m\" [101.7,191.6 131.0,194.4] by line (110.5,189.8)-(110.5,212.7)"},
    {"mixedarea_nagano", "crossed", "p.2: \"▼流出量④0.013(0.019)(m\" [75.3,214.5 108.7,217.3] by line (84.1,212.7)-(84.1,221.5)"},
    {"mixedarea_nagano", "crossed", "p.2: \"▽貯留量(V1)4.938(11.197)(m\" [48.8,209.2 86.4,212.0] by line (57.6,203.9)-(57.6,212.7)"},
    {"mixedarea_nagano", "crossed", "p.2: \"▽貯留量(V2)2.240(同)(m\" [101.7,195.1 133.8,197.9] by line (110.5,189.8)-(110.5,212.7)"},
    {"mixedarea_nagano", "crossed", "p.2: \"浸透施設\" [52.3,200.4 63.5,203.2] by line (62.9,198.6)-(62.9,203.9)"},
    {"mixedarea_root", "crossed", "p.3: \"▼流出量①0.025(m\" [48.8,56.6 72.5,59.4] by line (57.6,54.8)-(57.6,63.6)"},
    {"mixedarea_root", "crossed", "p.3: \"▼流出量②0.019(0.025)(m\" [48.8,70.7 82.3,73.5] by line (57.6,68.9)-(57.6,77.7)"},
    {"mixedarea_root", "crossed", "p.3: \"▼流出量③0.005(同)(m\" [101.7,56.6 131.0,59.4] by line (110.5,54.8)-(110.5,77.7)"},
    {"mixedarea_root", "crossed", "p.3: \"▼流出量④0.024(0.030)(m\" [75.3,79.5 108.7,82.3] by line (84.1,77.7)-(84.1,86.5)"},
    {"mixedarea_root", "crossed", "p.3: \"▽貯留量(V1)71.948(611.152)(m\" [48.8,74.2 89.2,77.0] by line (57.6,68.9)-(57.6,77.7)"},
    {"mixedarea_root", "crossed", "p.3: \"▽貯留量(V2)122.231(同)(m\" [101.7,60.1 136.6,62.9] by line (110.5,54.8)-(110.5,77.7)"},
    {"mixedarea_root", "crossed", "p.3: \"浸透施設\" [52.3,65.4 63.5,68.2] by line (62.9,63.6)-(62.9,68.9)"},
    {"nonuniformflow_single", "crossed", "p.1: \"1:1.5\" [131.6,113.9 136.2,115.7] by line (125.0,110.0)-(142.1,121.4)"},
    {"nonuniformflow_single", "crossed", "p.1: \"1:1.5\" [155.4,113.9 160.0,115.7] by line (147.9,121.4)-(165.0,110.0)"},
    {"nonuniformflow_single", "crossed", "p.1: \"1:1.5\" [56.6,113.9 61.2,115.7] by line (50.0,110.0)-(67.1,121.4)"},
    {"nonuniformflow_single", "crossed", "p.1: \"1:1.5\" [80.4,113.9 85.0,115.7] by line (72.9,121.4)-(90.0,110.0)"},
    {"nonuniformflow_single", "crossed", "p.1: \"B=5.000\" [141.5,126.5 147.9,128.3] by line (142.1,125.9)-(142.1,126.9)"},
    {"nonuniformflow_single", "crossed", "p.1: \"B=5.000\" [66.5,126.5 72.9,128.3] by line (67.1,125.9)-(67.1,126.9)"},
    {"outletpages_singletank", "crossed", "p.1: \"   DL\" [97.5,102.8 100.3,105.6] by line (97.1,104.5)-(97.9,104.5)"},
    {"outletpages_singletank", "crossed", "p.1: \"   DL\" [97.5,42.8 100.3,45.6] by line (97.1,44.5)-(97.9,44.5)"},
    {"rainlevelflowgraph", "crossed", "p.1: \"(流出量)Qo\" [82.0,119.7 95.9,122.5] by curve (89.4,125.5)-(93.5,121.7)"},
    {"twotankpage_flapgate", "crossed", "p.1: \" BL\" [80.2,67.0 82.0,68.9] by line (81.5,66.5)-(81.5,67.5)"},
    {"twotankpage_orifice", "crossed", "p.1: \" BL\" [55.9,67.0 57.8,68.9] by line (57.5,66.5)-(57.5,67.5)"},
    {"evaluationdiagram_network", "outside", "p.1: \" Hmax=12.000(m):HWL=12.500\" [145.0,246.2 191.2,249.9] outside [25.0,20.0 190.0,277.0]"},
    {"evaluationdiagram_network", "outside", "p.1: \":Qc=0.5000\" [172.8,241.4 191.4,245.1] outside [25.0,20.0 190.0,277.0]"},
    {"evaluationdiagram_network", "outside", "p.1: \"流出抑制評価\" [25.0,18.5 63.9,25.0] outside [25.0,20.0 190.0,277.0]"},
    {"hvgraph_areas", "outside", "p.1: \"(m)\" [20.0,117.7 23.5,120.0] outside [25.0,20.0 190.0,277.0]"},
    {"hvgraph_areas", "outside", "p.1: \"位\" [20.0,107.2 22.8,110.0] outside [25.0,20.0 190.0,277.0]"},
    {"hvgraph_areas", "outside", "p.1: \"水\" [20.0,97.2 22.8,100.0] outside [25.0,20.0 190.0,277.0]"},
    {"inflowoutflowgraph", "outside", "p.1: \"(m /s)\" [23.5,93.1 25.3,95.0] outside [25.0,20.0 190.0,277.0]"},
    {"mixedarea_general_landscape", "outside", "p.3: \"流出系統図と計算結果\" [31.2,16.0 68.2,19.7] outside [25.0,20.0 277.0,190.0]"},
    {"mixedarea_root", "outside", "p.3: \"流出系統図と計算結果\" [31.2,16.0 68.2,19.7] outside [25.0,20.0 277.0,190.0]"},
    {"rainlevelflowgraph", "outside", "p.1: \"(m /s)\" [23.5,156.1 25.3,158.0] outside [25.0,20.0 190.0,277.0]"},
    {"rainlevelflowgraph", "outside", "p.1: \"(mm)\" [24.0,57.7 28.7,60.0] outside [25.0,20.0 190.0,277.0]"},
    {"rainrunofftable_network", "outside", "p.4: \"    区間雨量R:前の行の時刻より後､この行の時刻までに終わる降雨時間間隔の雨量の計(Riはその平均)\" [32.4,31.3 197.2,35.0] outside [25.0,20.0 190.0,277.0]"},
    {"riverrainrunoff", "outside", "p.2: \"    区間雨量R:前の行の時刻より後､この行の時刻までに終わる降雨時間間隔の雨量の計(Riはその平均)\" [32.4,31.3 197.2,35.0] outside [25.0,20.0 190.0,277.0]"},
    {"combinedreduction_both", "small", "1 text at 5.5pt < 7.875pt: p.2 \"(浸透施設分S=2.000)\" [73.5,58.1 91.9,60.0]"},
    {"combinedreduction_both", "small", "2 texts at 7pt < 7.875pt: p.1 \"M\" [48.2,78.7 49.4,81.1], p.1 \"i=1\" [47.3,85.7 51.0,88.1]"},
    {"combinedreduction_both", "small", "6 texts at 5.2pt < 7.875pt: p.1 \"ft･a\" [93.5,153.5 97.1,155.4], p.1 \"4\" [94.8,150.4 95.8,152.2], p.2 \"                         2\" [47.9,104.1 48.8,106.0], …"},
    {"hqvtable", "small", "1 text at 6.8pt < 7.875pt: p.1 \"□0.300×0.200\" [47.5,67.6 64.3,70.0]"},
    {"hqvtable", "small", "1 text at 7.1pt < 7.875pt: p.1 \"□  0.300×0.200\" [101.5,67.5 121.5,70.0]"},
    {"hvgraph_areas", "small", "1 text at 5.1pt < 7.875pt: p.1 \"2\" [66.7,193.9 67.6,195.7]"},
    {"hvgraph_areas", "small", "1 text at 6.6pt < 7.875pt: p.1 \"(m)\" [20.0,117.7 23.5,120.0]"},
    {"hvgraph_areas", "small", "2 texts at 7.6pt < 7.875pt: p.1 \" 水位H(m)  \" [36.8,194.3 47.6,197.0], p.1 \" 湛水面積F(m )  \" [51.8,194.3 69.3,197.0]"},
    {"hvgraph_areas", "small", "23 texts at 5.2pt < 7.875pt: p.1 \"  10.0\" [28.3,164.2 32.0,166.0], p.1 \"  11.0\" [28.3,109.4 32.0,111.3], p.1 \"  12.0\" [28.3,54.7 32.0,56.5], …"},
    {"infilsizing_three_rows", "small", "3 texts at 6.6pt < 7.875pt: p.1 \" 　　 処理区 　　\" [32.5,37.7 39.5,40.0], p.1 \" 　　土地利用　　\" [31.3,42.7 40.6,45.0], p.1 \"浸透処理区域\" [61.5,42.7 75.5,45.0]"},
    {"infilsizing_three_rows", "small", "3 texts at 6.8pt < 7.875pt: p.1 \" 住宅1           \" [26.7,52.6 32.7,55.0], p.1 \" 住宅2           \" [26.7,57.6 32.7,60.0], p.1 \" 住宅3           \" [26.7,62.6 32.7,65.0]"},
    {"infilsizing_three_rows", "small", "5 texts at 4.7pt < 7.875pt: p.1 \"3\" [125.5,47.1 126.3,48.7], p.1 \"3\" [139.9,47.1 140.7,48.7], p.1 \"2\" [162.3,47.1 163.2,48.7], …"},
    {"infilsizing_three_rows", "small", "55 texts at 7.1pt < 7.875pt: p.1 \"流域面積(S)\" [54.1,37.5 67.9,40.0], p.1 \"浸透施設数量(A)\" [89.1,37.5 107.9,40.0], p.1 \"単位設計浸透量(B)\" [132.9,37.5 154.2,40.0], …"},
    {"infiltrationmodel_amount_landscape", "small", "1 text at 7.3pt < 7.875pt: p.1 \" 流域 \" [38.8,47.4 43.9,50.0]"},
    {"infiltrationmodel_amount_landscape", "small", "21 texts at 7.6pt < 7.875pt: p.1 \"   土地利用   \" [49.5,47.3 60.2,50.0], p.1 \"  浸  透   \" [95.2,47.3 103.2,50.0], p.1 \"  浸  透   \" [110.2,47.3 118.2,50.0], …"},
    {"infiltrationmodel_amount_landscape", "small", "3 texts at 7.1pt < 7.875pt: p.1 \"浸透処理区域計\" [45.5,72.5 63.0,75.0], p.1 \"直接流出域計　\" [45.5,77.5 60.5,80.0], p.1 \"　　　計　　　\" [53.0,82.5 55.5,85.0]"},
    {"infiltrationmodel_rate_portrait", "small", "1 text at 6.6pt < 7.875pt: p.1 \"  Σ①×②  \" [162.8,167.7 172.1,170.0]"},
    {"infiltrationmodel_rate_portrait", "small", "1 text at 6pt < 7.875pt: p.1 \"Σ①×②×③\" [146.5,167.9 159.2,170.0]"},
    {"infiltrationmodel_rate_portrait", "small", "27 texts at 7.6pt < 7.875pt: p.1 \"  浸  透   \" [95.2,47.3 103.2,50.0], p.1 \"  浸  透   \" [110.2,47.3 118.2,50.0], p.1 \"  透水性   \" [125.2,47.3 133.2,50.0], …"},
    {"infiltrationmodel_rate_portrait", "small", "3 texts at 7.1pt < 7.875pt: p.1 \"浸透処理区域計\" [45.5,77.5 63.0,80.0], p.1 \"直接流出域計　\" [45.5,82.5 60.5,85.0], p.1 \"　　　計　　　\" [53.0,87.5 55.5,90.0]"},
    {"inflowoutflowgraph", "small", "1 text at 3.5pt < 7.875pt: p.1 \"3\" [25.5,92.8 26.1,94.1]"},
    {"inflowoutflowgraph", "small", "10 texts at 5.2pt < 7.875pt: p.1 \"(m /s)\" [23.5,93.1 29.0,95.0], p.1 \"   0.0\" [31.3,129.2 34.0,131.0], p.1 \"   1.0\" [31.3,73.0 34.0,74.8], …"},
    {"intensityconversion", "small", "12 texts at 5.5pt < 7.875pt: p.2 \"  継続時間 \" [33.4,103.1 41.2,105.0], p.2 \" 元の強度  \" [43.5,103.1 51.2,105.0], p.2 \" 式1の強度 \" [54.5,103.1 63.2,105.0], …"},
    {"intensityconversion", "small", "25 texts at 5pt < 7.875pt: p.2 \" 式10の強度\" [153.4,103.2 162.2,105.0], p.2 \"    0.08333\" [35.0,113.2 41.2,115.0], p.2 \"    0.16667\" [35.0,118.2 41.2,120.0], …"},
    {"intensityconversion", "small", "275 texts at 5.8pt < 7.875pt: p.2 \"(t:時間)\" [32.4,108.0 40.6,110.0], p.2 \"I(mm/hr)\" [43.4,108.0 51.6,110.0], p.2 \"r1(mm/hr)\" [53.9,108.0 63.1,110.0], …"},
    {"intensitymerge_split", "small", "24 texts at 5.5pt < 7.875pt: p.2 \"  継続時間 \" [33.4,143.1 41.2,145.0], p.2 \" 元の強度  \" [43.5,143.1 51.2,145.0], p.2 \" 式1の強度 \" [54.5,143.1 63.2,145.0], …"},
    {"intensitymerge_split", "small", "27 texts at 5pt < 7.875pt: p.2 \" 式10の強度\" [153.4,143.2 162.2,145.0], p.2 \"    5.00000\" [35.0,153.2 41.2,155.0], p.2 \"   10.00000\" [34.1,158.2 41.2,160.0], …"},
    {"intensitymerge_split", "small", "297 texts at 5.8pt < 7.875pt: p.2 \"(t:分　)\" [32.4,148.0 40.6,150.0], p.2 \"I(mm/hr)\" [43.4,148.0 51.6,150.0], p.2 \"r1(mm/hr)\" [53.9,148.0 63.1,150.0], …"},
    {"kanbenspecs_facilities", "small", "1 text at 5.5pt < 7.875pt: p.1 \"Σ(rc･Ai)=    3.500\" [159.5,53.1 177.9,55.0]"},
    {"kanbenspecs_facilities", "small", "2 texts at 6.6pt < 7.875pt: p.1 \"Σ(Ai)=    0.750\" [62.5,52.7 81.1,55.0], p.1 \"Σ(L)=  150.000\" [112.5,52.7 130.0,55.0]"},
    {"landuse_rate_portrait", "small", "1 text at 5pt < 7.875pt: p.1 \" 浸透ます   浸透ﾄﾚﾝﾁ等  浸透舗装等  浸透ます 浸透ﾄﾚﾝﾁ等 浸透舗装等　 計\" [74.4,58.2 136.1,60.0]"},
    {"landuse_rate_portrait", "small", "2 texts at 3.5pt < 7.875pt: p.1 \"3\" [156.2,62.8 156.8,64.1], p.1 \"3\" [174.7,62.8 175.3,64.1]"},
    {"landuse_rate_portrait", "small", "2 texts at 5.2pt < 7.875pt: p.1 \"  底面積  高さ   体積    空隙率    貯留量\" [140.3,58.1 176.1,60.0], p.1 \"   (ha)   (m)    (m )      (％)      (m )\" [141.3,63.1 176.1,65.0]"},
    {"landuse_rate_portrait", "small", "2 texts at 7.6pt < 7.875pt: p.1 \"単位設計浸透量(Q)と設置数量(N) 設計浸透量(Q×N)\" [73.5,52.3 136.5,55.0], p.1 \"空隙貯留量(底面積･高･空隙率)\" [138.5,52.3 176.0,55.0]"},
    {"landuse_rate_portrait", "small", "3 texts at 3.9pt < 7.875pt: p.1 \"浸透処理区域計\" [38.5,83.6 48.1,85.0], p.1 \"直接流出域計　\" [38.5,88.6 46.8,90.0], p.1 \"　　　計　　　\" [42.6,93.6 44.0,95.0]"},
    {"landuse_rate_portrait", "small", "3 texts at 4.2pt < 7.875pt: p.1 \"住宅地        \" [38.5,68.5 42.9,70.0], p.1 \"道路          \" [38.5,73.5 41.5,75.0], p.1 \"公園緑地      \" [38.5,78.5 44.4,80.0]"},
    {"landuse_rate_portrait", "small", "3 texts at 4.5pt < 7.875pt: p.1 \"    0.050   0.5     250.000    30        75.000\" [141.7,68.4 175.8,70.0], p.1 \"    0.150   0.5     750.000    30       225.000\" [141.7,78.4 175.8,80.0], p.1 \"    0.200          1000.000             300.000\" [141.7,83.4 175.8,85.0]"},
    {"landuse_rate_portrait", "small", "4 texts at 3.4pt < 7.875pt: p.1 \"(m /hr･個) (個)   (m /hr･m) (m)  (m /hr･m ) (m )    (m /hr)      (m /hr)        (m /hr)       (m /hr)\" [73.5,63.8 134.1,65.0], p.1 \"   0.500   10      0.250   100     0.010  1000       5.000       25.000         10.000        40.000\" [75.3,68.8 133.5,70.0], p.1 \"   1.500   30      0.750   300     0.030  3000      45.000      225.000         90.000       360.000\" [75.3,78.8 133.5,80.0], …"},
    {"landuse_rate_portrait", "small", "6 texts at 7.1pt < 7.875pt: p.1 \"流域\" [32.5,52.5 37.5,55.0], p.1 \"土地利用\" [38.5,52.5 48.5,55.0], p.1 \"流出係数\" [62.5,52.5 72.5,55.0], …"},
    {"landuse_rate_portrait", "small", "9 texts at 2.3pt < 7.875pt: p.1 \"2\" [98.3,63.6 98.7,64.4], p.1 \"2\" [101.3,63.6 101.7,64.4], p.1 \"3\" [74.8,63.6 75.2,64.4], …"},
    {"lateralconditions", "small", "1 text at 7.3pt < 7.875pt: p.1 \" Case \" [42.8,162.4 47.9,165.0]"},
    {"lateralconditions", "small", "15 texts at 5.5pt < 7.875pt: p.2 \" No  \" [35.5,40.8 37.4,42.7], p.2 \" 　断面名称　  \" [42.4,40.8 50.2,42.7], p.2 \" 距離Lr  \" [55.5,40.8 61.3,42.7], …"},
    {"lateralconditions", "small", "16 texts at 5.2pt < 7.875pt: p.2 \"B=5.000\" [66.5,73.6 72.9,75.4], p.2 \"HL=3.000\" [44.0,60.8 45.8,68.2], p.2 \"1:1.5\" [54.4,62.4 59.0,64.3], …"},
    {"lateralconditions", "small", "3 texts at 7.6pt < 7.875pt: p.1 \"  完全越流係数  \" [118.2,162.3 134.3,165.0], p.1 \" 不完全越流係数 \" [138.8,162.3 157.6,165.0], p.1 \" μ/μ' \" [160.8,162.3 168.9,165.0]"},
    {"lateralconditions", "small", "32 texts at 5.8pt < 7.875pt: p.2 \"(m)\" [57.0,43.4 60.0,45.4], p.2 \"(m)\" [95.5,43.4 98.5,45.4], p.2 \"の高さHL(m)\" [128.9,43.4 140.1,45.4], …"},
    {"lateralpeakresults", "small", "1 text at 6.8pt < 7.875pt: p.1 \"HWL(m)=103.200(計算開始河道HWL)\" [99.5,144.7 136.7,147.1]"},
    {"lateralpeakresults", "small", "15 texts at 5.2pt < 7.875pt: p.1 \"堰幅L(m)=40.000\" [72.0,137.0 85.8,138.9], p.1 \"堰縦断勾配=河道勾配\" [62.0,151.1 79.4,153.0], p.1 \"堰敷高Hc(m)=101.500\" [107.0,152.1 124.4,154.0], …"},
    {"lateralroutingtable", "small", "1 text at 6.3pt < 7.875pt: p.1 \" Ｎo   \" [29.6,30.9 32.9,33.1]"},
    {"lateralroutingtable", "small", "410 texts at 6.8pt < 7.875pt: p.1 \" 時　刻  \" [37.3,30.7 44.5,33.1], p.1 \"(分)\" [39.1,33.8 43.9,36.2], p.1 \"Qi(m /s)\" [49.2,33.8 58.8,36.2], …"},
    {"lateralroutingtable", "small", "5 texts at 4.5pt < 7.875pt: p.1 \"3\" [54.1,33.4 54.9,35.0], p.1 \"3\" [68.1,33.4 68.9,35.0], p.1 \"3\" [109.2,33.4 110.0,35.0], …"},
    {"lateralroutingtable", "small", "8 texts at 6.6pt < 7.875pt: p.1 \" 調節前流量 \" [48.7,30.8 60.3,33.1], p.1 \" 調節後流量 \" [62.7,30.8 74.3,33.1], p.1 \" 最下流河道 \" [76.7,30.8 88.3,33.1], …"},
    {"lateralschematic", "small", "1 text at 6.8pt < 7.875pt: p.1 \"HWL\" [55.5,59.7 59.1,62.1]"},
    {"lateralsectionlevels", "small", "2 texts at 6.7pt < 7.875pt: p.1 \" 時　刻  \" [38.7,30.9 45.8,33.3], p.2 \" 時　刻  \" [38.7,25.9 45.8,28.3]"},
    {"lateralsectionlevels", "small", "224 texts at 7.2pt < 7.875pt: p.1 \" Ｎo   \" [29.3,30.7 33.1,33.2], p.1 \"(分)\" [40.0,34.0 45.0,36.5], p.1 \"Qi(m /s)\" [50.4,34.0 60.6,36.5], …"},
    {"lateralsectionlevels", "small", "70 texts at 7pt < 7.875pt: p.1 \" 調節前流量 \" [49.7,30.8 62.1,33.3], p.1 \" 調節後流量 \" [64.7,30.8 77.1,33.3], p.1 \"　越流量　 \" [81.0,30.8 88.4,33.3], …"},
    {"lateralsectionlevels", "small", "8 texts at 4.8pt < 7.875pt: p.1 \"3\" [55.6,33.5 56.4,35.2], p.1 \"3\" [70.6,33.5 71.4,35.2], p.1 \"3\" [85.7,33.5 86.6,35.2], …"},
    {"mixedarea_general", "small", "2 texts at 7.1pt < 7.875pt: p.1 \"浸透処理区域計\" [39.5,102.5 57.0,105.0], p.1 \"浸透処理区域計\" [39.5,157.5 57.0,160.0]"},
    {"mixedarea_general", "small", "2 texts at 7.6pt < 7.875pt: p.1 \" 直接流出域計 \" [40.8,107.3 56.9,110.0], p.1 \" 直接流出域計 \" [40.8,162.3 56.9,165.0]"},
    {"mixedarea_general", "small", "9 texts at 3.9pt < 7.875pt: p.2 \"3\" [72.4,191.6 73.1,192.9], p.2 \"3\" [92.8,200.4 93.5,201.8], p.2 \"3\" [82.1,205.7 82.8,207.0], …"},
    {"mixedarea_general_landscape", "small", "1 text at 7.1pt < 7.875pt: p.1 \"浸透処理区域計\" [38.5,102.5 56.0,105.0]"},
    {"mixedarea_general_landscape", "small", "1 text at 7.6pt < 7.875pt: p.1 \" 直接流出域計 \" [39.8,107.3 55.9,110.0]"},
    {"mixedarea_general_landscape", "small", "9 texts at 3.9pt < 7.875pt: p.3 \"3\" [72.4,56.6 73.1,57.9], p.3 \"3\" [92.8,65.4 93.5,66.8], p.3 \"3\" [82.1,70.7 82.8,72.0], …"},
    {"mixedarea_nagano", "small", "2 texts at 7.1pt < 7.875pt: p.1 \"浸透処理区域計\" [39.5,102.5 57.0,105.0], p.1 \"浸透処理区域計\" [39.5,157.5 57.0,160.0]"},
    {"mixedarea_nagano", "small", "2 texts at 7.6pt < 7.875pt: p.1 \" 直接流出域計 \" [40.8,107.3 56.9,110.0], p.1 \" 直接流出域計 \" [40.8,162.3 56.9,165.0]"},
    {"mixedarea_nagano", "small", "9 texts at 3.9pt < 7.875pt: p.2 \"3\" [72.4,191.6 73.1,192.9], p.2 \"3\" [92.8,200.4 93.5,201.8], p.2 \"3\" [82.1,205.7 82.8,207.0], …"},
    {"mixedarea_root", "small", "1 text at 7.1pt < 7.875pt: p.1 \"浸透処理区域計\" [38.5,102.5 56.0,105.0]"},
    {"mixedarea_root", "small", "1 text at 7.6pt < 7.875pt: p.1 \" 直接流出域計 \" [39.8,107.3 55.9,110.0]"},
    {"mixedarea_root", "small", "9 texts at 3.9pt < 7.875pt: p.3 \"3\" [72.4,56.6 73.1,57.9], p.3 \"3\" [92.8,65.4 93.5,66.8], p.3 \"3\" [82.1,70.7 82.8,72.0], …"},
    {"nonuniformflow_single", "small", "1 text at 4.9pt < 7.875pt: p.1 \"3\" [101.9,77.0 102.8,78.7]"},
    {"nonuniformflow_single", "small", "14 texts at 5.2pt < 7.875pt: p.1 \"B=5.000\" [66.5,126.5 72.9,128.3], p.1 \"HL=10.000\" [44.0,112.3 45.8,120.5], p.1 \"1:1.5\" [56.6,113.9 61.2,115.7], …"},
    {"nonuniformflow_single", "small", "2 texts at 6.3pt < 7.875pt: p.1 \"迄の高さHL(m)\" [153.5,77.8 167.9,80.0], p.1 \"迄の高さHR(m)\" [169.5,77.8 183.9,80.0]"},
    {"nonuniformflow_single", "small", "40 texts at 7.3pt < 7.875pt: p.1 \" 累加距離Lr \" [54.5,72.4 67.4,75.0], p.1 \" 河床高Hd \" [70.3,72.4 80.6,75.0], p.1 \" 流    量 \" [97.3,72.4 107.6,75.0], …"},
    {"nonuniformflow_single", "small", "9 texts at 7.1pt < 7.875pt: p.1 \" No \" [31.8,72.5 34.3,75.0], p.1 \" 　断面名称　 \" [39.3,72.5 49.3,75.0], p.1 \" 粗度係数S \" [83.8,72.5 95.0,75.0], …"},
    {"outletconditions_twotank", "small", "1 text at 7.3pt < 7.875pt: p.2 \" Case \" [50.8,152.4 55.9,155.0]"},
    {"outletconditions_twotank", "small", "3 texts at 7.6pt < 7.875pt: p.2 \"  完全越流係数  \" [126.2,152.3 142.3,155.0], p.2 \" 不完全越流係数 \" [146.8,152.3 165.6,155.0], p.2 \" μ/μ' \" [168.8,152.3 176.9,155.0]"},
    {"outletflowtable", "small", "2 texts at 6.8pt < 7.875pt: p.1 \"□0.300×0.200\" [43.5,52.6 60.3,55.0], p.1 \"□0.600×0.400\" [61.5,52.6 78.3,55.0]"},
    {"outletflowtable_twotank", "small", "1 text at 5.5pt < 7.875pt: p.1 \"□0.300×0.300\" [44.5,58.1 58.1,60.0]"},
    {"outletflowtable_twotank", "small", "1 text at 7.6pt < 7.875pt: p.1 \" HL=11.000 \" [60.8,52.3 72.9,55.0]"},
    {"outletflowtable_twotank", "small", "2 texts at 7.1pt < 7.875pt: p.1 \"□0.300×0.300\" [123.5,57.5 141.0,60.0], p.1 \"□5.000×0.500\" [142.5,57.5 160.0,60.0]"},
    {"peakresults_network", "small", "1 text at 6.3pt < 7.875pt: p.1 \"():降雨開始～池底(9.000m)迄の時間(分)  *:池が空になる前に計算終了\" [204.0,42.8 276.2,45.0]"},
    {"peakresults_network", "small", "2 texts at 7.6pt < 7.875pt: p.1 \"    (310分)\" [80.9,127.3 90.2,130.0], p.1 \"    (320分)\" [80.9,137.3 90.2,140.0]"},
    {"peakresults_network", "small", "4 texts at 6.6pt < 7.875pt: p.1 \"貯　留　量 4,100.00\" [133.5,122.7 155.6,125.0], p.1 \"空隙貯留量     8.00\" [133.5,127.7 155.6,130.0], p.1 \"貯　留　量 4,100.00\" [133.5,142.7 155.6,145.0], …"},
    {"rainlevelflowgraph", "small", "1 text at 3.5pt < 7.875pt: p.1 \"3\" [25.5,155.8 26.1,157.1]"},
    {"rainlevelflowgraph", "small", "2 texts at 6.6pt < 7.875pt: p.1 \"(mm)\" [24.0,57.7 28.7,60.0], p.1 \"(m)\" [25.0,94.7 28.5,97.0]"},
    {"rainlevelflowgraph", "small", "32 texts at 5.2pt < 7.875pt: p.1 \"   0.0\" [31.3,39.2 34.0,41.0], p.1 \"  10.0\" [30.3,58.0 34.0,59.8], p.1 \"0.0\" [36.2,35.6 39.0,37.5], …"},
    {"routingtable_twotank", "small", "1 text at 5.6pt < 7.875pt: p.1 \"(流入槽へ)\" [120.5,58.0 130.4,60.0]"},
    {"routingtable_twotank", "small", "1 text at 7.5pt < 7.875pt: p.1 \"  No  \" [32.1,52.4 34.8,55.0]"},
    {"routingtable_twotank", "small", "3 texts at 7pt < 7.875pt: p.1 \"(池から)\" [59.5,57.5 69.4,60.0], p.1 \"(下流へ)\" [70.5,57.5 80.4,60.0], p.1 \"(越流量)\" [109.5,57.5 119.4,60.0]"},
    {"routingtable_twotank", "small", "5 texts at 4.1pt < 7.875pt: p.1 \"3\" [54.0,62.5 54.8,63.9], p.1 \"3\" [65.0,62.5 65.8,63.9], p.1 \"3\" [76.0,62.5 76.8,63.9], …"},
    {"routingtable_twotank", "small", "5 texts at 6.2pt < 7.875pt: p.1 \"Qim(m /s)\" [48.5,62.8 58.3,65.0], p.1 \"Qoc(m /s)\" [59.5,62.8 69.3,65.0], p.1 \"Qom(m /s)\" [70.5,62.8 80.3,65.0], …"},
    {"routingtable_twotank", "small", "9 texts at 7.7pt < 7.875pt: p.1 \" 時  刻 \" [38.9,52.3 47.0,55.0], p.1 \" 流入量 \" [49.9,52.3 58.0,55.0], p.1 \" 流入量 \" [60.9,52.3 69.0,55.0], …"},
    {"runoffformula_60", "small", "44 texts at 7.1pt < 7.875pt: p.1 \"Qo=\" [47.0,37.5 50.8,40.0], p.1 \"3.6･tc\" [53.4,38.7 60.9,41.3], p.1 \"0.8･f･A\" [52.7,36.3 61.5,38.8], …"},
    {"sedimentremoval_four_items", "small", "2 texts at 5.2pt < 7.875pt: p.1 \"N-1\" [51.0,48.1 53.8,50.0], p.1 \"i=0\" [51.0,55.1 53.8,57.0]"},
    {"sedimentschedule_three_items", "small", "2 texts at 5.2pt < 7.875pt: p.1 \"k-1\" [88.0,78.1 90.8,80.0], p.1 \"i=1\" [88.0,85.1 90.8,87.0]"},
    {"sedimentschedule_three_items_landscape", "small", "2 texts at 5.2pt < 7.875pt: p.1 \"k-1\" [88.0,78.1 90.8,80.0], p.1 \"i=1\" [88.0,85.1 90.8,87.0]"},
    {"spillwaydesign_general", "small", "18 texts at 5.8pt < 7.875pt: p.2 \"0\" [137.9,144.7 139.0,146.8], p.2 \"5\" [145.0,144.7 146.0,146.8], p.2 \"10\" [152.0,144.7 154.1,146.8], …"},
    {"spillwaydesign_tower", "small", "18 texts at 5.8pt < 7.875pt: p.2 \"0\" [137.9,249.7 139.0,251.8], p.2 \"10\" [145.0,249.7 147.0,251.8], p.2 \"20\" [152.0,249.7 154.1,251.8], …"},
    {"spillwaydesign_tower", "small", "3 texts at 6.8pt < 7.875pt: p.2 \"HWL=100.000\" [99.5,54.7 112.7,57.1], p.2 \"堤防高(非越流天端高) EL=101.000\" [109.5,42.7 146.7,45.1], p.2 \"HHWL=100.389\" [99.5,46.7 113.9,49.1]"},
    {"spillwaydesign_tower", "small", "4 texts at 5.2pt < 7.875pt: p.2 \"一辺長=6.0(m)\" [53.5,86.9 65.4,88.7], p.2 \"0.611(m)\" [86.3,44.1 93.6,46.0], p.2 \"0.389(m)\" [86.3,50.1 93.6,52.0], …"},
    {"spillwaydesign_weir", "small", "18 texts at 5.8pt < 7.875pt: p.2 \"0\" [137.9,249.7 139.0,251.8], p.2 \"10\" [145.0,249.7 147.0,251.8], p.2 \"20\" [152.0,249.7 154.1,251.8], …"},
    {"twotankpage_flapgate", "small", "14 texts at 5.2pt < 7.875pt: p.1 \"No1-3段目 調節池内フラップゲート(オリフィス)\" [45.0,48.1 85.4,50.0], p.1 \"HHWL\" [47.0,55.1 50.7,57.0], p.1 \"流入槽\" [54.0,53.1 59.5,55.0], …"},
    {"twotankpage_orifice", "small", "1 text at 3.5pt < 7.875pt: p.1 \"3/2\" [81.2,73.8 83.1,75.1]"},
    {"twotankpage_orifice", "small", "15 texts at 5.2pt < 7.875pt: p.1 \"No1-3段目 流入槽内オリフィス\" [45.0,48.1 70.7,50.0], p.1 \"HHWL\" [47.0,55.1 50.7,57.0], p.1 \"流入槽\" [54.0,53.1 59.5,55.0], …"},
    {"twotankpage_weir", "small", "8 texts at 5.2pt < 7.875pt: p.1 \"No1-3段目 流入槽内越流堰\" [45.0,48.1 67.0,50.0], p.1 \"HHWL\" [47.0,55.1 50.7,57.0], p.1 \"流入槽\" [54.0,53.1 59.5,55.0], …"},
};

std::filesystem::path RecordingsFolder() { return std::filesystem::path(KELVO_SOURCE_DIR) / "tests/report/approved"; }

std::vector<std::string> Recordings() { return ApprovedNames(RecordingsFolder()); }

// The recordings drawn on landscape paper: those named so and these.
const std::set<std::string> kLandscape = {"maincover_network", "mixedarea_root", "peakresults_network"};

// The recorded pages of `name`, on the paper its bench used.
report::PageDocument Recording(const std::string& name)
{
    std::ifstream in(RecordingsFolder() / (name + ".approved.txt"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ReadRecording(text.str(), name.find("landscape") != std::string::npos || kLandscape.count(name));
}

std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

TEST(ReportLayoutCheck, ReadsEveryRecording)
{
    const auto names = Recordings();
    ASSERT_GE(names.size(), 80u);
    for (const std::string& name : names) {
        const report::PageDocument doc = Recording(name);
        ASSERT_FALSE(doc.pages.empty()) << name;
        std::size_t texts = 0;
        for (const auto& page : doc.pages)
            texts += std::count_if(page.begin(), page.end(), [](const report::DrawOp& op) { return std::holds_alternative<report::TextOp>(op); });
        EXPECT_GT(texts, 0u) << name << ": no text read";
    }
}

// A table cell framed by its rules with its text at the body size, and an exponent set after it: a
// page none of the checks finds fault with.
const std::string kCellPage =
    "[page 1]\n"
    "R 2721.6 2721.6 5329.8 3175.2 pen #000000 5.7 0 brush #ffffff 1\n"
    "T 2835.0 2835.0 \"Qc=1.5000(m /s)\" ＭＳ ゴシック 10.5 #000000 0.0\n"
    "T 3990.0 2800.0 \"3\" ＭＳ ゴシック 5.8 #000000 0.0\n"
    "L 2721.6 3175.2 5329.8 3175.2 pen #000000 5.7 0 brush #000000 1\n";

TEST(ReportLayoutCheck, ACellWithItsRulesAndExponentIsSound)
{
    const report::PageDocument doc = ReadRecording(kCellPage, false);
    for (const Check& c : Checks()) EXPECT_EQ(RunCheck(c.name, doc), std::vector<std::string>{}) << c.name;
}

// One fault of each kind planted in the cell's page: the check that looks for it names the page,
// the text and its box (mm), and what it met; the other checks still find nothing.
TEST(ReportLayoutCheck, NamesAPlantedFaultOfEachKind)
{
    struct Planted {
        const char* check;
        const char* line;  // added to the cell's page
        const char* fault;
    };
    const Planted cases[] = {
        {"overlap", "T 2200.0 2900.0 \"Qomax(2)=0.8940\" ＭＳ ゴシック 10.5 #0000ff 0.0",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] / \"Qomax(2)=0.8940\" [38.8,51.1 66.6,54.9]"},
        {"crossed", "PL 2600.0 3100.0 3300.0 2800.0 4000.0 2600.0 pen #ff0000 14.2 0 brush #000000 1",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] by curve (45.9,54.7)-(58.2,49.4)"},
        {"crossed", "L 3600.0 2500.0 3600.0 3500.0 pen #000000 28.4 0 brush #000000 1",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] by line (63.5,44.1)-(63.5,61.7)"},
        {"outside", "T 1020.6 5670.0 \"(mm)\" ＭＳ ゴシック 10.5 #000000 0.0",
         "p.1: \"(mm)\" [18.0,100.0 25.4,103.7] outside [25.0,20.0 190.0,277.0]"},
        {"outside", "T 2835.0 16300.0 \"-1-\" ＭＳ ゴシック 10.5 #000000 0.0",
         "p.1: \"-1-\" [50.0,287.5 55.6,291.2] outside [25.0,20.0 190.0,277.0]"},
        {"small", "T 2835.0 5670.0 \"(㎡)\" ＭＳ ゴシック 5.2 #000000 0.0",
         "1 text at 5.2pt < 7.875pt: p.1 \"(㎡)\" [50.0,100.0 53.7,101.8]"},
    };
    for (const Planted& c : cases) {
        SCOPED_TRACE(std::string(c.check) + ": " + c.line);
        const report::PageDocument doc = ReadRecording(kCellPage + c.line + "\n", false);
        for (const Check& k : Checks()) {
            const std::vector<std::string> faults = RunCheck(k.name, doc);
            if (std::string(k.name) == c.check) {
                EXPECT_EQ(faults, std::vector<std::string>{c.fault});
            } else if (std::string(c.check) != "overlap" || std::string(k.name) != "crossed") {
                EXPECT_EQ(faults, std::vector<std::string>{}) << k.name;  // the text laid over the cell also meets its rule
            }
        }
    }
}

class ReportLayoutEveryRecording : public ::testing::TestWithParam<Check> {};

TEST_P(ReportLayoutEveryRecording, HoldsOnlyItsExpectedFaults)
{
    const Check& c = GetParam();
    for (const std::string& name : Recordings()) {
        std::set<std::string> expected;
        for (const ExpectedFault& e : kExpectedFaults)
            if (name == e.recording && std::string(c.name) == e.check) expected.insert(e.fault);
        const std::vector<std::string> faults = RunCheck(c.name, Recording(name));
        const std::set<std::string> found(faults.begin(), faults.end());
        for (const std::string& f : found)
            if (!expected.count(f))
                ADD_FAILURE() << name << " [" << c.name << ": " << c.says << "] " << f << "\n  {" << Quoted(name) << ", "
                              << Quoted(c.name) << ", " << Quoted(f) << "},";
        for (const std::string& f : expected)
            if (!found.count(f))
                ADD_FAILURE() << name << " [" << c.name << "] no longer found, delete its row from kExpectedFaults: " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, ReportLayoutEveryRecording, ::testing::ValuesIn(Checks()),
                         [](const ::testing::TestParamInfo<Check>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::testing::layoutcheck
