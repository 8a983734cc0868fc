/*
 * Lets m_caption draw and track the child's caption and borders when LookDrawsNonClient allows it.
 * CVrxPMDIChildWnd::WindowProc calls HandleNonClient first; TRUE ends the message with nResult,
 * FALSE sends it on to the rest of that procedure. Look changes and position changes are handled
 * before the test, because they must also work while the child shows no frame of its own.
 */
#include "docking/mdi/CVrxPMDIChildWnd.h"

#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/VrxPMessages.h"

// In a tab group the child has no frame of its own; maximised, its caption
// is the menu bar's.
BOOL CVrxPMDIChildWnd::LookDrawsNonClient() const
{
    return m_pMDIFrame != nullptr && !m_pMDIFrame->GetClientArea().AreTabGroupsOn() && !IsZoomed() &&
           CVrxPFrameCaption::Owned();
}

BOOL CVrxPMDIChildWnd::HandleNonClient(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& nResult)
{
    // Zero is tested because an unregistered message would otherwise match WM_NULL.
    if (message != 0 && message == VrxM_CHANGEVISUALMANAGER)
    {
        if (m_pMDIFrame == nullptr || !m_pMDIFrame->GetClientArea().AreTabGroupsOn())
            m_caption.ApplyVisualManager();
        nResult = 0;
        return TRUE;
    }
    if (message == WM_WINDOWPOSCHANGING)
    {
        WINDOWPOS* pPos = reinterpret_cast<WINDOWPOS*>(lParam);
        // The framework goes first, as it may alter the flags and size read below.
        nResult = CMDIChildWnd::WindowProc(message, wParam, lParam);
        if (pPos->flags & SWP_NOSIZE)
            return TRUE;
        if (LookDrawsNonClient())
        {
            m_caption.OnFramePosChanging(pPos);
        }
        else if (m_caption.regionSet)
        {
            // A window region left from the drawn frame would clip the child once that frame is
            // gone. regionSet makes this happen once.
            SetWindowRgn(NULL, FALSE);
            m_caption.regionSet = FALSE;
        }
        return TRUE;
    }
    // Everything else stands aside while the look draws no frame here.
    if (!LookDrawsNonClient())
        return FALSE;
    // The casts keep the sign: a low word of 0xFFF6 becomes -10, as on a monitor left of the
    // primary one.
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    switch (message)
    {
    case WM_NCPAINT:
        return m_caption.PaintNonClient();
    case WM_NCCALCSIZE:
        // Without WS_BORDER the caption's height is taken off here: top 100 with a 23 pixel
        // caption becomes 123, and the default calculation continues from there.
        if ((GetStyle() & WS_BORDER) == 0)
            reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0].top += ::GetSystemMetrics(SM_CYCAPTION);
        return FALSE;
    case WM_NCACTIVATE:
        if (!m_caption.OnNcActivateFrame(static_cast<BOOL>(wParam)))
            return FALSE;
        nResult = TRUE;
        return TRUE;
    case WM_NCHITTEST:
        if (const UINT nHit = m_caption.HitTestNonClient(point))
        {
            nResult = nHit;
            return TRUE;
        }
        return FALSE;
    case WM_NCMOUSEMOVE:
        m_caption.TrackNcMouse(static_cast<UINT>(wParam), point.x, point.y);
        return FALSE;
    case WM_MOUSEMOVE:
        m_caption.TrackCaptionMouse(point.x, point.y);
        return FALSE;
    case WM_LBUTTONDOWN:
        if (m_caption.hotButton != 0)
            m_caption.PressCaptionButton();
        return FALSE;
    case WM_LBUTTONUP:
        if (m_caption.pressedButton != 0)
            m_caption.ClickCaptionButton();
        return FALSE;
    default:
        return FALSE;
    }
}
