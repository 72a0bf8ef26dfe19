// The printer-settings file "Zeze.prn" in the data folder's "SystemData": one CP932 line of ten
// comma-separated fields (printer, font, two carried texts, paper orientation, preview mode,
// preview size, font factor, cover date, duplex), ended by CR LF.
#pragma once

#include <string>

namespace kelvo {

// The message of a failed write of the printer-settings file; the writer's reason follows it.
inline const std::string kPrinterSettingsWriteFailed = "プリンター設定ファイルを保存できませんでした";

struct Model;

// "<dataFolder>/SystemData/Zeze.prn".
std::string PrinterSettingsPath(const std::string& dataFolder);

// Reads the file into the model's printer settings. A missing file reads nothing; a damaged or
// short file sets the fields before the first one that cannot be read, the others keep their
// values. A file with a field outside its range sets nothing: a text longer than 255 bytes, a code
// (orientation, preview mode, preview size, cover date, duplex) other than 0, 1 or 2, or a font
// factor other than 0 outside kFontScale10pt..kFontScale11pt (the factors of the smallest and the
// largest font size). Nothing is told: the settings in memory stand, as for a missing file. Numbers may be written without
// their leading zero (".926"); whole numbers are rounded halves to even.
void PrinterSettingsRead(Model& m, const std::string& dataFolder);

// The printer settings the program starts with: each of PageNumberOn, PageNumberStart,
// PageNumberFromPage, PageNumberStyle, PageNumberPosition, ColorPrint, DuplexMode, PreviewMode and
// PaperOrientation that is 0 becomes 1; a PrinterFontScale of 0 becomes 0.926.
void PrinterSettingsStartDefaults(Model& m);

// Writes the ten settings (creating "SystemData" when missing) through a temporary file. On
// failure returns false and, when `error` is given, sets it to a message for the user; the
// settings in memory are not touched.
bool PrinterSettingsWrite(const Model& m, const std::string& dataFolder, std::string* error);

}  // namespace kelvo
