// Painting the bar and its frame, and keeping the look current when the
// system's colours, fonts or the visual manager change.

#include "toolbars/CVrxPToolBar.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/VrxPButtonList.h"

void CVrxPToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    m_painter.AdjustNonClientRect(&lpncsp->rgrc[0]);
}

LRESULT CVrxPToolBar::OnNcPaintRegion(WPARAM wParam, LPARAM)
{
    m_painter.PaintNonClient(reinterpret_cast<HRGN>(wParam));
    return 0;
}

void CVrxPToolBar::PaintBar(CDC* pDC)
{
    CRect rectUpdate;
    pDC->GetClipBox(&rectUpdate);
    CRect rectClient;
    GetClientRect(&rectClient);
    CVrxPMemoryDC memory(*pDC, this);
    CDC& dc = memory.GetDC();
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if ((GetStyle() & TBSTYLE_TRANSPARENT) == 0 || !m_painter.PaintParentBackground(&dc))
        pLook->PaintBarBackground(&dc, this, rectClient, rectUpdate, FALSE);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), VrxPGlobals().fontRegular.GetSafeHandle());
    dc.SetBkMode(TRANSPARENT);
    const BOOL bHorizontal = IsAlignedHorizontally();
    const PaintLists lists = ChoosePaintLists();
    // Cold images stand for the faded ones.
    const BOOL bFaded = pLook->fadeInactiveImages;
    if (lists.cold != nullptr && lists.cold->GetCount() > 0)
        pLook->fadeInactiveImages = FALSE;
    CRect rectShared;
    int i = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; i++)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        if (pButton->IsSeparator())
        {
            // A separator that ends a row is a line across the gap below it.
            CRect rectFull;
            ButtonFullRect(pButton, &rectFull, bHorizontal);
            if (pButton->visible && !pButton->hiddenForLackOfRoom && !rectFull.IsRectEmpty() &&
                rectShared.IntersectRect(&rectFull, &rectUpdate))
                DrawSeparator(dc, rectFull, bHorizontal && !pButton->wrap);
            continue;
        }
        if (!pButton->visible || pButton->hiddenForLackOfRoom || pButton->rect.IsRectEmpty() ||
            !rectShared.IntersectRect(&pButton->rect, &rectUpdate))
            continue;
        BOOL bFromDisabledList = FALSE;
        CVrxPToolbarImageList* pImages = PaintListFor(lists, i, &bFromDisabledList);
        DrawOneButton(&dc, pButton, pImages, IsButtonHighlighted(i), bFromDisabledList);
    }
    pLook->fadeInactiveImages = bFaded;
    PaintCustomizeMarks(dc);
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
}

BOOL CVrxPToolBar::IsButtonHighlighted(int nIndex) const
{
    if (nIndex < 0 || nIndex != m_nHot || (customizeMode && !m_bLocked))
        return FALSE;
    return m_nPressed < 0 || m_nPressed == nIndex;
}

void CVrxPToolBar::DrawSeparator(CDC& dc, const CRect& rect, BOOL bHorizontal)
{
    // Upright across a row, flat across a column.
    CVrxPVisualManager::Instance()->PaintSeparator(&dc, this, rect, bHorizontal);
}

void CVrxPToolBar::DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pImages,
                                 BOOL bHighlighted, BOOL bFromDisabledList)
{
    if (!pButton->visible || pButton->hiddenForLackOfRoom || !pDC->RectVisible(&pButton->rect))
        return;
    const BOOL bCustomize = customizeMode && !altCustomizing && !m_bLocked;
    pButton->Draw(pDC, pButton->rect, pImages, IsAlignedHorizontally(), bCustomize, bHighlighted, TRUE,
                  !bFromDisabledList);
}

// The buttons paint the whole client area themselves.
BOOL CVrxPToolBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// A locked bar's images are its own; the others follow the default
// image map again.
void CVrxPToolBar::RefreshButtonImages()
{
    if (m_bLocked)
        return;
    for (int i = 0; i < ButtonCount(); i++)
        ButtonAt(i)->RestoreDefaultImage();
    if (m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0)
        RecalcBarLayout();
}

void CVrxPToolBar::RefreshButtonFonts()
{
    for (int i = 0; i < ButtonCount(); i++)
    {
        ButtonAt(i)->ForgetTextExtent();
        ButtonAt(i)->RefreshFonts();
    }
    RecalcBarLayout();
}

// A new menu font changes every bar's button sizes, so the frame places its
// bars again.
void CVrxPToolBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CVrxPControlBar::OnSettingChange(uFlags, lpszSection);
    if (uFlags != SPI_SETNONCLIENTMETRICS)
        return;
    VrxPGlobals().RefreshFonts();
    RecalcBarLayout();
}

// The look's tints are mixed from the system colours; they are mixed again
// before the bar repaints.
void CVrxPToolBar::OnSysColorChange()
{
    CVrxPControlBar::OnSysColorChange();
    VrxPGlobals().RefreshSysColors();
    CVrxPVisualManager::Instance()->ReloadPalette();
    ReloadImageColours();
    CreateMarkPen();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

// In the button-text colour; made again when the system colours change.
void CVrxPToolBar::CreateMarkPen()
{
    m_penMark.DeleteObject();
    m_penMark.CreatePen(PS_SOLID, 1, VrxPGlobals().colorBarText);
}

// A new look may pad buttons differently and colour images anew.
void CVrxPToolBar::UpdateWindowRegion()
{
    RefreshWindowRegion(FALSE);
    if (!m_bLocked && !IsInTabWindow())
        RefreshLayoutNow();
    ReloadImageColours();
}

void CVrxPToolBar::RefreshWindowRegion(BOOL bFrameCurrent)
{
    m_bWindowRegion = CVrxPVisualManager::Instance()->UsesToolbarWindowRegion(this);
    ApplyWindowRegion(bFrameCurrent);
}

// Removing a region that is not there still changes the frame: the window
// is moved once more, for nothing when its frame is current and it is not
// showing (a bar being made, or sized inside a hidden popup).
void CVrxPToolBar::ApplyWindowRegion(BOOL bFrameCurrent)
{
    if (GetSafeHwnd() == NULL)
        return;
    if (!m_bWindowRegion || GetDockSite() == nullptr)
    {
        CRect rectRegion;
        if (!bFrameCurrent || IsWindowVisible() || ::GetWindowRgnBox(m_hWnd, &rectRegion) != ERROR)
            SetWindowRgn(NULL, TRUE);
        return;
    }
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    SetWindowRgn(::CreateRoundRectRgn(0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1, 4, 4), TRUE);
}
