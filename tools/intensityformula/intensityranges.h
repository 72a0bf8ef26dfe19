// The check of the intensity-formula tools' settings files (KE-KYOD1.$dt, KE-KYOD2.$dt) after a
// read, by the ranges their boxes use (core/calc/intensitytools.h): a value outside is refused
// with the box's own message and the tool starts from its defaults.
#pragma once

#include "core/files/recordcheck.h"
#include "core/model/fieldrange.h"
#include "core/model/toolrecords.h"

namespace kelvo {

// Whether the synthesis screen's box of `range` takes `v`; the split duration (`split`) lies
// further below the longest duration of `t` when that one is given.
bool SynthInputAccepted(const FieldRange& range, bool split, double v, const IntensityTool& t);

// The synthesis tool's inputs just read, in the order of its boxes (b1 and b2 take any value; the
// split duration only for the split method); an input still 0 is one not given yet (the screen fills its default or asks for it).
RecordValues SynthSettingsValues(const IntensityTool& t);

// The conversion tool's inputs just read, in the order of its boxes (b takes any value), 0 as above.
RecordValues ConvSettingsValues(const IntensityTool& t);

}  // namespace kelvo
