/*
 * Turns an open popup menu into a floating toolbar and looks after the caption by which it is
 * dragged off. A press inside m_rectTearOff starts tracking, with the mouse captured and the
 * caption highlighted, and a release ends it. TearOffAtPoint does the real work: it finds a frame
 * with a frame helper, then either brings back the bar already torn off under the same id or
 * builds one from the menu's items. That id belongs to the button that opened the popup, and 0
 * means the popup cannot be torn off.
 */
#include "toolbars/CVrxPPopupMenu.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/ole/VrxPOleFrames.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPToolBarResources.h"

#include <algorithm>

// A torn-off bar is made and floated as a user toolbar is.
namespace
{
const DWORD barTooltipsAndFlyBy = 0x0030;

// A listed bar without a window is passed over, since only a window has a control id to compare.
CVrxPToolBar* FindTornOffBar(const CVrxPFrameHelper& helper, UINT nID)
{
    for (POSITION pos = helper.tearOffBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(helper.tearOffBars.GetNext(pos));
        if (pBar->GetSafeHwnd() != NULL && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    return nullptr;
}

// Text longer than the buffer is cut, and a failed call leaves the empty string. The result still
// holds the tear-off tag and the shortcut after the tab; TearOffToToolbar strips both.
CString MenuItemText(HMENU hMenu, int nPosition)
{
    char text[CVrxPPopupMenuBar::maxItemText] = "";
    ::GetMenuString(hMenu, static_cast<UINT>(nPosition), text, sizeof(text), MF_BYPOSITION);
    return text;
}
} // namespace

// A submenu has no openingButton of its own, so its opener is looked up in the owner popup's bar
// at m_nSubmenuItem. The result is null when that item is no menu button.
const CVrxPToolbarMenuButton* CVrxPPopupMenu::OpeningItem() const
{
    if (openingButton != nullptr || m_pOwnerPopup == nullptr)
        return openingButton;
    return dynamic_cast<const CVrxPToolbarMenuButton*>(m_pOwnerPopup->MenuBar()->ButtonAt(m_pOwnerPopup->m_nSubmenuItem));
}

UINT CVrxPPopupMenu::TearOffId() const
{
    const CVrxPToolbarMenuButton* pOpener = OpeningItem();
    return CVrxPTearOffIdPool::Instance() != nullptr && pOpener != nullptr ? pOpener->TearOffId() : 0;
}

// In customize mode, or outside the caption, the press is an ordinary one for the base class.
void CVrxPPopupMenu::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CVrxPToolBar::customizeMode || !m_rectTearOff.PtInRect(point))
    {
        CMiniFrameWnd::OnLButtonDown(nFlags, point);
        return;
    }
    StartGripperDrag();
}

// The capture keeps the release coming here even when the pointer has left the popup; OnLButtonUp
// needs it to end the tracking.
void CVrxPPopupMenu::StartGripperDrag()
{
    m_bTearOffTracking = TRUE;
    SetCapture();
    HighlightTearOffCaption(TRUE);
}

void CVrxPPopupMenu::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTearOffTracking)
        EndTearOffTracking();
    else
        CMiniFrameWnd::OnLButtonUp(nFlags, point);
}

void CVrxPPopupMenu::EndTearOffTracking()
{
    // Cleared before the capture goes: ReleaseCapture notifies the window at once, and whatever
    // runs in answer must find the tracking over.
    m_bTearOffTracking = FALSE;
    // Another window may have taken the capture meanwhile; it keeps it.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    HighlightTearOffCaption(FALSE);
}

void CVrxPPopupMenu::HighlightTearOffCaption(BOOL bOn)
{
    m_bTearOffHighlighted = bOn;
    InvalidateRect(&m_rectTearOff, FALSE);
}

// FALSE means nothing was torn off and the menus stay open. After TRUE the caller must not touch
// the popup again.
BOOL CVrxPPopupMenu::TearOffAtPoint(CPoint point)
{
    const UINT nID = TearOffId();
    CWnd* pReceiver = Receiver();
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(pReceiver);
    // The receiver need not be a frame; then the frame above it is taken.
    if (pFrame == nullptr && pReceiver != nullptr)
        pFrame = ResolveTopLevelFrame(pReceiver);
    // Casting a null frame gives null, so the test below also covers a missing receiver or frame.
    CVrxPFrameSlots* pSlots = dynamic_cast<CVrxPFrameSlots*>(pFrame);
    if (nID == 0 || pSlots == nullptr)
        return FALSE;
    CVrxPFrameHelper* pHelper = &pSlots->FrameHelper();
    CVrxPToolBar* pBar = FindTornOffBar(*pHelper, nID);
    if (pBar == nullptr)
    {
        const CVrxPToolbarMenuButton* pOpener = OpeningItem();
        CString title = pOpener != nullptr ? pOpener->text : CString();
        // A caption would show the mnemonic mark as it is: "&Colors" becomes "Colors".
        title.Remove('&');
        pBar = TearOffToToolbar(pFrame, nID, title);
        if (pBar == nullptr)
            return FALSE;
        // The frame may refuse the bar. It is asked before the bar is remembered or given to the
        // bar manager, so a refusal has only the window and the object to remove.
        if (!pSlots->ConfirmMenuTearOff(this, pBar))
        {
            pBar->DestroyWindow();
            delete pBar;
            return FALSE;
        }
        pHelper->RememberTearOffBar(pBar);
        if (pHelper->barManager != nullptr)
        {
            pHelper->barManager->AddBar(pBar);
            pHelper->barManager->DockControlBar(pBar, 0, nullptr);
        }
        // The buttons show their commands' states from their first paint.
        pBar->OnUpdateCmdUI(pFrame, pFrame->m_bAutoMenuEnable);
        // The corner is the given point and the size is what the buttons measure in the bar's
        // present alignment.
        pBar->FloatBar(CRect(point, pBar->MeasureButtonsExtent(!pBar->IsAlignedHorizontally())),
                       CVrxPControlBar::dockByWindowMenu, TRUE);
    }
    else if (CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent())
    {
        // The bar floats already, so only its frame moves, keeping its size. Frame and bar are
        // both shown, as either may have been hidden, and neither is activated.
        pMiniFrame->SetWindowPos(NULL, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pMiniFrame->ShowWindow(SW_SHOWNA);
        pBar->ShowWindow(SW_SHOWNA);
    }
    else
    {
        // Torn off earlier but docked now: it floats again in the size it has in the dock.
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        pBar->FloatBar(CRect(point, rectBar.Size()), CVrxPControlBar::dockByWindowMenu, TRUE);
    }
    pFrame->RecalcLayout();
    // Asked only now, because a new or docked bar gets its mini frame by the floating above.
    CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
    // The button still down: the new bar follows the mouse, and its drag
    // closes the menus or, cancelled, shows them again. Either way this
    // object may be gone.
    if (pMiniFrame != nullptr && (::GetKeyState(VK_LBUTTON) & 0x8000) != 0)
        pMiniFrame->RunFloatingDrag(this);
    else
        CloseChain();
    return TRUE;
}

// Reads the menu handle, not the popup's buttons. The caller owns the bar, which is neither
// remembered nor docked yet; null means its window could not be made.
CVrxPToolBar* CVrxPPopupMenu::TearOffToToolbar(CFrameWnd* pFrame, UINT nID, const CString& title) const
{
    CVrxPToolBar* pBar = new CVrxPToolBar;
    if (!pBar->CreateWithDefaultStyle(pFrame, CVrxPFrameHelper::userToolbarStyle, nID))
    {
        delete pBar;
        return nullptr;
    }
    pBar->SetWindowText(title);
    const int nItems = ::GetMenuItemCount(m_hMenu);
    for (int i = 0; i < nItems; i++)
    {
        const UINT nCommand = ::GetMenuItemID(m_hMenu, i);
        CString text = MenuItemText(m_hMenu, i);
        // The shortcut goes: "Open\tCtrl+O" becomes "Open".
        if (const int nTab = text.Find('\t'); nTab >= 0)
            text = text.Left(nTab);
        // GetMenuItemID gives 0 for a separator. One in the last place is left out, so that the
        // bar does not end with it.
        if (nCommand == 0)
        {
            if (i < nItems - 1)
                pBar->InsertSeparatorAt();
        }
        else if (nCommand == static_cast<UINT>(-1))
        {
            // An id of -1 marks an item with a submenu. ParseTearOffId also takes the tag off the
            // text, so it must run before the text goes to the button.
            const UINT nTearOffId = CVrxPTearOffIdPool::ParseTearOffId(text);
            CVrxPToolbarMenuButton* pSubmenu = new CVrxPToolbarMenuButton(0, ::GetSubMenu(m_hMenu, i), -1, text);
            pSubmenu->AssignTearOffId(nTearOffId);
            pBar->InsertButtonAt(pSubmenu);
        }
        else if (!CVrxPCommandUsage::IsReservedCommandId(nCommand))
        {
            pBar->InsertButtonCopy(CVrxPToolbarButton(nCommand, -1, text));
        }
    }
    pBar->SetBarStyle(pBar->GetBarStyle() | CVrxPFrameHelper::userToolbarBarStyle);
    pBar->AllowDocking(CBRS_ALIGN_ANY);
    // A palette floats in about as many rows as it showed.
    const CVrxPToolbarMenuButton* pOpener = OpeningItem();
    // With 40 items shown in 5 rows the length is 40 / 5 + 1 = 9 buttons, which again makes 5
    // rows. The max keeps a row count of 0 out of the division.
    if (pOpener != nullptr && pOpener->paletteMode)
        pBar->SetMruLength(pBar->EffectiveButtonWidth() * (nItems / std::max(pOpener->paletteRows, 1) + 1));
    return pBar;
}

void CVrxPPopupMenu::FinishTornOffBar(CVrxPToolBar* pBar, const CString& title, DWORD dwDockAlign)
{
    pBar->SetWindowText(title);
    pBar->SetBarStyle(pBar->GetBarStyle() | barTooltipsAndFlyBy);
    pBar->AllowDocking(dwDockAlign);
}

// May be called again whenever the caption has moved: an existing tip only gets the new rectangle,
// since the tooltip control keeps its own copy of it.
void CVrxPPopupMenu::UpdateTearOffTip()
{
    if (CVrxPToolBar::customizeMode)
        return;
    if (m_pTearOffTip != nullptr)
    {
        m_pTearOffTip->SetToolRect(this, tearOffToolId, &m_rectTearOff);
        return;
    }
    if (!CVrxPToolTipFactory::MakeToolTip(m_pTearOffTip, this, CVrxPToolTipFactory::kindToolBar))
        return;
    m_pTearOffTip->Activate(TRUE);
    if (VrxPGlobals().maxTipWidth > 0)
        m_pTearOffTip->SetMaxTipWidth(VrxPGlobals().maxTipWidth);
    CString text;
    text.LoadString(VrxPIdsDragToFloat);
    m_pTearOffTip->AddTool(this, text, &m_rectTearOff, tearOffToolId);
}

// The caption is highlighted for as long as its tip is up.
BOOL CVrxPPopupMenu::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (m_pTearOffTip != nullptr && pHeader->hwndFrom == m_pTearOffTip->GetSafeHwnd() &&
        (pHeader->code == TTN_SHOW || pHeader->code == TTN_POP))
        HighlightTearOffCaption(pHeader->code == TTN_SHOW);
    return CMiniFrameWnd::OnNotify(wParam, lParam, pResult);
}

// The tooltip control learns of the mouse only through the messages relayed to it.
BOOL CVrxPPopupMenu::PreTranslateMessage(MSG* pMsg)
{
    if (m_pTearOffTip != nullptr && m_pTearOffTip->GetSafeHwnd() != NULL)
        m_pTearOffTip->RelayEvent(pMsg);
    return CMiniFrameWnd::PreTranslateMessage(pMsg);
}

// The tear-off caption is the popup's handle.
BOOL CVrxPPopupMenu::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (!m_rectTearOff.IsRectEmpty() && m_rectTearOff.PtInRect(point))
    {
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEALL));
        // TRUE ends the cursor handling, so that nothing sets the arrow back.
        return TRUE;
    }
    return CMiniFrameWnd::OnSetCursor(pWnd, nHitTest, message);
}
