/*
 * Computes the sRGB contrast ratio of two colours from their relative luminances and replaces an
 * ink that falls short of a wanted ratio.
 */
#include "foundation/VrxPContrast.h"

#include <algorithm>
#include <cmath>

namespace
{
double VrxPRelativeLuminance(COLORREF color)
{
    const auto linear = [](int nChannel) {
        const double d = nChannel / 255.0;
        return d <= 0.03928 ? d / 12.92 : std::pow((d + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(color)) + 0.7152 * linear(GetGValue(color)) + 0.0722 * linear(GetBValue(color));
}
} // namespace

double VrxPContrastRatio(COLORREF colorA, COLORREF colorB)
{
    const double dA = VrxPRelativeLuminance(colorA);
    const double dB = VrxPRelativeLuminance(colorB);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(dA, dB) + 0.05) / (std::min(dA, dB) + 0.05);
}

COLORREF VrxPReadableInk(COLORREF colorInk, COLORREF colorGround, double dMinimumRatio)
{
    if (VrxPContrastRatio(colorInk, colorGround) >= dMinimumRatio)
        return colorInk;
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    // The better of the two reaches at least about 4.58 on any ground, so a higher dMinimumRatio
    // may not be met.
    return VrxPContrastRatio(black, colorGround) >= VrxPContrastRatio(white, colorGround) ? black : white;
}

COLORREF VrxPReadableInkOnGradient(COLORREF colorInk, COLORREF colorFrom, COLORREF colorTo, double dMinimumRatio)
{
    // On a tie colorFrom is taken.
    const COLORREF colorWorse =
        VrxPContrastRatio(colorInk, colorFrom) <= VrxPContrastRatio(colorInk, colorTo) ? colorFrom : colorTo;
    return VrxPReadableInk(colorInk, colorWorse, dMinimumRatio);
}
