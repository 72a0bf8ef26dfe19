// The detailed outlet and infiltration facility sheet (horyusisetuSinto) without widgets: the outlet
// sheet of a single-tank pond while the infiltration guideline is in use. It loads the pond's
// facilities, keeps the grid's texts and colours, follows the grid's current row on the
// individual-input sheet (row, kind, faces, additional head, sketch scale), runs the counts, the
// assumed sections, the kind and face choices, the row commands, cut and paste, and every way of
// leaving with its check. What each control shows is kept in a ScreenState by the controls' old
// names. The rules themselves are in input/detailedoutlet/horyusisetusintogrid.h; the boxes of the
// individual-input sheet are declared by input/detailedoutlet/sheetfields.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/gridclipboard.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "input/detailedoutlet/horyusisetusintogrid.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui {

// The window's client area (twips).
inline constexpr int kSintoSheetWidth = 15300, kSintoSheetHeight = 9720;

// Colours of the grid (RGB as 0xRRGGBB): the row on the individual-input sheet and the headings of
// the columns its kind needs.
inline constexpr int kSintoRowMark = 0xD7F1B0;     // RGB(215, 241, 176)
inline constexpr int kSintoRequired = 0x00FF00;    // RGB(0, 255, 0)

// The frame of fields of each kind 0..12 and its caption.
struct SintoKindFrame {
    const char* name;
    const char* caption;
};
const std::array<SintoKindFrame, kSintoKindCount>& SintoKindFrames();

// The rectangular orifice's C1 caption (Label61): the 三重県 codes under that flow formula, else the
// coefficient's usual value.
inline constexpr std::string_view kSintoC1MieCaption = "C1(C1=9又はC1=9.9)";
inline constexpr std::string_view kSintoC1Caption = "オリフィスの流量係数(C1)                一般にC1=0.6";
// The 三重県 frame (Frame1) and the C1 caption (Label61) of an individual-input sheet showing a
// facility of kind `kind`: for a rectangular orifice the frame is shown only under the 三重県 flow
// formula (MieFlowFormula 1) and the caption follows it; any other kind leaves both as they are.
void ShowSintoMieFrame(ScreenState& state, const Model& m, int kind);

// A cell of the grid (grid rows and columns, headings included).
struct SintoCell {
    int row = 0;
    int col = 0;
    bool operator==(const SintoCell&) const = default;
};

using SintoGridTexts = std::array<std::array<std::string, kSintoGridCols>, kSintoGridRows>;

class DetailedOutletSheet {
public:
    DetailedOutletSheet(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const Model& model() const { return m_; }

    // --- Load ---
    void load();

    // --- What the controls show ---
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    bool lateral() const { return lateral_; }
    int sheetRowNo() const { return rowNo_; }  // SheetRowNo
    int sheetSlot() const { return slot_; }    // SheetSlot
    int kindIndex() const { return kindIndex_; }  // SheetKindIndex
    int scale() const { return scale_; }        // MultiplierValue 1..3
    bool sheetOpen() const { return state_.shown("Frame3"); }
    int scrollMax() const { return n() + 1; }  // VScroll1's range is 1..scrollMax()
    // The entries of Combo3 (" 1".."10"), Combo1 (" 1".." 5"), Combo2 (the kinds offered), Combo4.
    std::vector<std::string> countItems() const;
    std::vector<std::string> sectionItems() const;
    std::vector<std::string> kindItems() const { return SintoKindItems(m_); }
    std::vector<std::string> scaleItems() const { return {"1倍", "2倍", "3倍"}; }
    // The entry of Combo2 the sheet's kind stands at; −1 when the list does not offer it.
    int kindComboIndex() const;
    // The drop-down list of grid column 3 and of column 33 ("|a|b|...").
    std::string kindColumnList() const;
    std::string faceColumnList() const;
    // The grid's texts (headings and row numbers included).
    const SintoGridTexts& grid() const { return grid_; }
    // The kind whose headings are green (the kind of the row on the sheet), −1 for none.
    int headingKind() const;
    // Whether the grid must be written again from grid(), once.
    bool takeGridRefresh();
    std::optional<SintoCell> takeCursor();
    std::string takeFocus();
    // What the sketch area shows for the kind on the sheet: the facility's caption.
    std::string sketchCaption() const;
    // Printerprint's page: the one-page document of the row's kind at the scale chosen, on `canvas`.
    void drawSheetPage(report::PageCanvas& canvas);
    // The page 頁コピー copies: for an infiltration kind its printed page (PrintSheetPaperPage), which
    // keeps inside the margins at its own scale; for another kind the sheet's page.
    void drawPrintedPage(report::PageCanvas& canvas);
    const std::string& faultList() const { return faultList_; }

    // --- Grid events (grid rows and columns) ---
    // A click on grid row `row` (the individual-input sheet opens and follows it).
    void gridClicked(int row);
    // A key on the grid at `row`; Enter moves the cursor on from `col`.
    void gridKey(int row, int col, int keyCode);
    bool cellEditable(int row, int col) const;
    // The after-edit of cell (row, col): stores `text` and returns what the cell shows.
    std::string commitCell(int row, int col, const std::string& text);
    // The rule of a typed value of grid cell (row, col) (SintoCellRule of its sheet row).
    std::optional<GridCellRule> cellRule(int row, int col) const { return SintoCellRule(m_, row - 2, col); }

    // --- Combos, sections, scroll bar, options ---
    void chooseFacilityCount(int index);  // Combo3
    void chooseSectionCount(int index);   // Combo1
    void chooseKind(int index);           // Combo2
    void chooseScale(int index);          // Combo4
    void chooseSection(int n);            // Label7..Label11
    void scrolled(int value);             // VScroll1
    void chooseOutlets(bool present);     // Option1 / Option2
    void chooseFace(int code);            // Option3..Option7
    // Option31 / Option32: CircularOrificeCalc 1 / 2, asked first when another pond has a circular
    // orifice (No keeps the mode).
    void chooseCircularMode(int mode);
    void chooseAddHead(bool on);          // Check1
    void showSheet(bool open);            // Command7 / Command6

    // --- Row commands, clipboard ---
    void insertRow();
    void deleteRow();
    void clearValues();
    bool cellWritable(int row, int col) const { return cellEditable(row, col); }
    void cutCell(int row, int col);
    // A paste of `text` at grid cell (row, col) (the top-left of the selection); refused whole
    // silently when the block does not fit (the grid is then written again from the model).
    void paste(const std::string& text, int row, int col);
    // After a cut: the sheet follows the cursor row and the grid is redrawn.
    void cutDone(int cursorRow);

    // The row redisplay of the row on the sheet (Hyoji 2), for the fields' stores.
    void redisplayRow();

    // --- Buttons ---
    std::optional<Route> next();
    Route back() const;
    Route first() const;
    Route menu() const;
    Route inletTool();
    Route sintoTool();

private:
    int n() const { return SintoFacilityCount(m_); }
    void hyoji(bool all);
    void drawRow(int rowNo);
    void printerprint();
    void syncRow(int rowNo);
    void headings();
    void sectionLabels();
    void colourSections();
    void faceOptions(int kind);
    void setRow(int rowNo);

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    SintoGridTexts grid_;
    bool lateral_ = false;
    int rowNo_ = 1;
    int slot_ = 1;
    int kindIndex_ = 1;
    int scale_ = 1;
    std::string faultList_;
    bool gridDirty_ = false;
    std::optional<SintoCell> cursor_;
    std::string focus_;
};

}  // namespace kelvo::gui
