/*
 * Draws a spin button through the visual manager while the system control keeps its own behaviour.
 * The mouse handlers record which half is pressed or hot, and PaintState folds those flags and the
 * enabled state into the bits the painter receives. Button, move and cancel messages are also
 * passed on through Default, without which the control would stop reacting to them.
 */
#include "ribbon/CVrxPOwnerDrawnSpin.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/VrxPTrackMouseLeave.h"

IMPLEMENT_DYNAMIC(CVrxPOwnerDrawnSpin, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CVrxPOwnerDrawnSpin, CSpinButtonCtrl)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_MOUSEMOVE()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CVrxPOwnerDrawnSpin::CVrxPOwnerDrawnSpin()
    : m_bUpperPressed(FALSE), m_bLowerPressed(FALSE), m_bUpperHot(FALSE), m_bLowerHot(FALSE), m_bTracking(FALSE)
{
}

UINT CVrxPOwnerDrawnSpin::PaintState() const
{
    UINT nState = 0;
    if (m_bUpperPressed)
        nState |= stateUpperPressed;
    if (m_bLowerPressed)
        nState |= stateLowerPressed;
    if (m_bUpperHot)
        nState |= stateUpperHot;
    if (m_bLowerHot)
        nState |= stateLowerHot;
    if (!IsWindowEnabled())
        nState |= stateDisabled;
    return nState;
}

void CVrxPOwnerDrawnSpin::PaintSpin(CDC* pDC)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rectClient;
    GetClientRect(rectClient);
    if (VrxPAlphaDrawing)
        CVrxPPainter(*pDC).StrokeRect(rectClient, globals.colorWindow);
    else
        pDC->FillRect(&rectClient, &globals.brushWindow);
    CVrxPVisualManager::Instance()->PaintSpinButton(pDC, rectClient, PaintState(), FALSE, nullptr);
}

void CVrxPOwnerDrawnSpin::OnPaint()
{
    CPaintDC dc(this);
    CVrxPMemoryDC memory(dc, this);
    PaintSpin(&memory.GetDC());
}

BOOL CVrxPOwnerDrawnSpin::IsInUpperHalf(CPoint point) const
{
    CRect rectClient;
    GetClientRect(rectClient);
    // For a client height of 21 the middle is 10, so y 9 is in the upper half and y 10 in the
    // lower.
    return point.y < (rectClient.top + rectClient.bottom) / 2;
}

void CVrxPOwnerDrawnSpin::ClearFlags()
{
    m_bUpperPressed = FALSE;
    m_bLowerPressed = FALSE;
    m_bUpperHot = FALSE;
    m_bLowerHot = FALSE;
}

void CVrxPOwnerDrawnSpin::OnLButtonDown(UINT, CPoint point)
{
    // The flags are set before Default, so a repaint the control triggers already shows the
    // pressed half.
    m_bUpperPressed = IsInUpperHalf(point);
    m_bLowerPressed = !m_bUpperPressed;
    Default();
}

void CVrxPOwnerDrawnSpin::OnLButtonUp(UINT, CPoint)
{
    ClearFlags();
    Default();
}

void CVrxPOwnerDrawnSpin::OnCancelMode()
{
    Default();
    ClearFlags();
}

void CVrxPOwnerDrawnSpin::OnMouseMove(UINT nFlags, CPoint point)
{
    const BOOL bWasUpperHot = m_bUpperHot;
    const BOOL bWasLowerHot = m_bLowerHot;
    m_bUpperHot = IsInUpperHalf(point);
    m_bLowerHot = !m_bUpperHot;
    // While the button is held, the pressed half follows the pointer across the middle.
    if ((nFlags & MK_LBUTTON) != 0)
    {
        m_bUpperPressed = m_bUpperHot;
        m_bLowerPressed = m_bLowerHot;
    }
    Default();
    if (bWasUpperHot != m_bUpperHot || bWasLowerHot != m_bLowerHot)
        RedrawWindow();
    // One leave request is pending at a time; OnMouseLeave clears the flag so the next move asks
    // again, and a failed request is retried likewise.
    if (!m_bTracking)
    {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTracking = EmulateTrackMouseLeave(&track) != 0;
    }
}

BOOL CVrxPOwnerDrawnSpin::OnEraseBkgnd(CDC*)
{
    // Reports the erase as done, since OnPaint draws through a memory DC and a separate erase
    // would flicker.
    return TRUE;
}

void CVrxPOwnerDrawnSpin::OnMouseLeave()
{
    m_bTracking = FALSE;
    // Only the hot flags end here; a pressed half stays pressed until release or cancel.
    if (m_bUpperPressed || m_bLowerPressed || m_bUpperHot || m_bLowerHot)
    {
        m_bUpperHot = FALSE;
        m_bLowerHot = FALSE;
        RedrawWindow();
    }
}
