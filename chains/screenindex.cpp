// The screen index (see screenindex.h).
#include "chains/screenindex.h"

#include <vector>

#include "chains/screennames.h"

namespace kelvo::gui {

namespace {

// Builds the table by value, one aggregate per screen, so the values must stand in the field order
// of ScreenIndexEntry. Six of the seven fields are string views: two swapped texts still compile
// and only show up as a wrong entry. `built` is a literal typed here, not asked from the registry,
// so it has to be edited together with the registration; leaving it out of an entry would make it
// false. The views own no text, which is why the entries use string literals; a string assembled
// at run time would leave its view dangling once it was destroyed.
std::vector<ScreenIndexEntry> MakeIndex()
{
    // name, caption, folder, controller, form, purpose, built. The captions are the screens' own
    // texts; where they come from is said beside the entry.
    return {
        // The per-pond menu and the start screens of the chains.
        {kPondMenuScreen, "各池のﾃﾞｰﾀ入力・計算", "app/chain", "PondMenu", "PondMenuForm",  // window title
         "the per-pond menu: a pond's data file, facility class and hydrograph files; leads into its input chain",
         true},
        {kZInputScreen, "厳密解法データ入力", "app/chain", "ZInputController", "ZInputForm",  // caption head
         "start screen of the pond chain and of three tools: open or start the data, the special standards", true},
        {kFileDialogScreen, "計算に使用する条件データの入力", "app/chain", "FileDialogController",
         "FileDialogForm",  // heading
         "start screen of the chains with a data file of their own (second mode's pond, tools): open or start "
         "the data, the standards",
         true},
        {kDesignTypeScreen, "設計の種類選択", "app/chain", "DesignType", "DesignTypeForm",  // heading
         "choose the kind of facility the pond is designed as", true},
        {kSaveStepScreen, "入力全データの保存", "app/chain", "SaveStep", "SaveStepForm",  // heading
         "the save step ending every chain: save the entered data, then calculate or leave", true},

        // The basin screens.
        {kBasinScreen, "１．流域条件及び浸透量等", "input/basin", "BasinInput", "BasinInputForm",  // first heading
         "the pond's basin: areas, runoff coefficients, infiltration facilities, allowable discharge, arrival time",
         true},
        {kBasinGuidelineScreen, "１．流域条件", "input/basin", "BasinInput", "BasinInputForm",  // first heading
         "the pond's basin under the infiltration guideline", true},
        {kRrlBasinScreen, "修正ＲＲＬにおける流域の面積･損失量等の入力", "input/rrl", "RrlBasin",
         "RrlBasinForm",  // heading
         "the pond's basin by the modified RRL method: impervious and pervious areas and their losses", true},

        // The pond's rainfall.
        {kRainfallScreen, "降雨条件の入力", "input/rain", "RainfallConditions", "RainfallConditionsForm",  // heading
         "the pond's design rainfall: hyetograph shape, duration, intensity formulas", true},
        {kSynthMethodScreen, "最小二乗法による２つの降雨強度式の合成", "tools/intensityformula",
         "SynthMethodChoice", "SynthMethodForm",  // the tool's window title
         "two-formula synthesis: split the two formulas by duration or take their mean", true},
        {kSynthScreen, "最小二乗法による２つの降雨強度式の合成", "tools/intensityformula", "SynthEntry",
         "SynthEntryForm",  // the tool's window title
         "two-formula synthesis: the two formulas in, one least-squares formula out", true},
        {kConvScreen, "分単位の降雨強度式と時間単位の降雨強度式の相互変換", "tools/intensityformula",
         "UnitConversion", "UnitConversionForm",  // heading
         "convert an intensity formula between durations in minutes and in hours", true},
        {kRecordedRainfallScreen, "実績降雨の入力", "input/rain", "RecordedRain", "RecordedRainForm",  // heading
         "the pond's recorded rainfall: start and end, pitch and the depth of every pitch", true},
        {kRrlFixScreen, "修正RRL法による流出ハイドロ計算条件", "input/rrl", "RrlConditions",
         "RrlConditionsForm",  // heading
         "modified RRL runoff conditions: the S~Q curve and the equal-arrival-time areas", true},

        // The level table and the outlet sheets.
        {kLevelTableScreen, "水位・水面積・容量の入力", "input/leveltable", "LevelTableInput",
         "LevelTableForm",  // heading (a lateral-overflow pond's adds "遊水池の" in front)
         "the pond's level-area-volume table", true},
        {kOutletSheetScreen, "放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力", "input/outlet", "OutletSheetInput",
         "OutletSheetForm",  // heading
         "the pond's outlet facilities: orifices, infiltration, pumps", true},
        {kOutletInfilSheetScreen, "放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力", "input/detailedoutlet",
         "DetailedOutletSheet", "DetailedOutletSheetForm",  // heading
         "the detailed outlet and infiltration sheet of a single-tank pond under the infiltration guideline", true},
        {kRiverConditionsScreen, "放流地点河川条件の入力", "input/river", "RiverConditionsInput",
         "RiverConditionsForm",  // heading
         "the river conditions of a pond that discharges against the river level", true},
        {kRiverOutletSheetScreen, "河川水位の影響を受ける放流施設(ｵﾘﾌｨｽ)の諸元入力", "input/river",
         "RiverOutletSheet", "RiverOutletSheetForm",  // heading
         "the outlet facilities of a pond that discharges against the river level", true},

        // The two-tank pond's chain.
        {kTwoTankPondScreen, "２槽式洪水調節池の条件入力", "input/twotank", "TwoTankConditions",
         "TwoTankConditionsForm",  // heading
         "two-tank pond: the overflow weir between the inflow tank and the regulating pond", true},
        {kTankSheetScreen, "２槽式洪水調節池の流入槽､調節池の放流施設諸元の入力", "input/twotank",
         "TankOutletSheet", "TankOutletSheetForm",  // heading
         "two-tank pond: the inflow tank's outlet facilities", true},
        {kTankRegulatingSheetScreen, "２槽式洪水調節池の流入槽､調節池の放流施設諸元の入力", "input/twotank",
         "PondOutletSheet", "PondOutletSheetForm",  // heading
         "two-tank pond: the regulating pond's flap gate or pump and weirs", true},
        {kTwoTankLevelsScreen, "２槽式洪水調節池の流入槽､調節池の水位・水面積・容量の入力", "input/twotank",
         "TwoTankLevels", "TwoTankLevelsForm",  // heading
         "two-tank pond: the level-area-volume tables of the inflow tank and the regulating pond", true},

        // The hydrograph screens of the per-pond menu.
        {kHydroTableScreen, "ハイドロデータ入力", "input/hydro", "HydroTableInput", "HydroTableForm",  // window title
         "the pond's given inflow hydrograph: typed, pasted or read from a hydrograph file", true},
        {kHydroOutScreen, "【ハイドロファイル出力】", "input/hydro", "HydroOutput", "HydroOutputForm",  // window title
         "write a single-tank pond's hydrograph file from its last calculation", true},
        {kHydroOutTwoTankScreen, "【ハイドロファイル出力】", "input/hydro", "HydroOutput",
         "HydroOutputForm",  // window title
         "write a two-tank pond's hydrograph file, over its inflow tank", true},

        // The second mode's pond.
        {kSideWeirScreen, "横越流堰条件の入力", "lateral", "SideWeirConditions", "SideWeirConditionsForm",  // heading
         "lateral-overflow pond: the side weir", true},
        {kLateralInflowScreen, "河道に流入する流量データの入力方法", "lateral", "ChannelInflow",
         "ChannelInflowForm",  // first frame
         "lateral-overflow pond: the flow entering the river channel, computed or a hydrograph", true},
        {kLateralChannelScreen, "河道条件等の入力", "lateral", "ChannelConditions",
         "ChannelConditionsForm",  // heading
         "lateral-overflow pond: the channel reach along the side weir, its sections and start level", true},

        // The stand-alone tools' first screens.
        {kNonUniformFlowScreen, "不等流計算", "tools/nonuniformflow", "FutoCase", "NonUniformFlowForm",  // window title
         "the non-uniform flow tool: the water-surface profile along a channel (standard step)", true},
        {kKanbenShizuokaScreen, "静岡県土地利用事業の適正化に関する指導要綱による解法", "tools/guideline", "Gkaninp2",
         "Gkaninp2Form",  // title line
         "simplified flood-control volume under the Shizuoka standard: allowable discharge, orifice, volume and "
         "spillway check",
         true},
        {kKanbenKindScreen, "計算の種類", "tools/kanben", "KanbenKindChoice", "KanbenKindForm",  // its frame
         "simplified flood-control volume: the kind of calculation", true},
        {kKanbenReductionScreen, "併用施設による容量計算(貯留施設を併用)", "tools/kanben", "Gteigenryo", "GteigenryoForm",
         "simplified flood-control volume, kind 4: the reduction by combined storage and infiltration facilities",
         true},
        {kKanbenInfilTableScreen, "併用施設による容量計算(浸透施設を併用)", "tools/kanben", "Gteigenryos", "GteigenryosForm",
         "simplified flood-control volume, kind 5: the infiltration-facility table", true},
        {kKanbenSubAreaScreen, "貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)", "tools/kanben", "Gteigenryoff", "GteigenryoffForm",
         "simplified flood-control volume, kind 3: the sub-area table of the combined calculation", true},
        {kKanbenOffSiteScreen, "２．浸透処理区域と直接流出域が混在する場合の条件２", "tools/kanben", "Gkaninpoff",
         "GkaninpoffForm", "simplified flood-control volume, kind 3 off-site: the inputs of the two zones", true},
        {kKanbenOffSiteGraphScreen, "次画面", "tools/kanben", "Gkanoffgraph", "GkanoffgraphForm",
         "simplified flood-control volume, kind 3 off-site: the runoff-system diagram", true},
        {kKanbenInputScreen, "計算結果", "tools/kanben", "Gkaninp", "GkaninpForm",  // the result frame's heading
         "simplified flood-control volume: the on-site inputs, the required volume and its solutions", true},
        {kKanbenPondingScreen, "湛水時間の計算", "tools/kanben", "Ghaisui", "GhaisuiForm",  // heading
         "simplified flood-control volume: the ponding time of a storage through its orifice", true},
        {kTaisaKindScreen, "計算方法の選択", "tools/taisa", "SedimentMethodChoice", "SedimentMethodForm",  // frame
         "planned sediment volume: the method, by construction-area schedule or with yearly removal", true},
        {kSintoKindScreen, "計算の種類", "tools/sinto", "SintoKindChoice", "SintoKindForm",  // its frame
         "design infiltration amount: the kind of field test and how a15 is obtained", true},
        {kSintoEvalScreen, "設計浸透量の計算", "tools/sinto", "Ssintokeisu", "SsintokeisuForm",  // the window
         "design infiltration amount: the field test points and their average a15", true},
        {kRitInputScreen, "年最大時間降雨データの入力", "tools/probrain", "RitInput", "RitInputForm",  // heading
         "probability rainfall: the annual maxima of every duration and the options of the calculation", true},
        {kRitResultsScreen, "計算結果", "tools/probrain", "RitKotae", "RitKotaeForm",  // heading
         "probability rainfall: the probable rainfall, the fitted formulas and their graphs", true},
        {kTocToolScreen, "計算式の種類", "tools/toc", "Timeshurui", "TimeshuruiForm",  // its frame
         "the flood concentration-time tool: the formula choice", true},
        {kTocVelocityScreen, "計算結果", "tools/toc", "Ttokraben", "TtokrabenForm",  // the result heading
         "flood concentration time by the uniform-flow velocity method or the Kraven formula", true},
        {kTocRzihaScreen, "ルチハ公式による洪水到達時間の計算", "tools/toc", "Truciha", "TrucihaForm",  // heading
         "flood concentration time by the Rziha formula", true},
        {kTocPwriScreen, "土研式による洪水到達時間の計算", "tools/toc", "Tdoken", "TdokenForm",  // heading
         "flood concentration time by the PWRI formula", true},
        {kTocKadoyaScreen, "角屋式による洪水到達時間の計算", "tools/toc", "Tkadoya", "TkadoyaForm",  // heading
         "flood concentration time by the Kadoya formula, iterated on the rainfall intensity", true},
        {kInletToolScreen, "呑口（オリフィス）断面計算", "tools/inlet", "Oorfis", "OorfisForm",  // heading
         "a rough section of an outlet's inlet (orifice) from HHL, HL, Qc and C1", true},
        {kSpillwayToolScreen, "洪水吐きおよび非越流部天端高の設計", "tools/spillway", "Kouzibaki", "KouzibakiForm",  // heading
         "the spillway's width and the non-overflow crest for the design flood (rectangular crest)", true},
        {kWeirToolScreen, "越流堰の幅と水深計算", "tools/spillway", "EtsuryuZeki", "EtsuryuZekiForm",  // heading
         "an overflow weir's width and depth for the design flood (complete overflow)", true},
        {kInfilSizingToolScreen, "浸透量の目標値=", "tools/infilsizing", "UsuiSinKanben", "UsuiSinKanbenForm",  // its field's label
         "infiltration facilities sized without routing: land uses, facility counts and the target", true},
        {kUnitInfilToolScreen, "雨水浸透施設技術指針(案)調査･計画編による単位設計浸透量の計算", "tools/unitinfil",
         "UnitInfilParts", "UsuiSinTaniForm",  // heading
         "the unit design infiltration Qo and unit storage of six facility kinds (sixteen cases)", true},

        // The tools' last input screens, reached only through "前画面" of the save step.
        {kSimplifiedMenuScreen, "プリントアウトの内容指定", "tools/kanben", "PrintStepMenu", "PrintStepForm",  // heading
         "simplified method: the print settings and the way on to the preview and the save step", true},
        {kSedimentByAreaScreen, "工事工区面積により計算する場合", "tools/taisa", "SedimentSchedule",
         "SedimentScheduleForm",  // heading
         "planned sediment volume by the construction-area schedule: items, yearly areas, yearly volumes", true},
        {kSedimentByRemovalScreen, "毎年堆積土砂を除去する場合", "tools/taisa", "SedimentRemoval",
         "SedimentRemovalForm",  // heading
         "planned sediment volume with yearly removal: items, areas, design years, the volumes", true},
        {kInfiltrationScreen, "（１）Ｋ1-形状換算係数", "tools/sinto", "SintoAmount", "SintoAmountForm",  // heading
         "design infiltration amount of a facility: K1, K2 by clogging, K3..AP and QD", true},
        {kRainfallPrintScreen, "結果の印刷と採用式", "tools/probrain", "RitPrint", "RitPrintForm",  // heading
         "probability rainfall: the report's items and return periods, and the formula adopted", true},
    };
}

// Builds the second table the same way, but here all seven fields are string views, so the
// compiler notices no swapped pair at all, and a forgotten last value just leaves openedFrom
// empty. Only `name` tells the entries apart: ZOption and ZOptionK2 share the caption 基本設定,
// JisekiSave and JisekiDelete share both controller and form, and ZKizyun and ZKizyunK2 share a
// controller. The two 特殊基準 captions begin with a space, which counts in an exact comparison. An
// empty controller is a legal value, as with JidoDisp, so code that reads the field must allow for
// it.
std::vector<WindowIndexEntry> MakeWindowIndex()
{
    // name, caption, folder, controller, form, purpose, opened from.
    return {
        // The program's start and its main window.
        {"KelvoGamen", "ＫＥＬＶＯ-１ For Windows", "app/network", "", "KelvoGamen",
         "the splash window at the program's start: one instance only, then the product mode", "the program's start"},
        {"Ke1Ke2Menu", "設計メニューの選択", "app/network", "ModeChoice", "Ke1Ke2Menu",
         "the choice of the product mode: the pond network or the lateral-overflow pond", "the splash window"},
        {"Modelmenu", "雨水流出抑制計算及び総合評価メニュー", "app/network", "", "MainWindow",
         "the main window: the pond network, the calculation, the results and their preview, the menus",
         "the program's start (its title names the product mode)"},
        {"frmVersionInfo", "バージョン情報", "app/network", "VersionInfo", "VersionWindow",
         "which product mode is active and which version of the program runs", "the main window's help menu"},

        // The settings of the main window's menus.
        {"ZOption", "基本設定", "app/settings", "ZOptionController", "ZOptionForm",
         "the general settings of the first product mode", "the main window's menu"},
        {"ZOptionK2", "基本設定", "app/settings", "ZOptionK2Controller", "ZOptionK2Form",
         "the general settings of the second product mode", "the main window's menu"},
        {"ZKizyun", " 特殊基準", "app/settings", "ZKizyunController", "ZKizyunForm",
         "the defaults of the special standards of the first product mode", "the main window's menu"},
        {"ZKizyunK2", " 特殊基準", "app/settings", "ZKizyunController", "ZKizyunK2Form",
         "the defaults of the special standards of the second product mode", "the main window's menu"},

        // The design guides and the input helps, read-only.
        {"JidoDisp", "設計ガイド(自動計算方法)", "app/guides", "", "AutoGuideWindow",
         "how the automatic calculation of a pond is run, its cautions and patterns", "the main window's menu 設計ガイド"},
        {"SintoDisp", "設計ガイド(浸透施設と調節池の複合施設)", "app/guides", "GuideCases", "SintoGuideWindow",
         "the sketch and input procedure of five cases of infiltration facilities combined with a pond",
         "the main window's menu 設計ガイド"},
        {"SintoDisp2", "設計ガイド(調節池の複合施設)", "app/guides", "GuideCases", "Sinto2GuideWindow",
         "the sketch and input procedure of a combined pond", "the main window's menu 設計ガイド"},
        {"horyusisetuDisp", "入力の説明", "app/guides", "", "OutletHelpWindow",
         "the sketch and input items of one outlet-facility kind", "the outlet sheet's facility-kind list"},
        {"frmTipPeakCut", "ﾜﾝﾎﾟｲﾝﾄ", "app/guides", "", "PeakCutTipWindow",
         "the caution of the peak-cut method", "the basin screen's button 注意 and its peak-cut choice"},

        // The windows over the input screens.
        {"JisekiSave", "降雨データ登録", "input/rain", "PatternWindow", "PatternWindowForm",
         "register a recorded rainfall in the pattern library", "the recorded-rainfall screen"},
        {"JisekiDelete", "降雨データ削除", "input/rain", "PatternWindow", "PatternWindowForm",
         "delete a recorded rainfall from the pattern library", "the recorded-rainfall screen"},
        {"KadoKouu", "河川水位計算用降雨条件の入力", "input/river", "RiverRainfallInput", "RiverRainfallForm",
         "the river basin's design rainfall for the river level", "the river conditions screen"},
        {"KadoJiseki", "実績降雨の入力", "input/river", "RiverRecordedRain", "RiverRecordedRainForm",
         "the river basin's recorded rainfall", "the river basin's rainfall window"},

        // The reports, the print frame and the exports.
        {"KPrinter", "プレビュー", "printframe", "KPrinter", "KPrinterForm",
         "the preview of a report: its pages, printing and PDF", "the main window and the tools' print steps"},
        {"ZprintOut", "結果のプリントアウトの内容指定", "printframe", "ReportChoice", "ReportChoiceForm",
         "the main report's ponds and items before its preview", "the main window's print command"},
        {"ZPriSet", "プリンターの設定", "printframe", "ZPriSetController", "ZPriSetForm",
         "the printer, the paper and the page numbering", "the main window's menu"},
        {"ZPriGraph", "グラフデータ出力", "printframe", "GraphExport", "GraphExportForm",
         "write a pond's graph data as CSV files", "the main window's menu"},

        // The tools menu and the animation.
        {"ZSonotaKeisan", "その他計算", "tools/menu", "ZSonotaKeisan", "ZSonotaKeisanForm",
         "the tools menu: a button for every tool of the tool directory, their results and the report's preview",
         "the main window's menu"},
        {"Animation", "シミュレーション", "anim", "", "AnimationWindow",
         "the calculated flood of the pond network as an animation, and its video", "the main window's menu"},
    };
}

}  // namespace

// Hands out a read-only view of one table shared by all callers, in the order in which MakeIndex
// lists the entries. The span owns nothing, so copying it is cheap, and entries reached through it
// can be kept for as long as the table lives, that is until static objects are destroyed at the
// program's end. Callers that need another order or a filtered list have to make their own copy.
std::span<const ScreenIndexEntry> ScreenIndex()
{
    // The static local is built on the first call and kept for later ones; the language guarantees
    // that concurrent first calls build it only once. Building on demand also lets code that runs
    // during static initialization in another source file use the index without depending on the
    // order in which files are initialized. Being const, the vector never grows or reallocates, so
    // the addresses of its entries stay fixed, and FindScreenEntry relies on that.
    static const std::vector<ScreenIndexEntry> index = MakeIndex();
    // The vector converts to a span that holds just a pointer and a length. This is sound only
    // because `index` is static: with an ordinary local the span would point into memory already
    // freed on return.
    return index;
}

// Searches the table from the front and returns the first entry whose name is equal. Names are the
// only usable key: several screens share a caption, such as 計算結果 for kKanbenInputScreen,
// kTocVelocityScreen and kRitResultsScreen, and two basin screens share the controller BasinInput
// and its form. The result points into the shared table, so the caller must not delete it and may
// keep it without copying. The comparison is by content and nothing keeps `name`, so the caller's
// text needs to live only for the call.
const ScreenIndexEntry* FindScreenEntry(std::string_view name)
{
    // `e` has to be a reference: its address is returned, and with a copy the pointer would refer
    // to a loop variable that is gone after the return. A linear scan is enough for a table of
    // this size and leaves the entries free to stay grouped by subject instead of sorted. If two
    // entries had the same name, the later one could never be found here, although it would still
    // appear in ScreenIndex(); nothing checks for that, so a new entry needs a name of its own.
    for (const ScreenIndexEntry& e : ScreenIndex())
        if (e.name == name) return &e;
    // Reached when the whole table has been compared without a match. An unknown name is an
    // ordinary result, not an error, so callers must test the pointer before they read a field
    // through it.
    return nullptr;
}

// Gives the windows outside the chains as a view of their own table, with the same lifetime as
// that of ScreenIndex(). The two tables stay apart because their entry types differ: a window has
// openedFrom where a screen has `built`. Code that wants to cover the whole user interface has to
// walk both, and a caption may occur in each, as 実績降雨の入力 does for kRecordedRainfallScreen and for
// KadoJiseki.
std::span<const WindowIndexEntry> WindowIndex()
{
    // This table is independent of the screen table: asking for one does not build the other.
    // FindWindowEntry hands out addresses of these elements, so the vector must remain static and
    // unmodified after it is built.
    static const std::vector<WindowIndexEntry> index = MakeWindowIndex();
    // The conversion to a span of const entries lets callers read the table but not change what
    // the others see.
    return index;
}

// Looks a window up by its old form name, not by its class or title: "Modelmenu" finds the main
// window, while its form class "MainWindow" gives nullptr. The names of chain screens are not
// searched here; those go through FindScreenEntry. The returned pointer belongs to the table and
// stays valid as long as the table does.
const WindowIndexEntry* FindWindowEntry(std::string_view name)
{
    // Whole names are compared, with case: "ZOption" is found at the fifth entry, after
    // KelvoGamen, Ke1Ke2Menu, Modelmenu and frmVersionInfo have failed, while "zoption" matches
    // nothing. A name that begins with another is no problem either: "SintoDisp2" passes over
    // "SintoDisp" and stops at the entry after it.
    for (const WindowIndexEntry& e : WindowIndex())
        if (e.name == name) return &e;
    // An empty `name` ends here too, since every window in the table has a non-empty one. Empty
    // controllers do not matter to the search, because no field but the name is looked at.
    return nullptr;
}

}  // namespace kelvo::gui
