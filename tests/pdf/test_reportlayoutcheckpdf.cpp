// The report pages' layout check (tests/report/layoutcheck) run over the whole main report of the
// saved projects as the user gets it: each opened as the main window opens it, calculated, every item,
// pond and case drawn with the program's fonts, on portrait and on landscape paper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/layoutcheck/layoutcheck.h"

namespace kelvo::gui {
namespace {

const char* const kProjects[] = {"network-three-ponds", "pond-filling-to-crest", "two-tank-pond",
                                 "infiltration-pond-orifice-stops"};

// The faults these reports hold while the items that mend them are open; a row that is no longer
// found fails, to be deleted. A row's report is the project, followed by ", landscape" on landscape paper.
struct ExpectedFault {
    const char* report;
    const char* check;
    const char* fault;
};
const std::vector<ExpectedFault> kExpectedFaults = {
    {"network-three-ponds, landscape", "overlap", "p.109: \"3\" [57.3,66.4 58.3,68.4] / \"Qomax(1)=0.5445(m /s)\" [42.0,67.0 65.5,70.0]"},
    {"network-three-ponds, landscape", "overlap", "p.109: \"Qc=1.5000(m /s)\" [42.0,66.9 57.2,69.9] / \"Qomax(1)=0.5445(m /s)\" [42.0,67.0 65.5,70.0]"},
    {"network-three-ponds, landscape", "overlap", "p.109: \"Qc=1.5000(m /s)\" [58.6,66.9 62.8,69.9] / \"Qomax(1)=0.5445(m /s)\" [42.0,67.0 65.5,70.0]"},
    {"infiltration-pond-orifice-stops", "crossed", "p.32: \"2\" [66.7,203.6 67.6,205.6] by line (35.0,204.0)-(100.0,204.0)"},
    {"infiltration-pond-orifice-stops", "crossed", "p.32: \"3\" [91.6,203.5 92.5,205.5] by line (35.0,204.0)-(100.0,204.0)"},
    {"infiltration-pond-orifice-stops", "crossed", "p.3: \"   DL\" [97.3,122.6 100.3,125.3] by line (97.5,124.5)-(97.7,123.7)"},
    {"infiltration-pond-orifice-stops", "crossed", "p.3: \" BL\" [92.9,128.9 95.7,131.8] by line (94.5,128.5)-(94.5,129.5)"},
    {"infiltration-pond-orifice-stops", "crossed", "p.6: \"3\" [94.3,195.0 95.4,197.4] by line (35.0,195.5)-(101.0,195.5)"},
    {"infiltration-pond-orifice-stops", "crossed", "p.7: \"1:0.5\" [124.4,152.2 129.0,154.2] by line (120.8,163.5)-(130.0,145.0)"},
    {"infiltration-pond-orifice-stops", "crossed", "p.7: \"1:0.5\" [52.6,152.2 57.2,154.2] by line (50.0,145.0)-(59.2,163.5)"},
    {"infiltration-pond-orifice-stops", "crossed", "p.7: \"3\" [94.3,75.0 95.4,77.4] by line (35.0,75.5)-(101.0,75.5)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.10: \"3\" [94.3,110.0 95.4,112.4] by line (35.0,110.5)-(101.0,110.5)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.11: \"1:0.5\" [143.2,124.5 147.9,126.5] by line (138.5,138.1)-(150.0,115.0)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.11: \"1:0.5\" [53.8,124.5 58.4,126.5] by line (50.0,115.0)-(61.5,138.1)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.11: \"3\" [94.3,45.0 95.4,47.4] by line (35.0,45.5)-(101.0,45.5)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.46: \"2\" [234.7,60.1 235.6,62.1] by line (203.0,60.5)-(268.0,60.5)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.46: \"3\" [259.6,60.0 260.5,62.0] by line (203.0,60.5)-(268.0,60.5)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.47: \"(浸透量)Qosin\" [82.0,132.5 100.0,135.5] by curve (98.1,135.6)-(98.3,130.9)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.48: \"(浸透量)Qosin\" [82.0,54.5 100.0,57.5] by curve (98.1,68.3)-(98.3,56.9)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.48: \"Qosin=0.0374(m /s)\" [97.8,67.0 101.9,70.0] by curve (98.0,79.8)-(98.1,68.3)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.5: \"   DL\" [97.3,52.6 100.3,55.3] by line (97.5,54.5)-(97.7,53.7)"},
    {"infiltration-pond-orifice-stops, landscape", "crossed", "p.5: \" BL\" [92.9,58.9 95.7,61.8] by line (94.5,58.5)-(94.5,59.5)"},
    {"network-three-ponds", "crossed", "p.153: \"2\" [66.7,203.6 67.6,205.6] by line (35.0,204.0)-(100.0,204.0)"},
    {"network-three-ponds", "crossed", "p.153: \"3\" [91.6,203.5 92.5,205.5] by line (35.0,204.0)-(100.0,204.0)"},
    {"network-three-ponds", "crossed", "p.155: \"Qc=0.8000(m /s)\" [42.0,112.1 57.2,115.1] by curve (50.8,114.9)-(50.8,114.5)"},
    {"network-three-ponds", "crossed", "p.155: \"Qomax(1)=0.5530(m /s)\" [42.0,67.0 65.5,70.0] by curve (51.3,71.1)-(51.3,66.7)"},
    {"network-three-ponds", "crossed", "p.155: \"Qomax(2)=0.4776(m /s)\" [42.0,70.0 65.5,73.0] by curve (51.3,75.5)-(51.3,71.1)"},
    {"network-three-ponds", "crossed", "p.158: \"   DL\" [97.3,52.6 100.3,55.3] by line (97.5,54.5)-(97.7,53.7)"},
    {"network-three-ponds", "crossed", "p.158: \" BL\" [92.9,58.9 95.7,61.8] by line (94.5,58.5)-(94.5,59.5)"},
    {"network-three-ponds", "crossed", "p.159: \"3\" [94.3,50.0 95.4,52.4] by line (35.0,50.5)-(101.0,50.5)"},
    {"network-three-ponds", "crossed", "p.191: \"2\" [66.7,203.6 67.6,205.6] by line (35.0,204.0)-(100.0,204.0)"},
    {"network-three-ponds", "crossed", "p.191: \"3\" [91.6,203.5 92.5,205.5] by line (35.0,204.0)-(100.0,204.0)"},
    {"network-three-ponds", "crossed", "p.193: \"3\" [57.3,108.3 58.3,110.3] by curve (57.8,110.0)-(57.8,109.5)"},
    {"network-three-ponds", "crossed", "p.193: \"Qc=0.5000(m /s)\" [58.6,108.8 62.8,111.8] by curve (59.2,108.9)-(59.2,109.6)"},
    {"network-three-ponds", "crossed", "p.193: \"Qomax=0.3224(m /s)\" [42.0,67.0 61.4,70.0] by curve (58.3,73.4)-(58.3,69.2)"},
    {"network-three-ponds", "crossed", "p.3: \"   DL\" [97.3,167.6 100.3,170.3] by line (97.5,169.5)-(97.7,168.7)"},
    {"network-three-ponds", "crossed", "p.3: \" BL\" [92.9,173.9 95.7,176.8] by line (94.5,173.5)-(94.5,174.5)"},
    {"network-three-ponds", "crossed", "p.4: \"   DL\" [97.3,77.6 100.3,80.3] by line (97.5,79.5)-(97.7,78.7)"},
    {"network-three-ponds", "crossed", "p.4: \" BL\" [92.9,83.9 95.7,86.8] by line (94.5,83.5)-(94.5,84.5)"},
    {"network-three-ponds", "crossed", "p.5: \"   DL\" [97.3,52.6 100.3,55.3] by line (97.5,54.5)-(97.7,53.7)"},
    {"network-three-ponds", "crossed", "p.5: \" BL\" [92.9,58.9 95.7,61.8] by line (94.5,58.5)-(94.5,59.5)"},
    {"network-three-ponds", "crossed", "p.6: \"3\" [94.3,120.0 95.4,122.4] by line (35.0,120.5)-(101.0,120.5)"},
    {"network-three-ponds", "crossed", "p.6: \"3\" [94.3,45.0 95.4,47.4] by line (35.0,45.5)-(101.0,45.5)"},
    {"network-three-ponds", "crossed", "p.6: \"3\" [94.3,75.0 95.4,77.4] by line (35.0,75.5)-(101.0,75.5)"},
    {"network-three-ponds", "crossed", "p.79: \"2\" [66.7,203.6 67.6,205.6] by line (35.0,204.0)-(100.0,204.0)"},
    {"network-three-ponds", "crossed", "p.79: \"3\" [91.6,203.5 92.5,205.5] by line (35.0,204.0)-(100.0,204.0)"},
    {"network-three-ponds", "crossed", "p.81: \"Qc=1.5000(m /s)\" [42.0,61.9 57.2,64.9] by curve (51.3,66.4)-(51.4,63.3)"},
    {"network-three-ponds", "crossed", "p.81: \"Qomax(1)=0.5445(m /s)\" [42.0,67.0 65.5,70.0] by curve (51.3,72.4)-(51.3,69.4)"},
    {"network-three-ponds", "crossed", "p.81: \"Qomax(2)=0.5257(m /s)\" [42.0,70.0 65.5,73.0] by curve (51.3,75.4)-(51.3,72.4)"},
    {"network-three-ponds", "crossed", "p.84: \"   DL\" [97.3,52.6 100.3,55.3] by line (97.5,54.5)-(97.7,53.7)"},
    {"network-three-ponds", "crossed", "p.84: \" BL\" [92.9,58.9 95.7,61.8] by line (94.5,58.5)-(94.5,59.5)"},
    {"network-three-ponds", "crossed", "p.85: \"3\" [94.3,50.0 95.4,52.4] by line (35.0,50.5)-(101.0,50.5)"},
    {"network-three-ponds, landscape", "crossed", "p.107: \"2\" [234.7,60.1 235.6,62.1] by line (203.0,60.5)-(268.0,60.5)"},
    {"network-three-ponds, landscape", "crossed", "p.107: \"3\" [259.6,60.0 260.5,62.0] by line (203.0,60.5)-(268.0,60.5)"},
    {"network-three-ponds, landscape", "crossed", "p.109: \"3\" [65.6,69.5 66.6,71.5] by line (37.0,70.0)-(272.0,70.0)"},
    {"network-three-ponds, landscape", "crossed", "p.109: \"Qc=1.5000(m /s)\" [58.6,66.9 62.8,69.9] by curve (59.5,71.8)-(59.5,67.8)"},
    {"network-three-ponds, landscape", "crossed", "p.109: \"Qomax(1)=0.5445(m /s)\" [42.0,67.0 65.5,70.0] by curve (59.5,71.8)-(59.5,67.8)"},
    {"network-three-ponds, landscape", "crossed", "p.109: \"Qomax(2)=0.5257(m /s)\" [42.0,70.0 65.5,73.0] by curve (59.4,75.8)-(59.5,71.8)"},
    {"network-three-ponds, landscape", "crossed", "p.112: \"   DL\" [97.3,107.6 100.3,110.3] by line (97.5,109.5)-(97.7,108.7)"},
    {"network-three-ponds, landscape", "crossed", "p.112: \" BL\" [92.9,113.9 95.7,116.8] by line (94.5,113.5)-(94.5,114.5)"},
    {"network-three-ponds, landscape", "crossed", "p.113: \"3\" [94.3,120.0 95.4,122.4] by line (35.0,120.5)-(101.0,120.5)"},
    {"network-three-ponds, landscape", "crossed", "p.207: \"2\" [234.7,60.1 235.6,62.1] by line (203.0,60.5)-(268.0,60.5)"},
    {"network-three-ponds, landscape", "crossed", "p.207: \"3\" [259.6,60.0 260.5,62.0] by line (203.0,60.5)-(268.0,60.5)"},
    {"network-three-ponds, landscape", "crossed", "p.209: \"Qc=0.8000(m /s)\" [58.6,133.8 62.8,136.8] by curve (60.6,134.0)-(60.6,134.6)"},
    {"network-three-ponds, landscape", "crossed", "p.209: \"Qomax(1)=0.5530(m /s)\" [42.0,67.0 65.5,70.0] by curve (59.5,72.3)-(59.5,66.5)"},
    {"network-three-ponds, landscape", "crossed", "p.209: \"Qomax(2)=0.4776(m /s)\" [42.0,70.0 65.5,73.0] by curve (59.4,78.1)-(59.5,72.3)"},
    {"network-three-ponds, landscape", "crossed", "p.212: \"   DL\" [97.3,92.6 100.3,95.3] by line (97.5,94.5)-(97.7,93.7)"},
    {"network-three-ponds, landscape", "crossed", "p.212: \" BL\" [92.9,98.9 95.7,101.8] by line (94.5,98.5)-(94.5,99.5)"},
    {"network-three-ponds, landscape", "crossed", "p.213: \"3\" [94.3,115.0 95.4,117.4] by line (35.0,115.5)-(101.0,115.5)"},
    {"network-three-ponds, landscape", "crossed", "p.252: \"2\" [234.7,60.1 235.6,62.1] by line (203.0,60.5)-(268.0,60.5)"},
    {"network-three-ponds, landscape", "crossed", "p.252: \"3\" [259.6,60.0 260.5,62.0] by line (203.0,60.5)-(268.0,60.5)"},
    {"network-three-ponds, landscape", "crossed", "p.4: \"   DL\" [97.3,142.6 100.3,145.3] by line (97.5,144.5)-(97.7,143.7)"},
    {"network-three-ponds, landscape", "crossed", "p.4: \"   DL\" [97.3,52.6 100.3,55.3] by line (97.5,54.5)-(97.7,53.7)"},
    {"network-three-ponds, landscape", "crossed", "p.4: \" BL\" [92.9,148.9 95.7,151.8] by line (94.5,148.5)-(94.5,149.5)"},
    {"network-three-ponds, landscape", "crossed", "p.4: \" BL\" [92.9,58.9 95.7,61.8] by line (94.5,58.5)-(94.5,59.5)"},
    {"network-three-ponds, landscape", "crossed", "p.5: \"   DL\" [97.3,87.6 100.3,90.3] by line (97.5,89.5)-(97.7,88.7)"},
    {"network-three-ponds, landscape", "crossed", "p.5: \" BL\" [92.9,93.9 95.7,96.8] by line (94.5,93.5)-(94.5,94.5)"},
    {"network-three-ponds, landscape", "crossed", "p.6: \"3\" [94.3,110.0 95.4,112.4] by line (35.0,110.5)-(101.0,110.5)"},
    {"network-three-ponds, landscape", "crossed", "p.6: \"3\" [94.3,140.0 95.4,142.4] by line (35.0,140.5)-(101.0,140.5)"},
    {"network-three-ponds, landscape", "crossed", "p.7: \"3\" [94.3,50.0 95.4,52.4] by line (35.0,50.5)-(101.0,50.5)"},
    {"pond-filling-to-crest", "crossed", "p.3: \"   DL\" [97.3,52.6 100.3,55.3] by line (97.5,54.5)-(97.7,53.7)"},
    {"pond-filling-to-crest", "crossed", "p.3: \" BL\" [92.9,58.9 95.7,61.8] by line (94.5,58.5)-(94.5,59.5)"},
    {"pond-filling-to-crest", "crossed", "p.44: \"2\" [66.7,203.6 67.6,205.6] by line (35.0,204.0)-(100.0,204.0)"},
    {"pond-filling-to-crest", "crossed", "p.44: \"3\" [91.6,203.5 92.5,205.5] by line (35.0,204.0)-(100.0,204.0)"},
    {"pond-filling-to-crest", "crossed", "p.46: \"Qimax=3.7115(m /s)\" [62.8,51.0 66.9,54.0] by curve (66.5,56.5)-(66.5,52.1)"},
    {"pond-filling-to-crest", "crossed", "p.4: \"3\" [94.3,50.0 95.4,52.4] by line (35.0,50.5)-(101.0,50.5)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.3: \"   DL\" [97.3,107.6 100.3,110.3] by line (97.5,109.5)-(97.7,108.7)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.3: \" BL\" [92.9,113.9 95.7,116.8] by line (94.5,113.5)-(94.5,114.5)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.4: \"3\" [94.3,120.0 95.4,122.4] by line (35.0,120.5)-(101.0,120.5)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.57: \"2\" [234.7,60.1 235.6,62.1] by line (203.0,60.5)-(268.0,60.5)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.57: \"3\" [259.6,60.0 260.5,62.0] by line (203.0,60.5)-(268.0,60.5)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.58: \"(流出量)Qo(1)\" [82.0,129.5 100.0,132.5] by curve (83.1,134.1)-(83.2,131.6)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.58: \"(流出量)Qo(2)\" [82.0,132.5 100.0,135.5] by curve (83.0,136.6)-(83.1,134.1)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.59: \"(流出量)Qo(1)\" [82.0,51.5 100.0,54.5] by curve (83.2,58.7)-(83.2,52.8)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.59: \"(流出量)Qo(2)\" [82.0,54.5 100.0,57.5] by curve (83.2,58.7)-(83.2,52.8)"},
    {"pond-filling-to-crest, landscape", "crossed", "p.58: \"(水位)H(2)\" [82.0,88.5 95.8,91.5] by curve (83.7,91.0)-(83.8,90.6)"},
    {"two-tank-pond", "crossed", "p.27: \"2\" [66.7,203.6 67.6,205.6] by line (35.0,204.0)-(100.0,204.0)"},
    {"two-tank-pond", "crossed", "p.27: \"3\" [91.6,203.5 92.5,205.5] by line (35.0,204.0)-(100.0,204.0)"},
    {"two-tank-pond", "crossed", "p.28: \"(流入量)Qi\" [82.0,126.5 95.8,129.5] by curve (87.0,129.2)-(87.0,128.9)"},
    {"two-tank-pond", "crossed", "p.28: \"(流出量)Qo\" [82.0,129.5 95.8,132.5] by curve (86.9,132.2)-(86.9,131.9)"},
    {"two-tank-pond", "crossed", "p.29: \"(流入量)Qi\" [82.0,48.5 95.8,51.5] by curve (87.0,51.4)-(87.0,50.9)"},
    {"two-tank-pond", "crossed", "p.29: \"(流出量)Qo\" [82.0,51.5 95.8,54.5] by curve (87.0,54.1)-(87.0,53.6)"},
    {"two-tank-pond", "crossed", "p.3: \"   DL\" [69.6,167.1 72.5,169.8] by curve (67.5,169.0)-(89.3,169.0)"},
    {"two-tank-pond", "crossed", "p.3: \" BL\" [62.1,170.4 64.9,173.3] by line (63.8,170.0)-(63.8,171.0)"},
    {"two-tank-pond", "crossed", "p.4: \"   DL\" [101.1,127.5 104.0,130.2] by line (101.2,129.0)-(101.5,128.2)"},
    {"two-tank-pond", "crossed", "p.4: \" BL\" [98.6,130.4 101.4,133.3] by line (99.8,130.0)-(99.8,131.0)"},
    {"two-tank-pond", "crossed", "p.6: \"3\" [94.3,135.0 95.4,137.4] by line (35.0,135.5)-(101.0,135.5)"},
    {"two-tank-pond", "crossed", "p.6: \"3\" [94.3,180.0 95.4,182.4] by line (35.0,180.5)-(101.0,180.5)"},
    {"two-tank-pond, landscape", "crossed", "p.47: \"2\" [234.7,60.1 235.6,62.1] by line (203.0,60.5)-(268.0,60.5)"},
    {"two-tank-pond, landscape", "crossed", "p.47: \"3\" [259.6,60.0 260.5,62.0] by line (203.0,60.5)-(268.0,60.5)"},
    {"two-tank-pond, landscape", "crossed", "p.4: \"   DL\" [69.6,117.1 72.5,119.8] by curve (67.5,119.0)-(89.3,119.0)"},
    {"two-tank-pond, landscape", "crossed", "p.4: \" BL\" [62.1,120.4 64.9,123.3] by line (63.8,120.0)-(63.8,121.0)"},
    {"two-tank-pond, landscape", "crossed", "p.5: \"   DL\" [101.1,127.5 104.0,130.2] by line (101.2,129.0)-(101.5,128.2)"},
    {"two-tank-pond, landscape", "crossed", "p.5: \" BL\" [98.6,130.4 101.4,133.3] by line (99.8,130.0)-(99.8,131.0)"},
    {"two-tank-pond, landscape", "crossed", "p.9: \"3\" [94.3,40.0 95.4,42.4] by line (35.0,40.5)-(101.0,40.5)"},
    {"two-tank-pond, landscape", "crossed", "p.9: \"3\" [94.3,85.0 95.4,87.4] by line (35.0,85.5)-(101.0,85.5)"},
    {"infiltration-pond-orifice-stops", "outside", "p.32: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 190.0,277.0]"},
    {"infiltration-pond-orifice-stops", "outside", "p.32: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 190.0,277.0]"},
    {"infiltration-pond-orifice-stops", "outside", "p.32: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 190.0,277.0]"},
    {"infiltration-pond-orifice-stops", "outside", "p.33: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 190.0,277.0]"},
    {"infiltration-pond-orifice-stops", "outside", "p.33: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 190.0,277.0]"},
    {"infiltration-pond-orifice-stops", "outside", "p.34: \"(m /s)\" [23.5,103.0 25.4,105.0] outside [25.0,30.0 190.0,277.0]"},
    {"infiltration-pond-orifice-stops", "outside", "p.8: \"流出抑制評価\" [25.0,28.0 63.8,35.0] outside [25.0,30.0 190.0,277.0]"},
    {"infiltration-pond-orifice-stops, landscape", "outside", "p.13: \"流出抑制評価\" [25.0,28.0 63.8,35.0] outside [25.0,30.0 277.0,190.0]"},
    {"infiltration-pond-orifice-stops, landscape", "outside", "p.46: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 277.0,190.0]"},
    {"infiltration-pond-orifice-stops, landscape", "outside", "p.46: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"infiltration-pond-orifice-stops, landscape", "outside", "p.46: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 277.0,190.0]"},
    {"infiltration-pond-orifice-stops, landscape", "outside", "p.47: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 277.0,190.0]"},
    {"infiltration-pond-orifice-stops, landscape", "outside", "p.47: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 277.0,190.0]"},
    {"infiltration-pond-orifice-stops, landscape", "outside", "p.48: \"(m /s)\" [23.5,118.0 25.4,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds", "outside", "p.153: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.153: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.153: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.154: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.154: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.155: \"(m /s)\" [23.5,103.0 25.4,105.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.156: \"1段目②\" [25.0,28.0 47.7,35.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.16: \"    区間雨量R:前の行の時刻より後､この行の時刻までに終わる降雨時間間隔の雨量の計(Riはその平均)\" [32.4,41.0 197.2,45.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.191: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.191: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.191: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.192: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.192: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.193: \"(m /s)\" [23.5,103.0 25.4,105.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.79: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.79: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.79: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.80: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.80: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.81: \"(m /s)\" [23.5,103.0 25.4,105.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.82: \"1段目①(流入池)\" [25.0,28.0 73.5,35.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds", "outside", "p.8: \"流出抑制評価\" [25.0,28.0 63.8,35.0] outside [25.0,30.0 190.0,277.0]"},
    {"network-three-ponds, landscape", "outside", "p.107: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.107: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.107: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.108: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.108: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.109: \"(m /s)\" [23.5,118.0 25.4,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.110: \"1段目①(流入池)\" [50.0,28.0 98.5,35.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.207: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.207: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.207: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.208: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.208: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.209: \"(m /s)\" [23.5,118.0 25.4,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.210: \"1段目②\" [50.0,28.0 72.7,35.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.252: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.252: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.252: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.253: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.253: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.254: \"(m /s)\" [23.5,118.0 25.4,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"network-three-ponds, landscape", "outside", "p.9: \"流出抑制評価\" [25.0,28.0 63.8,35.0] outside [25.0,30.0 277.0,190.0]"},
    {"pond-filling-to-crest", "outside", "p.44: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 190.0,277.0]"},
    {"pond-filling-to-crest", "outside", "p.44: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 190.0,277.0]"},
    {"pond-filling-to-crest", "outside", "p.44: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 190.0,277.0]"},
    {"pond-filling-to-crest", "outside", "p.45: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 190.0,277.0]"},
    {"pond-filling-to-crest", "outside", "p.45: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 190.0,277.0]"},
    {"pond-filling-to-crest", "outside", "p.46: \"(m /s)\" [23.5,103.0 25.4,105.0] outside [25.0,30.0 190.0,277.0]"},
    {"pond-filling-to-crest", "outside", "p.5: \"流出抑制評価\" [25.0,28.0 63.8,35.0] outside [25.0,30.0 190.0,277.0]"},
    {"pond-filling-to-crest, landscape", "outside", "p.57: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 277.0,190.0]"},
    {"pond-filling-to-crest, landscape", "outside", "p.57: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"pond-filling-to-crest, landscape", "outside", "p.57: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 277.0,190.0]"},
    {"pond-filling-to-crest, landscape", "outside", "p.58: \"(m /s)\" [23.5,166.0 25.4,168.0] outside [25.0,30.0 277.0,190.0]"},
    {"pond-filling-to-crest, landscape", "outside", "p.58: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 277.0,190.0]"},
    {"pond-filling-to-crest, landscape", "outside", "p.59: \"(m /s)\" [23.5,118.0 25.4,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"pond-filling-to-crest, landscape", "outside", "p.6: \"流出抑制評価\" [25.0,28.0 63.8,35.0] outside [25.0,30.0 277.0,190.0]"},
    {"two-tank-pond", "outside", "p.27: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 190.0,277.0]"},
    {"two-tank-pond", "outside", "p.27: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 190.0,277.0]"},
    {"two-tank-pond", "outside", "p.27: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 190.0,277.0]"},
    {"two-tank-pond", "outside", "p.28: \"(m /s)\" [23.5,165.5 25.8,168.0] outside [25.0,30.0 190.0,277.0]"},
    {"two-tank-pond", "outside", "p.28: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 190.0,277.0]"},
    {"two-tank-pond", "outside", "p.29: \"(m /s)\" [23.5,100.5 25.8,103.0] outside [25.0,30.0 190.0,277.0]"},
    {"two-tank-pond", "outside", "p.6: \"    1,061.62\" [182.5,236.8 194.4,240.0] outside [25.0,30.0 190.0,277.0]"},
    {"two-tank-pond", "outside", "p.6: \"  貯 留 量   \" [188.0,221.9 190.9,225.0] outside [25.0,30.0 190.0,277.0]"},
    {"two-tank-pond", "outside", "p.7: \"流出抑制評価\" [25.0,28.0 63.8,35.0] outside [25.0,30.0 190.0,277.0]"},
    {"two-tank-pond, landscape", "outside", "p.10: \"流出抑制評価\" [25.0,28.0 63.8,35.0] outside [25.0,30.0 277.0,190.0]"},
    {"two-tank-pond, landscape", "outside", "p.47: \"(m)\" [20.0,127.5 23.5,130.0] outside [25.0,30.0 277.0,190.0]"},
    {"two-tank-pond, landscape", "outside", "p.47: \"位\" [20.0,117.0 22.8,120.0] outside [25.0,30.0 277.0,190.0]"},
    {"two-tank-pond, landscape", "outside", "p.47: \"水\" [20.0,107.0 22.8,110.0] outside [25.0,30.0 277.0,190.0]"},
    {"two-tank-pond, landscape", "outside", "p.48: \"(m /s)\" [23.5,165.5 25.8,168.0] outside [25.0,30.0 277.0,190.0]"},
    {"two-tank-pond, landscape", "outside", "p.48: \"(mm)\" [24.0,67.5 28.6,70.0] outside [25.0,30.0 277.0,190.0]"},
    {"two-tank-pond, landscape", "outside", "p.49: \"(m /s)\" [23.5,115.5 25.8,118.0] outside [25.0,30.0 277.0,190.0]"},
    {"infiltration-pond-orifice-stops", "small", "1 text at 2.63226pt < 7.875pt: p.3 \"段目\" [42.5,66.3 44.4,67.3]"},
    {"infiltration-pond-orifice-stops", "small", "1 text at 2.97978pt < 7.875pt: p.3 \"2\" [92.4,88.4 93.0,89.5]"},
    {"infiltration-pond-orifice-stops", "small", "1 text at 3.14984pt < 7.875pt: p.8 \"infiltration-pond-orifice-stops.kel\" [104.0,41.3 123.4,42.5]"},
    {"infiltration-pond-orifice-stops", "small", "1 text at 3.15477pt < 7.875pt: p.3 \"2\" [98.7,90.5 99.2,91.7]"},
    {"infiltration-pond-orifice-stops", "small", "1 text at 3.68221pt < 7.875pt: p.3 \" Case \" [38.2,65.9 40.8,67.3]"},
    {"infiltration-pond-orifice-stops", "small", "1 text at 5.07474pt < 7.875pt: p.32 \"2\" [66.7,203.6 67.6,205.6]"},
    {"infiltration-pond-orifice-stops", "small", "14 texts at 6.56216pt < 7.875pt: p.7 \"貯　留　量 7,067.21\" [149.5,222.5 171.4,225.0], p.7 \"空隙貯留量   397.43\" [149.5,227.5 171.4,230.0], p.8 \" 1.9795 \" [105.2,42.5 112.1,45.0], …"},
    {"infiltration-pond-orifice-stops", "small", "2 texts at 3.49982pt < 7.875pt: p.33 \"3\" [25.5,165.7 26.1,167.0], p.34 \"3\" [25.5,102.7 26.1,104.0]"},
    {"infiltration-pond-orifice-stops", "small", "2 texts at 4.46966pt < 7.875pt: p.3 \"  施設種類  \" [68.1,65.6 74.3,67.3], p.3 \"底面積S1(m )\" [84.5,88.6 93.9,90.3]"},
    {"infiltration-pond-orifice-stops", "small", "2 texts at 6.29968pt < 7.875pt: p.7 \"    (2,690分)\" [95.9,227.6 105.9,230.0], p.24 \"        0.00(池底)\" [156.4,197.6 167.5,200.0]"},
    {"infiltration-pond-orifice-stops", "small", "3023 texts at 6.03719pt < 7.875pt: p.25 \"  ｵﾘﾌｨｽ   \" [40.3,47.7 45.6,50.0], p.25 \" 浸透ます \" [61.2,47.7 69.8,50.0], p.25 \"  浸透池  \" [73.3,47.7 79.7,50.0], …"},
    {"infiltration-pond-orifice-stops", "small", "36 texts at 5.51222pt < 7.875pt: p.2 \"宅地          \" [44.5,77.9 48.4,80.0], p.25 \"流出量合計\" [95.5,47.9 105.2,50.0], p.25 \"(放流量計)\" [130.5,47.9 140.2,50.0], …"},
    {"infiltration-pond-orifice-stops", "small", "4 texts at 4.37478pt < 7.875pt: p.8 \"3\" [142.0,84.4 142.7,86.1], p.8 \"3\" [142.0,87.4 142.7,89.1], p.8 \"2\" [147.7,93.4 148.5,95.1], …"},
    {"infiltration-pond-orifice-stops", "small", "49 texts at 7.08714pt < 7.875pt: p.3 \"No1-2段目 浸透トレンチ(敷高=施設上面になるように自動セット)\" [45.0,162.3 118.9,165.0], p.3 \"敷高HL=10.000(m)\" [85.5,183.3 105.5,186.0], p.3 \"空隙率=40.0(%)\" [77.2,193.1 94.8,195.8], …"},
    {"infiltration-pond-orifice-stops", "small", "56 texts at 4.02479pt < 7.875pt: p.25 \"3\" [42.5,52.3 43.3,53.9], p.25 \"3\" [53.5,52.3 54.3,53.9], p.25 \"3\" [64.5,52.3 65.3,53.9], …"},
    {"infiltration-pond-orifice-stops", "small", "7 texts at 3.67481pt < 7.875pt: p.25 \"3\" [114.4,52.6 115.0,54.0], p.26 \"3\" [114.4,42.6 115.0,44.0], p.27 \"3\" [114.4,42.6 115.0,44.0], …"},
    {"infiltration-pond-orifice-stops", "small", "7 texts at 3.9373pt < 7.875pt: p.25 \"□0.450×0.450\" [38.5,63.5 48.3,65.0], p.26 \"□0.450×0.450\" [38.5,53.5 48.3,55.0], p.27 \"□0.450×0.450\" [38.5,53.5 48.3,55.0], …"},
    {"infiltration-pond-orifice-stops", "small", "7 texts at 4.19978pt < 7.875pt: p.25 \" 時  刻 \" [32.2,48.4 36.7,50.0], p.26 \" 時  刻 \" [32.2,38.4 36.7,40.0], p.27 \" 時  刻 \" [32.2,38.4 36.7,40.0], …"},
    {"infiltration-pond-orifice-stops", "small", "7 texts at 4.46227pt < 7.875pt: p.25 \"浸透トレンチ\" [49.5,48.3 58.9,50.0], p.26 \"浸透トレンチ\" [49.5,38.3 58.9,40.0], p.27 \"浸透トレンチ\" [49.5,38.3 58.9,40.0], …"},
    {"infiltration-pond-orifice-stops", "small", "7 texts at 4.72476pt < 7.875pt: p.25 \"□5.000×0.500\" [82.5,63.2 94.2,65.0], p.26 \"□5.000×0.500\" [82.5,53.2 94.2,55.0], p.27 \"□5.000×0.500\" [82.5,53.2 94.2,55.0], …"},
    {"infiltration-pond-orifice-stops", "small", "7 texts at 7.34962pt < 7.875pt: p.18 \"  No  \" [32.1,67.2 34.7,70.0], p.19 \"  No  \" [32.1,37.2 34.7,40.0], p.20 \"  No  \" [32.1,37.2 34.7,40.0], …"},
    {"infiltration-pond-orifice-stops", "small", "88 texts at 4.73215pt < 7.875pt: p.3 \"   放流施設名  \" [47.8,65.5 56.1,67.3], p.3 \"  敷 高  \" [59.9,65.5 64.1,67.3], p.3 \"  条件1  \" [77.9,65.5 82.1,67.3], …"},
    {"infiltration-pond-orifice-stops", "small", "9 texts at 4.72476pt < 7.875pt: p.3 \"3\" [62.9,217.4 63.7,219.2], p.3 \"3\" [120.0,229.4 120.8,231.2], p.4 \"3\" [87.7,96.4 88.5,98.2], …"},
    {"infiltration-pond-orifice-stops", "small", "9 texts at 7.61211pt < 7.875pt: p.18 \" 時　刻 \" [38.8,67.1 46.9,70.0], p.19 \" 時　刻 \" [38.8,37.1 46.9,40.0], p.20 \" 時　刻 \" [38.8,37.1 46.9,40.0], …"},
    {"infiltration-pond-orifice-stops", "small", "90 texts at 5.24973pt < 7.875pt: p.2 \"直接流出域計　\" [44.5,83.0 55.6,85.0], p.7 \"B=10.000\" [86.0,168.4 93.4,170.3], p.7 \"HL=3.000\" [43.8,150.6 45.8,158.0], …"},
    {"infiltration-pond-orifice-stops, landscape", "small", "1 text at 3.14984pt < 7.875pt: p.13 \"infiltration-pond-orifice-stops.kel\" [132.0,41.3 151.4,42.5]"},
    {"infiltration-pond-orifice-stops, landscape", "small", "1 text at 5.07474pt < 7.875pt: p.46 \"2\" [234.7,60.1 235.6,62.1]"},
    {"infiltration-pond-orifice-stops, landscape", "small", "1 text at 5.67119pt < 7.875pt: p.4 \"段目\" [45.5,51.1 49.5,53.3]"},
    {"infiltration-pond-orifice-stops, landscape", "small", "1 text at 6.29968pt < 7.875pt: p.12 \"    (2,690分)\" [95.9,67.6 105.9,70.0]"},
    {"infiltration-pond-orifice-stops, landscape", "small", "1 text at 7.34962pt < 7.875pt: p.33 \"        0.00(池底)\" [204.4,162.2 217.3,165.0]"},
    {"infiltration-pond-orifice-stops, landscape", "small", "12 texts at 6.82465pt < 7.875pt: p.34 \"□0.450×0.450\" [73.0,62.4 89.8,65.0], p.35 \"□0.450×0.450\" [73.0,52.4 89.8,55.0], p.36 \"□0.450×0.450\" [73.0,52.4 89.8,55.0], …"},
    {"infiltration-pond-orifice-stops, landscape", "small", "14 texts at 6.56216pt < 7.875pt: p.12 \"貯　留　量 7,067.21\" [149.5,62.5 171.4,65.0], p.12 \"空隙貯留量   397.43\" [149.5,67.5 171.4,70.0], p.13 \" 1.9795 \" [133.2,42.5 140.1,45.0], …"},
    {"infiltration-pond-orifice-stops, landscape", "small", "2 texts at 3.49982pt < 7.875pt: p.47 \"3\" [25.5,165.7 26.1,167.0], p.48 \"3\" [25.5,117.7 26.1,119.0]"},
    {"infiltration-pond-orifice-stops, landscape", "small", "2 texts at 4.83074pt < 7.875pt: p.4 \"2\" [121.7,82.7 122.6,84.5], p.4 \"2\" [130.1,85.9 131.0,87.8]"},
    {"infiltration-pond-orifice-stops, landscape", "small", "2 texts at 7.61211pt < 7.875pt: p.46 \" 水位H(m)  \" [204.8,60.6 215.6,63.5], p.46 \" 湛水面積F(m )  \" [219.8,60.6 237.3,63.5]"},
    {"infiltration-pond-orifice-stops, landscape", "small", "4 texts at 4.37478pt < 7.875pt: p.13 \"3\" [170.0,84.4 170.7,86.1], p.13 \"3\" [170.0,87.4 170.7,89.1], p.13 \"2\" [175.7,93.4 176.5,95.1], …"},
    {"infiltration-pond-orifice-stops, landscape", "small", "49 texts at 7.08714pt < 7.875pt: p.5 \"No1-2段目 浸透トレンチ(敷高=施設上面になるように自動セット)\" [157.5,32.3 231.4,35.0], p.5 \"敷高HL=10.000(m)\" [198.0,53.3 218.0,56.0], p.5 \"空隙率=40.0(%)\" [189.8,63.1 207.3,65.8], …"},
    {"infiltration-pond-orifice-stops, landscape", "small", "7 texts at 6.98362pt < 7.875pt: p.4 \"   放流施設名  \" [54.2,50.6 66.5,53.3], p.4 \"  施設種類  \" [84.0,50.6 93.8,53.3], p.4 \"     条件3     \" [131.7,50.6 137.8,53.3], …"},
    {"infiltration-pond-orifice-stops, landscape", "small", "84 texts at 7.24611pt < 7.875pt: p.4 \" Case \" [38.4,50.5 43.6,53.3], p.4 \"  敷 高  \" [71.8,50.5 78.2,53.3], p.4 \"  条件1  \" [98.8,50.5 105.2,53.3], …"},
    {"infiltration-pond-orifice-stops, landscape", "small", "89 texts at 5.24973pt < 7.875pt: p.11 \"B=10.000\" [96.0,143.0 103.4,145.0], p.11 \"HL=3.000\" [43.8,122.9 45.8,130.4], p.11 \"1:0.5\" [53.8,124.5 58.4,126.5], …"},
    {"infiltration-pond-orifice-stops, landscape", "small", "9 texts at 4.72476pt < 7.875pt: p.5 \"3\" [175.4,87.4 176.2,89.2], p.5 \"3\" [232.5,99.4 233.3,101.2], p.6 \"3\" [87.7,96.4 88.5,98.2], …"},
    {"network-three-ponds", "small", "11 texts at 5.51222pt < 7.875pt: p.2 \"宅地          \" [44.5,112.9 48.4,115.0], p.2 \"道路          \" [44.5,117.9 48.4,120.0], p.2 \"公園・緑地    \" [44.5,122.9 54.2,125.0], …"},
    {"network-three-ponds", "small", "19 texts at 6.29968pt < 7.875pt: p.8 \"pond2_1.dat\" [53.0,40.2 65.2,42.6], p.8 \" 1.6538 \" [54.1,42.6 60.8,45.0], p.8 \"pond1_1.dat\" [81.0,40.2 93.2,42.6], …"},
    {"network-three-ponds", "small", "215 texts at 5.24973pt < 7.875pt: p.2 \"直接流出域計　\" [44.5,128.0 55.6,130.0], p.2 \"直接流出域計　\" [100.5,118.0 111.6,120.0], p.2 \"直接流出域計　\" [44.5,173.0 55.6,175.0], …"},
    {"network-three-ponds", "small", "3 texts at 5.07474pt < 7.875pt: p.79 \"2\" [66.7,203.6 67.6,205.6], p.153 \"2\" [66.7,203.6 67.6,205.6], p.191 \"2\" [66.7,203.6 67.6,205.6]"},
    {"network-three-ponds", "small", "3 texts at 7.34962pt < 7.875pt: p.6 \"    (4,999分)\" [85.7,247.2 97.4,250.0], p.159 \"    (4,999分)\" [85.7,112.2 97.4,115.0], p.177 \"        0.00(池底)\" [143.9,257.2 156.8,260.0]"},
    {"network-three-ponds", "small", "4 texts at 4.19978pt < 7.875pt: p.8 \"3\" [118.4,183.9 119.2,185.4], p.8 \"3\" [118.4,186.7 119.2,188.3], p.8 \"2\" [122.9,192.5 123.6,194.1], …"},
    {"network-three-ponds", "small", "6 texts at 3.49982pt < 7.875pt: p.80 \"3\" [25.5,165.7 26.1,167.0], p.81 \"3\" [25.5,102.7 26.1,104.0], p.154 \"3\" [25.5,165.7 26.1,167.0], …"},
    {"network-three-ponds", "small", "6 texts at 7.61211pt < 7.875pt: p.79 \" 水位H(m)  \" [36.8,204.1 47.6,207.0], p.79 \" 湛水面積F(m )  \" [51.8,204.1 69.3,207.0], p.153 \" 水位H(m)  \" [36.8,204.1 47.6,207.0], …"},
    {"network-three-ponds", "small", "9 texts at 6.56216pt < 7.875pt: p.79 \"(m)\" [20.0,127.5 23.5,130.0], p.80 \"(mm)\" [24.0,67.5 28.6,70.0], p.80 \"(m)\" [25.0,104.5 28.5,107.0], …"},
    {"network-three-ponds", "small", "91 texts at 6.82465pt < 7.875pt: p.6 \"    (7,200分)*\" [85.3,187.4 97.3,190.0], p.6 \"    (7,200分)*\" [85.3,197.4 97.3,200.0], p.7 \"    (7,200分)*\" [85.3,62.4 97.3,65.0], …"},
    {"network-three-ponds, landscape", "small", "148 texts at 6.82465pt < 7.875pt: p.7 \"    (7,200分)*\" [85.3,117.4 97.3,120.0], p.7 \"    (7,200分)*\" [85.3,127.4 97.3,130.0], p.8 \"    (7,200分)*\" [85.3,62.4 97.3,65.0], …"},
    {"network-three-ponds, landscape", "small", "19 texts at 4.98724pt < 7.875pt: p.9 \"pond2_1.dat\" [113.0,41.2 122.7,43.1], p.9 \" 1.6538 \" [113.9,43.1 119.2,45.0], p.9 \"pond1_1.dat\" [135.0,41.2 144.7,43.1], …"},
    {"network-three-ponds, landscape", "small", "210 texts at 5.24973pt < 7.875pt: p.107 \"  10.0\" [28.4,149.1 32.1,151.1], p.107 \"  11.0\" [28.4,120.0 32.1,122.0], p.107 \"  12.0\" [28.4,91.0 32.1,93.0], …"},
    {"network-three-ponds, landscape", "small", "3 texts at 5.07474pt < 7.875pt: p.107 \"2\" [234.7,60.1 235.6,62.1], p.207 \"2\" [234.7,60.1 235.6,62.1], p.252 \"2\" [234.7,60.1 235.6,62.1]"},
    {"network-three-ponds, landscape", "small", "3 texts at 7.34962pt < 7.875pt: p.7 \"    (4,999分)\" [204.7,117.2 216.4,120.0], p.214 \"    (4,999分)\" [85.7,67.2 97.4,70.0], p.240 \"        0.00(池底)\" [192.3,112.2 205.3,115.0]"},
    {"network-three-ponds, landscape", "small", "4 texts at 3.32483pt < 7.875pt: p.9 \"3\" [165.9,152.1 166.5,153.4], p.9 \"3\" [165.9,154.4 166.5,155.6], p.9 \"2\" [169.4,158.9 170.0,160.2], …"},
    {"network-three-ponds, landscape", "small", "6 texts at 3.49982pt < 7.875pt: p.108 \"3\" [25.5,165.7 26.1,167.0], p.109 \"3\" [25.5,117.7 26.1,119.0], p.208 \"3\" [25.5,165.7 26.1,167.0], …"},
    {"network-three-ponds, landscape", "small", "6 texts at 7.61211pt < 7.875pt: p.107 \" 水位H(m)  \" [204.8,60.6 215.6,63.5], p.107 \" 湛水面積F(m )  \" [219.8,60.6 237.3,63.5], p.207 \" 水位H(m)  \" [204.8,60.6 215.6,63.5], …"},
    {"network-three-ponds, landscape", "small", "9 texts at 6.56216pt < 7.875pt: p.107 \"(m)\" [20.0,127.5 23.5,130.0], p.108 \"(mm)\" [24.0,67.5 28.6,70.0], p.108 \"(m)\" [25.0,104.5 28.5,107.0], …"},
    {"pond-filling-to-crest", "small", "1 text at 4.46227pt < 7.875pt: p.5 \"pond-filling-to-crest.kel\" [104.0,40.9 123.6,42.6]"},
    {"pond-filling-to-crest", "small", "1 text at 5.07474pt < 7.875pt: p.44 \"2\" [66.7,203.6 67.6,205.6]"},
    {"pond-filling-to-crest", "small", "1 text at 5.51222pt < 7.875pt: p.2 \"宅地          \" [44.5,77.9 48.4,80.0]"},
    {"pond-filling-to-crest", "small", "19 texts at 6.82465pt < 7.875pt: p.4 \"※すべてのCaseが許容値を超えています。採用Caseも不適です。放流施設･池の条件を見直してください\" [30.0,142.4 141.5,145.0], p.20 \"□0.500×0.500\" [43.5,62.4 60.3,65.0], p.20 \"□0.500×0.500\" [122.5,62.4 139.3,65.0], …"},
    {"pond-filling-to-crest", "small", "2 texts at 3.49982pt < 7.875pt: p.45 \"3\" [25.5,165.7 26.1,167.0], p.46 \"3\" [25.5,102.7 26.1,104.0]"},
    {"pond-filling-to-crest", "small", "2 texts at 7.61211pt < 7.875pt: p.44 \" 水位H(m)  \" [36.8,204.1 47.6,207.0], p.44 \" 湛水面積F(m )  \" [51.8,204.1 69.3,207.0]"},
    {"pond-filling-to-crest", "small", "3 texts at 6.56216pt < 7.875pt: p.44 \"(m)\" [20.0,127.5 23.5,130.0], p.45 \"(mm)\" [24.0,67.5 28.6,70.0], p.45 \"(m)\" [25.0,104.5 28.5,107.0]"},
    {"pond-filling-to-crest", "small", "4 texts at 4.19978pt < 7.875pt: p.5 \"3\" [141.4,84.5 142.2,86.1], p.5 \"3\" [141.4,87.4 142.2,89.0], p.5 \"2\" [145.9,93.2 146.6,94.8], …"},
    {"pond-filling-to-crest", "small", "4 texts at 7.34962pt < 7.875pt: p.4 \"満水(2,879分)\" [80.5,112.2 97.4,115.0], p.4 \"満水(3,601分)\" [80.5,122.2 97.4,125.0], p.19 \"        0.00(池底)\" [143.9,132.2 156.8,135.0], …"},
    {"pond-filling-to-crest", "small", "9 texts at 6.29968pt < 7.875pt: p.5 \" 3.7115 \" [105.1,42.6 111.8,45.0], p.5 \" 3.7115 \" [108.1,98.3 114.8,100.7], p.5 \"{3.7115}\" [107.0,100.7 115.9,103.1], …"},
    {"pond-filling-to-crest", "small", "93 texts at 5.24973pt < 7.875pt: p.2 \"直接流出域計　\" [44.5,83.0 55.6,85.0], p.44 \"  10.0\" [28.4,174.1 32.1,176.1], p.44 \"  11.0\" [28.4,137.0 32.1,139.0], …"},
    {"pond-filling-to-crest, landscape", "small", "1 text at 4.46227pt < 7.875pt: p.6 \"pond-filling-to-crest.kel\" [132.0,40.9 151.6,42.6]"},
    {"pond-filling-to-crest, landscape", "small", "1 text at 5.07474pt < 7.875pt: p.57 \"2\" [234.7,60.1 235.6,62.1]"},
    {"pond-filling-to-crest, landscape", "small", "2 texts at 3.49982pt < 7.875pt: p.58 \"3\" [25.5,165.7 26.1,167.0], p.59 \"3\" [25.5,117.7 26.1,119.0]"},
    {"pond-filling-to-crest, landscape", "small", "2 texts at 7.61211pt < 7.875pt: p.57 \" 水位H(m)  \" [204.8,60.6 215.6,63.5], p.57 \" 湛水面積F(m )  \" [219.8,60.6 237.3,63.5]"},
    {"pond-filling-to-crest, landscape", "small", "3 texts at 6.56216pt < 7.875pt: p.57 \"(m)\" [20.0,127.5 23.5,130.0], p.58 \"(mm)\" [24.0,67.5 28.6,70.0], p.58 \"(m)\" [25.0,104.5 28.5,107.0]"},
    {"pond-filling-to-crest, landscape", "small", "31 texts at 6.82465pt < 7.875pt: p.5 \"※すべてのCaseが許容値を超えています。採用Caseも不適です。放流施設･池の条件を見直してください\" [30.0,97.4 141.5,100.0], p.26 \"□0.500×0.500\" [89.0,62.4 105.8,65.0], p.26 \"□0.500×0.500\" [168.0,62.4 184.8,65.0], …"},
    {"pond-filling-to-crest, landscape", "small", "4 texts at 4.19978pt < 7.875pt: p.6 \"3\" [169.4,84.5 170.2,86.1], p.6 \"3\" [169.4,87.4 170.2,89.0], p.6 \"2\" [173.9,93.2 174.6,94.8], …"},
    {"pond-filling-to-crest, landscape", "small", "4 texts at 7.34962pt < 7.875pt: p.5 \"満水(2,879分)\" [80.5,67.2 97.4,70.0], p.5 \"満水(3,601分)\" [80.5,77.2 97.4,80.0], p.25 \"        0.00(池底)\" [192.3,52.2 205.3,55.0], …"},
    {"pond-filling-to-crest, landscape", "small", "9 texts at 6.29968pt < 7.875pt: p.6 \" 3.7115 \" [133.1,42.6 139.8,45.0], p.6 \" 3.7115 \" [136.1,98.3 142.8,100.7], p.6 \"{3.7115}\" [135.0,100.7 143.9,103.1], …"},
    {"pond-filling-to-crest, landscape", "small", "92 texts at 5.24973pt < 7.875pt: p.57 \"  10.0\" [28.4,149.1 32.1,151.1], p.57 \"  11.0\" [28.4,120.0 32.1,122.0], p.57 \"  12.0\" [28.4,91.0 32.1,93.0], …"},
    {"two-tank-pond", "small", "1 text at 4.59352pt < 7.875pt: p.20 \"  0.00(池底)\" [164.1,243.3 172.2,245.0]"},
    {"two-tank-pond", "small", "1 text at 5.07474pt < 7.875pt: p.27 \"2\" [66.7,203.6 67.6,205.6]"},
    {"two-tank-pond", "small", "1 text at 7.34962pt < 7.875pt: p.5 \" Case \" [50.8,142.2 56.0,145.0]"},
    {"two-tank-pond", "small", "10 texts at 5.7747pt < 7.875pt: p.7 \"two-tank-pond.kel\" [104.0,40.6 121.2,42.8], p.7 \" 0.9897 \" [105.0,42.8 111.1,45.0], p.7 \" 0.3532 \" [108.0,98.3 114.1,100.5], …"},
    {"two-tank-pond", "small", "11 texts at 7.61211pt < 7.875pt: p.5 \"  完全越流係数  \" [126.2,142.1 142.3,145.0], p.5 \" 不完全越流係数 \" [146.8,142.1 165.6,145.0], p.5 \" μ/μ' \" [168.8,142.1 176.9,145.0], …"},
    {"two-tank-pond", "small", "12 texts at 7.08714pt < 7.875pt: p.21 \"□0.300×0.300\" [123.5,67.3 141.0,70.0], p.21 \"□5.000×0.500\" [142.5,67.3 160.0,70.0], p.22 \"□0.300×0.300\" [123.5,57.3 141.0,60.0], …"},
    {"two-tank-pond", "small", "18 texts at 6.95589pt < 7.875pt: p.15 \"(池から)\" [59.5,67.4 69.3,70.0], p.15 \"(下流へ)\" [70.5,67.4 80.3,70.0], p.15 \"(越流量)\" [109.5,67.4 119.3,70.0], …"},
    {"two-tank-pond", "small", "2 texts at 4.37478pt < 7.875pt: p.28 \"3\" [25.9,165.1 26.7,166.8], p.29 \"3\" [25.9,100.1 26.7,101.8]"},
    {"two-tank-pond", "small", "30 texts at 4.11229pt < 7.875pt: p.15 \"3\" [54.0,72.3 54.8,73.8], p.15 \"3\" [65.0,72.3 65.8,73.8], p.15 \"3\" [76.0,72.3 76.8,73.8], …"},
    {"two-tank-pond", "small", "30 texts at 6.16844pt < 7.875pt: p.15 \"Qim(m /s)\" [48.5,72.7 58.3,75.0], p.15 \"Qoc(m /s)\" [59.5,72.7 69.3,75.0], p.15 \"Qom(m /s)\" [70.5,72.7 80.3,75.0], …"},
    {"two-tank-pond", "small", "4 texts at 3.8498pt < 7.875pt: p.7 \"3\" [140.3,84.8 140.9,86.2], p.7 \"3\" [140.3,87.4 140.9,88.9], p.7 \"2\" [144.3,92.7 145.0,94.2], …"},
    {"two-tank-pond", "small", "5 texts at 6.56216pt < 7.875pt: p.27 \"(m)\" [20.0,127.5 23.5,130.0], p.28 \"(mm)\" [24.0,67.5 28.6,70.0], p.28 \"(m)\" [25.0,109.5 28.5,112.0], …"},
    {"two-tank-pond", "small", "54 texts at 7.74336pt < 7.875pt: p.15 \" 時  刻 \" [38.9,62.1 47.1,65.0], p.15 \" 流入量 \" [49.9,62.1 58.1,65.0], p.15 \" 流入量 \" [60.9,62.1 69.1,65.0], …"},
    {"two-tank-pond", "small", "6 texts at 5.64346pt < 7.875pt: p.15 \"(流入槽へ)\" [120.5,67.9 130.5,70.0], p.16 \"(流入槽へ)\" [120.5,47.9 130.5,50.0], p.17 \"(流入槽へ)\" [120.5,47.9 130.5,50.0], …"},
    {"two-tank-pond", "small", "6 texts at 7.48087pt < 7.875pt: p.15 \"  No  \" [32.1,62.2 34.8,65.0], p.16 \"  No  \" [32.1,42.2 34.8,45.0], p.17 \"  No  \" [32.1,42.2 34.8,45.0], …"},
    {"two-tank-pond", "small", "7 texts at 5.51222pt < 7.875pt: p.2 \"宅地          \" [44.5,77.9 48.4,80.0], p.21 \"□0.300×0.300\" [44.5,67.9 58.1,70.0], p.22 \"□0.300×0.300\" [44.5,57.9 58.1,60.0], …"},
    {"two-tank-pond", "small", "86 texts at 5.24973pt < 7.875pt: p.2 \"直接流出域計　\" [44.5,83.0 55.6,85.0], p.27 \"   9.0\" [29.3,174.1 32.1,176.1], p.27 \"  10.0\" [28.4,146.0 32.1,148.0], …"},
    {"two-tank-pond, landscape", "small", "1 text at 5.07474pt < 7.875pt: p.47 \"2\" [234.7,60.1 235.6,62.1]"},
    {"two-tank-pond, landscape", "small", "10 texts at 5.7747pt < 7.875pt: p.10 \"two-tank-pond.kel\" [132.0,40.6 149.2,42.8], p.10 \" 0.9897 \" [133.0,42.8 139.1,45.0], p.10 \" 0.3532 \" [136.0,98.3 142.1,100.5], …"},
    {"two-tank-pond, landscape", "small", "11 texts at 5.51222pt < 7.875pt: p.36 \"□0.300×0.300\" [91.1,67.9 104.7,70.0], p.37 \"□0.300×0.300\" [91.1,57.9 104.7,60.0], p.38 \"□0.300×0.300\" [91.1,57.9 104.7,60.0], …"},
    {"two-tank-pond, landscape", "small", "13 texts at 7.61211pt < 7.875pt: p.36 \" HL=11.000 \" [107.4,62.1 119.5,65.0], p.37 \" HL=11.000 \" [107.4,52.1 119.5,55.0], p.38 \" HL=11.000 \" [107.4,52.1 119.5,55.0], …"},
    {"two-tank-pond, landscape", "small", "2 texts at 4.37478pt < 7.875pt: p.48 \"3\" [25.9,165.1 26.7,166.8], p.49 \"3\" [25.9,115.1 26.7,116.8]"},
    {"two-tank-pond, landscape", "small", "22 texts at 7.08714pt < 7.875pt: p.36 \"□0.300×0.300\" [170.1,67.3 187.6,70.0], p.36 \"□5.000×0.500\" [189.1,67.3 206.6,70.0], p.37 \"□0.300×0.300\" [170.1,57.3 187.6,60.0], …"},
    {"two-tank-pond, landscape", "small", "4 texts at 3.8498pt < 7.875pt: p.10 \"3\" [168.3,84.8 168.9,86.2], p.10 \"3\" [168.3,87.4 168.9,88.9], p.10 \"2\" [172.3,92.7 173.0,94.2], …"},
    {"two-tank-pond, landscape", "small", "6 texts at 6.56216pt < 7.875pt: p.35 \"  0.00(池底)\" [210.8,127.5 222.4,130.0], p.47 \"(m)\" [20.0,127.5 23.5,130.0], p.48 \"(mm)\" [24.0,67.5 28.6,70.0], …"},
    {"two-tank-pond, landscape", "small", "85 texts at 5.24973pt < 7.875pt: p.47 \"   9.0\" [29.3,149.1 32.1,151.1], p.47 \"  10.0\" [28.4,127.1 32.1,129.1], p.47 \"  11.0\" [28.4,105.2 32.1,107.2], …"},
};

std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

class ReportLayoutCheckPdf : public ::testing::TestWithParam<bool> {};

TEST_P(ReportLayoutCheckPdf, SavedProjectsReportsHoldOnlyTheirExpectedFaults)
{
    const bool landscape = GetParam();
    const QtTextMetrics metrics;
    for (const char* project : kProjects) {
        const std::string report = std::string(project) + (landscape ? ", landscape" : "");
        fixture::TempFolder folder;
        Model m;
        fixture::PrepareForOpening(m, folder);
        ScriptedPrompt prompt;
        std::string path = std::string(KELVO_TESTS_DIR) + "/data/routing/" + project + ".kel";
        ASSERT_EQ(ProjectRead(m, path, kReadModeFull, prompt), ReadOutcome::Read) << report;
        fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18");
        if (landscape) m.PaperOrientation = kPaperLandscape;
        NullProgress progress;
        const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        ASSERT_TRUE(drawn) << report;
        // With KELVO_SCREEN_SHOTS set, the report is kept there as a PDF to look at.
        if (std::getenv("KELVO_SCREEN_SHOTS")) {
            std::string name = std::string("layout_") + project + (landscape ? "_landscape" : "_portrait");
            const testing::WrittenPdf kept(drawn->doc, name, testing::Keep::File);
            EXPECT_TRUE(kept.written()) << kept.error();
        }
        for (const auto& c : testing::layoutcheck::Checks()) {
            std::set<std::string> expected;
            for (const ExpectedFault& e : kExpectedFaults)
                if (report == e.report && std::string(c.name) == e.check) expected.insert(e.fault);
            const std::vector<std::string> faults = testing::layoutcheck::RunCheck(c.name, drawn->doc, metrics);
            const std::set<std::string> found(faults.begin(), faults.end());
            for (const std::string& f : found)
                if (!expected.count(f))
                    ADD_FAILURE() << report << " [" << c.name << ": " << c.says << "] " << f << "\n    {" << Quoted(report)
                                  << ", " << Quoted(c.name) << ", " << Quoted(f) << "},";
            for (const std::string& f : expected)
                if (!found.count(f)) ADD_FAILURE() << report << " [" << c.name << "] no longer found, delete its row: " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportLayoutCheckPdf, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace kelvo::gui
