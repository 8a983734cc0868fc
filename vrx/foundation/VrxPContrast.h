#pragma once

// How well one colour reads on another: the luminance ratio of the two
// (sRGB, from 1 to 21).

#include <windows.h>

double VrxPContrastRatio(COLORREF colorA, COLORREF colorB);
// The ink when it reaches the ratio on the ground, else black or white,
// whichever reads better there.
COLORREF VrxPReadableInk(COLORREF colorInk, COLORREF colorGround, double dMinimumRatio);
// The same on a gradient, judged at the end it reads worse on.
COLORREF VrxPReadableInkOnGradient(COLORREF colorInk, COLORREF colorFrom, COLORREF colorTo, double dMinimumRatio);
