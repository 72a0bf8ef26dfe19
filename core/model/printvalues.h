// The print frame's shared values: the page geometry and print state that the page set-up, the
// report pages and the drawing primitives share, and the printer settings (the part kept in the
// printer-settings file and the part kept for the run).
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

// PaperOrientation.
inline constexpr int16_t kPaperPortrait = 1;   // A4 縦
inline constexpr int16_t kPaperLandscape = 2;  // A4 横
// SectionStartPage of a report section that recorded no page.
inline constexpr int16_t kNoSectionPage = 0;

// PrinterFontScale: the font factors of the three printer font sizes.
inline constexpr float kFontScale10pt = 0.88175f;
inline constexpr float kFontScale105pt = 0.926f;
inline constexpr float kFontScale11pt = 0.97f;

struct PrintValues {
    // --- page geometry and print state (all lengths in millimetres)
    float MarginTopMm = 0, MarginBottomMm = 0, MarginLeftMm = 0, MarginRightMm = 0;  // page margins of the job
    float PrintLeftMm = 0;     // left edge of the printable area
    float PrintTopMm = 0;      // top edge of the printable area
    float PrintRightMm = 0;    // right edge: page width less the right margin
    float PrintBottomMm = 0;   // bottom edge: page height less the bottom margin
    float PrintWidthMm = 0;    // printable width of the table pages: 160 portrait, 245 landscape
    int16_t LinesPerPage = 0;  // text lines on a page: 48 portrait, 31 landscape
    int16_t CharsPerLine = 0;  // characters on a text line: 37 portrait, 61 landscape
    int16_t PrintLineNo = 0;   // current text line; line n has its bottom at PrintTopMm + 5 n
    int16_t PrintBlockLines = 0;  // lines the next block needs: a page breaks first when LinesPerPage < PrintLineNo + PrintBlockLines
    std::string PrintText;     // the text being printed
    float PrintPosX = 0, PrintPosY = 0;  // running position of a formula line
    int16_t PrintUnderline = 0;          // 1: the next unit text is underlined
    int16_t PrintTextAngleMode = 0;      // 0 horizontal, 1 vertical (-900), 2 the free angle PrintTextAngle
    float PrintTextAngle = 0;            // free text angle (tenths of a degree)
    float PrnFittedHeight = 0;           // character height the last shrink-to-fit ended with (mm)
    float PageCounter = 0;               // running page number of the job
    float PrintScaleX = 12.7f, PrintScaleY = 14.6f;  // layout units of the figure symbols
    float SectionFigureScale = 0;        // mm of paper per m of the channel-section figures (0 before the first)
    float SectionFigureNextX = 0;        // x (mm) where a further channel-section figure may stand
    float MmPerTwip = 10.0f / 567.0f;
    int16_t SectionIndex = 0;            // item whose first page the next page-number call records (0 none)
    FixedTable<int16_t, 1> SectionStartPage{{10}};  // first page of each report item 1..10 (0 none)
    int16_t HeadingNumber = 0;           // running number of the numbered headings
    // node points of the evaluation diagram (mm), which PrintEvaluationDiagram fills for the
    // network it draws and PrintEvaluationValues reads: x by (column 0..10, point 0..20), y by
    // (stage 0..9, point 0..20); x depends on the column alone, y on the stage alone
    VbArray<float, 2> EvalPointX;
    VbArray<float, 2> EvalPointY;

    // --- printer settings (fields 1..10 of the printer-settings file, then those of the run)
    std::string PrinterDeviceName;       // chosen printer ("" none)
    std::string PrinterFontName;         // "ＭＳ ゴシック" or "ＭＳ 明朝"
    std::string PrintSettingsField3, PrintSettingsField4;  // carried unchanged
    int16_t PaperOrientation = 0;        // 1 A4 portrait, 2 A4 landscape (0 not yet set)
    int16_t PreviewMode = 0;             // 1 render into the preview, 2 print without preview
    float PrinterFontScale = 0;          // 0.88175, 0.926 or 0.97 (0 not yet set)
    int16_t CoverDateFlag = 0;           // 1 cover pages print today's date, 2 no date
    std::string CoverDateText;           // the date a cover prints, as the system's short date "yyyy/mm/dd"; "" = today's
    int16_t DuplexMode = 0;              // 1 one-sided, 2 two-sided
    int16_t PageNumberOn = 0;            // 1 page numbers printed, 2 not
    int16_t ColorPrint = 0;              // 1 colour, 2 black and white
    std::string SystemPrinterName;       // the printer to select in a printer list
    int16_t PrinterFontIndex = 0;        // 1-based position of PrinterFontName in the font list
    float PrinterFontSizeChoice = 0;     // 1, 2 or 3: the font-size entry chosen
};

}  // namespace kelvo
