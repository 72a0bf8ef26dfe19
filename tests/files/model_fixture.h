// Models and project-file texts for the file tests: a filled two-stage network and a filled
// lateral-overflow project to save and read back, and pond records of any older data version,
// written field by field as the releases of that version wrote them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/model/model.h"

namespace kelvo::fixture {

// A first-mode network of two stages, every stored value filled with varied values:
//   (1, 1) a single-tank pond with a recorded rainfall (the current pond),
//   (1, 2) a two-tank pond whose river level is entered as a series,
//   (2, 1) a single-tank pond of ten facilities whose river level comes from the river's own
//          basin, with its own recorded rainfall and a channel section given by points.
// `folder` (ending in "/") is where the ponds' own files are said to lie. The model is allocated
// (river conditions considered) and ready for ProjectWrite with JobKind 100.
void FillNetwork(Model& m, const std::string& folder);

// A network of one stage with `ponds` ponds, sized, the first pond the current one.
void OneStageOfPonds(Model& m, int ponds = 1);

// Pond (1, 1) of a one-stage network (OneStageOfPonds), the current pond, in product mode
// `productMode` under guideline `guideline` (GuidelineInfiltration): the pond a pond's input chain
// works on.
void ChainPond(Model& m, int16_t guideline, int16_t productMode = kProductNetwork);

// That pond, in the first mode, on the entry screens of its input chain: the chain running
// (JobKind), pond type `type`, and the screens' caption for the pond file "池.dat".
void EnteredPond(Model& m, int16_t guideline, int16_t type);

// A second-mode project of one lateral-overflow pond (type 12) with one weir of two sections (by
// coordinates and by dimensions), a start table and a gate table: its lateral-overflow block is
// FillLateralBlock's.
void FillLateralProject(Model& m, const std::string& folder);

// The lateral-overflow block of pond (1, 1) of a second-mode model already sized: one weir of two
// sections (section 1 by coordinates, section 2 a compound section by dimensions), a start table of
// three rows, a tilting gate of two rows and a flow series of four values. Every value is one a
// record keeps exactly.
void FillLateralBlock(Model& m);

// Tables that a read derives or re-sizes rather than restores as written (the routing copy of the
// outlets, the step series and labels, the grown row tables, the lateral-overflow work tables).
// DischargePitch is written but never read back (the calculation derives it from HqPitchCode):
// FillNetwork leaves it 0.
const std::set<std::string>& TablesDerivedByRead();

// Names of the registered tables whose bounds or contents differ between two models.
std::set<std::string> DifferingTables(const Model& a, const Model& b);

// ---- pond records of older data versions

struct OldRecordLayout {
    float version = 6.02f;
    std::string versionText;           // written in place of the version when not empty
    bool emptyVersion = false;         // an empty first field in place of the version
    std::string tag = "KE-GEN-I";      // written from 2.7 on
    // G2, G3
    int32_t steps = 7201;
    int16_t hqRows = 500;
    int16_t storedRows = 3;
    std::string name = "旧調節池";
    int16_t basinRows = 1;
    double areaTotal = 12.5;
    float coefTotal = 0.8f;
    float arrival = 20.0f;
    float pitch = 0.0f;                // the early records' calculation pitch
    float qc = 1.5f;
    std::string typeName = "防災調節池（オフサイト貯留施設）の設計";
    // G5 (as the release stored them)
    int16_t hyetoStored = 2;
    int16_t rainDays = 2;
    int16_t durationMode = 2;
    float rainHours = 12.0f;
    int16_t formulaCount = 2;
    int16_t junction = 60;
    double a1 = 5000.0, b1 = 40.0;
    float n1 = 0.75f;
    double a2 = 6000.0, b2 = 45.0;
    float n2 = 0.8f;
    float nSynth = 0.7f;
    float m1 = 1.0f, m2 = 1.0f, mSynth = 1.0f;
    std::vector<double> recValues;     // recorded rainfall rows (HyetoShape 5)
    float jisekiPitch = 10.0f;
    int16_t pondType = 1;
    float levelPitch = 0.05f;
    std::string startDate = "2004.02.28", startTime = "23:50";
    int16_t patternNo = 0;
    int16_t formulaMerge = 1;
    float kouu = 0.0f;
    // G7..G9: facilities 1..n (kinds), the spillway in entry 11
    std::vector<int16_t> kinds = {1, 2};
    int16_t spillwayKind = 8;
    int16_t cases = 1;
    float lenN = 2.5f;
    double c1 = 0.6;
    float dl = 0.5f, bl = 0.4f;
    // G10..G13
    int16_t levelRows = 2;
    int16_t usedRows = 2;
    int16_t hvInputMode = 1;
    int16_t sedimentRecalcAt = 2;
    float hvRecalcPitch = 0.0f;
    // G15, G16
    double infilFc = 3.5, infilQ = 0.25;
    int16_t guideline = 1, circular = 2;
    std::string placeName = "地点";
    // the file list at the end of a record below 3.1
    std::vector<std::string> legacyFiles;
    std::vector<float> legacyTimes;
    // G18..: river conditions (2: none), the two-tank section, the settings
    int16_t riverConditions = 2;
    std::string riverBlock;            // raw lines after G18 when riverConditions is 1
    int16_t pondKind = 1;
    int16_t peakCutMethod = 1;
    std::vector<int16_t> settings = std::vector<int16_t>(36, 0);  // G27, fields 1..36
    float printPitch = 10.0f;
};

// The text of one pond record (CP932 bytes, CR LF), each field present only from the version that
// has it; the early layouts below 2.1 have no version or tag in front and three outlet facilities.
std::string OldPondRecord(const OldRecordLayout& s);

// A single-pond file: 1, "個データ", deltaT, then the record.
std::string SinglePondFile(float deltaT, const std::string& record);

// Writes `bytes` to `path`; the test fails when that is not possible.
void WriteBytes(const std::string& path, const std::string& bytes);

// A folder of the test's own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder with a trailing "/", and a path inside it.
    const std::string& root() const { return root_; }
    std::string operator/(const std::string& name) const { return root_ + name; }

private:
    std::string root_;
};

// A model as the main window holds it before it opens a project: the data folder set (its
// SystemData receives the last-folder and settings files), JobKind 100, the current pond (1, 1),
// the hydrograph option "有" and the first product mode.
void PrepareForOpening(Model& m, const TempFolder& folder);

}  // namespace kelvo::fixture
