// The tools menu: its tools, the activation after a tool and the hand-back to the main window.
#include "tools/menu/zsonotakeisan.h"

#include <optional>

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "tools/infilsizing/infilsizingcalc.h"
#include "tools/nonuniformflow/futoryukeisan.h"
#include "tools/taisa/taisaframe.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {

namespace {

constexpr int16_t kMayClose = -1;  // PrintAbort: the window may close
constexpr int16_t kAreaFourDecimals = 1;  // AreaDecimals

std::vector<MenuTool> BuildTools()
{
    std::vector<MenuTool> tools;
    for (const ToolEntry& t : ToolDirectory())
        tools.push_back({t.button, t.caption, t.toolTip, t.jobKind, t.printJobKind, t.printJobSubKind, t.chain, t.key});
    return tools;
}

double KeyValue(const Model& m, KeyResult key)
{
    switch (key) {
    case KeyResult::RoughVolume: return m.RoughVolume;
    case KeyResult::TocTime: return m.TocStoredTime;
    case KeyResult::InletSection: return m.InletHeight;
    case KeyResult::SedimentVolume: return m.TaisaPlanVolume;
    case KeyResult::SintoQD: return m.SintoQD;
    case KeyResult::SpillwayL: return m.SpillwayL;
    case KeyResult::WeirL: return m.SpillWeirL;
    case KeyResult::RitFormula: return m.RitAdoptA;
    case KeyResult::SynthFormula: return m.IntensityToolA;
    case KeyResult::ConvFormula: return m.IntensityToolConvA;
    // an intensity of results the sizing refuses (a row's design infiltration below 0) is none
    case KeyResult::SizingIntensity: return SizingMissingInput(m).empty() ? m.KanbnIntensity : 0;
    case KeyResult::None: break;
    }
    return 1;
}

// The summary line of a tool's key result (the spillway's and the weir's three lines apart).
std::optional<int> SummaryItemOf(KeyResult key)
{
    switch (key) {
    case KeyResult::RoughVolume: return 0;
    case KeyResult::TocTime: return 1;
    case KeyResult::InletSection: return 2;
    case KeyResult::SedimentVolume: return 3;
    case KeyResult::SynthFormula: return 4;
    case KeyResult::ConvFormula: return 5;
    case KeyResult::SintoQD: return 6;
    case KeyResult::RitFormula: return 10;
    default: return std::nullopt;
    }
}

// The screens a tool's start needs: its chain's first screen and, behind the start screen of the
// file-based tools, the screen that start screen goes on to for the tool's print job.
std::vector<std::string> NeededScreens(const Model& m, const MenuTool& tool)
{
    std::vector<std::string> needed;
    if (!tool.chain.order.empty()) needed.push_back(tool.chain.order.front());
    if (!needed.empty() && needed.front() == kFileDialogScreen) {
        const std::string next = tool.printJobKind == kPrintJobRit ? kRitInputScreen : ToolChainScreen(m, tool.printJobKind);
        needed.push_back(next);
    }
    return needed;
}

// Whether a tool that lists no key result has nothing to print: the non-uniform flow without
// levels (its result withdrawn, or never calculated).
bool NothingToPrint(const Model& m, int16_t jobKind) { return jobKind == kJobNonUniformFlow && !FutoHasLevels(m); }

}  // namespace

const std::vector<MenuTool>& MenuTools()
{
    static const std::vector<MenuTool> tools = BuildTools();
    return tools;
}

const MenuTool* MenuToolOfJob(int16_t jobKind)
{
    for (const MenuTool& t : MenuTools())
        if (t.jobKind == jobKind) return &t;
    return nullptr;
}

bool KeyResultMissing(const Model& m, int16_t jobKind)
{
    const MenuTool* tool = MenuToolOfJob(jobKind);
    return tool && KeyValue(m, tool->key) == 0;
}

ZSonotaKeisan::ZSonotaKeisan(Model& m, Prompt& prompt, FileChooser& files, PrintOutput& output,
                             const report::PageProcedures& pages, ProgressSink& progress, ToolStarter& starter)
    : m_(m), starter_(starter), preview_(m, prompt, files, output, pages, progress),
      keptStart_(m.PageNumberStart), keptFromPage_(m.PageNumberFromPage), keptCounter_(m.PageCounter)
{
}

void ZSonotaKeisan::load()
{
    m_.PageNumberStart = 1;
    m_.JobKind = 0;
    m_.SkipMainRefresh = 0;
    m_.SkipToolPrint = 0;
    if (m_.AreaDecimals == kAreaFourDecimals) {
        m_.AreaRoundFactor = 10000;
        m_.AreaFormat = "##0.0000";
        m_.AreaFormatWide = "##0.0000";
    } else {
        m_.AreaRoundFactor = 1000;
        m_.AreaFormat = "##0.000";
        m_.AreaFormatWide = "###0.000";
    }
    if (m_.PaperOrientation == kPaperPortrait)
        preview_.choosePortrait();
    else
        preview_.chooseLandscape();
    ICALMM(m_, labels_);
}

void ZSonotaKeisan::activate()
{
    if (KeyResultMissing(m_, m_.JobKind)) {
        m_.SkipToolPrint = 1;
        // A spillway or weir run that adopted no width leaves none listed.
        if (const MenuTool* tool = MenuToolOfJob(m_.JobKind);
            tool && (tool->key == KeyResult::SpillwayL || tool->key == KeyResult::WeirL)) {
            m_.SpillAdoptedRow = m_.SpillCurvePoint;
            const bool weir = tool->key == KeyResult::WeirL;
            for (const int item : weir ? kWeirSummaryItems : kSpillwaySummaryItems)
                labels_[static_cast<size_t>(item)].clear();
        } else if (tool) {
            // A result the tool withdrew leaves none listed.
            if (const std::optional<int> item = SummaryItemOf(tool->key)) labels_[static_cast<size_t>(*item)].clear();
        }
    } else if (NothingToPrint(m_, m_.JobKind)) {
        m_.SkipToolPrint = 1;
    }
    if (m_.SkipToolPrint != 0 || m_.JobKind <= 0) {
        // The pane never keeps an earlier tool's report beside this tool's summary; a tool left
        // without its print still has its result listed.
        if (m_.JobKind > 0) {
            preview_.discard();
            ICALMM(m_, labels_);
        }
        return;
    }
    preview_.printerprintm();
    if (m_.PrintJobKind == kPrintJobRit) {
        // The probability-rainfall data's names are the tool's own: a next run starts without them.
        m_.RitTitle.clear();
        m_.RitOffice.clear();
        m_.RitFilePath.clear();
    }
    ICALMM(m_, labels_);
}

bool ZSonotaKeisan::available(size_t i) const
{
    if (i >= MenuTools().size()) return false;
    for (const std::string& screen : NeededScreens(m_, MenuTools()[i]))
        if (screen.empty() || !starter_.registered(screen)) return false;
    return true;
}

std::string ZSonotaKeisan::toolTip(size_t i) const
{
    if (i >= MenuTools().size()) return {};
    return available(i) ? MenuTools()[i].toolTip : kToolNotAvailableTip;
}

void ZSonotaKeisan::startTool(size_t i)
{
    if (!available(i)) return;
    const MenuTool& tool = MenuTools()[i];
    m_.JobKind = tool.jobKind;
    m_.PrintJobKind = tool.printJobKind;
    m_.PrintJobSubKind = tool.printJobSubKind;
    toolOpened_ = true;
    // Each tool starts without the mark of an edit another tool may have left.
    m_.ToolEditedSinceResult = 0;
    if (tool.printJobKind == kPrintJobRit) {
        m_.RitTitle.clear();
        m_.RitOffice.clear();
        m_.RitFilePath.clear();
    }
    starter_.run(tool.chain);
    activate();
}

void ZSonotaKeisan::handBack()
{
    m_.PrintAbort = kMayClose;
    m_.SkipMainRefresh = toolOpened_ ? 0 : 1;
    m_.PreviewKind = 0;
    preview_.discard();
    m_.PrintJobKind = kPrintJobMainReport;
    m_.PrintJobSubKind = kPrintSubPondInput;
    m_.PageNumberStart = keptStart_;
    m_.PageNumberFromPage = keptFromPage_;
    m_.PageCounter = keptCounter_;
    closed_ = true;
}

void ZSonotaKeisan::ok()
{
    if (!closed_) handBack();
}

bool ZSonotaKeisan::printAll()
{
    if (!preview_.printAll()) return false;
    ok();
    return true;
}

}  // namespace kelvo::gui
