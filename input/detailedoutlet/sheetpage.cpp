// The individual-input sheet's page (see sheetpage.h).
#include "input/detailedoutlet/sheetpage.h"

#include <array>

#include "report/pages/infiltration/infilpages.h"
#include "report/pages/outlet/facilitypages.h"
#include "report/print/pageprinter.h"
#include "printframe/kprinter.h"

namespace kelvo::gui {

namespace {

constexpr float kOriginMm = 5.0f;  // the sheet variant's origin, times the scale (mm)
constexpr float kTwipsPerScreenPixel = 15;  // at 96 dpi
constexpr float kScreenDpi = 96, kMmPerInch = 25.4f;

constexpr std::array<std::string_view, 13> kTitles = {
    "静岡県榊野市指導による雨降後のオリフィス高変更のときの入力項目",
    "矩形オリフィスの入力項目",
    "円形オリフィスの入力項目",
    "浸透施設 浸透-一定量差引モデルの入力項目",
    "ポンプのときの入力項目",
    "浸透トレンチの入力項目(適用範囲：設計水頭≦2m)",
    "穴無底(施設のない池底)のときの入力項目",
    "台形堰(洪水吐のみ)断面の入力項目",
    "矩形堰(洪水吐のみ)断面の入力項目",
    "浸透池の入力項目(適用範囲：設計水頭≦2m)",
    "浸透円筒ますの入力項目(適用範囲：設計水頭≦2m)",
    "浸透矩形ますの入力項目(適用範囲：設計水頭≦2m)",
    "大型貯留浸透施設の入力項目(適用範囲：設計水頭≦5m)",
};

}  // namespace

std::string_view SheetPageTitle(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kTitles.size())) return "";
    return kTitles[static_cast<std::size_t>(kind)];
}

float SheetTextMm(float scale) { return report::FacilitySheetTextMm(scale); }

float SheetPictureRightMm()
{
    // the picture's inner width in pixels of the page image, drawn at the zoom's dots per inch
    const float pixels = kSheetPictureWidthTw / kTwipsPerScreenPixel - 2 * kSheetPictureFramePx;
    return pixels / (kScreenDpi * kSheetZoomPercent / 100) * kMmPerInch;
}

void PrintSheetPage(Model& m, report::PageCanvas& canvas, int kind, float scale)
{
    PrintSheetPage(m, canvas, [kind, scale](report::PagePrinter& printer) {
        const std::string_view title = SheetPageTitle(kind);
        // the kinds with an input-item page draw it; the infiltration kinds without one show their title
        if (!report::PrintFacilitySheetSketch(printer, kind, scale, SheetPictureRightMm()) &&
            !report::PrintInfiltrationSheetSketch(printer, kind, scale) && !title.empty()) {
            report::TextArgs text;
            text.x = kOriginMm * scale;
            text.y = kOriginMm * scale;
            text.text = std::string(title);
            text.height = SheetTextMm(scale);
            printer.prnText(text);
        }
    });
}

void PrintSheetPage(Model& m, report::PageCanvas& canvas, const std::function<void(report::PagePrinter&)>& sketch)
{
    PrintSketchPage(m, canvas, sketch);
}

}  // namespace kelvo::gui
