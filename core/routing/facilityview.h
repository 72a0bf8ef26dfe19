// One outlet facility as the discharge formulas read it, and the flow-regime codes they are
// evaluated in: what the formulas (outletformulas.h) and the discharge of a facility
// (outletdischarge.h) both read.
#pragma once

#include <cstdint>

namespace kelvo {

// Flow-regime codes of RtFlowRegime (FlowRegimeCode).
enum FlowRegime : int16_t {
    kRegimeOpeningWeir = 1,    // free-surface flow through an opening: C2 BL h^1.5
    kRegimeOrifice = 2,        // orifice flow: C1 BL DL sqrt(2g (h - DL/2))
    kRegimeRectWeir = 3,       // rectangular weir: C2 BL h^1.5
    kRegimeUnlimitedWeir = 4,  // weir with C2 x 10^7: facility 1 at the HWL, the outflow follows the inflow
    kRegimeTrapWeir = 5,       // trapezoidal weir
    kRegimeTrapOrifice = 6,    // trapezoidal opening flowing full
};

// One facility as the discharge formulas read it, taken from the tables once (their singles
// widened; the formulas' intermediates are double). The routings read a case's facilities once
// and evaluate them at every trial level from these.
struct FacilityView {
    double bl = 0;         // width BL (m); diameter of a circular opening computed as a circle
    double dl = 0;         // opening height DL (m)
    double c1 = 0;         // orifice coefficient C1, or a Mie code (9, 9.9)
    double c2 = 0;         // weir coefficient C2
    double m2 = 0;         // side slope m (1:m) of a trapezoidal weir or opening
    double datum = 0;      // level of facility 1 (m): levels and sill offsets are measured from it
    double hwl = 0;        // high water level (m) of the pond or tank
    double perimeter = 0;  // rim length (m) over which a full pond overflows
    bool circle = false;   // circular opening computed as a circle
    bool mie = false;      // Mie formula set
    bool direct = false;   // direct routing (RoutingOption 1): an opening above the HWL overflows the rim
};

}  // namespace kelvo
