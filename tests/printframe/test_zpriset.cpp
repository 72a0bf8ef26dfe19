// The printer-settings window and the print panels' fillers: what opening does to unset and stored
// settings, the choices, "OK" and the written file, closing without "OK", an unwritable file, the
// start-number boxes, and the window's layout.
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "printframe/zpriset.h"
#include "printframe/zprisetform.h"
#include "core/files/printersettings.h"
#include "core/vb/cp932.h"
#include "tests/app/settings/settings_fixture.h"

namespace kelvo::gui {
namespace {

const std::vector<std::string> kPrinters = {"", "LP-1", "LP-2"};

// A model with every printer setting still unset.
void Unset(Model& m)
{
    for (int16_t* v : {&m.PageNumberOn, &m.PageNumberStart, &m.PageNumberFromPage, &m.PageNumberStyle,
                       &m.PageNumberPosition, &m.ColorPrint, &m.DuplexMode, &m.PreviewMode, &m.PaperOrientation,
                       &m.CoverDateFlag})
        *v = 0;
    m.PrinterFontScale = 0;
    m.PrinterDeviceName.clear();
    m.PrinterFontName.clear();
}

std::string PrnFile(const Model& m)
{
    std::ifstream in(PrinterSettingsPath(m.DataFolder), std::ios::binary);
    if (!in) return "<none>";
    std::ostringstream text;
    text << in.rdbuf();
    return Cp932Decode(text.str());
}

void PutPrn(const Model& m, const std::string& utf8)
{
    std::ofstream(PrinterSettingsPath(m.DataFolder), std::ios::binary) << Cp932Encode(utf8);
}

TEST(ZPriSetForm, OpensUnsetSettingsOnTheirDefaultsAndOkWritesThem)
{
    SettingsFixture f;
    Unset(f.h.m);
    ZPriSetForm form(f.h.m, f.h.prompt, kPrinters);
    f.h.open(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("プリンターの設定"));
    EXPECT_EQ(f.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_FALSE(f.h.shown("Frame14"));
    // The first installed printer with a name is chosen.
    EXPECT_EQ(f.h.find<QComboBox>("Combo1").currentText(), QStringLiteral("LP-1"));
    EXPECT_EQ(f.h.m.PrinterDeviceName, "LP-1");
    EXPECT_EQ(f.h.find<QComboBox>("Combo2").currentText(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(f.h.find<QComboBox>("Combo3").currentText(), QStringLiteral("ポイント１０．５"));
    EXPECT_EQ(f.h.find<QComboBox>("Combo4").currentText(), QStringLiteral("  ?"));
    EXPECT_EQ(f.h.find<QComboBox>("Combo5").currentText(), QStringLiteral("右下"));
    EXPECT_EQ(f.h.text("Text3"), "    1");
    EXPECT_EQ(f.h.text("Text4"), "    1");
    for (const char* on : {"Option5", "Option7", "Option12", "Option1", "Option3"})
        EXPECT_TRUE(f.h.find<QRadioButton>(on).isChecked()) << on;
    for (const char* frame : {"Frame5", "Frame6", "Frame8", "Frame9"}) EXPECT_TRUE(f.h.shown(frame)) << frame;
    EXPECT_EQ(PrnFile(f.h.m), "<none>");

    f.h.click("Command21");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(PrnFile(f.h.m), "\"LP-1\",\"ＭＳ ゴシック\",\"\",\"\",1,1,1,0.926,0,1\r\n");
}

TEST(ZPriSetForm, ChoicesActAtOnceButTheFontFactorWaitsForOk)
{
    SettingsFixture f;
    Unset(f.h.m);
    {
        ZPriSetForm form(f.h.m, f.h.prompt, kPrinters);
        f.h.open(form);
        f.pick("Combo3", 2);  // ポイント１１
        f.pick("Combo2", 1);  // ＭＳ 明朝
        f.pick("Combo4", 2);  // " (?)"
        f.pick("Combo5", 1);  // 中央下
        f.h.click("Option6");
        for (const char* frame : {"Frame5", "Frame6", "Frame8", "Frame9"}) EXPECT_FALSE(f.h.shown(frame)) << frame;
        f.h.click("Option4");   // no preview: the small preview
        f.h.click("Option11");  // two-sided
        f.h.click("Option2");
        f.h.click("Option8");
        form.reject();
    }
    const Model& m = f.h.m;
    EXPECT_EQ(m.PrinterFontScale, kFontScale105pt);
    EXPECT_EQ(m.PrinterFontName, "ＭＳ 明朝");
    EXPECT_EQ(m.PageNumberStyle, 3);
    EXPECT_EQ(m.PageNumberPosition, 2);
    EXPECT_EQ(m.PageNumberOn, 2);
    EXPECT_EQ(m.PreviewMode, 2);
    EXPECT_EQ(m.PreviewScale, 2);
    EXPECT_EQ(m.DuplexMode, 2);
    EXPECT_EQ(m.PaperOrientation, 2);
    EXPECT_EQ(m.ColorPrint, 2);
    EXPECT_EQ(PrnFile(m), "<none>");

    ZPriSetForm again(f.h.m, f.h.prompt, kPrinters);
    f.h.open(again);
    f.pick("Combo3", 2);
    f.h.click("Command21");
    EXPECT_EQ(f.h.m.PrinterFontScale, kFontScale11pt);
    EXPECT_EQ(PrnFile(f.h.m), "\"LP-1\",\"ＭＳ 明朝\",\"\",\"\",2,2,2,0.97,0,2\r\n");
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

TEST(ZPriSetForm, StartBoxesRoundTheirNumberAndRefuseNoneAboveZero)
{
    struct Case {
        const char* typed;
        int stored;
        bool refused;
    };
    SettingsFixture f;
    ZPriSetForm form(f.h.m, f.h.prompt, kPrinters);
    f.h.open(form);
    for (const Case c : {Case{"3.5", 4, false}, Case{"2.5", 2, false}, Case{"abc", 0, true}, Case{"-3", -3, true}}) {
        const std::size_t before = f.h.messages().size();
        f.h.type("Text3", QString::fromUtf8(c.typed));
        f.h.pressEnter();
        EXPECT_EQ(f.h.m.PageNumberStart, c.stored) << c.typed;
        EXPECT_EQ(f.h.focused(), c.refused ? "Text3" : "Text4") << c.typed;
        EXPECT_EQ(f.h.messages().size(), before + (c.refused ? 1 : 0)) << c.typed;
        if (c.refused) {
            EXPECT_EQ(f.h.messages().back(), kPageStartRefused);
        }
    }
    f.h.type("Text4", QStringLiteral("0"));
    f.h.leave();
    EXPECT_EQ(f.h.m.PageNumberFromPage, 0);  // kept, only reported
    EXPECT_EQ(f.h.messages().back(), kPageFromRefused);
}

TEST(ZPriSetForm, AnUnwritableFileIsReportedAndTheWindowStaysOpen)
{
    SettingsFixture f;
    ZPriSetForm form(f.h.m, f.h.prompt, kPrinters);
    f.h.open(form);
    f.makeUnwritable();
    f.h.click("Command21");
    EXPECT_NE(form.result(), QDialog::Accepted);
    ASSERT_EQ(f.h.messages().size(), 1u);
    EXPECT_NE(f.h.messages()[0].find("プリンター設定ファイルを保存できませんでした"), std::string::npos);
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
