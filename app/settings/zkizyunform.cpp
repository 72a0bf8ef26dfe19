// The special-standard defaults screens of both product modes (see zkizyunform.h).
#include "app/settings/zkizyunform.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <span>
#include <string>
#include <vector>

#include "app/settings/settingstexts.h"
#include "gui/fonts.h"
#include "gui/optiongroup.h"
#include "gui/programicon.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// One column of frames (twips), each as wide as the peak-cut frame at its widest.
constexpr int kLeft = 120, kWidth = kPeakCutFrameWide, kInner = kWidth - 240;
constexpr int kRow = 270, kListRow = 240;
constexpr int kOptionHeight = 270;
constexpr int kFormulaWidth = 2400, kFormulaHeight = 600;
constexpr double kExponentScale = 0.75;  // the exponent's size against the formula's

// The heading, the note and the standards supported (both modes).
const ControlRow kHeadingRows[] = {
    {"Label1", ControlKind::Label, kSpecialHeading.c_str(), {kLeft, 120, kWidth, kRow}},
    {"Label2", ControlKind::Label, kSpecialNote.c_str(), {kLeft, 390, kWidth, kRow}},
    {"Label4", ControlKind::Label, kSupportedHeading.c_str(), {kLeft, 660, kWidth, kRow}},
    {"Label5", ControlKind::Label, kSupportedPond.c_str(), {kLeft + 180, 930, kWidth - 180, kListRow}},
    {"Label6", ControlKind::Label, kSupportedInfil.c_str(), {kLeft + 180, 1170, kWidth - 180, kListRow}},
    {"Label7", ControlKind::Label, kSupportedRiverLaw.c_str(), {kLeft + 180, 1410, kWidth - 180, kListRow}},
    {"Label8", ControlKind::Label, kSupportedGeneral.c_str(), {kLeft + 180, 1650, kWidth - 180, kListRow}},
};
// The last list row ends at 1650 + 240 = 1890, so the outlet frame starts 60 below it, the gap
// kept between the frames further down as well.
constexpr int kOutletTop = 1950;

// The captions that differ between the modes.
struct ModeCaptions {
    const std::string& outletFrame;
    const std::string& formulaFrame;
    const std::string& general;
    const std::string& nagano;
    const std::string& kinki;
    const std::string& formulaNote;
    const std::string& inflowFrame;
};
const ModeCaptions kFirstModeCaptions{kOutletFrame,      kIntensityFrame, kIntensityGeneral, kIntensityNagano,
                                      kIntensityKinki,   kIntensityNote,  kInflowFrame};
const ModeCaptions kSecondModeCaptions{kOutletFrameK2,    kIntensityFrameK2, kIntensityGeneralK2, kIntensityNaganoK2,
                                       kIntensityKinkiK2, kIntensityNoteK2,  kInflowFrameK2};

// The outlet frame (at kOutletTop), the intensity-formula frame at `formulaTop` (three options,
// each with its formula under it, and a note) and the inflow-formula frame at `inflowTop`.
std::vector<ControlRow> SharedRows(const ModeCaptions& c, int formulaTop, int inflowTop)
{
    // A row that names a frame counts its position from that frame: Option5 at 270 in Frame4,
    // itself at 1950, stands 2220 down the window. Moving a frame through formulaTop or inflowTop
    // thus carries its options along, and their numbers serve both modes.
    return {
        {"Frame4", ControlKind::Frame, c.outletFrame.c_str(), {kLeft, kOutletTop, kWidth, 1110}},
        {"Option5", ControlKind::OptionButton, kGeneralStd.c_str(), {120, 270, kInner, kOptionHeight}, "Frame4"},
        {"Option4", ControlKind::OptionButton, kOrificeRaiseCaption.c_str(), {120, 540, kInner, kOptionHeight}, "Frame4",
         kAllLayouts, kNoTab, kOrificeRaiseTip.c_str()},
        {"Option3", ControlKind::OptionButton, kMieFormula.c_str(), {120, 810, kInner, kOptionHeight}, "Frame4",
         kAllLayouts, kNoTab, kMieFormulaTip.c_str()},
        {"Frame8", ControlKind::Frame, c.formulaFrame.c_str(), {kLeft, formulaTop, kWidth, 1560}},
        {"Option13", ControlKind::OptionButton, c.general.c_str(), {120, 270, 3000, kOptionHeight}, "Frame8"},
        {"Picture1", ControlKind::Image, "", {420, 570, kFormulaWidth, kFormulaHeight}, "Frame8"},
        {"Option12", ControlKind::OptionButton, c.nagano.c_str(), {3300, 270, 3000, kOptionHeight}, "Frame8"},
        {"Picture2", ControlKind::Image, "", {3600, 570, kFormulaWidth, kFormulaHeight}, "Frame8"},
        {"Option20", ControlKind::OptionButton, c.kinki.c_str(), {6480, 270, 3135, kOptionHeight}, "Frame8"},
        {"Picture3", ControlKind::Image, "", {6780, 570, kFormulaWidth, kFormulaHeight}, "Frame8"},
        {"Label9", ControlKind::Label, c.formulaNote.c_str(), {120, 1230, kInner, kRow}, "Frame8"},
        {"Frame9", ControlKind::Frame, c.inflowFrame.c_str(), {kLeft, inflowTop, kWidth, 900}},
        {"Option15", ControlKind::OptionButton, kRationalCaption.c_str(), {120, 270, 2700, kOptionHeight}, "Frame9",
         kAllLayouts, kNoTab, kRationalTip.c_str()},
        {"Option14", ControlKind::OptionButton, kTriangularCaption.c_str(), {3000, 270, 3300, kOptionHeight}, "Frame9",
         kAllLayouts, kNoTab, kTriangularTip.c_str()},
        {"Option9", ControlKind::OptionButton, kModifiedRrlCaption.c_str(), {6480, 270, 1800, kOptionHeight}, "Frame9"},
        {"Label10", ControlKind::Label, kTriangularFormula.c_str(), {300, 570, 7500, kRow}, "Frame9"},
        {"Label11", ControlKind::Label, kTriangularRecordedOnly.c_str(), {7920, 570, 1600, kRow}, "Frame9"},
    };
}

// The width is 120 + 9735 + 120 = 9975, and both modes use it. The height leaves 120 under
// Frame17, the lowest frame: 10020 + 900 + 120 = 11040.
constexpr int kFirstClientWidth = kLeft + kWidth + 120, kFirstClientHeight = 11040;
// Each top is 60 below the frame above: Frame5 ends at 3120 + 630 = 3750, and the formula frame at
// 3810 + 1560 = 5370. A change in one height has to be carried into the tops below it.
constexpr int kFirstFormulaTop = 3810, kFirstInflowTop = 5430;
// Named because refresh() places Frame6 again with another width and has to keep the top and
// height of its table row.
constexpr int kPeakCutTop = 8100, kPeakCutHeight = 1170;

// The first mode's own frames: the simplified method (between the outlet and the formula frames),
// then the river level, the peak cut, the guideline and the circular orifice, and OK.
const ControlRow kFirstModeRows[] = {
    {"Frame5", ControlKind::Frame, kKanbenFrame.c_str(), {kLeft, 3120, kWidth, 630}},
    {"Option6", ControlKind::OptionButton, kGeneralStd.c_str(), {120, 270, 1500, kOptionHeight}, "Frame5"},
    {"Option7", ControlKind::OptionButton, kKanbenShizuoka.c_str(), {1800, 270, 7000, kOptionHeight}, "Frame5"},
    {"Frame2", ControlKind::Frame, kRiverFrame.c_str(), {kLeft, 6390, kWidth, 1650}},
    {"Option1", ControlKind::OptionButton, kRiverConsider.c_str(), {120, 270, 1300, kOptionHeight}, "Frame2"},
    {"Option2", ControlKind::OptionButton, kRiverIgnore.c_str(), {1560, 270, 1500, kOptionHeight}, "Frame2"},
    {"Label3", ControlKind::Label, kCircularNote.c_str(), {120, 570, kInner, kRow}, "Frame2"},
    {"Frame1", ControlKind::Frame, "", {120, 870, kInner, 690}, "Frame2"},
    {"Label12", ControlKind::Label, kRiverFormulaLabel.c_str(), {120, 90, 2400, 240}, "Frame1"},
    {"Option10", ControlKind::OptionButton, kRiverHeadGate.c_str(), {120, 360, 2400, kOptionHeight}, "Frame1"},
    {"Option11", ControlKind::OptionButton, kRiverHeadSubmerged.c_str(), {2640, 360, 3840, kOptionHeight}, "Frame1",
     kAllLayouts, kNoTab, kRiverHeadSubmergedTip.c_str()},
    {"Option8", ControlKind::OptionButton, kMieFormula.c_str(), {6600, 360, 2400, kOptionHeight}, "Frame1",
     kAllLayouts, kNoTab, kMieFormulaTip.c_str()},
    {"Frame6", ControlKind::Frame, kPeakCutFrame.c_str(), {kLeft, kPeakCutTop, kPeakCutFrameNarrow, kPeakCutHeight}},
    {"Option18", ControlKind::OptionButton, kPeakCutGeneralCaption.c_str(), {120, 330, 2400, kOptionHeight}, "Frame6"},
    {"Option19", ControlKind::OptionButton, kPeakCutKumamotoCaption.c_str(), {120, 690, 3300, kOptionHeight}, "Frame6"},
    {"Frame10", ControlKind::Frame, kStorageFormulaFrame.c_str(), {5640, 210, 3975, 900}, "Frame6"},
    {"Option23", ControlKind::OptionButton, kStorageCentral.c_str(), {90, 270, 3840, kOptionHeight}, "Frame10",
     kAllLayouts, kNoTab, kStorageCentralTip.c_str()},
    {"Option24", ControlKind::OptionButton, kStorageSimple.c_str(), {90, 570, 3840, kOptionHeight}, "Frame10",
     kAllLayouts, kNoTab, kStorageSimpleTip.c_str()},
    {"Frame16", ControlKind::Frame, kGuidelineFrame.c_str(), {kLeft, 9330, kWidth, 630}},
    {"Option29", ControlKind::OptionButton, kGuidelineOff.c_str(), {120, 270, 1800, kOptionHeight}, "Frame16"},
    {"Option30", ControlKind::OptionButton, kGuidelineOn.c_str(), {2040, 270, 2400, kOptionHeight}, "Frame16"},
    {"Frame17", ControlKind::Frame, kCircularFrame.c_str(), {kLeft, 10020, 7200, 900}},
    {"Option31", ControlKind::OptionButton, kCircularAsRectCaption.c_str(), {120, 270, 3000, kOptionHeight}, "Frame17"},
    {"Option32", ControlKind::OptionButton, kCircularAsCircleCaption.c_str(), {3240, 270, 2400, kOptionHeight}, "Frame17"},
    {"Label13", ControlKind::Label, kCircularFixedNote.c_str(), {120, 570, 6960, kRow}, "Frame17"},
    {"Command21", ControlKind::CommandButton, kOkCaption.c_str(), {8400, 10380, kLeft + kWidth - 8400, 450}},
};

constexpr int kSecondClientHeight = 6360;
// Without the simplified-method frame the formula frame follows the outlet frame directly: 1950 +
// 1110 + 60 = 3120, and then the inflow frame at 3120 + 1560 + 60 = 4740.
constexpr int kSecondFormulaTop = 3120, kSecondInflowTop = 4740;
// The OK button is in the mode's own table because its top differs, 5760 against 10380. Both
// tables must have a Command21, which the shared constructor connects.
const ControlRow kSecondModeRows[] = {
    {"Command21", ControlKind::CommandButton, kOkCaption.c_str(), {8400, 5760, kLeft + kWidth - 8400, 450}},
};

// Option groups hold values from 1: the codes from 0 are shown one higher.
constexpr int kFromZero = 1;

// What sets the two modes' windows apart.
struct ModeLayout {
    const char* objectName;
    const ModeCaptions& captions;
    int formulaTop, inflowTop;
    std::span<const ControlRow> ownRows;  // built after the shared frames
    int clientHeight;
};
const ModeLayout kFirstMode{"ZKizyun", kFirstModeCaptions, kFirstFormulaTop, kFirstInflowTop, kFirstModeRows,
                            kFirstClientHeight};
const ModeLayout kSecondMode{"ZKizyunK2", kSecondModeCaptions, kSecondFormulaTop, kSecondInflowTop, kSecondModeRows,
                             kSecondClientHeight};

}  // namespace

// Measures the pieces of the denominator first, so that the fraction can be centred, then places
// numerator, line and denominator around the middle of the picture. Nothing is scaled: a font too
// large for `size` runs past the edges.
QPixmap FormulaPicture(int formulaForm, QSize size, const QFont& font)
{
    QPixmap picture(size);
    // A new QPixmap has undefined content, so it is cleared before drawing; transparent lets the
    // window's background show through.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont exponentFont = font;
    // Needs a font sized in points, as pointSizeF() is -1 for one sized in pixels. A 12-point font
    // gives a 9-point exponent.
    exponentFont.setPointSizeF(font.pointSizeF() * kExponentScale);
    const QFontMetrics fm(font), em(exponentFont);

    // denominator: base, the exponent raised after it, then a tail
    QString base, tail;
    // In codes 1 and 2 b is inside the bracket that is raised, so the tail stays empty; in code 0
    // t alone is raised and b follows as the tail. Any other code is drawn like code 0.
    switch (formulaForm) {
    case 1: base = QStringLiteral("(t + b)"); break;
    case 2: base = QStringLiteral("(√t + b)"); break;
    default: base = QStringLiteral("t"), tail = QStringLiteral(" + b"); break;
    }
    const QString exponent = QStringLiteral("n/m");
    const int width = fm.horizontalAdvance(base) + em.horizontalAdvance(exponent) + fm.horizontalAdvance(tail);
    const int middle = size.height() / 2;
    // With a picture 160 wide and a denominator of 60, left is 50 and the line runs from 50 to
    // 110.
    const int left = (size.width() - width) / 2;

    p.setPen(Qt::black);
    p.setFont(font);
    const QString numerator = QStringLiteral("a");
    // drawText() takes the baseline, so the descent is subtracted to keep the text's lowest part 2
    // pixels above the line.
    p.drawText((size.width() - fm.horizontalAdvance(numerator)) / 2, middle - 2 - fm.descent(), numerator);
    p.drawLine(left, middle, left + width, middle);
    // Below the line the ascent is added instead: with the middle at 20 and an ascent of 12 the
    // baseline is 34, and the text's top stays 2 pixels under the line.
    const int baseline = middle + 2 + fm.ascent();
    int x = left;
    p.drawText(x, baseline, base);
    x += fm.horizontalAdvance(base);
    p.setFont(exponentFont);
    // Raised by half the ascent of the full-size font: 34 - 6 = 28 with the numbers above.
    p.drawText(x, baseline - fm.ascent() / 2, exponent);
    x += em.horizontalAdvance(exponent);
    p.setFont(font);
    p.drawText(x, baseline, tail);
    return picture;
}

// Runs before the derived constructor's body, so it wires just the shared groups; the first mode's
// own group pointers do not exist yet. The stored settings are not shown here: that waits for
// open().
SpecialDefaultsForm::SpecialDefaultsForm(Model& m, Prompt& prompt, bool secondMode, QWidget* parent)
    : Form(prompt, parent), controller_(m, prompt, secondMode)
{
    const ModeLayout& mode = secondMode ? kSecondMode : kFirstMode;
    setObjectName(QString::fromUtf8(mode.objectName));
    setFont(UiFont(kGothicFace, kSettingsFontPoints));
    build(kHeadingRows);
    build(SharedRows(mode.captions, mode.formulaTop, mode.inflowTop));
    build(mode.ownRows);
    setClientSize(kFirstClientWidth, mode.clientHeight);

    setWindowTitle(QString::fromStdString(kSpecialDefaultsCaption));
    setWindowIcon(ProgramIcon());
    // Indexed by formula code, so the order has to follow the codes from 0 to 2; a further code
    // needs a further picture here.
    const char* pictures[] = {"Picture1", "Picture2", "Picture3"};
    for (int f = kFormulaFormGeneral; f <= kFormulaFormKinki; ++f) {
        auto& picture = control<QLabel>(pictures[f]);
        picture.setPixmap(FormulaPicture(f, picture.size(), font()));
    }
    // The button stays in the inflow group below, so a stored kRunoffModifiedRrl still has its
    // entry, though none of the visible buttons is then selected.
    setShown("Option9", false);  // 修正RRL法 is never offered for new data

    // The enum's own numbers serve as group values, since its real choices start at 1; None, which
    // is 0, matches none of the three buttons.
    outlet_ = &optionGroup({{"Option5", static_cast<int>(OutletStandard::General)},
                            {"Option4", static_cast<int>(OutletStandard::OrificeRaise)},
                            {"Option3", static_cast<int>(OutletStandard::Mie)}});
    onChoice(*outlet_, [this](int v) { controller_.chooseOutlet(static_cast<OutletStandard>(v)); });
    // Code 0 is shown as 1 and comes back as 1 - 1 = 0; the shift has to be the same here, in the
    // handler and in refresh().
    formula_ = &optionGroup({{"Option13", kFormulaFormGeneral + kFromZero},
                             {"Option12", kFormulaFormNagano + kFromZero},
                             {"Option20", kFormulaFormKinki + kFromZero}});
    onChoice(*formula_, [this](int v) { controller_.chooseFormula(v - kFromZero); });
    inflow_ = &optionGroup({{"Option15", kRunoffRational + kFromZero},
                            {"Option14", kRunoffTriangular + kFromZero},
                            {"Option9", kRunoffModifiedRrl + kFromZero}});
    onChoice(*inflow_, [this](int v) { controller_.chooseInflow(v - kFromZero); });
    onClick("Command21", [this] {
        if (controller_.ok()) accept();
    });
}

// Belongs at the end of the most derived constructor: there a virtual refresh() resolves to that
// class and its groups exist. During the base constructor it would resolve to the base refresh()
// alone.
void SpecialDefaultsForm::open()
{
    run(kScreenWorkDoing, [this] { controller_.open(); });
    centre();
}

// Reads the settings afresh instead of following the click, so a value changed by a cross-rule
// shows too: choosing Mie moves the inflow button to the rational formula.
void SpecialDefaultsForm::refresh()
{
    const Model& m = controller_.model();
    outlet_->show(static_cast<int>(controller_.outlet()));
    formula_->show(m.FormulaFormDefault + kFromZero);
    inflow_->show(m.RunoffMethodDefault + kFromZero);
    enableControl("Option14", controller_.state().triangularEnabled);
}

ZKizyunForm::ZKizyunForm(Model& m, Prompt& prompt, QWidget* parent) : SpecialDefaultsForm(m, prompt, false, parent)
{
    // The one group of this screen that needs the shift, because it has a code 0; in the others 0
    // means unset and has no button.
    kanben_ = &optionGroup({{"Option6", 0 + kFromZero}, {"Option7", kKanbenStdShizuoka + kFromZero}});
    onChoice(*kanben_, [this](int v) { controller_.chooseKanben(v - kFromZero); });
    river_ = &optionGroup({{"Option1", kRiverConditionsOn}, {"Option2", kRiverConditionsOff}});
    onChoice(*river_, [this](int v) { controller_.chooseRiver(v); });
    riverHead_ = &optionGroup({{"Option10", kRiverHeadSluiceGate}, {"Option11", kRiverHeadSubmergedOrifice}, {"Option8", kRiverHeadMie}});
    onChoice(*riverHead_, [this](int v) { controller_.chooseRiverHead(v); });
    peakCut_ = &optionGroup({{"Option19", kPeakCutKumamoto}, {"Option18", kPeakCutGeneral}});
    onChoice(*peakCut_, [this](int v) { controller_.choosePeakCut(v); });
    storage_ = &optionGroup({{"Option23", kPeakCutStorageMeans}, {"Option24", kPeakCutStorageNet}});
    onChoice(*storage_, [this](int v) { controller_.chooseStorage(v); });
    guideline_ = &optionGroup({{"Option29", kGuidelineSimpleSheet}, {"Option30", kGuidelineSheet}});
    onChoice(*guideline_, [this](int v) { controller_.chooseGuideline(v); });
    // The refusal hangs on the mouse release and is not in chooseGuideline(), which open() also
    // calls to restore the stored value without a message.
    onMouseUp("Option30", [this] { controller_.guidelineMouseUp(); });
    circular_ = &optionGroup({{"Option31", kCircularAsSquare}, {"Option32", kCircularAsCircle}});
    onChoice(*circular_, [this](int v) { controller_.chooseCircular(v); });
    // Comes last because refresh() uses all seven group pointers, and they are null until assigned
    // above.
    open();
}

void ZKizyunForm::refresh()
{
    SpecialDefaultsForm::refresh();
    const Model& m = controller_.model();
    const ZKizyunState& s = controller_.state();
    kanben_->show(m.KanbenStdDefault + kFromZero);
    river_->show(m.RiverConditionsDefault);
    riverHead_->show(m.RiverHeadFormulaDefault);
    peakCut_->show(m.PeakCutStdDefault);
    storage_->show(m.PeakCutStorageFormulaDefault);
    guideline_->show(m.GuidelineInfiltrationDefault);
    circular_->show(m.CircularOrificeCalcDefault);
    // Once an outlet is applied, either the first two are enabled or the third alone, since
    // applyOutlet() sets them as opposites. A stored pair that matches no outlet leaves all three
    // enabled, as they start.
    enableControl("Option10", s.gateEnabled);
    enableControl("Option11", s.submergedEnabled);
    enableControl("Option8", s.mieRiverEnabled);
    setShown("Frame1", s.riverFormulaShown);
    setShown("Label3", s.riverFormulaShown);
    setShown("Frame10", s.storageFormulaShown);
    // Narrow, the frame ends at 5775 and would cut through Frame10, which starts at 5640 inside
    // it, so the width and Frame10's visibility change together. Wide, Frame10 ends at 5640 + 3975
    // = 9615, 120 short of the edge.
    place("Frame6", {kLeft, kPeakCutTop, s.peakCutFrameWidth, kPeakCutHeight});
}

// Has no groups of its own to wire, so the inherited refresh() is enough and open() can run at
// once.
ZKizyunK2Form::ZKizyunK2Form(Model& m, Prompt& prompt, QWidget* parent) : SpecialDefaultsForm(m, prompt, true, parent)
{
    open();
}

}  // namespace kelvo::gui
