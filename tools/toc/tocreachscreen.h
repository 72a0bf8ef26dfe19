// The controller the two reach screens of the concentration-time tool share, without widgets: the
// velocity / Kraven screen (Ttokraben, TocFormula 1 or 2) and the Rziha screen (Truciha, 3). Each
// has the inflow time t1 (Text1), the reach table `fa` (tools/toc/tocreachtable.h), "計算実行"
// (Command2) with its checks, the result block (L, t1, t2, t) and the frame of the method screens
// (tools/toc/tocframe.h) with its print panel.
//
// Only a result of the inputs shown stands: every stored input (t1, a cell, a cut or paste, a row
// moved, "数値消去") makes the result stale, and a calculation that cannot run (t1 out of range, no
// reach, a reach the method cannot take) blanks the result block and clears what would be handed
// over. "計算実行" tells every refusal; the first showing and the main button say nothing about a
// table that holds nothing yet (no result then) and tell the rest. A calculation of the full
// redisplay (the load, "一行追加", "一行削除") tells nothing at all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/toc/tocframe.h"
#include "tools/toc/tocreachtable.h"

namespace kelvo::gui {

// Captions of the two screens.
inline const std::string kTocInflowCaption = "１．流入時間　t1(分)=";            // Ttokraben Label2
inline const std::string kRzihaInflowCaption = "１．流入時間  t1(分)=";          // Truciha Label2
inline const std::string kTocInflowHint = " (0≦t1≦30)";                      // Label24
// Ttokraben Label3 names the quantities of its grid's columns: the velocity method's typed
// velocities, the Kraven formula's drops.
inline const std::string kTocReachCaption = "２．区間距離(m)と区間平均流速(m/s)";
inline const std::string kTocKravenReachCaption = "２．区間距離(m)と標高差(m)";
inline const std::string kRzihaReachCaption =
    "２．区間水平距離(m)、標高差(m)、流域条件(1.自然流域 2 .都市化流域の選択)";  // Truciha Label3
inline const std::string kTocReachNumberCaption = "河道区間(Ｎｏ)";             // Label27
inline const std::string kTocResultHeading = "計算結果";                         // Label5
inline const std::string kTocLengthCaption = "水路延長  Ｌ(m)=";                 // Label10
inline const std::string kTocTimeHeading = "洪水到達時間 ｔ(分)";                // Label13
inline const std::string kTocT1Caption = "流入時間 t1=";                          // Label14
inline const std::string kTocT2Caption = "流下時間 t2=";                          // Label15
inline const std::string kTocTCaption = "t1+t2=";                                 // Label16

// Titles (Label1_1) and column captions (Label28, Label29; Truciha also Label30) by method.
inline const std::string kTocVelocityTitle = "等流流速法による洪水到達時間の計算";
inline const std::string kTocKravenTitle = "クラーヘン公式による洪水到達時間の計算";
inline const std::string kRzihaTitle = "ルチハ公式による洪水到達時間の計算";
inline const std::string kTocVelocityLengthColumn = "      区間距離       (m)";
inline const std::string kTocKravenLengthColumn = "      区間距離       L(m)";
inline const std::string kTocVelocityColumn = "     平均流速     (m/s)";
inline const std::string kTocKravenDropColumn = "     標高差      H(m)";
inline const std::string kRzihaLengthColumn = "      区間距離       L(m)";
inline const std::string kRzihaDropColumn = "      標高差        H(m)";
inline const std::string kRzihaCodeColumn = " 1.自然 2.都市";

// Masks of the inflow field and of the result block.
inline constexpr const char* kTocInflowMask = "##0";
inline constexpr const char* kTocLengthMask = "####0.00";
inline constexpr const char* kTocTimeMask = "##0.0";

// The value labels of the result block: L, t1, t2, t.
inline constexpr const char* kTocResultLabels[4] = {"Label12", "Label17", "Label18", "Label19"};

class TocReachScreen {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 3;
    // `printers` / `defaultPrinter` fill the print panel's printer list.
    TocReachScreen(Model& m, Prompt& prompt, TocReachLayout layout, TocFrame::Preview preview = {},
                   std::vector<std::string> printers = {}, std::string defaultPrinter = {});

    Model& model() { return frame_->model(); }
    const Model& model() const { return frame_->model(); }
    const ScreenState& state() const { return *state_; }
    TocFrame& frame() { return *frame_; }
    TocReachTable& table() { return *table_; }
    const TocReachTable& table() const { return *table_; }
    std::string caption() const { return frame_->caption(); }
    // The method: TocFormula 1 or 2 on the velocity / Kraven screen, 3 on the Rziha screen.
    int formula() const { return table_->formula(); }

    // The load: the frame's buttons and caption, the title and column captions of the method, an
    // empty table counted as 50 reaches, t1 shown, the table set up and shown with its calculation
    // (silent), the print panel, the cursor at (0, 1).
    void load();

    // The inflow field Text1 (0 <= t1 < 100, mask "##0", three characters; Enter on to the grid).
    FieldRows fields();

    // "計算実行": the recount, then t1, the reach count and the reaches checked (each refusal with a
    // beep and its message), then the calculation, its result shown, stored and written.
    TocOutcome calculate();
    // The first showing: as "計算実行", but a table that holds nothing yet is passed over silently.
    TocOutcome activate();
    // The main button: the recount, then the frame's way out, which calculates as activate() does
    // when no result of the inputs shown stands.
    std::optional<Route> leaveMain();
    // What "前画面" and "ﾒﾆｭｰ" calculate after an edit: as activate().
    TocOutcome recalculate();

    // The row buttons: "一行追加" / "一行削除" (through the table: moved reaches, the full redisplay
    // with its calculation) and "数値消去".
    TocRowEdit insertDelete(bool insert, bool remove);
    void clearValues();

private:
    enum class Tell { Everything, NotEmpty, Nothing };
    TocOutcome check(Tell tell);
    TocOutcome refuse(Tell tell, const std::string& message);
    void showTexts();
    void showResult();
    void blankResult();

    std::unique_ptr<ScreenState> state_;
    std::unique_ptr<TocFrame> frame_;
    std::unique_ptr<TocReachTable> table_;
};

}  // namespace kelvo::gui
