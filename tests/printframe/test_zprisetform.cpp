// The printer-settings window over its controller: unset settings opened on their defaults and
// written at "OK", the choices acting at once but the font factor waiting for "OK", the
// start-number boxes, and an unwritable file reported with the window left open.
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
#include "tests/printframe/zpriset_fixture.h"

namespace kelvo::gui {
namespace {

using zprisettest::kPrinters;
using zprisettest::Unset;

std::string PrnFile(const Model& m)
{
    // Binary, so that the "\r\n" ending the record reaches the comparison on every platform.
    std::ifstream in(PrinterSettingsPath(m.DataFolder), std::ios::binary);
    if (!in) return "<none>";
    std::ostringstream text;
    text << in.rdbuf();
    return Cp932Decode(text.str());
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
    // The list starts with an empty name, so the choice falls on its second entry, and the model
    // takes it at opening, before "OK".
    EXPECT_EQ(f.h.m.PrinterDeviceName, "LP-1");
    EXPECT_EQ(f.h.find<QComboBox>("Combo2").currentText(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(f.h.find<QComboBox>("Combo3").currentText(), QStringLiteral("ポイント１０．５"));
    EXPECT_EQ(f.h.find<QComboBox>("Combo4").currentText(), QStringLiteral("  ?"));
    EXPECT_EQ(f.h.find<QComboBox>("Combo5").currentText(), QStringLiteral("右下"));
    // Both numbers were unset at 0 and open as 1, padded on the left to five characters.
    EXPECT_EQ(f.h.text("Text3"), "    1");
    EXPECT_EQ(f.h.text("Text4"), "    1");
    for (const char* on : {"Option5", "Option7", "Option12", "Option1", "Option3"})
        EXPECT_TRUE(f.h.find<QRadioButton>(on).isChecked()) << on;
    for (const char* frame : {"Frame5", "Frame6", "Frame8", "Frame9"}) EXPECT_TRUE(f.h.shown(frame)) << frame;
    // Opening has filled the model with defaults by now, yet nothing is on disk: the file appears
    // at "OK" below.
    EXPECT_EQ(PrnFile(f.h.m), "<none>");

    f.h.click("Command21");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The eighth field is the font factor, here the one for 10.5 pt.
    EXPECT_EQ(PrnFile(f.h.m), "\"LP-1\",\"ＭＳ ゴシック\",\"\",\"\",1,1,1,0.926,0,1\r\n");
}

TEST(ZPriSetForm, ChoicesActAtOnceButTheFontFactorWaitsForOk)
{
    SettingsFixture f;
    Unset(f.h.m);
    {
        // The inner scope destroys this window before a second one opens on the same model.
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
        // Closes without "OK": the model keeps what was chosen, the file is not written.
        form.reject();
    }
    const Model& m = f.h.m;
    // Still the opening default, although 11 pt was picked.
    EXPECT_EQ(m.PrinterFontScale, kFontScale105pt);
    EXPECT_EQ(m.PrinterFontName, "ＭＳ 明朝");
    // Combo positions count from 0, the stored values from 1: position 2 is stored as 3.
    EXPECT_EQ(m.PageNumberStyle, 3);
    EXPECT_EQ(m.PageNumberPosition, 2);
    EXPECT_EQ(m.PageNumberOn, 2);
    EXPECT_EQ(m.PreviewMode, 2);
    EXPECT_EQ(m.PreviewScale, 2);
    EXPECT_EQ(m.DuplexMode, 2);
    EXPECT_EQ(m.PaperOrientation, 2);
    EXPECT_EQ(m.ColorPrint, 2);
    EXPECT_EQ(PrnFile(m), "<none>");

    // Opens on the model the first window left, so the font and the 2s in the record below come
    // from its choices; only the size has to be picked again.
    ZPriSetForm again(f.h.m, f.h.prompt, kPrinters);
    f.h.open(again);
    f.pick("Combo3", 2);
    f.h.click("Command21");
    EXPECT_EQ(f.h.m.PrinterFontScale, kFontScale11pt);
    EXPECT_EQ(PrnFile(f.h.m), "\"LP-1\",\"ＭＳ 明朝\",\"\",\"\",2,2,2,0.97,0,2\r\n");
}

TEST(ZPriSetForm, StartBoxesRoundTheirNumberAndRefuseNoneAboveZero)
{
    // Halves round to the even neighbour: 3.5 is stored as 4, but 2.5 as 2.
    struct Case {
        const char* typed;
        // The rows share one window and model, so their order matters: the refused rows expect the
        // 2 stored by the row before them.
        int stored;
        bool refused;
    };
    SettingsFixture f;
    ZPriSetForm form(f.h.m, f.h.prompt, kPrinters);
    f.h.open(form);
    // a refused number is not stored: the number accepted before stays
    for (const Case c : {Case{"3.5", 4, false}, Case{"2.5", 2, false}, Case{"abc", 2, true}, Case{"-3", 2, true}}) {
        // Messages pile up over the rows, so each row checks the growth and not the total.
        const std::size_t before = f.h.messages().size();
        f.h.type("Text3", QString::fromUtf8(c.typed));
        f.h.pressEnter();
        EXPECT_EQ(f.h.m.PageNumberStart, c.stored) << c.typed;
        // An accepted number lets Enter move on to the next box; a refused one holds the focus.
        EXPECT_EQ(f.h.focused(), c.refused ? "Text3" : "Text4") << c.typed;
        EXPECT_EQ(f.h.messages().size(), before + (c.refused ? 1 : 0)) << c.typed;
        if (c.refused) {
            EXPECT_EQ(f.h.messages().back(), kPageStartRefused);
        }
    }
    const auto fromPage = f.h.m.PageNumberFromPage;
    f.h.type("Text4", QStringLiteral("0"));
    // Leaves the box without Enter, so the check has to run on losing the focus too.
    f.h.leave();
    EXPECT_EQ(f.h.m.PageNumberFromPage, fromPage);  // not stored, only reported
    EXPECT_EQ(f.h.messages().back(), kPageFromRefused);
}

TEST(ZPriSetForm, AnUnwritableFileIsReportedAndTheWindowStaysOpen)
{
    SettingsFixture f;
    ZPriSetForm form(f.h.m, f.h.prompt, kPrinters);
    f.h.open(form);
    // Done after opening, so that the write at "OK" is what fails.
    f.makeUnwritable();
    f.h.click("Command21");
    EXPECT_NE(form.result(), QDialog::Accepted);
    // Fatal on a mismatch, because the next line indexes the first message.
    ASSERT_EQ(f.h.messages().size(), 1u);
    EXPECT_NE(f.h.messages()[0].find("プリンター設定ファイルを保存できませんでした"), std::string::npos);
}

}  // namespace
}  // namespace kelvo::gui
