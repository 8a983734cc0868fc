/*
 * Runs the caption of a frame whose look paints the non-client area. HandleNonClient receives the
 * window messages, passes them to sizing, hit testing, painting and mouse tracking, and reports
 * FALSE when the default handling should go on. CaptionRect gives the band, PlaceCaptionButtons
 * puts the buttons in it, and the hit test looks for them there. Tracking sets hotButton, a press
 * copies it to pressedButton, and the release compares the two before a command is posted.
 * ApplyVisualManager has to run after a change of look, so that the border style and the window
 * region match it.
 */
#include "docking/frames/CVrxPFrameCaption.h"

#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPFrameTitleButton.h"
#include "foundation/CVrxPGlobals.h"
#include "strings/CPoint.h"
#include "frames/CFrameWnd.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "themes/CVrxPVisualManager.h"
#include "windows/FrameworkMessages.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <algorithm>
#include <optional>

// The list holds plain pointers to the buttons made in PlaceCaptionButtons, so they are deleted
// here one by one.
CVrxPFrameCaption::~CVrxPFrameCaption()
{
    while (!captionButtons.IsEmpty())
        delete static_cast<CVrxPFrameTitleButton*>(captionButtons.RemoveHead());
}

// With no visual manager the answer is FALSE, and the methods that ask here first leave the frame
// to Windows' own caption.
BOOL CVrxPFrameCaption::Owned()
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    return pLook != nullptr && pLook->OwnsFrameNonClient();
}

CVrxPRibbonBar* CVrxPFrameCaption::CaptionRibbonBar() const
{
    return CVrxPVisualManager::GetCaptionRibbonBar(frame);
}

// A ribbon in caption mode takes the caption's place as soon as it joins.
void CVrxPFrameCaption::OnBarRegistered(CWnd* pBar)
{
    if (pBar != nullptr && frame->GetSafeHwnd() != NULL && pBar == CaptionRibbonBar())
        ApplyVisualManager();
}

// The result is in window coordinates, with the window's top left corner at 0,0. With frame
// metrics of 4 and a caption height of 19, a restored window 400 wide starts at -4,-23 in client
// coordinates. The offset of 4 and 23 moves that to 0,0, and the band becomes 4,4 to 396,23. The
// offset has to match what CalcNonClientSize takes off the client area.
CRect CVrxPFrameCaption::CaptionRect() const
{
    const BOOL bIconic = frame->IsIconic();
    // CalcNonClientSize takes no borders off a maximised frame that the look draws, so its band
    // starts right at the window's edge.
    const BOOL bFlat = bIconic || (frame->GetStyle() & WS_MAXIMIZE) != 0;
    const int fx = bFlat ? 0 : ::GetSystemMetrics(SM_CXFRAME);
    const int fy = bFlat ? 0 : ::GetSystemMetrics(SM_CYFRAME);
    const int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    CRect rect;
    frame->GetWindowRect(&rect);
    frame->ScreenToClient(&rect);
    rect.OffsetRect(fx, fy + nCaption);
    CRect caption(rect.left + fx, rect.top + fy, rect.right - fx, rect.top + fy + nCaption);
    if (bIconic)
    {
        caption.top += ::GetSystemMetrics(SM_CYFRAME);
        caption.right -= ::GetSystemMetrics(SM_CXFRAME);
    }
    return caption;
}

// Paints at once, so that a frame with a new size does not show its buttons at their old places
// until the next paint. ApplyVisualManager calls PlaceCaptionButtons directly to avoid this
// immediate paint.
void CVrxPFrameCaption::LayoutCaptionButtons()
{
    if (PlaceCaptionButtons())
        frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_NOCHILDREN);
}

BOOL CVrxPFrameCaption::PlaceCaptionButtons()
{
    if (!Owned())
        return FALSE;
    const DWORD dwStyle = frame->GetStyle();
    // The buttons are made once, when the list is still empty, and from the styles the frame has
    // then. Later calls just move them, so a style added afterwards brings no new button.
    if (captionButtons.IsEmpty() && ::GetSystemMenu(frame->GetSafeHwnd(), FALSE) != NULL && (dwStyle & WS_SYSMENU))
    {
        captionButtons.AddTail(new CVrxPFrameTitleButton(hitClose));
        if (dwStyle & WS_MAXIMIZEBOX)
            captionButtons.AddTail(new CVrxPFrameTitleButton(hitMaximize));
        if (dwStyle & WS_MINIMIZEBOX)
            captionButtons.AddTail(new CVrxPFrameTitleButton(hitMinimize));
    }
    CSize size = CVrxPVisualManager::Instance()->QueryFrameCaptionButtonSize(FALSE);
    const CRect caption = CaptionRect();
    // The height leaves at least one pixel free above and below. In a band 19 high a button of 25
    // is cut to 17 and starts one pixel below the band's top.
    size.cy = std::min<int>(size.cy, caption.Height() - 2);
    const int y = std::max<int>(caption.top + (caption.Height() - size.cy) / 2, caption.top);
    int x = caption.right;
    // The list order is the order from the right edge inwards: close, maximise, minimise. With the
    // band ending at 396 and buttons 20 wide, close takes 376 to 396 and the next one 356 to 376.
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPFrameTitleButton* pButton = static_cast<CVrxPFrameTitleButton*>(captionButtons.GetNext(pos));
        pButton->rect.SetRect(x - size.cx, y, x, y + size.cy);
        x -= size.cx;
    }
    return TRUE;
}

// A result of 0 means that the point is not the caption's, and HandleNonClient then leaves the
// test to Windows, which finds the borders. A ribbon in the caption answers for the whole frame,
// so the buttons here are not tested at all.
UINT CVrxPFrameCaption::HitTestNonClient(CPoint screenPoint) const
{
    if (CVrxPRibbonBar* pRibbon = CaptionRibbonBar())
        return pRibbon->HitTestCaption(screenPoint);
    if (!Owned())
        return 0;
    CPoint point = screenPoint;
    frame->ScreenToClient(&point);
    // For a restored frame this turns the client point into the window coordinates that
    // CaptionRect and the button rectangles use.
    point.Offset(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION));
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPFrameTitleButton* pButton = static_cast<CVrxPFrameTitleButton*>(captionButtons.GetNext(pos));
        if (pButton->rect.PtInRect(point))
            return static_cast<UINT>(pButton->HitCode());
    }
    const CRect caption = CaptionRect();
    if (!caption.PtInRect(point))
        return 0;
    // The left end of the band stands for the system menu. With a caption height of 19 and a frame
    // metric of 4 it is 27 pixels wide.
    const int nSysMenu = ::GetSystemMetrics(SM_CYCAPTION) + 2 * ::GetSystemMetrics(SM_CXFRAME);
    return point.x < caption.left + nSysMenu ? HTSYSMENU : HTCAPTION;
}

// Callers pass 0 for "no button" and get null, because the buttons are made with the codes 19, 26
// and 27.
CVrxPFrameTitleButton* CVrxPFrameCaption::FindCaptionButton(int nHitCode) const
{
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPFrameTitleButton* pButton = static_cast<CVrxPFrameTitleButton*>(captionButtons.GetNext(pos));
        if (pButton->HitCode() == nHitCode)
            return pButton;
    }
    return nullptr;
}

// Null is allowed, as tracking passes it when the pointer leaves the buttons. The rectangle
// reaches the look through PaintNonClient while SendMessage is still running, which is why it can
// be emptied right after. Left filled, it would go along with the next ordinary WM_NCPAINT too.
void CVrxPFrameCaption::RedrawCaptionButton(CVrxPFrameTitleButton* pButton)
{
    if (pButton == nullptr)
        return;
    updateRect = pButton->rect;
    frame->SendMessage(WM_NCPAINT);
    updateRect.SetRectEmpty();
    frame->UpdateWindow();
}

BOOL CVrxPFrameCaption::PaintNonClient()
{
    if (!Owned())
        return FALSE;
    return CVrxPVisualManager::Instance()->PaintFrameNonClient(frame, &captionButtons, updateRect.left, updateRect.top,
                                                               updateRect.right, updateRect.bottom);
}

// The caption band belongs to the non-client area, unless a ribbon draws
// it in the client area; the default handling then takes the borders off
// what is left.
// Such a frame's borders are exactly the frame metrics, which the look
// paints and the hit tests assume: the default handling would also keep
// room for the frame's client edge, a strip that nobody paints.
BOOL CVrxPFrameCaption::CalcNonClientSize(BOOL, NCCALCSIZE_PARAMS* pParams)
{
    // The rectangle comes in as the window's and goes out as the client area's. It is the first
    // thing lParam points to whether wParam is TRUE or FALSE, so the flag need not be looked at.
    RECT& rect = pParams->rgrc[0];
    const int cxFrame = ::GetSystemMetrics(SM_CXFRAME);
    const int cyFrame = ::GetSystemMetrics(SM_CYFRAME);
    const BOOL bRibbon = CaptionRibbonBar() != nullptr;
    // On glass the ribbon's band reaches up over the frame's top.
    if (bRibbon && VrxPGlobals().DwmCompositionActive())
    {
        rect.left += cxFrame;
        rect.right -= cxFrame;
        rect.bottom -= cyFrame;
        return TRUE;
    }
    // For a window of 400 by 300 at 0,0, a caption height of 19 and frame metrics of 4, the top
    // moves to 19 here. The inset further down then gives a client area of 4,23 to 396,296.
    const BOOL bOwned = Owned();
    if (bOwned && !bRibbon)
        rect.top += ::GetSystemMetrics(SM_CYCAPTION);
    const BOOL bDrawn = bOwned || bRibbon;
    if (frame->GetStyle() & WS_MAXIMIZE)
        return bDrawn;
    if (!bDrawn || frame->IsIconic())
        return FALSE;
    ::InflateRect(&rect, -cxFrame, -cyFrame);
    return TRUE;
}

// A hidden frame has nothing to repaint and is left to the default handling.
BOOL CVrxPFrameCaption::OnNcActivateFrame(BOOL bActive)
{
    if (!frame->IsWindowVisible())
        return FALSE;
    const BOOL bHandled = CVrxPVisualManager::Instance()->HandleFrameNcActivate(frame, bActive);
    CVrxPRibbonBar* pRibbon = CaptionRibbonBar();
    if (bHandled && pRibbon != nullptr)
    {
        pRibbon->RedrawWindow(nullptr, nullptr,
                              RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    }
    else if (Owned())
    {
        // An empty rectangle keeps the redraw from carrying the place of a single button.
        updateRect.SetRectEmpty();
        frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_NOCHILDREN);
    }
    // With composition active the default handling has to run as well, because Windows then draws
    // the caption itself.
    return bHandled && !VrxPGlobals().DwmCompositionActive();
}

void CVrxPFrameCaption::OnAppActivated(BOOL bActive)
{
    CVrxPVisualManager::Instance()->OnFrameActivateApp(frame, bActive);
}

// Windows repaints only a caption of its own for a new text; the look's
// or the ribbon's would keep the old one.
void CVrxPFrameCaption::OnTitleChanged()
{
    if (CVrxPRibbonBar* pRibbon = CaptionRibbonBar())
        pRibbon->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    else if (Owned() && frame->GetSafeHwnd() != NULL)
        frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_NOCHILDREN);
}

void CVrxPFrameCaption::OnCompositionChanged()
{
    if (CVrxPRibbonBar* pRibbon = CaptionRibbonBar())
        pRibbon->SendMessage(WM_DWMCOMPOSITIONCHANGED);
}

void CVrxPFrameCaption::OnFramePosChanging(WINDOWPOS* pPos)
{
    // A move without a new size leaves the region as it is.
    if ((pPos->flags & SWP_NOSIZE) || (!Owned() && CVrxPVisualManager::GetFrameRibbonBar(frame) == nullptr))
        return;
    // The bars are laid out once the frame has its new size, not while the
    // look gives it its region.
    std::optional<CVrxPFrameBarManager::LayoutSuspension> suspension;
    if (CVrxPDockingUtils::LocateBarManager(frame) != nullptr)
        suspension.emplace();
    // The new size comes from the message, since the window still has its old one.
    // ApplyVisualManager later reads regionSet to know whether there is a region to take away.
    regionSet = CVrxPVisualManager::Instance()->UpdateFrameRegion(frame, pPos->cx, pPos->cy);
}

// Needed once WS_BORDER is gone, because Windows lets a frame without a full caption cover the
// whole monitor, taskbar included. The position is given as for the primary monitor and the size
// is taken from the monitor under the frame's centre. If that monitor can't be read, the primary
// work area's size stays.
void CVrxPFrameCaption::ComputeMaximizedBounds(MINMAXINFO* pInfo) const
{
    const DWORD dwStyle = frame->GetStyle();
    if ((dwStyle & WS_CAPTION) != 0 && (dwStyle & WS_BORDER) != 0)
        return;
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    CSize size = rectWork.Size();
    CRect rectFrame;
    frame->GetWindowRect(&rectFrame);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (::GetMonitorInfo(::MonitorFromPoint(rectFrame.CenterPoint(), MONITOR_DEFAULTTONEAREST), &monitor))
        size = CRect(monitor.rcWork).Size();
    // The bits 1, 2, 4 and 8 stand for left, right, top and bottom, and a set bit leaves two
    // pixels free on that edge. With 8 set and an area of 1920 by 1080 at 0,0, the frame becomes
    // 1920 by 1078.
    const int nHidden = VrxPGlobals().autoHideTaskbarEdges;
    const int x = rectWork.left + ((nHidden & 1) ? 2 : 0);
    const int y = rectWork.top + ((nHidden & 4) ? 2 : 0);
    const int right = rectWork.left + size.cx - ((nHidden & 2) ? 2 : 0);
    const int bottom = rectWork.top + size.cy - ((nHidden & 8) ? 2 : 0);
    pInfo->ptMaxPosition = CPoint(x, y);
    pInfo->ptMaxSize = CPoint(right - x, bottom - y);
}

void CVrxPFrameCaption::ApplyVisualManager()
{
    if (CVrxPRibbonBar* pRibbon = CaptionRibbonBar())
    {
        pRibbon->RecalcLayout();
        pRibbon->Invalidate();
        // On glass the Windows caption stays, and the ribbon's band with it.
        if (VrxPGlobals().DwmCompositionActive())
            return;
    }
    const DWORD dwStyle = frame->GetStyle();
    BOOL bChanged = FALSE;
    if (Owned() || CaptionRibbonBar() != nullptr)
    {
        // A frame created without WS_BORDER does not lose it here and is not given it below.
        // SWP_FRAMECHANGED makes Windows ask for the client area again, which brings
        // CalcNonClientSize into play with the new style.
        if ((dwStyle & WS_BORDER) && createdWithBorder)
        {
            frame->ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
            bChanged = TRUE;
        }
        CRect rect;
        frame->GetWindowRect(&rect);
        regionSet = CVrxPVisualManager::Instance()->UpdateFrameRegion(frame, rect.Width(), rect.Height());
    }
    else if (!(dwStyle & WS_BORDER) && createdWithBorder)
    {
        frame->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
        // The region was shaped for the look's caption and would go on clipping the one Windows
        // draws now.
        if (regionSet)
            ::SetWindowRgn(frame->GetSafeHwnd(), NULL, TRUE);
        regionSet = FALSE;
        bChanged = TRUE;
    }
    // Windows places a maximised frame for the border it had when maximised;
    // minimising and maximising it again would flicker and animate.
    if (bChanged && (frame->GetStyle() & WS_MAXIMIZE))
    {
        if (frame->GetExStyle() & WS_EX_MDICHILD)
            FitMaximizedChild();
        else
            FitMaximizedFrame();
    }
    // A look switch repaints every frame once all have changed; painting
    // now would paint this one twice.
    if (PlaceCaptionButtons())
        frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

// A maximised child's frame lies outside its MDI area, placed for the border
// it had when maximised; with the border changed its client would no longer
// fill the area.
void CVrxPFrameCaption::FitMaximizedChild() const
{
    CWnd* pArea = frame->GetParent();
    if (pArea == nullptr)
        return;
    // The area's client rectangle starts at 0,0 and a child is placed in those same coordinates,
    // so the adjusted rectangle can be used as it is. If the styles add 4 on each side, an area of
    // 800 by 600 gives a child at -4,-4 of 808 by 608.
    CRect rect;
    pArea->GetClientRect(&rect);
    ::AdjustWindowRectEx(&rect, frame->GetStyle(), FALSE, frame->GetExStyle());
    frame->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Windows' default maximised place keeps the caption on the work area and
// puts the borders off it; the frame's own min-max answer has the last word,
// given as for the primary monitor and moved onto the frame's own.
void CVrxPFrameCaption::FitMaximizedFrame() const
{
    CRect rectWindow;
    frame->GetWindowRect(&rectWindow);
    CRect rectClient;
    frame->GetClientRect(&rectClient);
    frame->ClientToScreen(&rectClient);
    // The borders are measured on the window as it stands, after the style change. The height is
    // read at the bottom, because the caption would be counted in at the top.
    const int cxBorder = rectClient.left - rectWindow.left;
    const int cyBorder = rectWindow.bottom - rectClient.bottom;
    CRect rectPrimary;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectPrimary, 0);
    CRect rectWork = rectPrimary;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (::GetMonitorInfo(::MonitorFromWindow(frame->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &monitor))
        rectWork = monitor.rcWork;
    MINMAXINFO info = {};
    info.ptMaxPosition = CPoint(rectPrimary.left - cxBorder, rectPrimary.top - cyBorder);
    info.ptMaxSize = CPoint(rectWork.Width() + 2 * cxBorder, rectWork.Height() + 2 * cyBorder);
    frame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // With the primary work area at 0,0, the frame's own at 1920,0 with a size of 1280 by 984, and
    // borders of 4, the default answer is -4,-4 and 1288 by 992. The offset then puts the frame at
    // 1916,-4.
    const CSize offset = rectWork.TopLeft() - rectPrimary.TopLeft();
    frame->SetWindowPos(nullptr, info.ptMaxPosition.x + offset.cx, info.ptMaxPosition.y + offset.cy, info.ptMaxSize.x,
                        info.ptMaxSize.y, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Presses the button that tracking last marked as hot; with none hot the click is not the
// caption's.
void CVrxPFrameCaption::PressCaptionButton()
{
    CVrxPFrameTitleButton* pButton = FindCaptionButton(hotButton);
    if (pButton == nullptr)
        return;
    pressedButton = hotButton;
    pButton->pushed = TRUE;
    RedrawCaptionButton(pButton);
}

int CVrxPFrameCaption::TrackNcMouse(UINT, int x, int y)
{
    return Owned() ? TrackCaptionButtons(CPoint(x, y)) : 0;
}

int CVrxPFrameCaption::TrackCaptionMouse(int x, int y)
{
    if (!Owned())
        return 0;
    CPoint point(x, y);
    frame->ClientToScreen(&point);
    return TrackCaptionButtons(point);
}

// Returns the code of the button that counts now, or 0. An open popup menu stops tracking with 1
// and leaves the button states alone. Capture is taken when a button becomes hot, so later moves
// and clicks arrive as client messages, which is why HandleNonClient watches those too.
int CVrxPFrameCaption::TrackCaptionButtons(CPoint screenPoint)
{
    if (CVrxPPopupMenu::ActivePopup() != nullptr)
        return 1;
    const int nOld = hotButton;
    CVrxPFrameTitleButton* pNew = FindCaptionButton(static_cast<int>(HitTestNonClient(screenPoint)));
    if (pNew != nullptr && pNew->enabled)
    {
        hotButton = pNew->HitCode();
        pNew->highlighted = TRUE;
    }
    else
    {
        pNew = nullptr;
        hotButton = 0;
    }
    if (hotButton != nOld)
    {
        RedrawCaptionButton(pNew);
        if (CVrxPFrameTitleButton* pOld = FindCaptionButton(nOld))
        {
            pOld->highlighted = FALSE;
            RedrawCaptionButton(pOld);
        }
    }
    // A held button keeps the capture even with the pointer off it, so the release still reaches
    // the frame.
    if (pressedButton != 0)
        return pressedButton;
    if (nOld != 0 && hotButton == 0)
        ::ReleaseCapture();
    else if (nOld == 0 && hotButton != 0)
        return ::SetCapture(frame->GetSafeHwnd()) != NULL ? hotButton : 0;
    return hotButton;
}

// Both codes are set to 0 before the capture goes and the button is painted, so nothing called
// from there finds a button still held.
void CVrxPFrameCaption::ReleaseCaptionButtons()
{
    if (CVrxPFrameTitleButton* pPressed = FindCaptionButton(pressedButton))
    {
        pressedButton = 0;
        ::ReleaseCapture();
        pPressed->pushed = FALSE;
        RedrawCaptionButton(pPressed);
    }
    if (CVrxPFrameTitleButton* pHot = FindCaptionButton(hotButton))
    {
        hotButton = 0;
        ::ReleaseCapture();
        pHot->highlighted = FALSE;
        RedrawCaptionButton(pHot);
    }
}

void CVrxPFrameCaption::ClickCaptionButton()
{
    if (!Owned())
        return;
    // Both codes are copied first because ReleaseCaptionButtons clears them. Letting go elsewhere
    // cancels: with close pressed and the pointer moved off, 19 is compared with 0 and nothing is
    // posted.
    const int nPressed = pressedButton;
    if (nPressed != hitClose && nPressed != hitMaximize && nPressed != hitMinimize)
        return;
    const int nHot = hotButton;
    ReleaseCaptionButtons();
    if (nPressed != nHot)
        return;
    UINT nCommand = SC_CLOSE;
    if (nPressed == hitMaximize)
        nCommand = (frame->GetStyle() & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    else if (nPressed == hitMinimize)
        nCommand = frame->IsIconic() ? SC_RESTORE : SC_MINIMIZE;
    // Posted, so that the mouse message is finished before the command can close or resize the
    // frame.
    frame->PostMessage(WM_SYSCOMMAND, nCommand);
}

// The caption's share of the frame's non-client and mouse messages; TRUE
// when the message needs nothing more. A frame calls OnFramePosChanging
// itself, after its own handling of WM_WINDOWPOSCHANGING.
BOOL CVrxPFrameCaption::HandleNonClient(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& nResult)
{
    // The cast to short keeps the sign for monitors left of or above the primary one: a low word
    // of 0xFFF6 becomes -10.
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    switch (message)
    {
    case WM_NCHITTEST:
        if (const UINT nHit = HitTestNonClient(point))
        {
            nResult = nHit;
            return TRUE;
        }
        return FALSE;
    case WM_NCPAINT:
        return PaintNonClient();
    case WM_NCCALCSIZE:
        if (CalcNonClientSize(static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)))
            return TRUE;
        return FALSE;
    case WM_NCACTIVATE:
        if (OnNcActivateFrame(static_cast<BOOL>(wParam)))
        {
            // TRUE lets Windows go on with the change of activation; FALSE would refuse a
            // deactivation.
            nResult = TRUE;
            return TRUE;
        }
        return FALSE;
    case WM_ACTIVATEAPP:
        OnAppActivated(static_cast<BOOL>(wParam));
        return FALSE;
    case WM_DWMCOMPOSITIONCHANGED:
        OnCompositionChanged();
        nResult = 0;
        return TRUE;
    case WM_NCMOUSEMOVE:
        TrackNcMouse(static_cast<UINT>(wParam), point.x, point.y);
        return FALSE;
    case WM_MOUSEMOVE:
        TrackCaptionMouse(point.x, point.y);
        return FALSE;
    // The mouse's buttons go on to the window's own handling as well.
    case WM_LBUTTONDOWN:
        PressCaptionButton();
        return FALSE;
    case WM_LBUTTONUP:
        ClickCaptionButton();
        return FALSE;
    default:
        return FALSE;
    }
}
