// The base look's share of a data grid and of frame windows.

#include "themes/CVrxPVisualManager.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "panes/CVrxPGridCtrl.h"

namespace
{
// Paints the parts of a data grid and answers its colour queries, while the frame window methods
// at the end decline their work. Three helpers choose between bar and button colours and test for
// whole-row selection; they accept a null grid, and the painting methods go through them for that
// reason. Several painting methods fill a rectangle and return the text colour that goes with the
// fill, with -1 meaning that no colour was chosen. The brushes come from the shared VrxPGlobals
// and must not be deleted or altered by a caller.
CBrush* FaceBrush(CVrxPGridCtrl* pGrid)
{
    CVrxPGlobals& globals = VrxPGlobals();
    return pGrid != nullptr && pGrid->useBarColors ? &globals.brushBarFace : &globals.brushFace;
}

COLORREF ShadeOf(CVrxPGridCtrl* pGrid)
{
    CVrxPGlobals& globals = VrxPGlobals();
    return pGrid != nullptr && pGrid->useBarColors ? globals.colorBarShade : globals.colorShade;
}

BOOL WholeSelection(CVrxPGridCtrl* pGrid)
{
    return pGrid != nullptr && pGrid->highlightWholeSelection;
}
} // namespace

void CVrxPVisualManager::PaintGridBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
}

void CVrxPVisualManager::PaintGridExpandBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF colorFrame)
{
    PaintPlusMinusBox(pDC, rect, bExpanded, colorFrame);
}

void CVrxPVisualManager::PaintGridHeaderBackground(CVrxPGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushFace);
}

BOOL CVrxPVisualManager::PaintGridHeaderItem(CVrxPGridCtrl*, CDC* pDC, CRect rect, BOOL)
{
    pDC->Draw3dRect(&rect, VrxPGlobals().colorLightEdge, VrxPGlobals().colorDarkShade);
    return TRUE;
}

// The text colour returned is the one QueryGridGroupTextColor answers, so the two have to be
// changed together.
COLORREF CVrxPVisualManager::PaintGridGroupBackground(CDC* pDC, CRect rect)
{
    CBrush brush(VrxPGlobals().colorShade);
    pDC->FillRect(&rect, &brush);
    return VrxPGlobals().colorBarText;
}

COLORREF CVrxPVisualManager::QueryGridGroupTextColor(CVrxPGridCtrl*)
{
    return VrxPGlobals().colorBarText;
}

void CVrxPVisualManager::PaintGridSelectAllArea(CVrxPGridCtrl*, CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushFace);
    pDC->Draw3dRect(&rect, globals.colorWindow, globals.colorButtonText);
    // The second frame is one pixel shorter at the right and bottom, so the dark outer line there
    // survives. For a 20 by 20 area the dark line stays in column and row 19, and the shade falls
    // in column and row 18.
    rect.right--;
    rect.bottom--;
    pDC->Draw3dRect(&rect, globals.colorWindow, globals.colorShade);
}

COLORREF CVrxPVisualManager::QueryGridLeftOffsetColor(CVrxPGridCtrl* pGrid)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // With 256 colours or fewer a scaled colour may not be available, so the unscaled shade is
    // used.
    if (globals.bitsPerPixel <= 8)
        return ShadeOf(pGrid);
    const COLORREF colorFace = pGrid != nullptr && pGrid->useBarColors ? globals.colorBarFace : globals.colorFace;
    return CVrxPPainter::ScaleColor(colorFace, 94);
}

COLORREF CVrxPVisualManager::QueryGridGroupLineColor(CVrxPGridCtrl* pGrid)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // A null grid and a grid whose customBackColor is -1 both end up with the window colour.
    COLORREF color = pGrid != nullptr ? pGrid->customBackColor : static_cast<COLORREF>(-1);
    if (color == static_cast<COLORREF>(-1))
        color = globals.colorWindow;
    return globals.bitsPerPixel > 8 ? CVrxPPainter::ScaleColorChannels(color, 0.97, 0.97, 0.97) : color;
}

void CVrxPVisualManager::PaintGridRowArea(CVrxPGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
}

void CVrxPVisualManager::PaintGridGroupUnderline(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // The fill may change the DC's background colour, which text drawn later would pick up, so the
    // old one is put back.
    const COLORREF colorOld = pDC->GetBkColor();
    pDC->FillSolidRect(&rect, ShadeOf(pGrid));
    pDC->SetBkColor(colorOld);
}

COLORREF CVrxPVisualManager::PaintGridRowHeader(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, WholeSelection(pGrid) ? &globals.brushSelection : FaceBrush(pGrid));
    // Greyed header text outranks selection: a selected row's header gets the shade colour too.
    if (pGrid != nullptr && pGrid->greyedHeaderText)
        return ShadeOf(pGrid);
    // Without whole-row selection the header keeps its face fill, so the link colour is what marks
    // the selected row.
    if (bSelected)
        return WholeSelection(pGrid) ? globals.colorSelectionText : globals.colorLink;
    return globals.colorWindowText;
}

// The cases are tried in order of rank: editing, then selection, then the item's own colour. An
// item that meets none of them is not painted, and what lies under it stays.
COLORREF CVrxPVisualManager::PaintGridItemBackground(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                     BOOL bEditing, BOOL bColored)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (bEditing)
    {
        pDC->FillRect(&rect, &globals.brushWindow);
        return static_cast<COLORREF>(-1);
    }
    if (bSelected)
    {
        if (WholeSelection(pGrid))
        {
            pDC->FillRect(&rect, &globals.brushSelection);
            return globals.colorSelectionText;
        }
        pDC->FillRect(&rect, FaceBrush(pGrid));
        return globals.colorButtonText;
    }
    // The temporary brush is needed only for this fill and is released at the end of the block.
    if (bColored && pGrid != nullptr)
    {
        CBrush brush(pGrid->customItemColor);
        pDC->FillRect(&rect, &brush);
    }
    return static_cast<COLORREF>(-1);
}

COLORREF CVrxPVisualManager::QueryGridLineColor()
{
    return VrxPGlobals().colorLight;
}

COLORREF CVrxPVisualManager::PaintGridSelectionBackground(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                          BOOL bSelected, BOOL bHighlighted)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // An unselected item is never filled here; highlighting only changes the colour returned.
    if (!bSelected)
        return bHighlighted ? globals.colorSelection : static_cast<COLORREF>(-1);
    if (WholeSelection(pGrid))
    {
        pDC->FillRect(&rect, &globals.brushSelection);
        return globals.colorSelectionText;
    }
    pDC->FillRect(&rect, FaceBrush(pGrid));
    return globals.colorSelection;
}

BOOL CVrxPVisualManager::OwnsFrameNonClient()
{
    return FALSE;
}

// Only a frame whose ribbon bar replaces its caption gets rounded top
// corners; the library's frames carry no ribbon bar yet.
void CVrxPVisualManager::OnFrameActivateApp(CWnd*, BOOL)
{
}

// FALSE reports that nothing was painted, in line with OwnsFrameNonClient, HandleFrameNcActivate
// and the empty button size below. A look that draws its own frame has to change these answers
// together.
BOOL CVrxPVisualManager::PaintFrameNonClient(CWnd*, CObList*, int, int, int, int)
{
    return FALSE;
}

BOOL CVrxPVisualManager::HandleFrameNcActivate(CWnd*, BOOL)
{
    return FALSE;
}

CSize CVrxPVisualManager::QueryFrameCaptionButtonSize(BOOL)
{
    return CSize(0, 0);
}
