// The design-type screen (Sekkeishurui): the second screen of a pond's input chain, where the user
// chooses which kind of facility the pond is designed as (PondType), which fixes its caption
// (PondTypeName), its facility class (PondFacilityClass, NodeClass) and, under the rainwater-
// infiltration guideline, whether a storage pond is a conventional or a two-tank pond (PondKind).
// DesignType holds the rules without widgets; DesignTypeForm (app/chain/sekkeishuruiform.h) is the window.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

// The arrangements of the screen.
enum class DesignArrangement {
    Guideline1,  // first mode, GuidelineInfiltration 1: ten types with the storage-and-infiltration ones
    Guideline2,  // first mode, GuidelineInfiltration 2: storage types, infiltration type, two-tank choice
    SecondMode,  // second mode: the two lateral-overflow types
    Other,       // first mode with no guideline chosen: the four storage types only
};

// The design-type buttons Command3(1..12) and the type without a button.
inline constexpr int kDesignTypeButtons = 12;
inline constexpr int kDesignTypeLateralVariant = 13;

// Captions of the design types in the arrangements.
inline const std::string kDesignGuideline2InfilCaption = "浸透型施設の設計";
inline const std::string kDesignLateralVariantCaption = "横越流堰の水面追跡計算";

// Titles of the design standards, and the heading of their frame.
inline const std::string kStandardsHeading = "               設計技術基準";
inline const std::string kStdRegulating = " 防災調節池等技術基準(案) 日本河川協会";
inline const std::string kStdSewer = " 下水道雨水調整池技術基準(案) 日本下水道協会";
inline const std::string kStdOnsite = " 流域貯留施設等技術指針(案) 日本河川協会";
inline const std::string kStdGuideline1 = " 宅地開発に伴い設置される浸透施設等設置技術指針 日本宅地開発協会";
inline const std::string kStdGuideline2 = " 雨水浸透施設技術指針(案)調査・計画編   (社)雨水貯留浸透技術協会";

// The explanation beside the design types (first mode).
inline const std::string kExplainGuideline1 =
    "貯留･浸透施設では合計設計浸透量を求め全体の流入量から差し引きますが、水収支バランス法による貯留量等の計算はできません";
inline const std::string kExplainGuideline2 =
    "貯留施設の外に浸透施設を設置する場合\r\n"
    "　貯留施設と浸透施設は別々にデータ入力します。浸透施設は水収支バランス法に\r\n"
    "　よる有効降雨モデル･一定量差し引きモデル･貯留浸透モデルに対応しています\r\n"
    "貯留施設の中に浸透施設を設置する場合\r\n"
    "　ここでは貯留施設を選択し｢放流施設諸元の入力｣で浸透施設を入力します";

// Refusals of the two-tank pond.
inline const std::string kTwoTankWithPeakCut = "熊本県のピークカット方式と２槽式洪水調節池の設計\r\nは同時選択できません";
inline const std::string kTwoTankNeedsGuideline =
    "雨水浸透施設技術指針(案)-（社）\r\n雨水貯留浸透技術協会による浸透計算を\r\n使用する(推奨)に設定のこと";
inline const std::string kTwoTankWithMie = "三重県流量公式と２槽式洪水調節池の設計\r\nは同時選択できません";
inline const std::string kTwoTankWithRrl = "修正RRL法と２槽式洪水調節池の設計\r\nは同時選択できません";

// The caption of design type `type` (1..13) in `arrangement`; empty when it offers none.
std::string DesignTypeCaption(DesignArrangement arrangement, int type);
// The facility class of design type `type` (1..13); 0 for another number.
int16_t DesignTypeClass(int type);

class DesignType {
public:
    DesignType(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    // Opening: the arrangement (GuidelineInfiltration 1 in the second mode), the caption entries,
    // the pond's type made valid for it (and its two-tank choice checked again under guideline 2),
    // the type selected as by its button, and a combined use of 0 stored as none (2).
    void load();

    DesignArrangement arrangement() const;
    // Whether button `type` (1..12) is shown, and its caption.
    bool buttonShown(int type) const;
    std::string buttonCaption(int type) const;
    // The pond's design type (the highlighted button).
    int type() const;
    // The choice of design type `type` (a click on its button).
    void choose(int type);
    // The two standard titles (Label4(0), Label4(1)) for the pond's type.
    std::string standardTitle(int line) const;
    // The window caption, InputCaption.
    const std::string& caption() const { return m_.InputCaption; }

    // The two-tank choice, shown under guideline 2: PondKind (1 "従来型", 2 "２槽式").
    bool twoTankChoiceShown() const { return arrangement() == DesignArrangement::Guideline2; }
    int pondKind() const;
    void chooseConventional();
    // "２槽式": refused (with each message that applies) back to "従来型" by the peak-cut method,
    // a settings default without the guideline's infiltration, the Mie flow formula, or the
    // modified RRL method.
    void chooseTwoTank();

    // The basin screen "次画面" leads to; empty where no basin screen applies.
    std::string nextScreen() const;
    // Where "次画面" leads: the next screen, or none this version has.
    RouteTarget nextTarget() const;
    // The routes of "次画面", "前画面" and "当初", and "ﾒﾆｭｰ".
    Route next() const;
    Route back() const;
    Route first() const;
    Route menu() const;

private:
    void pondCaption();

    Model& m_;
    Prompt& prompt_;
    int titleType_ = 0;  // the type whose standard titles are shown (type 13 keeps the last)
};

}  // namespace kelvo::gui
