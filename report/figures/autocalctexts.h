// The captions of the main window's automatic-calculation frame "自動計算メニュー", which the design
// guide's sketch of that frame repeats word for word.
#pragma once

#include <string>

namespace kelvo::report {

// Holds the wording of the frame as shared constants, some of them fragments that are joined
// around a number.
inline const std::string kAutoFrameCaption = "自動計算メニュー";
// Captions.
inline const std::string kModeNoneCaption = "なし(解除)";
inline const std::string kModeOrificeCaption = "最小最下段オリフィス断面";
// The multiple goes between this and kModeVolumeTail, which closes the bracket opened here: with 2
// it reads 最小池容量(当初の2倍迄).
inline const std::string kModeVolumeHead = "最小池容量(当初の";
inline const std::string kModeVolumeTail = "倍迄)";
inline const std::string kModeGivenCaption = "任意最下段オリフィス断面の結果";
inline const std::string kStartCaption = "計算開始";
inline const std::string kCautionCaption = "注意";
inline const std::string kShowCaption = "表示";
inline const std::string kReleaseAllCaption = "全解除";
inline const std::string kSetCaption = "設定";
inline const std::string kLimitFrameCaption = "許容値の設定(最小最下段オリフィス断面のみ)";
// The order is both limits, HWL alone, discharge alone; an index into the array depends on it.
inline const std::string kLimitCaptions[] = {"HWLと許容放流量を越えないように計算", "HWLのみを越えないように計算",
                                             "許容放流量のみを越えないように計算"};
inline const std::string kMultipleFrameCaption = "容量の計算最大倍数の設定(最小池容量のみ)";
// The number follows this and precedes kMultipleAfter: 最大3倍まで計算する.
inline const std::string kMultipleBefore = "最大";
inline const std::string kMultipleAfter = "倍まで計算する";
inline const std::string kMultipleNote = "この設定倍数が長いほど計算時間がかかります";
// Height comes before width, with kRatioColon between the two values.
inline const std::string kRatioCaption = "オリフィス断面比率 高さ：幅=";
inline const std::string kRatioColon = "：";
inline const std::string kWidthCaption = "幅(m)=";
inline const std::string kHeightCaption = "高さ(m)=";
inline const std::string kDiameterCaption = "直径(m)=";

}  // namespace kelvo::report
