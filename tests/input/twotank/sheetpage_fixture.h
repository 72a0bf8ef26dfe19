// The two-tank outlet sheets' page of input items, drawn as their print button draws it: shared by
// the inflow tank's and the regulating pond's sheet tests, which draw it for every kind they offer.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui::sheetpage {

// Draws `sheet`'s page at scale 1 and then at scale 2, each on a fresh recording canvas of a fixed
// pitch, into dumps[0] and dumps[1]: each scale draws exactly one page, leaves no document open and
// sends nothing to a printer (`m`'s PrinterOutputFlag stays 0). Call it under
// ASSERT_NO_FATAL_FAILURE.
template <class Sheet>
void DrawAtBothScales(Sheet& sheet, const Model& m, std::string (&dumps)[2])
{
    report::FixedPitchMetrics metrics;
    for (int scale : {1, 2}) {
        sheet.chooseScale(scale - 1);
        report::RecordingCanvas canvas(metrics);
        sheet.drawSheetPage(canvas);
        ASSERT_EQ(canvas.pageCount(), 1) << "scale " << scale;
        EXPECT_FALSE(canvas.docOpen());
        EXPECT_EQ(m.PrinterOutputFlag, 0);
        dumps[scale - 1] = canvas.dump(1);
    }
}

}  // namespace kelvo::gui::sheetpage
