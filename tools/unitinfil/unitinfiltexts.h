// The user-visible texts of the unit design infiltration tool: the screen's captions, the
// combination list, the position and facility names and the fixed pieces of the formula texts.
#pragma once

#include <array>
#include <string>

namespace kelvo {

// The screen's caption.
inline const std::string kTaniScreenCaption = "雨水浸透施設技術指針(案)調査･計画編による単位設計浸透量の計算";

// The combination list Combo2, combination 1..16 in list order.
inline const std::array<std::string, 16> kTaniComboCaptions = {
    "浸透トレンチ(側面･底面浸透)",     "浸透トレンチ(底面浸透)",         "浸透トレンチ(側面浸透)",
    "浸透トレンチ(片側面･底面浸透)",   "浸透トレンチ(片側面浸透)",       "浸透円筒ます(側面･底面浸透)",
    "浸透円筒ます(底面浸透)",          "浸透円筒ます(側面浸透)",         "浸透矩形ます(側面･底面浸透)",
    "浸透矩形ます(底面浸透)",          "浸透矩形ます(側面浸透)",         "大型貯留浸透施設(側面･底面浸透)",
    "大型貯留浸透施設(底面浸透)",      "大型貯留浸透施設(側面浸透)",     "浸透池(底面浸透)",
    "透水性舗装(底面浸透)",
};

// The option buttons Option1..6 of the kinds 1..6.
inline const std::array<std::string, 6> kTaniKindOptions = {"浸透トレンチ", "浸透円筒ます", "浸透矩形ます",
                                                            "大型貯留浸透施設", "浸透池", "透水性舗装"};
// The input frames' captions, kinds 1..6.
inline const std::array<std::string, 6> kTaniFrameCaptions = {"中小型浸透トレンチ", "中小型浸透円筒ます",
                                                              "中小型浸透矩形ます", "大型貯留浸透施設",
                                                              "浸透池", "透水性舗装"};
// The facility names heading the result lists, kinds 1..6.
inline const std::array<std::string, 6> kTaniFacilityNames = {"浸透    トレンチ", "浸透円筒ます", "浸透矩形ます",
                                                              "大型貯留浸透施設", "浸透池", "透水性舗装"};
// The position cells: positions 1..5 of the trench; kinds 2 to 4 use the first three; the pond and
// the pavement have the one cell kTaniBottomOnly.
inline const std::array<std::string, 5> kTaniPositionNames = {"側面･底面", "底面", "側面", "片側面･底面", "片側面"};
inline const std::string kTaniBottomOnly = "底面";

inline const std::string kTaniStorageHeading = "単位空隙貯留量";
inline const std::string kTaniResultFrameCaption = "単位設計浸透量及び単位空隙貯留量の計算結果一覧";
inline const std::string kTaniFormulaHeading = "導入施設の比浸透量Kf(㎡)及び単位浸透量Qoの計算式";
inline const std::string kTaniSameValueButton = "側面･底面浸透と同じ値入力";
inline const std::string kTaniClearButton = "数値消去";
inline const std::string kTaniClearAllButton = "全数値消去";
inline const std::string kTaniClearTooltip = "データをすべて０にします。誤って必要なデータを消さないように！";

// The scale list Combo4.
inline const std::array<std::string, 3> kTaniScaleItems = {"1倍", "2倍", "3倍"};

// The note beside the cylindrical basin's diameter, and the one of its bottom infiltration.
inline const std::string kTaniCylinderRangeNote = "0.2≦R≦10";
inline const std::string kTaniCylinderBottomRangeNote = "0.3≦R≦10";

// The questions of the two clearing buttons (asked first, default No).
inline const std::string kTaniClearQuestion = "表示中の施設の入力データを消去します。\r\nよろしいですか";
inline const std::string kTaniClearAllQuestion = "すべての施設の入力データを消去します。\r\nよろしいですか";

// Heads of the correction-factor texts and their text where the factor is 1.
inline const std::string kTaniAlphaHead = " α(浸透位置による補正係数)=";
inline const std::string kTaniBetaHead = " β(付加水圧による補正係数)=";
inline const std::string kTaniAlphaOne = kTaniAlphaHead + "1";
inline const std::string kTaniBetaOne = kTaniBetaHead + "1";

// The Kf text of a large facility position whose short side lies outside the width table: the text
// is kTaniLargeOutsideFirst, W ("#0.000"), kTaniLargeOutsideEnd.
inline const std::string kTaniLargeOutsideFirst = " Kf:短辺幅W=";
inline const std::string kTaniLargeOutsideEnd = "mは算定表の範囲(5≦W≦50m)外のため計算できません";

}  // namespace kelvo
