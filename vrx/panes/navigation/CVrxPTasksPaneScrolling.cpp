// The tasks pane's scrolling (buttons at its ends or a scroll bar, the
// wheel, the bar's codes) and the stepwise collapse and expand of a group.

#include "panes/navigation/CVrxPTasksPane.h"

#include "foundation/CVrxPMenuGlyphs.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <algorithm>

// Tick count of the latest animation start or step, one value shared by all panes.
DWORD CVrxPTasksPane::lastAnimationTick = 0;

namespace
{
int ScrollButtonHeight()
{
    CVrxPMenuGlyphs::EnsureLoaded();
    return CVrxPMenuGlyphs::GetImageSize().cy + 2;
}
} // namespace

CScrollBar* CVrxPTasksPane::GetScrollBarCtrl(int nBar) const
{
    // SB_HORZ is 0, so a request for the horizontal bar gets null, as does one made before the bar
    // has a window.
    return nBar != 0 && scrollBar.GetSafeHwnd() != NULL ? const_cast<CScrollBar*>(&scrollBar) : nullptr;
}

// Shares out the client area from the outside in: the toolbar takes the top, then the scroll bar
// the right edge or the scroll buttons the ends, and the tasks keep what is left.
void CVrxPTasksPane::ArrangeAreas()
{
    if (m_hWnd == NULL)
        return;
    CRect rest;
    GetClientRect(&rest);
    PlaceNavigationToolBar(rest);
    // RefreshScrollRange measures against tasksArea, so it gets a provisional value here, before
    // the scroll bar or the buttons take their part; the final one is set further down.
    tasksArea = rest;
    RefreshScrollRange();

    if (scrollBar.GetSafeHwnd() != NULL)
    {
        scrollBar.EnableWindow(!scrollButtons);
        if (scrollButtons || scroll.maximum < 1)
        {
            scrollBar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        else
        {
            const int cx = ::GetSystemMetrics(SM_CXHSCROLL);
            scrollBar.SetWindowPos(nullptr, rest.right - cx, rest.top, cx, rest.Height(),
                                   SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
            rest.right -= cx;
        }
    }

    const CRect oldUp = upButton;
    const CRect oldDown = downButton;
    upButton.SetRectEmpty();
    downButton.SetRectEmpty();
    if (scrollButtons)
    {
        const int nHeight = ScrollButtonHeight();
        // Needs the range refreshed above: a button gets a rectangle only while there is something
        // to scroll to on its side, and an empty rectangle can't be hit.
        if (scroll.CanScrollUp())
        {
            upButton = CRect(rest.left, rest.top + 1, rest.right, rest.top + 1 + nHeight);
            rest.top = upButton.bottom;
        }
        if (scroll.CanScrollDown())
        {
            downButton = CRect(rest.left, rest.bottom - nHeight, rest.right, rest.bottom);
            rest.bottom = downButton.top - 1;
        }
    }
    else if (animatedGroup != nullptr)
    {
        // Without scroll buttons there is none to hold, so the repeat timer ends.
        KillTimer(scrollButtonTimer);
        scrollDirection = 0;
    }
    tasksArea = rest;

    if (oldUp != upButton || oldDown != downButton)
    {
        // The old rectangles are included so that the place a button has left is repainted too.
        for (const CRect& rect : {oldUp, upButton, oldDown, downButton})
            InvalidateRect(&rect);
        UpdateWindow();
    }
}

void CVrxPTasksPane::RefreshScrollRange()
{
    if (scrollBar.GetSafeHwnd() == NULL)
        return;
    // With buttons, the height of one button and its one-pixel gap is taken off the visible part,
    // whichever buttons are showing.
    int nVisible = tasksArea.Height();
    if (scrollButtons)
        nVisible -= ScrollButtonHeight() + 1;
    // The range is measured from the top: the old position must not count.
    const int nPosition = scroll.position;
    scroll.position = 0;
    const int nContent = lineHeight > 0 ? LayoutTasks(TRUE) : 0;
    scroll.position = nPosition;
    // Clamps the restored position as well, so content that has become shorter pulls the view
    // back. A line height of 0 arrives here as no content and empties the range.
    scroll.SetRange(lineHeight, nVisible, nContent);
    if (scrollButtons)
    {
        scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
        return;
    }
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = scroll.maximum;
    // Windows lets the thumb reach nMax - nPage + 1, the same last position that Clamp allows, so
    // bar and pane agree on the end.
    info.nPage = static_cast<UINT>(scroll.page);
    info.nPos = scroll.position;
    scrollBar.SetScrollInfo(&info, TRUE);
    scrollBar.EnableScrollBar(scroll.maximum > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void CVrxPTasksPane::ScrollTo(int nPosition)
{
    if (!scroll.MoveTo(nPosition))
        return;
    if (scrollBar.GetSafeHwnd() != NULL && !scrollButtons)
        scrollBar.SetScrollPos(scroll.position, TRUE);
    // The move can show or hide a scroll button and so change tasksArea; the areas must be settled
    // before the tasks are laid out in them.
    ArrangeAreas();
    LayoutTasks(FALSE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPTasksPane::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // SB_ENDSCROLL, sent when the user lets go of the bar, is 8 and ends here.
    if (nSBCode > CVrxPTasksPaneScroll::bottom)
        return;
    ScrollTo(scroll.PositionAfter(static_cast<int>(nSBCode), static_cast<int>(nPos)));
}

BOOL CVrxPTasksPane::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // While a popup menu is open the wheel is swallowed, so the pane doesn't move beneath it.
    if (CVrxPPopupMenu::ActivePopup() != nullptr)
        return TRUE;
    if (scroll.maximum > 0 && zDelta != 0)
    {
        const UINT nCode = zDelta > 0 ? SB_LINEUP : SB_LINEDOWN;
        // Each line is scrolled and painted by itself, so a delta of -240 shows as two steps down
        // rather than one jump.
        for (int i = CVrxPTasksPaneScroll::WheelLines(zDelta); i > 0; i--)
        {
            OnVScroll(nCode, 0, nullptr);
            RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    }
    return CVrxPDockingControlBar::OnMouseWheel(nFlags, zDelta, pt);
}

// Starts the scrolling for a press on a scroll button. Nothing moves yet: the timer's first tick
// in OnTimer scrolls the first line, and scrollDirection tells it which way.
BOOL CVrxPTasksPane::TrackScrollButtons(CPoint point)
{
    if (!scrollButtons)
        return FALSE;
    scrollDirection = 0;
    if (upButton.PtInRect(point) && scroll.CanScrollUp())
    {
        scrollDirection = -1;
        InvalidateRect(&upButton);
    }
    else if (downButton.PtInRect(point) && scroll.CanScrollDown())
    {
        scrollDirection = 1;
        InvalidateRect(&downButton);
    }
    if (scrollDirection == 0)
        return FALSE;
    SetTimer(scrollButtonTimer, scrollButtonPeriod, nullptr);
    return TRUE;
}

void CVrxPTasksPane::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == animationTimer)
    {
        AdvanceAnimation();
    }
    else if (nIDEvent == scrollButtonTimer)
    {
        // The pointer is asked for on every tick, so the scrolling lasts only while it stays over
        // the button that started it. At the end of the range ArrangeAreas empties that button's
        // rectangle, the hit test fails on the next tick, and the timer stops.
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        const BOOL bUp = scrollDirection < 0 && upButton.PtInRect(point);
        const BOOL bDown = scrollDirection > 0 && downButton.PtInRect(point);
        if (bUp || bDown)
        {
            scroll.MoveTo(scroll.position + (bUp ? -1 : 1));
            ArrangeAreas();
            LayoutTasks(FALSE);
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
        }
        else
        {
            KillTimer(scrollButtonTimer);
            scrollDirection = 0;
            InvalidateRect(&upButton);
            InvalidateRect(&downButton);
            UpdateWindow();
        }
    }
    CVrxPDockingControlBar::OnTimer(nIDEvent);
}

void CVrxPTasksPane::PaintScrollButtons(CDC& dc)
{
    if (!scrollButtons)
        return;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    // The same tests decide in ArrangeAreas whether a button has a rectangle, so the two have to
    // stay alike.
    if (scroll.CanScrollUp())
        pLook->PaintTasksPaneScrollButton(&dc, &upButton, 1, CVrxPMenuGlyphs::arrowUp, scrollDirection < 0);
    if (scroll.CanScrollDown())
        pLook->PaintTasksPaneScrollButton(&dc, &downButton, 1, CVrxPMenuGlyphs::arrowDown, scrollDirection > 0);
}

void CVrxPTasksPane::StartAnimation(CTasksPaneGroupItem* pGroup)
{
    if (!animation)
        return;
    animatedGroup = pGroup;
    animationOffset = pGroup->tasksRect.Height();
    SetTimer(animationTimer, CVrxPTasksPaneScroll::animationTick, nullptr);
    lastAnimationTick = ::GetTickCount();
}

void CVrxPTasksPane::AdvanceAnimation()
{
    // Also the normal end of an animation: the last step only clears animatedGroup, and the tick
    // after it stops the timer here.
    if (animatedGroup == nullptr || lineHeight == 0)
    {
        KillTimer(animationTimer);
        animatedGroup = nullptr;
        return;
    }
    const DWORD now = ::GetTickCount();
    // The unsigned subtraction stays right when GetTickCount wraps around to 0.
    const int nSteps = CVrxPTasksPaneScroll::AnimationSteps(static_cast<int>(now - lastAnimationTick),
                                                            animationOffset + hiddenHeight, lineHeight);
    const BOOL bClosing = animatedGroup->collapsed;
    // Moves by whole lines: 2 steps of 20 pixels take 40 off the offset while closing and add 40
    // while opening.
    animationOffset += (bClosing ? -1 : 1) * lineHeight * nSteps;

    const int nOldTop = animatedGroup->captionRect.top;
    CRect strip(tasksArea.left, nOldTop - 1, tasksArea.right, tasksArea.bottom);
    InvalidateRect(&strip);
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    LayoutTasks(FALSE);
    // The layout may have moved the caption, so the strip starts at the higher of its old and new
    // tops, less one pixel, and covers both places.
    strip.top = std::min(animatedGroup->captionRect.top, static_cast<LONG>(nOldTop)) - 1;
    RedrawWindow(&strip, nullptr, RDW_INVALIDATE | RDW_ERASE);

    // The offset has to pass the limit, not just reach it: closing at exactly 0 takes one more
    // step.
    if ((bClosing && animationOffset < 0) || (!bClosing && animationOffset > animatedGroup->tasksRect.Height()))
    {
        animatedGroup = nullptr;
        animationOffset = 0;
    }
    // The time taken at the start of this step is kept, so the time spent painting counts towards
    // the next step and a slow paint doesn't slow the animation.
    lastAnimationTick = now;
}
