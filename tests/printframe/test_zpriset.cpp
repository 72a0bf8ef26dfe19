// The printer settings' controller and the print panels' fillers: what opening takes from the file
// and mends where it cannot show it, and the tools' print panels filled from the settings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "printframe/zpriset.h"
#include "core/files/printersettings.h"
#include "core/vb/cp932.h"
#include "tests/app/settings/settings_fixture.h"
#include "tests/printframe/zpriset_fixture.h"

namespace kelvo::gui {
namespace {

using zprisettest::kPrinters;
using zprisettest::Unset;

void PutPrn(const Model& m, const std::string& utf8)
{
    std::ofstream(PrinterSettingsPath(m.DataFolder), std::ios::binary) << Cp932Encode(utf8);
}

TEST(ZPriSetController, OpeningTakesTheFileAndMendsWhatItCannotShow)
{
    struct Case {
        const char* file;
        const char* printer;    // PrinterDeviceName after opening
        int printerPosition;    // -1: no entry selected
        const char* font;
        float scale;            // the factor after opening
        int sizePosition;
    };
    const Case cases[] = {
        // an unknown font and factor: the gothic font and 10.5 pt
        {"\"LP-2\",\"Arial\",\"a\",\"b\",1,1,1,0.9,1,1", "LP-2", 2, "ＭＳ ゴシック", kFontScale105pt, 1},
        // an old factor without its leading zero; a printer no longer installed stays unselected
        {"\"Gone\",\"ＭＳ 明朝\",\"\",\"\",1,1,1,.88175,1,1", "Gone", -1, "ＭＳ 明朝", kFontScale10pt, 0},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        PutPrn(f.h.m, c.file);
        ZPriSetController z(f.h.m, f.h.prompt, kPrinters);
        z.open();
        EXPECT_EQ(f.h.m.PrinterDeviceName, c.printer) << c.file;
        EXPECT_EQ(z.printerPosition(), c.printerPosition) << c.file;
        EXPECT_EQ(f.h.m.PrinterFontName, c.font) << c.file;
        EXPECT_EQ(f.h.m.PrinterFontScale, c.scale) << c.file;
        EXPECT_EQ(z.fontSizePosition(), c.sizePosition) << c.file;
    }
    // Values other than 1 become 2; ColorPrint 0 becomes 1 here.
    SettingsFixture f;
    Unset(f.h.m);
    f.h.m.DuplexMode = 5;
    f.h.m.PaperOrientation = 3;
    ZPriSetController z(f.h.m, f.h.prompt, {});
    z.open();
    EXPECT_EQ(f.h.m.DuplexMode, 2);
    EXPECT_EQ(f.h.m.PaperOrientation, 2);
    EXPECT_EQ(f.h.m.ColorPrint, 1);
    EXPECT_EQ(f.h.m.PrinterDeviceName, "");
    EXPECT_EQ(z.printerPosition(), -1);
}

TEST(PrintSettingsLoad, FillsTheToolPanelsFromTheSettings)
{
    SettingsFixture f;
    Model& m = f.h.m;
    Unset(m);
    m.PageNumberStart = 12;
    PrintPanelState s = PrintSettingsLoad(m, kPrinters, "LP-2");
    EXPECT_EQ(m.ColorPrint, 2);  // the panels' own default
    EXPECT_EQ(m.PrinterDeviceName, "LP-2");
    EXPECT_EQ(s.printerPosition, 2);
    EXPECT_EQ(s.fontPosition, 0);
    EXPECT_EQ(m.PrinterFontName, "ＭＳ ゴシック");
    EXPECT_TRUE(s.pageNumbersOn);
    EXPECT_EQ(s.startText, "   12");
    EXPECT_EQ(s.fromPageText, "    1");
    EXPECT_TRUE(s.portrait);
    EXPECT_TRUE(s.preview);

    PutPrn(m, "\"LP-1\",\"ＭＳ 明朝\",\"\",\"\",2,2,2,0.97,1,1");
    m.PageNumberOn = 2;
    s = PrintSettingsLoad(m, kPrinters, "LP-2");
    EXPECT_EQ(s.printerPosition, 1);
    EXPECT_EQ(s.fontPosition, 1);
    EXPECT_FALSE(s.pageNumbersOn);
    EXPECT_FALSE(s.portrait);
    EXPECT_FALSE(s.preview);

    m.ResultPrintOn = 0;
    s = PrintSettingsLoad2(m, kPrinters, "LP-2");
    EXPECT_EQ(m.ResultPrintOn, 1);
    EXPECT_TRUE(s.resultsPrinted);
    EXPECT_EQ(s.printerPosition, 1);
}

}  // namespace
}  // namespace kelvo::gui
