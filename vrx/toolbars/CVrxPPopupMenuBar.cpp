#include "toolbars/CVrxPPopupMenuBar.h"

#include "app/CWinApp.h"
#include "app/CWinThread.h"
#include "app/ResourceChain.h"
#include "controls/CToolTipCtrl.h"
#include "files/CArchive.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"
#include "ribbon/popups/CVrxPDropDownList.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPMenuSound.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/chevron/CVrxPCustomizeMenuButton.h"
#include "toolbars/menus/CVrxPShowAllButton.h"
#include "windows/CMenu.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

IMPLEMENT_SERIAL(CVrxPPopupMenuBar, CVrxPToolBar, 1)

BEGIN_MESSAGE_MAP(CVrxPPopupMenuBar, CVrxPToolBar)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_MESSAGE(WM_PRINT, OnPrint)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_COMMAND(VrxPIdTextOnly, OnItemTextOnly)
    ON_COMMAND(VrxPIdImageAndText, OnItemImageAndText)
END_MESSAGE_MAP()

int CVrxPPopupMenuBar::lastChosenIndex = -1;

namespace
{
// Appends the menu's items to the list as new buttons (the list owns them);
// a command for which leaveOut answers true gets no button.
BOOL IsUserToolCommand(UINT nID)
{
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    return pTools != nullptr && nID >= pTools->firstId && nID <= pTools->lastId;
}

DWORD_PTR ItemDataAt(HMENU hMenu, int nPosition)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    return ::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info) ? info.dwItemData : 0;
}

// The status bar names the command of the item that became hot.
void PromptForItem(const CVrxPPopupMenuBar& bar, int nIndex)
{
    const CVrxPToolbarButton* pItem = bar.ButtonAt(nIndex);
    if (pItem == nullptr || pItem->commandId == CVrxPToolbarMenuButton::submenuId)
        return;
    bar.ShowCommandPrompt(pItem->commandId);
}

// Accessibility hears which item the keys moved to.
void RaiseFocusEvent(const CVrxPPopupMenuBar& bar, int nIndex)
{
    VrxPGlobals().CallOptionalEntry4(EVENT_OBJECT_FOCUS, bar.GetSafeHwnd(), OBJID_CLIENT, nIndex);
}

template <typename LeaveOut>
void ButtonsFromMenu(HMENU hMenu, CObList& buttons, LeaveOut leaveOut)
{
    const int nItems = ::GetMenuItemCount(hMenu);
    const UINT nDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    for (int i = 0; i < nItems; i++)
    {
        char text[CVrxPPopupMenuBar::maxItemText] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        const UINT nID = ::GetMenuItemID(hMenu, i);
        const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        CVrxPToolbarButton* pButton = nullptr;
        if (nID == static_cast<UINT>(-1))
        {
            CString label = text;
            const UINT nTearOffId =
                CVrxPTearOffIdPool::Instance() != nullptr ? CVrxPTearOffIdPool::ParseTearOffId(label) : 0;
            CVrxPToolbarMenuButton* pMenuButton =
                new CVrxPToolbarMenuButton(CVrxPToolbarMenuButton::submenuId, ::GetSubMenu(hMenu, i), -1, label);
            pMenuButton->AssignTearOffId(nTearOffId);
            pButton = pMenuButton;
        }
        else if (nID == 0 || (nState & MF_SEPARATOR) != 0)
        {
            // No separator leads, ends or doubles another.
            const BOOL bAfterSeparator =
                !buttons.IsEmpty() && static_cast<CVrxPToolbarButton*>(buttons.GetTail())->IsSeparator();
            if (buttons.IsEmpty() || bAfterSeparator || i == nItems - 1)
                continue;
            pButton = new CVrxPToolbarButton;
            pButton->style = CVrxPToolbarButton::styleSeparator;
        }
        else if (leaveOut(nID, text))
        {
            continue;
        }
        else
        {
            CVrxPToolbarMenuButton* pItem = new CVrxPToolbarMenuButton(nID, NULL, -1, text);
            pItem->itemData = ItemDataAt(hMenu, i);
            pItem->defaultItem = nID == nDefault;
            if ((nState & MF_CHECKED) != 0)
                pItem->style |= CVrxPToolbarButton::styleChecked;
            pButton = pItem;
        }
        // A greyed submenu stays shut as a greyed command stays unchosen; a
        // user tool can always be started, whatever its menu says.
        if (!pButton->IsSeparator() && (nState & (MF_GRAYED | MF_DISABLED)) != 0 && !IsUserToolCommand(nID))
            pButton->style |= CVrxPToolbarButton::styleDisabled;
        if ((nState & MF_MENUBREAK) != 0)
            pButton->style |= CVrxPPopupMenuBar::styleColumnBreak;
        pButton->textShown = TRUE;
        buttons.AddTail(pButton);
    }
    // Left-out commands may leave a separator last.
    if (!buttons.IsEmpty() && static_cast<CVrxPToolbarButton*>(buttons.GetTail())->IsSeparator())
        delete buttons.RemoveTail();
}

void KeepEveryCommand(CObList& buttons, HMENU hMenu)
{
    ButtonsFromMenu(hMenu, buttons, [](UINT, const char*) { return false; });
}

// The upper-cased character after the first single ampersand, 0 for none.
UINT MnemonicOf(const char* pszText)
{
    for (const char* p = pszText; p[0] != '\0' && p[1] != '\0'; p++)
    {
        if (p[0] != '&')
            continue;
        if (p[1] != '&')
            return static_cast<UINT>(std::toupper(static_cast<unsigned char>(p[1])));
        p++;
    }
    return 0;
}

} // namespace

CVrxPPopupMenuBar::CVrxPPopupMenuBar() : noImageColumn(FALSE)
{
}

BOOL CVrxPPopupMenuBar::FillFromMenu(HMENU hMenu, BOOL bShowAll)
{
    // The pending submenu is known by its index, which the new items give
    // to another item.
    CancelPendingSubmenu();
    DeleteAllButtons();
    m_bAllItemsShown = TRUE;
    m_hiddenMnemonics.RemoveAll();
    // A menu that cannot be read leaves no items of the menu shown before.
    if (hMenu == NULL || !::IsMenu(hMenu))
        return FALSE;
    if (paletteMode)
        return FillPalette(hMenu);
    // The window the menu serves brings the items' states up to date first.
    if (CWnd* pNotify = MenuInitTarget())
        pNotify->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu),
                             MAKELPARAM(static_cast<WORD>(firstVisibleRow), 0));
    const UINT nDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    defaultItem = nDefault != static_cast<UINT>(-1) ? nDefault : 0;
    // A menu run in the context-menu manager's own loop shows every item,
    // and so does a submenu opened to be asked about in context help.
    const CVrxPPopupMenu* pPopup = Popup();
    const BOOL bTracked = pPopup != nullptr && pPopup->trackMode;
    if (IsHotTrackHookInstalled() && pPopup != nullptr && pPopup->FindOwnerPopup() != nullptr)
        bShowAll = TRUE;
    const BOOL bShortened = !bTracked && !bShowAll && !CVrxPMenuBar::showAllMenus &&
                            CVrxPMenuBar::recentlyUsedMenus && CVrxPCommandUsage::Global().HasEnoughUses();
    CObList buttons;
    ButtonsFromMenu(hMenu, buttons, [this, bShortened](UINT nID, const char* pszText) {
        if (!bShortened || !IsRarelyUsedCommand(nID))
            return false;
        // A command that may not show leaves no trace.
        if (ForbiddenCommands().Find(nID) == NULL)
        {
            m_bAllItemsShown = FALSE;
            if (const UINT nMnemonic = MnemonicOf(pszText))
                m_hiddenMnemonics.SetAt(nMnemonic, nID);
        }
        return true;
    });
    while (!buttons.IsEmpty())
    {
        CVrxPToolbarButton* pButton = static_cast<CVrxPToolbarButton*>(buttons.RemoveHead());
        pButton->AttachToParent(this);
        TakeMenuUserImage(*pButton);
        m_buttons.AddTail(pButton);
    }
    LayoutIfSized();
    return TRUE;
}

CWnd* CVrxPPopupMenuBar::MenuInitTarget() const
{
    const CVrxPPopupMenu* pPopup = Popup();
    // A tracked menu hands its choice back: the receiver's command states
    // (a frame greys what it has no handler for) are not its own.
    if (pPopup != nullptr && pPopup->trackMode)
        return nullptr;
    if (CWnd* pReceiver = pPopup != nullptr ? pPopup->Receiver() : nullptr)
        return pReceiver;
    if (m_hWnd != NULL)
        if (CWnd* pFrame = GetTopLevelFrame())
            return pFrame;
    return AfxGetMainWnd();
}

UINT CVrxPPopupMenuBar::HiddenMnemonicCommand(TCHAR ch) const
{
    UINT nID = 0;
    return m_hiddenMnemonics.Lookup(static_cast<UINT>(std::toupper(static_cast<unsigned char>(ch))), nID) ? nID : 0;
}

void CVrxPPopupMenuBar::AppendShowAllItem()
{
    if (m_bAllItemsShown || (!m_buttons.IsEmpty() && dynamic_cast<CVrxPShowAllButton*>(ButtonAt(ButtonCount() - 1))))
        return;
    CVrxPShowAllButton* pShowAll = new CVrxPShowAllButton;
    pShowAll->AttachToParent(this);
    m_buttons.AddTail(pShowAll);
    LayoutIfSized();
}

// A bar the popup has not sized yet lays its items out when it gets its
// size: laid out before, they would be placed and given tips twice.
void CVrxPPopupMenuBar::LayoutIfSized()
{
    if (m_hWnd == NULL)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!rectClient.IsRectEmpty())
        LayoutButtons();
}

void CVrxPPopupMenuBar::CancelPendingSubmenu()
{
    if (m_nPendingSubmenu < 0)
        return;
    KillTimer(openSubmenuTimer);
    m_nPendingSubmenu = -1;
}

void CVrxPPopupMenuBar::ScheduleSubmenu(CVrxPToolbarButton* pItem, int nFactor)
{
    CancelPendingSubmenu();
    const int nIndex = pItem != nullptr ? IndexOfButton(pItem) : -1;
    if (nIndex < 0 || m_hWnd == NULL)
        return;
    // Back on the item whose submenu was about to close: it stays.
    if (nIndex == m_nClosingSubmenu)
    {
        OpenScheduledSubmenu();
        return;
    }
    m_nPendingSubmenu = nIndex;
    SetTimer(openSubmenuTimer, static_cast<UINT>(std::max(SubmenuDelay() * nFactor, 1)), nullptr);
}

BOOL CVrxPPopupMenuBar::BuildFromMenuResource(UINT nMenuId)
{
    CObList reset;
    ReplaceResetButtons(reset);
    const CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pMainWnd == nullptr)
        return FALSE;
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(nMenuId), RT_MENU);
    HMENU hMenu = ::LoadMenu(hInstance, MAKEINTRESOURCE(nMenuId));
    if (hMenu == NULL)
        return FALSE;
    KeepEveryCommand(reset, ::GetSubMenu(hMenu, 0));
    ReplaceResetButtons(reset);
    ::DestroyMenu(hMenu);
    return TRUE;
}

HMENU CVrxPPopupMenuBar::BuildMenuHandle() const
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CVrxPToolbarButton* pButton = ButtonAt(i);
        if (!pButton->visible)
            continue;
        if (pButton->IsSeparator())
        {
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT nFlags = MF_STRING;
        if ((pButton->style & styleColumnBreak) != 0)
            nFlags |= MF_MENUBREAK;
        if ((pButton->style & CVrxPToolbarButton::styleChecked) != 0)
            nFlags |= MF_CHECKED;
        if ((pButton->style & CVrxPToolbarButton::styleDisabled) != 0)
            nFlags |= MF_GRAYED;
        const CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<const CVrxPToolbarMenuButton*>(pButton);
        // A menu without items yet (a new menu the user dropped here) is
        // still a submenu: as a plain string it would come back a separator.
        const BOOL bSubmenu =
            pMenuButton != nullptr && (pMenuButton->HasSubItems() || !pMenuButton->HasCommandPart());
        HMENU hSubmenu = bSubmenu ? pMenuButton->BuildMenuHandle() : NULL;
        if (hSubmenu != NULL)
        {
            CString text = pButton->text;
            if (pMenuButton->HasTearOffId() && CVrxPTearOffIdPool::Instance() != nullptr)
            {
                CVrxPTearOffIdPool::BuildTearOffText(pMenuButton->TearOffId(), text);
                nFlags |= MF_MENUBARBREAK;
            }
            ::AppendMenu(hMenu, nFlags | MF_POPUP, reinterpret_cast<UINT_PTR>(hSubmenu),
                         text);
        }
        else
            ::AppendMenu(hMenu, nFlags, pButton->commandId, pButton->text);
    }
    if (defaultItem != 0)
        ::SetMenuDefaultItem(hMenu, defaultItem, FALSE);
    return hMenu;
}

int CVrxPPopupMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    ::GetCursorPos(&m_pointAtCreation);
    SubmenuDelay();
    return 0;
}

int CVrxPPopupMenuBar::SubmenuDelay()
{
    static const int s_nDelay = ReadSubmenuDelay();
    return s_nDelay;
}

int CVrxPPopupMenuBar::ReadSubmenuDelay()
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    CString value;
    if (!registry.OpenKey("Control Panel\\Desktop") || !registry.ReadString("MenuShowDelay", value))
        return defaultSubmenuDelay;
    // Compared unsigned: a negative delay is as long as the longest.
    const unsigned long nDelay = static_cast<unsigned long>(std::atol(value));
    return nDelay > static_cast<unsigned long>(maxSubmenuDelay) ? maxSubmenuDelay : static_cast<int>(nDelay);
}

CVrxPPopupMenu* CVrxPPopupMenuBar::Popup() const
{
    return dynamic_cast<CVrxPPopupMenu*>(GetParent());
}

namespace
{
// The text left of the first tab is the label, the rest the accelerator.
void SplitItemText(const CString& text, CString& label, CString& accelerator)
{
    const int nTab = text.Find('\t');
    label = nTab < 0 ? text : text.Left(nTab);
    accelerator = nTab < 0 ? CString() : text.Mid(nTab + 1);
}

BOOL OpensSubmenu(const CVrxPToolbarButton* pButton)
{
    const CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<const CVrxPToolbarMenuButton*>(pButton);
    return pMenuButton != nullptr && pMenuButton->OpensPopup();
}

// Enter and a mnemonic open an item's submenu; a disabled one stays shut.
BOOL OpensEnabledSubmenu(CVrxPToolbarMenuButton& item)
{
    return (item.style & CVrxPToolbarButton::styleDisabled) == 0 && item.DropDownPopup(nullptr);
}
} // namespace

// A popup is laid out several times while it opens and at every key; its
// texts are measured once per font.
int CVrxPPopupMenuBar::TextWidth(CDC& dc, const CString& text)
{
    if (text.IsEmpty())
        return 0;
    const HGDIOBJ hFont = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
    const std::string key = std::to_string(reinterpret_cast<UINT_PTR>(hFont)) + '\n' + text.GetString();
    const auto found = m_textWidths.find(key);
    if (found != m_textWidths.end())
        return found->second;
    CRect rect(0, 0, 0, 0);
    dc.DrawText(text, &rect, DT_SINGLELINE | DT_CALCRECT);
    m_textWidths.emplace(key, rect.Width());
    return rect.Width();
}

int CVrxPPopupMenuBar::TextLeft(const CRect& rectItem) const
{
    const int nMargin = CVrxPVisualManager::Instance()->QueryMenuTextMargin();
    return ItemImageRect(rectItem).right + 1 + nMargin + 2 + 3;
}

namespace
{
// The accelerator column shows the shortcut the command has now (the user
// may have given it another), not the one the menu was written with.
void TakeCurrentShortcut(CVrxPToolbarMenuButton& item, CFrameWnd* pFrame)
{
    const UINT nID = item.commandId;
    if (CVrxPKeyboardManager::Instance() == nullptr || nID == 0 || nID == CVrxPToolbarMenuButton::submenuId ||
        nID == CVrxPPopupMenuBar::labelId || (nID >= 0xF000 && nID <= 0xF1EF))
        return;
    const int nTab = item.text.Find('\t');
    if (nTab >= 0)
        item.text = item.text.Left(nTab);
    CString shortcut;
    if (CVrxPKeyboardManager::LookupFrameShortcutText(nID, shortcut, pFrame))
        item.text += "\t" + shortcut;
}
} // namespace

std::vector<VrxPMenuItemMetrics> CVrxPPopupMenuBar::MeasureItems()
{
    CClientDC dc(this);
    CVrxPGlobals& globals = VrxPGlobals();
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), globals.fontRegular.GetSafeHandle());
    m_nRowHeight = std::max(static_cast<int>(ItemImageSize().cy) + 2, globals.textHeight) + 4;
    std::vector<VrxPMenuItemMetrics> items;
    // The frame the menu serves holds the shortcuts.
    const CVrxPPopupMenu* pPopup = Popup();
    CWnd* pReceiver = pPopup != nullptr ? pPopup->Receiver() : nullptr;
    CFrameWnd* pFrame = pReceiver != nullptr ? pReceiver->GetTopLevelFrame() : nullptr;
    // A drop-down list measures its rows itself.
    CVrxPDropDownList* pList = CVrxPDropDownList::OfBar(this);
    for (int i = 0; i < ButtonCount(); i++)
    {
        CVrxPToolbarButton* pButton = ButtonAt(i);
        if (CVrxPToolbarMenuButton* pMenuItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton))
            TakeCurrentShortcut(*pMenuItem, pFrame);
        VrxPMenuItemMetrics item;
        item.separator = pButton->IsSeparator() != FALSE;
        item.columnBreak = (pButton->style & styleColumnBreak) != 0;
        // A label names the items below it; the keyboard passes over it.
        item.selectable = !item.separator && pButton->visible && pButton->commandId != labelId;
        if (CVrxPShowAllButton* pShowAll = dynamic_cast<CVrxPShowAllButton*>(ButtonAt(i)))
        {
            const CSize size = pShowAll->MeasureSize(&dc, CSize(0, 0), TRUE);
            item.cx = size.cx;
            item.cy = size.cy;
        }
        else if (!item.separator)
        {
            CString label, accelerator;
            SplitItemText(pButton->text, label, accelerator);
            item.accelerator = !accelerator.IsEmpty();
            // The default item is drawn in bold and measured so.
            const CVrxPToolbarMenuButton* pMenuItem = dynamic_cast<const CVrxPToolbarMenuButton*>(pButton);
            const BOOL bBold = pMenuItem != nullptr && pMenuItem->defaultItem;
            if (bBold)
                ::SelectObject(dc.GetSafeHdc(), globals.fontBold.GetSafeHandle());
            item.cx = TextLeft(CRect(0, 0, 0, 0)) + TextWidth(dc, label) +
                      (item.accelerator ? TextWidth(dc, accelerator) : 0) + CVrxPMenuGlyphs::glyphSize + 3 + 6 +
                      (pMenuItem != nullptr ? pMenuItem->ExtraItemWidth() : 0);
            item.cy = m_nRowHeight;
            if (bBold)
                ::SelectObject(dc.GetSafeHdc(), globals.fontRegular.GetSafeHandle());
            if (pList != nullptr && pMenuItem != nullptr)
            {
                const CSize size = pList->MeasureListItem(&dc, *pMenuItem, CSize(item.cx, item.cy));
                item.cx = size.cx;
                item.cy = size.cy;
            }
        }
        items.push_back(item);
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    return items;
}

CSize CVrxPPopupMenuBar::MeasureButtonsExtent(BOOL)
{
    if (paletteMode)
        return MeasurePalette();
    CVrxPPopupMenuLayout layout(MeasureItems(), customizeMode != FALSE);
    const CSize size = layout.Measure(maxWidth);
    for (int i = 0; i < ButtonCount(); i++)
        ButtonAt(i)->textFits = layout.TextFits(static_cast<size_t>(i));
    return size;
}

int CVrxPPopupMenuBar::DropIndexAtPoint(CPoint point, CRect* pMark) const
{
    pMark->SetRectEmpty();
    if (paletteMode)
        return -1;
    constexpr int nMarkHeight = 6;
    CRect rectClient;
    GetClientRect(&rectClient);
    const int y = std::max<int>(point.y, 0);
    int nIndex = ButtonCount();
    int nEdge = rectClient.bottom;
    if (ButtonCount() == 0)
    {
        nIndex = 0;
        nEdge = rectClient.top + nMarkHeight / 2;
    }
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CRect& rect = ButtonAt(i)->rect;
        if (rect.bottom < y)
            continue;
        const BOOL bAfter = y >= rect.top && rect.bottom - y < y - rect.top;
        nIndex = bAfter ? i + 1 : i;
        nEdge = bAfter ? rect.bottom : rect.top;
        break;
    }
    pMark->SetRect(rectClient.left, nEdge - nMarkHeight / 2, rectClient.right, nEdge + nMarkHeight / 2);
    return nIndex;
}

void CVrxPPopupMenuBar::DrawInsertMark(CDC* pDC) const
{
    const CRect& mark = GetInsertMark();
    if (paletteMode || mark.IsRectEmpty())
    {
        CVrxPToolBar::DrawInsertMark(pDC);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(CPen::FromHandle(MarkPen()));
    const int yMiddle = mark.CenterPoint().y;
    for (int i = 0; i < 2; i++)
    {
        pDC->MoveTo(mark.left, yMiddle + i - 1);
        pDC->LineTo(mark.right, yMiddle + i - 1);
        pDC->MoveTo(mark.left + i, mark.top + i);
        pDC->LineTo(mark.left + i, mark.bottom - i);
        pDC->MoveTo(mark.right - i - 1, mark.top + i);
        pDC->LineTo(mark.right - i - 1, mark.bottom - i);
    }
    pDC->SelectObject(pOldPen);
}

DROPEFFECT CVrxPPopupMenuBar::HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    const CVrxPPopupMenu* pPopup = Popup();
    const CVrxPToolBar* pOpener = pPopup != nullptr ? pPopup->OpeningToolbar() : nullptr;
    if ((dwKeyState & MK_CONTROL) == 0 && pOpener != nullptr && pPopup->openingButton != nullptr &&
        pOpener->DraggedButton() == pPopup->openingButton)
        return DROPEFFECT_NONE;
    return CVrxPToolBar::HandleDragOver(pDataObject, dwKeyState, point);
}

void CVrxPPopupMenuBar::ChangeButtonStyle(int nIndex, UINT nStyle)
{
    CVrxPToolbarButton* pItem = ButtonAt(nIndex);
    if (pItem == nullptr)
        return;
    const UINT nOld = pItem->style;
    pItem->ApplyStyle(nStyle);
    if (m_hWnd == NULL || (nOld & nStyle & CVrxPToolbarButton::stylePressed) != 0)
        return;
    const UINT nChanged = nOld ^ nStyle;
    if (dynamic_cast<CVrxPToolbarMenuButton*>(pItem) != nullptr && (nChanged & CVrxPToolbarButton::styleChecked) != 0)
    {
        CRect rectImage = ItemImageRect(pItem->rect);
        rectImage.InflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
        InvalidateRect(&rectImage);
        UpdateWindow();
    }
    else if ((nChanged & ~CVrxPToolbarButton::styleCheckBox) != 0)
        InvalidateRect(&pItem->rect);
}

void CVrxPPopupMenuBar::RecalcBarLayout()
{
    if (m_hWnd == NULL)
        return;
    LayoutButtons();
    Invalidate();
    UpdateWindow();
    if (customizeMode)
        if (CVrxPPopupMenu* pPopup = Popup())
            pPopup->FitToItems();
}

void CVrxPPopupMenuBar::RefreshLayoutNow()
{
    RecalcBarLayout();
    if (m_hWnd != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPPopupMenuBar::LayoutButtons()
{
    if (m_hWnd == NULL)
        return;
    if (paletteMode)
    {
        LayoutPalette();
        RebuildTooltipTools();
        return;
    }
    CVrxPPopupMenuLayout layout(MeasureItems(), customizeMode != FALSE);
    layout.Measure(maxWidth);
    CRect rectClient;
    GetClientRect(&rectClient);
    int nSeparatorLeft = 0, nSeparatorRight = 0;
    CVrxPToolbarMenuButton::SeparatorInsets(ItemImageSize().cx, nSeparatorLeft, nSeparatorRight);
    const std::vector<RECT> rects =
        layout.Place(rectClient.Width(), m_nRowHeight, firstVisibleRow, nSeparatorLeft, nSeparatorRight);
    CPoint pointCursorOnScreen;
    ::GetCursorPos(&pointCursorOnScreen);
    CPoint pointCursor = pointCursorOnScreen;
    ScreenToClient(&pointCursor);
    const int nUnderBefore = ButtonIndexAtPoint(pointCursor);
    const CRect rectUnderBefore = nUnderBefore >= 0 ? ButtonAt(nUnderBefore)->rect : CRect();
    for (int i = 0; i < ButtonCount(); i++)
    {
        ButtonAt(i)->MoveTo(rects[static_cast<size_t>(i)]);
        ButtonAt(i)->textFits = layout.TextFits(static_cast<size_t>(i));
    }
    // An item that arrived under the pointer is not chosen by the release
    // of a press made before it came; one the shown menu brought under the
    // pointer by itself, no button held, waits for the pointer to move.
    const int nUnder = ButtonIndexAtPoint(pointCursor);
    if (nUnder >= 0 && (nUnder != nUnderBefore || ButtonAt(nUnder)->rect != rectUnderBefore))
    {
        m_bButtonUpArmed = FALSE;
        if (IsWindowVisible() && ::GetKeyState(VK_LBUTTON) >= 0 && ::GetKeyState(VK_RBUTTON) >= 0)
        {
            m_bItemCameUnderRestingPointer = TRUE;
            m_pointItemCame = pointCursorOnScreen;
        }
    }
    RebuildTooltipTools();
    Invalidate();
}

void CVrxPPopupMenuBar::OnPaint()
{
    CPaintDC dc(this);
    PaintItems(dc);
}

LRESULT CVrxPPopupMenuBar::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    const HDC hDC = reinterpret_cast<HDC>(wParam);
    PaintItems(*CDC::FromHandle(hDC));
    if ((lParam & PRF_CHILDREN) == 0)
        return 0;
    // A content popup's control (a calendar) is a window of its own, drawn
    // over the bar at its place.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if ((::GetWindowLongPtr(hChild, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        CRect rectChild;
        ::GetClientRect(hChild, &rectChild);
        CPoint origin(0, 0);
        ::ClientToScreen(hChild, &origin);
        ScreenToClient(&origin);
        const int nSaved = ::SaveDC(hDC);
        ::OffsetViewportOrgEx(hDC, origin.x, origin.y, nullptr);
        ::IntersectClipRect(hDC, 0, 0, rectChild.Width(), rectChild.Height());
        ::SendMessage(hChild, WM_PRINTCLIENT, wParam, lParam);
        ::RestoreDC(hDC, nSaved);
    }
    return 0;
}

LRESULT CVrxPPopupMenuBar::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const HDC hDC = reinterpret_cast<HDC>(wParam);
    if ((lParam & PRF_NONCLIENT) != 0)
        m_painter.PaintNonClientInto(hDC);
    if ((lParam & PRF_CLIENT) == 0)
        return 0;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    const int nSaved = ::SaveDC(hDC);
    ::OffsetViewportOrgEx(hDC, rectClient.left - rectWindow.left, rectClient.top - rectWindow.top, nullptr);
    ::IntersectClipRect(hDC, 0, 0, rectClient.Width(), rectClient.Height());
    OnPrintClient(wParam, lParam);
    ::RestoreDC(hDC, nSaved);
    return 0;
}

void CVrxPPopupMenuBar::PaintItems(CDC& dc)
{
    if (paletteMode)
    {
        PaintPalette(dc);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rectClient;
    GetClientRect(&rectClient);
    dc.FillSolidRect(&rectClient, whiteBackground ? globals.colorWindow : globals.colorBarFace);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), globals.fontRegular.GetSafeHandle());
    dc.SetBkMode(TRANSPARENT);
    PaintBehindButtons(dc);
    for (int i = 0; i < ButtonCount(); i++)
        DrawOneButton(&dc, ButtonAt(i), nullptr, i == m_nHot || i == m_nClosingSubmenu, FALSE);
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    PaintCustomizeMarks(dc);
}

// Items draw themselves as menu items; an item of another kind (one
// dropped in customise mode) is drawn as a menu button with its record.
void CVrxPPopupMenuBar::DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList*,
                                      BOOL bHighlighted, BOOL bFromDisabledList)
{
    if (!pButton->visible || pButton->rect.IsRectEmpty())
        return;
    if (pButton->IsSeparator())
    {
        DrawSeparator(*pDC, pButton->rect, FALSE);
        return;
    }
    if (CVrxPShowAllButton* pShowAll = dynamic_cast<CVrxPShowAllButton*>(pButton))
    {
        pShowAll->Draw(pDC, pButton->rect, nullptr, TRUE, customizeMode, bHighlighted, TRUE, FALSE);
        return;
    }
    if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton))
    {
        pItem->DrawAsMenuItem(pDC, pButton->rect, customizeMode, bHighlighted, !bFromDisabledList, FALSE);
        return;
    }
    CVrxPToolbarMenuButton item;
    item.AssignFrom(*pButton);
    item.parent = this;
    item.rect = pButton->rect;
    item.textFits = pButton->textFits;
    item.DrawAsMenuItem(pDC, pButton->rect, customizeMode, bHighlighted, !bFromDisabledList, FALSE);
}

void CVrxPPopupMenuBar::DrawSeparator(CDC& dc, const CRect& rect, BOOL)
{
    CVrxPVisualManager::Instance()->PaintSeparator(&dc, this, rect, FALSE);
}

BOOL CVrxPPopupMenuBar::LoadButtonTextFromResource(CVrxPToolbarButton& button) const
{
    const CVrxPPopupMenu* pPopup = Popup();
    const CVrxPToolBar* pOpener = pPopup != nullptr ? pPopup->OpeningToolbar() : nullptr;
    if (pOpener != nullptr && pOpener != this && pOpener->LoadButtonTextFromResource(button))
        return TRUE;
    return CVrxPToolBar::LoadButtonTextFromResource(button);
}

// An item has a tip only when the frame (or the item itself, as the show-all
// item does) gives one; the prompt of its command describes it.
INT_PTR CVrxPPopupMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (paletteMode)
        return CVrxPToolBar::OnToolHitTest(point, pTI);
    const int nIndex = ButtonIndexAtPoint(point);
    CVrxPToolbarButton* pItem = ButtonAt(nIndex);
    if (pItem == nullptr)
        return -1;
    // Signed, so that the submenu id (-1) means no tool on either word size.
    const INT_PTR nCommandTool = static_cast<int>(pItem->commandId);
    if (pTI == nullptr)
        return nCommandTool;
    pTI->uId = pItem->commandId;
    pTI->hwnd = m_hWnd;
    pTI->rect = pItem->rect;
    if (pItem->FrameToolHitTest(const_cast<CVrxPPopupMenuBar*>(this), pTI) == 0)
        return nCommandTool;
    if (pTI->lpszText != nullptr && pTI->lpszText != LPSTR_TEXTCALLBACK)
    {
        const CString text = pTI->lpszText;
        free(pTI->lpszText);
        pTI->lpszText = nullptr;
        CString description;
        if (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr && pItem->commandId != 0)
            pFrame->GetMessageString(pItem->commandId, description);
        CVrxPToolTipFactory::SetToolText(pTI, GetToolTip(), CVrxPToolTipFactory::kindToolBar, text, description);
    }
    return nIndex;
}

BOOL CVrxPPopupMenuBar::ShowsRarelyUsedBands() const
{
    const CVrxPPopupMenu* pPopup = Popup();
    return !customizeMode && !paletteMode && CVrxPMenuBar::recentlyUsedMenus && pPopup != nullptr && pPopup->HasOpeningItem();
}

// A run of rarely used items gets one band; a separator inside the run
// (followed by another rarely used item) neither ends nor starts one.
void CVrxPPopupMenuBar::PaintBehindButtons(CDC& dc)
{
    if (!ShowsRarelyUsedBands())
        return;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    CRect rectBand;
    BOOL bOpen = FALSE;
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CVrxPToolbarButton* pButton = ButtonAt(i);
        if (pButton->IsSeparator() && i + 1 < ButtonCount() && IsRarelyUsedCommand(ButtonAt(i + 1)->commandId))
            continue;
        if (!pButton->IsSeparator() && IsRarelyUsedCommand(pButton->commandId))
        {
            if (!bOpen)
            {
                rectBand = pButton->rect;
                bOpen = TRUE;
            }
            rectBand.bottom = pButton->rect.bottom;
            if (i + 1 == ButtonCount())
                pLook->PaintRarelyUsedBand(&dc, rectBand);
            continue;
        }
        if (bOpen)
        {
            rectBand.bottom = pButton->rect.top;
            pLook->PaintRarelyUsedBand(&dc, rectBand);
            bOpen = FALSE;
        }
    }
}

void CVrxPPopupMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // The system also reports a move where the pointer rests, when windows
    // change under it: only a new place counts.
    CPoint pointOnScreen = point;
    ClientToScreen(&pointOnScreen);
    if (pointOnScreen != m_pointItemCame)
        m_bItemCameUnderRestingPointer = FALSE;
    // A popup that came up clear of the pointer takes the first move into
    // it: the pointer resting on an item after one move highlights it.
    if (m_bSkipFirstMove)
    {
        m_bSkipFirstMove = FALSE;
        if (pointOnScreen == m_pointAtCreation)
            return;
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    // Customising, items are selected by presses, not by pointing.
    if (customizeMode || rectClient.PtInRect(point))
    {
        // The pointer anywhere in a submenu keeps it open.
        if (CVrxPPopupMenu* pPopup = Popup(); pPopup != nullptr && !customizeMode)
            pPopup->OnPointerInside();
        const int nHotBefore = m_nHot;
        const HWND hWnd = m_hWnd;
        CVrxPToolBar::OnMouseMove(nFlags, point);
        if (CWnd::FromHandlePermanent(hWnd) == this)
            WatchPointerRest(point, nHotBefore);
        return;
    }
    // A press held from an item: the menus it passes over follow the pointer.
    PassToMenuWindow(WM_MOUSEMOVE, nFlags, point);
}

// A menu item is told after the pointer rested on it longer than a submenu
// waits; a greyed item, never lit, and a palette cell sooner.
void CVrxPPopupMenuBar::WatchPointerRest(CPoint point, int nHotBefore)
{
    if (VrxPGlobals().pfnOptional4 == nullptr || customizeMode)
        return;
    const int nUnder = ButtonIndexAtPoint(point);
    const CVrxPToolbarButton* pItem = ButtonAt(nUnder);
    if (pItem == nullptr || nUnder == m_nAccessible)
        return;
    const BOOL bGreyed = (pItem->style & CVrxPToolbarButton::styleDisabled) != 0 && !HighlightsDisabledItems();
    if (!bGreyed && (m_nHot == nHotBefore || m_nHot != nUnder))
        return;
    m_nAccessible = nUnder;
    KillTimer(pointerRestTimer);
    const BOOL bMenuItem = dynamic_cast<const CVrxPToolbarMenuButton*>(pItem) != nullptr;
    SetTimer(pointerRestTimer, !bGreyed && bMenuItem ? 1300 : 500, nullptr);
}

UINT CVrxPPopupMenuBar::ShowCommandPrompt(UINT nCommand) const
{
    return CVrxPToolBar::ShowCommandPrompt(listMode ? idleMessageId : nCommand);
}

// An open submenu stays for the submenu delay when the pointer leaves its
// item (it may be on its way into it), and the item now pointed at
// schedules its own; customising, or moved by a key, the open one closes
// at once.
void CVrxPPopupMenuBar::SetHighlightedIndex(int nIndex)
{
    if (nIndex < 0 && m_nKeyboard >= 0 && m_hWnd != NULL)
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (ButtonIndexAtPoint(point) == m_nKeyboard)
        {
            SetHotIndex(m_nKeyboard);
            return;
        }
    }
    if (nIndex >= ButtonCount())
        return;
    int nOpen = -1;
    CVrxPToolbarMenuButton* pOpen = FindOpenMenuButton(&nOpen);
    CVrxPToolbarButton* pNew = ButtonAt(nIndex);
    if (pNew != pOpen)
    {
        if (pOpen != nullptr && (customizeMode || CVrxPPopupMenu::HandlingKey()))
        {
            KillTimer(closeSubmenuTimer);
            MarkClosingSubmenu(-1);
            pOpen->CloseDropDown();
        }
        else if (pOpen != nullptr)
        {
            MarkClosingSubmenu(nOpen);
            SetTimer(closeSubmenuTimer, static_cast<UINT>(std::max(SubmenuDelay() - 1, 1)), nullptr);
            RedrawWindow(&pOpen->rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        // A disabled submenu stays shut. An item that opens a content popup
        // of its own (a colour grid) on its own terms, not as a menu item,
        // still opens after the delay.
        CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(pNew);
        if (pItem != nullptr && (pItem->style & CVrxPToolbarButton::styleDisabled) == 0 &&
            (pItem->commandId == CVrxPToolbarMenuButton::submenuId || pItem->menuMode || pItem->OpensPopup()) &&
            !pItem->HandleClick(this, TRUE) && pItem->OpensPopup() && !customizeMode)
            ScheduleSubmenu(pItem, 1);
        // Customising, the selection follows: opening the submenu's popup
        // left this bar without one.
        if (customizeMode && pNew != nullptr && !pNew->IsSeparator())
            SelectForCustomizing(nIndex);
    }
    else if (pOpen != nullptr && nOpen == m_nClosingSubmenu)
    {
        MarkClosingSubmenu(-1);
        KillTimer(closeSubmenuTimer);
    }
    m_nKeyboard = nIndex;
}

void CVrxPPopupMenuBar::MarkClosingSubmenu(int nIndex)
{
    if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(m_nClosingSubmenu)))
        pItem->closingMark = FALSE;
    m_nClosingSubmenu = nIndex;
    if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex)))
        pItem->closingMark = TRUE;
}

void CVrxPPopupMenuBar::OpenScheduledSubmenu()
{
    KillTimer(closeSubmenuTimer);
    if (m_nClosingSubmenu < 0)
        return;
    const int nIndex = m_nClosingSubmenu;
    MarkClosingSubmenu(-1);
    HighlightButton(ButtonAt(nIndex));
    SetHotIndex(m_nKeyboard);
}

void CVrxPPopupMenuBar::CloseOpenSubmenu()
{
    if (m_nClosingSubmenu < 0)
        return;
    KillTimer(closeSubmenuTimer);
    MarkClosingSubmenu(-1);
    if (CVrxPPopupMenu* pPopup = Popup())
        pPopup->CloseSubmenu();
}

CWnd* CVrxPPopupMenuBar::MenuWindowAtPoint(CPoint pointScreen) const
{
    const CVrxPPopupMenu* pPopup = Popup();
    if (pPopup == nullptr)
        return nullptr;
    const CVrxPPopupMenu* pTop = pPopup;
    for (CVrxPPopupMenu* pOwner = pPopup->FindOwnerPopup(); pOwner != nullptr; pOwner = pOwner->FindOwnerPopup())
    {
        pTop = pOwner;
        CVrxPPopupMenuBar* pBar = pOwner->MenuBar();
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        CRect rect;
        pBar->GetClientRect(&rect);
        pBar->ClientToScreen(&rect);
        if (rect.PtInRect(pointScreen))
            return pBar;
    }
    CVrxPToolBar* pOpener = pTop->OpeningToolbar();
    if (pOpener == nullptr || pOpener->GetSafeHwnd() == NULL)
        return nullptr;
    CRect rect;
    pOpener->GetClientRect(&rect);
    pOpener->ClientToScreen(&rect);
    return rect.PtInRect(pointScreen) ? pOpener : nullptr;
}

void CVrxPPopupMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    CVrxPPopupMenu* pPopup = Popup();
    KillTimer(nIDEvent);
    if (pPopup == nullptr)
        return;
    if (nIDEvent == closeSubmenuTimer)
    {
        // The pointer back on the submenu's item keeps it.
        const CVrxPToolbarButton* pClosing = ButtonAt(m_nClosingSubmenu);
        if (pClosing != nullptr && !IsCursorOn(pClosing->rect))
            CloseOpenSubmenu();
    }
    else if (nIDEvent == pointerRestTimer)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        const CVrxPToolbarButton* pItem = ButtonAt(m_nAccessible);
        if (pItem != nullptr && IsCursorOn(rectClient) && IsCursorOn(pItem->rect))
            RaiseFocusEvent(*this, m_nAccessible);
    }
    else if (nIDEvent == openSubmenuTimer)
    {
        // The submenu comes up over where a tip may still show.
        if (CToolTipCtrl* pTip = GetToolTip(); pTip != nullptr && pTip->GetSafeHwnd() != NULL)
            pTip->ShowWindow(SW_HIDE);
        const CVrxPToolbarButton* pClosing = ButtonAt(m_nClosingSubmenu);
        if (pClosing != nullptr && IsCursorOn(pClosing->rect))
            return;
        CloseOpenSubmenu();
        const int nIndex = m_nPendingSubmenu;
        m_nPendingSubmenu = -1;
        CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex));
        if (pItem != nullptr && nIndex == m_nHot)
            pItem->DropDownPopup(this);
    }
}

BOOL CVrxPPopupMenuBar::IsCursorOn(const CRect& rect) const
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    return rect.PtInRect(point);
}

void CVrxPPopupMenuBar::PassToMenuWindow(UINT nMessage, UINT nFlags, CPoint point)
{
    ClientToScreen(&point);
    CWnd* pWnd = MenuWindowAtPoint(point);
    if (pWnd == nullptr)
        return;
    pWnd->ScreenToClient(&point);
    pWnd->SendMessage(nMessage, nFlags, MAKELPARAM(point.x, point.y));
}

// Customising, an item is selected and dragged as any button. Otherwise a
// press holds the item until the release chooses it; a submenu item opens
// at the press, except a disabled one; the first press on an item the menu
// brought under the resting pointer by itself presses nothing.
void CVrxPPopupMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bNoButtonDownYet = FALSE;
    CPoint pointOnScreen = point;
    ClientToScreen(&pointOnScreen);
    m_bButtonUpArmed = customizeMode || !m_bItemCameUnderRestingPointer || pointOnScreen != m_pointItemCame;
    // Only the first press there aims at what lay there before.
    m_bItemCameUnderRestingPointer = FALSE;
    if (!m_bButtonUpArmed)
        return;
    if (!customizeMode)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        if (!rectClient.PtInRect(point))
            PassToMenuWindow(WM_LBUTTONDOWN, nFlags, point);
        const CVrxPToolbarButton* pItem = ButtonAt(ButtonIndexAtPoint(point));
        if (pItem != nullptr && (pItem->style & CVrxPToolbarButton::styleDisabled) != 0 && OpensSubmenu(pItem))
            return;
    }
    const BOOL bShortened = !m_bAllItemsShown;
    const HWND hWnd = m_hWnd;
    CVrxPToolBar::OnLButtonDown(nFlags, point);
    // A press that unfolded the menu chose nothing that came under the
    // pointer, wherever the system last saw the pointer as it laid out.
    if (CWnd::FromHandlePermanent(hWnd) == this && bShortened && m_bAllItemsShown)
        m_bButtonUpArmed = FALSE;
}

// A release chooses the item under it: after a press in the bar, or after
// one made on the menu bar. A release outside the bar closes the chain and
// goes to the menu window there; one that came before the item arrived
// under the pointer is ignored.
void CVrxPPopupMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!customizeMode)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        if (!m_bNoButtonDownYet && !rectClient.PtInRect(point))
        {
            if (::GetCapture() == m_hWnd)
                ::ReleaseCapture();
            PassToMenuWindow(WM_LBUTTONUP, nFlags, point);
            if (CVrxPPopupMenu* pPopup = Popup())
                pPopup->DestroyWindow();
            return;
        }
        // After a press here the item under the release is chosen, though
        // the pointer made no move over it.
        if (!m_bNoButtonDownYet)
            m_nPressed = ButtonIndexAtPoint(point);
        else if (m_nHot >= 0)
            m_nPressed = m_nHot;
    }
    m_bNoButtonDownYet = FALSE;
    if (m_nPressed < 0 && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_bButtonUpArmed)
        CVrxPToolBar::OnLButtonUp(nFlags, point);
}

void CVrxPPopupMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const CVrxPToolbarButton* pItem = ButtonAt(ButtonIndexAtPoint(point));
    if (pItem != nullptr && pItem->commandId == CVrxPToolbarMenuButton::submenuId)
    {
        Default();
        return;
    }
    CVrxPToolBar::OnLButtonDblClk(nFlags, point);
}

void CVrxPPopupMenuBar::OnDestroy()
{
    KillTimer(openSubmenuTimer);
    KillTimer(closeSubmenuTimer);
    m_nPendingSubmenu = -1;
    MarkClosingSubmenu(-1);
    CVrxPToolBar::OnDestroy();
}

// The popup draws the menu's border around the bar: the items take the
// bar's whole window, with no bar border or gripper to drag it by.
void CVrxPPopupMenuBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*)
{
}

LRESULT CVrxPPopupMenuBar::OnNcHitTest(CPoint)
{
    return HTCLIENT;
}

CWnd* CVrxPPopupMenuBar::GetOwnerForCommands() const
{
    CVrxPPopupMenu* pPopup = Popup();
    if (pPopup != nullptr && pPopup->trackMode)
        return nullptr;
    if (pPopup != nullptr && pPopup->Receiver() != nullptr)
        return pPopup;
    return CVrxPToolBar::GetOwnerForCommands();
}

CWnd* CVrxPPopupMenuBar::CommandStateTarget() const
{
    CWnd* pTarget = GetOwnerForCommands();
    if (pTarget != nullptr && pTarget->IsFrameWnd())
        return pTarget;
    CWnd* pFrame = VrxPFindOwnerFrame(const_cast<CVrxPPopupMenuBar*>(this));
    return pFrame != nullptr ? pFrame : pTarget;
}

// A frame that enables only what it handles disables the rest of the
// items; any other target leaves them as they are. A tracked menu hands
// its choice back and is nobody's to update.
LRESULT CVrxPPopupMenuBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    const CVrxPPopupMenu* pPopup = Popup();
    if ((pPopup != nullptr && pPopup->trackMode) || (GetStyle() & WS_VISIBLE) == 0)
        return 0;
    CWnd* pTarget = CommandStateTarget();
    if (pTarget == nullptr)
        return 0;
    const CFrameWnd* pFrame = dynamic_cast<const CFrameWnd*>(pTarget);
    OnUpdateCmdUI(pTarget, pFrame != nullptr && pFrame->m_bAutoMenuEnable);
    return 0;
}

BOOL CVrxPPopupMenuBar::HandleButtonCommand(CVrxPToolbarButton* pButton)
{
    if (pButton == nullptr || pButton->commandId == labelId)
        return pButton != nullptr;
    const BOOL bDisabled = (pButton->style & CVrxPToolbarButton::styleDisabled) != 0;
    if (CVrxPCustomizeMenuButton* pCustomizeItem = dynamic_cast<CVrxPCustomizeMenuButton*>(pButton);
        pCustomizeItem != nullptr && bDisabled)
    {
        pCustomizeItem->HandleMenuItemClick(this);
        return TRUE;
    }
    if (bDisabled || pButton->commandId == CVrxPToolbarMenuButton::submenuId)
        return FALSE;
    if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton))
    {
        if (pItem->ForcesMenuArrow())
        {
            CPoint point;
            ::GetCursorPos(&point);
            ScreenToClient(&point);
            if (pItem->itemArrowPart.PtInRect(point))
                return TRUE;
            if (pItem->popup != nullptr)
            {
                pItem->popup->PostMessage(WM_CLOSE);
                return FALSE;
            }
        }
        else if (pItem->popup != nullptr)
            return FALSE;
        if (pItem->HandleMenuItemClick(this))
            return TRUE;
        if (CVrxPShowAllButton* pShowAll = dynamic_cast<CVrxPShowAllButton*>(pItem))
        {
            pShowAll->HandleClick(this, FALSE);
            return TRUE;
        }
    }
    ExecuteItemCommand(pButton->commandId, pButton);
    return TRUE;
}

int CVrxPPopupMenuBar::FindMnemonic(TCHAR ch) const
{
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CString& text = ButtonAt(i)->text;
        for (int n = 0; n + 1 < text.GetLength(); n++)
        {
            if (text[n] != '&')
                continue;
            if (text[n + 1] == '&')
            {
                n++;
                continue;
            }
            if (std::toupper(static_cast<unsigned char>(text[n + 1])) == std::toupper(static_cast<unsigned char>(ch)))
                return i;
            break;
        }
    }
    return -1;
}

BOOL CVrxPPopupMenuBar::HandleNavigationKey(UINT nKey)
{
    const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (nKey == VK_TAB)
        nKey = paletteMode ? (bShift ? VK_LEFT : VK_RIGHT) : (bShift ? VK_UP : VK_DOWN);
    if (paletteMode && (nKey == VK_LEFT || nKey == VK_RIGHT || nKey == VK_UP || nKey == VK_DOWN ||
                        nKey == VK_HOME || nKey == VK_END))
    {
        const int nNext = PaletteNextIndex(m_nHot, nKey);
        if (nNext != m_nHot)
        {
            SetHotIndex(nNext);
            PromptForItem(*this, nNext);
            UpdateWindow();
        }
        return TRUE;
    }
    if (nKey == VK_RETURN)
    {
        CVrxPToolbarButton* pItem = ButtonAt(m_nHot);
        if (pItem == nullptr)
            return TRUE;
        CVrxPToolbarMenuButton* pMenuItem = dynamic_cast<CVrxPToolbarMenuButton*>(pItem);
        if (pMenuItem != nullptr && !pMenuItem->ForcesMenuArrow() && OpensEnabledSubmenu(*pMenuItem))
            return TRUE;
        // Customising, the menu is being edited: nothing is run from it.
        if (customizeMode)
            return TRUE;
        SendIdlePrompt();
        HandleButtonCommand(pItem);
        return TRUE;
    }
    if (nKey == VK_PRIOR || nKey == VK_NEXT)
        return MoveByPage(nKey == VK_PRIOR ? -1 : 1);
    CVrxPPopupMenuLayout::Key key;
    switch (nKey)
    {
    case VK_UP:
        key = CVrxPPopupMenuLayout::keyUp;
        break;
    case VK_DOWN:
        key = CVrxPPopupMenuLayout::keyDown;
        break;
    case VK_HOME:
        key = CVrxPPopupMenuLayout::keyHome;
        break;
    case VK_END:
        key = CVrxPPopupMenuLayout::keyEnd;
        break;
    default:
    {
        // Customising, letters are typed into the dialog's fields.
        if (customizeMode || (::GetKeyState(VK_CONTROL) & 0x8000) != 0)
            return FALSE;
        const UINT nChar = ::MapVirtualKey(nKey, MAPVK_VK_TO_CHAR) & 0x7FFF;
        if (nChar == 0)
            return FALSE;
        const int nIndex = FindMnemonic(static_cast<TCHAR>(nChar));
        if (nIndex < 0)
        {
            const UINT nHidden =
                CVrxPMenuBar::recentlyUsedMenus && !m_bAllItemsShown ? HiddenMnemonicCommand(static_cast<TCHAR>(nChar)) : 0;
            if (nHidden == 0)
                return FALSE;
            ExecuteItemCommand(nHidden, nullptr);
            return TRUE;
        }
        SetHotIndex(nIndex);
        CVrxPToolbarButton* pButton = ButtonAt(nIndex);
        CVrxPToolbarMenuButton* pMenuItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
        if (pMenuItem != nullptr && OpensEnabledSubmenu(*pMenuItem))
        {
            // The submenu comes with its first item highlighted.
            if (pMenuItem->popup != nullptr)
                pMenuItem->popup->OnMenuKey(VK_HOME);
            return TRUE;
        }
        if ((pButton->style & CVrxPToolbarButton::styleDisabled) != 0)
        {
            ExecuteItemCommand(0, pButton);
            return TRUE;
        }
        return HandleButtonCommand(pButton);
    }
    }
    CVrxPPopupMenuLayout layout(MeasureItems(), customizeMode != FALSE);
    const int nNext = layout.NextIndex(m_nHot, key, listMode != FALSE);
    if (nNext != m_nHot)
    {
        RaiseFocusEvent(*this, nNext);
        // Customising, the keys choose the item the dialog edits.
        if (customizeMode)
            SelectForCustomizing(nNext);
        SetHotIndex(nNext);
        BringIntoView(nNext);
        PromptForItem(*this, nNext);
        UpdateWindow();
    }
    return TRUE;
}


BOOL CVrxPPopupMenuBar::MoveByPage(int nDirection)
{
    if (!listMode || rowsPerPage <= 0)
        return FALSE;
    CVrxPPopupMenuLayout layout(MeasureItems(), customizeMode != FALSE);
    const CVrxPPopupMenuLayout::Key key = nDirection < 0 ? CVrxPPopupMenuLayout::keyUp : CVrxPPopupMenuLayout::keyDown;
    pageMove = TRUE;
    int nNext = m_nHot;
    for (int i = 0; i < rowsPerPage; i++)
        nNext = layout.NextIndex(nNext, key, true);
    pageMove = FALSE;
    if (nNext != m_nHot)
    {
        // One event for the page, not one per row.
        RaiseFocusEvent(*this, nNext);
        SetHotIndex(nNext);
        BringIntoView(nNext);
        UpdateWindow();
    }
    return TRUE;
}

// A menu cut to the work area scrolls by whole rows to show the item.
void CVrxPPopupMenuBar::BringIntoView(int nIndex)
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr || m_nRowHeight <= 0)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    int nRows = 0;
    if (pButton->rect.bottom > rectClient.bottom)
        nRows = (pButton->rect.bottom - rectClient.bottom + m_nRowHeight - 1) / m_nRowHeight;
    else if (pButton->rect.top < rectClient.top)
        nRows = -((rectClient.top - pButton->rect.top + m_nRowHeight - 1) / m_nRowHeight);
    if (nRows == 0)
        return;
    firstVisibleRow = std::max(0, firstVisibleRow + nRows);
    LayoutButtons();
    if (CVrxPPopupMenu* pPopup = Popup())
        pPopup->UpdateScrollButtons();
}

BOOL CVrxPPopupMenuBar::ScrollRows(int nRows)
{
    if (ButtonCount() == 0 || m_hWnd == NULL)
        return FALSE;
    CRect rectClient;
    GetClientRect(&rectClient);
    const int nFirstBefore = firstVisibleRow;
    for (; nRows < 0 && firstVisibleRow > 0; nRows++)
        firstVisibleRow--;
    for (; nRows > 0 && ButtonAt(ButtonCount() - 1)->rect.bottom > rectClient.bottom; nRows--)
    {
        firstVisibleRow++;
        LayoutButtons();
    }
    if (firstVisibleRow == nFirstBefore)
        return FALSE;
    LayoutButtons();
    if (CVrxPPopupMenu* pPopup = Popup())
        pPopup->UpdateScrollButtons();
    UpdateWindow();
    return TRUE;
}

void CVrxPPopupMenuBar::ExecuteItemCommand(UINT nID, CVrxPToolbarButton* pItem)
{
    CVrxPPopupMenu* pPopup = Popup();
    if (pPopup == nullptr)
        return;
    SendIdlePrompt();
    if (CVrxPToolBar* pOpener = pPopup->TopOfChain()->OpeningToolbar())
        pOpener->ClearHighlight();
    UINT nSent = nID;
    // The chain stays open through the choice: a hook that takes the
    // activation away does not close it under the hook.
    if (nID != 0)
    {
        SetChainResult(TRUE);
        RequestMenuSound(CVrxPMenuSound::command);
        // A drop-down list takes its choice while it is still open; a
        // tracked menu hands it back to the caller, which may do anything
        // or nothing with it; the chevron's own items act on its bar.
        if (listMode)
        {
            pPopup->OnListItemChosen(nID);
            nSent = 0;
        }
        else if (!pPopup->trackMode)
        {
            if (pItem != nullptr && pPopup->openingButton != nullptr &&
                pPopup->openingButton->HandleChosenItem(this, pItem))
                nSent = 0;
            else
                RecordCommandUse(nID);
        }
    }
    lastChosenIndex = pItem != nullptr ? IndexOfButton(pItem) : -1;
    if (paletteMode && pItem != nullptr)
        TakePaletteChoice(*pItem);
    pPopup->ExecuteCommand(nSent);
}

void CVrxPPopupMenuBar::SetChainResult(BOOL bInProgress)
{
    commandInProgress = bInProgress;
    const CVrxPPopupMenu* pPopup = Popup();
    for (CVrxPPopupMenu* pOwner = pPopup != nullptr ? pPopup->FindOwnerPopup() : nullptr; pOwner != nullptr;
         pOwner = pOwner->FindOwnerPopup())
        pOwner->MenuBar()->commandInProgress = bInProgress;
}

BOOL CVrxPPopupMenuBar::PrepareCustomizeMenu(CVrxPToolbarButton* pItem, CMenu* pMenu)
{
    if (!customizeMode)
        return FALSE;
    pItem->textShown = TRUE;
    CVrxPToolBar::PrepareCustomizeMenu(pItem, pMenu);
    pMenu->EnableMenuItem(VrxPIdImageOnly, MF_BYCOMMAND | MF_GRAYED);
    pMenu->EnableMenuItem(VrxPIdTextOnly, MF_BYCOMMAND | MF_ENABLED);
    pMenu->EnableMenuItem(VrxPIdImageAndText, MF_BYCOMMAND | MF_ENABLED);
    if (CVrxPCommandManager::Get().IsShownWithoutImage(pItem->commandId))
    {
        pMenu->CheckMenuItem(VrxPIdTextOnly, MF_BYCOMMAND | MF_CHECKED);
        pMenu->CheckMenuItem(VrxPIdImageAndText, MF_BYCOMMAND | MF_UNCHECKED);
    }
    return TRUE;
}

void CVrxPPopupMenuBar::OnItemTextOnly()
{
    const CVrxPToolbarButton* pItem = ButtonAt(GetSelectedIndex());
    if (pItem == nullptr)
        return;
    CVrxPCommandManager::Get().SetShowImage(pItem->commandId, FALSE, -1);
    RecalcBarLayout();
}

void CVrxPPopupMenuBar::OnItemImageAndText()
{
    const CVrxPToolbarButton* pItem = ButtonAt(GetSelectedIndex());
    if (pItem == nullptr)
        return;
    // Without an image to show the user first chooses one.
    if (pItem->GetEffectiveImage() < 0)
    {
        SendMessage(WM_COMMAND, VrxPIdButtonAppearance);
        return;
    }
    CVrxPCommandManager::Get().SetShowImage(pItem->commandId, TRUE, pItem->userImage ? pItem->userImageIndex : -1);
    RecalcBarLayout();
}

CVrxPToolbarButton* CVrxPPopupMenuBar::ButtonFromDropData(COleDataObject* pDataObject)
{
    std::unique_ptr<CVrxPToolbarButton> pDropped(CVrxPToolbarButton::CreateFromDataObject(pDataObject));
    if (pDropped == nullptr || dynamic_cast<CVrxPToolbarMenuButton*>(pDropped.get()) != nullptr)
        return pDropped.release();
    const BOOL bLocked = IsLocked();
    std::unique_ptr<CVrxPToolbarMenuButton> pItem(new CVrxPToolbarMenuButton(
        pDropped->commandId, NULL, bLocked ? -1 : pDropped->GetEffectiveImage(), pDropped->text, pDropped->userImage));
    pItem->textShown = TRUE;
    pItem->imageShown = !bLocked;
    if (!pDropped->FillFromDropData(pItem.get()) || pItem->text.IsEmpty())
        return nullptr;
    return pItem.release();
}
