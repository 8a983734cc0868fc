/*
 * Keeps a scroll position in whole lines and turns scroll input into clamped positions. SetRange
 * has to run first, since Clamp, and through it PositionAfter and MoveTo, works from the page and
 * maximum it sets. PositionAfter only computes a position; MoveTo stores one.
 */
#include "panes/navigation/CVrxPTasksPaneScroll.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Rounds to the nearest whole number, halves away from zero: 45 / 30 gives 2 and -45 / 30 gives
// -2. The denominator must be positive.
int RoundedDivision(int nNumerator, int nDenominator)
{
    return (2 * nNumerator + (nNumerator >= 0 ? nDenominator : -nDenominator)) / (2 * nDenominator);
}
} // namespace

void CVrxPTasksPaneScroll::SetRange(int nLineHeight, int nVisible, int nContent)
{
    if (nLineHeight <= 0 || nContent == 0 || nVisible >= nContent)
    {
        page = maximum = position = 0;
        return;
    }
    // Lines of 20 pixels with 200 of 500 pixels visible give page 9 and maximum 24, so Clamp's
    // last position is 16.
    page = nVisible / nLineHeight - 1;
    maximum = nContent / nLineHeight - 1;
    position = Clamp(position);
}

int CVrxPTasksPaneScroll::Clamp(int nPosition) const
{
    return std::max(0, std::min(nPosition, maximum - page + 1));
}

int CVrxPTasksPaneScroll::PositionAfter(int nCode, int nThumb) const
{
    int nPosition = position;
    switch (nCode)
    {
    case lineUp:
        nPosition -= 1;
        break;
    case lineDown:
        nPosition += 1;
        break;
    case pageUp:
        nPosition -= page;
        break;
    case pageDown:
        nPosition += page;
        break;
    case thumbPosition:
    case thumbTrack:
        nPosition = nThumb;
        break;
    case top:
        nPosition = 0;
        break;
    case bottom:
        nPosition = maximum;
        break;
    default:
        return position;
    }
    return Clamp(nPosition);
}

bool CVrxPTasksPaneScroll::MoveTo(int nPosition)
{
    const int nNew = Clamp(nPosition);
    if (nNew == position)
        return false;
    position = nNew;
    return true;
}

int CVrxPTasksPaneScroll::WheelLines(int nDelta)
{
    const int nMagnitude = std::abs(nDelta);
    return (nMagnitude + wheelDelta - 1) / wheelDelta;
}

int CVrxPTasksPaneScroll::AnimationSteps(int nElapsed, int nRemaining, int nLineHeight)
{
    int nSteps = RoundedDivision(nElapsed, animationTick);
    const int nLines = nLineHeight > 0 ? RoundedDivision(nRemaining, nLineHeight) : 0;
    // After 60 ms with 18 lines left, 2 ticks become 2 * 18 / 9 + 1 = 5 steps.
    if (nLines > 9)
        nSteps = nSteps * nLines / 9 + 1;
    return nSteps;
}
