#pragma once

// The image editor's zoomed grid: one cell per pixel of the edited bitmap,
// painted with the current tool and colour. Shapes are dragged as a rubber
// band and drawn into the bitmap when the button comes up; the parent's
// preview rectangle is invalidated after every change.

#include "controls/CButton.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "strings/CRect.h"

class CBitmap;
class CVrxPEditButtonImageDialog;

class CVrxPImageCanvas : public CButton
{
    DECLARE_DYNAMIC(CVrxPImageCanvas)
public:
    enum Tool
    {
        toolPencil = 0,
        toolFill = 1,
        toolLine = 2,
        toolRectangle = 3,
        toolEllipse = 4,
        toolPickColor = 5,
        toolCount = 6
    };

    CVrxPImageCanvas();
    ~CVrxPImageCanvas() override;

    void SetBitmap(CBitmap* pBitmap);
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }
    void SetTool(int nTool) { m_nTool = nTool; }
    int GetTool() const { return m_nTool; }
    void SetOwner(CVrxPEditButtonImageDialog* pOwner) { m_pOwner = pOwner; }
    void SetPreviewRect(const CRect& rect) { m_rectPreview = rect; }
    CSize GetCellSize() const { return CSize(m_nCellWidth, m_nCellHeight); }
    // The cell under a client point, clamped to the image.
    CPoint CellFromPoint(CPoint point) const;
    // The cell rectangle's corners become the centres of their cells.
    CRect CellToClient(const CRect& rectCells) const;
    // The grid inside its one-pixel frame, in client coordinates.
    CRect GridRect() const;
    // Tells whether a drag is drawing a shape.
    BOOL HasBand() const { return m_bBand; }

protected:
    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void PaintCell(CPoint point);
    void FloodFillAt(CPoint cell);
    void DrawBandShape(CDC& dc) const;
    void ApplyShape(CPoint point);
    void InvalidatePreview();
    void MakeBandPen();

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    CRect m_rectPreview;
    COLORREF m_color;
    int m_nImageWidth;
    int m_nImageHeight;
    CBitmap* m_pBitmap;
    int m_nTool;
    HCURSOR m_cursors[toolCount];
    int m_nCellWidth;
    int m_nCellHeight;
    CVrxPEditButtonImageDialog* m_pOwner;
    CPen m_pen;
    CPen m_bandPen;
    // Start cell at left/top, current cell at right/bottom.
    CRect m_rectBand;
    // Set only by a press inside the grid, so that a drag begun elsewhere
    // draws nothing.
    BOOL m_bBand;
    BOOL m_bPressedInGrid;
    CDC m_memoryDC;
};
