// The 2003 look's chevron: a shaped gradient face that runs from the chevron
// to the toolbar's window edge, drawn in the bar's non-client pass and again
// with the button, and a popup that opens without the joint to it.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/chevron/CCustomizeButton.h"

namespace
{
// Used as a mask on the button's style in PaintChevronEdge; either bit alone is enough for state
// 1.
constexpr UINT kCheckedOrPressed = 0x10000 | 0x20000;

// A chevron the look shapes itself; a rebar draws its own.
CCustomizeButton* ShapedChevronOf(CVrxPToolbarButton* pButton)
{
    CCustomizeButton* pChevron = dynamic_cast<CCustomizeButton*>(pButton);
    // PaintButtonFace and PaintButtonFrame both decide through this test, so a chevron that gets
    // the shaped face also goes without the XP frame.
    return pChevron != nullptr && pChevron->lookShape && !pChevron->inRebar ? pChevron : nullptr;
}

// The toolbar's window rectangle in its client coordinates.
CRect WindowInClient(CVrxPToolBar* pToolBar)
{
    CRect rect;
    pToolBar->GetWindowRect(&rect);
    pToolBar->ScreenToClient(&rect);
    return rect;
}
} // namespace

// Only the last button is looked at, so a chevron anywhere else is not found. An empty bar gives
// null.
CCustomizeButton* CVrxPVisualManager2003::ChevronOf(CVrxPToolBar* pToolBar)
{
    const int nCount = pToolBar->ButtonCount();
    return nCount > 0 ? dynamic_cast<CCustomizeButton*>(pToolBar->ButtonAt(nCount - 1)) : nullptr;
}

void CVrxPVisualManager2003::PaintButtonFace(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    CCustomizeButton* pChevron = ShapedChevronOf(pButton);
    if (pChevron == nullptr || !IsRichColor())
    {
        CVrxPVisualManagerXP::PaintButtonFace(pDC, pButton, rect, nState);
        return;
    }
    // Stands when the chevron has no toolbar or the toolbar has no window yet; the rectangle then
    // stays as passed in.
    BOOL bHorizontal = TRUE;
    if (CVrxPToolBar* pToolBar = pChevron->toolBar; pToolBar != nullptr && pToolBar->GetSafeHwnd() != NULL)
    {
        bHorizontal = pToolBar->IsAlignedHorizontally();
        const CRect rectWindow = WindowInClient(pToolBar);
        // The non-client pass painted the rest of the face out to the window
        // edges; this part meets it.
        if (bHorizontal)
        {
            rect.right = rectWindow.right;
            // PaintChevronEdge sets extraExtent in the non-client pass. A positive value means the
            // face there was taller than the button, so this one grows to the same height.
            if (pChevron->extraExtent.cy > 0)
            {
                rect.top = rectWindow.top;
                rect.bottom = rectWindow.bottom;
            }
        }
        else
        {
            rect.bottom = rectWindow.bottom;
            if (pChevron->extraExtent.cx > 0)
            {
                rect.left = rectWindow.left;
                rect.right = rectWindow.right;
            }
        }
    }
    PaintGradientButtonFace(pDC, rect, bHorizontal, nState, !pChevron->hiddenButtons.empty(),
                            pChevron->customizeCommand > 0);
}

void CVrxPVisualManager2003::PaintButtonFrame(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    if (ShapedChevronOf(pButton) != nullptr && IsRichColor())
        return;
    CVrxPVisualManagerXP::PaintButtonFrame(pDC, pButton, rect, nState);
}

void CVrxPVisualManager2003::PaintMenuFrame(CDC* pDC, CVrxPPopupMenu* pMenu, CRect rect)
{
    // joinMenuToButton is shared state of the manager and is cleared only for the call below. A
    // return added before the last line would leave it off for later menus.
    const BOOL bSavedJoin = joinMenuToButton;
    if (pMenu != nullptr && dynamic_cast<CCustomizeButton*>(pMenu->openingButton) != nullptr)
        joinMenuToButton = FALSE;
    CVrxPVisualManagerXP::PaintMenuFrame(pDC, pMenu, rect);
    joinMenuToButton = bSavedJoin;
}

// rectWindow is in window coordinates; the chevron's rectangle in client ones.
void CVrxPVisualManager2003::PaintChevronEdge(CDC* pDC, CVrxPToolBar* pToolBar, const CRect& rectWindow,
                                              BOOL bHorizontal)
{
    CCustomizeButton* pChevron = ChevronOf(pToolBar);
    CPen* pOldPen = pDC->SelectObject(&toolbarShadowPen);
    if (bHorizontal)
    {
        // Ends the shadow one chevron width before the window's edge, where the face begins. With
        // the chevron from 180 to 192 and the window's right at 200, it ends at 180 + 200 - 192 =
        // 188.
        const int nEnd =
            pChevron != nullptr ? pChevron->rect.left + rectWindow.right - pChevron->rect.right : rectWindow.right;
        pDC->MoveTo(rectWindow.left + 2, rectWindow.bottom - 1);
        pDC->LineTo(nEnd, rectWindow.bottom - 1);
    }
    else
    {
        const int nEnd = pChevron != nullptr ? pChevron->rect.top + rectWindow.bottom - pChevron->rect.bottom - 2
                                             : rectWindow.bottom - 2;
        pDC->MoveTo(rectWindow.right - 1, rectWindow.top + 2);
        pDC->LineTo(rectWindow.right - 1, nEnd);
    }
    // Comes before the early return so that the old pen is back on both paths.
    pDC->SelectObject(pOldPen);
    if (pChevron == nullptr || pChevron->rect.IsRectEmpty() || !pChevron->lookShape || pChevron->inRebar)
        return;
    // The chevron's rectangle in window coordinates.
    CRect rectScreen = pChevron->rect;
    // Goes from client to screen coordinates and then takes off the window's corner, because the
    // non-client DC counts from there.
    pToolBar->ClientToScreen(&rectScreen);
    CRect rectBar;
    pToolBar->GetWindowRect(&rectBar);
    rectScreen.OffsetRect(-rectBar.left, -rectBar.top);
    CRect rectFace = rectWindow;
    if (bHorizontal)
    {
        if ((pToolBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
            rectFace.right = rectWindow.right - (rectScreen.left - rectWindow.left);
        else
            rectFace.left = rectScreen.left;
        // Left for PaintButtonFace to read. A face 26 high over a button 22 high stores 4, which
        // makes the later drawing fill the full height.
        pChevron->extraExtent = CSize(0, rectFace.Height() - pChevron->rect.Height());
    }
    else
    {
        rectFace.top = rectScreen.top;
        pChevron->extraExtent = CSize(rectFace.Width() - pChevron->rect.Width(), 0);
    }
    // ChevronOf returned the last button, so this is the chevron's own index.
    const int nLast = pToolBar->ButtonCount() - 1;
    int nState = 0;
    // Highlighted or open is tested first and so wins over checked or pressed.
    if (pToolBar->IsButtonHighlighted(nLast) || pChevron->IsPopupOpen())
        nState = 2;
    else if ((pChevron->style & kCheckedOrPressed) != 0)
        nState = 1;
    PaintGradientButtonFace(pDC, rectFace, bHorizontal, nState, !pChevron->hiddenButtons.empty(),
                            pChevron->customizeCommand > 0);
}
