// The printer settings outside the preview window (see zpriset.h).
#include "printframe/zpriset.h"

#include <algorithm>

#include "core/files/printersettings.h"
#include "core/format/formatr.h"
#include "printframe/kprinter.h"

namespace kelvo::gui {

namespace {

// One width serves both as the typing limit of the page boxes and as the column PageText aligns
// into, so a change here moves both.
constexpr int kPageBoxChars = 5;

// Zero stands for a setting never made; other values, even out-of-range ones, pass through
// unchanged.
void OneWhenZero(int16_t& v)
{
    if (v == 0) v = 1;
}
// Everything except 1 ends as 2, so a stray 0 or 7 reads as the second option.
int16_t OneOrTwo(int v) { return static_cast<int16_t>(v == 1 ? 1 : 2); }

NumericRule PageRule(const std::string& refused)
{
    NumericRule rule("###0");
    rule.setTypingLimit(kPageBoxChars);
    rule.refuseUnless([](double v) { return v > 0; }, refused);
    return rule;
}

// The comparison is exact and the first match wins, so of two equal entries the later one is never
// reported.
int PositionOf(const std::vector<std::string>& list, const std::string& entry)
{
    const auto it = std::find(list.begin(), list.end(), entry);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The font list's entry for PrinterFontName (the first when it names neither font), as every
// filler selects it.
void SelectFont(Model& m)
{
    // An unknown name gives -1, which max lifts to 0: the first font is taken and its name
    // overwrites the unknown one. PrinterFontIndex counts from 1, so the second font has position
    // 1 and index 2.
    const int position = std::max(0, PositionOf(kPrinterFontList, m.PrinterFontName));
    m.PrinterFontIndex = static_cast<int16_t>(position + 1);
    m.PrinterFontName = kPrinterFontList[static_cast<std::size_t>(position)];
}

std::string PageText(int16_t value, const char* mask) { return RightAlignText(FormatR(value, mask), kPageBoxChars); }

// Steps shared by both panels: the file, the printer and the font.
PrintPanelState FillLists(Model& m, const std::vector<std::string>& printers, const std::string& defaultPrinter)
{
    // The file is read first because the printer and font lines below work on what it leaves in
    // the model.
    PrinterSettingsReadChecked(m);
    m.SystemPrinterName = m.PrinterDeviceName.empty() ? defaultPrinter : m.PrinterDeviceName;
    PrintPanelState s;
    s.printers = printers;
    s.printerPosition = PositionOf(printers, m.SystemPrinterName);
    // A stored printer that is not installed keeps its name in PrinterDeviceName although the list
    // shows no selection.
    if (s.printerPosition >= 0) m.PrinterDeviceName = m.SystemPrinterName;
    s.fonts = kPrinterFontList;
    SelectFont(m);
    s.fontPosition = m.PrinterFontIndex - 1;
    return s;
}

}  // namespace

// The model and prompt are held by reference and must outlive the controller; the printer list is
// its own.
ZPriSetController::ZPriSetController(Model& m, Prompt& prompt, std::vector<std::string> printers)
    : m_(m), prompt_(prompt), printers_(std::move(printers))
{
}

void ZPriSetController::open()
{
    // The list holds addresses, so the loop changes the model's own members. It runs before the
    // file is read, so a value taken from the file is not overwritten by these ones.
    for (int16_t* v : {&m_.PageNumberOn, &m_.PageNumberStart, &m_.PageNumberFromPage, &m_.PageNumberStyle,
                       &m_.PageNumberPosition, &m_.ColorPrint, &m_.DuplexMode, &m_.PreviewMode, &m_.PaperOrientation})
        OneWhenZero(*v);
    m_.PreviewScale = 1;
    PrinterSettingsReadChecked(m_);

    m_.SystemPrinterName = m_.PrinterDeviceName;
    // No system default is passed in here, unlike the panel fillers: without a stored name the
    // first non-empty entry of the list is taken, and with an empty list the name stays empty.
    if (m_.SystemPrinterName.empty())
        for (const std::string& p : printers_)
            if (!p.empty()) {
                m_.SystemPrinterName = p;
                break;
            }
    if (const int p = PositionOf(printers_, m_.SystemPrinterName); p >= 0) choosePrinter(p);

    SelectFont(m_);
    const float scale = m_.PrinterFontScale;
    // Only an exact match counts. Any other factor, 0 included, is replaced by the 10.5 point one
    // here already, without waiting for "OK".
    if (scale == kFontScale10pt) m_.PrinterFontSizeChoice = 1;
    else if (scale == kFontScale11pt) m_.PrinterFontSizeChoice = 3;
    else {
        m_.PrinterFontScale = kFontScale105pt;
        m_.PrinterFontSizeChoice = 2;
    }

    // Selecting each option runs its click: every setting ends as its option shows.
    choosePageNumbers(m_.PageNumberOn);
    chooseColour(m_.ColorPrint);
    // chooseDuplex turns any value but 2 into 1, so the test here decides the odd ones: a stored 3
    // is passed as 2 and ends as 2, where passing it directly would give 1.
    chooseDuplex(m_.DuplexMode == 1 ? 1 : 2);
    // This must come before choosePreviewSize, which reads PreviewMode: with mode 2 the scale
    // becomes 2 here and stays 2 there.
    choosePreview(m_.PreviewMode);
    chooseOrientation(m_.PaperOrientation);
    choosePreviewSize(m_.PreviewScale);
}

void ZPriSetController::choosePrinter(int position)
{
    // A position outside the list, such as the -1 of a combo box without a selection, leaves the
    // setting as it was.
    if (position < 0 || position >= static_cast<int>(printers_.size())) return;
    m_.PrinterDeviceName = printers_[static_cast<std::size_t>(position)];
}

void ZPriSetController::chooseFont(int position)
{
    if (position < 0 || position >= static_cast<int>(kPrinterFontList.size())) return;
    // Name and index change together: fontPosition reads the index, while SelectFont finds the
    // entry again by name.
    m_.PrinterFontName = kPrinterFontList[static_cast<std::size_t>(position)];
    m_.PrinterFontIndex = static_cast<int16_t>(position + 1);
}

void ZPriSetController::chooseFontSize(int position)
{
    // Only the choice is stored; PrinterFontScale follows in ok().
    if (position >= 0 && position < 3) m_.PrinterFontSizeChoice = static_cast<float>(position + 1);
}

// There is no range check: -1 stores 0, which stylePosition maps back to -1, no entry.
void ZPriSetController::chooseNumberStyle(int position) { m_.PageNumberStyle = static_cast<int16_t>(position + 1); }

void ZPriSetController::chooseNumberPosition(int position)
{
    m_.PageNumberPosition = static_cast<int16_t>(position + 1);
}

void ZPriSetController::choosePageNumbers(int on) { m_.PageNumberOn = OneOrTwo(on); }
void ZPriSetController::chooseColour(int colour) { m_.ColorPrint = OneOrTwo(colour); }
// The numbering runs opposite to the other options: 2 is on, and anything else falls back to 1,
// off.
void ZPriSetController::chooseDuplex(int duplex) { m_.DuplexMode = static_cast<int16_t>(duplex == 2 ? 2 : 1); }
void ZPriSetController::chooseOrientation(int paper) { m_.PaperOrientation = OneOrTwo(paper); }

void ZPriSetController::choosePreview(int mode)
{
    m_.PreviewMode = OneOrTwo(mode);
    // Switching the preview on again does not bring back scale 1; that takes a new
    // choosePreviewSize call.
    if (m_.PreviewMode == 2) m_.PreviewScale = 2;
}

void ZPriSetController::choosePreviewSize(int scale)
{
    m_.PreviewScale = static_cast<int16_t>(scale == 1 && m_.PreviewMode != 2 ? 1 : 2);
}

int ZPriSetController::printerPosition() const { return PositionOf(printers_, m_.PrinterDeviceName); }

FieldRows ZPriSetController::fields()
{
    FieldRows rows;
    // The row and Enter targets are control names from the form's table, so a control renamed
    // there must be renamed here too.
    rows.push_back(FieldRow("Text3", PageRule(kPageStartRefused), BindValue(m_.PageNumberStart))
                       .enterTo("Text4")
                       .refocusOnRefusal(false));
    rows.push_back(FieldRow("Text4", PageRule(kPageFromRefused), BindValue(m_.PageNumberFromPage))
                       .enterTo("Combo4")
                       .refocusOnRefusal(false));
    return rows;
}

bool ZPriSetController::ok()
{
    // The factor is set before the write so that the file receives it; a choice outside 1 to 3
    // leaves the old factor. If the write fails, the new factor still stays in the model.
    const int choice = static_cast<int>(m_.PrinterFontSizeChoice);
    if (choice == 1) m_.PrinterFontScale = kFontScale10pt;
    else if (choice == 2) m_.PrinterFontScale = kFontScale105pt;
    else if (choice == 3) m_.PrinterFontScale = kFontScale11pt;
    std::string error;
    if (PrinterSettingsWrite(m_, m_.DataFolder, &error)) return true;
    prompt_.message(kPrinterSettingsWriteFailed + "\r\n" + error);
    return false;
}

PrintPanelState PrintSettingsLoad(Model& m, const std::vector<std::string>& printers, const std::string& defaultPrinter)
{
    for (int16_t* v : {&m.PageNumberOn, &m.PageNumberStart, &m.PageNumberFromPage, &m.PreviewMode, &m.PaperOrientation})
        OneWhenZero(*v);
    // Unset colour means off here, whereas the window's open() turns the same 0 into 1.
    if (m.ColorPrint == 0) m.ColorPrint = 2;
    PrintPanelState s = FillLists(m, printers, defaultPrinter);
    s.pageNumbersOn = m.PageNumberOn == 1;
    // With page numbers off both texts stay empty, though the model keeps its numbers.
    if (s.pageNumbersOn) {
        s.startText = PageText(m.PageNumberStart, "#0");
        s.fromPageText = PageText(m.PageNumberFromPage, "#0");
    }
    // Any value but 1 shows as landscape, and likewise below as no preview; the model's value
    // itself is not altered.
    s.portrait = m.PaperOrientation == 1;
    s.preview = m.PreviewMode == 1;
    return s;
}

PrintPanelState PrintSettingsLoad2(Model& m, const std::vector<std::string>& printers, const std::string& defaultPrinter)
{
    if (m.ResultPrintOn == 0) m.ResultPrintOn = 1;
    // Only the lists and resultsPrinted are filled; the page-number, orientation and preview
    // members keep the defaults of PrintPanelState and say nothing about the model.
    PrintPanelState s = FillLists(m, printers, defaultPrinter);
    s.resultsPrinted = m.ResultPrintOn == 1;
    return s;
}

}  // namespace kelvo::gui
