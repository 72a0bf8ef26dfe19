// The river-basin rainfall screen's control table on a bare form: every state the waveform, the
// duration and its range, the formula count and merge, the formula standard with the decimals of
// b, the negative-intensity listing and the merged formula give passes the layout check with the
// widest texts the fields and labels show; the tab order is that of the screen's load; the sketch
// picture draws the five waveforms.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/form.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"
#include "input/rain/kouujoken.h"
#include "input/river/kadokouucontrols.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// The bare screen: the table with its picture, the listing shaped as the screen's load shapes it.
class RiverRainLayout : public Form {
public:
    explicit RiverRainLayout(Prompt& prompt) : Form(prompt)
    {
        setObjectName(QStringLiteral("KadoKouu"));
        setFont(UiFont(kGothicFace, kScreenFontPoints));
        build(RiverRainControls(), RiverRainFactory());
        setClientSize(kRiverRainClientWidth, kRiverRainClientHeight);
        FlexGrid& fb = control<FlexGrid>("fb");
        fb.setCols(2);
        fb.setRows(kRiverRainListingRows);
        fb.setFixedRows(1);
        for (int c = 0; c < 2; ++c) fb.setColWidth(c, kRiverRainListingColumnWidths[static_cast<std::size_t>(c)]);
        fb.setTextMatrix(0, 0, QStringLiteral(" 継続時間(時間)"));
        fb.setTextMatrix(0, 1, QStringLiteral(" 降雨強度(mm/hr)"));
        for (int r = 1; r <= 144; ++r) {
            fb.setTextMatrix(r, 0, QString::number(10 * r).rightJustified(11));
            fb.setTextMatrix(r, 1, QStringLiteral("  -12345678.901"));
        }
    }
};

enum class Extra { None, Listing, Merged, MergedThenTwo, JunctionHint };

// A state of the screen, as the waveform and the stored choices leave it.
struct State {
    const char* name;
    int shape;     // 1..5
    int hours;     // T
    int mode;      // 1 "２４時間", 2 "継続時間"
    int count;     // formulas
    int standard;  // FormulaForm 0..2
    int decimals;  // of b: 1 three, 2 four
    Extra extra = Extra::None;
};

constexpr State kStates[] = {
    {"front_T24_one_general", 1, 24, 2, 1, 0, 1},
    {"centre_T48_day_two_nagano", 2, 48, 1, 2, 1, 1},
    {"back_T96_day_two_kinki4", 3, 96, 1, 2, 2, 2},
    {"back_T120_day_one_nagano4", 3, 120, 1, 1, 1, 2},
    {"front_T72_own_one_kinki", 1, 72, 2, 1, 2, 1},
    {"front_T72_day_two_general4", 1, 72, 1, 2, 0, 2},
    {"ishiguro_T48_general", 4, 48, 2, 1, 0, 1},
    {"ishiguro_T24_kinki4", 4, 24, 2, 1, 2, 2},
    {"recorded_general", 5, 24, 2, 1, 0, 1},
    {"recorded_nagano4", 5, 96, 1, 2, 1, 2},
    {"listing_back_T24", 3, 24, 2, 1, 0, 1, Extra::Listing},
    {"listing_front_T96_two", 1, 96, 1, 2, 2, 2, Extra::Listing},
    {"merged_front_T48_general", 1, 48, 1, 2, 0, 1, Extra::Merged},
    {"merged_centre_T120_kinki4", 2, 120, 1, 2, 2, 2, Extra::Merged},
    {"merged_then_two_formulas", 3, 24, 2, 2, 1, 1, Extra::MergedThenTwo},
    {"junction_hint_two", 2, 48, 2, 2, 0, 2, Extra::JunctionHint},
};

const char* const kFormulaPanel[] = {
    "Label4",  "Label5",  "Label6",  "Label7",  "Label18", "Label20", "Label21", "Label22", "Label23",
    "Label28", "Label30", "Label36", "Label38", "Label39", "Label40", "Label42", "Label43", "Text2",
    "Text3",   "Text8",   "Text10",  "Text11",  "Text12",  "Text13",  "Frame5",  "Line3",   "Line4"};

// The places the screen's state gives the formula with values and Text11, in window twips, by the
// standard and the decimals of b (those of the pond's screen).
void PlaceFormula(RiverRainLayout& f, int standard, bool four)
{
    const int y = kFormulaTop;
    const int bWidth = four ? kBLabelWidth4 : kBLabelWidth3;
    PlaceInWindow(f, "Text11", {kBFieldLeft, kBFieldTop, four ? kBFieldWidth4 : kBFieldWidth3, kFieldHeight});
    if (standard == 0) {
        PlaceInWindow(f, "Label30", {7600, y + kDenominatorTop, kSignLabelWidth, kValueLabelHeight});
        PlaceInWindow(f, "Label43", {8000, y + kDenominatorTop, bWidth, kValueLabelHeight});
        PlaceInWindow(f, "Label40", {6790, y + kExponentTop, kExponentLabelWidth, kExponentLabelHeight});
        PlaceInWindow(f, "Label42", {7490, y + kExponentTop, kExponentLabelWidth, kExponentLabelHeight});
        PlaceInWindow(f, "Line4", {7400, y + kExponentTop, -120, 120});
        return;
    }
    const int d = four ? 200 : 120;
    PlaceInWindow(f, "Label30", {7200, y + kDenominatorTop, kSignLabelWidth, kValueLabelHeight});
    PlaceInWindow(f, "Label43", {7400, y + kDenominatorTop, bWidth, kValueLabelHeight});
    PlaceInWindow(f, "Label40", {8020 + d, y + kExponentTop, kExponentLabelWidth, kExponentLabelHeight});
    PlaceInWindow(f, "Label42", {8620 + d, y + kExponentTop + 90, kExponentLabelWidth, kExponentLabelHeight});
    PlaceInWindow(f, "Line4", {8620 + d, y + kExponentTop, -120, 240});
}

// The widest texts the fields and the formula's labels show in state `s`.
void FillTexts(RiverRainLayout& f, const State& s)
{
    const bool four = s.decimals == 2;
    const std::string suffix = s.standard == 0 ? "" : ")";
    f.setCaption("Text2", std::string(" ") + std::to_string(s.hours));
    f.setCaption("Text3", "100");
    f.setCaption("Text8", "99999");
    f.setCaption("Text9", "0.500");
    f.setCaption("Text10", "123456.789");
    f.setCaption("Text11", four ? "-1234.5678" : "-1234.567");
    f.setCaption("Text12", "1234.567");
    f.setCaption("Text13", "1234.567");
    for (const char* t : {"Text14", "Text15", "Text17"}) f.setCaption(t, "999.999");
    f.setCaption("Label34", std::to_string(s.hours) + "時間");
    f.setCaption("Label36", "9999");
    f.setCaption("Label39", "123456.789");
    f.setCaption("Label30", "－");
    f.setCaption("Label43", (four ? "12345.6789" : "12345.678") + suffix);
    f.setCaption("Label40", "0.667");
    f.setCaption("Label42", "1.25");
}

// Shows `s` on the bare form as the screen's load and choices leave it.
void Show(RiverRainLayout& f, const State& s)
{
    const bool formula = s.shape != 5, ishiguro = s.shape == 4, front = s.shape <= 3;
    const bool two = front && s.count == 2;
    for (const char* name : kFormulaPanel) f.setShown(name, formula);
    // the symbolic formula of the standard stays for every waveform; the denominator with values
    // only with the formula panel
    f.setShown("Frame8", s.standard == 0);
    f.setShown("Frame7", s.standard == 1);
    f.setShown("Frame6", s.standard == 2);
    f.setShown("Frame11", formula && s.standard == 0);
    f.setShown("Frame10", formula && s.standard == 1);
    f.setShown("Frame9", formula && s.standard == 2);
    PlaceFormula(f, s.standard, s.decimals == 2);
    f.setShown("Frame2", front && s.hours > 24);
    const bool day = front && s.mode == 1;
    f.setShown("Label31", day && s.hours >= 48);
    f.setShown("Text14", day && s.hours >= 48);
    f.setShown("Label32", day && s.hours >= 72);
    f.setShown("Text15", day && s.hours >= 72);
    f.setShown("Label34", day && s.hours > 72);
    f.setShown("Text17", day && s.hours > 72);
    f.setShown("Label19", front);
    f.setShown("Frame3", front);
    f.setShown("Label33", two);
    f.setShown("Frame4", two);
    f.setShown("Command18", two);
    f.setShown("Command19", two);
    f.setShown("Label3", ishiguro);
    f.setShown("Text9", ishiguro);
    f.enableControl("Text8", two);
    f.setShown("Command20", s.shape == 5);
    f.setCaption("Command21", s.shape == 5 ? "次画面" : "戻る");
    const bool listing = s.extra == Extra::Listing;
    for (const char* name : {"Label48", "Command6", "fb"}) f.setShown(name, listing);
    f.setShown("Shape37", !listing);
    const bool merged = s.extra == Extra::Merged || s.extra == Extra::MergedThenTwo;
    f.setShown("Label37", merged);
    f.setShown("Label41", merged);
    if (s.extra == Extra::Merged) {
        f.setShown("Command18", false);
        f.setShown("Command19", false);
    }
    f.setShown("Label35", merged || s.extra == Extra::JunctionHint);
    f.setCaption("Label35", s.extra == Extra::JunctionHint ? kJunctionHint : kSynthConfirmHint);
    FillTexts(f, s);
}

class RiverRainStates : public ::testing::TestWithParam<State> {};

TEST_P(RiverRainStates, LaidOutWholeAndApart)
{
    ScreenHarness h;
    RiverRainLayout form(h.prompt);
    h.open(form);
    const State& s = GetParam();
    Show(form, s);
    ScreenHarness::settle();
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_TRUE(h.shown("Label1"));
    for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option5"}) EXPECT_TRUE(h.shown(option));
    EXPECT_EQ(h.shown("Text10"), s.shape != 5);
    EXPECT_EQ(h.shown("Text2"), s.shape != 5 && s.extra != Extra::Listing);
    EXPECT_EQ(h.shown("Label24"), true);
    EXPECT_EQ(h.shown("fb"), s.extra == Extra::Listing);
    EXPECT_EQ(h.shown("Text9"), s.shape == 4);
    for (const char* button : {"Command1", "Command21"}) EXPECT_TRUE(h.shown(button)) << button;
}

INSTANTIATE_TEST_SUITE_P(Waveforms, RiverRainStates, ::testing::ValuesIn(kStates),
                         NameCases<State>([](const State& s) { return CaseName(s.name); }));

// The window's height with its title bar, and the screen's size: no control of the table reaches
// beyond the client area.
TEST(RiverRainTable, FitsTheWindowOfItsHeight)
{
    EXPECT_EQ(kRiverRainWindowHeight - kRiverRainClientHeight, 330);
    ScreenHarness h;
    RiverRainLayout form(h.prompt);
    h.open(form);
    const QRect client = form.rect();
    for (const ControlRow& row : RiverRainControls()) {
        const QWidget& w = form.control<QWidget>(row.name);
        const QRect r(w.mapTo(&form, QPoint(0, 0)), w.size());
        EXPECT_TRUE(client.contains(r)) << row.name;
    }
}

// Tab moves as the screen's load orders it, Option5 after Option4 and the two ways back after the
// confirmation; the listing's grid and its button last.
TEST(RiverRainTable, TabFollowsTheLoadsOrder)
{
    const std::vector<std::string> expected = {
        "Option1",  "Option2",  "Option3",  "Option4",   "Option5",   "Text2",   "Option6", "Option7",
        "Text14",   "Text15",   "Text17",   "Text3",     "Option8",   "Option9", "Option10", "Option11",
        "Text9",    "Option12", "Option13", "Text8",     "Command18", "Command19", "Text10", "Text11",
        "Text12",   "Text13",   "Command21", "Command20", "Command1", "fb",      "Command6"};
    ScreenHarness h;
    RiverRainLayout form(h.prompt);
    const std::set<std::string> listed(expected.begin(), expected.end());
    std::vector<std::string> chain;
    QWidget* first = &form.control<QWidget>("Option1");
    QWidget* w = first;
    do {
        std::string name;
        for (QWidget* at = w; at && at != &form && name.empty(); at = at->parentWidget())
            if (listed.count(at->objectName().toStdString())) name = at->objectName().toStdString();
        if ((w->focusPolicy() & Qt::TabFocus) && !name.empty() && (chain.empty() || chain.back() != name))
            chain.push_back(name);
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 400);
    EXPECT_EQ(chain, expected);
}

// The listing's headings fit their columns (the grid's cells are not part of the layout check).
TEST(RiverRainTable, ListingHeadingsFitTheirColumns)
{
    ScreenHarness h;
    RiverRainLayout form(h.prompt);
    h.open(form);
    Show(form, kStates[10]);
    auto& fb = form.control<FlexGrid>("fb");
    const QFontMetrics metrics = fb.fontMetrics();
    for (int c = 0; c < 2; ++c) {
        const int room = Twips::ToPixels(kRiverRainListingColumnWidths[static_cast<std::size_t>(c)]);
        EXPECT_LT(metrics.horizontalAdvance(fb.TextMatrix(0, c)) + 6, room) << fb.TextMatrix(0, c).toStdString();
    }
}

// The peak position stands in the place of the formula count and the merge: shown with them, the
// check finds the overlap (so the screen shows one or the other, as the waveform says).
TEST(RiverRainTable, PeakPositionTakesTheCountsPlace)
{
    ScreenHarness h;
    RiverRainLayout form(h.prompt);
    h.open(form);
    Show(form, kStates[1]);
    form.setShown("Label3", true);
    form.setShown("Text9", true);
    ScreenHarness::settle();
    const std::vector<std::string> faults = h.layoutFaults();
    const auto names = [&](const char* a, const char* b) {
        for (const std::string& f : faults)
            if (f.find(a) != std::string::npos && f.find(b) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(names("Label3", "Label19") || names("Label3", "Frame3")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(names("Text9", "Label33") || names("Text9", "Frame4")) << ::testing::PrintToString(faults);
}

// The picture draws the five waveform sketches: ink in the column of each sketch.
TEST(RiverRainTable, PictureDrawsTheFiveSketches)
{
    ScreenHarness h;
    RiverRainLayout form(h.prompt);
    h.open(form);
    auto& picture = form.control<SketchPicture>("Picture3");
    const QImage image = picture.grab().toImage();
    ASSERT_FALSE(image.isNull());
    for (int sketch = 0; sketch < 5; ++sketch) {
        // the sketch's middle, in the picture's pixels
        const int x = (200 + 1500 * sketch + 600) * image.width() / 7800;
        int ink = 0;
        for (int dx = -8; dx <= 8; ++dx)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x + dx, y).lightness() < 160) ++ink;
        EXPECT_GT(ink, 10) << "sketch " << sketch + 1;
    }
}

}  // namespace
}  // namespace kelvo::gui
