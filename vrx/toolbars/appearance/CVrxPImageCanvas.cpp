/*
 * Shows the bitmap as a grid of magnified cells and turns mouse gestures into changes of its
 * pixels. SetBitmap works out the cell size from the client area, and painting and hit testing
 * both rely on it, so the window must have its size by then. A press inside the grid opens a
 * gesture, moves paint with the pencil or drag an inverted outline on the screen, and the release
 * commits shapes, fills and colour picks. One memory DC serves all access to the pixels and holds
 * the bitmap just for the length of a block, which leaves it free for the dialog to select.
 */
#include "toolbars/appearance/CVrxPImageCanvas.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CBitmap.h"
#include "gdi/CBrush.h"
#include "gdi/CClientDC.h"
#include "toolbars/appearance/CVrxPEditButtonImageDialog.h"
#include "toolbars/appearance/VrxPAppearanceResources.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVrxPImageCanvas, CButton)

BEGIN_MESSAGE_MAP(CVrxPImageCanvas, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{
// The cursor of each tool, in tool order.
const UINT toolCursors[CVrxPImageCanvas::toolCount] = {VrxPIdcurEditorPencil,    VrxPIdcurEditorFill,
                                                       VrxPIdcurEditorLine,      VrxPIdcurEditorRectangle,
                                                       VrxPIdcurEditorEllipse,   VrxPIdcurEditorPickColor};

// The bitmap stays selected into the memory DC only for one change.
class SelectedBitmap
{
public:
    // Ties the selection to a scope, so that early returns also give the bitmap back. GDI refuses
    // a bitmap that another device context still holds, and m_pOld is then null.
    SelectedBitmap(CDC& dc, CBitmap* pBitmap) : m_dc(dc), m_pOld(dc.SelectObject(pBitmap)) {}
    ~SelectedBitmap() { m_dc.SelectObject(m_pOld); }
    BOOL IsSelected() const { return m_pOld != nullptr; }

private:
    CDC& m_dc;
    CBitmap* m_pOld;
};

// Returns an ordered copy and leaves the argument alone: (5, 2, 1, 4) becomes (1, 2, 5, 4).
CRect Normalized(const CRect& rect)
{
    CRect normal = rect;
    normal.NormalizeRect();
    return normal;
}
} // namespace

CVrxPImageCanvas::CVrxPImageCanvas()
    : m_color(RGB(0, 0, 0)), m_nImageWidth(0), m_nImageHeight(0), m_pBitmap(nullptr), m_nTool(toolPencil),
      m_cursors(), m_nCellWidth(0), m_nCellHeight(0), m_pOwner(nullptr), m_bBand(FALSE), m_bPressedInGrid(FALSE)
{
    m_pen.CreatePen(PS_SOLID, 1, m_color);
    // A null argument makes the DC compatible with the screen.
    m_memoryDC.CreateCompatibleDC(nullptr);
}

CVrxPImageCanvas::~CVrxPImageCanvas()
{
    // These cursors were loaded without LR_SHARED, so they have to be destroyed here.
    for (HCURSOR hCursor : m_cursors)
        if (hCursor != NULL)
            ::DestroyCursor(hCursor);
}

void CVrxPImageCanvas::PreSubclassWindow()
{
    // Runs when the control is attached to its window. Cursors that are already loaded are kept,
    // and one that fails to load stays NULL, for which OnSetCursor has a fallback.
    for (int i = 0; i < toolCount; i++)
        if (m_cursors[i] == NULL)
            m_cursors[i] = static_cast<HCURSOR>(::LoadImage(AfxFindResourceHandle(MAKEINTRESOURCE(toolCursors[i]),
                                                                                  RT_GROUP_CURSOR),
                                                            MAKEINTRESOURCE(toolCursors[i]), IMAGE_CURSOR, 0, 0,
                                                            LR_DEFAULTSIZE));
    CButton::PreSubclassWindow();
}

void CVrxPImageCanvas::SetBitmap(CBitmap* pBitmap)
{
    m_pBitmap = pBitmap;
    // Cleared first, so an unreadable or empty bitmap leaves no cell size from an earlier one.
    m_nCellWidth = 0;
    m_nCellHeight = 0;
    BITMAP info = {};
    if (pBitmap == nullptr || pBitmap->GetSafeHandle() == NULL || pBitmap->GetBitmap(&info) == 0)
    {
        m_nImageWidth = 0;
        m_nImageHeight = 0;
    }
    else
    {
        m_nImageWidth = info.bmWidth;
        m_nImageHeight = info.bmHeight;
        CRect rectClient;
        if (m_hWnd != NULL)
            GetClientRect(&rectClient);
        if (m_nImageWidth > 0 && m_nImageHeight > 0)
        {
            // The 2 makes room for the frame. A client width of 162 gives a 16-pixel image cells
            // 160 / 16 = 10 wide; at 150 they are 9 wide and 4 pixels stay unused. Width and
            // height are worked out separately, so cells need not be square.
            m_nCellWidth = std::max(0, (rectClient.Width() - 2) / m_nImageWidth);
            m_nCellHeight = std::max(0, (rectClient.Height() - 2) / m_nImageHeight);
        }
    }
    MakeBandPen();
}

void CVrxPImageCanvas::MakeBandPen()
{
    // The old pen goes first because a CPen holds one handle. The new width is the smaller cell
    // side, so cells of 10 by 8 give a band 8 thick, and never less than 1.
    m_bandPen.DeleteObject();
    m_bandPen.CreatePen(PS_SOLID, std::max(1, std::min(m_nCellWidth, m_nCellHeight)), ::GetSysColor(COLOR_BTNTEXT));
}

void CVrxPImageCanvas::SetColor(COLORREF color)
{
    // The pencil and the fill use m_color while shapes use the pen, so the two have to change
    // together.
    m_color = color;
    m_pen.DeleteObject();
    m_pen.CreatePen(PS_SOLID, 1, color);
}

CPoint CVrxPImageCanvas::CellFromPoint(CPoint point) const
{
    // A bitmap too big for the canvas has cells of size 0.
    const int nCellWidth = std::max(1, m_nCellWidth);
    const int nCellHeight = std::max(1, m_nCellHeight);
    // The 1 taken off is the frame. With cells 10 wide, x = 25 gives 24 / 10 = 2, and x = 500 on
    // an image 16 wide is held at 15. The inner max keeps the upper bound at 0 or more for an
    // empty image, as std::clamp requires.
    return CPoint(std::clamp((static_cast<int>(point.x) - 1) / nCellWidth, 0, std::max(0, m_nImageWidth - 1)),
                  std::clamp((static_cast<int>(point.y) - 1) / nCellHeight, 0, std::max(0, m_nImageHeight - 1)));
}

CRect CVrxPImageCanvas::CellToClient(const CRect& rectCells) const
{
    // With cells 10 wide, column 3 maps to 30 + 1 + 5 = 36, its middle. A band pen about one cell
    // thick then covers the cells it runs through.
    return CRect(rectCells.left * m_nCellWidth + 1 + m_nCellWidth / 2,
                 rectCells.top * m_nCellHeight + 1 + m_nCellHeight / 2,
                 rectCells.right * m_nCellWidth + 1 + m_nCellWidth / 2,
                 rectCells.bottom * m_nCellHeight + 1 + m_nCellHeight / 2);
}

CRect CVrxPImageCanvas::GridRect() const
{
    // Right and bottom are exclusive: 16 cells of 10 give 1 to 161.
    return CRect(1, 1, 1 + m_nCellWidth * m_nImageWidth, 1 + m_nCellHeight * m_nImageHeight);
}

void CVrxPImageCanvas::InvalidatePreview()
{
    // The preview is painted by the parent, and the rectangle is in the parent's client
    // coordinates.
    if (CWnd* pParent = GetParent())
        pParent->InvalidateRect(&m_rectPreview);
}

void CVrxPImageCanvas::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rectItem = lpDrawItemStruct->rcItem;
    ::FillRect(pDC->GetSafeHdc(), &rectItem, ::GetSysColorBrush(COLOR_BTNFACE));
    // The same grid as GridRect, but offset from the item rectangle that the draw request
    // supplies.
    CRect rectGrid(rectItem.left + 1, rectItem.top + 1, rectItem.left + 1 + m_nCellWidth * m_nImageWidth,
                   rectItem.top + 1 + m_nCellHeight * m_nImageHeight);
    pDC->Draw3dRect(&rectGrid, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DHILIGHT));
    CPen penGrid(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
    CPen* pOldPen = pDC->SelectObject(&penGrid);
    // Starts at 1 because the outer edges are already drawn by the 3D frame.
    for (int x = 1; x < m_nImageWidth; x++)
    {
        pDC->MoveTo(rectGrid.left + x * m_nCellWidth, rectGrid.top + 1);
        pDC->LineTo(rectGrid.left + x * m_nCellWidth, rectGrid.bottom - 1);
    }
    for (int y = 1; y < m_nImageHeight; y++)
    {
        pDC->MoveTo(rectGrid.left + 1, rectGrid.top + y * m_nCellHeight);
        pDC->LineTo(rectGrid.right - 1, rectGrid.top + y * m_nCellHeight);
    }
    pDC->SelectObject(pOldPen);
    if (m_pBitmap == nullptr)
        return;
    SelectedBitmap selected(m_memoryDC, m_pBitmap);
    for (int x = 0; x < m_nImageWidth; x++)
        for (int y = 0; y < m_nImageHeight; y++)
        {
            const COLORREF pixel = m_memoryDC.GetPixel(x, y);
            // GetPixel fails this way if the bitmap could not be selected. The cell then keeps the
            // background.
            if (pixel == CLR_INVALID)
                continue;
            CRect rectCell(rectGrid.left + x * m_nCellWidth, rectGrid.top + y * m_nCellHeight,
                           rectGrid.left + (x + 1) * m_nCellWidth, rectGrid.top + (y + 1) * m_nCellHeight);
            // Leaves the grid lines standing: a cell 10 wide shows 8 pixels of colour.
            rectCell.DeflateRect(1, 1);
            // Colours are translated on the way to the screen, and PaintCell translates them on
            // the way in, so a stored value can differ from the one displayed.
            pDC->FillSolidRect(&rectCell, CVrxPToolbarImageList::RestoreSysColor(pixel, FALSE));
        }
}

// Takes a client point, not a cell, and relies on CellFromPoint to clamp it. The one cell is
// painted straight to the screen, which spares a full redraw for each mouse move of a pencil
// stroke.
void CVrxPImageCanvas::PaintCell(CPoint point)
{
    const CPoint cell = CellFromPoint(point);
    CRect rectCell(1 + cell.x * m_nCellWidth, 1 + cell.y * m_nCellHeight, 1 + (cell.x + 1) * m_nCellWidth,
                   1 + (cell.y + 1) * m_nCellHeight);
    rectCell.DeflateRect(1, 1);
    CClientDC dc(this);
    dc.FillSolidRect(&rectCell, m_color);
    {
        // The bitmap's pixels take COLORREF order here.
        SelectedBitmap selected(m_memoryDC, m_pBitmap);
        m_memoryDC.SetPixel(cell.x, cell.y, CVrxPToolbarImageList::SubstituteSysColor(m_color, FALSE));
    }
    InvalidatePreview();
}

// Takes a cell, unlike PaintCell, so the caller converts the point.
void CVrxPImageCanvas::FloodFillAt(CPoint cell)
{
    {
        SelectedBitmap selected(m_memoryDC, m_pBitmap);
        CBrush brush(m_color);
        CBrush* pOldBrush = m_memoryDC.SelectObject(&brush);
        // Fills the connected area that has the colour of the start pixel, whatever colours
        // surround it.
        m_memoryDC.ExtFloodFill(cell.x, cell.y, m_memoryDC.GetPixel(cell.x, cell.y), FLOODFILLSURFACE);
        // The brush has to leave the DC before its destructor deletes it.
        m_memoryDC.SelectObject(pOldBrush);
    }
    // A fill can reach any number of cells, so the whole canvas is redrawn.
    RedrawWindow();
    InvalidatePreview();
}

// Pen, brush and drawing mode are the caller's business. The corners are not put in order, so a
// line keeps the direction of the drag.
void CVrxPImageCanvas::DrawBandShape(CDC& dc) const
{
    const CRect rect = CellToClient(m_rectBand);
    switch (m_nTool)
    {
    case toolLine:
        dc.MoveTo(rect.left, rect.top);
        dc.LineTo(rect.right, rect.bottom);
        break;
    case toolRectangle:
        dc.Rectangle(&rect);
        break;
    case toolEllipse:
        dc.Ellipse(&rect);
        break;
    default:
        break;
    }
}

void CVrxPImageCanvas::OnLButtonDown(UINT, CPoint point)
{
    CRect rectInside = GridRect();
    // Leaves out the outermost pixels of the grid: 1 to 161 shrinks to 2 to 160, so presses from 2
    // to 159 count.
    rectInside.DeflateRect(1, 1);
    if (m_pBitmap == nullptr || !rectInside.PtInRect(point))
        return;
    // Fill and colour pick do nothing more on the press and act on the release.
    m_bPressedInGrid = TRUE;
    if (m_nTool == toolPencil)
        PaintCell(point);
    else if (m_nTool == toolLine || m_nTool == toolRectangle || m_nTool == toolEllipse)
    {
        const CPoint cell = CellFromPoint(point);
        // Both corners start on the same cell, which marks a band that has not been drawn yet.
        m_rectBand = CRect(cell, cell);
        m_bBand = TRUE;
    }
    // With the mouse captured, moves and the release still arrive after the pointer has left the
    // canvas.
    SetCapture();
}

void CVrxPImageCanvas::OnMouseMove(UINT nFlags, CPoint point)
{
    if ((nFlags & MK_LBUTTON) == 0 || !m_bPressedInGrid)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    // A drag outside the window goes on along the nearest edge.
    point.x = std::clamp(static_cast<int>(point.x), static_cast<int>(rectClient.left),
                         static_cast<int>(rectClient.right) - 1);
    point.y = std::clamp(static_cast<int>(point.y), static_cast<int>(rectClient.top),
                         static_cast<int>(rectClient.bottom) - 1);
    if (m_nTool == toolPencil)
    {
        PaintCell(point);
        return;
    }
    if (!m_bBand)
        return;
    CClientDC dc(this);
    const CRect rectGrid = GridRect();
    // The thick band pen would otherwise spill over the frame.
    dc.IntersectClipRect(&rectGrid);
    CPen* pOldPen = dc.SelectObject(&m_bandPen);
    HGDIOBJ hOldBrush = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(NULL_BRUSH));
    // R2_NOT inverts the screen, so drawing the same shape twice restores it. The old band must be
    // drawn again before m_rectBand changes: going from column 5 to 6, the first call removes the
    // band to 5 and the second draws the one to 6.
    const int nOldRop = dc.SetROP2(R2_NOT);
    // A band of one cell is not drawn, so there is nothing to remove. The test after the update
    // has to match this one.
    if (m_rectBand.TopLeft() != m_rectBand.BottomRight())
        DrawBandShape(dc);
    const CPoint cell = CellFromPoint(point);
    m_rectBand.right = cell.x;
    m_rectBand.bottom = cell.y;
    if (m_rectBand.TopLeft() != m_rectBand.BottomRight())
        DrawBandShape(dc);
    dc.SetROP2(nOldRop);
    ::SelectObject(dc.GetSafeHdc(), hOldBrush);
    dc.SelectObject(pOldPen);
}

void CVrxPImageCanvas::ApplyShape(CPoint point)
{
    // A click without a drag, or a drag that returned to its start, colours a single cell.
    if (m_rectBand.TopLeft() == m_rectBand.BottomRight())
    {
        PaintCell(point);
        return;
    }
    {
        SelectedBitmap selected(m_memoryDC, m_pBitmap);
        CPen* pOldPen = m_memoryDC.SelectObject(&m_pen);
        // With no brush, rectangles and ellipses are outlines and the pixels inside them are kept.
        HGDIOBJ hOldBrush = ::SelectObject(m_memoryDC.GetSafeHdc(), ::GetStockObject(NULL_BRUSH));
        if (m_nTool == toolLine)
        {
            m_memoryDC.MoveTo(m_rectBand.left, m_rectBand.top);
            m_memoryDC.LineTo(m_rectBand.right, m_rectBand.bottom);
        }
        else
        {
            // Inclusive: the far cell on each axis belongs to the shape.
            CRect rect = Normalized(m_rectBand);
            // GDI leaves out the right and bottom edges, so a band from column 2 to 5 becomes 2 to
            // 6 and reaches column 5.
            if (rect.left != rect.right)
                rect.right++;
            if (rect.top != rect.bottom)
                rect.bottom++;
            if (m_nTool == toolRectangle)
                m_memoryDC.Rectangle(&rect);
            else
                m_memoryDC.Ellipse(&rect);
        }
        ::SelectObject(m_memoryDC.GetSafeHdc(), hOldBrush);
        m_memoryDC.SelectObject(pOldPen);
    }
    // A line leaves out its last pixel.
    if (m_nTool == toolLine)
        PaintCell(point);
    // Shows the new pixels and also wipes the inverted band, which exists just on the screen.
    RedrawWindow();
    InvalidatePreview();
}

void CVrxPImageCanvas::OnLButtonUp(UINT, CPoint point)
{
    // Comes before the early return, so the capture is given up even if no gesture is open.
    if (GetCapture() == this)
        ReleaseCapture();
    if (!m_bPressedInGrid || m_pBitmap == nullptr)
        return;
    m_bPressedInGrid = FALSE;
    switch (m_nTool)
    {
    case toolPencil:
        // The release point may lie outside the canvas; CellFromPoint brings it back to an edge
        // cell.
        PaintCell(point);
        break;
    case toolFill:
        FloodFillAt(CellFromPoint(point));
        break;
    case toolLine:
    case toolRectangle:
    case toolEllipse:
        ApplyShape(point);
        break;
    case toolPickColor:
    {
        const CPoint cell = CellFromPoint(point);
        // The inner block frees the bitmap before the dialog is called back.
        COLORREF color = CLR_INVALID;
        {
            SelectedBitmap selected(m_memoryDC, m_pBitmap);
            color = m_memoryDC.GetPixel(cell.x, cell.y);
        }
        // OnPickColor sets the tool to the pencil. The switch has already chosen its case, so this
        // release paints nothing.
        if (color != CLR_INVALID && m_pOwner != nullptr)
            m_pOwner->OnPickColor(color);
        break;
    }
    default:
        break;
    }
    m_bBand = FALSE;
    m_rectBand.SetRectEmpty();
}

void CVrxPImageCanvas::OnCancelMode()
{
    // Ends the gesture without committing a shape. Cells that the pencil has already painted stay
    // in the bitmap.
    CButton::OnCancelMode();
    if (GetCapture() == this)
        ReleaseCapture();
    m_bPressedInGrid = FALSE;
    m_bBand = FALSE;
    m_rectBand.SetRectEmpty();
}

BOOL CVrxPImageCanvas::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The message carries no position, so the pointer is looked up and converted from screen
    // coordinates.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The range test guards the array index, since SetTool accepts any number. Outside the grid
    // the button's own cursor applies.
    if (GridRect().PtInRect(point) && m_nTool >= 0 && m_nTool < toolCount && m_cursors[m_nTool] != NULL)
    {
        ::SetCursor(m_cursors[m_nTool]);
        // TRUE ends the handling, so the cursor just set is not replaced.
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CVrxPImageCanvas::OnEraseBkgnd(CDC*)
{
    // DrawItem fills the background itself, so skipping the erase avoids flicker.
    return TRUE;
}
