// The band at the ribbon's top that stands for its frame's caption in
// caption mode: laid out here, and answered for where the frame's caption
// would answer.

#include "ribbon/CVrxPRibbonBar.h"

#include "ribbon/CVrxPRibbonCaptionButton.h"
#include "ribbon/CVrxPRibbonContextCaption.h"
#include "ribbon/mainpanel/CVrxPRibbonMainButton.h"

#include <algorithm>
#include <vector>

namespace
{
// Room above and below the toolbar and the title inside the band.
constexpr int captionPadding = 2;
} // namespace

// Turns the frame's style bits into a list of system commands and compares it with the buttons
// already there. They are rebuilt only when the lists differ, so a plain relayout keeps the same
// button objects and whatever hot or pressed state they hold.
void CVrxPRibbonBar::SyncFrameCaptionButtons()
{
    std::vector<UINT> wanted;
    CWnd* pFrame = GetParent();
    const DWORD dwStyle = pFrame != nullptr ? pFrame->GetStyle() : 0;
    if (m_bCaptionMode && (dwStyle & WS_SYSMENU) != 0)
    {
        if (dwStyle & WS_MINIMIZEBOX)
            wanted.push_back(SC_MINIMIZE);
        // Maximizing the frame swaps SC_MAXIMIZE for SC_RESTORE in the list, and that difference
        // alone makes the buttons be rebuilt.
        if (dwStyle & WS_MAXIMIZEBOX)
            wanted.push_back((dwStyle & WS_MAXIMIZE) != 0 ? SC_RESTORE : SC_MAXIMIZE);
        wanted.push_back(SC_CLOSE);
    }
    // The counts are compared first, so the loop below can index wanted without running past its
    // end.
    BOOL bSame = static_cast<size_t>(m_frameButtons.GetCount()) == wanted.size();
    for (int i = 0; bSame && i < m_frameButtons.GetCount(); ++i)
        bSame = m_frameButtons.GetElement(i)->CommandId() == wanted[i];
    if (bSame)
        return;
    m_frameButtons.DeleteAllElements();
    for (UINT nCommand : wanted)
        m_frameButtons.AppendElement(new CVrxPRibbonCaptionButton(nCommand, NULL));
    m_frameButtons.SetHostWindow(this);
}

// A height of 0 is what the layout and the hit test take for "no band". Otherwise the taller of
// the system caption and the toolbar wins, each with the padding: with a metric of 23 and a
// toolbar of 26, the result is max(25, 28) = 28.
int CVrxPRibbonBar::CalcCaptionHeight(CDC* pDC)
{
    if (!m_bCaptionMode)
        return 0;
    int nHeight = ::GetSystemMetrics(SM_CYCAPTION) + captionPadding;
    if (IsQuickAccessToolbarAbove() && m_quickAccess.GetCount() > 0)
        nHeight = std::max(nHeight, static_cast<int>(m_quickAccess.RegularSize(pDC).cy) + captionPadding);
    return nHeight;
}

// Works inwards from both ends: nLeft moves past the main button and the toolbar, nRight past the
// frame buttons, and the title gets what remains. The main button's and the tabs' rectangles are
// read here, so they must be up to date before the call.
void CVrxPRibbonBar::LayoutCaption(CDC* pDC, const CRect& rectClient)
{
    SyncFrameCaptionButtons();
    if (m_nCaptionHeight == 0)
    {
        // The rectangles are emptied rather than left alone, so that no point hits a band that is
        // gone. LayoutContextCaptions empties its captions too when the height is 0.
        m_rectCaption.SetRectEmpty();
        m_rectCaptionText.SetRectEmpty();
        m_frameButtons.SetElementRect(CRect(0, 0, 0, 0));
        LayoutContextCaptions();
        return;
    }
    m_rectCaption.SetRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + m_nCaptionHeight);
    int nLeft = m_rectCaption.left + tabGap;
    if (m_pMainButton != nullptr)
        nLeft = m_pMainButton->GetElementRect().right + tabGap;
    // Hidden down to its caption, the ribbon shows the frame's icon there.
    if (IsQuickAccessToolbarAbove() && m_quickAccess.GetCount() > 0 && !ShowsFrameIcon())
    {
        const CSize size = m_quickAccess.RegularSize(pDC);
        const int nTop = m_rectCaption.top + (m_nCaptionHeight - size.cy) / 2;
        // The toolbar is cut at the band's right edge and never gets a negative width. With nLeft
        // at 260, the edge at 300 and a toolbar 80 wide, it gets 40; with nLeft past the edge it
        // gets 0.
        const int nWidth = std::max(0, std::min(static_cast<int>(size.cx), static_cast<int>(m_rectCaption.right) - nLeft));
        m_quickAccess.SetElementRect(CRect(nLeft, nTop, nLeft + nWidth, nTop + size.cy));
        m_quickAccess.EnsureTexts(pDC);
        nLeft += nWidth + tabGap;
    }
    else if (IsQuickAccessToolbarAbove())
    {
        m_quickAccess.SetElementRect(CRect(0, 0, 0, 0));
    }
    int nRight = m_rectCaption.right;
    if (m_frameButtons.GetCount() > 0)
    {
        const CSize size = m_frameButtons.RegularSize(pDC);
        const int nTop = m_rectCaption.top + (m_nCaptionHeight - size.cy) / 2;
        nRight -= size.cx + tabGap;
        m_frameButtons.SetElementRect(CRect(nRight, nTop, nRight + size.cx, nTop + size.cy));
        m_frameButtons.EnsureTexts(pDC);
    }
    // The title takes the wider free side of the context captions.
    const CRect rectContexts = LayoutContextCaptions();
    if (!rectContexts.IsRectEmpty())
    {
        // With nLeft 100, nRight 500 and the captions from 200 to 300, 100 is free on the left and
        // 200 on the right, so the title starts at 300. A tie goes to the left side.
        if (rectContexts.left - nLeft >= nRight - rectContexts.right)
            nRight = std::min(nRight, static_cast<int>(rectContexts.left));
        else
            nLeft = std::max(nLeft, static_cast<int>(rectContexts.right));
    }
    // In a band too narrow for a title the right edge stops at the left one, which gives an empty
    // rectangle and not an inverted one.
    m_rectCaptionText.SetRect(nLeft + tabGap, m_rectCaption.top, std::max(nLeft + tabGap, nRight - tabGap),
                              m_rectCaption.bottom);
}

// Widens the tabs of each context until its caption's name fits over them. The widths run parallel
// to m_categories, and an entry of 0 or less takes no part.
void CVrxPRibbonBar::WidenContextTabs(CDC* pDC, std::vector<int>& widths) const
{
    if (m_nCaptionHeight == 0)
        return;
    for (INT_PTR i = 0; i < m_contextCaptions.GetSize(); ++i)
    {
        std::vector<size_t> tabs;
        // There is one gap fewer than there are tabs, hence the negative start: with a gap of 2,
        // tabs of 40 and 50 give -2 + 42 + 52 = 92.
        int nSpan = -tabGap;
        for (size_t j = 0; j < widths.size(); ++j)
        {
            if (widths[j] > 0 && m_categories[j]->GetContextId() == m_contextCaptions[i]->GetContextId())
            {
                tabs.push_back(j);
                nSpan += widths[j] + tabGap;
            }
        }
        const int nMissing = m_contextCaptions[i]->NameWidth(pDC) - nSpan;
        const int nTabs = static_cast<int>(tabs.size());
        // The remainder goes to the first tabs, one pixel each: 7 missing over 3 tabs adds 3, 2
        // and 2. A context without tabs never enters the loop, so nothing is divided by zero.
        for (int k = 0; nMissing > 0 && k < nTabs; ++k)
            widths[tabs[k]] += nMissing / nTabs + (k < nMissing % nTabs ? 1 : 0);
    }
}

// Stretches each caption from the leftmost to the rightmost tab of its context and returns the
// union of all captions, which LayoutCaption keeps the title clear of. A caption without a placed
// tab gets an empty rectangle.
CRect CVrxPRibbonBar::LayoutContextCaptions()
{
    CRect rectAll(0, 0, 0, 0);
    for (INT_PTR i = 0; i < m_contextCaptions.GetSize(); ++i)
    {
        CVrxPRibbonContextCaption* pCaption = m_contextCaptions[i];
        CRect rectTabs(0, 0, 0, 0);
        for (INT_PTR j = 0; m_nCaptionHeight > 0 && j < m_categories.GetSize(); ++j)
        {
            const CRect rectTab = m_categories[j]->GetTab().GetElementRect();
            if (m_categories[j]->GetContextId() == pCaption->GetContextId() && !rectTab.IsRectEmpty())
                rectTabs.UnionRect(rectTabs, rectTab);
        }
        // Its foot meets the tabs' top, so the name stands over them.
        const CRect rect = rectTabs.IsRectEmpty()
                               ? CRect(0, 0, 0, 0)
                               : CRect(rectTabs.left, m_rectCaption.top, rectTabs.right, m_rectCaption.bottom);
        pCaption->SetElementRect(rect);
        if (!rect.IsRectEmpty())
            rectAll.UnionRect(rectAll, rect);
    }
    return rectAll;
}

// Takes client coordinates. Captions without tabs have an empty rectangle, which contains no
// point, so they need no test of their own.
CVrxPRibbonContextCaption* CVrxPRibbonBar::ContextCaptionAtPoint(CPoint point) const
{
    for (INT_PTR i = 0; i < m_contextCaptions.GetSize(); ++i)
    {
        if (m_contextCaptions[i]->GetElementRect().PtInRect(point))
            return m_contextCaptions[i];
    }
    return nullptr;
}

// Takes screen coordinates and answers HTCAPTION only for the band's free part. The result 0
// covers everything else: no band, a hidden bar, a point outside the band or one on something that
// takes clicks itself.
UINT CVrxPRibbonBar::HitTestCaption(CPoint screenPoint)
{
    if (m_nCaptionHeight == 0 || GetSafeHwnd() == NULL || (GetStyle() & WS_VISIBLE) == 0)
        return 0;
    CPoint point = screenPoint;
    ScreenToClient(&point);
    if (!m_rectCaption.PtInRect(point))
        return 0;
    // The main button belongs to none of the groups that RowElementAtPoint searches, so it is
    // tested on its own.
    if (m_pMainButton != nullptr && m_pMainButton->GetElementRect().PtInRect(point))
        return 0;
    return RowElementAtPoint(point) == nullptr && ContextCaptionAtPoint(point) == nullptr ? HTCAPTION : 0;
}

// The band's free part lets the pointer through to the frame, which answers
// for it as its caption: dragging, double clicks and the system menu then
// behave as on any caption.
LRESULT CVrxPRibbonBar::OnNcHitTest(CPoint point)
{
    return HitTestCaption(point) != 0 ? HTTRANSPARENT : HTCLIENT;
}

// The glass under the caption came or went: the frame sizes its border
// again and the band is drawn for the new ground.
LRESULT CVrxPRibbonBar::OnCompositionChanged(WPARAM, LPARAM)
{
    // Neither size nor position changes; SWP_FRAMECHANGED is there to make Windows send
    // WM_NCCALCSIZE all the same.
    if (CWnd* pFrame = GetParent())
        pFrame->SetWindowPos(nullptr, 0, 0, 0, 0,
                             SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RelayoutAfterChange();
    return 0;
}
