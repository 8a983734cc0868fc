// The floating frame's border, caption and caption buttons, drawn by the
// look, and the buttons' hover, press and release.

#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameTitleMenuButton.h"
#include "docking/CVrxPNonClientDC.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"

#include <algorithm>

namespace
{
// While a drag's outline is drawn over the screen nothing else may paint
// there, or the outline's next inversion leaves a trail.
BOOL IsPaintLocked(CVrxPMiniFrameWnd* pFrame)
{
    // A frame for which no manager is found counts as unlocked and paints normally.
    const CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pFrame);
    return pManager != nullptr && pManager->IsUpdateLocked();
}
} // namespace

// Paints in layers: border, caption, title text, then buttons, each over the last. While the paint
// lock is held it returns without drawing anything, so a repaint sent during that time has no
// effect.
void CVrxPMiniFrameWnd::OnNcPaint()
{
    if (IsPaintLocked(this))
        return;
    CVrxPNonClientDC paint(this);
    if (!paint.IsValid())
        return;
    CDC* pDC = paint.DC();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    // The window DC has its origin at the window's top left, so the client rectangle moves from
    // screen to window coordinates. With the window at (100, 200) and the client area starting at
    // (104, 224) on screen, it starts at (4, 24) here.
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    // The client area belongs to the bar; one button's repaint touches only
    // the button.
    ::ExcludeClipRect(paint.WindowDC(), rectClient.left, rectClient.top, rectClient.right, rectClient.bottom);
    // RepaintCaptionButton fills this rectangle just for the length of its own message; empty
    // means the whole frame is wanted. Either way all the drawing below runs, and only the clip
    // narrows what reaches the screen.
    const BOOL bOneButton = !m_rectButtonRepaint.IsRectEmpty();
    if (bOneButton)
        ::IntersectClipRect(paint.WindowDC(), m_rectButtonRepaint.left, m_rectButtonRepaint.top,
                            m_rectButtonRepaint.right, m_rectButtonRepaint.bottom);
    PaintCaption(pDC);
    const COLORREF colorText =
        CVrxPVisualManager::Instance()->PaintMiniFrameCaption(pDC, GetCaptionRect(), this, m_bActive);
    // The look's text colour is known only after it has painted the caption, so the buttons
    // receive it here, before PaintCaptionButtons draws them and clears it again.
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
        m_buttons.GetNext(pos)->glyphColor = colorText;
    CRect rectText = GetCaptionTextRect();
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF colorOld = pDC->SetTextColor(colorText);
    CFont* pOldFont = pDC->SelectObject(&VrxPGlobals().fontBold);
    pDC->DrawText(GetCaptionText(), &rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(colorOld);
    pDC->SetBkMode(nOldMode);
    PaintCaptionButtons(pDC);
}

// Narrows the caption to the gap between the visible buttons, relying on the positions
// ArrangeCaptionButtons gave them. For a caption from 0 to 200 with a left button ending at 20 and
// a right one starting at 180, the gap is 22 to 180, and the final deflation makes it 24 to 178.
CRect CVrxPMiniFrameWnd::GetCaptionTextRect() const
{
    CRect rectText = GetCaptionRect();
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPMiniFrameTitleButton* pButton = m_buttons.GetNext(pos);
        if (pButton->hidden)
            continue;
        const CRect rectButton = pButton->GetRect();
        if (pButton->leftSide)
            rectText.left = std::max(static_cast<int>(rectText.left), static_cast<int>(rectButton.right + 2));
        else
            rectText.right = std::min(static_cast<int>(rectText.right), static_cast<int>(rectButton.left));
    }
    rectText.DeflateRect(2, 0);
    return rectText;
}

void CVrxPMiniFrameWnd::PaintCaption(CDC* pDC)
{
    if (IsPaintLocked(this))
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    const CRect borders = GetBorderSize();
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if (m_pBar != nullptr)
    {
        // A frame with m_pBar set gets the bar face as background before the toolbar border; other
        // frames leave the whole border to the look.
        pDC->FillRect(&rectWindow, &VrxPGlobals().brushBarFace);
        pLook->PaintFloatingToolbarBorder(pDC, this, rectWindow, borders);
        return;
    }
    pLook->PaintMiniFrameBorder(pDC, this, rectWindow, borders);
}

void CVrxPMiniFrameWnd::PaintCaptionButtons(CDC* pDC)
{
    DrawCaptionButtons(pDC, TRUE);
}

// The pin draws pressed (state 0) while the frame is pinned.
void CVrxPMiniFrameWnd::DrawCaptionButtons(CDC* pDC, BOOL bActive)
{
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPMiniFrameTitleButton* pButton = m_buttons.GetNext(pos);
        // Customising, every button may be pointed at.
        if (CVrxPToolBar::customizeMode)
            pButton->enabled = TRUE;
        const int nState = pButton->HitCode() == hitPin && m_bPinned ? 0 : 1;
        pButton->Draw(pDC, bActive, TRUE, nState, FALSE);
        // The colour holds for one pass only; OnNcPaint hands out a new one before each draw.
        pButton->glyphColor = static_cast<COLORREF>(-1);
    }
}

// A frame whose activation follows its owner's draws its active caption
// while the focus is inside it (the idle update), whatever the system says.
BOOL CVrxPMiniFrameWnd::OnNcActivate(BOOL)
{
    // This branch leaves m_bActive alone. Returning FALSE to WM_NCACTIVATE refuses a deactivation,
    // which is how WF_KEEPMINIACTIVE keeps the caption active.
    if ((GetStyle() & syncActiveStyle) != 0)
        return (m_nFlags & WF_KEEPMINIACTIVE) == 0;
    // Only focus on the frame window itself counts here; focus on a child window makes the caption
    // inactive. The base class is not called, so the system does not draw its own caption over
    // this one.
    UpdateActive(::GetFocus() == m_hWnd);
    return TRUE;
}

// Repaints at once, but only on a real change. The test compares BOOL values directly, so callers
// should pass TRUE or FALSE, not any nonzero number.
void CVrxPMiniFrameWnd::UpdateActive(BOOL bActive)
{
    if (bActive == m_bActive)
        return;
    m_bActive = bActive;
    SendMessage(WM_NCPAINT);
}

BOOL CVrxPMiniFrameWnd::CanCloseHostedBar() const
{
    const CVrxPControlBar* pBar = GetHostedBar();
    return pBar != nullptr && pBar->CanClose();
}

// Replaces the whole set, so button pointers obtained earlier are invalid afterwards and the hot
// and pressed states are lost.
void CVrxPMiniFrameWnd::RebuildCaptionButtons(DWORD dwFlags)
{
    DeleteCaptionButtons();
    if ((dwFlags & buttonClose) != 0 && CanCloseHostedBar())
        AddCaptionButton(hitClose);
    if ((dwFlags & buttonPin) != 0)
        AddCaptionButton(hitPin);
    if ((dwFlags & buttonCode8) != 0)
        AddCaptionButton(hitCode8);
    if ((dwFlags & buttonBack) != 0)
        AddCaptionButton(hitBack);
    if ((dwFlags & buttonForward) != 0)
        AddCaptionButton(hitForward);
    if ((dwFlags & buttonMenu) != 0)
        AddCaptionButton(hitMenu);
    // Keeps the flags as requested, so the close flag stays set even when the hosted bar refused
    // closing and no close button was added.
    m_dwButtonFlags = dwFlags;
    if (m_hWnd == NULL)
        return;
    UpdateCaptionTooltips();
    ArrangeCaptionButtons();
    SendMessage(WM_NCPAINT);
}

CVrxPMiniFrameTitleButton* CVrxPMiniFrameWnd::AddCaptionButton(int nHitCode)
{
    // Each hit code has at most one button through this path; asking again returns the existing
    // one unchanged.
    if (CVrxPMiniFrameTitleButton* pExisting = FindCaptionButton(nHitCode))
        return pExisting;
    CVrxPMiniFrameTitleButton* pButton = nHitCode == hitMenu ? new CVrxPMiniFrameTitleMenuButton(nHitCode, FALSE)
                                                             : new CVrxPMiniFrameTitleButton(nHitCode, FALSE);
    pButton->addedByFrame = TRUE;
    m_buttons.AddHead(pButton);
    return pButton;
}

// The list owns its buttons. The hot and pressed buttons are remembered as hit codes, with 0 for
// none, and must be cleared along with the buttons they name.
void CVrxPMiniFrameWnd::DeleteCaptionButtons()
{
    while (!m_buttons.IsEmpty())
        delete m_buttons.RemoveHead();
    m_nHotButton = 0;
    m_nPressedButton = 0;
}

CVrxPMiniFrameTitleButton* CVrxPMiniFrameWnd::FindCaptionButton(int nHitCode) const
{
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPMiniFrameTitleButton* pButton = m_buttons.GetNext(pos);
        if (pButton->HitCode() == nHitCode)
            return pButton;
    }
    return nullptr;
}

// Places the visible buttons in window coordinates, working inward from both caption ends in list
// order. With a caption from 0 to 200, buttons 16 wide and a spacing of 2, right-hand buttons land
// at 184, then 166. Hidden buttons take no room and keep their old position.
void CVrxPMiniFrameWnd::ArrangeCaptionButtons()
{
    if (m_hWnd == NULL)
        return;
    const CRect rectCaption = GetCaptionRect();
    const CSize size = CVrxPMiniFrameTitleButton::GetStandardSize();
    const int y = rectCaption.top + (rectCaption.Height() - size.cy) / 2;
    int xLeft = rectCaption.left;
    int xRight = rectCaption.right;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPMiniFrameTitleButton* pButton = m_buttons.GetNext(pos);
        if (pButton->hidden)
            continue;
        pButton->y = y;
        if (pButton->leftSide)
        {
            pButton->x = xLeft;
            xLeft += size.cx + captionButtonSpacing;
            continue;
        }
        // In a caption too narrow for them all, the remaining right-hand buttons stack at the left
        // edge instead of running out of the frame.
        pButton->x = std::max(static_cast<int>(xRight - size.cx), static_cast<int>(rectCaption.left));
        xRight = pButton->x - captionButtonSpacing;
    }
    UpdateCaptionTooltipRects();
}

// Takes a screen point and returns the first visible, enabled button containing it, or null.
CVrxPMiniFrameTitleButton* CVrxPMiniFrameWnd::CaptionButtonAtPoint(CPoint point) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // In a mirrored window x runs from the right edge, so the point is reflected to match the
    // button rectangles. In a window from 100 to 300, a cursor at 290 is tested as 110.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        point.x = rectWindow.right + rectWindow.left - point.x;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPMiniFrameTitleButton* pButton = m_buttons.GetNext(pos);
        if (pButton->hidden || !pButton->enabled)
            continue;
        CRect rect = pButton->GetRect();
        rect.OffsetRect(rectWindow.TopLeft());
        if (rect.PtInRect(point))
            return pButton;
    }
    return nullptr;
}

void CVrxPMiniFrameWnd::RepaintCaptionButton(const CVrxPMiniFrameTitleButton* pButton)
{
    if (pButton == nullptr)
        return;
    m_rectButtonRepaint = pButton->GetRect();
    // The message must be sent, not posted: the paint has to finish while the rectangle is set,
    // and clearing it afterwards lets the next paint cover the whole frame.
    SendMessage(WM_NCPAINT);
    m_rectButtonRepaint.SetRectEmpty();
}

void CVrxPMiniFrameWnd::TrackCaptionButtonHover(CPoint pointScreen)
{
    // While a popup menu is open the highlight stays as it was.
    if (CVrxPPopupMenu::ActivePopup() != nullptr)
        return;
    CVrxPMiniFrameTitleButton* pUnder = CaptionButtonAtPoint(pointScreen);
    const int nHot = pUnder != nullptr ? pUnder->HitCode() : 0;
    if (nHot == m_nHotButton)
        return;
    // With no button hot before, the lookup yields null, which RepaintCaptionButton ignores.
    CVrxPMiniFrameTitleButton* pOld = FindCaptionButton(m_nHotButton);
    if (pOld != nullptr)
        pOld->highlighted = FALSE;
    if (pUnder != nullptr)
        pUnder->highlighted = TRUE;
    m_nHotButton = nHot;
    RepaintCaptionButton(pOld);
    RepaintCaptionButton(pUnder);
    // The frame follows the cursor off a hot button by the capture.
    if (m_nPressedButton != 0)
        return;
    // Not reached while a button is pressed, so sliding off it does not give up the capture before
    // the release. Capture held by another window is never released here.
    if (nHot != 0 && ::GetCapture() != m_hWnd)
        SetCapture();
    else if (nHot == 0 && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CVrxPMiniFrameWnd::ResetCaptionButtonStates()
{
    if (CVrxPMiniFrameTitleButton* pPressed = FindCaptionButton(m_nPressedButton))
    {
        pPressed->pushed = FALSE;
        pPressed->highlighted = FALSE;
        RepaintCaptionButton(pPressed);
    }
    if (CVrxPMiniFrameTitleButton* pHot = FindCaptionButton(m_nHotButton))
    {
        pHot->highlighted = FALSE;
        RepaintCaptionButton(pHot);
    }
    // Must be worked out before the codes are cleared. The capture goes last because releasing it
    // notifies the window at once, and by then no button is hot or pressed. During a move the
    // capture is kept for the drag.
    const BOOL bHeld = m_nPressedButton != 0 || m_nHotButton != 0;
    m_nPressedButton = 0;
    m_nHotButton = 0;
    if (bHeld && !m_bMoving && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

BOOL CVrxPMiniFrameWnd::ReleaseCaptionButton(CPoint pointScreen)
{
    // Copied first because ResetCaptionButtonStates clears the member. A click counts only if the
    // release is over the button that was pressed: pressing the pin and letting go over the close
    // button does neither.
    const int nPressed = m_nPressedButton;
    const CVrxPMiniFrameTitleButton* pUnder = CaptionButtonAtPoint(pointScreen);
    const BOOL bOver = pUnder != nullptr && pUnder->HitCode() == nPressed;
    ResetCaptionButtonStates();
    if (!bOver)
        return TRUE;
    switch (nPressed)
    {
    case hitPin:
        SetPinned(!m_bPinned);
        return TRUE;
    case hitClose: {
        // Closing may destroy the window and the object with it, so the handle is kept in a local
        // and tested without touching members. FALSE tells the caller that the frame is gone.
        const HWND hWnd = m_hWnd;
        SendMessage(WM_CLOSE);
        return ::IsWindow(hWnd);
    }
    default:
        // Customising, a click on a frame's own buttons does nothing.
        if (!CVrxPToolBar::customizeMode)
            OnCaptionButtonClick(nPressed);
        return ::IsWindow(m_hWnd);
    }
}

void CVrxPMiniFrameWnd::SetPinned(BOOL bPinned)
{
    if (bPinned == m_bPinned)
        return;
    m_bPinned = bPinned;
    // Before the window exists the state is only stored; the pin's look follows it at the first
    // paint.
    if (m_hWnd != NULL)
        SendMessage(WM_NCPAINT);
}

void CVrxPMiniFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    // Hover tracking is suspended while the frame is being moved. The point of a nonclient mouse
    // message is already in screen coordinates, as the tracking expects.
    if (!m_bMoving)
        TrackCaptionButtonHover(point);
    CWnd::OnNcMouseMove(nHitTest, point);
}
