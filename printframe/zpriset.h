// The printer settings outside the preview window: the rules of the printer-settings window
// "プリンターの設定" (ZPriSet) and the fillers of the tools' print panels. No widgets here: the
// window is ZPriSetForm (printframe/zprisetform.h), shown by ShowPrinterSettings.
//
// Every choice changes its setting at once; only "OK" turns the font-size choice into the font
// factor and writes the printer-settings file. Closing the window otherwise keeps the choices for
// the run and writes nothing.
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

inline const std::string kPriSetCaption = "プリンターの設定";
// The entries of the lists.
inline const std::vector<std::string> kPrinterFontList = {"ＭＳ ゴシック", "ＭＳ 明朝"};
inline const std::vector<std::string> kFontSizeEntries = {"ポイント１０", "ポイント１０．５", "ポイント１１"};
inline const std::vector<std::string> kPageNumberStyles = {"  ?", " -?-", " (?)"};
inline const std::vector<std::string> kPageNumberPositions = {"右下", "中央下", "左下"};
inline const std::string kPageStartRefused = "ﾍﾟｰｼﾞ開始番号は\r\n0より大きい正の数値を入力のこと";
inline const std::string kPageFromRefused = "開始ﾍﾟｰｼﾞは\r\n0より大きい正の数値を入力のこと";

class ZPriSetController {
public:
    // `printers`: the installed printers' device names in the system's order.
    ZPriSetController(Model& m, Prompt& prompt, std::vector<std::string> printers);

    Model& model() { return m_; }
    const std::vector<std::string>& printers() const { return printers_; }

    // The window's load: the unset settings become 1 (PreviewScale 1), the file is read, the
    // printer, font and size entries are chosen, and every option is selected from its setting,
    // so that each ends 1 or 2.
    void open();

    // The lists (entry positions from 0).
    void choosePrinter(int position);     // PrinterDeviceName
    void chooseFont(int position);        // PrinterFontName, PrinterFontIndex
    void chooseFontSize(int position);    // PrinterFontSizeChoice 1..3
    void chooseNumberStyle(int position);     // PageNumberStyle 1..3: "  ?", " -?-", " (?)"
    void chooseNumberPosition(int position);  // PageNumberPosition 1..3: 右下, 中央下, 左下
    // The options, by the value they stand for.
    void choosePageNumbers(int on);       // PageNumberOn 1 有, 2 無
    void chooseColour(int colour);        // ColorPrint 1 有, 2 無
    void chooseDuplex(int duplex);        // DuplexMode 2 有, 1 無
    void chooseOrientation(int paper);    // PaperOrientation 1 縦, 2 横
    void choosePreview(int mode);         // PreviewMode 1 有; 2 無 (also PreviewScale 2)
    void choosePreviewSize(int scale);    // PreviewScale 1 大 (2 when PreviewMode is 2), 2 小

    // The entry each list shows; -1 for none.
    int printerPosition() const;
    int fontPosition() const { return m_.PrinterFontIndex - 1; }
    int fontSizePosition() const { return static_cast<int>(m_.PrinterFontSizeChoice) - 1; }
    int stylePosition() const { return m_.PageNumberStyle >= 1 && m_.PageNumberStyle <= 3 ? m_.PageNumberStyle - 1 : -1; }
    int positionPosition() const
    {
        return m_.PageNumberPosition >= 1 && m_.PageNumberPosition <= 3 ? m_.PageNumberPosition - 1 : -1;
    }

    // The page boxes: Text3 PageNumberStart, Text4 PageNumberFromPage ("###0", five characters,
    // above 0 or kPageStartRefused / kPageFromRefused; the focus goes where the user sent it after
    // a refusal); Enter moves from Text3 to Text4 and on to Combo4.
    FieldRows fields();

    // "OK": the font factor of the size chosen, then the file is written. False (with the
    // message of the failed write) when it could not be written: the window stays open.
    bool ok();

private:
    Model& m_;
    Prompt& prompt_;
    std::vector<std::string> printers_;
};

// What a tool's print panel shows after its filler ran; the filler has set the model's settings
// as the panel's own click handlers would.
struct PrintPanelState {
    std::vector<std::string> printers;       // the printer list
    int printerPosition = -1;                // the entry selected (-1 none)
    std::vector<std::string> fonts;          // the font list
    int fontPosition = -1;
    bool pageNumbersOn = false;              // "有" selected (the two frames shown), else "無"
    std::string startText, fromPageText;     // the texts of the start-number and start-page boxes
    bool portrait = true;                    // "縦" selected, else "横"
    bool preview = true;                     // preview "有" selected, else "無"
    bool resultsPrinted = true;              // PrintSettingsLoad2: "計算結果の印刷" "有", else "無"
};

// The print panel of the stand-alone tools: unset page-number settings, preview and orientation
// become 1, an unset ColorPrint 2; the file is read; the printer is PrinterDeviceName or else
// `defaultPrinter`; the font as in the window; the page numbers with the mask "#0".
PrintPanelState PrintSettingsLoad(Model& m, const std::vector<std::string>& printers, const std::string& defaultPrinter);

// The shorter panel of the design infiltration: an unset ResultPrintOn becomes 1; the file is read;
// the printer and font lists as in PrintSettingsLoad; "有" or "無" from ResultPrintOn.
PrintPanelState PrintSettingsLoad2(Model& m, const std::vector<std::string>& printers, const std::string& defaultPrinter);

}  // namespace kelvo::gui
