// The design infiltration amount screen (Ssintoryo) without widgets: the inputs of the shape
// coefficient K1 (trench width, or the cylinder's diameter, λ, side infiltration and nearness to a
// trench), of the clogging coefficient K2 (So, A, f, L, Ro, T and a typed rate y, or K2 typed
// directly), K3, K4, K5, α, HD and AP, the result QD (ℓ/hr and m³/s) of tools/sinto/sintocalc.h,
// the print panel and the ways on.
//
// It is the last input screen of the design-infiltration chain: from the tools menu (JobKind 9) it
// leads on to the save step, through the report preview when the results are printed; opened from
// an outlet sheet (ReturnContext 7) it goes back to that sheet, which shows QD.
//
// Only a QD of the inputs shown leaves the screen: an input changed since the last calculation
// makes the navigation button calculate first, and while the last calculation stopped at a missing
// input the button tells that input again and stays, so neither the sheet nor the report gets an
// earlier result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/files/recordcheck.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/common/toolprintpanel.h"
#include "tools/sinto/sintocalc.h"

namespace kelvo::gui {

// Captions of the screen.
inline const std::string kSintoAmountCaption = "設計浸透量の計算";
inline const std::string kSintoHeadingNumberTyped = "１";     // a15 typed
inline const std::string kSintoHeadingNumberComputed = "２";  // a15 from the test points
inline const std::string kSintoTitleCylinder = "．円筒型施設による設計浸透量ＱD(ι/hr)の計算";
inline const std::string kSintoTitleModel = "．実物大モデによる設計浸透量ＱD(ι/hr)の計算";
inline const std::string kSintoK1Heading = "（１）Ｋ1-形状換算係数";
inline const std::string kSintoModelK1 = " (実物大ﾓﾃﾞﾙ：:K1=1)";
inline const std::string kSintoShapeCaption = "施設形状";
inline const std::string kSintoTrenchShape = "トレンチ型";
inline const std::string kSintoCylinderShape = "円筒型";
inline const std::string kSintoSideCaption = "側面からの浸透";
inline const std::string kSintoNearCaption = "ﾄﾚﾝﾁ型施設への２m以上の近づけ";
inline const std::string kSintoOptionYes = "あり";
inline const std::string kSintoOptionNo = "なし";
inline const std::string kSintoCalcButton = "計算実行";
inline const std::string kSintoPrintButton = "印刷";
inline const std::string kSintoRunButton = "実行";

// The refusals of the fields (a line break is CR LF).
inline const std::string kSintoTrenchWidthLeft = "Lは､０より大きいこと";
inline const std::string kSintoDiameterMessage = "D＞0のこと";
inline const std::string kSintoLambdaMessage = "λ＞0のこと";
inline const std::string kSintoSoMessage = "SO＞0のこと";
inline const std::string kSintoCatchAreaMessage = "A＞0のこと";
inline const std::string kSintoCoefFMessage = "f＞0のこと";
inline const std::string kSintoRoEnter = "Ro＞0のこと";
inline const std::string kSintoRoLeft = "RO＞0のこと";
inline const std::string kSintoServiceLifeMessage = "T>0のこと";
inline const std::string kSintoYMessage = "y＞0のこと";
inline const std::string kSintoK2InputMessage = "Ｋ2は､０より大きいこと";
inline const std::string kSintoK3Message = "Ｋ3＞0のこと";
inline const std::string kSintoK4Message = "Ｋ4＞0のこと";
inline const std::string kSintoK5Message = "Ｋ5＞0のこと";
inline const std::string kSintoAlphaMessage = "α＞0のこと";
inline const std::string kSintoHDMessage = "HD＞0のこと";
inline const std::string kSintoAPMessage = "AP＞0のこと";

// The tool's values read from a file, each judged as the screen's field judges it: its message
// below the field's range, "T≦999のこと" above it; then an a15 typed on the kind screen
// (kSintoA15Accepted), then the inputs of the test points in use as the test grid takes them
// (SintoTestValueHeld), headed "測点" i "の". A 0 is a value not entered and is taken.
RecordValues SintoRecordValues(const SintoTool& t);

// The button icons in the data folder.
inline const std::string kSintoPrintIcon = "KelvoPicture/NOTE14.ICO";
inline const std::string kSintoNextIcon = "KelvoPicture/POINT04.ICO";

// The control names.
inline constexpr const char* kSintoMainButton = "Command21";
inline constexpr const char* kSintoBackButtonName = "Command20";
inline constexpr const char* kSintoMenuButtonName = "Command4";
inline constexpr const char* kSintoFirstButtonName = "Command1";
inline constexpr const char* kSintoCalcButtonName = "Command2";
// The K1 region's controls the test kind, the shape and the side infiltration show or hide.
inline const std::vector<std::string> kSintoK1Region = {"Label51", "Label40", "Label3",  "Frame2", "Label5", "Frame5",
                                                        "Label6",  "Frame6",  "Frame8",  "Label45", "Text17", "Label7",
                                                        "Label46", "Label8",  "Text2",   "Label9", "Text3"};

// The print panel's names on this screen.
// The button rule is the screen's own (SintoAmount::applyButtons), which overwrites the panel's.
inline const ToolPrintPanelNames kSintoPrintPanelNames{.resultFrame = "Frame1", .resultOn = "Option1",
    .resultOff = "Option2", .pageFrame = "Frame7", .startBox = "Text1", .fromPageBox = "Text19", .paperFrame = "Frame4",
    .portrait = "Option11", .landscape = "Option12", .previewOn = "Option13", .previewOff = "Option14",
    .backButton = kSintoBackButtonName, .mainButton = kSintoMainButton, .menuButton = kSintoMenuButtonName};

class SintoAmount : public ToolPrintHost {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 7 over
    // the screen; `printers` / `defaultPrinter` fill the print panel's printer list.
    SintoAmount(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
                std::string defaultPrinter = {});

    Model& model() { return m_; }
    bool fromSheet() const;
    // InputCaption from a sheet, else "設計浸透量の計算".
    std::string caption() const;

    // The load: the buttons, the defaults (shape 2, K3 0.9, K4 0.95, K5 1.3, α 1; K1 1 for a model
    // test), the headings, ToolCalcFresh 0, the K1 region and the chosen shape, a typed K2, the
    // print panel. The calculation follows at the first activation.
    void load();
    // The window stands: the calculation, showing what it gets to and telling nothing (a missing
    // input is told when the user calculates or goes on).
    void activated();
    // The first field of the tab order: the trench width or the diameter for a cylinder test, So
    // for a model test.
    std::string firstField() const;

    // The 17 input fields Text2..Text18 (the page boxes Text1 and Text19 are the panel's). A visit
    // that types nothing in a box judges nothing; a refused value typed and left is told, and the
    // focus goes where the user sent it. The typed K2 (Text18) shows blank while it is not typed.
    FieldRows fields();
    // Whether the clogging inputs (So, A, f, L, Ro, T and the typed rate y) are judged: only while
    // K2 is computed from the clogging formula. Not while K2 is typed by hand (the clogging inputs
    // are then 0), nor while the last calculation stopped before it reached K2 and no key or click
    // has been made in a clogging input since (so leaving So, the first field of a model test, for
    // the typed K2 or a button tells nothing; what is typed there, Enter included, is judged).
    bool judgesClogging() const;

    // The options of the K1 region: shape 1 trench (Option3) / 2 cylinder (Option4), side
    // infiltration 1 あり (Option7) / 2 なし (Option8), nearness 1 あり (Option9) / 2 なし (Option10).
    void chooseShape(int shape);
    void chooseSide(int side);
    void chooseNear(int near);
    // Where a mouse click on an option of the K1 region sends the focus ("" none).
    std::string focusAfterClick(const std::string& option) const;

    // "計算実行": the whole calculation; a missing input is told. ToolCalcFresh 1 either way.
    SintoOutcome calculate();
    bool fresh() const { return m_.ToolCalcFresh == 1; }
    // Whether the last calculation stopped at a missing input.
    bool stopped() const { return lastStop_.has_value(); }

    // The buttons Command21 / Command4 as the result printing, PreviewScale and the context set
    // them, and the icon file of Command21 (under the data folder).
    void applyButtons();
    std::string mainIcon() const;

    // The ways out: the navigation button (nothing returned: the screen stays), "前画面", "ﾒﾆｭｰ".
    // "前画面" and "ﾒﾆｭｰ" after an input stored since QD calculate first; a stop (told) withdraws
    // QD, so nothing of earlier inputs is handed on.
    std::optional<Route> leaveMain();
    Route leaveBack();
    Route leaveMenu();
    RouteTarget mainTarget() const;
    RouteTarget backTarget() const;

private:
    // The calculation with its results shown; a stop is told unless `quiet`.
    SintoOutcome runCalculation(bool quiet = false);
    void tell(const SintoOutcome& outcome);
    void showHeadings();
    void showRegion();
    void showResults();
    bool printing() const;
    template <class T>
    FieldCell bind(T& value);

    Model& m_;
    Prompt& prompt_;
    ToolResultRule result_;  // the tools' rule for QD
    std::optional<SintoOutcome> lastStop_;
    // Which results the labels show: after a stop the step that stopped and those after it show
    // nothing until they are computed again.
    bool k1Shown_ = false, k2Shown_ = false, qdShown_ = false;
    // The last calculation stopped before K2, and no clogging input has been typed in since.
    bool k2Unreached_ = false;
    bool menuShown_ = true;
};

}  // namespace kelvo::gui
