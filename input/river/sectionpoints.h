// The channel section by coordinates of the river conditions screen (frame "河道断面(座標入力)")
// without its widgets: the point grid fc (up to 50 points X, Y of section 1 of the current pond),
// its row commands and erase, the bed slope and roughness fields of the frame, the switch between
// the guide figure and the drawing, and the check of "次画面". The screen's controller
// (input/river/kadojoken.h) owns one and the form shows it; the drawing itself is
// report::DrawCoordinateSection (report/figures/channelsection.h).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/gridcellrule.h"

namespace kelvo::gui {

inline const std::string kSectionPointsClearQuestion = "座標の表をすべて消去します\r\nよろしいですか";
inline const std::string kSectionPointsFull = "座標は50点までです､一行追加できません";
inline const std::string kSectionPointMask = "#####0.000";
inline const std::string kSectionShowCaption = "表示";   // "表示" while the guide is shown
inline const std::string kSectionGuideCaption = "当初";  // while the drawing is shown

class RiverSectionPoints {
public:
    RiverSectionPoints(Model& m, Prompt& prompt);

    // "座標入力" chosen: ChannelSectionShape 3, the point tables given room for 50 points
    // (values and a larger size kept), the guide shown, the cursor on X of point 1.
    void choose();

    // --- the grid (rows 1..50, columns 1 X and 2 Y)
    std::string cellText(int row, int col) const;  // "" for (0, 0) rows after the count
    bool takeFill();                               // the grid must be rewritten from cellText
    std::pair<int, int> currentCell() const;       // where the cursor goes after a command
    void touched(int row);
    GridCellRule rule(int row, int col) const;     // kSectionXRange, kSectionYRange
    // Commits a typed value: stored, the count derived again, the drawing redrawn when it is
    // shown; returns the text the cell shows.
    std::string storeCell(int row, int col, const std::string& text);
    // Where Enter moves from (row, col): X → Y of the row, Y → X of the next row (row 50 → row 1).
    static std::pair<int, int> enterMove(int row, int col);
    // The edit menu: a cut clears the one value of (row, col), a paste stores `text` as a commit
    // does; then cellsChanged derives the count again and redraws.
    void clearCell(int row, int col);
    void pasteCell(int row, int col, const std::string& text);
    void cellsChanged();

    // --- commands
    void insertRow();  // "一行追加" at the touched row, within the points; refused at 50
    void deleteRow();  // "一行削除" at the touched row, within the points
    void erase();      // "数値消去": asks kSectionPointsClearQuestion first; the count becomes 0
    void toggleDrawing();  // "表示" / "当初"

    // --- the drawing box and the guide (Frame12 / Picture1)
    bool drawingShown() const;
    std::string drawCaption() const;  // the caption of "表示"
    // Points 1..count as (X, Y); the form draws them when drawingShown() and takeRedraw().
    std::vector<std::pair<float, float>> points() const;
    bool takeRedraw();

    // The fields Text33 (bed slope) and Text34 (roughness) of the frame.
    FieldRows fields();

    // The count: the last point 1..50 whose X or Y is above 0 (0 when none), stored.
    int recount();
    // The check of "次画面" for the coordinate form: the message and the control to focus, or
    // nothing when the section passes (3..50 points, X never turning back, slope and roughness).
    std::optional<std::pair<std::string, std::string>> refusal();

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    float x(int k) const;  // X and Y of point k of the screen's section (0 outside the table)
    float y(int k) const;
    void room();  // the point tables hold at least 50 points (values and a larger size kept)
    void setPoint(int k, float xv, float yv);
    int count() const;  // the stored count, within 0..50
    int row() const;    // the row the commands act on: the touched row, else row 1
    void changed();     // after a row command or the erase
    bool store(int row, int col, const std::string& text);

    Model& m_;
    Prompt& prompt_;
    int picked_ = 0;  // row last touched in this showing; 0: none
    bool fill_ = false;
    bool redraw_ = false;
    bool drawing_ = false;  // the drawing box is visible (else the guide) in this showing
    std::pair<int, int> cell_{1, 1};
};

}  // namespace kelvo::gui
