/*
 * Adds Back, Forward and page menu buttons to a floating frame's caption and ties them to the
 * hosted tasks pane. RebuildCaptionButtons requests them, AddCaptionButton sets them up, and
 * RefreshNavigationButtons matches them to the pane's pages and history before the caption is
 * painted. Clicks go to the pane first and then to the base class, provided the window still
 * exists. m_bMenuOpen links the click handler with the hover and reset overrides.
 */
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPMiniFrameTitleMenuButton.h"
#include "panes/navigation/CVrxPTasksPane.h"

IMPLEMENT_DYNCREATE(CVrxPTaskPaneMiniFrameWnd, CVrxPMiniFrameWnd)

BEGIN_MESSAGE_MAP(CVrxPTaskPaneMiniFrameWnd, CVrxPMiniFrameWnd)
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

void CVrxPTaskPaneMiniFrameWnd::RebuildCaptionButtons(DWORD dwFlags)
{
    CVrxPMiniFrameWnd::RebuildCaptionButtons(dwFlags | buttonMenu | buttonBack | buttonForward);
}

CVrxPMiniFrameTitleButton* CVrxPTaskPaneMiniFrameWnd::AddCaptionButton(int nHitCode)
{
    if (nHitCode != hitBack && nHitCode != hitForward && nHitCode != hitMenu)
        return CVrxPMiniFrameWnd::AddCaptionButton(nHitCode);
    // A button that exists is returned as it is. Asking for Back also creates Forward, so a later
    // request for Forward must not add a second one.
    CVrxPMiniFrameTitleButton* pButton = FindCaptionButton(nHitCode);
    if (pButton != nullptr)
        return pButton;
    // Buttons go in at the head of the list: Forward first leaves Back the
    // leftmost.
    if (nHitCode == hitBack)
        AddCaptionButton(hitForward);
    pButton = CVrxPMiniFrameWnd::AddCaptionButton(nHitCode);
    if (nHitCode == hitMenu)
        static_cast<CVrxPMiniFrameTitleMenuButton*>(pButton)->plainPopup = FALSE;
    else
        pButton->leftSide = TRUE;
    return pButton;
}

CRect CVrxPTaskPaneMiniFrameWnd::GetBorderSize() const
{
    // The four values are the widths of the sides, not the corners of a rectangle.
    return CRect(borderWidth, borderWidth, borderWidth, borderWidth);
}

CVrxPTasksPane* CVrxPTaskPaneMiniFrameWnd::HostedTasksPane() const
{
    // Gives null for an empty frame or another kind of bar, so callers test the result.
    return dynamic_cast<CVrxPTasksPane*>(HostedBar());
}

void CVrxPTaskPaneMiniFrameWnd::RefreshNavigationButtons()
{
    const CVrxPTasksPane* pPane = HostedTasksPane();
    // A pane with one page has nowhere to navigate, and one showing its own navigation toolbar
    // needs no second set.
    const BOOL bHidden = pPane == nullptr || pPane->CountPages() <= 1 || pPane->ShowsNavigationToolBar();
    BOOL bPlacesChanged = FALSE;
    for (const int nHitCode : {hitBack, hitForward, hitMenu})
    {
        CVrxPMiniFrameTitleButton* pButton = FindCaptionButton(nHitCode);
        if (pButton == nullptr)
            continue;
        // Only a change of visibility moves buttons; enabling or disabling one leaves the layout
        // alone.
        bPlacesChanged |= pButton->hidden != bHidden;
        pButton->hidden = bHidden;
        if (nHitCode == hitBack)
            pButton->enabled = pPane != nullptr && pPane->GetHistory().CanGoBack();
        else if (nHitCode == hitForward)
            pButton->enabled = pPane != nullptr && pPane->GetHistory().CanGoForward();
    }
    if (bPlacesChanged)
        ArrangeCaptionButtons();
}

void CVrxPTaskPaneMiniFrameWnd::OnNcPaint()
{
    RefreshNavigationButtons();
    CVrxPMiniFrameWnd::OnNcPaint();
}

void CVrxPTaskPaneMiniFrameWnd::PaintCaptionButtons(CDC* pDC)
{
    DrawCaptionButtons(pDC, FALSE);
}

// The frame goes when a page's command docks the pane: nothing of it is
// touched then.
void CVrxPTaskPaneMiniFrameWnd::OnCaptionButtonClick(int nHitCode)
{
    // Kept in a local because the calls below may destroy this object, after which m_hWnd can't be
    // read.
    const HWND hWnd = m_hWnd;
    CVrxPTasksPane* pPane = HostedTasksPane();
    auto* pMenuButton = dynamic_cast<CVrxPMiniFrameTitleMenuButton*>(FindCaptionButton(hitMenu));
    if (pPane != nullptr && nHitCode == hitBack)
        pPane->GoBack();
    else if (pPane != nullptr && nHitCode == hitForward)
        pPane->GoForward();
    else if (pPane != nullptr && nHitCode == hitMenu && pMenuButton != nullptr)
    {
        // While this is set, hover tracking and state resets are skipped, which keeps the menu
        // button pressed. It is cleared only after the window is known to have survived.
        m_bMenuOpen = TRUE;
        pPane->ShowOtherPanesMenu(pMenuButton, this);
        if (!::IsWindow(hWnd))
            return;
        m_bMenuOpen = FALSE;
    }
    if (::IsWindow(hWnd))
        CVrxPMiniFrameWnd::OnCaptionButtonClick(nHitCode);
}

void CVrxPTaskPaneMiniFrameWnd::TrackCaptionButtonHover(CPoint pointScreen)
{
    if (!m_bMenuOpen)
        CVrxPMiniFrameWnd::TrackCaptionButtonHover(pointScreen);
}

void CVrxPTaskPaneMiniFrameWnd::ResetCaptionButtonStates()
{
    if (!m_bMenuOpen)
        CVrxPMiniFrameWnd::ResetCaptionButtonStates();
}

// The tip's tool lies over its button (client coordinates): the navigation
// button under the tool answers with its fixed text.
BOOL CVrxPTaskPaneMiniFrameWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    CToolTipCtrl* pTips = GetCaptionTooltips();
    if (pHeader->code != TTN_NEEDTEXTA || pTips == nullptr || pHeader->hwndFrom != pTips->GetSafeHwnd() ||
        pHeader->idFrom == 0)
        return CVrxPMiniFrameWnd::OnNotify(wParam, lParam, pResult);
    // The notification names the tool only by id, so its rectangle is fetched from the tooltip
    // control and serves to find the button.
    TOOLINFOA info = {};
    info.cbSize = sizeof(info);
    info.hwnd = m_hWnd;
    info.uId = pHeader->idFrom;
    if (!pTips->SendMessage(TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)) || ::IsRectEmpty(&info.rect))
        return CVrxPMiniFrameWnd::OnNotify(wParam, lParam, pResult);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // The window's corner in client coordinates is negative by the size of the non-client edge. If
    // the client area starts 3 right and 20 down, origin is (-3, -20), and a button at (5, 4) in
    // the window lands at (2, -16).
    CPoint origin = rectWindow.TopLeft();
    ScreenToClient(&origin);
    const struct
    {
        int nHitCode;
        const char* text;
    } tips[] = {{hitBack, backTip}, {hitForward, forwardTip}, {hitMenu, menuTip}};
    for (const auto& tip : tips)
    {
        const CVrxPMiniFrameTitleButton* pButton = FindCaptionButton(tip.nHitCode);
        CRect rectButton = pButton != nullptr ? pButton->GetRect() : CRect();
        rectButton.OffsetRect(origin);
        if (pButton == nullptr || pButton->hidden || rectButton != CRect(info.rect))
            continue;
        *pResult = 0;
        // The tips are static arrays, so the pointer stays valid after the handler returns.
        reinterpret_cast<NMTTDISPINFOA*>(lParam)->lpszText = const_cast<LPSTR>(tip.text);
        return TRUE;
    }
    return CVrxPMiniFrameWnd::OnNotify(wParam, lParam, pResult);
}
