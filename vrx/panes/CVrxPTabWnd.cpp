#include "panes/CVrxPTabWnd.h"

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/VrxPDockingResources.h"
#include "docking/mdi/CVrxPMainClientAreaWnd.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "foundation/VrxPWindowPlace.h"
#include "frames/CFrameWnd.h"
#include "frames/CView.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"
#include "gdi/CWindowDC.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "panes/CVrxPTabbedToolbar.h"
#include "panes/VrxPParentRedrawOff.h"
#include "panes/VrxPTabsResources.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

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
// Width of the resize edge and of the splitter before the shared scroll bar.
const int edgeWidth = 5;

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
        m_buttonOrder = m_bFlat ? std::vector<ButtonKind>{buttonFirst, buttonPrevious, buttonNext, buttonLast,
                                                          buttonClose}
                                : std::vector<ButtonKind>{buttonPrevious, buttonNext, buttonClose};
        for (ButtonKind kind : m_buttonOrder)
        {
            CVrxPTabStripButton& button = m_buttons[kind];
            button.borderStyle = CVrxPButton::borderFlat;
            button.drawFocus = FALSE;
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
    if (styleCode == TabStyleFlatSharedScroll &&
        !m_sharedScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, static_cast<UINT>(-1)))
        return -1;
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
    if (m_bFlat)
    {
        tabAreaHeight = ::GetSystemMetrics(SM_CYHSCROLL) + TabTextMargin / 2;
        MakeFlatTabFonts();
    }
    else if (m_bSlantedNarrow)
        tabAreaHeight = std::max(globals.textHeight + 2, imageSize.cy > 0 ? static_cast<int>(imageSize.cy) + 4 : 0);
    else
        CVrxPBaseTabWnd::RecalcTabHeight();
}

void CVrxPTabWnd::MakeFlatTabFonts()
{
    LOGFONT logFont = {};
    VrxPGlobals().fontRegular.GetLogFont(&logFont);
    strcpy(logFont.lfFaceName, "Arial");
    CClientDC dc(nullptr);
    for (;;)
    {
        m_tabFont.DeleteObject();
        m_tabFont.CreateFontIndirect(&logFont);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), m_tabFont.GetSafeHandle());
        TEXTMETRIC metrics = {};
        ::GetTextMetrics(dc.GetSafeHdc(), &metrics);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        if (metrics.tmHeight + TabTextMargin / 2 <= tabAreaHeight || logFont.lfHeight == 0)
            break;
        logFont.lfHeight += logFont.lfHeight < 0 ? 1 : -1;
    }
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
    const int nVisible = CountVisibleTabs();
    return (m_bHideSingleTab && nVisible < 2) || (m_bHideWhenNoTabs && nVisible == 0);
}

void CVrxPTabWnd::HideWhenNoTabs(BOOL bOn)
{
    if (m_bHideWhenNoTabs == bOn)
        return;
    m_bHideWhenNoTabs = bOn;
    if (GetSafeHwnd() == NULL)
        return;
    ArrangeTabs();
    SyncSharedScrollBar();
}

int CVrxPTabWnd::TabAreaHeight() const
{
    return IsStripHidden() && styleCode != TabStyleFlatSharedScroll ? 0 : tabAreaHeight;
}

void CVrxPTabWnd::ArrangeTabs()
{
    if (GetSafeHwnd() == NULL)
        return;
    const int h = TabAreaHeight();
    const int b = TabBorderSize();
    const BOOL bHidden = IsStripHidden();
    CRect rectClient;
    GetClientRect(&rectClient);
    m_rectResizeEdge.SetRectEmpty();
    if (m_nResizeEdge == 1)
    {
        m_rectResizeEdge = rectClient;
        m_rectResizeEdge.left = m_rectResizeEdge.right - edgeWidth;
        rectClient.right -= edgeWidth + 1;
    }
    else if (m_nResizeEdge == 2)
    {
        m_rectResizeEdge = rectClient;
        m_rectResizeEdge.top = m_rectResizeEdge.bottom - edgeWidth;
        rectClient.bottom -= edgeWidth + 1;
    }
    CRect strip = rectClient;
    strip.DeflateRect(2, 0);

    int nButtonsWidth = 0;
    if (m_bScrollButtons)
    {
        m_nButtonSize =
            CVrxPMenuGlyphs::GetImageSize().cx + CVrxPVisualManager::Instance()->QueryButtonExtraSize().cx + 4;
        if (!m_bFlat)
            m_nButtonSize = std::min(m_nButtonSize + 2, h - 4);
        const int nShown = static_cast<int>(m_buttonOrder.size()) - (HasCloseButton ? 0 : 1) - (m_bListMode ? 1 : 0);
        nButtonsWidth = bHidden ? 0 : nShown * (m_nButtonSize + buttonSpacing);
    }

    if (m_bFlat)
    {
        if (location == TabsAtTop)
            strip.top += b > 1 ? b - 1 : 0;
        else
            strip.top = rectClient.bottom - h - (b > 1 ? b - 1 : 0);
        strip.bottom = strip.top + h;
        strip.left += nButtonsWidth + 1;
        strip.right -= 1;
        if (strip.left >= strip.right)
        {
            strip.left = rectClient.left + (b < 1 ? 0 : b + 1);
            strip.right = rectClient.right - (b < 1 ? 0 : b + 1);
        }
        const BOOL bNoRoom = rectClient.Height() < h + b;
        if (bNoRoom)
            strip.left = strip.right = 0;
        if (m_bScrollButtons)
            PositionButtons(rectClient.left + b + 1, strip.top + std::max(0, (h - m_nButtonSize) / 2),
                            bNoRoom ? 0 : m_nButtonSize, bHidden);
    }
    else
    {
        if (location == TabsAtTop)
        {
            strip.bottom = strip.top + h;
        }
        else
        {
            strip.top = rectClient.bottom - h;
            strip.bottom = rectClient.bottom;
        }
        if (m_bScrollButtons)
        {
            strip.right -= nButtonsWidth;
            if (styleCode >= TabStyleSlanted && !m_bListMode)
                strip.left += m_nButtonSize;
            PositionButtons(strip.right + 1, strip.top + std::max(0, (h - m_nButtonSize) / 2), m_nButtonSize,
                            bHidden);
        }
    }
    tabArea = strip;
    m_nScrollBarRight = strip.right - ::GetSystemMetrics(SM_CXVSCROLL);

    m_rectContent = rectClient;
    if (b > 0)
    {
        m_rectContent.DeflateRect(b + 1, b + 1);
        if (m_nResizeEdge == 1)
            m_rectContent.right += b + 2;
        else if (m_nResizeEdge == 2)
            m_rectContent.bottom += b + 2;
    }
    if (location == TabsAtTop)
        m_rectContent.top = strip.bottom + b;
    else
        m_rectContent.bottom = m_bFlat ? strip.top : strip.top - b;
    // A flat strip without a border keeps a pixel of outline at the left and
    // the far side.
    if (m_bFlat && b == 0)
    {
        m_rectContent.left++;
        if (location == TabsAtTop)
            m_rectContent.bottom--;
        else
            m_rectContent.top++;
    }

    // Windows already in place are left alone: moving a hundred of them is
    // most of a layout's time.
    if (PositionTabWindows)
    {
        for (const Tab& tab : tabs)
        {
            if (!tab.visible || tab.window == nullptr || tab.window->GetSafeHwnd() == NULL)
                continue;
            CRect rectNow;
            tab.window->GetWindowRect(&rectNow);
            ScreenToClient(&rectNow);
            if (rectNow != m_rectContent)
                tab.window->SetWindowPos(nullptr, m_rectContent.left, m_rectContent.top, m_rectContent.Width(),
                                         m_rectContent.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    PositionSharedScrollBar();
    RecalcTabRects();
    UpdateScrollState();
    // A strip out of sight is painted whole when it comes into sight.
    if (IsWindowVisible())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPTabWnd::PositionButtons(int x, int y, int nSize, BOOL bHidden)
{
    for (ButtonKind kind : m_buttonOrder)
    {
        CVrxPTabStripButton& button = m_buttons[kind];
        if (button.GetSafeHwnd() == NULL)
            continue;
        if (bHidden || (kind == buttonClose && !HasCloseButton) || (m_bListMode && kind == m_buttonOrder.front()))
        {
            PlaceButton(button, CRect(0, 0, 0, 0));
            continue;
        }
        if (kind == buttonPrevious && styleCode >= TabStyleSlanted && !m_bFlat)
        {
            PlaceButton(button, CRect(CPoint(tabArea.left - nSize - 1, y), CSize(nSize, nSize)));
            continue;
        }
        PlaceButton(button, CRect(CPoint(x, y), CSize(nSize, nSize)));
        x += nSize + buttonSpacing;
    }
}

// The strip lays its buttons out at every change of its tabs, mostly to where they stand.
void CVrxPTabWnd::PlaceButton(CWnd& button, const CRect& rect)
{
    if (!VrxPChildStandsAt(button.GetSafeHwnd(), rect))
        button.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPTabWnd::RecalcTabRects()
{
    LayTabRects();
    SyncToolRects();
}

HFONT CVrxPTabWnd::MeasuringFont(int nIndex) const
{
    // Flat tabs are measured for the active tab's bold label.
    if (m_bFlat)
        return static_cast<HFONT>(m_boldTabFont.GetSafeHandle());
    const CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bBold = m_bBoldActiveTab && (m_bSlanted || m_bSlantedNarrow || nIndex == activeTab);
    return static_cast<HFONT>(bBold ? globals.fontBold.GetSafeHandle() : globals.fontRegular.GetSafeHandle());
}

void CVrxPTabWnd::LayTabRects()
{
    m_bTabsHiddenInListMode = FALSE;
    m_tabsCut.assign(tabs.size(), FALSE);
    const int nVisible = CountVisibleTabs();
    const int h = tabArea.Height();
    if (nVisible == 0 || h <= 0)
        return;
    if (m_bHideSingleTab && nVisible <= 1)
    {
        for (Tab& tab : tabs)
            tab.rect.SetRectEmpty();
        return;
    }
    CClientDC dc(this);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), MeasuringFont(-1));
    const int nTopShift = location == TabsAtTop ? 2 : 0;
    auto layRect = [&](Tab& tab, int x, int nWidth) {
        tab.rect.SetRect(x, tabArea.top + nTopShift, x + nWidth, tabArea.bottom - 2 + nTopShift);
    };
    int x = tabArea.left - m_nScrollOffset;
    m_nTabsWidth = 0;
    BOOL bFirst = TRUE;
    for (int i = 0; i < CountTabs(); i++)
    {
        Tab& tab = tabs[static_cast<size_t>(i)];
        if (!tab.visible)
        {
            tab.fullWidth = 0;
            tab.rect.SetRectEmpty();
            continue;
        }
        CSize label(0, 0);
        ::SelectObject(dc.GetSafeHdc(), MeasuringFont(i));
        if (!tab.labelHidden)
            ::GetTextExtentPoint32(dc.GetSafeHdc(), tab.label, tab.label.GetLength(), &label);
        int nWidth = label.cx + 2 * TabTextMargin + TabImageMargin + (TabHasIcon(i) ? imageSize.cx : 0);
        int nOverlap = 0;
        if (m_bRounded)
        {
            nWidth += h / 2;
            nOverlap = h / 2;
        }
        else if (m_bSlanted)
        {
            nWidth += h + 2 * TabImageMargin;
            nOverlap = h - TabImageMargin - 1;
        }
        else if (m_bSlantedNarrow)
        {
            nWidth += h - TabImageMargin;
            nOverlap = h - TabImageMargin - 1;
        }
        tab.fullWidth = nWidth;
        layRect(tab, x, nWidth);
        if (m_bListMode && tab.rect.right > tabArea.right)
        {
            // The active first tab stays, cut at the edge, while its label
            // still has room.
            if (bFirst && i == activeTab && tabArea.right - tab.rect.left >= nOverlap + 2 * TabTextMargin)
            {
                tab.rect.right = tabArea.right;
            }
            else
            {
                tab.rect.SetRectEmpty();
                m_bTabsHiddenInListMode = TRUE;
            }
        }
        x += nWidth - nOverlap + 1;
        m_nTabsWidth += nWidth + 1 - (bFirst ? 0 : nOverlap);
        bFirst = FALSE;
        if (m_bFlat && !tab.rect.IsRectEmpty())
            tab.rect.right += h / 2;
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    if (m_bScrollButtons || x < tabArea.right)
    {
        m_nTabsWidth += h / 2;
        return;
    }

    // Tabs that do not fit share the strip; those narrower than the share
    // keep their width and give the room left to the others.
    const int nStripWidth = tabArea.Width();
    const int nImageWidth = imageSize.cx;
    int nShare = m_bRounded ? std::max((nStripWidth - h / 3) / nVisible, static_cast<int>(nImageWidth) + h / 2)
                            : nStripWidth / nVisible - 1;
    int nRoomLeft = 0;
    int nWider = 0;
    for (const Tab& tab : tabs)
    {
        if (!tab.visible)
            continue;
        if (tab.fullWidth < nShare)
            nRoomLeft += nShare - tab.fullWidth;
        else
            nWider++;
    }
    if (nWider > 0)
        nShare += nRoomLeft / nWider;
    x = tabArea.left;
    for (size_t i = 0; i < tabs.size(); i++)
    {
        Tab& tab = tabs[i];
        if (!tab.visible)
            continue;
        int nWidth = std::min(tab.fullWidth, nShare);
        if (nShare < TabImageMargin + nImageWidth)
            nWidth = (nStripWidth + 2 * m_nBorderSize) / nVisible;
        if (tab.labelHidden || tab.label.IsEmpty())
            nWidth = nImageWidth + 2 * TabTextMargin;
        m_tabsCut[i] = nWidth + (m_bRounded ? h / 2 : 0) < tab.fullWidth;
        if (m_bRounded)
            nWidth += h / 2 - 1;
        layRect(tab, x, nWidth);
        x += nWidth - (m_bRounded ? h / 2 : 0) + (nRoomLeft > 0 ? 1 : 0);
    }
    m_nTabsWidth = x - tabArea.left;
}

int CVrxPTabWnd::WholeTabOverlap() const
{
    return tabArea.Height() - TabImageMargin - 1;
}

void CVrxPTabWnd::UpdateScrollState()
{
    if (!m_bScrollButtons || tabs.empty())
    {
        m_nScrollOffset = m_nLargestOffset = firstShownTab = 0;
        UpdateButtonStates();
        return;
    }
    m_nLargestOffset = std::max(0, static_cast<int>(tabArea.left) + m_nTabsWidth - static_cast<int>(tabArea.right));
    const int nOldOffset = m_nScrollOffset;
    if (styleCode >= TabStyleSlanted && firstShownTab > CountTabs() - 1)
    {
        // The tabs scrolled past were closed: the strip starts at the last one left.
        firstShownTab = CountTabs() - 1;
        m_nScrollOffset = 0;
        for (int i = 0; i < firstShownTab; i++)
            if (tabs[static_cast<size_t>(i)].visible)
                m_nScrollOffset += tabs[static_cast<size_t>(i)].fullWidth - WholeTabOverlap();
    }
    m_nScrollOffset = std::max(0, m_nScrollOffset);
    if (styleCode <= TabStyleRectangularScrolled)
        m_nScrollOffset = std::min(m_nScrollOffset, m_nLargestOffset);
    if (m_nScrollOffset != nOldOffset)
    {
        RecalcTabRects();
        if (GetSafeHwnd() != NULL)
            InvalidateRect(&tabArea);
    }
    UpdateButtonStates();
}

void CVrxPTabWnd::UpdateButtonStates()
{
    if (!m_bScrollButtons || m_bFlat || PreviousButton().GetSafeHwnd() == NULL)
        return;
    BOOL bPrevious = FALSE;
    BOOL bNext = FALSE;
    if (!tabs.empty())
    {
        if (styleCode <= TabStyleRectangularScrolled)
        {
            bPrevious = m_nScrollOffset > 0;
            bNext = m_bListMode || m_nScrollOffset < m_nLargestOffset;
        }
        else
        {
            bPrevious = firstShownTab > 0;
            const Tab& last = tabs.back();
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
        if (!entry.second)
            entry.first->SendMessage(WM_CANCELMODE);
        // Disabling a disabled button would only cancel it a second time.
        if ((entry.first->IsWindowEnabled() != FALSE) != (entry.second != FALSE))
            entry.first->EnableWindow(entry.second);
    }
}

BOOL CVrxPTabWnd::EnsureTabVisible(int nIndex)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    if (!m_bScrollButtons || tabArea.IsRectEmpty())
        return TRUE;
    const CRect rectTab = tabs[static_cast<size_t>(nIndex)].rect;
    if (m_bListMode)
    {
        // A tab left out of the strip comes to its front.
        if (nIndex != 0 && (rectTab.IsRectEmpty() || rectTab.left >= tabArea.right))
            MoveTabTo(nIndex, 0);
        return TRUE;
    }
    const int nOldOffset = m_nScrollOffset;
    if (styleCode >= TabStyleSlanted)
    {
        if (rectTab.left >= tabArea.left && rectTab.right <= tabArea.right)
            return TRUE;
        const int nOverlap = WholeTabOverlap();
        int nSum = 0;
        for (int i = 0; i <= nIndex; i++)
            if (tabs[static_cast<size_t>(i)].visible)
                nSum += tabs[static_cast<size_t>(i)].fullWidth - nOverlap;
        int nFirst = 0;
        int nSkipped = 0;
        while (nFirst < nIndex && tabArea.Width() < nSum - nSkipped)
        {
            if (tabs[static_cast<size_t>(nFirst)].visible)
                nSkipped += tabs[static_cast<size_t>(nFirst)].fullWidth - nOverlap;
            nFirst++;
        }
        firstShownTab = nFirst;
        m_nScrollOffset = nSkipped;
    }
    else if (rectTab.left < tabArea.left)
    {
        m_nScrollOffset += rectTab.left - tabArea.left;
    }
    else if (rectTab.right > tabArea.right && rectTab.Width() <= tabArea.Width())
    {
        m_nScrollOffset += rectTab.right - tabArea.right;
    }
    if (m_nScrollOffset != nOldOffset)
        AfterScroll(nOldOffset);
    return TRUE;
}

void CVrxPTabWnd::AfterScroll(int nOldOffset)
{
    m_nScrollOffset = std::max(0, m_nScrollOffset);
    if (styleCode <= TabStyleRectangularScrolled)
        m_nScrollOffset = std::min(m_nScrollOffset, m_nLargestOffset);
    if (m_nScrollOffset == nOldOffset)
        return;
    RecalcTabRects();
    UpdateButtonStates();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Previous takes back exactly what next added, so next then previous comes
// back to the same place.
void CVrxPTabWnd::ScrollPrevious()
{
    const int nOldOffset = m_nScrollOffset;
    if (styleCode >= TabStyleSlanted)
    {
        if (firstShownTab <= 0)
            return;
        firstShownTab--;
        const Tab& tab = tabs[static_cast<size_t>(firstShownTab)];
        if (tab.visible)
            m_nScrollOffset -= tab.fullWidth - WholeTabOverlap();
    }
    else
    {
        m_nScrollOffset -= scrollStep;
    }
    AfterScroll(nOldOffset);
}

void CVrxPTabWnd::ScrollNext()
{
    const int nOldOffset = m_nScrollOffset;
    if (styleCode >= TabStyleSlanted)
    {
        if (firstShownTab >= CountTabs())
            return;
        const Tab& tab = tabs[static_cast<size_t>(firstShownTab)];
        if (tab.visible)
            m_nScrollOffset += tab.fullWidth - WholeTabOverlap();
        firstShownTab++;
    }
    else
    {
        m_nScrollOffset += scrollStep;
    }
    AfterScroll(nOldOffset);
}

void CVrxPTabWnd::ScrollToFirst()
{
    const int nOldOffset = m_nScrollOffset;
    m_nScrollOffset = 0;
    firstShownTab = 0;
    AfterScroll(nOldOffset);
}

void CVrxPTabWnd::ScrollToLast()
{
    const int nOldOffset = m_nScrollOffset;
    m_nScrollOffset = m_nLargestOffset;
    AfterScroll(nOldOffset);
}

BOOL CVrxPTabWnd::MoveTabTo(int nIndex, int nNewIndex)
{
    if (!CVrxPBaseTabWnd::MoveTabTo(nIndex, nNewIndex))
        return FALSE;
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
        if (IsInMdiClientArea())
            ActivateAndFocus(nIndex);
        return TRUE;
    }
    if (AskActiveTabChanging(nIndex))
        return FALSE;
    const BOOL bHadActive = activeTab >= 0;
    VrxPParentRedrawOff frozen(ParentRedrawOffWhileSwitching ? this : nullptr);
    if (HideInactiveWindows)
        if (CWnd* pOld = ActiveTabWindow())
            if (pOld->GetSafeHwnd() != NULL)
                pOld->ShowWindow(SW_HIDE);
    activeTab = nIndex;
    if (styleCode == TabStyleFlatSharedScroll)
        HideActiveWindowScrollBar();
    CWnd* pWnd = ActiveTabWindow();
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    if (!TakesMaximisedState(pWnd))
        pWnd->ShowWindow(SW_SHOWNOACTIVATE);
    if (!HideInactiveWindows)
        pWnd->BringWindowToTop();
    if (PositionTabWindows)
    {
        pWnd->SetWindowPos(nullptr, 0, 0, m_rectContent.Width() + 1, m_rectContent.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        pWnd->SetWindowPos(nullptr, 0, 0, m_rectContent.Width(), m_rectContent.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    frozen.End(pWnd);
    EnsureTabVisible(nIndex);
    if (m_bFlat)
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
        HMENU hSystemMenu = ::GetSystemMenu(pWnd->GetSafeHwnd(), FALSE);
        const UINT nState = hSystemMenu != NULL ? ::GetMenuState(hSystemMenu, SC_CLOSE, MF_BYCOMMAND) : 0;
        CloseButton().EnableWindow(hSystemMenu == NULL ||
                                   (nState != static_cast<UINT>(-1) && (nState & (MF_GRAYED | MF_DISABLED)) == 0));
    }
    FollowRollUpOf(pWnd);
    NotifyActiveTabChanged(activeTab);
    return TRUE;
}

// A tab group rolls up in its floating frame as its active pane would.
void CVrxPTabWnd::FollowRollUpOf(CWnd* pWnd)
{
    auto* pGroup = dynamic_cast<CVrxPTabbedControlBar*>(GetParent());
    auto* pBar = dynamic_cast<CVrxPBaseControlBar*>(pWnd);
    if (pGroup == nullptr || pBar == nullptr)
        return;
    const DWORD dwRollUp = pBar->GetBarFlags() & CVrxPBaseControlBar::flagRollUp;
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
    const HWND hControl = reinterpret_cast<HWND>(lParam);
    if (hControl == NULL || !m_bScrollButtons)
        return CVrxPBaseTabWnd::OnCommand(wParam, lParam);
    if (hControl == m_buttons[buttonClose].GetSafeHwnd())
    {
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

// In the slanted and stepped styles the active tab lies over its
// neighbours, except for its cut top-left corner, where the tab before it
// shows.
int CVrxPTabWnd::TabIndexFromPoint(CPoint point) const
{
    if (!tabArea.PtInRect(point))
        return -1;
    if (styleCode >= TabStyleSlanted && activeTab >= 0 && tabs[static_cast<size_t>(activeTab)].visible)
    {
        const CRect& rect = tabs[static_cast<size_t>(activeTab)].rect;
        if (rect.PtInRect(point))
        {
            const int dx = point.x - rect.left;
            const int dy = point.y - rect.top;
            const int h = rect.Height();
            if (activeTab <= 0 || point.x >= rect.left + h || 2 * (dx * dx + dy * dy) >= h * h)
                return activeTab;
            for (int i = activeTab - 1; i >= 0; i--)
                if (tabs[static_cast<size_t>(i)].visible)
                    return i;
            return activeTab;
        }
    }
    return CVrxPBaseTabWnd::TabIndexFromPoint(point);
}

void CVrxPTabWnd::ActivateNeighbour(BOOL bForward)
{
    const int nCount = CountTabs();
    for (int nStep = 1; nStep < nCount; nStep++)
    {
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
    rect.DeflateRect(tabArea.Height() / 2, 1);
}

void CVrxPTabWnd::OnSize(UINT, int cx, int)
{
    Default();
    if (m_sharedScrollBar.GetSafeHwnd() != NULL)
    {
        // Half the room left beside the buttons, else all of it, else none.
        const int nRoom = cx - 2 * m_nBorderSize - 4 * ::GetSystemMetrics(SM_CXVSCROLL);
        const int nLeast = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
        m_nSharedScrollBarWidth = nLeast < nRoom / 2 ? nRoom / 2 : (nLeast < nRoom ? nRoom : 0);
    }
    if (styleCode >= TabStyleSlanted)
    {
        // Laid out from the first tab, then scrolled to the active one: a
        // window shown meanwhile would flash the first tabs.
        const BOOL bVisible = IsWindowVisible();
        if (bVisible)
            SetRedraw(FALSE);
        m_nScrollOffset = firstShownTab = 0;
        ArrangeTabs();
        EnsureTabVisible(activeTab);
        if (bVisible)
        {
            SetRedraw(TRUE);
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        }
    }
    else
    {
        ArrangeTabs();
    }
    SyncSharedScrollBar();
}

void CVrxPTabWnd::OnSettingChange(UINT nFlags, LPCTSTR lpszSection)
{
    CVrxPBaseTabWnd::OnSettingChange(nFlags, lpszSection);
    if (!m_bFlat)
        return;
    RecalcTabHeight();
    ArrangeTabs();
    SyncSharedScrollBar();
}

BOOL CVrxPTabWnd::OnEraseBkgnd(CDC* pDC)
{
    if (!SkipBackgroundErase && CountVisibleTabs() == 0)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        pDC->FillRect(&rectClient, &VrxPGlobals().brushFace);
    }
    return TRUE;
}

void CVrxPTabWnd::OnPaint()
{
    CPaintDC dc(this);
    CVrxPMemoryDC buffer(dc, this);
    PaintStrip(&buffer.GetDC());
}

void CVrxPTabWnd::DrawTab(CDC* pDC, const Tab& tab, BOOL bActive)
{
    if (!tab.visible || tab.rect.IsRectEmpty() || (styleCode >= TabStyleSlanted && tab.rect.left < tabArea.left))
        return;
    // Only the tabs the paint reaches are drawn.
    CRect rectClip;
    CRect rectMeet;
    if (pDC->GetClipBox(&rectClip) != NULLREGION && !rectClip.IsRectEmpty() &&
        !rectMeet.IntersectRect(&rectClip, &tab.rect))
        return;
    CVrxPVisualManager::Instance()->PaintTab(pDC, tab.rect, static_cast<int>(&tab - tabs.data()), bActive, this);
}

void CVrxPTabWnd::DrawFlatTab(CDC* pDC, const Tab& tab, BOOL bActive)
{
    if (!tab.visible || tab.rect.IsRectEmpty())
        return;
    CVrxPVisualManager::Instance()->PaintTab(pDC, tab.rect, static_cast<int>(&tab - tabs.data()), bActive, this);
}

void CVrxPTabWnd::PaintStrip(CDC* pDC)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    StripColors colors;
    pLook->QueryTabColors(this, &colors.shadow, &colors.text, &colors.highlight, &colors.frame, &colors.dark,
                          &colors.light, &colors.background, &colors.flatBackground);
    const COLORREF colorShadow = colors.shadow;
    const COLORREF colorHighlight = colors.highlight;
    const COLORREF colorDark = colors.dark;
    CBrush* pBackground = colors.background;
    CRect rectClient;
    GetClientRect(&rectClient);
    const int b = TabBorderSize();
    const BOOL bStripShown = TabAreaHeight() > 0;
    CRect band = rectClient;
    if (location == TabsAtTop)
        band.bottom = tabArea.bottom;
    else
        band.top = tabArea.top;

    CPen penShadow(PS_SOLID, 1, colorShadow);
    CPen penText(PS_SOLID, 1, colors.text);
    const int nSaved = pDC->SaveDC();
    if (pBackground != nullptr)
        pDC->SelectObject(pBackground);
    pDC->SelectObject(&penShadow);
    if (!tabs.empty() && activeTab >= 0)
        pDC->ExcludeClipRect(&m_rectContent);
    // With edge bands the frame's own fill covers what lies beside the strip.
    colors.colorFill = pLook->PaintTabAreaColorFill(pDC, rectClient, this);
    const BOOL bEdgeBands = frameEdges && !colors.colorFill && b > 0 && pBackground != nullptr;
    if (!colors.colorFill && !bEdgeBands && pBackground != nullptr)
        pDC->FillRect(&rectClient, pBackground);
    if (bStripShown)
        pLook->PaintTabAreaBackground(pDC, band, this);
    PaintContentFrame(pDC, band, colors);
    pDC->SelectObject(&penShadow);
    if (DrawTopFrameLine && location == TabsAtTop)
    {
        pDC->MoveTo(rectClient.left, band.bottom);
        pDC->LineTo(rectClient.left, rectClient.top);
        pDC->LineTo(rectClient.right - 1, rectClient.top);
        pDC->LineTo(rectClient.right - 1, band.bottom);
    }

    if (bStripShown && tabArea.Width() >= 6 && tabArea.Height() >= 6)
    {
        CRect rectClip = tabArea;
        rectClip.InflateRect(1, b);
        pDC->IntersectClipRect(&rectClip);
        HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), m_bFlat ? m_tabFont.GetSafeHandle()
                                                                     : VrxPGlobals().fontRegular.GetSafeHandle());
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(VrxPGlobals().colorButtonText);
        auto draw = [&](int i, BOOL bActive) {
            const Tab& tab = tabs[static_cast<size_t>(i)];
            if (m_bFlat)
                DrawFlatTab(pDC, tab, bActive);
            else
                DrawTab(pDC, tab, bActive);
        };
        if (m_bFlat)
            pDC->SelectObject(&penText);
        for (int i = CountTabs() - 1; i >= 0; i--)
            if (i != activeTab)
                draw(i, FALSE);
        if (activeTab >= 0)
        {
            pDC->SetTextColor(VrxPGlobals().colorWindowText);
            CBrush activeBrush;
            if (m_bFlat)
            {
                activeBrush.CreateSolidBrush(ActiveTabBackground());
                pDC->SelectObject(&activeBrush);
                ::SelectObject(pDC->GetSafeHdc(), m_boldTabFont.GetSafeHandle());
                pDC->SetTextColor(ActiveTabForeground());
            }
            else if (m_bBoldActiveTab && (!IsInMdiClientArea() || ActiveTabGroup))
            {
                ::SelectObject(pDC->GetSafeHdc(), VrxPGlobals().fontBold.GetSafeHandle());
            }
            draw(activeTab, TRUE);
            const Tab& active = tabs[static_cast<size_t>(activeTab)];
            // The active flat tab is open toward the content.
            if (m_bFlat && active.visible && !active.rect.IsRectEmpty())
            {
                CPen penJoin(PS_SOLID, 1, ActiveTabBackground());
                CPen* pOldPen = pDC->SelectObject(&penJoin);
                const int y = location == TabsAtTop ? active.rect.bottom : active.rect.top;
                pDC->MoveTo(std::max(active.rect.left + 1, tabArea.left + 1), y);
                pDC->LineTo(active.rect.right, y);
                pDC->SelectObject(pOldPen);
            }
            if (pBackground != nullptr)
                pDC->SelectObject(pBackground);
        }
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
        pDC->SelectClipRgn(nullptr);
        if (!tabs.empty() && activeTab >= 0)
            pDC->ExcludeClipRect(&m_rectContent);
    }
    if (!m_rectSplitter.IsRectEmpty())
    {
        if (pBackground != nullptr)
            pDC->FillRect(&m_rectSplitter, pBackground);
        CRect rectSplitter = m_rectSplitter;
        pDC->Draw3dRect(&rectSplitter, colorDark, colorShadow);
        rectSplitter.DeflateRect(1, 1);
        pDC->Draw3dRect(&rectSplitter, colorShadow, colorHighlight);
    }
    // Tabs scrolled out to the left leave a mark at the strip's start.
    if (m_bFlat && m_nScrollOffset > 0 && bStripShown)
    {
        pDC->SelectObject(&penShadow);
        pDC->MoveTo(tabArea.left - 1, location == TabsAtTop ? tabArea.top : tabArea.top + 2);
        pDC->LineTo(tabArea.left - 1, location == TabsAtTop ? tabArea.bottom - 2 : tabArea.bottom);
    }
    if (!m_rectResizeEdge.IsRectEmpty())
    {
        if (pBackground != nullptr)
            pDC->FillRect(&m_rectResizeEdge, pBackground);
        pDC->SelectObject(&penShadow);
        if (m_nResizeEdge == 1)
        {
            pDC->MoveTo(m_rectResizeEdge.left, m_rectResizeEdge.top);
            pDC->LineTo(m_rectResizeEdge.left, m_rectResizeEdge.bottom);
        }
        else
        {
            pDC->MoveTo(m_rectResizeEdge.left, m_rectResizeEdge.top);
            pDC->LineTo(m_rectResizeEdge.right, m_rectResizeEdge.top);
        }
    }
    pDC->RestoreDC(nSaved);
}

void CVrxPTabWnd::PaintContentFrame(CDC* pDC, const CRect& band, const StripColors& colors)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    const int b = TabBorderSize();
    const BOOL bStripShown = TabAreaHeight() > 0;
    const BOOL bEdgeBands = frameEdges && !colors.colorFill && colors.background != nullptr;
    CPen penText(PS_SOLID, 1, colors.text);
    CPen penHighlight(PS_SOLID, 1, colors.highlight);
    if (b > 0 && hasContentFrame)
    {
        CRect rectFrame = rectClient;
        if (location == TabsAtTop)
            rectFrame.top = band.bottom;
        else
            rectFrame.bottom = band.top;
        if (bEdgeBands)
            pDC->FillRect(&rectFrame, colors.background);
        if (m_bFlat)
        {
            const int y = location == TabsAtTop ? tabArea.bottom : tabArea.top;
            pDC->SelectObject(&penText);
            pDC->MoveTo(rectFrame.left, y);
            pDC->LineTo(rectFrame.right, y);
        }
        pDC->Draw3dRect(&rectFrame, colors.frame, colors.frame);
        if (bStripShown && frameEdges)
            pDC->Draw3dRect(&rectFrame, colors.shadow, colors.shadow);
        if (styleCode != TabStyleSlanted)
        {
            const int y = location == TabsAtTop ? rectFrame.top : rectFrame.bottom - 1;
            pDC->SelectObject(location == TabsAtTop ? &penHighlight : &penText);
            pDC->MoveTo(rectFrame.left, y);
            pDC->LineTo(rectFrame.right, y);
        }
    }
    else if (b > 0 && bEdgeBands)
    {
        CRect rectFrame = rectClient;
        pDC->FillRect(&rectFrame, colors.background);
        pDC->Draw3dRect(&rectFrame, colors.highlight, colors.dark);
        rectFrame.DeflateRect(1, 1);
        pDC->Draw3dRect(&rectFrame, colors.light, colors.shadow);
        if (b > 2)
        {
            rectFrame.DeflateRect(b - 2, b - 2);
            pDC->Draw3dRect(&rectFrame, colors.dark, colors.highlight);
        }
    }
    else if (b == 0)
    {
        // Without a border the window keeps a one-pixel outline, reaching a
        // pixel into the strip.
        CRect rectOutline = rectClient;
        if (location == TabsAtTop)
            rectOutline.top = band.bottom - 1;
        else
            rectOutline.bottom = band.top + 1;
        CBrush* pBrush = m_bFlat ? colors.flatBackground : colors.background;
        if (pBrush != nullptr)
            pDC->FrameRect(&rectOutline, pBrush);
    }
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
    button.pushed = TRUE;
    button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    button.SendMessage(WM_CANCELMODE);
    const BOOL bRightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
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
        CString label = tab.label;
        label.Replace("&&", "&");
        label.Replace("&", "&&");
        // Before the first item that sorts after it.
        const int nItems = ::GetMenuItemCount(hMenu);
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
        const UINT nCommand = static_cast<UINT>(tabListFirstCommand - i);
        ::InsertMenuA(hMenu, static_cast<UINT>(nPlace), MF_BYPOSITION | MF_STRING, nCommand, label);
        if (tab.window != nullptr && tab.window->GetSafeHwnd() != NULL)
        {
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
    if (pManager == nullptr)
        return;
    const HMENU hMenu = MakeTabListMenu();
    const HWND hWnd = m_hWnd;
    const int nChosen = tabListFirstCommand - static_cast<int>(pManager->TrackPopup(hMenu, x, y, this, FALSE));
    s_tabMenuIcons.clear();
    ::DestroyMenu(hMenu);
    // The strip may have gone with the window the menu's choice closed.
    if (::IsWindow(hWnd) && nChosen >= 0 && nChosen < CountTabs())
        ActivateTab(nChosen);
}

HICON CVrxPTabWnd::LookupTabMenuIcon(UINT nCommand)
{
    const auto found = s_tabMenuIcons.find(nCommand);
    return found != s_tabMenuIcons.end() ? found->second : NULL;
}

DROPEFFECT CVrxPTabWnd::HandleDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return HandleDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CVrxPTabWnd::HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (dynamic_cast<CVrxPTabbedToolbar*>(GetParent()) == nullptr)
        return DROPEFFECT_NONE;
    const std::unique_ptr<CVrxPToolbarButton> pButton(CVrxPToolbarButton::CreateFromDataObject(pDataObject));
    const int nUnder = TabIndexFromPoint(point);
    if (pButton == nullptr || nUnder < 0)
        return DROPEFFECT_NONE;
    if (nUnder != activeTab)
        ActivateTab(nUnder);
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CVrxPTabWnd::UseBoldActiveTab(BOOL bOn)
{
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
    if (IsInMdiClientArea() || (pWnd->GetExStyle() & WS_EX_MDICHILD) == 0 || (dwStyle & WS_VISIBLE) == 0 ||
        (dwStyle & WS_MINIMIZE) != 0)
        return FALSE;
    BOOL bMaximized = FALSE;
    ::SendMessage(::GetParent(pWnd->GetSafeHwnd()), WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized));
    return bMaximized;
}

void CVrxPTabWnd::ActivateAndFocus(int nIndex)
{
    const int nTab = nIndex < 0 ? activeTab : nIndex;
    CWnd* pWnd = TabWindowAt(nTab);
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == NULL)
        return;
    if (nTab != activeTab && !ActivateTab(nTab))
        return;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()));
    pWnd->SetFocus();
}

// Tools follow the tabs: made again when tabs came, went or were renamed,
// else only their rectangles change.
void CVrxPTabWnd::SyncToolRects()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == NULL)
        return;
    std::vector<int> ids;
    for (const Tab& tab : tabs)
        ids.push_back(tab.id);
    if (ids != m_toolIds || m_toolLabels.size() != tabs.size() ||
        !std::equal(tabs.begin(), tabs.end(), m_toolLabels.begin(),
                    [](const Tab& tab, const CString& label) { return tab.label == label; }))
    {
        for (const int nId : m_toolIds)
            m_pToolTip->DelTool(this, static_cast<UINT_PTR>(nId));
        m_toolLabels.clear();
        for (const Tab& tab : tabs)
        {
            const CRect rectNone(0, 0, 0, 0);
            m_pToolTip->AddTool(this, m_bCallbackTooltips ? LPSTR_TEXTCALLBACK : static_cast<LPCTSTR>(tab.label),
                                &rectNone, static_cast<UINT_PTR>(tab.id));
            m_toolLabels.push_back(tab.label);
        }
        m_toolIds = ids;
    }
    for (size_t i = 0; i < tabs.size(); i++)
    {
        const Tab& tab = tabs[i];
        const BOOL bCut = i < m_tabsCut.size() && m_tabsCut[i];
        CRect rectTool(0, 0, 0, 0);
        if (tab.visible && !tab.rect.IsRectEmpty() &&
            (bCut || tab.tooltipAlways || m_bCallbackTooltips || tab.rect.left < tabArea.left ||
             tab.rect.right > tabArea.right))
            rectTool = tab.rect;
        m_pToolTip->SetToolRect(this, static_cast<UINT_PTR>(tab.id), &rectTool);
    }
}

LRESULT CVrxPTabWnd::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindTab) == 0 || m_bFlat)
        return 0;
    m_toolIds.clear();
    m_toolLabels.clear();
    if (CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindTab))
        ArrangeTabs();
    return 0;
}

void CVrxPTabWnd::PositionSharedScrollBar()
{
    if (m_sharedScrollBar.GetSafeHwnd() == NULL)
        return;
    CRect rectBar(0, 0, 0, 0);
    CRect rectSplitter(0, 0, 0, 0);
    if (IsStripHidden())
    {
        rectBar = tabArea;
        rectBar.bottom -= 2;
    }
    else if (m_nSharedScrollBarWidth >= 2 * ::GetSystemMetrics(SM_CXHSCROLL))
    {
        // The splitter may have moved since the layout cut the strip.
        tabArea.right = m_nScrollBarRight + ::GetSystemMetrics(SM_CXVSCROLL);
        rectBar.SetRect(m_nScrollBarRight - m_nSharedScrollBarWidth, tabArea.top + 1, m_nScrollBarRight,
                        tabArea.bottom - 2);
        rectSplitter.SetRect(rectBar.left - edgeWidth, tabArea.top + 2, rectBar.left, tabArea.bottom - 2);
        tabArea.right = rectSplitter.left;
    }
    m_rectSplitter = rectSplitter;
    m_sharedScrollBar.SetWindowPos(nullptr, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

void CVrxPTabWnd::SyncSharedScrollBar(const SCROLLINFO* pInfo)
{
    if (m_sharedScrollBar.GetSafeHwnd() == NULL)
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    CWnd* pActive = ActiveTabWindow();
    if (pInfo != nullptr)
    {
        info = *pInfo;
    }
    else if (pActive != nullptr && pActive->GetSafeHwnd() != NULL)
    {
        info.fMask = SIF_ALL;
        if (!::GetScrollInfo(pActive->GetSafeHwnd(), SB_HORZ, &info) ||
            info.nMin + static_cast<int>(info.nPage) >= info.nMax)
        {
            m_sharedScrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
            return;
        }
    }
    m_sharedScrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    m_sharedScrollBar.SetScrollInfo(&info, TRUE);
    HideActiveWindowScrollBar();
}

void CVrxPTabWnd::HideActiveWindowScrollBar()
{
    CWnd* pActive = ActiveTabWindow();
    if (pActive == nullptr || pActive->GetSafeHwnd() == NULL)
        return;
    pActive->ShowScrollBar(SB_HORZ, FALSE);
    pActive->ModifyStyle(WS_HSCROLL, 0, SWP_FRAMECHANGED);
}

void CVrxPTabWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CWnd* pActive = ActiveTabWindow();
    if (!m_bFlat || m_sharedScrollBar.GetSafeHwnd() == NULL || pScrollBar == nullptr ||
        pScrollBar->GetSafeHwnd() != m_sharedScrollBar.GetSafeHwnd() || pActive == nullptr ||
        pActive->GetSafeHwnd() == NULL || m_bPassingScroll)
    {
        CVrxPBaseTabWnd::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    m_bPassingScroll = TRUE;
    char szClass[32] = {};
    ::GetClassNameA(pActive->GetSafeHwnd(), szClass, sizeof(szClass));
    // A list view scrolls by pixels, not by its thumb position.
    if (lstrcmpiA(szClass, "SysListView32") == 0 && (nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK))
        pActive->SendMessage(LVM_SCROLL, static_cast<WPARAM>(static_cast<int>(nPos) - pActive->GetScrollPos(SB_HORZ)));
    pActive->SendMessage(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos));
    m_bPassingScroll = FALSE;
    if (!::IsWindow(pActive->GetSafeHwnd()))
        return;
    m_sharedScrollBar.SetScrollPos(pActive->GetScrollPos(SB_HORZ), TRUE);
    HideActiveWindowScrollBar();
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(VrxM_ON_HSCROLL, MAKEWPARAM(nSBCode, nPos));
}

void CVrxPTabWnd::DragSplitter(CPoint point)
{
    const int b = TabBorderSize();
    const int nOldLeft = m_rectSplitter.left;
    m_nSharedScrollBarWidth =
        std::max(2 * ::GetSystemMetrics(SM_CXHSCROLL),
                 std::min(m_nScrollBarRight - static_cast<int>(point.x),
                          m_nScrollBarRight - static_cast<int>(tabArea.left) - edgeWidth));
    PositionSharedScrollBar();
    if (m_rectSplitter.left > nOldLeft)
        InvalidateRect(CRect(nOldLeft - 20, tabArea.top - b - 1, m_rectSplitter.right, tabArea.bottom + b + 1));
    CRect rectSplitter = m_rectSplitter;
    rectSplitter.InflateRect(0, b);
    InvalidateRect(&rectSplitter);
    UpdateWindow();
    UpdateScrollState();
}

void CVrxPTabWnd::DrawResizeTracker(const CRect& rect, const CRect& rectLast)
{
    CWindowDC dc(static_cast<HWND>(NULL));
    const CRect& rectShown = rect.IsRectEmpty() ? rectLast : rect;
    const int nThickness = (m_nResizeEdge == 1 ? rectShown.Width() : rectShown.Height()) / 2 + 1;
    const CSize size(nThickness, nThickness);
    // Drawn twice the same rectangle goes, so erasing is drawing the last.
    if (rect.IsRectEmpty())
        dc.DrawDragRect(&rectLast, size, nullptr, size);
    else
        dc.DrawDragRect(&rect, size, rectLast.IsRectEmpty() ? nullptr : &rectLast, size);
}

void CVrxPTabWnd::TrackResizeEdge(CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    CRect rect = m_rectTracking;
    if (m_nResizeEdge == 1)
    {
        rect.MoveToX(screen.x - rect.Width() / 2);
        if (rect.right > m_rectResizeBounds.right)
            rect.MoveToX(m_rectResizeBounds.right - rect.Width());
        if (rect.left < m_rectResizeBounds.left)
            rect.MoveToX(m_rectResizeBounds.left);
    }
    else
    {
        rect.MoveToY(screen.y - rect.Height() / 2);
        if (rect.bottom > m_rectResizeBounds.bottom)
            rect.MoveToY(m_rectResizeBounds.bottom - rect.Height());
        if (rect.top < m_rectResizeBounds.top)
            rect.MoveToY(m_rectResizeBounds.top);
    }
    if (rect == m_rectTracking)
        return;
    DrawResizeTracker(rect, m_rectTracking);
    m_rectTracking = rect;
}

void CVrxPTabWnd::EndResizeDrag(BOOL bCancelled)
{
    if (!m_bResizing)
        return;
    DrawResizeTracker(CRect(0, 0, 0, 0), m_rectTracking);
    m_bResizing = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!bCancelled)
    {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        if (m_nResizeEdge == 1)
            rectWindow.right = m_rectTracking.right;
        else
            rectWindow.bottom = m_rectTracking.bottom;
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(VrxM_ON_DRAGCOMPLETE, reinterpret_cast<WPARAM>(this),
                                 reinterpret_cast<LPARAM>(&rectWindow));
    }
    m_rectTracking.SetRectEmpty();
    m_rectResizeBounds.SetRectEmpty();
}

BOOL CVrxPTabWnd::IsTabGroupDrag() const
{
    return m_bReorderDrag && ::GetCapture() == m_hWnd && IsInMdiClientArea();
}

BOOL CVrxPTabWnd::BeyondDragDistance(CPoint point) const
{
    const int nDistance = ::GetSystemMetrics(SM_CXDRAG);
    return std::abs(point.x - m_ptPress.x) > nDistance || std::abs(point.y - m_ptPress.y) > nDistance;
}

void CVrxPTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_ptPress = point;
    if (!m_rectSplitter.IsRectEmpty() && m_rectSplitter.PtInRect(point))
    {
        m_bDraggingSplitter = TRUE;
        SetCapture();
        return;
    }
    if (m_nResizeEdge != 0 && m_rectResizeEdge.PtInRect(point))
    {
        CRect rectBounds(0, 0, 0, 0);
        CWnd* pParent = GetParent();
        if (pParent != nullptr &&
            pParent->SendMessage(VrxM_GETDRAGBOUNDS, reinterpret_cast<WPARAM>(this),
                                 reinterpret_cast<LPARAM>(&rectBounds)) != 0 &&
            !rectBounds.IsRectEmpty())
        {
            m_rectResizeBounds = rectBounds;
            m_bResizing = TRUE;
            SetCapture();
            m_rectTracking = m_rectResizeEdge;
            ClientToScreen(&m_rectTracking);
            DrawResizeTracker(m_rectTracking, CRect(0, 0, 0, 0));
            return;
        }
    }
    if (activeTab >= 0 && TabIndexFromPoint(point) == activeTab && IsInMdiClientArea())
        ActivateAndFocus(activeTab);
    CVrxPBaseTabWnd::OnLButtonDown(nFlags, point);
    if (!IsReorderDragging())
        ForwardOutsideTabs(WM_LBUTTONDOWN, nFlags, point);
}

void CVrxPTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!ForwardOutsideTabs(WM_LBUTTONDBLCLK, nFlags, point))
        CVrxPBaseTabWnd::OnLButtonDblClk(nFlags, point);
}

// The strip passes the focus on to what it shows.
void CVrxPTabWnd::OnSetFocus(CWnd* pOldWnd)
{
    CVrxPBaseTabWnd::OnSetFocus(pOldWnd);
    if (CWnd* pWnd = ActiveTabWindow())
        if (pWnd->GetSafeHwnd() != NULL)
            pWnd->SetFocus();
}

CWnd* CVrxPTabWnd::WindowAtPointOutsideTabs(CPoint point) const
{
    if (point.y < TabAreaHeight() || TabIndexFromPoint(point) >= 0)
        return nullptr;
    return GetParent();
}

BOOL CVrxPTabWnd::ForwardOutsideTabs(UINT message, UINT nFlags, CPoint point)
{
    CWnd* pWnd = WindowAtPointOutsideTabs(point);
    if (pWnd == nullptr)
        return FALSE;
    MapWindowPoints(pWnd, &point, 1);
    pWnd->SendMessage(message, nFlags, MAKELPARAM(point.x, point.y));
    return TRUE;
}

void CVrxPTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bDraggingSplitter || m_bResizing)
    {
        EndResizeDrag(FALSE);
        m_bDraggingSplitter = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    if (IsInMdiClientArea())
    {
        if (IsTabGroupDrag() && BeyondDragDistance(point))
        {
            ::ReleaseCapture();
            if (!tabArea.PtInRect(point))
                GetParent()->SendMessage(VrxM_ON_MOVETABCOMPLETE, reinterpret_cast<WPARAM>(this),
                                         MAKELPARAM(point.x, point.y));
        }
        else
        {
            ActivateAndFocus(-1);
        }
    }
    CVrxPBaseTabWnd::OnLButtonUp(nFlags, point);
}

void CVrxPTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bResizing)
    {
        TrackResizeEdge(point);
        return;
    }
    if (m_bDraggingSplitter)
    {
        DragSplitter(point);
        return;
    }
    if (IsTabGroupDrag())
    {
        const int nDistance = ::GetSystemMetrics(SM_CXDRAG);
        if (std::abs(point.x - m_ptPress.x) < nDistance && std::abs(point.y - m_ptPress.y) < nDistance)
            return;
        if (GetParent()->SendMessage(VrxM_ON_TABGROUPMOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y)) != 0)
            return;
    }
    if (!IsFlatTabStyle())
    {
        CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
        if (pLook->TracksHotTabAlways())
            HotTracking = TRUE;
        else if (IsSlantedTabStyle())
            HotTracking = pLook->TracksHotTab();
    }
    CVrxPBaseTabWnd::OnMouseMove(nFlags, point);
}

void CVrxPTabWnd::OnCancelMode()
{
    if (IsInMdiClientArea() && ::GetCapture() == m_hWnd)
        GetParent()->SendMessage(VrxM_ON_CANCELTABMOVE);
    CVrxPBaseTabWnd::OnCancelMode();
    EndResizeDrag(TRUE);
    if (m_bDraggingSplitter)
    {
        m_bDraggingSplitter = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
}

BOOL CVrxPTabWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    LPCTSTR lpszCursor = nullptr;
    if (m_bFlat && !m_rectSplitter.IsRectEmpty() && m_rectSplitter.PtInRect(point))
        lpszCursor = IDC_SIZEWE;
    else if (m_nResizeEdge != 0 && m_rectResizeEdge.PtInRect(point))
        lpszCursor = m_nResizeEdge == 1 ? IDC_SIZEWE : IDC_SIZENS;
    if (lpszCursor == nullptr)
        return CVrxPBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(::LoadCursor(NULL, lpszCursor));
    return TRUE;
}

// In the MDI client area the strip stays below the child windows.
void CVrxPTabWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    if (IsInMdiClientArea())
        lpwndpos->hwndInsertAfter = HWND_BOTTOM;
    CVrxPBaseTabWnd::OnWindowPosChanging(lpwndpos);
}

void CVrxPTabWnd::UseCallbackTooltips(BOOL bOn)
{
    if (m_bCallbackTooltips == bOn)
        return;
    m_bCallbackTooltips = bOn;
    // The tools are made again with the other kind of text.
    m_toolLabels.clear();
    ArrangeTabs();
}

BOOL CVrxPTabWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (m_bCallbackTooltips && m_pToolTip != nullptr && pHeader->hwndFrom == m_pToolTip->GetSafeHwnd() &&
        pHeader->code == TTN_NEEDTEXTA)
    {
        static CVrxPTabTooltipRequest s_request;
        s_request.text.Empty();
        s_request.tabWnd = this;
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        s_request.tabIndex = TabIndexFromPoint(point);
        CWnd* pParent = GetParent();
        if (pParent != nullptr)
            pParent->SendMessage(VrxM_ON_GET_TAB_TOOLTIP, 0, reinterpret_cast<LPARAM>(&s_request));
        CWnd* pFrame = GetTopLevelFrame();
        if (pFrame != nullptr && pFrame != pParent && pFrame->GetSafeHwnd() != NULL)
            pFrame->SendMessage(VrxM_ON_GET_TAB_TOOLTIP, 0, reinterpret_cast<LPARAM>(&s_request));
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        pInfo->hinst = NULL;
        pInfo->szText[0] = '\0';
        pInfo->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(s_request.text));
        *pResult = 0;
        return TRUE;
    }
    const BOOL bHandled = CVrxPBaseTabWnd::OnNotify(wParam, lParam, pResult);
    // A tip shows above the windows the strip holds.
    if (pHeader->code == TTN_SHOW)
        ::SetWindowPos(pHeader->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // A header's column changed the active window's scroll range.
    else if (pHeader->code == HDN_ITEMCHANGEDA || pHeader->code == HDN_ITEMCHANGEDW)
        SyncSharedScrollBar();
    return bHandled;
}
