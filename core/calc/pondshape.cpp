/*
 * Answers false for every pond, leaving the caller's caption untouched.
 */
#include "core/calc/pondshape.h"

namespace kelvo {

bool PondShapeText(const Model&, std::string&) { return false; }

}  // namespace kelvo
