// The simplified method's print step window (see gatomenuform.h).
#include "tools/kanben/gatomenuform.h"

#include "chains/screennames.h"
#include "gui/fonts.h"
#include "tools/common/toolprintpanelform.h"
#include "tools/kanben/kanbenscreencommon.h"

namespace kelvo::gui {

namespace {

// Lays out the print step window and ties it to its controller. Rows() describes the controls as a
// table, with Choice() adding the repeated pattern of a label beside a framed pair of options. The
// constructor builds the controls from that table, wires panel and buttons, then loads the
// controller and refreshes. Control names come largely from kPrintStepPanelNames, which the
// controller's panel also uses, so both sides address the same controls.
constexpr int kClientWidth = 9600, kClientHeight = 9720;
constexpr int kNavTop = 8760, kNavWidth = 855, kNavHeight = 615, kNavStep = 960;
// The rightmost button starts at 9600 - 240 - 855 = 8505, which leaves a margin of 240. The others
// step left by 960, a button width of 855 plus a gap of 105.
constexpr int kNavRight = kClientWidth - 240 - kNavWidth;
constexpr int kLeft = 600, kLabelWidth = 3000, kLabelHeight = 300;
constexpr int kChoiceLeft = 3720, kChoiceWidth = 2280, kChoiceHeight = 540;
constexpr int kYesLeft = 240, kNoLeft = 1200, kOptionTop = 180, kOptionWidth = 900, kOptionHeight = 300;
constexpr int kListWidth = 5400, kListHeight = 330;
constexpr ControlStyle kHeadingStyle{.face = Face::Gothic, .points = 12};

// The rows of a choice: its label, the frame that holds its two options, the options.
void Choice(std::vector<ControlRow>& rows, const char* label, const char* caption, const char* frame, int top,
            const char* yes, const char* yesCaption, int yesTab, const char* no, const char* noCaption, int noTab)
{
    rows.push_back({label, ControlKind::Label, caption, {kLeft, top + 150, kLabelWidth, kLabelHeight}});
    rows.push_back({frame, ControlKind::Frame, "", {kChoiceLeft, top, kChoiceWidth, kChoiceHeight}});
    // Option positions count from the frame named as their parent, not from the window. The second
    // option ends at 1200 + 900 = 2100, inside the frame's width of 2280.
    rows.push_back({yes, ControlKind::OptionButton, yesCaption, {kYesLeft, kOptionTop, kOptionWidth, kOptionHeight}, frame,
                    kAllLayouts, yesTab});
    rows.push_back({no, ControlKind::OptionButton, noCaption, {kNoLeft, kOptionTop, kOptionWidth, kOptionHeight}, frame,
                    kAllLayouts, noTab});
}

const std::vector<ControlRow>& Rows()
{
    // The table is built on the first call and reused, so the returned reference stays valid. Its
    // texts are c_str() pointers into constants that live as long as the program; a temporary
    // string would not do here.
    static const std::vector<ControlRow> rows = [] {
        const ToolPrintPanelNames& n = kPrintStepPanelNames;
        // Each frame is listed ahead of the controls that name it as their parent. Tab numbers are
        // independent of list order: the font list stands near the top but has number 13, after
        // the navigation buttons.
        std::vector<ControlRow> r = {
            Styled({"Label8", ControlKind::Label, kPrintStepHeading.c_str(), {kLeft, 360, 6000, 420}}, kHeadingStyle),
            {n.printerFrame.c_str(), ControlKind::Label, kPrintStepPrinterCaption.c_str(), {kLeft, 1140, 3600, kLabelHeight}},
            {n.printerList.c_str(), ControlKind::ComboBox, "", {kLeft, 1470, kListWidth, kListHeight}, "", kAllLayouts, 0},
            {"Label3", ControlKind::Label, kPrintStepFontCaption.c_str(), {kLeft, 2010, 3600, kLabelHeight}},
            {n.fontList.c_str(), ControlKind::ComboBox, "", {kLeft, 2340, kListWidth, kListHeight}, "", kAllLayouts, 13},
        };
        // On this screen the panel's resultFrame is the label "Label1"; the frame that really
        // holds the two options is "Frame1". The page and paper choices follow the same pattern.
        Choice(r, n.resultFrame.c_str(), kPrintStepResultCaption.c_str(), "Frame1", 2880, n.resultOn.c_str(),
               kPanelYes.c_str(), 1, n.resultOff.c_str(), kPanelNo.c_str(), 2);
        Choice(r, n.pageFrame.c_str(), kPanelPageCaption.c_str(), "Frame2", 3600, n.pageOn.c_str(), kPanelYes.c_str(), 3,
               n.pageOff.c_str(), kPanelNo.c_str(), 4);
        r.push_back({n.startFrame.c_str(), ControlKind::Frame, kPanelStartCaption.c_str(), {kChoiceLeft, 4260, 1080, 660}});
        r.push_back({n.startBox.c_str(), ControlKind::NumericField, "", {120, 270, 840, kOptionHeight}, n.startFrame.c_str(),
                     kAllLayouts, 5});
        // The second box frame starts 1200 to the right of the first, which is 1080 wide, leaving
        // a gap of 120.
        r.push_back({n.fromPageFrame.c_str(), ControlKind::Frame, kPanelFromPageCaption.c_str(),
                     {kChoiceLeft + 1200, 4260, 1080, 660}});
        r.push_back({n.fromPageBox.c_str(), ControlKind::NumericField, "", {120, 270, 840, kOptionHeight},
                     n.fromPageFrame.c_str(), kAllLayouts, 6});
        Choice(r, n.paperFrame.c_str(), kPanelPaperCaption.c_str(), "Frame3", 5160, n.portrait.c_str(),
               kPanelPortrait.c_str(), 14, n.landscape.c_str(), kPanelLandscape.c_str(), 15);
        // The frame name is the same constant that PrintStepMenu::load() hides, so the two must
        // stay in step.
        Choice(r, n.colourLabel.c_str(), kPrintStepColourCaption.c_str(), kPrintStepColourFrame.c_str(), 5880,
               n.colourOn.c_str(), kPanelYes.c_str(), 7, n.colourOff.c_str(), kPanelNo.c_str(), 8);
        // Shares the row of the paper choice at 5160. That choice's frame ends at 3720 + 2280 =
        // 6000, so this one starts 300 further right.
        r.push_back({n.previewFrame.c_str(), ControlKind::Frame, kPanelPreviewCaption.c_str(), {6300, 5160, 1800, kChoiceHeight}});
        r.push_back({n.previewOn.c_str(), ControlKind::OptionButton, kPrintStepPreviewYes.c_str(), {120, 210, 780, kOptionHeight},
                     n.previewFrame.c_str()});
        r.push_back({n.previewOff.c_str(), ControlKind::OptionButton, kPrintStepPreviewNo.c_str(), {900, 210, 780, kOptionHeight},
                     n.previewFrame.c_str()});
        r.push_back({n.coverDateButton.c_str(), ControlKind::CommandButton, kCoverDateOn.c_str(), {kLeft, 6840, 2400, 450}, "",
                     kAllLayouts, 12, "表紙に日付を表示するかどうか"});
        // Three steps left of the last button: 8505 - 2880 = 5625.
        r.push_back({"Command3", ControlKind::CommandButton, kKanbenFirstCaption.c_str(),
                     {kNavRight - 3 * kNavStep, kNavTop, kNavWidth, kNavHeight}});
        r.push_back({"Command4", ControlKind::CommandButton, kKanbenMenuCaption.c_str(),
                     {kNavRight - 2 * kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 11});
        r.push_back({"Command20", ControlKind::CommandButton, kKanbenBackCaption.c_str(),
                     {kNavRight - kNavStep, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 10});
        r.push_back({"Command21", ControlKind::CommandButton, kKanbenNextCaption.c_str(),
                     {kNavRight, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 9});
        return r;
    }();
    return rows;
}

}  // namespace

PrintStepForm::PrintStepForm(PrintStepMenu& menu, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), menu_(menu)
{
    OpenKanbenWindow(*this, exit, kSimplifiedMenuScreen, menu_.model());
    build(Rows());
    setClientSize(kClientWidth, kClientHeight);

    WireToolPrintPanel(form(), menu_.panel());
    onClick(kPrintStepPanelNames.coverDateButton, [this] { menu_.toggleCoverDate(); });
    WireKanbenWays(*this, menu_, false, "Command3");

    // load() fills the state that refresh() applies, so it runs before refreshForm(); in the other
    // order the window would be filled from the state before loading.
    menu_.load();
    refreshForm();
    centre();
    focusLater(kPrintStepPanelNames.printerList);
}

void PrintStepForm::refresh()
{
    // The screen's state is kept in two places: button and colour-frame visibility in the
    // controller's state, the print choices in the panel. A refresh has to bring over both.
    apply(menu_.state());
    RefreshToolPrintPanel(form(), menu_.panel());
}

}  // namespace kelvo::gui
