// The menu bar's part for a maximised MDI child: its icon first, its
// caption buttons at the far end.

#include "toolbars/CVrxPMenuBar.h"

#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "frames/CMDIChildWnd.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarMenuButtonsButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/menus/CHelpComboBoxButton.h"

namespace
{
// Close is usable unless the system menu lacks it or greys it.
BOOL CloseIsEnabled(HMENU hSystemMenu)
{
    // Only the state is asked for. The call fails when the menu has no SC_CLOSE item, which makes
    // a missing Close count as disabled.
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    return hSystemMenu != NULL && ::GetMenuItemInfo(hSystemMenu, SC_CLOSE, FALSE, &info) &&
           (info.fState & (MFS_DISABLED | MFS_GRAYED)) == 0;
}
} // namespace

void CVrxPMenuBar::UpdateMdiButtonSize()
{
    // DFCS_ADJUSTRECT shrinks the rectangle to the inside of the control's frame: if that frame
    // took 2 pixels on each side, 19 by 19 would become 15 by 15. The memory DC serves only this
    // call, so nothing reaches the screen.
    const int nSide = ::GetSystemMetrics(SM_CXMENUSIZE);
    CRect rect(0, 0, nSide, nSide);
    HDC hScreen = ::GetDC(NULL);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    ::DrawFrameControl(hMemory, &rect, DFC_CAPTION, DFCS_ADJUSTRECT);
    ::DeleteDC(hMemory);
    ::ReleaseDC(NULL, hScreen);
    m_sizeMdiButton = rect.Size();
}

void CVrxPMenuBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CVrxPToolBar::OnSettingChange(uFlags, lpszSection);
    // SM_CXMENUSIZE can change with the system settings, so the cached size is measured again.
    UpdateMdiButtonSize();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

CWnd* CVrxPMenuBar::ActiveMdiChild() const
{
    // The cast gives null for a frame that is not an MDI frame, and the handle check covers a
    // frame whose window does not exist.
    const CMDIFrameWnd* pFrame = dynamic_cast<const CMDIFrameWnd*>(m_pOwnerFrame);
    return pFrame != nullptr && pFrame->GetSafeHwnd() != NULL ? pFrame->MDIGetActive() : nullptr;
}

BOOL CVrxPMenuBar::IsMdiCaptionButton(int nIndex) const
{
    return dynamic_cast<const CVrxPToolbarMenuButtonsButton*>(ButtonAt(nIndex)) != nullptr;
}

void CVrxPMenuBar::UpdateMdiChildButtons(BOOL bMaximised, CWnd* pChild, BOOL bRedraw)
{
    const HWND hChild = bMaximised && pChild != nullptr ? pChild->GetSafeHwnd() : NULL;
    // Nothing to do when the same child already has its buttons shown, or when no child is held
    // and none are shown. If child A is held but its buttons were taken off for a while, the
    // second test differs and they are added again.
    if (hChild == m_hMdiChild && (hChild != NULL) == (m_bMdiButtonsShown != FALSE))
        return;
    if (m_bMdiButtonsShown)
        RemoveMdiChildButtons();
    if (hChild != NULL)
        AddMdiChildButtons(pChild);
    else
        m_hMdiChild = NULL;
    if (bRedraw && m_hWnd != NULL)
    {
        // Without bRedraw the bar is neither laid out nor repainted here, which leaves both to the
        // caller.
        RecalcBarLayout();
        FitUnlessSpanningRow();
        Invalidate();
    }
}

// Wherever the child's icon and buttons ended up, they all go: one left
// behind would stand beside the next child's.
void CVrxPMenuBar::RemoveMdiChildButtons()
{
    // Going backwards keeps the indexes still to be visited valid after a removal.
    for (int i = ButtonCount() - 1; i >= 0; i--)
        if (IsMdiCaptionButton(i) || dynamic_cast<CVrxPToolbarSystemMenuButton*>(ButtonAt(i)) != nullptr)
            RemoveButtonAt(i);
    m_nMdiButtonCount = 0;
    // m_hMdiChild stays set so that RestoreMdiChildButtons knows which child to bring back.
    m_bMdiButtonsShown = FALSE;
}

BOOL CVrxPMenuBar::TakeOffMdiChildButtons()
{
    const BOOL bShown = m_bMdiButtonsShown;
    if (bShown)
        RemoveMdiChildButtons();
    return bShown;
}

// The child's current style and system menu decide the buttons again.
void CVrxPMenuBar::RestoreMdiChildButtons(BOOL bRedraw)
{
    // The child may have been destroyed while its buttons were off the bar, hence the IsWindow
    // test.
    if (m_bMdiButtonsShown || m_hMdiChild == NULL || !::IsWindow(m_hMdiChild))
        return;
    AddMdiChildButtons(CWnd::FromHandle(m_hMdiChild));
    if (!bRedraw)
        return;
    if (m_pOwnerFrame != nullptr && m_pOwnerFrame->GetSafeHwnd() != NULL)
        m_pOwnerFrame->RecalcLayout(TRUE);
    if (m_hWnd != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPMenuBar::AddMdiChildButtons(CWnd* pChild)
{
    const HWND hChild = pChild->GetSafeHwnd();
    m_hMdiChild = hChild;
    // Set before the system menu is checked: a child without one counts as shown with no buttons,
    // and UpdateMdiChildButtons returns early when it is reported again.
    m_bMdiButtonsShown = TRUE;
    m_hChildSystemMenu = NULL;
    m_hChildIcon = NULL;
    const LONG style = ::GetWindowLong(hChild, GWL_STYLE);
    HMENU hSystemMenu = ::GetSystemMenu(hChild, FALSE);
    // Only a child with a system menu shows its caption controls here; one
    // with an object active in place in it does whatever its style.
    const CFrameWnd* pChildFrame = dynamic_cast<const CFrameWnd*>(pChild);
    const BOOL bInPlace = pChildFrame != nullptr && pChildFrame->m_pNotifyHook != nullptr;
    if (hSystemMenu == NULL || !::IsMenu(hSystemMenu) || ((style & WS_SYSMENU) == 0 && !bInPlace))
        return;
    m_hChildSystemMenu = hSystemMenu;
    // A window need not have a small icon of its own; the one of its window class is the fallback.
    m_hChildIcon = reinterpret_cast<HICON>(::SendMessage(hChild, WM_GETICON, ICON_SMALL, 0));
    if (m_hChildIcon == NULL)
        m_hChildIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hChild, GCLP_HICONSM));
    InsertButtonCopy(CVrxPToolbarSystemMenuButton(hSystemMenu, m_hChildIcon), 0);
    // The count covers only inserts that succeeded, because DropIndexBeforeMdiButtons subtracts it
    // from the number of buttons. A child with a minimise box but no maximise box ends with 2:
    // minimise and close.
    m_nMdiButtonCount = 0;
    if ((style & WS_MINIMIZEBOX) != 0 && InsertButtonCopy(CVrxPToolbarMenuButtonsButton(SC_MINIMIZE), -1) >= 0)
        m_nMdiButtonCount++;
    if ((style & WS_MAXIMIZEBOX) != 0 && InsertButtonCopy(CVrxPToolbarMenuButtonsButton(SC_RESTORE), -1) >= 0)
        m_nMdiButtonCount++;
    CVrxPToolbarMenuButtonsButton close(SC_CLOSE);
    // The disabled style must be set before the insert, since the bar receives a copy of this
    // local button.
    if (!CloseIsEnabled(hSystemMenu))
        close.style |= CVrxPToolbarButton::styleDisabled;
    if (InsertButtonCopy(close, -1) >= 0)
        m_nMdiButtonCount++;
}

CSize CVrxPMenuBar::MeasureButton(CDC& dc, const CVrxPToolbarButton& button) const
{
    if (dynamic_cast<const CVrxPToolbarSystemMenuButton*>(&button) != nullptr)
        return CVrxPToolbarSystemMenuButton::MeasureSize(EffectiveButtonHeight());
    if (dynamic_cast<const CVrxPToolbarMenuButtonsButton*>(&button) != nullptr)
        return CVrxPToolbarMenuButtonsButton::MeasureSize();
    return CVrxPToolBar::MeasureButton(dc, button);
}

// The caption buttons sit at the far end, close last, one pixel apart; a
// customise button keeps the end and they stand just before it.
void CVrxPMenuBar::LayoutButtons()
{
    // The toolbar's layout places every button first; after it only the rectangles of the caption
    // buttons are replaced, so this call must stay ahead of them.
    CVrxPToolBar::LayoutButtons();
    if (!m_bMdiButtonsShown || m_nMdiButtonCount == 0 || m_hWnd == NULL)
        return;
    const BOOL bHorizontal = IsAlignedHorizontally();
    CRect rectClient;
    GetClientRect(&rectClient);
    ApplyBorderInsets(rectClient, bHorizontal);
    int nLast = ButtonCount() - 1;
    const CVrxPToolbarButton* pChevron = GetCustomizeButton();
    if (pChevron != nullptr && ButtonAt(nLast) == pChevron)
    {
        nLast--;
        // An empty rectangle means the chevron takes no room at present, and the caption buttons
        // then use the very end of the bar.
        if (!pChevron->rect.IsRectEmpty())
        {
            if (bHorizontal)
                rectClient.right = pChevron->rect.left;
            else
                rectClient.bottom = pChevron->rect.top;
        }
    }
    // The first rectangle is for the last button, and each further one moves towards the start.
    // With the right edge at 400 and buttons 16 wide, close takes 384 to 400, restore 367 to 383
    // and minimise 350 to 366. A vertical bar steps upwards in the same way.
    CRect rect(rectClient.right - m_sizeMdiButton.cx, rectClient.bottom - m_sizeMdiButton.cy, rectClient.right,
               rectClient.bottom);
    // The walk stops at the first button that is not a caption button, so the menu titles keep the
    // places the toolbar gave them.
    for (int i = nLast; i >= 0 && IsMdiCaptionButton(i); i--)
    {
        ButtonAt(i)->rect = rect;
        if (bHorizontal)
            rect.OffsetRect(-(m_sizeMdiButton.cx + 1), 0);
        else
            rect.OffsetRect(0, -(m_sizeMdiButton.cy + 1));
    }
}

BOOL CVrxPMenuBar::HandleButtonCommand(CVrxPToolbarButton* pButton)
{
    const CVrxPToolbarMenuButtonsButton* pCaption = dynamic_cast<CVrxPToolbarMenuButtonsButton*>(pButton);
    if (pCaption == nullptr)
        return FALSE;
    if (dynamic_cast<CMDIFrameWnd*>(m_pOwnerFrame) == nullptr)
    {
        ::MessageBeep(0xFFFFFFFF);
        return TRUE;
    }
    const UINT nCommand = pCaption->systemCommand;
    // Other commands are swallowed: the click counts as handled, but nothing is sent to the child.
    if (nCommand != SC_CLOSE && nCommand != SC_MINIMIZE && nCommand != SC_RESTORE)
        return TRUE;
    // The button goes with the child's state: nothing of it is used after.
    if (CWnd* pChild = ActiveMdiChild())
        pChild->SendMessage(WM_SYSCOMMAND, nCommand, 0);
    return TRUE;
}

void CVrxPMenuBar::OnMenuDoubleClick(UINT nFlags, CPoint point)
{
    // The icon is tested first because it is a menu button too. ExpandOnDoubleClick turns it down,
    // and the click would otherwise end in the toolbar's handler.
    if (dynamic_cast<CVrxPToolbarSystemMenuButton*>(ButtonAt(ButtonIndexAtPoint(point))) != nullptr)
    {
        CloseChildFromIcon();
        return;
    }
    if (!ExpandOnDoubleClick(ButtonIndexAtPoint(point)))
        CVrxPToolBar::OnLButtonDblClk(nFlags, point);
}

void CVrxPMenuBar::CloseChildFromIcon()
{
    if (customizeMode)
        return;
    // The first click of the pair may have opened the icon's popup, so the popup is closed before
    // the child goes.
    CloseOpenMenu();
    CWnd* pChild = ActiveMdiChild();
    if (pChild == nullptr)
        return;
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    HMENU hSystemMenu = ::GetSystemMenu(pChild->GetSafeHwnd(), FALSE);
    // Only a Close item that is present and greyed stops the message. When the item cannot be
    // read, the child still receives SC_CLOSE and decides for itself.
    if (hSystemMenu != NULL && ::GetMenuItemInfo(hSystemMenu, SC_CLOSE, FALSE, &info) &&
        (info.fState & (MFS_DISABLED | MFS_GRAYED)) != 0)
        return;
    pChild->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

int CVrxPMenuBar::DropIndexAtPoint(CPoint point, CRect* pMark) const
{
    // The toolbar proposes an index and a mark, and the two checks below can only refuse the drop
    // or move it towards the start. A refusal of -1 from the MDI check skips the loop and is
    // returned as it is.
    int nIndex = CVrxPToolBar::DropIndexAtPoint(point, pMark);
    if (nIndex < 0)
        return nIndex;
    if (m_bMdiButtonsShown)
        nIndex = DropIndexBeforeMdiButtons(nIndex, pMark);
    // The help combo stands at the far end: nothing goes past it, and the
    // mark shows the drop before it.
    for (int i = 0; i < nIndex; i++)
        if (dynamic_cast<const CHelpComboBoxButton*>(ButtonAt(i)) != nullptr)
        {
            // The mark is shifted until its centre lies on the combo's leading edge. With the
            // combo at index 4, a drop at 6 becomes 4, while a drop at 4 never reaches this point
            // because the loop ends before it.
            const CRect& rectCombo = ButtonAt(i)->rect;
            if (IsAlignedHorizontally())
                pMark->OffsetRect(rectCombo.left - pMark->CenterPoint().x, 0);
            else
                pMark->OffsetRect(0, rectCombo.top - pMark->CenterPoint().y);
            return i;
        }
    return nIndex;
}

int CVrxPMenuBar::DropIndexBeforeMdiButtons(int nIndex, CRect* pMark) const
{
    // Index 0 would put the new button ahead of the child's icon. The empty mark shows the user no
    // drop position.
    if (nIndex == 0 && dynamic_cast<const CVrxPToolbarSystemMenuButton*>(ButtonAt(0)) != nullptr)
    {
        pMark->SetRectEmpty();
        return -1;
    }
    // The chevron, when there is one, stands after the MDI buttons.
    const int nRegularEnd = ButtonCount() - m_nMdiButtonCount - (GetCustomizeButton() != nullptr ? 1 : 0);
    // With 10 buttons, 3 of them caption buttons and one the chevron, nRegularEnd is 6: a drop at
    // 6 or less stands, one at 8 becomes 6. Without any regular item there is nothing to place the
    // mark against, and the index is returned unchanged.
    if (nIndex <= nRegularEnd || nRegularEnd <= 0)
        return nIndex;
    // The mark keeps the toolbar's thickness, at the far edge of the last
    // regular item, half as long as the item is across.
    const CRect& rectLast = ButtonAt(nRegularEnd - 1)->rect;
    if (IsAlignedHorizontally())
    {
        // For a mark 6 wide and a last item with right edge 200, top 2 and bottom 22, nHalf is 3
        // and nQuarter is 5. The mark then runs from 197 to 203 across and from 7 to 17 down.
        const int nHalf = pMark->Width() / 2;
        const int nQuarter = rectLast.Height() / 4;
        pMark->SetRect(rectLast.right - nHalf, rectLast.top + nQuarter, rectLast.right + nHalf,
                       rectLast.bottom - nQuarter);
    }
    else
    {
        const int nHalf = pMark->Height() / 2;
        const int nQuarter = rectLast.Width() / 4;
        pMark->SetRect(rectLast.left + nQuarter, rectLast.bottom - nHalf, rectLast.right - nQuarter,
                       rectLast.bottom + nHalf);
    }
    return nRegularEnd;
}
