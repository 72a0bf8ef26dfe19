// A page printer on a recording canvas with fixed-pitch metrics, for tests that check its output
// against positions worked by hand. The font factor is chosen so that a 4 mm character is a
// 10-point font: a half-width character is then 100 twips wide and a line 200 twips high.
#pragma once

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "core/format/pens.h"
#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

constexpr float kTenPointScale = 0.35278f * 2.5f;  // height h mm → 2.5·h points
constexpr double kTol = 0.05;                      // twips

inline double Tw(double mm) { return mm * 56.7; }

class PagePrinterTest : public ::testing::Test {
protected:
    PagePrinterTest() : canvas(metrics), pp(canvas, m)
    {
        canvas.startDoc(DocSetup{});
        m.PrinterFontScale = kTenPointScale;
        m.MarginTopMm = 25;
        m.MarginBottomMm = 20;
        m.MarginLeftMm = 25;
        m.MarginRightMm = 20;
        pp.setPageGeometry();
        SetPenSetColor(m);
    }
    const std::vector<DrawOp>& ops(int page = 1) const { return canvas.document().pages.at(page - 1); }
    std::vector<TextOp> texts(int page = 1) const
    {
        std::vector<TextOp> out;
        for (const auto& op : ops(page))
            if (auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
        return out;
    }
    std::vector<ShapeOp> shapes(int page = 1) const
    {
        std::vector<ShapeOp> out;
        for (const auto& op : ops(page))
            if (auto* s = std::get_if<ShapeOp>(&op)) out.push_back(*s);
        return out;
    }
    // The bottom of a text (its top plus its line height), in mm.
    static double BottomMm(const TextOp& t) { return (t.y + t.font.pt * 20) / 56.7; }

    FixedPitchMetrics metrics;
    RecordingCanvas canvas;
    Model m;
    PagePrinter pp;
};

}  // namespace kelvo::report
