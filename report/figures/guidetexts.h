// The texts of the design guide windows "設計ガイド" and of the input help windows: captions, case
// options, headlines, procedures and the labels of their sketches, byte for byte as the windows show
// them.
#pragma once

#include <string>
#include <vector>

namespace kelvo::report {

// ---- The design guide windows --------------------------------------------------------------------

inline const std::string kSintoGuideCaption = "設計ガイド(浸透施設と調節池の複合施設)";
inline const std::string kSinto2GuideCaption = "設計ガイド(調節池の複合施設)";
inline const std::string kAutoGuideCaption = "設計ガイド(自動計算方法)";
inline const std::string kGuideCloseCaption = "閉じる";
inline const std::string kGuideCaseFrame = "ケース";
inline const std::string kGuideStepsHead = "入力手順";

inline constexpr int kSintoCases = 5;

// The three headings over the case options: over cases 1 to 3, over case 4, over case 5.
inline const std::string kSintoGroupHeadings[3] = {
    "貯留浸透モデルは水収支バランス法",
    "浸透池や砕石空隙貯留浸透施設を単一施設として扱う方法",
    "調節(整)池の中に浸透施設がある場合",
};

// The option captions of cases 1..5.
inline const std::string kSintoCaseOptions[kSintoCases] = {
    "浸透施設があり、それらの浸透施設からの放流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
    "浸透施設があり、それらの浸透施設からのみの放流量を受ける調節(整)池がある場合",
    "浸透施設からの流量を次の浸透施設で受け、その流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
    "浸透池や採石空隙貯留浸透施設からの流量を受けその流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
    "調節(整)池の中に浸透トレンチ､浸透ます､浸透池等のある場合",
};

// The headlines of the cases' pictures.
inline const std::string kSintoCaseHeadlines[kSintoCases] = {
    "浸透施設(1施設以上)があり、それらの浸透施設からの放流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
    "浸透施設(1施設以上)があり、それらの浸透施設からのみの放流量を受ける調節(整)池がある場合",
    "浸透施設からの流量を次の浸透施設で受け、その流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
    "浸透池や採石空隙貯留浸透施設からの流量を受け、その流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
    "調節(整)池の中に浸透トレンチ､浸透ます､浸透池等のある場合",
};

// The input procedures of the cases of "浸透施設と調節池の複合施設設定" (cases 1..5), one step an entry:
// a step's lines are separated by CR LF and its continuation lines begin with two ideographic spaces.
inline const std::vector<std::string> kSintoSteps[kSintoCases] = {
    {
        "１．無処理区域と浸透処理区域に分ける(MとS)",
        "２．さらに浸透処理区域を洪水処理特性の類似した\r\n　　処理区域に分ける(A,B,C)",
        "３．池の設定を行う\r\n　　１段目に浸透処理施設(A,B,C)、２段目に浸透施\r\n　　設及び無処理区域(M)からの流量を受ける調節池が\r\n　　必要であるため、新規作成で、池段数２、１段目\r\n　　に３池、２段目に１池を設定する",
        "４．設定した各池に１つづつデータを入力する\r\n　　浸透施設の入力における｢設計の種類選択｣では、\r\n　　｢浸透型施設の設計｣を選択する",
        "５．３と４は逆でもよい。１つ１つの池のデータを入力し、\r\n　　池の設定後、各池に既作成の池ファイルデータを\r\n　　読み込んでも同じです",
        "６．最後に全体データをファイル保存する",
    },
    {
        "１．浸透処理区域を洪水処理特性の類似した処理区域\r\n　　に分ける(A,B,C)",
        "２．池の設定を行う\r\n　　１段目に浸透処理施設(A,B,C)、２段目に\r\n　　浸透施設からの放流量を受ける調節池が必要で\r\n　　あるから、新規作成で、池段数２、１段目に３池、\r\n　　２段目に１池を設定する",
        "３．設定した各池に１つづつデータを入力する\r\n　　浸透施設の入力における｢設計の種類選択｣では、\r\n　　｢浸透型施設の設計｣を選択する\r\n　　特に２段目の池単独では、流域を持たないので、\r\n　　流域面積を０とする",
        "４．２と３は逆でもよい。１つ１つの池のデータを入力し、\r\n　　池の設定後、各池に既作成の池ファイルデータを\r\n　　読み込んでも同じです",
        "５．最後に全体データをファイル保存する",
    },
    {
        "１．浸透処理区域を洪水処理特性の類似した\r\n　　処理区域に分ける(A,B)",
        "２．池の設定を行う\r\n　　１段目に浸透処理施設(A,B)、２段目に浸透施\r\n　　設(C)、３段目に浸透施設(C)及び無処理区域(M)\r\n　　からの流量を受ける調節池が必要であるため、\r\n　　新規作成で、池段数３、１段目に２池、２段目に\r\n　　１池、３段目に１池を設定する",
        "３．設定した各池に１つづつデータを入力する\r\n　　浸透施設の入力における｢設計の種類選択｣では、\r\n　　｢浸透型施設の設計｣を選択する",
        "４．２と３は逆でもよい。１つ１つの池のデータを入力し、\r\n　　池の設定後、各池に既作成の池ファイルデータを\r\n　　読み込んでも同じです",
        "５．最後に全体データをファイル保存する",
    },
    {
        "１．池の設定を行う\r\n　　１段目に浸透処理施設(A,B)、２段目に\r\n　　浸透施設(A,B)及び無処理区域(M)\r\n　　からの流量を受ける調節池が必要であるため、\r\n　　新規作成で、池段数２、１段目に２池、２段目に\r\n　　１池を設定する",
        "２．設定した各池に１つづつデータを入力する\r\n　　浸透池及び砕石空隙貯留浸透施設の入力における\r\n　　｢設計の種類選択｣では、｢貯留施設の設計｣を選択\r\n　　し、｢放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力｣\r\n　　においてその諸元を入力する",
        "３．１と２は逆でもよい。１つ１つの池のデータを入力し、\r\n　　池の設定後、各池に既作成の池ファイルデータを\r\n　　読み込んでも同じです",
        "４．最後に全体データをファイル保存する",
    },
    {
        "１．池の設定を行う\r\n　　新規作成で、池段数１に１池を設定する",
        "２．設定した池にデータを入力する\r\n　　｢設計の種類選択｣では、｢貯留施設の設計｣を選択\r\n　　し、｢放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力｣\r\n　　においてオリフィスや浸透トレンチ･浸透ます等を\r\n　　敷高に設定する",
        "３．最後に全体データをファイル保存する",
    },
};
// The input procedure of "調節池の複合施設設定".
inline const std::vector<std::string> kSinto2Steps = {
    "１．池の設定を行う\r\n　　１段目に貯留処理施設(A)、２段目に貯留処理施設\r\n　　(B)、３段目に貯留処理施設(C)を設定する",
    "２．設定した各池に１つづつデータを入力する\r\n　　貯留施設の入力における｢設計の種類選択｣では、\r\n　　｢貯留施設｣内から選択する",
    "３．１と２は逆でもよい。１つ１つの池のデータを入力し、\r\n　　池の設定後、各池に既作成の池ファイルデータを\r\n　　読み込んでも同じです",
    "４．最後に全体データをファイル保存する",
};

// The one case of "調節池の複合施設設定": its option and the headline of its picture.
inline const std::string kSinto2Case = "複数の調節池がある場合(例：３段池)";

// Steps of a procedure joined into the text of its box: steps are parted by one empty line.
inline std::string ProcedureText(const std::vector<std::string>& steps)
{
    std::string text;
    for (const std::string& step : steps) text += (text.empty() ? "" : "\r\n\r\n") + step;
    return text;
}

// "自動計算方法": the steps and the notes. A run of blanks inside a note wraps it onto a second line.
inline const std::string kAutoStepsFrame = "自動計算の方法";
inline const std::string kAutoSteps[4] = {
    "１．｢池の選択データ入力｣をクリックして｢池の選択｣に変えます",
    "２．複数の池がある場合は対象池を選択します(各池ごとに自動計算可)",
    "３．自動計算メニュー(次の４パターン)から選択します",
    "４．｢計算開始｣があるものは｢計算開始｣をクリックします",
};
inline const std::string kAutoNotesFrame = "注意点";
inline const std::string kAutoNotes[3] = {
    "※１．複数の池で行う場合は上段の池から行うこと",
    "※２．パターン2,3,4の中で続けて行うことも可能であるが、          その組み合わせによって結果が異なるので注意",
    "※３．対象池の自動計算解除は｢なし(解除)｣、全池の解除          は｢全解除｣で行う",
};

// ---- The input help windows ----------------------------------------------------------------------

inline const std::string kOutletHelpFrame = "入力の説明";
inline const std::string kPeakCutTipCaption = "ﾜﾝﾎﾟｲﾝﾄ";
inline const std::string kPeakCutTipTitle = "熊本県ピークカット方式を選択した場合の注意";
inline const std::string kPeakCutTipSubtitle = "使用上の注意";
inline const std::string kPeakCutTipLines[3] = {
    "　・許容放流量 Ｑｃに、ピークカット量を入力します",
    "　・ピークカット量＋池からの放流量が許容値以下かのチェックは行っていません",
    "　・ピークカット量を流入量から差し引いていますので、池にはオリフィスを設ける必要はありません",
};

}  // namespace kelvo::report
