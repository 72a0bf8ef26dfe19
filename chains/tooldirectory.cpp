// The tool directory (see tooldirectory.h).
#include "chains/tooldirectory.h"

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "core/files/lastdir.h"
#include "core/files/toolblocks.h"
#include "core/files/toolfilewrite.h"
#include "core/model/runvalues.h"

namespace kelvo::gui {

namespace {

// The chain of a tool whose first screen names every screen after it.
Chain One(const std::string& screen, int16_t jobKind) { return Chain{{screen}, jobKind, true}; }

// Each row fills ToolEntry by position, so a field added or moved in the struct must be added or
// moved in every row here too; neighbouring strings, or the three int16_t codes, swapped by
// mistake would still compile. Row order is what the menu sees, and it does not follow the button
// numbers. A chain may start on a shared screen that the row leaves out of its own screens: the
// "tools/sinto" row starts at kFileDialogScreen but lists only its kind, evaluation and amount
// screens. A row with KeyResult::None carries "" as its result name, and the two have to change
// together.
std::vector<ToolEntry> MakeDirectory()
{
    // folder, job kind, print job and sub kind, chain, screens, settings file, button, caption,
    // tool tip, key result and the value that holds it.
    return {
        {"tools/kanben", kJobKanbenTool, kPrintJobKanben, kPrintSubKanben, KanbenToolChain(),
         {kKanbenShizuokaScreen, kKanbenKindScreen, kKanbenReductionScreen, kKanbenInfilTableScreen,
          kKanbenSubAreaScreen, kKanbenOffSiteScreen, kKanbenOffSiteGraphScreen, kKanbenInputScreen,
          kKanbenPondingScreen, kSimplifiedMenuScreen},
         kLastDirKanben, "Command8", "簡便法",
         "簡便法による洪水調節計算を行います。大まかな池の容量等を確認するために利用します",
         KeyResult::RoughVolume, "RoughVolume"},
        {"tools/toc", kJobTocTool, kPrintJobToc, kPrintSubToc, TocToolChain(),
         {kTocToolScreen, kTocVelocityScreen, kTocRzihaScreen, kTocPwriScreen, kTocKadoyaScreen},
         kTimeSettingsFile, "Command9", "洪水到達時間",
         "等流流速法、クラーベン、ルチハ、土研、角屋式による洪水到達時間を計算を行います。求めた値は、画面に表示されます",
         KeyResult::TocTime, "TocStoredTime"},
        {"tools/inlet", kJobInletTool, kPrintJobInlet, kPrintSubInlet, InletToolChain(),
         {kInletToolScreen},
         kOrifisSettingsFile, "Command10", "呑口断面",
         "放流施設の仮定断面を入力するために、断面の大きさの目安として求めます。求めた値は、画面に表示されます",
         KeyResult::InletSection, "InletHeight"},
        {"tools/taisa", kJobTaisaTool, kPrintJobTaisa, kPrintSubTaisa, TaisaToolChain(),
         {kTaisaKindScreen, kSedimentByAreaScreen, kSedimentByRemovalScreen},
         kLastDirTaisa, "Command11", "堆砂量",
         "計画堆砂量を求めます｡この値は、水位・容量を入力するときに入力すると池底に堆砂量を自動設定します。求めた値は､画面に表示されます",
         KeyResult::SedimentVolume, "TaisaPlanVolume"},
        {"tools/spillway", kJobSpillwayTool, kPrintJobSpillway, kPrintSubSpillway, One(kSpillwayToolScreen, kJobSpillwayTool),
         {kSpillwayToolScreen},
         kKouzibakiSettingsFile, "Command14", "洪水吐",
         "洪水吐き及び非越流部天端高を求めます。求めた値は､画面に表示されます",
         KeyResult::SpillwayL, "SpillwayL"},
        {"tools/spillway", kJobWeirTool, kPrintJobOverflowWeir, kPrintSubOverflowWeir, One(kWeirToolScreen, kJobWeirTool),
         {kWeirToolScreen},
         kKouzibakiSettingsFile, "Command4", "越流堰",
         "越流堰の適正な幅と水深を求めます。求めた値は､画面に表示されます",
         KeyResult::WeirL, "SpillWeirL"},
        {"tools/probrain", kJobRit, kPrintJobRit, kPrintSubRit, RitToolChain(),
         {kRitInputScreen, kRitResultsScreen, kRainfallPrintScreen},
         kLastDirRit, "Command16", "確率雨量･降雨強度式",
         "毎年最大水文資料を用いて降雨強度式を求めます。",
         KeyResult::RitFormula, "RitAdoptA"},
        {"tools/nonuniformflow", kJobNonUniformFlow, kPrintJobNonUniformFlow, kPrintSubNonUniformFlow, NonUniformFlowChain(),
         {kNonUniformFlowScreen},
         kLastDirNonUniformFlow, "Command17", "不等流",
         "オリフィスから先の水路等の不等流計算",
         KeyResult::None, ""},
        {"tools/infilsizing", kJobInfilSizingTool, kPrintJobInfilSizing, kPrintSubInfilSizing, One(kInfilSizingToolScreen, kJobInfilSizingTool),
         {kInfilSizingToolScreen},
         "Wusuisinkanbn.dir", "Command2", "浸透施設規模決定(簡便法)",
         "｢雨水浸透施設技術指針(案)調査・計画編｣(社)雨水貯留浸透技術協会による洪水追跡計算を行わないで浸透施設規模決定計算",
         KeyResult::SizingIntensity, "KanbnIntensity"},
        {"tools/intensityformula", kJobSynthTool, kPrintJobIntensityTools, kPrintSubSynth, SynthToolChain(),
         {kSynthMethodScreen, kSynthScreen},
         kKyod1SettingsFile, "Command12_0", "２強度式の合成",
         "２つの降雨強度式を合成したい場合に使用します。 最小二乗法による２つの降雨強度式の合成を行います。求めた値は、画面に表示されます",
         KeyResult::SynthFormula, "IntensityToolA"},
        {"tools/intensityformula", kJobConvTool, kPrintJobIntensityTools, kPrintSubConv, ConvToolChain(),
         {kConvScreen},
         kKyod2SettingsFile, "Command12_1", "分･時間式変換",
         "分単位の降雨強度式と時間単位の降雨強度式の変換を行います。求めた値は、画面に表示されます",
         KeyResult::ConvFormula, "IntensityToolConvA"},
        {"tools/sinto", kJobSintoTool, kPrintJobSinto, kPrintSubSinto, One(kFileDialogScreen, kJobSintoTool),
         {kSintoKindScreen, kSintoEvalScreen, kInfiltrationScreen},
         kLastDirSinto, "Command13", "設計浸透量",
         "｢宅地開発に伴い設置される浸透施設等設置技術指針 ｣(日本宅地開発協会)による浸透型施設の設計浸透量を求めます。求めた値は､画面に表示されます",
         KeyResult::SintoQD, "SintoQD"},
        {"tools/unitinfil", kJobUnitInfiltration, kPrintJobUnitInfiltration, kPrintSubUnitInfiltration, One(kUnitInfilToolScreen, kJobUnitInfiltration),
         {kUnitInfilToolScreen},
         "Wusuisintani.dir", "Command3", "単位設計浸透量",
         "｢雨水浸透施設技術指針(案)調査・計画編｣(社)雨水貯留浸透技術協会による単位設計浸透量の計算",
         KeyResult::None, ""},
    };
}

}  // namespace

// Defined outside the unnamed namespace because the header declares it, while One stays local to
// this file. MakeDirectory calls it for the "tools/inlet" row, so the directory and any direct
// caller start from the same single screen, "Oorfis". Each call builds a new Chain, and changing
// one leaves the directory's copy as it was.
Chain InletToolChain() { return One(kInletToolScreen, kJobInletTool); }

std::span<const ToolEntry> ToolDirectory()
{
    // Built on the first call and kept until the program ends; later calls reuse it without
    // running MakeDirectory again. The language makes this first initialisation happen once even
    // when several threads call at the same time.
    static const std::vector<ToolEntry> directory = MakeDirectory();
    // The span only points into the vector and owns nothing. It stays valid after the return
    // because the vector is static and const, so its elements never move; with an ordinary local
    // vector it would dangle.
    return directory;
}

// The result points into the shared directory: callers must not delete it, and must test it for
// null before use. The search goes by job kind because a folder does not identify a tool:
// kJobWeirTool passes over the spillway's row and stops at the next one, although both hold
// "tools/spillway". The first match wins, so a second row with the same job kind would never be
// found here.
const ToolEntry* FindToolOfJob(int16_t jobKind)
{
    // The loop variable has to be a reference: the address of a by-value copy would be dead once
    // the function returned.
    for (const ToolEntry& t : ToolDirectory())
        if (t.jobKind == jobKind) return &t;
    return nullptr;
}

}  // namespace kelvo::gui
