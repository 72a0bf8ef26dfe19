// The rules of the special-standard defaults screens " 特殊基準": ZKizyun of the first product mode
// (fields 1..5, 10, 15 and 23..26 of the settings record) and its reduced twin ZKizyunK2 of the
// second mode (fields 1, 2, 3 and 5 only). Every choice acts on the settings in memory at once and
// runs the cross-rules between the outlet standard, the inflow formula and the river formula; OK
// stores the whole record and leaves the main window's unsaved-data flags as they are (the defaults
// do not touch the open project). No widgets here: the screens are in app/settings/zkizyunform.h.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

// The outlet-facility standard, one choice over OrificeRaiseRuleDefault (O) and
// MieFlowFormulaDefault (M).
enum class OutletStandard {
    None = 0,         // a stored pair that is none of the three: no button
    General = 1,      // Option5 "一般基準": O 0, M 0
    OrificeRaise = 2, // Option4, the 榊野市 rule: O 1, M 0
    Mie = 3,          // Option3 "三重県の流量公式使用": O 0, M 1
};

// Widths of Frame6 (twips): with the Kumamoto peak cut the storage-formula frame stands beside it.
inline constexpr int kPeakCutFrameWide = 9735;
inline constexpr int kPeakCutFrameNarrow = 5775;

// What the screen shows beyond the settings themselves.
struct ZKizyunState {
    bool gateEnabled = true;        // Option10 "樋門公式(北海道開発局)"
    bool submergedEnabled = true;   // Option11 "もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)"
    bool mieRiverEnabled = true;    // Option8 "三重県の流量公式使用" of the river formula
    bool triangularEnabled = true;  // Option14 "三角形単位図法（札幌市土木部）"
    bool riverFormulaShown = true;  // Frame1 and the note Label3
    bool storageFormulaShown = true;  // Frame10 "貯留量V(t)の計算方法"
    int peakCutFrameWidth = kPeakCutFrameNarrow;  // Frame6 (twips)
};

class ZKizyunController {
public:
    // `secondMode`: the reduced screen ZKizyunK2 (outlet, intensity formula and inflow only).
    ZKizyunController(Model& m, Prompt& prompt, bool secondMode);

    Model& model() { return m_; }
    const ZKizyunState& state() const { return state_; }
    bool secondMode() const { return secondMode_; }

    // The window's load, in the screen's order: the simplified-method standard; the outlet standard
    // with its effect (on opening "一般基準" and the 榊野市 rule leave the inflow formula alone); the
    // intensity formula; the inflow buttons enabled and selected; then (first mode) the river level
    // (0 becomes "考慮する"), the peak cut (0 becomes "一般基準による"), the guideline (0 becomes
    // "使用する(推奨)") and the circular orifice (0 becomes "円形断面で計算"), each with its effect.
    void open();

    // The outlet standard chosen. "一般基準" and the 榊野市 rule: the river formula may be 樋門公式
    // or もぐりｵﾘﾌｨｽ公式 (a considered river level with none or the Mie formula becomes
    // もぐりｵﾘﾌｨｽ公式), the inflow formula becomes the rational formula and the triangular method
    // is enabled. Mie: the river formula becomes the Mie formula where the river level is
    // considered, the inflow formula the rational formula, the triangular method disabled. In the
    // second mode only the Mie choice acts beyond O and M (the inflow formula and the triangular
    // method), and the other two enable the triangular method again.
    void chooseOutlet(OutletStandard choice);
    void chooseKanben(int code);    // KanbenStdDefault 0, 1
    void chooseFormula(int code);   // FormulaFormDefault 0, 1, 2
    void chooseInflow(int code);    // RunoffMethodDefault 0, 1, 2
    // 1 "考慮する": the river formula is shown and becomes the Mie formula with the Mie outlet
    // standard, もぐりｵﾘﾌｨｽ公式 when unset; 2 "考慮しない": hidden, RiverHeadFormulaDefault 0.
    void chooseRiver(int code);
    void chooseRiverHead(int code);  // RiverHeadFormulaDefault 1, 2, 3
    // 1 Kumamoto: the storage frame shown (an unset storage formula becomes 1), Frame6 wide;
    // 2 general: PeakCutStorageFormulaDefault 0, the storage frame hidden, Frame6 narrow.
    void choosePeakCut(int code);
    void chooseStorage(int code);    // PeakCutStorageFormulaDefault 1, 2
    void chooseGuideline(int code);  // GuidelineInfiltrationDefault 1, 2
    // The mouse released on "使用する(推奨)": refused while the table is used (RoutingOption 2), with
    // its message, and turned back to "使用しない".
    void guidelineMouseUp();
    void chooseCircular(int code);   // CircularOrificeCalcDefault 1, 2

    // The outlet standard the stored pair stands for.
    OutletStandard outlet() const;

    // OK: stores the whole record; false (after the failed write's message) keeps the screen open.
    // OptionsChanged and OptionsDirty stay as they are.
    bool ok();

private:
    void applyOutlet(OutletStandard choice, bool opening);

    Model& m_;
    Prompt& prompt_;
    bool secondMode_;
    ZKizyunState state_;
};

}  // namespace kelvo::gui
