// The version window "バージョン情報" (frmVersionInfo): which product mode is active and which
// version of the program runs. The main window shows it modally from its help menu; it changes no
// data. VersionInfo composes its two lines without widgets; VersionWindow is the form.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/version.h"
#include "gui/form.h"

namespace kelvo::gui {

inline const std::string kVersionWindowCaption = "バージョン情報";
// The product lines: one leading blank, three blanks after the mode's name.
inline const std::string kProductLineSecondMode = " KELVO2   横越流式調節池の設計";
inline const std::string kProductLineFirstMode = " KELVO1   雨水流出抑制施設の総合設計";

// The program's version numbers.
struct VersionNumbers {
    int major = kVersionMajor;
    int minor = kVersionMinor;
    int revision = kVersionRevision;
};

// The window's two lines.
class VersionInfo {
public:
    VersionInfo(int16_t productMode, VersionNumbers version) : productMode_(productMode), version_(version) {}

    // kProductLineSecondMode when the product mode is 1 (the second mode), kProductLineFirstMode
    // for any other value.
    std::string productLine() const;
    // The splash window's version line (VersionLine of core/version.h), so both show one text:
    // 2, 0, 5 gives "Version 2.00 [Rev.5]".
    std::string versionLine() const;

private:
    int16_t productMode_;
    VersionNumbers version_;
};

class VersionWindow : public Form {
public:
    // Reads m.ProductMode when built. `prompt`: the form's messages (the window has none of its own).
    VersionWindow(const Model& m, Prompt& prompt, VersionNumbers version = {}, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    VersionInfo info_;
};

}  // namespace kelvo::gui
