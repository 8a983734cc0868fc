/*
 * Lays out and paints the main menu: a column of menu items, an optional recent files list to its
 * right, and rows of bottom elements below. All of them share m_elements in that order, and
 * m_nBottomCount and m_bRecentList tell where one group ends and the next begins, so elements must
 * be added through the methods here. Arrange sets the rectangles that painting, hit testing and
 * the popup area rely on. The main button lives in another window, so its rectangle is converted
 * through screen coordinates before it is drawn or tested here.
 */
#include "ribbon/mainpanel/CVrxPRibbonMainPanel.h"

#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/mainpanel/CVrxPRibbonRecentFilesList.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "themes/CVrxPVisualManager.h"
#include "windows/CWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPRibbonMainPanel, CVrxPRibbonPanel)

namespace
{
// The list's inner area: 2 pixels in, and 10 more at the right and bottom.
constexpr int areaInset = 2;
constexpr int areaInsetFar = 10;
constexpr int separatorIndent = 4;
} // namespace

CVrxPRibbonMainPanel::CVrxPRibbonMainPanel()
{
    m_bMenuMode = TRUE;
}

CVrxPRibbonMainPanel::~CVrxPRibbonMainPanel() = default;

void CVrxPRibbonMainPanel::CloneFrom(const CVrxPRibbonPanel& other)
{
    CVrxPRibbonPanel::CloneFrom(other);
    const CVrxPRibbonMainPanel* pOther = dynamic_cast<const CVrxPRibbonMainPanel*>(&other);
    if (pOther == nullptr)
    {
        return;
    }
    // The count and the flag describe how m_elements is divided, so they have to go along with the
    // elements. The main button is shared with the other panel, not copied.
    m_nBottomCount = pOther->m_nBottomCount;
    m_bRecentList = pOther->m_bRecentList;
    m_nTopOffset = pOther->m_nTopOffset;
    m_pMainButton = pOther->m_pMainButton;
}

BOOL CVrxPRibbonMainPanel::OmitsDefaultButton() const
{
    return TRUE;
}

CVrxPRibbonRecentFilesList* CVrxPRibbonMainPanel::GetRecentFilesList() const
{
    // The list stands just before the bottom elements: with 7 elements, 2 of them at the bottom,
    // it is at index 4.
    const INT_PTR nIndex = m_elements.GetSize() - m_nBottomCount - 1;
    if (!m_bRecentList || nIndex < 0)
    {
        return nullptr;
    }
    return dynamic_cast<CVrxPRibbonRecentFilesList*>(m_elements[nIndex]);
}

BOOL CVrxPRibbonMainPanel::QueryPopupArea(CRect& rect) const
{
    CVrxPRibbonRecentFilesList* pList = GetRecentFilesList();
    if (pList == nullptr)
    {
        return FALSE;
    }
    rect = pList->GetElementRect();
    // The far sides lose 12 pixels and the near ones 2, so a list at (100, 10, 400, 310) gives
    // (102, 12, 388, 298). The result is only as fresh as the last Arrange.
    rect.DeflateRect(areaInset, areaInset, areaInset + areaInsetFar, areaInset + areaInsetFar);
    return TRUE;
}

void CVrxPRibbonMainPanel::ComputeWidthSteps(CDC* pDC, int)
{
    m_widthSteps.RemoveAll();
    m_nCurrentStep = 0;
    m_bMeasuring = TRUE;
    // A trial layout in a very large rectangle finds the natural width, which becomes the only
    // step. It overwrites the element rectangles too, so a real Arrange has to follow before
    // painting.
    Arrange(pDC, CRect(0, 0, widestLimit, widestLimit));
    m_bMeasuring = FALSE;
    m_widthSteps.Add(m_nContentWidth);
}

void CVrxPRibbonMainPanel::AppendElement(CVrxPBaseRibbonElement* pElement)
{
    pElement->AttachToCategory(m_pCategory);
    // New menu items go after the earlier ones but before the list and the bottom elements. With 6
    // elements, 2 at the bottom and a list, the index is 3.
    const INT_PTR nIndex = m_elements.GetSize() - m_nBottomCount - (m_bRecentList ? 1 : 0);
    m_elements.InsertAt(std::max(nIndex, static_cast<INT_PTR>(0)), pElement);
}

void CVrxPRibbonMainPanel::AddRecentFilesList(CVrxPRibbonRecentFilesList* pList)
{
    pList->AttachToCategory(m_pCategory);
    m_elements.InsertAt(m_elements.GetSize() - m_nBottomCount, pList);
    // The flag allows for a single list; with a second one, the first would be counted among the
    // menu items.
    m_bRecentList = TRUE;
}

void CVrxPRibbonMainPanel::AddBottomElement(CVrxPBaseRibbonElement* pElement)
{
    pElement->AttachToCategory(m_pCategory);
    m_elements.Add(pElement);
    // Must rise with each element added at the end, as every index into m_elements is worked out
    // from it.
    ++m_nBottomCount;
}

BOOL CVrxPRibbonMainPanel::ServesAsMainPanel() const
{
    return TRUE;
}

// Works in nine steps, first sizes and then positions. As an example, take margins h and v of 3, a
// top offset of 10, a rectangle starting at (0, 0) and two items of 120 x 40 and 150 x 40; the
// numbers below follow it.
void CVrxPRibbonMainPanel::Arrange(CDC* pDC, CRect rect)
{
    const int h = m_nHorzMargin;
    const int v = m_nVertMargin;
    m_rectCaption.SetRectEmpty();
    // 1.
    const INT_PTR nMenuItems = m_elements.GetSize() - m_nBottomCount - (m_bRecentList ? 1 : 0);
    // 2.
    m_rectMenuArea = rect;
    m_rectMenuArea.DeflateRect(h, v);
    m_rectMenuArea.OffsetRect(0, m_nTopOffset);
    // 3.
    int y = rect.top + v + m_nTopOffset;
    int nWidest = 0;
    for (INT_PTR i = 0; i < nMenuItems; ++i)
    {
        CVrxPBaseRibbonElement* pItem = m_elements[i];
        pItem->MeasureLabel(pDC);
        // Menu item mode is set before the size is asked for, so that the size is taken in that
        // mode.
        pItem->SetMenuItemMode(TRUE);
        const CSize size = pItem->CurrentSize(pDC);
        if (size.cx <= 0 || size.cy <= 0)
        {
            // An item without a size gets an empty rectangle, which step 5 and Paint both skip.
            pItem->SetElementRect(CRect(0, 0, 0, 0));
            continue;
        }
        pItem->SetElementRect(CRect(rect.left + h, y, rect.left + h + size.cx, y + size.cy));
        y += size.cy;
        nWidest = std::max(nWidest, static_cast<int>(size.cx));
    }
    const int nStacked = y - (rect.top + v + m_nTopOffset);
    // In the example nStacked is 80 and W is 150 + 6 = 156.
    const int W = nWidest + 2 * h;
    // 4.
    m_rectMenuArea.right = m_rectMenuArea.left + W;
    // The top already includes the offset, so adding it again leaves the same space under the last
    // item. The area becomes (3, 13, 159, 103), and (2, 12, 160, 104) once inflated.
    m_rectMenuArea.bottom = m_rectMenuArea.top + m_nTopOffset + nStacked;
    m_rectMenuArea.InflateRect(1, 1);
    m_nContentWidth = W + 2 * h;
    // 5.
    const int nLargeWidth = m_pCategory != nullptr ? m_pCategory->GetImageSize(TRUE).cx : 0;
    for (INT_PTR i = 0; i < nMenuItems; ++i)
    {
        CVrxPBaseRibbonElement* pItem = m_elements[i];
        CRect rectItem = pItem->GetElementRect();
        if (rectItem.IsRectEmpty())
        {
            continue;
        }
        // Items get a common width only now, because the widest is not known until all have been
        // measured. Both items end at 3 + 156 = 159.
        rectItem.right = rectItem.left + W;
        if (nLargeWidth > 0 && pItem->BreaksColumn())
        {
            // Separators start where the text does, past the image column: with 32 pixel images
            // the left side moves from 3 to 39.
            rectItem.left += nLargeWidth + separatorIndent;
        }
        pItem->SetElementRect(rectItem);
    }
    // 6.
    if (CVrxPRibbonRecentFilesList* pList = GetRecentFilesList())
    {
        // The list's items are made anew: none of the old ones stays hot.
        if (m_pHighlighted != nullptr && m_pHighlighted->GetParentElement() == pList)
        {
            // This has to happen before Fill, while the old item still exists and can be asked for
            // its parent.
            m_pHighlighted = nullptr;
        }
        pList->Fill();
        pList->SetCompact(TRUE);
        pList->MeasureLabel(pDC);
        const CSize size = pList->CurrentSize(pDC);
        // The list takes its own width but the menu area's height: 200 wide, it lies at (160, 12,
        // 360, 104), and the content width grows from 162 to 362.
        pList->SetElementRect(CRect(m_rectMenuArea.right, m_rectMenuArea.top, m_rectMenuArea.right + size.cx,
                                    m_rectMenuArea.bottom));
        m_nContentWidth += size.cx;
    }
    // 7.
    int nBottom = rect.top + v + m_nTopOffset + nStacked;
    if (m_nBottomCount > 0)
    {
        const int xStart = rect.left + m_nContentWidth - h;
        int x = xStart;
        int yRow = m_rectMenuArea.bottom + v;
        int nRowHeight = 0;
        nBottom = yRow;
        // Goes backwards from the right edge, so the element added last stands furthest right. In
        // the example the row starts at x = 359 and y = 107, and an 80 x 22 element takes 279 to
        // 359.
        for (INT_PTR i = m_elements.GetSize() - 1; i >= m_elements.GetSize() - m_nBottomCount; --i)
        {
            CVrxPBaseRibbonElement* pElement = m_elements[i];
            pElement->MeasureLabel(pDC);
            const CSize size = pElement->CurrentSize(pDC);
            if (size.cx <= 0 || size.cy <= 0)
            {
                pElement->SetElementRect(CRect(0, 0, 0, 0));
                continue;
            }
            // The second test lets the first element of a row stay even if it is too wide; without
            // it such an element would start a new row for nothing.
            if (x - size.cx < rect.left + h && x != xStart)
            {
                x = xStart;
                yRow += nRowHeight;
                nRowHeight = 0;
            }
            pElement->SetElementRect(CRect(x - size.cx, yRow, x, yRow + size.cy));
            x -= size.cx + bottomGap;
            // The tallest element sets the row's height, so the next row clears all of this one.
            nRowHeight = std::max(nRowHeight, static_cast<int>(size.cy));
            nBottom = std::max(nBottom, yRow + static_cast<int>(size.cy));
        }
        nBottom += v;
    }
    // 8.
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        // Texts come last, since the rectangles they are placed in were still changing up to here.
        m_elements[i]->EnsureTexts(pDC);
    }
    // 9.
    m_rect = CRect(rect.left, rect.top, rect.left + m_nContentWidth + h, nBottom);
}

CWnd* CVrxPRibbonMainPanel::PanelWindow() const
{
    if (m_pPanelMenuBar != nullptr)
    {
        // While the panel is shown in a popup its coordinates belong to the menu bar there,
        // otherwise to the ribbon bar.
        return m_pPanelMenuBar;
    }
    return m_pCategory != nullptr ? m_pCategory->GetRibbonBar() : nullptr;
}

void CVrxPRibbonMainPanel::Paint(CDC* pDC)
{
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CRect rectInter;
    if (m_rect.IsRectEmpty() || !rectInter.IntersectRect(m_rect, rectClip))
    {
        return;
    }
    const COLORREF colorSaved = pDC->GetTextColor();
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const COLORREF colorText = pLook->PaintRibbonPanel(pDC, this, m_rect, CRect(0, 0, 0, 0));
    // Drawn over the panel's background but before the menu area and the elements, which may cover
    // parts of it.
    PaintMainButtonOver(pDC, PanelWindow());
    CRect rectFrame = m_rectMenuArea;
    if (CVrxPRibbonRecentFilesList* pList = GetRecentFilesList())
    {
        pLook->PaintRibbonRecentFilesArea(pDC, this, pList->GetElementRect());
        // One frame runs around both columns, so it reaches to the list's right side.
        rectFrame.right = pList->GetElementRect().right;
    }
    pLook->PaintRibbonMainPanelBackground(pDC, this, m_rectMenuArea);
    pLook->PaintRibbonMainPanelFrame(pDC, this, rectFrame);
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (rectInter.IntersectRect(m_elements[i]->GetElementRect(), rectClip))
        {
            // Set again for each element, as the one before may have left another colour in the
            // DC.
            pDC->SetTextColor(colorText);
            m_elements[i]->Paint(pDC);
        }
    }
    pDC->SetTextColor(colorSaved);
}

void CVrxPRibbonMainPanel::PaintMainButtonOver(CDC* pDC, CWnd* pWnd)
{
    CVrxPRibbonButton* pButton = dynamic_cast<CVrxPRibbonButton*>(m_pMainButton);
    CWnd* pHost = pButton != nullptr ? pButton->FindHostWindow() : nullptr;
    if (pHost == nullptr || pWnd == nullptr || !::IsWindow(pHost->GetSafeHwnd()) || !::IsWindow(pWnd->GetSafeHwnd()))
    {
        return;
    }
    // The button paints from its own rectangle, so that is swapped for one in pWnd's coordinates
    // and put back afterwards; left in place, it would misplace the button in its own window. A
    // button at (0, 0, 40, 40) whose host starts 40 pixels above pWnd is drawn at (0, -40, 40, 0).
    const CRect rectSaved = pButton->GetElementRect();
    CRect rect = rectSaved;
    pHost->ClientToScreen(&rect);
    pWnd->ScreenToClient(&rect);
    if (rect.top > m_rectMenuArea.bottom)
    {
        return;
    }
    pButton->SetElementRect(rect);
    CVrxPVisualManager::Instance()->PaintRibbonMainButton(pDC, pButton);
    pButton->Paint(pDC);
    pButton->SetElementRect(rectSaved);
}

void CVrxPRibbonMainPanel::PaintOverFrame(CDC* pDC, CVrxPRibbonPanelMenuBar* pMenuBar)
{
    if (pMenuBar != nullptr)
    {
        // The frame belongs to the menu bar's parent, so the button is placed in that window's
        // coordinates.
        PaintMainButtonOver(pDC, pMenuBar->GetParent());
    }
}

CVrxPBaseRibbonElement* CVrxPRibbonMainPanel::PressAt(CPoint point)
{
    CVrxPBaseRibbonElement* pPressed = CVrxPRibbonPanel::PressAt(point);
    CWnd* pHost = m_pMainButton != nullptr ? m_pMainButton->FindHostWindow() : nullptr;
    CWnd* pWnd = PanelWindow();
    if (pHost == nullptr || pWnd == nullptr || !::IsWindow(pHost->GetSafeHwnd()) || !::IsWindow(pWnd->GetSafeHwnd()))
    {
        return pPressed;
    }
    CRect rect = m_pMainButton->GetElementRect();
    pHost->ClientToScreen(&rect);
    pWnd->ScreenToClient(&rect);
    if (!rect.PtInRect(point))
    {
        return pPressed;
    }
    // A press on the main button as drawn over the panel closes the menu. The caller then gets
    // null instead of the pressed element, and no member is touched after the close.
    m_pMainButton->ClosePopup();
    return nullptr;
}
