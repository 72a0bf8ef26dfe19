// The main window's framing texts and its layout reset: the window caption with the marks of the
// special standards in force (TOKUSHU), the data-file label with the program version that wrote
// the data (MenuFnameS) and the pond-network layout back to one stage with one pond (SETBACK).
// Plain functions on the model: the main window shows what they return.
#pragma once

#include <string>

#include "core/model/model.h"

namespace kelvo::gui {

// --- Texts of the caption ------------------------------------------------------------------------

inline const std::string kCaptionNetworkMenu = "雨水流出抑制計算及び総合評価メニュー";  // first product mode
inline const std::string kCaptionLateralMenu = "横越流式調節池の設計メニュー";          // second product mode
inline const std::string kCaptionMarksGap = "   ";                                    // between the title and its marks
inline const std::string kMarkHandHydro = "●ﾊｲﾄﾞﾛ自動(無)   ";
inline const std::string kMarkSpecialHead = "特殊基準：";
inline const std::string kMarkSakakino = "★榊野市";
inline const std::string kMarkMie = "★三重県";
inline const std::string kMarkNagano = "★長野県";
inline const std::string kMarkKinki = "★近畿地方整備局";
inline const std::string kMarkSapporo = "★札幌市";
inline const std::string kMarkModifiedRrl = "★修正RRL";
inline const std::string kMarkKumamotoPeakCut = "★熊本県ﾋﾟｰｸｶｯﾄ";
inline const std::string kMarkKanben = "☆簡便法(静岡県)";

// --- Texts of the data-file label ------------------------------------------------------------------

inline const std::string kFileLabelVersionHead = "(Ver";
inline const std::string kFileLabelVersionTail = ")";

// The diagram slot of a stage's first pond, the middle of the row.
inline constexpr int kMiddleSlot = 5;

// TOKUSHU: the main window's caption. The product mode's menu title; when some mark applies, three
// blanks and the marks in their fixed order: "●ﾊｲﾄﾞﾛ自動(無)   " for hand-given hydrographs
// (AutoHydroCalc 2), "特殊基準：" before the marks of OrificeRaiseRule, the Mie settings,
// FormulaForm 1 and RunoffMethod 1 (that head alone marks nothing), then "★榊野市", "★三重県"
// (once for either Mie setting), "★長野県", "★近畿地方整備局", "★札幌市", "★修正RRL",
// "★熊本県ﾋﾟｰｸｶｯﾄ", "☆簡便法(静岡県)".
std::string MainWindowCaption(const Model& m);

// The program version that wrote data of version `v` (single precision, compared with single
// constants), as its shortest decimal text: first mode "2", "2.5", "3", "3.5", "4", "5", "6";
// second mode (secondMode) v itself up to 1.1, v - 1.5 below 3, then "2.5", "3", "4". Versions from
// 7 on (which no reader accepts) give the last row's number.
std::string ProgramVersionOfData(float v, bool secondMode);

// The data-file label for the model: ProjectFileTitle, followed by "(Ver" N ")" with N the program
// version of the current pond's DataVersion; the title alone when that version is 0 or no pond is
// current.
std::string ProjectFileLabelFor(const Model& m);

// MenuFnameS: sets ProjectFileLabel to ProjectFileLabelFor(m). It redraws no frame caption.
void MenuFnameS(Model& m);

// After a pond's input chain (whose menu, save and read name the pond's file as the one in use): a
// project with a file of its own names that file again (ProjectFolder, ProjectFileTitle), so that
// the main window's label stays the project's. Nothing for a project without its own file.
void NameProjectFileInUse(Model& m);


}  // namespace kelvo::gui
