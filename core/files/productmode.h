// The product-mode file "Vadirododo.$dt" in the data folder's SystemData folder: the product mode
// last chosen in the mode-choice window, one record of one integer ("2" or "1") and CR LF. No tag,
// no version. Only the mode-choice window reads and writes it; the program itself always starts in
// the first product mode.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kelvo {

inline constexpr const char* kProductModeFileName = "Vadirododo.$dt";
inline constexpr const char* kProductModeFolder = "SystemData";

// dataFolder/SystemData/Vadirododo.$dt (the spelling this program writes).
std::filesystem::path ProductModeFilePath(const std::string& dataFolder);

// Reads the stored product mode into `mode`. The file is also found when Windows spelled its name in
// another case. The value is taken as stored, also when it is neither 1 nor 2; a text that is no
// number reads 0, as the old integer input did. A missing, empty or unreadable file, or a number
// beyond the 16-bit range, leaves `mode` unchanged and gives false. Never throws.
bool ReadProductMode(const std::string& dataFolder, int16_t& mode);

// Replaces the file's whole content with `mode` as one record ("2\r\n"), atomically; SystemData is
// created when missing. Returns false when the file could not be written (the old one is then kept).
bool WriteProductMode(const std::string& dataFolder, int16_t mode);

}  // namespace kelvo
