#pragma once

// How well one colour reads on another: the luminance ratio of the two
// (sRGB, from 1 to 21).

#include <windows.h>

double VrxPContrastRatio(COLORREF colorA, COLORREF colorB);
// The ink when it reaches the ratio on the ground, else black or white,
// whichever reads better there.
COLORREF VrxPReadableInk(COLORREF colorInk, COLORREF colorGround, double dMinimumRatio);
