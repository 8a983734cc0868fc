/*
 * Sizes, draws and operates the button that stands for one auto-hidden pane. Create binds it to a
 * toolbar and a pane, after which CalcSize adds up the pane's icon, the label measured by
 * GetTextSize and the spacing of the visual manager's style. Draw asks CalcSize again, so the
 * rectangle follows a changed icon, title or group flag, and then paints through the visual
 * manager. ShowsLabel reads the toolbar's group flags and so affects both size and drawing.
 * ShowPane starts the pane's slide and marks the toolbar active or not.
 */
#include "docking/CVrxPAutoHideButton.h"

#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CWindowDC.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPAutoHideButton, CObject)

int CVrxPAutoHideButton::labelsHidden = 1;

namespace
{
// The pane's small icon, as WM_SETICON gave it.
HICON PaneIcon(const CVrxPDockingControlBar* pPane)
{
    return pPane != nullptr ? pPane->GetBarIcon(FALSE) : NULL;
}

CSize IconSize(HICON hIcon)
{
    // The size comes from the global small icon measures and not from the icon itself; Draw passes
    // the same size to DrawIconEx, which scales the icon to it.
    return hIcon == NULL ? CSize(0, 0) : CSize(VrxPGlobals().smallIconWidth, VrxPGlobals().smallIconHeight);
}
} // namespace

CVrxPAutoHideButton::CVrxPAutoHideButton()
    : m_dwAlignment(CBRS_ALIGN_BOTTOM), m_bVisible(FALSE), m_pToolBar(nullptr), m_pPane(nullptr)
{
}

BOOL CVrxPAutoHideButton::Create(CVrxPAutoHideToolBar* pToolBar, CVrxPDockingControlBar* pPane, DWORD dwAlignment)
{
    if (pToolBar == nullptr || pPane == nullptr)
        return FALSE;
    m_pToolBar = pToolBar;
    m_pPane = pPane;
    // Draw compares the side by equality, so other style bits must not stay in the value.
    m_dwAlignment = dwAlignment & CBRS_ALIGN_ANY;
    // CalcSize reads the toolbar, the pane and the side, so all three are set before it is called.
    const CSize size = CalcSize();
    rect.SetRect(0, 0, size.cx, size.cy);
    m_bVisible = TRUE;
    pPane->SetAutoHideParts(pToolBar, this);
    return TRUE;
}

BOOL CVrxPAutoHideButton::IsHorizontal() const
{
    return (m_dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
}

CRect CVrxPAutoHideButton::GetScreenRect() const
{
    CRect rectScreen = rect;
    // Without a toolbar window the rectangle comes back unconverted.
    if (m_pToolBar != nullptr && m_pToolBar->GetSafeHwnd() != NULL)
        m_pToolBar->ClientToScreen(&rectScreen);
    return rectScreen;
}

BOOL CVrxPAutoHideButton::ShowsLabel() const
{
    if (!labelsHidden || m_pToolBar == nullptr)
        return TRUE;
    // A toolbar that is both first and last is alone in its group, and its label shows even when
    // it is not flagged active.
    return m_pToolBar->activeInGroup || (m_pToolBar->firstInGroup && m_pToolBar->lastInGroup);
}

CSize CVrxPAutoHideButton::GetTextSize() const
{
    CString text;
    // The pane must not be null here; CalcSize checks that before it calls.
    m_pPane->GetWindowText(text);
    const BOOL bHorizontal = IsHorizontal();
    CWindowDC dc(HWND(NULL));
    CFont* pOldFont = dc.SelectObject(bHorizontal ? &VrxPGlobals().fontRegular : &VrxPGlobals().fontVertical);
    CSize size = dc.GetTextExtent(text, text.GetLength());
    dc.SelectObject(pOldFont);
    size.cx += 2;
    size.cy += 2;
    // The text is measured along its own line, so a side strip swaps the two: an extent of 60 by
    // 13 grows to 62 by 15 and becomes 15 wide and 62 high.
    if (!bHorizontal)
        std::swap(size.cx, size.cy);
    // The length alone goes to 0. The thickness stays, so a button is as thick without its label
    // as with it.
    if (!ShowsLabel())
        (bHorizontal ? size.cx : size.cy) = 0;
    return size;
}

CSize CVrxPAutoHideButton::CalcSize() const
{
    const int nStart = margin + 2 * border;
    if (m_pPane == nullptr)
        return CSize(nStart, nStart);
    const BOOL bHorizontal = IsHorizontal();
    const CSize icon = IconSize(PaneIcon(m_pPane));
    const CSize text = GetTextSize();
    const int nIconAlong = bHorizontal ? icon.cx : icon.cy;
    const int nTextAlong = bHorizontal ? text.cx : text.cy;
    int nExtra = 0;
    if (CVrxPVisualManager::Instance()->DrawsAutoHideButtonsAsTabs())
    {
        const int nAcross = bHorizontal ? std::max(icon.cy, text.cy) : std::max(icon.cx, text.cx);
        // With 16 pixels across, this is 2 * (4 + 16) / 3 = 13 plus the text height.
        nExtra = (2 * (nStart + nAcross)) / 3 + VrxPGlobals().textHeight;
    }
    else if (nIconAlong > 0)
        nExtra = nTextAlong > 0 ? iconGap + nIconAlong : 3;
    else
        nExtra = lengthWithoutIcon;
    // In the plain style, an icon of 16 and a label of 62 make nExtra 10 + 16 = 26 and the length
    // 4 + 62 + 26 + 16 = 108. With the label hidden it is 4 + 0 + 3 + 16 = 23, and a label without
    // an icon gives 4 + 62 + 22 = 88.
    CSize size = bHorizontal ? CSize(nStart + text.cx + nExtra + icon.cx, nStart + std::max(icon.cy, text.cy))
                             : CSize(nStart + std::max(icon.cx, text.cx), nStart + text.cy + icon.cy + nExtra);
    // Every button of a strip's row is as thick as the thickest one.
    if (const CVrxPDockBarRow* pRow = m_pToolBar != nullptr ? m_pToolBar->GetDockBarRow() : nullptr)
    {
        LONG& nAcross = bHorizontal ? size.cy : size.cx;
        // The row's extra space is the gap towards the frame's middle, which is not part of the
        // button.
        nAcross = std::max(nAcross, static_cast<LONG>(pRow->MaxBarThickness(TRUE) - pRow->m_nExtraSpace));
    }
    return size;
}

void CVrxPAutoHideButton::ShowPane(BOOL bShow)
{
    if (m_pToolBar == nullptr || m_pPane == nullptr)
        return;
    const BOOL bPaneShown = m_pPane->IsWindowVisible();
    if (bShow)
    {
        // A pane that is in or sliding in is not started again; one on its way out is turned back.
        if (!bPaneShown || !m_pPane->IsNotSlidingOut())
            m_pPane->StartSlide(TRUE, TRUE);
        m_pToolBar->SetActiveInGroup(TRUE);
        return;
    }
    if (bPaneShown)
        m_pPane->StartSlide(FALSE, TRUE);
    m_pToolBar->SetActiveInGroup(FALSE);
}

void CVrxPAutoHideButton::PaintFace(CDC* pDC, const CRect& rectFace)
{
    CVrxPVisualManager::Instance()->PaintAutoHideButtonFace(pDC, rectFace, this);
}

void CVrxPAutoHideButton::PaintFrame(CDC* pDC, const CRect& rectFace, const CRect& rectBorders)
{
    CVrxPVisualManager::Instance()->PaintAutoHideButtonFrame(pDC, rectFace, rectBorders, this);
}

void CVrxPAutoHideButton::Draw(CDC* pDC)
{
    const CSize size = CalcSize();
    rect.SetRect(0, 0, size.cx, size.cy);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const BOOL bAsTabs = pLook->DrawsAutoHideButtonsAsTabs();
    const BOOL bHorizontal = IsHorizontal();
    const int nGap = !bAsTabs ? iconGap : bHorizontal ? 5 : 7;

    // The rectangle holds four border widths, not a place: none at the top, which suits a top
    // strip, and it is turned for the other sides.
    CRect rectBorders(border, 0, border, border);
    if (m_dwAlignment == CBRS_ALIGN_LEFT)
        CVrxPDockingUtils::RotateRect(rectBorders, -90);
    else if (m_dwAlignment == CBRS_ALIGN_RIGHT)
        CVrxPDockingUtils::RotateRect(rectBorders, 90);
    else if (m_dwAlignment == CBRS_ALIGN_BOTTOM)
        CVrxPDockingUtils::RotateRect(rectBorders, 180);

    const int nLength = bHorizontal ? rect.Width() : rect.Height();
    const int nThickness = bHorizontal ? rect.Height() : rect.Width();
    if (bAsTabs && m_pToolBar != nullptr && !m_pToolBar->firstInGroup)
    {
        // The earlier member's tab shows under this one.
        CRect rectBehind = rect;
        // With a length of 100 and a thickness of 20 the tab behind moves back by 90, so its last
        // 10 pixels lie inside this button. It is painted first, so this button's own face goes
        // over it.
        const int nBack = nLength - nThickness / 2;
        rectBehind.OffsetRect(bHorizontal ? -nBack : 0, bHorizontal ? 0 : -nBack);
        PaintFace(pDC, rectBehind);
        PaintFrame(pDC, rectBehind, rectBorders);
    }
    PaintFace(pDC, rect);
    PaintFrame(pDC, rect, rectBorders);

    CRect rectContent = rect;
    if (!bAsTabs)
        rectContent.DeflateRect(rectBorders.left, rectBorders.top, rectBorders.right, rectBorders.bottom);
    rectContent.DeflateRect(margin, margin);
    if (bAsTabs)
    {
        // Both ends give up two thirds of the content's thickness: 18 across takes 12 from each
        // end.
        const int nEnds = 2 * (bHorizontal ? rectContent.Height() : rectContent.Width()) / 3;
        if (bHorizontal)
            rectContent.DeflateRect(nEnds, 0);
        else
            rectContent.DeflateRect(0, nEnds);
    }

    const HICON hIcon = PaneIcon(m_pPane);
    const CSize icon = IconSize(hIcon);
    if (hIcon != NULL)
    {
        const int x = bHorizontal ? rectContent.left : rectContent.left + (rectContent.Width() - icon.cx) / 2;
        const int y = bHorizontal ? rectContent.top + (rectContent.Height() - icon.cy) / 2 : rectContent.top;
        ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, icon.cx, icon.cy, 0, NULL, DI_NORMAL);
        (bHorizontal ? rectContent.left : rectContent.top) += (bHorizontal ? icon.cx : icon.cy) + nGap;
    }
    else
        (bHorizontal ? rectContent.left : rectContent.top) += 2;

    // A member without an icon keeps its label, though its button was sized
    // without room for it: it shows what fits inside the button.
    CString text;
    m_pPane->GetWindowText(text);
    const BOOL bLabelSized = ShowsLabel();
    if (text.IsEmpty() || (hIcon != NULL && !bLabelSized))
        return;
    const int nSavedDC = pDC->SaveDC();
    // The text is drawn with DT_NOCLIP, so a label that got no room needs this clip to stay inside
    // the button.
    if (!bLabelSized)
        pDC->IntersectClipRect(&rectContent);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pLook->QueryAutoHideButtonTextColor(this));
    pDC->SelectObject(bHorizontal ? &VrxPGlobals().fontRegular : &VrxPGlobals().fontVertical);
    CRect rectText = rectContent;
    (bHorizontal ? rectText.left : rectText.top) += nGap;
    if (bHorizontal)
        pDC->DrawText(text, &rectText, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    else
    {
        // The vertical font writes downwards from the column's right edge.
        const int nFontHeight = VrxPGlobals().verticalTextHeight;
        // Centres the column: with a content width of 20 and a font height of 15, the text starts
        // (20 - 15 + 1) / 2 = 3 pixels left of the right edge.
        rectText.left = rectContent.right - (rectContent.Width() - nFontHeight + 1) / 2;
        // The rectangle is left without height; DT_NOCLIP lets the text run past it.
        rectText.bottom = rectText.top;
        pDC->DrawText(text, &rectText, DT_NOCLIP);
    }
    pDC->RestoreDC(nSavedDC);
}

void CVrxPAutoHideButton::RestorePane(CVrxPDockingControlBar* pDockNextTo)
{
    // Nothing of the button is used after this call, since the button goes when its pane leaves.
    if (m_pPane != nullptr)
        m_pPane->LeaveAutoHide(pDockNextTo);
}
