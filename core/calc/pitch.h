// The pitch checks now live in core/files/pitch.h; this header only forwards to it until the last
// file that names the old place (core/files/lateralblock.cpp) includes the new one.
#pragma once

#include "core/files/pitch.h"
