// The permeable pavement's page (see pavementpage.h).
#include "report/pages/infiltration/pavementpage.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// Draws the pavement's layered section from top to bottom through one InfilPage, then the formula
// line under it. Thicknesses and void ratio come from the model's fixed pavement entry, whereas Cw
// and Cm follow the item passed in. Label and value forms share the whole sketch and part only at
// the formula.
constexpr int kTaniPavement = 6, kFirstPosition = 1;
constexpr float kLabelX = 10, kLabelY = 5;
constexpr float kWidth = 25;           // the section's width (units)
constexpr float kStone = 0.8f, kSand = 0.1f;
constexpr int kSideRight = 3, kEndLower = 1;
constexpr const char* kQoLead = "単位設計浸透量Qo(m3/hr/㎡)=ko×(0.014×H+1.287)×";

}  // namespace

void PrintPavementPage(PagePrinter& pp, InfilPageArgs& a)
{
    InfilPage k(pp, a);
    Model& m = k.m();
    // Must come before any drawing, because the later coordinates are measured from the origin it
    // sets.
    if (k.label()) k.labelForm(kLabelX * a.scale, kLabelY * a.scale);
    const float thin = m.ThinLineWidth;
    for (float b : {0.0f, 2.0f, 7.0f, 10.0f}) k.outline(0, b, kWidth, b);
    // the texts keep the direction in force: the thicknesses stand upright beside their lines
    const int angle = m.PrintTextAngleMode;
    k.dimV(28, 0, 2, VbFormat(m.TaniW(kTaniPavement, kFirstPosition), "#0.000") + "(m)", kSideRight, kEndLower,
           kInfilBlack, true);
    k.dimV(28, 2, 7, VbFormat(m.TaniD(kTaniPavement, kFirstPosition), "#0.000") + "(m)", kSideRight, kEndLower,
           kInfilBlack, true);
    // Puts back the saved angle, so nothing the dimensions did to it reaches the texts below.
    m.PrintTextAngleMode = angle;
    k.text(10, 2, "表層");
    k.text(10, 5, "路盤");
    k.text(10, 10, "フィルター層");
    k.text(0, 18, "透水性舗装の平均的な空隙率=" + VbFormat(m.TaniPorosity(kTaniPavement, kFirstPosition), "#0.0") + "(%)");
    // Rows of 4, 3 and 2 stones, mirrored from both edges; centres at 2.75, 4.25 and 5.75 with
    // radius 0.8 stay between the lines at 2 and 7.
    for (int i = 1; i <= 3; ++i)
        for (int c = 1; c <= 5 - i; ++c) {
            const float b = 2.75f + 1.5f * static_cast<float>(i - 1), step = 1.8f * static_cast<float>(c - 1);
            k.circle(0.9f + step, b, kStone, thin);
            k.circle(kWidth - 0.9f - step, b, kStone, thin);
        }
    // Dot rows run from 7.5 to 9.5, inside the filter layer's 7 to 10.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 20; ++j)
            k.circle(0.5f * static_cast<float>(j), 7 + 0.5f * static_cast<float>(i), kSand, thin);
    if (k.label()) {
        k.unitText(0, 22, std::string(kQoLead) + "Cw×Cm");
        return;
    }
    k.unitText(0, 22, "透水性舗装");
    k.unitText(0, 24,
               std::string(kQoLead) + VbFormat(m.TaniCw(a.item, kFirstPosition), "0.000") + "×" +
                   VbFormat(m.TaniCm(a.item, kFirstPosition), "0.000"));
}

}  // namespace kelvo::report
