#pragma once

// How far a tasks pane's content is scrolled, in lines, and the steps that
// move it: scroll bar codes, the wheel, and the collapse animation's pace.
// Window-free, so its arithmetic is tested on its own.

class CVrxPTasksPaneScroll
{
public:
    // Scroll bar codes as the bar sends them.
    enum Code
    {
        lineUp = 0,
        lineDown = 1,
        pageUp = 2,
        pageDown = 3,
        thumbPosition = 4,
        thumbTrack = 5,
        top = 6,
        bottom = 7
    };
    static constexpr int wheelDelta = 120;
    static constexpr int animationTick = 30;

    // The range for content of nContent pixels shown in nVisible pixels:
    // no scrolling without a line height, without content or when it fits.
    void SetRange(int nLineHeight, int nVisible, int nContent);
    // The position for a scroll bar code (nThumb for the thumb codes),
    // clamped; a code past the last one leaves it as it is.
    int PositionAfter(int nCode, int nThumb) const;
    // TRUE when the position changed.
    bool MoveTo(int nPosition);
    int Clamp(int nPosition) const;

    bool CanScrollUp() const { return position > 0; }
    bool CanScrollDown() const { return maximum > 0 && maximum - page >= position; }

    // One line for each started 120 units of the wheel.
    static int WheelLines(int nDelta);
    // Lines the animation moves after nElapsed milliseconds: one per tick,
    // faster for groups taller than nine lines.
    static int AnimationSteps(int nElapsed, int nRemaining, int nLineHeight);

    int position = 0;
    int maximum = 0;
    int page = 0;
};
