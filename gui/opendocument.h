// OpenDocument: shows a document (a manual, an exported file) in the desktop's default program
// for its type. The path is handed to the desktop as a file URL; no shell command is built.
#pragma once

#include <string>

namespace kelvo::gui {

// Opens the file at `path` (UTF-8) with the default program. False when the file does not exist
// (the caller shows its own "not found" message) or when the desktop could not start a program.
bool OpenDocument(const std::string& path);

// The desktop's program registered for PDF files (its desktop entry, as "xdg-mime query default
// application/pdf" names it); empty when none is registered or the query cannot run.
std::string FindPdfViewer();

}  // namespace kelvo::gui
