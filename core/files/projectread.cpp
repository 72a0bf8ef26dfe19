// Opening a project file (see projectread.h): the sequence of one read, its checks and messages.
#include "core/files/projectread.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/files/filestamp.h"
#include "core/files/pitch.h"
#include "core/files/atomicfile.h"
#include "core/files/lastdir.h"
#include "core/files/lateralblockclear.h"
#include "core/files/lateralblockimport.h"
#include "core/files/oldversions.h"
#include "core/files/optionfile.h"
#include "core/files/paths.h"
#include "core/files/pondrecord.h"
#include "core/files/readprep.h"
#include "core/files/toolblocks.h"
#include "core/model/modelalloc.h"
#include "core/model/networkshape.h"
#include "core/model/stepbudget.h"
#include "core/vb/record.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// The first data version this program cannot read: the integer part of the version it writes, + 1.
constexpr float kFirstUnreadableVersion = 7.0f;
// Extensions of files of other kinds, compared case-sensitively with the path's last characters.
constexpr std::array<const char*, 5> kOtherKindExtensions = {"CSV", "rid", "fut", "ukn", "usi"};
constexpr const char* kHydrographExtension = "hdg";
constexpr const char* kWholeProjectExtensions[] = {"kel", "kem"};
constexpr const char* kSinglePondExtension = "dat";
constexpr int kClearedLevelRows = 100;
constexpr int kHydroFileStages = 2;

// ---- messages -----------------------------------------------------------------------------------

std::string NotTargetMessage(const std::string& name)
{
    return kReadNameHead + name + kReadNotTargetHead + kReadLineBreak + kReadNotTarget;
}

std::string PathMessage(const std::string& path, const std::string& sentence)
{
    return kReadNameHead + path + kReadPathHead + kReadLineBreak + sentence;
}

std::string HydroWord(int16_t option) { return option == kHydroCalculated ? kReadHydroYes : kReadHydroNo; }

std::string HydroQuestion(int16_t project, int16_t settings)
{
    const std::string x = HydroWord(project), y = HydroWord(settings);
    return kReadHydroQ1 + x + kReadHydroQ2 + kReadHydroQ3 + y + kReadHydroQ4 + kReadQuestionBreak + kReadHydroQ5 +
           x + kReadHydroQ6;
}

// A refusal of the file: ReadStatus, whether a beep sounds first, the message (none when empty).
using Refusal = ReadRefusal;

// The question about the hydrograph option was answered No.
struct HydroOptionDeclined {};

bool EndsWith(const std::string& text, std::string_view tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Settings-file fields that a read may change after the hydrograph question: the file is written
// with their values at the time of the answer.
struct OptionFieldsAtAnswer {
    int16_t HqPitchCode = 0, InitStageCount = 0, CalcCutoffCode = 0;
};

// Step 3 of a pond read: the current pond's entered data is cleared before its file is read. A
// model not yet sized has nothing to clear (the read then fails at its first pond value).
void ClearPondEntries(Model& m, int st, int p)
{
    if (!m.OutletSill.inBounds({st, p, 1})) return;
    auto clear = [](auto& table, auto... index) {
        table(index...) = typename std::remove_reference_t<decltype(table)>::value_type{};
    };
    for (int k = 1; k <= kOutletSlots; ++k) {
        clear(m.OutletSill, st, p, k);
        for (int c = 1; c <= m.OutletShape.ubound(4); ++c) {
            clear(m.OutletShape, st, p, k, c);
            clear(m.OutletDL, st, p, k, c);
            clear(m.OutletBL, st, p, k, c);
            clear(m.OutletC1, st, p, k, c);
            clear(m.OutletC2, st, p, k, c);
            clear(m.OutletName, st, p, k, c);
            clear(m.OutletLenN, st, p, k, c);
            clear(m.OutletInfilPos, st, p, k, c);
            clear(m.OutletM2, st, p, k, c);
            clear(m.OutletOrificeLen, st, p, k, c);
            clear(m.OutletEntryLoss, st, p, k, c);
            clear(m.OutletRoughness, st, p, k, c);
            clear(m.OutletCw, st, p, k, c);
            clear(m.OutletCm, st, p, k, c);
            clear(m.OutletAddHead, st, p, k, c);
        }
    }
    auto clearRows = [&](auto& table) {
        for (int row = 1; row <= std::min(kClearedLevelRows, table.ubound(3)); ++row) clear(table, st, p, row);
    };
    clearRows(m.HvEntH);
    clearRows(m.HvEntA);
    clearRows(m.HvEntV);
    clearRows(m.HvUsedH);
    clearRows(m.HvUsedA);
    clearRows(m.HvUsedV);
    clearRows(m.HvPitchH);
    clearRows(m.HvPitchA);
    clearRows(m.HvPitchV);
    m.GuidelineInfiltration = kCodeUnset;
    m.CircularOrificeCalc = kCodeUnset;
    m.PatternNo = 0;
    m.KouuBairitsu = 0.0f;
    m.PatternAreaName.clear();
    m.PatternPlaceName.clear();
    for (int row = 1; row <= kMaxBasinRows; ++row) {
        clear(m.BasinAreaName, st, p, row);
        clear(m.BasinRowZone, st, p, row);
        clear(m.BasinRowArea, st, p, row);
        clear(m.BasinRowCoef, st, p, row);
        clear(m.BasinRowQBasins, st, p, row);
        clear(m.BasinRowQTrench, st, p, row);
        clear(m.BasinRowQPavement, st, p, row);
        clear(m.BasinRowNBasins, st, p, row);
        clear(m.BasinRowNTrench, st, p, row);
        clear(m.BasinRowNPavement, st, p, row);
        clear(m.BasinRowQNBasins, st, p, row);
        clear(m.BasinRowQNTrench, st, p, row);
        clear(m.BasinRowQNPavement, st, p, row);
        clear(m.BasinRowQNTotal, st, p, row);
        clear(m.BasinRowUnitVoidTrench, st, p, row);
        clear(m.BasinRowUnitVoidBasins, st, p, row);
        clear(m.BasinRowUnitVoidPavement, st, p, row);
        clear(m.BasinRowVoidTrench, st, p, row);
        clear(m.BasinRowVoidBasins, st, p, row);
        clear(m.BasinRowVoidPavement, st, p, row);
        clear(m.BasinRowVoidFacilities, st, p, row);
        clear(m.BasinRowHeadTrench, st, p, row);
        clear(m.BasinRowHeadBasins, st, p, row);
        clear(m.BasinRowHeadPavement, st, p, row);
        clear(m.BasinRowQHTrench, st, p, row);
        clear(m.BasinRowQHBasins, st, p, row);
        clear(m.BasinRowQHPavement, st, p, row);
        clear(m.BasinRowQHTotal, st, p, row);
        clear(m.BasinRowMeanHead, st, p, row);
        clear(m.BasinVoidArea, st, p, row);
        clear(m.BasinVoidHeight, st, p, row);
        clear(m.BasinVoidPorosity, st, p, row);
        clear(m.BasinRowVoidVolume, st, p, row);
        clear(m.BasinRowVoidStorage, st, p, row);
    }
    for (auto* total : {&m.BasinInfilQNBasins, &m.BasinInfilQNTrench, &m.BasinInfilQNPavement, &m.BasinInfilNBasins,
                        &m.BasinInfilNTrench, &m.BasinInfilNPavement, &m.BasinInfilQNTotal, &m.BasinInfilFc,
                        &m.BasinInfilQ, &m.BasinVoidTrenchTotal, &m.BasinVoidBasinsTotal, &m.BasinVoidPavementTotal,
                        &m.BasinVoidFacilitiesTotal, &m.BasinQHTotal, &m.BasinMeanHead, &m.BasinVoidAreaTotal,
                        &m.BasinVoidVolumeTotal, &m.BasinVoidStorage})
        (*total)(st, p) = 0.0;
    m.InfilModel(st, p) = 0;
    m.PeakCutMethod(st, p) = kPeakCutGeneral;
}

// The pond's step count is at least that of the routing cut-off (at most the step limit), as the
// save derives it: a project written while a save brought the current pond's count up to date
// alone holds for its other ponds the counts their last runs left (their rain's steps), and they
// would be routed over their rain only. A lateral-overflow pond of the second product mode counts
// its steps by its own rule.
void StepCountOfTheCutoff(Model& m, int st, int p)
{
    if (IsLateralPondType(m.PondType(st, p)) && m.ProductMode == kProductLateral) return;
    const int32_t cutoff = std::min(CutoffStepCount(m, st, p), kMaxPondSteps);
    if (m.PondStepCount(st, p) < cutoff) m.PondStepCount(st, p) = cutoff;
}

// One read of one file into a model (the caller's copy).
class Reader {
public:
    Reader(Model& m, ReadValues& rv, Prompt& prompt, const std::string& path, int mode)
        : m_(m), rv_(rv), prompt_(prompt), path_(path), mode_(mode)
    {
    }

    // Reads the whole file; throws Refusal, HydroOptionDeclined or a read error.
    void run();

    bool adoptHydroOption() const { return adoptHydro_; }
    // The file began as a project or pond file of this program ("全データ" or "個データ"): a read
    // that fails after that meets a damaged file, not one of another kind.
    bool recognised() const { return recognised_; }
    const OptionFieldsAtAnswer& optionFieldsAtAnswer() const { return atAnswer_; }
    // The caller's path after the read: its file name's extension "dat" after a "YOKO-K" record.
    std::string finalPath() const { return lateralRead_ ? ReplaceExtension(path_, kSinglePondExtension) : path_; }

private:
    void beforeOpening();
    void wholeHeader(float first);
    void hydroOptionCheck();
    void stages();
    void pondRecord();
    void afterClosing();
    void oneStageOfOnePond();

    Model& m_;
    ReadValues& rv_;
    Prompt& prompt_;
    const std::string path_;
    const int mode_;
    std::string bytes_;
    RecordReader r_{std::string_view{}};
    bool singleRecord_ = false;
    bool recognised_ = false;
    bool lateralRead_ = false;
    bool adoptHydro_ = false;
    // An old network described around a one-stage project: its layout is wider than the tables
    // until the main window sizes them and re-reads the listed ponds.
    bool provisionalLayout_ = false;
    OptionFieldsAtAnswer atAnswer_;
};

void Reader::run()
{
    beforeOpening();
    // A read that sets the network's shape, or one into a model whose shape fits its tables, must
    // leave a shape that fits them.
    const bool shapeChecked = m_.JobKind == kJobProject || NetworkShapeFits(m_);

    // 8. Open the file and read the first number and the container tag.
    r_ = RecordReader(bytes_);
    const int16_t savedStage = m_.CurStage, savedPond = m_.CurPond;
    const float first = r_.numF();
    const std::string tag = r_.str();

    // 9. A first number of 0 is not data of the first product mode.
    if (first == 0.0f && m_.ProductMode != kProductLateral)
        throw Refusal{kReadStatusRefused, true, kReadNotExactData};

    // 10. The container.
    recognised_ = tag == kReadWholeTag || tag == kReadSingleTag;
    if (tag == kReadWholeTag) {
        if (m_.JobKind == kJobPondData) throw Refusal{kReadStatusOtherKind, true, kReadWholeProjectRefused};
        if (m_.JobKind == kJobProject)
            wholeHeader(first);
        else
            SkipFields(r_, 3);
        stages();
        const bool hydroStage = static_cast<int>(Int(m_.StageCount)) == kHydroFileStages &&
                                m_.AutoHydroCalc == kHydroByHand;
        m_.CurStage = hydroStage ? static_cast<int16_t>(kHydroFileStages) : savedStage;
        m_.CurPond = hydroStage ? static_cast<int16_t>(1) : savedPond;
        // 12. The network description of a whole project.
        if (m_.JobKind == kJobProject && rv_.OldVersionData == 0) {
            const float current = m_.DataVersion(m_.CurStage, m_.CurPond);
            const bool oneStage = m_.StageCount == 1.0f;
            NetworkDescriptionRead(m_, rv_, r_, path_, current);
            provisionalLayout_ = oneStage && current < kVerRiver;
        }
    } else if (tag == kReadSingleTag) {
        const float pitch = r_.numF();
        if (m_.JobKind == kJobProject) {
            if (m_.MaxPondsPerStage < 1 || m_.MaxPondsPerStage > kMaxPondsPerStage) m_.MaxPondsPerStage = 1;
            oneStageOfOnePond();
            m_.DeltaT = pitch;
        }
        singleRecord_ = true;
        pondRecord();
    } else {
        // An untagged pond file of an early release: the record starts at the first field.
        r_ = RecordReader(bytes_);
        if (m_.JobKind == kJobProject && rv_.OldVersionData == 0) {
            m_.MaxPondsPerStage = 1;
            oneStageOfOnePond();
        }
        singleRecord_ = true;
        pondRecord();
    }

    // 13, 14. The file is closed; the preparation after reading.
    afterClosing();

    if (shapeChecked && !provisionalLayout_ && !NetworkShapeFits(m_))
        throw Refusal{kReadStatusOtherKind, true, PathMessage(path_, kReadNotRoutingData)};
}

// A one-pond file read as the project: the network it implies, one stage of one pond, whatever the
// model held, with the tables sized for MaxPondsPerStage ponds.
void Reader::oneStageOfOnePond()
{
    m_.StageCount = 1.0f;
    m_.PondsPerStage(1) = 1;
    LayoutStageSlots(m_, 1, 1);
    ModelAlloc(m_);
    m_.PondFilePath(1, 1) = path_;
}

// Steps 1 to 7: before the file is opened.
void Reader::beforeOpening()
{
    const PathParts parts = SplitPath(path_);
    m_.ProjectFolder = parts.folder;
    m_.ProjectFileTitle = parts.file;
    rv_.ProjectReadPath = path_;
    if (!m_.DataFolder.empty()) SaveLastDir(m_);
    m_.CurSectionCase = 0;

    for (const char* ext : kOtherKindExtensions)
        if (EndsWith(path_, ext)) throw Refusal{kReadStatusRefused, false, NotTargetMessage(m_.ProjectFileTitle)};

    if (m_.JobKind != kJobProject) ClearPondEntries(m_, m_.CurStage, m_.CurPond);

    if (m_.PrinterOutputFlag == 0)
        for (int i = 1; i <= kPrintItems; ++i) rv_.PrintItemFlags(i) = kCodeUnset;
    m_.GraphHourMax = 0.0f;
    m_.GraphRainMax = 0.0f;
    m_.GraphLevelMax = 0.0f;
    m_.AutoVolumeScaled.setIfInBounds(0, m_.CurStage, m_.CurPond);

    if (EndsWith(path_, kHydrographExtension))
        throw Refusal{kReadStatusOtherKind, true, PathMessage(path_, kReadHydrographData)};
    if (path_.empty() || m_.ProjectFileTitle.empty()) throw Refusal{kReadStatusOtherKind, false, {}};
    auto bytes = ReadWholeFile(path_);
    if (!bytes) throw Refusal{kReadStatusOtherKind, false, PathMessage(path_, kReadNotRoutingData)};
    bytes_ = std::move(*bytes);
}

// The header of a whole project opened as such: dimensions, the hydrograph option, DeltaT.
void Reader::wholeHeader(float first)
{
    const int16_t ponds = ReadCount(r_, 1, kMaxPondsPerStage, "ponds per stage");
    rv_.ProjectAutoHydroCalc = r_.numI();
    if (!(first >= 1.0f && first <= static_cast<float>(kMaxStageCount) && first == Int(first)))
        throw RecordError("stage count outside 1..10");
    m_.MaxPondsPerStage = ponds;
    hydroOptionCheck();
    if (first == 1.0f) m_.PondFilePath(1, 1) = path_;
    m_.StageCount = first;
    ModelAlloc(m_);
    m_.DeltaT = r_.numF();
}

// The project keeps another hydrograph option than the settings: ask whether to adopt it.
void Reader::hydroOptionCheck()
{
    if (rv_.ProjectAutoHydroCalc == m_.AutoHydroCalc) return;
    bool wholeExtension = false;
    for (const char* ext : kWholeProjectExtensions) wholeExtension = wholeExtension || EndsWith(path_, ext);
    if (!wholeExtension) return;
    prompt_.beep();
    if (!prompt_.askYesNo(HydroQuestion(rv_.ProjectAutoHydroCalc, m_.AutoHydroCalc))) throw HydroOptionDeclined{};
    m_.AutoHydroCalc = rv_.ProjectAutoHydroCalc;
    adoptHydro_ = true;
    atAnswer_ = {m_.HqPitchCode, m_.InitStageCount, m_.CalcCutoffCode};
}

// Step 11: each stage's pond count and pond records.
void Reader::stages()
{
    const int stageCount = static_cast<int>(Int(m_.StageCount));
    for (int st = 1; st <= stageCount; ++st) {
        m_.PondsPerStage(st) = ReadCount(r_, 0, m_.MaxPondsPerStage, "ponds of a stage");
        // A two-stage network whose first stage is given as hydrograph files has no records there.
        if (stageCount == kHydroFileStages && m_.AutoHydroCalc == kHydroByHand && st == 1) continue;
        for (int p = 1; p <= m_.PondsPerStage(st); ++p) {
            m_.CurStage = static_cast<int16_t>(st);
            m_.CurPond = static_cast<int16_t>(p);
            pondRecord();
        }
    }
}

// One pond record into the current pond.
void Reader::pondRecord()
{
    const int st = m_.CurStage, p = m_.CurPond;
    const std::string head = r_.str();
    if (head == kReadLateralTag) {
        if (m_.ProductMode != kProductLateral)
            throw Refusal{kReadStatusRefused, true, kReadLateralBlock1 + kReadLineBreak + kReadLateralBlock2};
        LateralDataClear(m_, 4);
        m_.FileTag = head;
        LateralDataRead(m_, r_);
        lateralRead_ = true;
        m_.PrintPitch = m_.DeltaT;
        NormaliseFormulaForms(m_);
        return;
    }
    // A record without a version cannot be read. In a file that began as this program's (a whole
    // project, whose records before it did not end where the file says, or a tagged pond file
    // whose version was lost) the file is damaged; an untagged file is not routing data.
    if (head.empty())
        throw Refusal{kReadStatusRefused, true, PathMessage(path_, recognised_ ? kReadDamaged : kReadNotRoutingData)};

    const float v = ValF(head);
    m_.DataVersion(st, p) = v;
    if (v == 0.0f) throw Refusal{kReadStatusOtherKind, true, PathMessage(path_, kReadNotRoutingData)};
    if (v >= kFirstUnreadableVersion) throw Refusal{kReadStatusRefused, true, kReadNewerVersion};
    // Records of the earliest releases carry no version in front: read from the file's start.
    if (v < kVerHeader) r_ = RecordReader(bytes_);
    if (v >= kVerTag) {
        m_.RecordTag(st, p) = r_.str();
        if (m_.RecordTag(st, p) != kReadRecordTag)
            throw Refusal{kReadStatusOtherKind, true, PathMessage(path_, kReadNotRoutingData)};
    }
    PondRecordRead(m_, r_, st, p, v, PondReadContext{mode_, singleRecord_, path_, &prompt_});
    StepCountOfTheCutoff(m_, st, p);

    if (m_.PondKind(st, p) == kCodeUnset) m_.PondKind(st, p) = kPondKindSingle;
    NormaliseFormulaForms(m_);
}

// Steps 13 and 14: the preparation after the file is closed.
void Reader::afterClosing()
{
    const int16_t st = m_.CurStage, p = m_.CurPond;
    const float current = m_.DataVersion.inBounds({st, p}) ? m_.DataVersion(st, p) : 0.0f;
    const bool legacyProject = current < kVerRiver && m_.JobKind == kJobProject && rv_.OldVersionData == 0;
    if (!legacyProject) SeriesSizesAfterRead(m_, rv_);
    if (m_.AutoHydroCalc == kHydroByHand && m_.CurStage == kHydroFileStages) StageOneHydrographsRead(m_, prompt_);
}

}  // namespace

ReadOutcome ProjectRead(Model& m, std::string& path, int mode, Prompt& prompt)
{
    auto fresh = std::make_unique<Model>(m);
    ReadValues& freshValues = *fresh;

    Reader reader(*fresh, freshValues, prompt, path, mode);
    auto refuse = [&](const Refusal& refusal) {
        if (refusal.beep) prompt.beep();
        if (!refusal.text.empty()) prompt.message(refusal.text);
        m.ReadStatus = refusal.status;
        return refusal.status == kReadStatusRefused ? ReadOutcome::Unreadable : ReadOutcome::OtherKind;
    };
    const Refusal readError{kReadStatusOtherKind, true, PathMessage(path, kReadNotRoutingData)};
    try {
        reader.run();
    } catch (const Refusal& refusal) {
        return refuse(refusal);
    } catch (const HydroOptionDeclined&) {
        return ReadOutcome::Declined;
    } catch (const NumberOutOfRange& e) {
        // a number beyond its value's range in a file of this program: the damaged file, and where
        if (reader.recognised())
            return refuse(Refusal{kReadStatusOtherKind, true,
                                  PathMessage(path, kReadDamagedFirst + ValuePlaceText(e) + "\r\n" + kReadDamagedSecond)});
        return refuse(readError);
    } catch (const std::exception&) {
        // RecordError, VbSubscriptError, VbOverflow, an exhausted memory: the read error; in a file
        // that began as this program's, the file is damaged (cut short or changed by hand).
        if (reader.recognised()) return refuse(Refusal{kReadStatusOtherKind, true, PathMessage(path, kReadDamaged)});
        return refuse(readError);
    }

    // A project whose step series would need more than a calculation may use is refused.
    if (const double bytes = StoredStepBytes(*fresh); !(bytes <= kCalcMemoryBudget)) {
        constexpr double kBytesPerMB = 1024.0 * 1024.0;
        return refuse(Refusal{kReadStatusOtherKind, true,
                              kReadOverBudget1 + NumText(std::ceil(bytes / kBytesPerMB)) + kReadOverBudget2 +
                                  NumText(kCalcMemoryBudget / kBytesPerMB) + kReadOverBudget3});
    }

    // The whole file was read: the read model is moved in (its tables find themselves by their
    // offsets, so the moved model finds its own).
    const std::string newPath = reader.finalPath();
    m = std::move(*fresh);
    RememberFileStamp(m, path);
    path = newPath;
    m.StandardsChosen = 1;  // the file's standards: a 0 among them is a choice
    if (reader.adoptHydroOption()) {
        // The settings file takes the adopted option; the settings a read may have changed since the
        // question are written as they were when it was answered.
        const OptionFieldsAtAnswer& at = reader.optionFieldsAtAnswer();
        const OptionFieldsAtAnswer now{m.HqPitchCode, m.InitStageCount, m.CalcCutoffCode};
        m.HqPitchCode = at.HqPitchCode;
        m.InitStageCount = at.InitStageCount;
        m.CalcCutoffCode = at.CalcCutoffCode;
        OptionFileWrite(m);
        m.HqPitchCode = now.HqPitchCode;
        m.InitStageCount = now.InitStageCount;
        m.CalcCutoffCode = now.CalcCutoffCode;
    }
    return ReadOutcome::Read;
}

}  // namespace kelvo
