#include "toolbars/CVrxPMenuBar.h"

#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuPlacement.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"

IMPLEMENT_SERIAL(CVrxPMenuBar, CVrxPToolBar, 1)

BEGIN_MESSAGE_MAP(CVrxPMenuBar, CVrxPToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    AFX_WM_MOUSE(WM_LBUTTONDBLCLK, OnMenuDoubleClick)
    ON_WM_SETTINGCHANGE()
    AFX_WND_ENTRY(WM_TIMER, 0, AfxSigW_v_timer, void (CCmdTarget::*)(UINT_PTR), OnMenuTimer)
    ON_MESSAGE(WM_GETOBJECT, OnGetObject)
    ON_REGISTERED_MESSAGE(VrxM_ACCHITTEST, OnAccHitTest)
END_MESSAGE_MAP()

BOOL CVrxPMenuBar::showAllMenus = FALSE;
BOOL CVrxPMenuBar::recentlyUsedMenus = TRUE;

LRESULT CVrxPMenuBar::OnAccHitTest(WPARAM, LPARAM lParam)
{
    CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    ScreenToClient(&point);
    const int nIndex = ButtonIndexAtPoint(point);
    // The child's icon is not one of the menus: the menus count after it.
    if (!m_bMdiButtonsShown || dynamic_cast<const CVrxPToolbarSystemMenuButton*>(ButtonAt(0)) == nullptr || nIndex < 0)
        return nIndex;
    return nIndex == 0 ? accessibleSystemIcon : nIndex - 1;
}

int CVrxPMenuBar::ButtonRowPosition(const CVrxPToolbarButton* pButton) const
{
    const int nIndex = IndexOfButton(pButton);
    using Placement = CVrxPPopupMenuPlacement;
    if (nIndex < 0 || !IsFloatingInMiniFrame())
        return Placement::rowNone;
    BOOL bRows = FALSE;
    int nRow = 0;
    for (int i = 0; i < ButtonCount(); i++)
    {
        bRows = bRows || ButtonAt(i)->wrap;
        if (i < nIndex && ButtonAt(i)->wrap)
            nRow++;
    }
    if (!bRows)
        return Placement::rowNone;
    if (pButton->wrap)
        return Placement::rowEnd;
    if (nIndex == 0 || ButtonAt(nIndex - 1)->wrap)
        return Placement::rowStart;
    return nRow == 0 ? Placement::rowFirst : Placement::rowLater;
}

CFont* CVrxPMenuBar::MenuFontFor(BOOL bHorizontal)
{
    CVrxPGlobals& globals = VrxPGlobals();
    return bHorizontal ? &globals.fontRegular : &globals.fontVertical;
}

namespace
{
TCHAR UpperChar(TCHAR ch)
{
    TCHAR buffer[2] = {ch, '\0'};
    ::CharUpperBuff(buffer, 1);
    return buffer[0];
}
} // namespace

CVrxPMenuBar::CVrxPMenuBar()
    : m_pOwnerFrame(nullptr), m_hMenu(NULL), m_hDefaultMenu(NULL), m_nDefaultMenuId(0), m_bKeyboardMode(FALSE),
      m_nTracking(-1), m_bSwitching(FALSE), m_bMdiButtonsShown(FALSE), m_hMdiChild(NULL), m_hChildSystemMenu(NULL),
      m_hChildIcon(NULL), m_nMdiButtonCount(0), m_sizeMdiButton(0, 0)
{
}

BOOL CVrxPMenuBar::CreateWithStyles(CWnd* pParent, DWORD dwCtrlStyle, DWORD dwStyle, CRect rectBorders, UINT nID)
{
    m_pOwnerFrame = dynamic_cast<CFrameWnd*>(pParent);
    return CVrxPToolBar::CreateWithStyles(pParent, dwCtrlStyle, dwStyle, rectBorders, nID);
}

int CVrxPMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (CVrxPFrameSlots* pSlots = dynamic_cast<CVrxPFrameSlots*>(m_pOwnerFrame))
        pSlots->FrameHelper().TakeOverFrameMenu(this);
    SetWindowText(windowText);
    SetBarStyle(GetBarStyle() | CBRS_HIDE_INPLACE);
    // The bar keeps a row of its dock bar to itself.
    SetExclusiveRow(1);
    UpdateMdiButtonSize();
    return 0;
}

int CVrxPMenuBar::GetMissingLength() const
{
    return GetExclusiveRow() != 0 ? rowLength : CVrxPToolBar::GetMissingLength();
}

// The buttons shown for the menu left are kept, and come back when that
// menu is shown again.
void CVrxPMenuBar::BuildFromMenu(HMENU hMenu, BOOL bDefault, BOOL bForce)
{
    if (m_hWnd != NULL && ::GetFocus() == m_hWnd && m_pOwnerFrame != nullptr)
        m_pOwnerFrame->SetFocus();
    if (hMenu == m_hMenu && !customizeMode && !bForce && ButtonCount() > 0)
    {
        // The frame shows a maximised child's buttons again once it knows
        // which child is active.
        if (m_bMdiButtonsShown)
        {
            UpdateMdiChildButtons(FALSE, nullptr, FALSE);
            InvalidateButtonAt(0);
            RecalcBarLayout();
        }
        FitUnlessSpanningRow();
        return;
    }
    DiscardDestroyedMenus();
    CVrxPTearOffIdPool* pPool = CVrxPTearOffIdPool::Instance();
    if (pPool != nullptr && m_hMenu != NULL && ::IsMenu(m_hMenu))
        pPool->ReleaseMenuIds(m_hMenu);
    if (m_hMenu != NULL)
        StoreMenuButtons(m_hMenu);
    m_hMenu = hMenu;
    if (bDefault)
        m_hDefaultMenu = hMenu;
    if (hMenu == NULL)
        return;
    // The open menu closes with its button.
    m_nTracking = -1;
    m_nPressed = -1;
    const BOOL bMdiButtons = TakeOffMdiChildButtons();
    if (bForce || !RestoreMenuButtons(hMenu))
        FillFromMenu(hMenu);
    if (bMdiButtons)
        RestoreMdiChildButtons(FALSE);
    RecalcBarLayout();
    FitUnlessSpanningRow();
}

// A bar that spans its row takes the row's length, not its own.
void CVrxPMenuBar::FitUnlessSpanningRow()
{
    if (GetExclusiveRow() == 0)
        UpdateBarSize(TRUE);
}

// A title whose menu tears off carries its tear-off id in the menu's text;
// the bar shows the text without it.
void CVrxPMenuBar::FillFromMenu(HMENU hMenu)
{
    CVrxPTearOffIdPool* pPool = CVrxPTearOffIdPool::Instance();
    if (pPool != nullptr)
        pPool->TagTearOffPopups(hMenu);
    DeleteAllButtons();
    const int nItems = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nItems; i++)
    {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        // The maximised MDI child's icon and buttons are pictures, not items.
        if (::GetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &info) && (info.fType & MFT_BITMAP) != 0)
            continue;
        char text[maxItemText] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        const UINT nID = ::GetMenuItemID(hMenu, i);
        if (nID == 0)
        {
            InsertSeparatorAt(-1);
        }
        else if (nID == static_cast<UINT>(-1))
        {
            CString title(text);
            const UINT nTearOffId = pPool != nullptr ? CVrxPTearOffIdPool::ParseTearOffId(title) : 0;
            CVrxPToolbarMenuButton button(0, ::GetSubMenu(hMenu, i), -1, title);
            button.textShown = TRUE;
            button.imageShown = FALSE;
            button.AssignTearOffId(nTearOffId);
            InsertButtonCopy(button, -1);
        }
        else
        {
            CVrxPToolbarButton button(nID, -1, text);
            button.textShown = TRUE;
            button.imageShown = FALSE;
            InsertButtonCopy(button, -1);
        }
    }
}

CSize CVrxPMenuBar::ComputeLayoutSize(int nMode, int nLength)
{
    UpdateImageFlag();
    const BOOL bHorizontal = (nMode & layoutHorizontal) != 0 && (nMode & layoutVerticalDock) == 0;
    if (IsFloatingInMiniFrame() || m_hWnd == NULL || !bHorizontal || GetExclusiveRow() == 0)
        return CVrxPToolBar::ComputeLayoutSize(nMode, nLength);
    // A top or bottom dock bar spans the frame; while the frame lays out it
    // may still have its old width, so the frame's width is the row's.
    CWnd* pSpan = GetParent();
    if (GetDockSite() != nullptr && GetHostFrame() != nullptr)
        pSpan = GetHostFrame();
    CRect rectRow;
    pSpan->GetClientRect(&rectRow);
    const CRect insets = BorderInsets(TRUE);
    const int nWrap = rectRow.Width() + insets.right - insets.left - firstPosition;
    CVrxPToolbarLayout layout(MeasureButtons(), EffectiveButtonHeight(), EffectiveButtonHeight(), true);
    layout.Wrap(nWrap);
    return CSize(rectRow.Width(), layout.MeasureExtent().cy + insets.top - insets.bottom);
}

int CVrxPMenuBar::WrapLength(const CRect& rectClient) const
{
    return IsFloatingInMiniFrame() ? CVrxPToolBar::WrapLength(rectClient) : rectClient.Width() - firstPosition;
}

TCHAR CVrxPMenuBar::MnemonicOf(LPCTSTR lpszText)
{
    for (LPCTSTR p = lpszText; p != nullptr && *p != '\0'; p++)
    {
        if (*p != '&')
            continue;
        if (p[1] == '&')
        {
            p++;
            continue;
        }
        return UpperChar(p[1]);
    }
    return 0;
}

BOOL CVrxPMenuBar::LoadButtonTextFromResource(CVrxPToolbarButton& button) const
{
    CString text;
    if (m_hMenu != NULL && FindMenuItemText(m_hMenu, button.commandId, text))
    {
        button.text = text;
        return TRUE;
    }
    return CVrxPToolBar::LoadButtonTextFromResource(button);
}

BOOL CVrxPMenuBar::ShowsButtonAsMenuItem(const CVrxPToolbarButton* pButton) const
{
    return CVrxPToolBar::ShowsButtonAsMenuItem(pButton) ||
           dynamic_cast<const CVrxPToolbarMenuButton*>(pButton) != nullptr;
}

BOOL CVrxPMenuBar::FindMenuItemText(HMENU hMenu, UINT nID, CString& text)
{
    if (hMenu == NULL || nID == 0 || nID == static_cast<UINT>(-1))
        return FALSE;
    const int nItems = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nItems; i++)
    {
        const UINT nItemID = ::GetMenuItemID(hMenu, i);
        if (nItemID == nID)
        {
            char buffer[maxItemText] = "";
            ::GetMenuString(hMenu, static_cast<UINT>(i), buffer, sizeof(buffer), MF_BYPOSITION);
            text = buffer;
            return TRUE;
        }
        if (nItemID == static_cast<UINT>(-1) && FindMenuItemText(::GetSubMenu(hMenu, i), nID, text))
            return TRUE;
    }
    return FALSE;
}

int CVrxPMenuBar::NeighbourIndex(int nIndex, int nStep) const
{
    const int nCount = ButtonCount();
    for (int i = 1; i <= nCount; i++)
    {
        const int nCandidate = ((nIndex + i * nStep) % nCount + nCount) % nCount;
        const CVrxPToolbarButton* pButton = ButtonAt(nCandidate);
        if (pButton->visible && !pButton->IsSeparator() && !IsMdiCaptionButton(nCandidate))
            return nCandidate;
    }
    return -1;
}

BOOL CVrxPMenuBar::HandleMnemonicKey(UINT ch)
{
    const TCHAR key = UpperChar(static_cast<TCHAR>(ch));
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CVrxPToolbarButton* pButton = ButtonAt(i);
        if (pButton->visible && !pButton->IsSeparator() && MnemonicOf(pButton->text) == key)
        {
            OpenItem(i, TRUE);
            return TRUE;
        }
    }
    return FALSE;
}

// The focus brings the highlight of the first menu and the keyboard mode.
void CVrxPMenuBar::EnterKeyboardMode()
{
    SetFocus();
}

void CVrxPMenuBar::OnKillFocus(CWnd* pNewWnd)
{
    VrxPGlobals().CallOptionalEntry4(EVENT_SYSTEM_MENUEND, m_hWnd, OBJID_WINDOW, CHILDID_SELF);
    CWnd::OnKillFocus(pNewWnd);
    if (m_nTracking >= 0)
        return;
    m_bKeyboardMode = FALSE;
    SetHotIndex(-1);
}

// What the bar kept in the menu store goes with it: the handles may be
// given to other menus.
void CVrxPMenuBar::OnDestroy()
{
    CloseOpenMenu();
    for (HMENU hMenu : m_storedMenus)
        CVrxPMenuStore::Global().Discard(hMenu);
    m_storedMenus.clear();
    CVrxPToolBar::OnDestroy();
}

// In customise mode (and for an Alt-drag) a title is selected and dragged
// as any button; one left where it was then opens or closes through the
// highlight, so that items can be dropped into its menu.
void CVrxPMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (customizeMode || (AltDragEnabled && AllowsAltDrag() && ::GetKeyState(VK_MENU) < 0))
    {
        CVrxPToolBar::OnLButtonDown(nFlags, point);
        return;
    }
    const int nIndex = ButtonIndexAtPoint(point);
    if (m_nTracking >= 0 && nIndex == m_nTracking)
    {
        CloseOpenMenu();
        return;
    }
    if (nIndex >= 0 && dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex)) != nullptr)
    {
        OpenItem(nIndex, FALSE);
        return;
    }
    CloseOpenMenu();
    CVrxPToolBar::OnLButtonDown(nFlags, point);
}

// The press on a title opened its menu: the release that ends the same
// click is no second click, which would close the menu and open it again.
void CVrxPMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nTracking >= 0 && m_nPressed == m_nTracking)
        return;
    CVrxPToolBar::OnLButtonUp(nFlags, point);
}

// With a menu open, pointing at another title opens its menu instead.
void CVrxPMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nTracking < 0)
    {
        CVrxPToolBar::OnMouseMove(nFlags, point);
        return;
    }
    const int nIndex = ButtonIndexAtPoint(point);
    const CVrxPToolbarMenuButton* pButton = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex));
    if (nIndex != m_nTracking && pButton != nullptr && pButton->OpensPopup())
        OpenItem(nIndex, FALSE);
}

void CVrxPMenuBar::OnClickButton(int nIndex)
{
    if ((ButtonAt(nIndex)->style & CVrxPToolbarButton::styleDisabled) != 0 ||
        HandleButtonCommand(ButtonAt(nIndex)))
        return;
    OpenItem(nIndex, FALSE);
}

void CVrxPMenuBar::OpenItem(int nIndex, BOOL bSelectFirst)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr)
        return;
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
    if (pMenuButton != nullptr)
        ReloadItems(*pMenuButton);
    if (pMenuButton == nullptr || !pMenuButton->OpensPopup())
    {
        CloseOpenMenu();
        if (m_bKeyboardMode && m_pOwnerFrame != nullptr)
            m_pOwnerFrame->SetFocus();
        // The keyboard runs a command as a menu does, with its sound.
        if (bSelectFirst)
            ExecuteByKeyboard(pButton);
        else
            CVrxPToolBar::OnClickButton(nIndex);
        return;
    }
    m_bSwitching = TRUE;
    CloseOpenMenu();
    m_bSwitching = FALSE;

    m_nTracking = nIndex;
    m_nPressed = nIndex;
    SetHotIndex(nIndex);
    Invalidate();
    UpdateWindow();
    // The child's system menu commands the child itself.
    CWnd* pChild = dynamic_cast<CVrxPToolbarSystemMenuButton*>(pMenuButton) != nullptr ? ActiveMdiChild() : nullptr;
    pMenuButton->messageReceiver = pChild;
    if (pChild == nullptr)
        pMenuButton->messageReceiver = m_pOwnerFrame != nullptr ? static_cast<CWnd*>(m_pOwnerFrame) : GetParent();
    if (!pMenuButton->DropDownPopup(this))
    {
        m_nTracking = -1;
        m_nPressed = -1;
        Invalidate();
        return;
    }
    SetTimer(expandTimer, expandDelay, nullptr);
    // The title shows open only now that its popup is, with the shade its
    // popup casts beside it.
    pMenuButton->RedrawButton();
    if (bSelectFirst)
        pMenuButton->popup->OnMenuKey(VK_HOME);
}

// The frame's menus change under the bar (the MDI window list): a title
// takes its items afresh from the menu it stands for before it opens. The
// title is found by its text, as the user may have moved titles or put
// commands between them.
void CVrxPMenuBar::ReloadItems(CVrxPToolbarMenuButton& button) const
{
    // The system menu's states are copied when its popup is built.
    if (dynamic_cast<CVrxPToolbarSystemMenuButton*>(&button) != nullptr)
        return;
    if (m_hMenu == NULL || !::IsMenu(m_hMenu) || customizeMode)
        return;
    const int nItems = ::GetMenuItemCount(m_hMenu);
    for (int i = 0; i < nItems; i++)
    {
        HMENU hSubmenu = ::GetSubMenu(m_hMenu, i);
        char text[maxItemText] = "";
        if (hSubmenu == NULL || ::GetMenuString(m_hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION) <= 0)
            continue;
        CString title(text);
        CVrxPTearOffIdPool::ParseTearOffId(title);
        if (button.text != title)
            continue;
        button.LoadItemsFromMenu(hSubmenu);
        return;
    }
}

void CVrxPMenuBar::CloseOpenMenu()
{
    const CVrxPToolbarMenuButton* pButton = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(m_nTracking));
    if (pButton != nullptr && pButton->popup != nullptr)
        pButton->popup->CloseChain();
}

void CVrxPMenuBar::OpenNeighbour(int nStep)
{
    if (m_nTracking < 0)
        return;
    const int nNext = NeighbourIndex(m_nTracking, nStep);
    if (nNext >= 0 && nNext != m_nTracking)
        OpenItem(nNext, TRUE);
}

void CVrxPMenuBar::OnPopupClosed(BOOL bByEscape)
{
    if (m_bSwitching)
        return;
    KillTimer(expandTimer);
    showAllMenus = FALSE;
    const int nClosed = m_nTracking;
    m_nTracking = -1;
    m_nPressed = -1;
    Invalidate();
    if (bByEscape)
    {
        m_bKeyboardMode = TRUE;
        if (::GetFocus() != m_hWnd)
            SetFocus();
        SetHotIndex(nClosed);
        return;
    }
    if (m_bKeyboardMode)
    {
        m_bKeyboardMode = FALSE;
        if (m_pOwnerFrame != nullptr && ::GetFocus() == m_hWnd)
            m_pOwnerFrame->SetFocus();
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    SetHotIndex(ButtonIndexAtPoint(cursor));
}

BOOL CVrxPMenuBar::PreTranslateMessage(MSG* pMsg)
{
    if (!m_bKeyboardMode || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN))
        return CVrxPToolBar::PreTranslateMessage(pMsg);
    const int nHot = GetHotIndex();
    UINT nKey = static_cast<UINT>(pMsg->wParam);
    if (nKey == VK_TAB)
        nKey = ::GetKeyState(VK_SHIFT) < 0 ? VK_LEFT : VK_RIGHT;
    // A mirrored bar runs from right to left: the keys follow what is seen.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0 && (nKey == VK_LEFT || nKey == VK_RIGHT))
        nKey = nKey == VK_LEFT ? VK_RIGHT : VK_LEFT;
    switch (nKey)
    {
    case VK_LEFT:
    case VK_RIGHT:
        SetHotIndex(NeighbourIndex(nHot, nKey == VK_LEFT ? -1 : 1));
        NotifyAccessibleFocus();
        return TRUE;
    case VK_RETURN:
        OpenItem(nHot, TRUE);
        return TRUE;
    case VK_DOWN:
        if (dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nHot)) != nullptr)
            OpenItem(nHot, TRUE);
        return TRUE;
    case VK_ESCAPE:
    case VK_MENU:
    case VK_F10:
        if (m_pOwnerFrame != nullptr)
            m_pOwnerFrame->SetFocus();
        return TRUE;
    default:
        return HandleMnemonicKey(nKey) ? TRUE : CVrxPToolBar::PreTranslateMessage(pMsg);
    }
}

INT_PTR CVrxPMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (dynamic_cast<const CVrxPToolbarMenuButton*>(ButtonAt(ButtonIndexAtPoint(point))) != nullptr)
        return -1;
    return CVrxPToolBar::OnToolHitTest(point, pTI);
}
