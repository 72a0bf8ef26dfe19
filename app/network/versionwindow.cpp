// The version window (see versionwindow.h).
#include "app/network/versionwindow.h"

#include <QLabel>

#include "core/model/runvalues.h"
#include "gui/linecontrol.h"
#include "gui/programicon.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// The form's client area and its controls (twips).
constexpr int kClientWidth = 6690, kClientHeight = 3390;
constexpr int kIconSide = 480;  // the 32-pixel icon
// The rule is inset equally on both sides: 120 + 6450 = 6570, which leaves 120 of the client width
// of 6690 at the right.
constexpr int kRuleTop = 2520, kRuleLeft = 120, kRuleLength = 6450;

// The names are the keys by which the constructor and refresh() reach the controls, so a name
// changed here must change there too. The image and both labels start without content.
constexpr ControlRow kControls[] = {
    {"Image1", ControlKind::Image, "", {240, 240, kIconSide, kIconSide}},
    {"lblTitle", ControlKind::Label, "", {870, 300, 5565, 285}},
    {"lblVersion", ControlKind::Label, "", {1410, 690, 4335, 345}},
    // the etched rule above the button: a dark line with a light one under it
    {"Line1", ControlKind::Line, "", {kRuleLeft, kRuleTop, kRuleLength, 0}},
    {"Line2", ControlKind::Line, "", {kRuleLeft, kRuleTop + Twips::kPerPixel, kRuleLength, 0}},
    {"Command1", ControlKind::CommandButton, "OK", {5280, 2730, 1250, 450}, "", kAllLayouts, 0},
};

}  // namespace

std::string VersionInfo::productLine() const
{
    return productMode_ == kProductLateral ? kProductLineSecondMode : kProductLineFirstMode;
}

std::string VersionInfo::versionLine() const
{
    return VersionLine(version_.major, version_.minor, version_.revision);
}

// info_ copies the product mode, so a later change of the model does not reach an open window.
VersionWindow::VersionWindow(const Model& m, Prompt& prompt, VersionNumbers version, QWidget* parent)
    : Form(prompt, parent), info_(m.ProductMode, version)
{
    setObjectName(QStringLiteral("frmVersionInfo"));
    setWindowTitle(QString::fromStdString(kVersionWindowCaption));
    const QIcon icon = ProgramIcon();
    setWindowIcon(icon);
    // The controls of the table have to exist before they are looked up by name below.
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);
    // The pixmap size is derived from the label's own side, 480 twips or 32 pixels, so picture and
    // label agree.
    control<QLabel>("Image1").setPixmap(icon.pixmap(Twips::ToPixels(kIconSide)));
    control<LineControl>("Line1").setColour(palette().color(QPalette::Dark));
    control<LineControl>("Line2").setColour(palette().color(QPalette::Light));

    onClick("Command1", [this] { accept(); });

    refreshForm();
    centre();
}

// The only place that gives the two labels their text.
void VersionWindow::refresh()
{
    setCaption("lblTitle", info_.productLine());
    setCaption("lblVersion", info_.versionLine());
}

}  // namespace kelvo::gui
