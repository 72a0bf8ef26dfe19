// The texts of the settings screens: the general settings "基本設定" of both product modes (ZOption,
// ZOptionK2) and the special-standard defaults " 特殊基準" of both modes (ZKizyun, ZKizyunK2), with
// the messages their rules show.
#pragma once

#include <string>

namespace kelvo::gui {

// --- messages ------------------------------------------------------------------------------------
// A conflicting pick of the third or fourth criterion (corrected where the rule can).
inline const std::string kPickAnotherCase = "他のケースを選択してください";
// OK with a wrong order of the criteria.
inline const std::string kCaseOrderWrong = "オリフィス断面仮定Caseの最適解\r\n自動選択順序に誤りがあります";
// "使用する(推奨)" chosen with the mouse while the level-discharge-storage table is used.
inline const std::string kGuidelineNeedsDirect = "[水位-放流量-貯留量テーブルの作成有無]が\r\n[しない]のときのみに設定可能です";
// OK when "Option.$dt" cannot be written: the screen stays open and nothing counts as stored.
inline const std::string kOptionFileNotWritten =
    "設定ファイル(Option.$dt)に書き込めませんでした。\r\n"
    "SystemDataフォルダの書き込みの権限を確かめてください。";

// A first-mode frame whose second-mode twin says the same without naming the method is written as
// this prefix before the twin's caption.
inline const std::string kStrictMethodPrefix = "厳密解法－";

// --- the general settings screens (ZOption, ZOptionK2) --------------------------------------------
inline const std::string kGeneralSettingsCaption = "基本設定";
inline const std::string kResetCaption = "初期値に戻す";
inline const std::string kOkCaption = "OK";

// The prefix is written out in this literal, so a change of kStrictMethodPrefix does not reach it.
// The same holds for the other captions below that spell out 厳密解法.
inline const std::string kHydroFrame = "厳密解法－ﾊｲﾄﾞﾛ自動計算";
inline const std::string kHydroHeading = "上流池の｢放流施設・洪水吐(浸透は除く)流量を下の池で受ける場合の計算方法";
inline const std::string kHydroNoteYes = "有－本システムで一度に池を設定して行う計算は自動計算に設定。";
// The continuation lines start with two full-width blanks, the width of the leading "無－", so that
// the text lines up under its first line. The limit of 10 files is only wording here; nothing in
// this header enforces it.
inline const std::string kHydroNoteNo =
    "無－一度に設定できない池は単独で計算し、その放流量をハイドロ\r\n"
    "　　ファイルに出力して次の計算で読み込む(最大10ファイル)。\r\n"
    "　　これを池ごとに繰り返す。";
inline const std::string kHydroYes = "有";
inline const std::string kHydroNo = "無";

inline const std::string kFlowFrameK2 = "計算精度(流量)";
// Joined at start-up, giving "厳密解法－計算精度(流量)". The prefix and the K2 caption must stay defined
// above this line: strings in one header are initialised in the order of their definitions, and a
// later one would still be unconstructed when read.
inline const std::string kFlowFrame = kStrictMethodPrefix + kFlowFrameK2;
inline const std::string kAreaFrameK2 = "計算精度(面積)";
inline const std::string kAreaFrame = kStrictMethodPrefix + kAreaFrameK2;
inline const std::string kFormulaBFrameK2 = "降雨強度式I=a/(t^n+b)､I=a/(t+b)^nのbの値の有効桁";
inline const std::string kFormulaBFrame = kStrictMethodPrefix + kFormulaBFrameK2;
// The captions name no quantity, so they suit a flow, an area or the value b alike. The last place
// is worth 0.0001 with four decimals and 0.001 with three.
inline const std::string kFourDecimals = "小数以下４桁";
inline const std::string kThreeDecimals = "小数以下３桁";

// kGuidelineNeedsDirect quotes this caption and the word しない of kRoutingDirectCaption in brackets.
// Rewording either one means changing that message too, or it points to a setting the user cannot
// find.
inline const std::string kRoutingFrameK2 = "水位-放流量-貯留量テーブルの作成有無";
inline const std::string kRoutingFrame = kStrictMethodPrefix + kRoutingFrameK2;
inline const std::string kRoutingDirectCaption = "しない(詳細計算)";
inline const std::string kRoutingDirectTip = "水位に対する正確な放流量をその都度求める方法";
inline const std::string kRoutingTableCaption = "する(従来)";
inline const std::string kRoutingTableTip = "水位-放流量-貯留量のテーブルを予め作成し、特定の水位は水位間差を直線近似で求める";
// Quotes 詳細計算 from kRoutingDirectCaption, so the two have to be reworded together.
inline const std::string kRoutingRiverNote = "河川水位を考慮して計算する場合は、必ず  『詳細計算』 を指定してください";

inline const std::string kHqPitchFrame = "計算精度(水位･放流量特性の水位ピッチ(m)）";
// The pitch sets how many levels cover a depth: 3 m takes 30 steps at 0.1 m, 60 at 0.05 m, 150 at
// 0.02 m and 300 at 0.01 m.
inline const std::string kHqPitch01 = "0.1m";
inline const std::string kHqPitch005 = "0.05m";
inline const std::string kHqPitch002 = "0.02m";
inline const std::string kHqPitch001 = "0.01m";
inline const std::string kHqvPrintFrame = "水位・放流量・貯留量の印刷ピッチ";
inline const std::string kHqvPrintAtPitchCaption = "左のピッチ";
inline const std::string kHqvPrintThinnedCaption = "間引きしたピッチ";
inline const std::string kPitchNoteLarge = " 容量が大きいオフサイト貯留施設等は、0.1の精度でも十分です。";
inline const std::string kPitchNoteSmall = " 容量が小さいオンサイト貯留施設等は、精度(0.05～0.01)を上げてください。";
inline const std::string kPitchNoteGuide = "参考目安：池貯留量が1万m3規模以上は0.1で十分。その他は確認のこと。";

inline const std::string kPreferredExtFrame = "厳密解法－優先選択拡張子";
// The quotation marks belong to the caption. Text taken from it does not equal the bare extension
// kel, dat or * until they are removed.
inline const std::string kPreferredKelCaption = "\"kel\"";
inline const std::string kPreferredDatCaption = "\"dat\"";
inline const std::string kPreferredAnyCaption = "\"*\"";

inline const std::string kCaseOrderFrame = "厳密解法－オリフィス断面仮定Caseの最適解自動選択順序";
inline const std::string kCaseOrder2Caption = "２番目考慮";
inline const std::string kCaseOrder3Caption = "３番目考慮";
inline const std::string kCaseOrder4Caption = "４番目考慮";
inline const std::string kCaseOrderNote =
    "１番目は条件を満たす最適解に固定。２番目以降は放流量最大、\r\n"
    "放流量最小、水位最小、湛水時間最小から選択します。";
// The same four criteria, in the same order, are listed in kCaseOrderNote above. An entry added,
// renamed or moved here has to be changed there as well.
inline const std::string kCaseCriteria[] = {"放流量最大", "放流量最小", "水位最小", "湛水時間最小"};

inline const std::string kStageCountFrame = "厳密解法－池の段数の初期値";
inline const std::string kStageCounts[] = {"  1", "  2", "  3", "  4"};

inline const std::string kCutoffFrameSecondMode = "計算打ち切り時間";
inline const std::string kCutoffFrameFirstMode = kStrictMethodPrefix + kCutoffFrameSecondMode;
// Ends in the multiplication sign and is completed by one of the multiples below: a rain of 24
// hours with 10倍 reads as a cut-off after 240 hours.
inline const std::string kCutoffBefore = "降雨継続時間×";
// The blank before 5倍 makes it as long as the two-digit entries. It is part of the string, so a
// comparison or search has to include it.
inline const std::string kCutoffMultiples[] = {" 5倍", "10倍", "15倍", "20倍", "25倍", "30倍"};

// The second mode's own frames.
inline const std::string kRevetmentFrame = "水位が河川護岸を越えた場合の処理";
inline const std::string kRevetmentVerticalCaption = "垂直にあげる";
inline const std::string kRevetmentSlopeCaption = "続きの勾配で";
inline const std::string kStartPitchFrame = "計算開始断面水位･容量の水位ﾋﾟｯﾁ(m)";
inline const std::string kStartPitchNote = "河川の規模に応じて使い分けてください。大規模では大きく、小規模では小さく";
inline const std::string kRiverHeadFrame = "放流量計算式の選択";
// Same wording as kRiverHeadGate further down, except for the blanks between the formula and its
// source. The two are separate strings, and a change to one does not reach the other.
inline const std::string kRiverHeadGateK2 = "樋門公式" + std::string(10, ' ') + "(北海道開発局)";  // ten blanks
inline const std::string kRiverHeadSubmerged = "もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)";

// --- the special-standard defaults screens (ZKizyun, ZKizyunK2) -----------------------------------
inline const std::string kSpecialDefaultsCaption = " 特殊基準";
inline const std::string kSpecialHeading = "特殊基準のデフォルト値設定";
inline const std::string kSpecialNote = "特殊基準の設定は各データ入力で行いますが、当初はこのデフォルト値が設定されます";
inline const std::string kSupportedHeading = "次の基準に対応した計算が可能です。";
inline const std::string kSupportedPond = " 防災調節池等技術基準(案) (社)日本河川協会(平成１９年９月)";
inline const std::string kSupportedInfil = " 雨水浸透施設技術指針[案]調査･計画編 (社)雨水貯留浸透技術協会(平成１８年９月)";
inline const std::string kSupportedRiverLaw = " 特定都市河川浸水被害対策法 （平成15年5月15日施行）";
inline const std::string kSupportedGeneral = "一般基準";

inline const std::string kOutletFrameK2 = "放流施設に関する特殊基準の選択";
inline const std::string kOutletFrame = kStrictMethodPrefix + kOutletFrameK2;
inline const std::string kGeneralStd = "一般基準";
// The "0" to be typed for the inlet shape is named both here and in the tip below, so the two must
// keep giving the same value.
inline const std::string kOrificeRaiseCaption =
    "静岡県榊野市の指導(雨降後のｵﾘﾌｨｽ高変更)  呑口形状に\"0\"を入力して雨降後ｵﾘﾌｨｽ高入力";
inline const std::string kOrificeRaiseTip = "オリフィスの諸元入力時に、呑口形状に\"0\"を入力すると雨降後のオリフィス高の入力が可";
inline const std::string kMieFormula = "三重県の流量公式使用";
inline const std::string kMieFormulaTip = "オリフィスの諸元入力時に、Ｃ１の値を設定すること";

inline const std::string kKanbenFrame = "簡便法－特殊基準の選択";
inline const std::string kKanbenShizuoka = "静岡県土地利用事業の適正化に関する指導要綱";

inline const std::string kIntensityFrame = "厳密解法、簡便法、洪水吐及び非越流部天端高計算、洪水到達時間計算－降雨強度式の選択";
inline const std::string kIntensityFrameK2 = "降雨強度式の選択";
// These captions stop at "I=" and hold no formula themselves. The K2 versions below add a blank
// before the I, so the two sets are not interchangeable in a text comparison.
inline const std::string kIntensityGeneral = "一般基準I=";
inline const std::string kIntensityNagano = "長野県基準I=";
inline const std::string kIntensityKinki = "近畿地方整備局基準I=";
inline const std::string kIntensityGeneralK2 = "一般基準 I=";
inline const std::string kIntensityNaganoK2 = "長野県基準 I=";
inline const std::string kIntensityKinkiK2 = "近畿地方整備局基準 I=";
inline const std::string kIntensityNote = "注意　強度式の合成・変換は　　　　  一般基準のみ";
inline const std::string kIntensityNoteK2 = "注意　強度式の合成・変換は一般基準のみ";

inline const std::string kInflowFrameK2 = "流入量計算式";
inline const std::string kInflowFrame = kStrictMethodPrefix + kInflowFrameK2;
inline const std::string kRationalCaption = "一般合理式Q=1/360･f･I･A";
inline const std::string kRationalTip = "Q=1/360･f･I･A";
inline const std::string kTriangularCaption = "三角形単位図法（札幌市土木部）";
inline const std::string kTriangularFormula = "Qo=0.8･f･A/(3.6･tc/60)･{ 洪水到達時間(10､20､30､40､50､60分から選択)ごとに変化}";
inline const std::string kTriangularRecordedOnly = "実績降雨のみ対応";
// For T = 30 the divisor 3.6･T/60 is 1.8, and the weight (1-1/1.5) of the preceding Re is one
// third. This form divides A by 100, which kTriangularFormula does not, so the two take A in
// different units.
inline const std::string kTriangularTip = "Qo=0.8･A/100/(3.6･T/60)･{(1-1/1.5)･Re(i-1)+Rei}";
inline const std::string kModifiedRrlCaption = "修正RRL法";

inline const std::string kRiverFrame = "厳密解法－河川水位の影響の考慮(池水位と河川水位のヘッド差で放流)";
inline const std::string kRiverConsider = "考慮する";
inline const std::string kRiverIgnore = "考慮しない";
// Quotes もぐりｵﾘﾌｨｽ公式, the start of kRiverHeadSubmerged, and the whole of kCircularAsRectCaption.
// Both have to keep matching the options the user sees.
inline const std::string kCircularNote =
    "円形オリフィスを使用する場合は[もぐりｵﾘﾌｨｽ公式]を除いて｢矩形断面に換算して計算｣でのみ可能です";
inline const std::string kRiverFormulaLabel = "放流量計算式の選択";
inline const std::string kRiverHeadGate = "樋門公式(北海道開発局)";
inline const std::string kRiverHeadSubmergedTip =
    "｢流出抑制施設(雨水貯留池等)の設置基準｣：平成１５年４月１日改訂：札幌市建設局土木部河川課";

inline const std::string kPeakCutFrame = "厳密解法－ピークカット方式の選択";
inline const std::string kPeakCutGeneralCaption = "一般基準による";
inline const std::string kPeakCutKumamotoCaption = "熊本県ピークカット方式による";
inline const std::string kStorageFormulaFrame = "貯留量V(t)の計算方法";
inline const std::string kStorageCentral = "[{I(n)+I(n-1)}/2-{O(n)+O(n-1)}/2]･Δt";
inline const std::string kStorageCentralTip = "防災調節池基準の中央差分の式";
inline const std::string kStorageSimple = "[I(n)-O(n)]･Δt";
inline const std::string kStorageSimpleTip = "熊本県方式";

inline const std::string kGuidelineFrame = "雨水浸透施設技術指針(案)-（社）雨水貯留浸透技術協会による浸透計算";
inline const std::string kGuidelineOff = "使用しない";
// The existing description of kGuidelineNeedsDirect cites this caption, and that message applies
// only to this choice, not to kGuidelineOff.
inline const std::string kGuidelineOn = "使用する(推奨)";

inline const std::string kCircularFrame = "厳密解法－円形オリフィス使用時の計算";
inline const std::string kCircularAsRectCaption = "矩形断面に換算して計算";
inline const std::string kCircularAsCircleCaption = "円形断面で計算";
// Links two frames: as the text says, without the guideline calculation the choice is held at
// kCircularAsRectCaption, so kCircularAsCircleCaption can apply only together with kGuidelineOn.
inline const std::string kCircularFixedNote = "(雨水浸透施設技術指針(案)を使用しない場合は矩形断面に換算して計算に固定)";

}  // namespace kelvo::gui
