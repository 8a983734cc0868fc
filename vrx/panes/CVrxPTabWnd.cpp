/*
 * Runs a tab strip: it sets up the look and buttons for a style, switches between the tabs'
 * windows and offers the tabs in a sorted menu. Create stores the style flags before making the
 * window, because OnCreate runs inside that call and reads them. Clicks on the strip's buttons
 * return through OnCommand, which scrolls, drops the list or closes the active window. Page keys,
 * the list and ActivateAndFocus switch tabs through ActivateTab. The scroll position lives in
 * m_nScrollOffset and firstShownTab, which are reset together.
 */
#include "panes/CVrxPTabWnd.h"

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/VrxPDockingResources.h"
#include "docking/mdi/CVrxPMainClientAreaWnd.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "frames/CView.h"
#include "gdi/CClientDC.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "panes/VrxPParentRedrawOff.h"
#include "panes/VrxPTabsResources.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPTabWnd, CVrxPBaseTabWnd)

std::map<UINT, HICON> CVrxPTabWnd::s_tabMenuIcons;

BEGIN_MESSAGE_MAP(CVrxPTabWnd, CVrxPBaseTabWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETTINGCHANGE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_SETCURSOR()
    ON_WM_HSCROLL()
    ON_WM_WINDOWPOSCHANGING()
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

namespace
{
// Shared menu glyphs of the strip buttons.
const int glyphClose = 5;
const int glyphFlatNext = 14;
const int glyphFlatPrevious = 17;
const int glyphFlatFirst = 18;
const int glyphFlatLast = 19;
const int glyphNext = 20;
const int glyphPrevious = 21;
const int glyphNextDisabled = 22;
const int glyphPreviousDisabled = 23;
const int glyphList = 13;
const int glyphListWithHidden = 33;
const int scrollRepeatDelay = 50;

CString TabStripString(UINT nId)
{
    CString text;
    text.LoadString(nId);
    return text;
}
} // namespace

CVrxPTabWnd::CVrxPTabWnd()
    : HasCloseButton(FALSE), hasContentFrame(TRUE), PositionTabWindows(TRUE), SkipBackgroundErase(FALSE),
      DrawTopFrameLine(FALSE),
      ActiveTabGroup(FALSE), m_bFlat(FALSE), m_bSlanted(FALSE), m_bSlantedNarrow(FALSE), m_bRounded(FALSE),
      m_bScrollButtons(FALSE),
      m_nScrollOffset(0), m_nLargestOffset(0), m_nTabsWidth(0), m_nButtonSize(0), m_bListMode(FALSE),
      m_bTabsHiddenInListMode(FALSE), m_bBoldActiveTab(FALSE), m_nResizeEdge(0),
      m_bResizing(FALSE), m_nSharedScrollBarWidth(0), m_nScrollBarRight(0), m_bDraggingSplitter(FALSE),
      m_bPassingScroll(FALSE), m_pToolTip(nullptr), m_bCallbackTooltips(FALSE), m_bHideWhenNoTabs(FALSE)
{
    DestroyWindowsOnRemove = TRUE;
}

CVrxPTabWnd::~CVrxPTabWnd()
{
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
}

BOOL CVrxPTabWnd::Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, TabLocation tabLocation,
                         BOOL bCloseButton)
{
    styleCode = nStyle;
    m_bFlat = nStyle == TabStyleFlat || nStyle == TabStyleFlatSharedScroll;
    m_bSlanted = nStyle == TabStyleSlanted;
    HotTracking = m_bSlanted;
    m_bSlantedNarrow = nStyle == TabStyleSlantedNarrow;
    m_bRounded = nStyle == TabStyleRounded || nStyle == TabStyleRoundedScrolled;
    // The plain rectangular and rounded styles get no buttons; the other styles do, and the later
    // button code depends on this flag.
    m_bScrollButtons = nStyle != TabStyleRectangular && nStyle != TabStyleRounded;
    location = tabLocation;
    HasCloseButton = bCloseButton;
    const CString className = VrxPMakeWindowClass("VrxPTabWnd");
    return CWnd::Create(className, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd,
                        nID);
}

// The buttons and scroll bar stay as the window was created with.
BOOL CVrxPTabWnd::SwitchTabStyle(int nStyle)
{
    styleCode = nStyle;
    m_bFlat = nStyle == TabStyleFlat;
    m_bSlanted = nStyle == TabStyleSlanted;
    HotTracking = m_bSlanted;
    m_bSlantedNarrow = nStyle == TabStyleSlantedNarrow;
    m_bRounded = nStyle == TabStyleRounded || nStyle == TabStyleRoundedScrolled;
    // m_bScrollButtons is left as it was, so this does nothing for a window created without
    // buttons.
    ApplyButtonGlyphs();
    RecalcTabHeight();
    return TRUE;
}

int CVrxPTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPBaseTabWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_bScrollButtons)
    {
        // The list names the buttons that get a window here. First and last exist in the flat
        // styles only.
        m_buttonOrder = m_bFlat ? std::vector<ButtonKind>{buttonFirst, buttonPrevious, buttonNext, buttonLast,
                                                          buttonClose}
                                : std::vector<ButtonKind>{buttonPrevious, buttonNext, buttonClose};
        for (ButtonKind kind : m_buttonOrder)
        {
            CVrxPTabStripButton& button = m_buttons[kind];
            button.borderStyle = CVrxPButton::borderFlat;
            button.drawFocus = FALSE;
            // The buttons share the id -1, so OnCommand has to tell them apart by window handle.
            // They start with an empty rectangle.
            if (!button.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, static_cast<UINT>(-1)))
                return -1;
        }
        if (m_bFlat)
        {
            m_buttons[buttonFirst].UseMenuGlyph(glyphFlatFirst, 0, 0);
            m_buttons[buttonPrevious].UseMenuGlyph(glyphFlatPrevious, 0, 0);
            m_buttons[buttonNext].UseMenuGlyph(glyphFlatNext, 0, 0);
            m_buttons[buttonLast].UseMenuGlyph(glyphFlatLast, 0, 0);
            m_buttons[buttonClose].UseMenuGlyph(glyphClose, 0, 0);
            // Only the stepping buttons repeat while held; first and last reach their end in one
            // go.
            m_buttons[buttonPrevious].SetRepeatDelay(scrollRepeatDelay);
            m_buttons[buttonNext].SetRepeatDelay(scrollRepeatDelay);
        }
        else
        {
            ApplyButtonGlyphs();
            m_buttons[buttonClose].AssignTooltipText(TabStripString(VrxPIdsPaneClose));
            m_buttons[buttonPrevious].AssignTooltipText(TabStripString(VrxPIdsScrollLeft));
            m_buttons[buttonNext].AssignTooltipText(TabStripString(VrxPIdsScrollRight));
        }
    }
    // In other styles the scroll bar has no window, which is what ActivateTab tests for.
    if (styleCode == TabStyleFlatSharedScroll &&
        !m_sharedScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, static_cast<UINT>(-1)))
        return -1;
    // The flat styles get no tooltip control, so m_pToolTip must be tested before use.
    if (!m_bFlat && CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindTab))
        m_pToolTip->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RecalcTabHeight();
    return 0;
}

void CVrxPTabWnd::OnDestroy()
{
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    m_toolIds.clear();
    CVrxPBaseTabWnd::OnDestroy();
}

void CVrxPTabWnd::ApplyButtonGlyphs()
{
    if (!m_bScrollButtons)
        return;
    // The list drops at the release of its button, never from a held press.
    const int nRepeat = styleCode == TabStyleSlanted || m_bListMode ? 0 : scrollRepeatDelay;
    m_buttons[buttonPrevious].SetRepeatDelay(nRepeat);
    m_buttons[buttonNext].SetRepeatDelay(nRepeat);
    if (m_bFlat)
    {
        // The flat arrows stay; only the next button turns into the list's.
        m_buttons[buttonNext].UseMenuGlyph(m_bListMode ? glyphList : glyphFlatNext, 0, 0);
        return;
    }
    // The style codes are compared by order, so their values must not be rearranged.
    // UpdateButtonStates makes the same choice and has to stay in step.
    const int nVariant = styleCode >= TabStyleSlanted ? 0 : 4;
    m_buttons[buttonPrevious].UseMenuGlyph(glyphPrevious, nVariant, glyphPreviousDisabled);
    if (m_bListMode)
        m_buttons[buttonNext].UseMenuGlyph(glyphList, nVariant, glyphList);
    else
        m_buttons[buttonNext].UseMenuGlyph(glyphNext, nVariant, glyphNextDisabled);
    m_buttons[buttonClose].UseMenuGlyph(glyphClose, nVariant, 0);
}

void CVrxPTabWnd::RecalcTabHeight()
{
    const CVrxPGlobals& globals = VrxPGlobals();
    // Flat strips follow the height of the system's horizontal scroll bar. Narrow slanted ones
    // take the larger need: text 13 high asks for 15 and an image 16 high for 20, so the strip is
    // 20. The remaining styles use the base's rule.
    if (m_bFlat)
    {
        tabAreaHeight = ::GetSystemMetrics(SM_CYHSCROLL) + TabTextMargin / 2;
        // Must follow the height, which the font is fitted to.
        MakeFlatTabFonts();
    }
    else if (m_bSlantedNarrow)
        tabAreaHeight = std::max(globals.textHeight + 2, imageSize.cy > 0 ? static_cast<int>(imageSize.cy) + 4 : 0);
    else
        CVrxPBaseTabWnd::RecalcTabHeight();
}

void CVrxPTabWnd::MakeFlatTabFonts()
{
    // Starts from the library's regular font and shrinks it until it fits the strip; only then is
    // the bold one made.
    LOGFONT logFont = {};
    VrxPGlobals().fontRegular.GetLogFont(&logFont);
    strcpy(logFont.lfFaceName, "Arial");
    CClientDC dc(nullptr);
    for (;;)
    {
        m_tabFont.DeleteObject();
        m_tabFont.CreateFontIndirect(&logFont);
        // The old font goes back into the device context after measuring, because a font still
        // selected there cannot be deleted on the next turn.
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), m_tabFont.GetSafeHandle());
        TEXTMETRIC metrics = {};
        ::GetTextMetrics(dc.GetSafeHdc(), &metrics);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        // With a strip 19 high and a half margin of 2, a font 18 high is too tall and one 17 high
        // fits. A height of 0 ends the loop, since it asks Windows for a default size and cannot
        // shrink further.
        if (metrics.tmHeight + TabTextMargin / 2 <= tabAreaHeight || logFont.lfHeight == 0)
            break;
        // The height may be negative (character height) or positive (cell height); both move
        // towards 0, as from -11 to -10.
        logFont.lfHeight += logFont.lfHeight < 0 ? 1 : -1;
    }
    // The bold font takes the height found for the regular one and is not measured itself.
    logFont.lfWeight = FW_BOLD;
    m_boldTabFont.DeleteObject();
    m_boldTabFont.CreateFontIndirect(&logFont);
}

// The flat styles draw no images.
BOOL CVrxPTabWnd::AssignImageList(CImageList* pImages)
{
    return !m_bFlat && CVrxPBaseTabWnd::AssignImageList(pImages);
}

BOOL CVrxPTabWnd::LoadImageStrip(UINT nBitmapId, int nImageWidth, COLORREF transparent)
{
    return !m_bFlat && CVrxPBaseTabWnd::LoadImageStrip(nBitmapId, nImageWidth, transparent);
}

BOOL CVrxPTabWnd::IsStripHidden() const
{
    // Tabs that are hidden do not count. With three tabs of which one is visible, the single-tab
    // option hides the strip and the no-tabs option does not.
    const int nVisible = CountVisibleTabs();
    return (m_bHideSingleTab && nVisible < 2) || (m_bHideWhenNoTabs && nVisible == 0);
}

void CVrxPTabWnd::HideWhenNoTabs(BOOL bOn)
{
    if (m_bHideWhenNoTabs == bOn)
        return;
    m_bHideWhenNoTabs = bOn;
    // Before the window exists only the flag is kept.
    if (GetSafeHwnd() == NULL)
        return;
    ArrangeTabs();
    SyncSharedScrollBar();
}

void CVrxPTabWnd::UpdateButtonStates()
{
    // The flat styles' buttons are not enabled or disabled here.
    if (!m_bScrollButtons || m_bFlat || PreviousButton().GetSafeHwnd() == NULL)
        return;
    BOOL bPrevious = FALSE;
    BOOL bNext = FALSE;
    if (!tabs.empty())
    {
        // The rectangular styles scroll by an offset, the others by the first tab shown. In list
        // mode the next button opens the list, so it stays enabled while there is a tab.
        if (styleCode <= TabStyleRectangularScrolled)
        {
            bPrevious = m_nScrollOffset > 0;
            bNext = m_bListMode || m_nScrollOffset < m_nLargestOffset;
        }
        else
        {
            bPrevious = firstShownTab > 0;
            const Tab& last = tabs.back();
            // With the strip ending at 300 and the last tab at 340, next is enabled until the last
            // tab is itself the first shown; it then goes off even if that tab does not fit.
            bNext = m_bListMode || (last.rect.right > tabArea.right && firstShownTab < CountTabs() - 1);
        }
    }
    if (m_bListMode)
    {
        const int nVariant = styleCode >= TabStyleSlanted ? 0 : 4;
        NextButton().UseMenuGlyph(m_bTabsHiddenInListMode ? glyphListWithHidden : glyphList, nVariant, glyphList);
    }
    for (auto& entry : {std::make_pair(&PreviousButton(), bPrevious), std::make_pair(&NextButton(), bNext)})
    {
        // Ends a press still held on the button before it is disabled.
        if (!entry.second)
            entry.first->SendMessage(WM_CANCELMODE);
        // Disabling a disabled button would only cancel it a second time.
        if ((entry.first->IsWindowEnabled() != FALSE) != (entry.second != FALSE))
            entry.first->EnableWindow(entry.second);
    }
}

BOOL CVrxPTabWnd::MoveTabTo(int nIndex, int nNewIndex)
{
    if (!CVrxPBaseTabWnd::MoveTabTo(nIndex, nNewIndex))
        return FALSE;
    // These styles go back to the strip's start. The rectangles are rebuilt from there before the
    // active tab is scrolled into view.
    if (styleCode >= TabStyleSlanted)
    {
        m_nScrollOffset = firstShownTab = 0;
        RecalcTabRects();
        EnsureTabVisible(activeTab);
    }
    return TRUE;
}

void CVrxPTabWnd::SwapTabRecords(int nFirst, int nSecond)
{
    // Adds no layout of its own, unlike MoveTabTo; only the scroll position is reset.
    CVrxPBaseTabWnd::SwapTabRecords(nFirst, nSecond);
    if (styleCode >= TabStyleSlanted)
        m_nScrollOffset = firstShownTab = 0;
}

// A hidden tab is never made active: its window would show without its tab.
BOOL CVrxPTabWnd::ActivateTab(int nIndex)
{
    if (!IsValidIndex(nIndex) || !TabAt(nIndex)->visible)
        return FALSE;
    if (nIndex == activeTab)
    {
        // Activating the active tab again only renews the focus, and sends no change notice.
        // ActivateAndFocus does not call back here for the active tab, so the two cannot loop.
        if (IsInMdiClientArea())
            ActivateAndFocus(nIndex);
        return TRUE;
    }
    // TRUE from the question refuses the change, and nothing has been altered yet.
    if (AskActiveTabChanging(nIndex))
        return FALSE;
    // Read before activeTab changes. The very first activation does not move the focus.
    const BOOL bHadActive = activeTab >= 0;
    VrxPParentRedrawOff frozen(ParentRedrawOffWhileSwitching ? this : nullptr);
    if (HideInactiveWindows)
        if (CWnd* pOld = ActiveTabWindow())
            if (pOld->GetSafeHwnd() != NULL)
                pOld->ShowWindow(SW_HIDE);
    // From here ActiveTabWindow gives the new window, so the old one has to be hidden above.
    activeTab = nIndex;
    if (m_sharedScrollBar.GetSafeHwnd() != NULL)
        HideActiveWindowScrollBar();
    CWnd* pWnd = ActiveTabWindow();
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    if (!TakesMaximisedState(pWnd))
        pWnd->ShowWindow(SW_SHOWNOACTIVATE);
    // When inactive windows stay shown they lie over one another, and the new one must be raised.
    if (!HideInactiveWindows)
        pWnd->BringWindowToTop();
    if (PositionTabWindows)
    {
        // Sized one pixel too wide and then correctly, as in 301 and then 300: a window that
        // already has the right size would otherwise get no size message. Its position is left
        // alone.
        pWnd->SetWindowPos(nullptr, 0, 0, m_rectContent.Width() + 1, m_rectContent.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        pWnd->SetWindowPos(nullptr, 0, 0, m_rectContent.Width(), m_rectContent.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Ended here and not at the end of the method, so the strip is scrolled and repainted
    // afterwards.
    frozen.End(pWnd);
    EnsureTabVisible(nIndex);
    SyncSharedScrollBar();
    // A bold label is wider: the tabs move, and arranging them repaints.
    if (m_bBoldActiveTab)
        ArrangeTabs();
    else if (GetSafeHwnd() != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (bHadActive)
    {
        // A view becomes its frame's active view, which gives it the focus
        // while the frame is active; another window takes the focus only
        // where the user is.
        CView* pView = dynamic_cast<CView*>(pWnd);
        CFrameWnd* pFrame = pView != nullptr ? pView->GetParentFrame() : nullptr;
        if (pFrame != nullptr)
            pFrame->SetActiveView(pView);
        else if (::IsChild(::GetActiveWindow(), m_hWnd))
            pWnd->SetFocus();
    }
    if (CloseButton().GetSafeHwnd() != NULL)
    {
        // The close button follows the window's own Close item. It is enabled when there is no
        // system menu, and disabled when the item is missing (a state of -1) or greyed.
        HMENU hSystemMenu = ::GetSystemMenu(pWnd->GetSafeHwnd(), FALSE);
        const UINT nState = hSystemMenu != NULL ? ::GetMenuState(hSystemMenu, SC_CLOSE, MF_BYCOMMAND) : 0;
        CloseButton().EnableWindow(hSystemMenu == NULL ||
                                   (nState != static_cast<UINT>(-1) && (nState & (MF_GRAYED | MF_DISABLED)) == 0));
    }
    FollowRollUpOf(pWnd);
    // Told last, once the window, the strip and the focus have been dealt with.
    NotifyActiveTabChanged(activeTab);
    return TRUE;
}

// A tab group rolls up in its floating frame as its active pane would.
void CVrxPTabWnd::FollowRollUpOf(CWnd* pWnd)
{
    // Applies only when the strip sits in a tabbed bar and the tab's window is itself a control
    // bar.
    auto* pGroup = dynamic_cast<CVrxPTabbedControlBar*>(GetParent());
    auto* pBar = dynamic_cast<CVrxPBaseControlBar*>(pWnd);
    if (pGroup == nullptr || pBar == nullptr)
        return;
    const DWORD dwRollUp = pBar->GetBarFlags() & CVrxPBaseControlBar::flagRollUp;
    // Only the roll-up bit is replaced; the group's other flags stay.
    pGroup->SetBarFlags((pGroup->GetBarFlags() & ~CVrxPBaseControlBar::flagRollUp) | dwRollUp);
    if (CVrxPMiniFrameWnd* pFrame = pBar->FindMiniFrameParent())
    {
        if (dwRollUp != 0)
            pFrame->EnableRollUp();
        else
            pFrame->DisableRollUp();
    }
}

BOOL CVrxPTabWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A null handle means a menu or accelerator command, which is the base's. Once that is ruled
    // out, a button that was not created has a null handle and cannot match below.
    const HWND hControl = reinterpret_cast<HWND>(lParam);
    if (hControl == NULL || !m_bScrollButtons)
        return CVrxPBaseTabWnd::OnCommand(wParam, lParam);
    if (hControl == m_buttons[buttonClose].GetSafeHwnd())
    {
        // The window is asked to close and may decline. Nothing of the strip is used afterwards,
        // as it may go with the window.
        if (CWnd* pWnd = ActiveTabWindow())
            pWnd->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (hControl == m_buttons[buttonPrevious].GetSafeHwnd())
        ScrollPrevious();
    else if (hControl == m_buttons[buttonNext].GetSafeHwnd() && m_bListMode)
        DropTabList();
    else if (hControl == m_buttons[buttonNext].GetSafeHwnd())
        ScrollNext();
    else if (hControl == m_buttons[buttonFirst].GetSafeHwnd())
        ScrollToFirst();
    else if (hControl == m_buttons[buttonLast].GetSafeHwnd())
        ScrollToLast();
    else
        return CVrxPBaseTabWnd::OnCommand(wParam, lParam);
    return TRUE;
}

void CVrxPTabWnd::ActivateNeighbour(BOOL bForward)
{
    const int nCount = CountTabs();
    for (int nStep = 1; nStep < nCount; nStep++)
    {
        // Going back adds the count less the step, which wraps round: with five tabs and tab 0
        // active, the first step back gives tab 4. The loop stops short of the active tab, so
        // nothing happens if no other tab is visible.
        const int i = (activeTab + (bForward ? nStep : nCount - nStep)) % nCount;
        if (tabs[static_cast<size_t>(i)].visible)
        {
            ActivateTab(i);
            return;
        }
    }
}

BOOL CVrxPTabWnd::PreTranslateMessage(MSG* pMsg)
{
    // Ctrl with Page Up or Page Down is consumed even when there is no other tab to go to. The
    // high bit says that Ctrl is down now.
    if (pMsg->message == WM_KEYDOWN && activeTab >= 0 && (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT) &&
        (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0)
    {
        ActivateNeighbour(pMsg->wParam == VK_NEXT);
        return TRUE;
    }
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL && CVrxPToolTipCtrl::IsRelayedMessage(pMsg->message))
        m_pToolTip->RelayEvent(pMsg);
    return CVrxPBaseTabWnd::PreTranslateMessage(pMsg);
}

// Only the flat styles rename their tabs in place.
void CVrxPTabWnd::AllowTabRename(BOOL bAllow)
{
    m_bRenameEnabled = m_bFlat && bAllow;
}

void CVrxPTabWnd::AdjustRenameEditRect(CRect& rect)
{
    // With a tab area 18 high, 9 comes off at each side and 1 at the top and bottom.
    rect.DeflateRect(tabArea.Height() / 2, 1);
}

void CVrxPTabWnd::OnSettingChange(UINT nFlags, LPCTSTR lpszSection)
{
    CVrxPBaseTabWnd::OnSettingChange(nFlags, lpszSection);
    if (!m_bFlat)
        return;
    // The flat height comes from a system metric that the change may have altered, and the fonts
    // and the layout depend on it.
    RecalcTabHeight();
    ArrangeTabs();
    SyncSharedScrollBar();
}

// Without scroll buttons there is no button to drop the list from, and the
// tabs that do not fit would be out of reach.
void CVrxPTabWnd::UseTabListButton(BOOL bOn)
{
    if (!m_bScrollButtons)
        return;
    m_bListMode = bOn;
    NextButton().AssignTooltipText(TabStripString(bOn ? VrxPIdsActiveFiles : VrxPIdsScrollRight));
    ApplyButtonGlyphs();
    // The tabs are laid out from the strip's start in either mode.
    m_nScrollOffset = firstShownTab = 0;
    ArrangeTabs();
    // The reset to the start may have left the active tab out of view.
    if (activeTab >= 0)
        EnsureTabVisible(activeTab);
}

// The menu hangs from the button's left edge (its right one in a
// right-to-left layout) and its bottom.
void CVrxPTabWnd::DropTabList()
{
    CVrxPTabStripButton& button = NextButton();
    CRect rectButton;
    button.GetWindowRect(&rectButton);
    // Painted at once, because the call that shows the menu does not return until it closes.
    button.pushed = TRUE;
    button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    button.SendMessage(WM_CANCELMODE);
    const BOOL bRightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // The strip may be destroyed while the menu is up. The handle is tested first, and the button
    // is not touched if the window has gone.
    const HWND hWnd = m_hWnd;
    // The button's tip would lie over the list's first entries.
    CToolTipCtrl* pTip = button.GetToolTip();
    if (pTip != nullptr && pTip->GetSafeHwnd() != NULL)
    {
        pTip->Pop();
        pTip->Activate(FALSE);
    }
    ShowTabListMenu(bRightToLeft ? rectButton.right : rectButton.left, rectButton.bottom);
    if (!::IsWindow(hWnd) || button.GetSafeHwnd() == NULL)
        return;
    if (pTip != nullptr && pTip->GetSafeHwnd() != NULL)
        pTip->Activate(TRUE);
    button.pushed = FALSE;
    button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

HMENU CVrxPTabWnd::MakeTabListMenu()
{
    const HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < CountTabs(); i++)
    {
        const Tab& tab = tabs[static_cast<size_t>(i)];
        if (!tab.visible)
            continue;
        // Makes ampersands show as typed. Doubled ones are first made single, so that both R&D and
        // R&&D end as R&&D; without that step the second would end with four.
        CString label = tab.label;
        label.Replace("&&", "&");
        label.Replace("&", "&&");
        // Before the first item that sorts after it.
        const int nItems = ::GetMenuItemCount(hMenu);
        // Keeps the menu sorted without regard to case. Only a strictly greater item gives way, so
        // tabs with equal labels stay in tab order. An item's text is compared up to the 511
        // characters that the buffer holds.
        int nPlace = nItems;
        for (int j = 0; j < nItems; j++)
        {
            char szItem[512] = {};
            ::GetMenuStringA(hMenu, static_cast<UINT>(j), szItem, sizeof(szItem), MF_BYPOSITION);
            if (label.CompareNoCase(szItem) < 0)
            {
                nPlace = j;
                break;
            }
        }
        // The command carries the tab's index whatever its place in the menu: tab 3 gets
        // tabListFirstCommand - 3, and ShowTabListMenu subtracts again to get 3.
        const UINT nCommand = static_cast<UINT>(tabListFirstCommand - i);
        ::InsertMenuA(hMenu, static_cast<UINT>(nPlace), MF_BYPOSITION | MF_STRING, nCommand, label);
        if (tab.window != nullptr && tab.window->GetSafeHwnd() != NULL)
        {
            // The window's own small icon comes first, then its class's; the entry is NULL if
            // neither exists.
            HICON hIcon = reinterpret_cast<HICON>(tab.window->SendMessage(WM_GETICON, ICON_SMALL));
            if (hIcon == NULL)
                hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(tab.window->GetSafeHwnd(), GCLP_HICONSM));
            s_tabMenuIcons[nCommand] = hIcon;
        }
    }
    return hMenu;
}

void CVrxPTabWnd::ShowTabListMenu(int x, int y)
{
    CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance();
    // Without a context-menu manager no list is shown.
    if (pManager == nullptr)
        return;
    const HMENU hMenu = MakeTabListMenu();
    const HWND hWnd = m_hWnd;
    // If nothing is picked and the result is 0, nChosen equals tabListFirstCommand, so that
    // constant must not be a possible tab index.
    const int nChosen = tabListFirstCommand - static_cast<int>(pManager->TrackPopup(hMenu, x, y, this, FALSE));
    // The icons are shared by the tab windows and serve only the menu just closed. Clearing the
    // map drops the handles without destroying the icons.
    s_tabMenuIcons.clear();
    ::DestroyMenu(hMenu);
    // The strip may have gone with the window the menu's choice closed.
    if (::IsWindow(hWnd) && nChosen >= 0 && nChosen < CountTabs())
        ActivateTab(nChosen);
}

HICON CVrxPTabWnd::LookupTabMenuIcon(UINT nCommand)
{
    // NULL stands both for a command that is not in the list and for a tab without an icon.
    const auto found = s_tabMenuIcons.find(nCommand);
    return found != s_tabMenuIcons.end() ? found->second : NULL;
}

void CVrxPTabWnd::UseBoldActiveTab(BOOL bOn)
{
    // A request for bold in a flat style turns it off.
    m_bBoldActiveTab = bOn && !m_bFlat;
    if (GetSafeHwnd() == NULL)
        return;
    ArrangeTabs();
    SyncSharedScrollBar();
}

void CVrxPTabWnd::SetResizeEdge(int nEdge)
{
    m_nResizeEdge = nEdge;
    ArrangeTabs();
}

BOOL CVrxPTabWnd::IsInMdiClientArea() const
{
    return GetSafeHwnd() != NULL && dynamic_cast<CVrxPMainClientAreaWnd*>(GetParent()) != nullptr;
}

// In the frame's strip an MDI child activated while the active child is
// maximised is maximised by the MDI client: restoring it first would lay it
// out twice. A tab group, in the client area, shows its children restored.
BOOL CVrxPTabWnd::TakesMaximisedState(CWnd* pWnd) const
{
    const DWORD dwStyle = pWnd->GetStyle();
    // Only a visible MDI child that is not minimised can be left to the client; for other windows
    // ActivateTab does the showing.
    if (IsInMdiClientArea() || (pWnd->GetExStyle() & WS_EX_MDICHILD) == 0 || (dwStyle & WS_VISIBLE) == 0 ||
        (dwStyle & WS_MINIMIZE) != 0)
        return FALSE;
    // The message returns the active child, and its lParam receives whether that child is
    // maximised, which is the part wanted here.
    BOOL bMaximized = FALSE;
    ::SendMessage(::GetParent(pWnd->GetSafeHwnd()), WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized));
    return bMaximized;
}

void CVrxPTabWnd::ActivateAndFocus(int nIndex)
{
    // A negative index stands for the active tab.
    const int nTab = nIndex < 0 ? activeTab : nIndex;
    CWnd* pWnd = TabWindowAt(nTab);
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == NULL)
        return;
    // Stops if the switch fails, so the parent is not told and the focus stays where it was.
    if (nTab != activeTab && !ActivateTab(nTab))
        return;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()));
    pWnd->SetFocus();
}
