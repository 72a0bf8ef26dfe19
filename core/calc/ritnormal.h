// Normal-distribution helpers of the probability-rainfall tool: the upper-tail probability Q(z) and
// its inverse z(p), used by the frequency analysis, and the trapezoid integrals of the Gaussian
// kernels with their inverse, which place the Iwai lines on the probability paper of the chart.
// All of them work in single precision as the tool's results do.
#pragma once

namespace kelvo {

// Q(z): probability that a standard normal variable exceeds z, by continued fractions (12 terms;
// one form below |z| = 2.4, another above). 0 (or 1 for negative z) when z² > 300.
float NormalQ(float z);

// z(p): the standard normal variate whose upper-tail probability is p (0 < p < 1): a rational
// approximation and one Newton correction with Q. p at or beyond 0 or 1 is taken as the nearest
// probability a Single holds, so the result stays finite (about ±13).
float NormalZ(float p);

// The integral of e^(−u²/2) between 0 and x, non-negative (for x < 0 the integral from x to 0), by the
// trapezoid rule with 10, 20, 30, ... strips until two rounds differ by at most 0.0001.
float NormalIntegral1(float x);

// The same for e^(−u²).
float NormalIntegral2(float x);

// The z in [0, 10] with NormalIntegral1(z) = p × √(2π), i.e. Φ(z) − 0.5 = p, by 100 halvings at most
// (ending early when the integral meets the target within 1e−11). p below 0 gives about 0, a target
// beyond the integral at 10 gives about 10.
float NormalQuantile1(float p);

}  // namespace kelvo
