// The start screens' shared chain values (see startchain.h).
#include "app/chain/startchain.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/files/projectread.h"
#include "core/files/toolfiles.h"
#include "core/vb/record.h"
#include "tools/kanben/kanbenblock.h"
#include "tools/kanben/kanbenranges.h"
#include "tools/sinto/ssintoryo.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui {

namespace {

// Upper bounds (exclusive) of the pond data version classes, single precision, and their texts.
struct VersionClass {
    float below;
    const char* text;
};
constexpr VersionClass kVersionClasses[] = {{2.5f, "2"}, {3.0f, "2.5"}, {3.5f, "3"},  {3.53f, "3.5"},
                                            {4.5f, "4"}, {5.5f, "5"},   {6.0f, "5.5"}, {6.5f, "6"}};
// The class of version 6.5 and above, where no bound matches.
constexpr const char* kVersionClassBeyond = "0";

// Each chain has its own file, so opening a file in one tool does not change the folder another
// one offers.
constexpr const char* kLastDirPond = "Zeze2.dir";
constexpr const char* kLastDirKanben = "Wkbn.dir";
constexpr const char* kLastDirTaisa = "Wtsa.dir";
constexpr const char* kLastDirSinto = "Wsin.dir";
constexpr const char* kLastDirRit = "Rit.dir";
constexpr const char* kExtData = "dat";
constexpr const char* kExtRit = "rid";
constexpr int kPondChainMode = 2;  // ProjectRead: one pond's data file, prepared for the chain

using Text = std::string Model::*;

// Where each chain keeps its values in the model. The pond chain's title and office are the current
// pond's cells of PondName and PondOfficeName, so it has no members of its own for them.
struct ChainMembers {
    // The print job number serves as the chain's key; MembersOf() searches for it.
    int16_t kind;
    Text path, folder, file, caption, head;
    int16_t Model::*origin;
    const char* lastDir;
    const char* extension;
    // Null for the pond chain, so TextOf() and SetTextOf() must deal with that chain before they
    // use these.
    Text title, office;
};
// Filled by position. Seven of the fields have the same type, so the compiler does not notice two
// swapped entries; check a new row against the order in ChainMembers.
const ChainMembers kChains[] = {
    {kPrintJobMainReport, &Model::DataFileName, &Model::ProjectFolder, &Model::ProjectFileTitle, &Model::InputCaption,
     &Model::InputCaptionHead, &Model::InputOrigin, kLastDirPond, kExtData, nullptr, nullptr},
    {kPrintJobKanben, &Model::ToolFilePath, &Model::ToolFolder, &Model::ToolFileName, &Model::ToolCaption,
     &Model::ToolCaptionHead, &Model::KanbenInputOrigin, kLastDirKanben, kExtData, &Model::KanbenTitle,
     &Model::KanbenOfficeName},
    {kPrintJobTaisa, &Model::TaisaFilePath, &Model::TaisaFolder, &Model::TaisaFileName, &Model::TaisaCaption,
     &Model::TaisaCaptionHead, &Model::TaisaInputOrigin, kLastDirTaisa, kExtData, &Model::TaisaTitle,
     &Model::TaisaOfficeName},
    {kPrintJobSinto, &Model::SintoFilePath, &Model::SintoFolder, &Model::SintoFileName, &Model::SintoCaption,
     &Model::SintoCaptionHead, &Model::SintoInputOrigin, kLastDirSinto, kExtData, &Model::SintoTitle,
     &Model::SintoOfficeName},
    {kPrintJobRit, &Model::RitFilePath, &Model::RitFolder, &Model::RitFileName, &Model::RitFormCaption,
     &Model::RitCaptionHead, &Model::RitInputOrigin, kLastDirRit, kExtRit, &Model::RitTitle, &Model::RitOffice},
};

// The result points into the static table and stays valid; it is null for a kind without a row, so
// callers have to test it.
const ChainMembers* MembersOf(int16_t kind)
{
    for (const ChainMembers& c : kChains)
        if (c.kind == kind) return &c;
    return nullptr;
}

// The chain's title or office (`which`); the pond chain's from the current pond's cell of `pond`.
template <class PondTable>
std::string TextOf(const Model& m, int16_t kind, const PondTable& pond, Text ChainMembers::*which)
{
    // Answered before the table is consulted, because the pond chain's row has null pointers for
    // title and office.
    if (kind == kPrintJobMainReport) return pond.get(m.CurStage, m.CurPond);
    const ChainMembers* c = MembersOf(kind);
    // The inner parentheses are needed: .* and ->* bind equally and from the left, so m.*c would
    // otherwise be taken first.
    return c ? m.*(c->*which) : std::string();
}

// The counterpart of TextOf(), with the same split between the pond's cell and the tool's member.
// A kind without a row changes nothing.
template <class PondTable>
void SetTextOf(Model& m, int16_t kind, PondTable& pond, Text ChainMembers::*which, const std::string& text)
{
    if (kind == kPrintJobMainReport)
        pond.setIfInBounds(text, m.CurStage, m.CurPond);
    else if (const ChainMembers* c = MembersOf(kind))
        m.*(c->*which) = text;
}

}  // namespace

// Gathers the values that the file steps of any chain work on, so those steps need no case for
// each tool. A kind without a row gives nullopt, which the caller has to test before use.
std::optional<ChainFiles> ChainFilesOf(Model& m, int16_t kind)
{
    const ChainMembers* c = MembersOf(kind);
    if (!c) return std::nullopt;
    // The second mode's ponds are remembered apart from the first mode's.
    const char* lastDir = kind == kPrintJobMainReport && m.ProductMode == kProductLateral ? kLastDirSecondMode : c->lastDir;
    return ChainFiles{m.*c->path, m.*c->folder, m.*c->file, m.*c->caption, m.*c->head, m.*c->origin, lastDir,
                      c->extension};
}

// Looks at the text after the last dot: with ext "dat", "a.b.DAT" is kept and "a.rid" gives an
// empty name. A name without a dot is kept as it is. Since only the name is put in lower case, ext
// must already be.
std::string NameOfKind(const std::string& name, const std::string& ext)
{
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return name;
    std::string own = name.substr(dot + 1);
    // The cast to unsigned char is required: tolower() is undefined for negative values, which the
    // bytes of Japanese file names can be where char is signed.
    for (char& ch : own) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return own == ext ? name : std::string();
}

std::string ChainTitle(const Model& m, int16_t kind) { return TextOf(m, kind, m.PondName, &ChainMembers::title); }

std::string ChainOffice(const Model& m, int16_t kind)
{
    return TextOf(m, kind, m.PondOfficeName, &ChainMembers::office);
}

void SetChainTitle(Model& m, int16_t kind, const std::string& text)
{
    SetTextOf(m, kind, m.PondName, &ChainMembers::title, text);
}

void SetChainOffice(Model& m, int16_t kind, const std::string& text)
{
    SetTextOf(m, kind, m.PondOfficeName, &ChainMembers::office, text);
}

std::string ChainCaption(const std::string& head, const std::string& path)
{
    return head + kCaptionJoin + SplitPath(path).file;
}

std::string PondVersionClass(float version)
{
    for (const VersionClass& c : kVersionClasses)
        if (version < c.below) return c.text;
    return kVersionClassBeyond;
}

// Settles the standards in the model first and then derives the buttons from them, so the screen
// shows the values that will be calculated with. A button number of 0 means that none of the group
// is selected.
PondStandardButtons LoadPondStandards(Model& m)
{
    // For the rules below, 0 can mean "off" as well as "not set yet". This flag tells them apart:
    // once the standards have been chosen, an "off" is kept and no longer replaced by the default.
    const bool chosen = m.StandardsChosen != 0;
    PondStandardButtons b{};

    // Discharge standard and the rain pattern.
    if (!chosen && m.OrificeRaiseRule == 0) m.OrificeRaiseRule = m.OrificeRaiseRuleDefault;
    if (!chosen && m.MieFlowFormula == 0) m.MieFlowFormula = m.MieFlowFormulaDefault;
    // Derived from MieFlowFormula, so it has to follow that value's default. A pattern already set
    // is kept, whatever the formula says.
    if (m.MieRainPattern == kCodeUnset)
        m.MieRainPattern = m.MieFlowFormula == kMieFormulaOn ? kMiePatternUsed : kMiePatternNotUsed;
    const bool city = m.OrificeRaiseRule == kOrificeRaiseOn, mie = m.MieFlowFormula == kMieFormulaOn;
    // Neither rule on gives the general button and one rule on gives its own. Both on fits no
    // button and gives 0.
    b.discharge = !city && !mie ? kDischargeGeneral : city && !mie ? kDischargeCity : !city && mie ? kDischargeMie : 0;
    b.miePattern = m.MieRainPattern;

    // Intensity formula and inflow formula.
    if (m.FormulaForm == kFormulaFormUnset || m.FormulaForm > kFormulaFormKinki) m.FormulaForm = m.FormulaFormDefault;
    // Button numbers start at 1 and forms at kFormulaFormGeneral, hence the + 1. The test still
    // matters after the default was taken, as the default itself may be unset.
    b.formula = m.FormulaForm >= kFormulaFormGeneral ? m.FormulaForm + 1 : 0;
    // The rational method doubles as the unset value, so before the standards are chosen it gives
    // way to the default.
    if (!chosen && m.RunoffMethod == kRunoffRational) m.RunoffMethod = m.RunoffMethodDefault;
    b.runoff = m.RunoffMethod >= kRunoffRational && m.RunoffMethod <= kRunoffModifiedRrl ? m.RunoffMethod + 1 : 0;
    return b;
}

// The reverse of the button choice in LoadPondStandards(). At most one of the two rules is on
// afterwards, and any other button, such as the general one, turns both off. MieRainPattern is
// left as it was.
void SetDischargeStandard(Model& m, int button)
{
    m.OrificeRaiseRule = button == kDischargeCity ? kOrificeRaiseOn : 0;
    m.MieFlowFormula = button == kDischargeMie ? kMieFormulaOn : 0;
}

// The file name and caption are set before reading and stay set when the read fails, so a false
// result does not mean an unchanged model.
bool OpenPondChainFile(Model& m, Prompt& prompt, const std::string& chosen)
{
    m.DataFileName = chosen;
    m.InputCaption = ChainCaption(m.InputCaptionHead, chosen);
    // ProjectRead() works on this copy. It is stored back whatever the outcome, so DataFileName
    // ends as the reader left it, while the caption keeps the chosen name.
    std::string path = chosen;
    const bool read = ProjectRead(m, path, kPondChainMode, prompt) == ReadOutcome::Read;
    m.DataFileName = path;
    return read;
}

FileDialogRequest OpenDialogFor(const Model& m, const ChainFiles& files, bool pondFileFirst)
{
    FileDialogRequest dialog;
    const std::string ext = files.extension;
    dialog.filter = kDataFileFilterHead + ext + kDataFileFilterMiddle + ext + kDataFileFilterTail;
    // The current pond's own file comes first only if the caller asks for it and the pond has one;
    // otherwise the dialog starts from the chain's remembered folder and file.
    if (pondFileFirst && !m.PondFilePath.get(m.CurStage, m.CurPond).empty()) {
        dialog.folder = m.ProjectFolder;
        dialog.fileName = m.ProjectFileTitle;
    } else {
        const LastDir last = ReadLastDir(m.DataFolder, files.lastDir);
        dialog.folder = last.folder;
        dialog.fileName = last.file;
    }
    // the last file chosen may be of another kind (a channel inflow file): no name then
    dialog.fileName = NameOfKind(dialog.fileName, ext);
    return dialog;
}

bool WriteChainLastDir(const Model& m, const char* name, const std::string& folder, const std::string& file)
{
    const std::filesystem::path systemData = std::filesystem::path(m.DataFolder) / kLastDirSystemData;
    std::error_code ec;
    // The error_code form reports a failure instead of throwing. A folder that exists already is
    // no error, so this can run at each write.
    std::filesystem::create_directories(systemData, ec);
    if (ec) return false;
    RecordWriter w;
    // Folder first, then file, on one line.
    w.str(folder).str(file).endLine();
    return WriteFileAtomically(systemData / name, w.bytes());
}

// Meant for the Kanben, Taisa and Sinto kinds; the pond chain opens through OpenPondChainFile().
// Path, caption and remembered folder are set before the file is read, so they name the chosen
// file even when its contents are refused.
bool OpenToolFile(Model& m, Prompt& prompt, int16_t kind, const std::string& path, const std::string& refusalHead)
{
    std::optional<ChainFiles> files = ChainFilesOf(m, kind);
    if (!files) return false;
    files->path = path;
    const PathParts parts = SplitPath(path);
    files->folder = parts.folder;
    files->file = parts.file;
    files->caption = ChainCaption(files->head, path);
    WriteChainLastDir(m, files->lastDir, parts.folder, parts.file);

    bool read = false;
    std::string message;
    // Generic because the three readers return different result types. It hands the result to the
    // model and leaves the outcome in read and message for the common ending below.
    auto take = [&](const auto& r) {
        TakeToolFile(m, r);
        read = r.read();
        message = r.message(refusalHead);
    };
    // A record holding a value its screen's field refuses is refused with that field's message
    // (JudgedRead) and shown below as any other refusal: nothing of the file is taken.
    switch (kind) {
    case kPrintJobKanben:
        take(JudgedRead(ReadKanbenFile(path, m), [](const KanbenRecord& r) { return KanbenRecordValues(r.tool); }));
        // Follows take(), since it looks at the version now held in the model, and applies only to
        // a file that was accepted.
        if (read && KanbenStdFromFile(m.KanbenFileVersion)) m.KanbenStdChosen = 1;
        // The block's work values and the rows beyond the file's count start empty.
        if (read) KanbenResetOnRecordRead(m);
        break;
    case kPrintJobTaisa: take(JudgedRead(ReadTaisaFile(path, m), TaisaRecordValues)); break;
    case kPrintJobSinto: take(JudgedRead(ReadSintoFile(path, m), SintoRecordValues)); break;
    // Leaves without a message: no reader ran, so there is no refusal text to show.
    default: return false;
    }
    if (!read) {
        prompt.refuse(message);
    }
    return read;
}

}  // namespace kelvo::gui
