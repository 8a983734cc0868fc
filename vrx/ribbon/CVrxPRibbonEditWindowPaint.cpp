// The ribbon edit's box painted by the current look: frame and background
// from the look, then the text and the selection over it.

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CPaintDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonEditWindow.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

// Paints in two layers into a memory DC: the look draws the frame and background and may change
// the three colours, then PaintText uses those colours for the text.
void CVrxPRibbonEditWindow::OnPaint()
{
    CPaintDC dc(this);
    CVrxPMemoryDC memory(dc, this);
    CDC& dcPaint = memory.GetDC();
    CVrxPRibbonBar* pBar = m_edit.FindRibbonBar();
    const BOOL bGlass = m_edit.IsQuickAccess() && pBar != nullptr && pBar->DrawsQuickAccessOnGlass();
    // The glass flag is a global that PaintText reads too, so it stays raised until both layers
    // are done and then gets its earlier value back.
    const int nSavedGlass = VrxPAlphaDrawing;
    if (bGlass)
        VrxPAlphaDrawing = TRUE;

    CVrxPGlobals& globals = VrxPGlobals();
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bDisabled = m_edit.DisabledFlag();
    // An open popup or the keyboard focus keeps the box looking highlighted after the mouse has
    // gone.
    const BOOL bHighlighted = m_edit.HighlightedFlag() || m_edit.PopupOpenFlag() || m_edit.OwnsKeyboardFocus();
    CVrxPRibbonPanel* pPanel = m_edit.FindContainingPanel();
    const BOOL bPanelFlag = pPanel != nullptr && pPanel->IsHot();
    COLORREF colorText = bDisabled ? globals.colorGrayText : globals.colorButtonText;
    COLORREF colorSelection = globals.colorSelection;
    COLORREF colorSelectedText = globals.colorSelectionText;
    CVrxPVisualManager::Instance()->PaintRibbonEdit(&dcPaint, &m_edit, rectClient, bHighlighted, bPanelFlag,
                                                    bDisabled, &colorText, &colorSelection, &colorSelectedText);
    PaintText(dcPaint, rectClient, colorText, colorSelection, colorSelectedText);
    VrxPAlphaDrawing = nSavedGlass;
}

void CVrxPRibbonEditWindow::PaintText(CDC& dc, const CRect& rectClient, COLORREF colorText,
                                      COLORREF colorSelection, COLORREF colorSelectionText)
{
    CString strText;
    GetWindowText(strText);
    if (strText.IsEmpty())
        return;
    CFont* pOldFont = nullptr;
    if (CVrxPRibbonBar* pBar = m_edit.FindRibbonBar())
        pOldFont = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(pBar->SendMessage(WM_GETFONT))));
    dc.IntersectClipRect(rectClient);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colorText);
    // Ampersands show as typed because of DT_NOPREFIX. DT_NOCLIP leaves the cutting to the clip
    // rectangle set above.
    const UINT nFormat = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
    // The control's own position of the first character carries the scrolling: with x = -20 the
    // text starts left of the box and its beginning is clipped away.
    const CPoint pointFirst = PosFromChar(0);
    CRect rectText(pointFirst.x, pointFirst.y, rectClient.right, rectClient.bottom);
    dc.DrawText(strText, rectText, nFormat);

    long nStart = 0;
    long nEnd = 0;
    GetSel(nStart, nEnd);
    // A rich edit can count its closing paragraph mark as selected. With "abc" wholly selected the
    // end may be 4, which is cut to 3 here.
    nEnd = std::min(nEnd, static_cast<long>(strText.GetLength()));
    if (nEnd > nStart)
    {
        const CString strSelected = strText.Mid(nStart, nEnd - nStart);
        const CPoint pointStart = PosFromChar(static_cast<UINT>(nStart));
        const CSize sizeSelected = dc.GetTextExtent(strSelected);
        CRect rectSelected(pointStart, sizeSelected);
        if (VrxPAlphaDrawing)
        {
            // On glass the selection is marked by a frame one pixel taller at top and bottom,
            // instead of by an opaque text background.
            CRect rectBack = rectSelected;
            rectBack.InflateRect(0, 1);
            CVrxPPainter(dc).StrokeRect(rectBack, colorSelection);
        }
        else
        {
            dc.SetBkMode(OPAQUE);
            dc.SetBkColor(colorSelection);
        }
        dc.SetTextColor(colorSelectionText);
        // The selected part is drawn a second time over the full text, at the place the control
        // gives for its first character.
        dc.DrawText(strSelected, rectSelected, nFormat);
    }
    if (pOldFont != nullptr)
        dc.SelectObject(pOldFont);
}
