// The unit design infiltration screen's files and ways out (see tanifiles.h).
#include "tools/unitinfil/tanifiles.h"

#include <utility>

#include "core/files/infiltools.h"
#include "core/files/recordcheck.h"
#include "printframe/kprinter.h"
#include "tools/unitinfil/tanidisplay.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {

namespace {
constexpr int16_t kResultPrintOff = 2;

ToolFileKind TaniFileKind()
{
    return {kLastDirUnitInfil, kTaniFileFilter, kTaniExtension, kTaniOpenPattern, kTaniDefaultFile};
}
// The values of every cell a field of the screen shows, each judged by that field's range. A 0 is
// a cell left empty (the load and the clearing buttons leave the unused cells so) and is taken.
std::vector<RecordValue> TaniRecordValues(const UsuiTaniTool& t)
{
    std::vector<RecordValue> values;
    for (int kind = kTaniTrench; kind <= kTaniPavement; ++kind)
        for (const TaniField& f : TaniFrameFields(kind)) {
            const bool oneCell = kind == kTaniPavement || (kind == kTaniPond && f.input != TaniInput::H);
            const int positions = oneCell ? 1 : TaniPositionCount(kind);
            for (int p = 1; p <= positions; ++p)
                values.push_back({TaniInputCell(t, f.input, kind, p), [&f](double v) -> std::optional<std::string> {
                                      if (v == 0) return std::nullopt;
                                      return TaniRefusal(f, v);
                                  }});
        }
    return values;
}
}  // namespace

std::string TaniFiles::fileLabel() const
{
    return " " + (file_.fileName().empty() ? ToolReportOf(m_, kPrintJobUnitInfiltration, 0).name : file_.fileName());
}

TaniFiles::TaniFiles(Model& m, Prompt& prompt, FileChooser& files, UsuiSinTani& screen, Preview preview)
    : m_(m), prompt_(prompt), screen_(screen), preview_(std::move(preview)), file_(m, prompt, files, TaniFileKind())
{
}

bool TaniFiles::readFile(const std::string& path)
{
    const UsuiTaniTool before = m_;
    // A value no field of the screen takes is refused as the field refuses it.
    if (UsuiTaniRead(m_, path, prompt_) &&
        CheckRecord(TaniRecordValues(m_), prompt_, RecordRefusalHead(path, kUsuiRefusalHead)))
        return true;
    // A refused file leaves the inputs as they were; the results are recalculated.
    static_cast<UsuiTaniTool&>(m_) = before;
    return false;
}

void TaniFiles::readRemembered()
{
    // The tool's data of this run (opened, saved, or typed and calculated) is what the screen shows
    // again: a visit changes no input and no result.
    if (!m_.TaniFilePath.empty()) {
        file_.keep(m_.TaniFilePath);
        return;
    }
    if (hasResult()) return;
    if (file_.readRemembered([this](const std::string& path) { return readFile(path); })) m_.TaniFilePath = file_.path();
}

bool TaniFiles::changesSettled()
{
    if (m_.DataChanged != kFlagOn) return true;
    const Prompt::Answer answer = prompt_.askYesNoCancel(kTaniSaveQuestion);
    if (answer == Prompt::Answer::Cancel) return false;
    if (answer == Prompt::Answer::Yes) return save();
    noSave();
    return true;
}

bool TaniFiles::open()
{
    if (!changesSettled()) return false;
    const ToolFileOpened opened = file_.open([this](const std::string& path) { return readFile(path); });
    if (opened == ToolFileOpened::Cancelled) return false;
    if (opened == ToolFileOpened::Read) {
        m_.TaniFilePath = file_.path();
        screen_.inputsRead();
    }
    screen_.recalculate();
    screen_.redraw();
    return opened == ToolFileOpened::Read;
}

bool TaniFiles::save()
{
    if (!file_.save([this](const std::string& path) { return UsuiTaniWrite(m_, path); })) return false;
    m_.TaniFilePath = file_.path();
    screen_.dataSettled();
    return true;
}

void TaniFiles::noSave()
{
    screen_.dataSettled();
}

std::optional<Route> TaniFiles::menu()
{
    if (!changesSettled()) return std::nullopt;
    screen_.leave();
    return Route::menu();
}

bool TaniFiles::hasResult() const
{
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p)
            if (m_.TaniQo(k, p) > 0 || m_.TaniBodyStorage(k, p) > 0 ||
                (m_.TaniVoidStorage(k, p) > 0 && m_.TaniUnitStorage(k, p) > 0))
                return true;
    return false;
}

std::optional<Route> TaniFiles::preview()
{
    if (!changesSettled()) return std::nullopt;
    screen_.leave();
    const bool found = hasResult();
    if (m_.ResultPrintOn != kResultPrintOff || found) {
        if (preview_) preview_({kPrintJobUnitInfiltration, kPrintSubUnitInfiltration});
        return std::nullopt;
    }
    return Route::done();
}

}  // namespace kelvo::gui
