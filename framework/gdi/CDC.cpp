/*
 * Wraps a GDI device context in an object that keeps two handles: m_hDC receives the drawing and
 * m_hAttribDC answers questions about settings. Attach makes both the same and enters the object
 * in a handle map for FromHandle; SetOutputDC and SetAttribDC can then split them. Setters such as
 * SetTextColor go through ForBothDCs to keep the two in step, and the matching getters read the
 * attribute handle. Detach empties the object and gives the handle back, while the destructor
 * deletes a DC that is still held. TextOut, ExtTextOut and DrawText also set up a CTextRecording
 * around their output.
 */
#include "gdi/CDC.h"

#include "gdi/CBitmap.h"
#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CHandleMap.h"
#include "gdi/CPalette.h"
#include "gdi/CPen.h"
#include "gdi/CRgn.h"
#include "gdi/CTextRecorder.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {

// Wraps a handle that belongs to someone else. The fields are set directly instead of through
// Attach, so the wrapper is not entered as the handle's permanent object.
CDC* NewTemporaryDC(HDC hDC)
{
    CDC* pDC = new CDC;
    pDC->m_hDC = hDC;
    pDC->m_hAttribDC = hDC;
    return pDC;
}

// The handles are cleared before the delete because the destructor would otherwise call ::DeleteDC
// on a DC that the wrapper does not own.
void ReleaseTemporaryDC(CDC* pDC)
{
    pDC->m_hDC = nullptr;
    pDC->m_hAttribDC = nullptr;
    delete pDC;
}

// The map knows a CDC by its output handle; the attribute handle plays no part.
HDC HandleOf(const CDC* pDC)
{
    return pDC->m_hDC;
}

// The map is built on first use, so it is ready even for a CDC attached during static
// initialisation.
CHandleMap<HDC, CDC>& DCMap()
{
    static CHandleMap<HDC, CDC> map(NewTemporaryDC, ReleaseTemporaryDC, HandleOf);
    return map;
}

// Applies a setter to the output DC (when it is a separate one) and to the
// attribute DC, and returns the attribute DC's answer.
template <class Op>
auto ForBothDCs(const CDC& dc, Op op)
{
    // Skipped when both handles are the same, so that relative setters apply once:
    // OffsetViewportOrg by 10 must move the origin by 10, not 20.
    if (dc.m_hDC != dc.m_hAttribDC && dc.m_hDC != nullptr)
        op(dc.m_hDC);
    // This call comes last, so a variable that op fills by reference ends up with the attribute
    // DC's value. A NULL attribute handle is passed on, and the caller gets GDI's failure value.
    return op(dc.m_hAttribDC);
}

// The region a drag frame of the given thickness covers inside lpRect, in
// device coordinates; empty when there is no frame to draw.
HRGN CreateFrameRegion(HDC hDC, LPCRECT lpRect, SIZE size)
{
    // The caller owns the result and must delete it. It starts as an empty region because
    // CombineRgn needs an existing one as its destination, and because empty is the answer when
    // there is no frame.
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    if (lpRect == nullptr || size.cx <= 0 || size.cy <= 0)
        return hRgn;
    POINT corners[2] = {{lpRect->left, lpRect->top}, {lpRect->right, lpRect->bottom}};
    ::LPtoDP(hDC, corners, 2);
    CRect outer(corners[0], corners[1]);
    // A mapping mode whose y axis points up swaps top and bottom in the conversion, and the
    // deflating and the test for emptiness need them in order.
    outer.NormalizeRect();
    CRect inner(outer);
    // The thickness is in device units. An outer rectangle from (10,10) to (110,60) with a size of
    // 3 by 3 gives an inner one from (13,13) to (107,57), and the frame is the ring between them.
    inner.DeflateRect(size.cx, size.cy);
    HRGN hOuter = ::CreateRectRgnIndirect(&outer);
    // A frame too thick to leave a hole becomes the whole outer rectangle, as with 4 by 4 pixels
    // and a thickness of 2.
    if (inner.IsRectEmpty())
    {
        ::CombineRgn(hRgn, hOuter, nullptr, RGN_COPY);
    }
    else
    {
        HRGN hInner = ::CreateRectRgnIndirect(&inner);
        ::CombineRgn(hRgn, hOuter, hInner, RGN_DIFF);
        ::DeleteObject(hInner);
    }
    ::DeleteObject(hOuter);
    return hRgn;
}

// Inverts the pixels of hRgn (device coordinates) with the brush's pattern,
// within whatever clipping the caller had set.
void InvertRegion(HDC hDC, HRGN hRgn, HBRUSH hBrush)
{
    // The saved state brings back the caller's clipping at the end and also takes hBrush out of
    // the DC again, so that it can be deleted later.
    int nSaved = ::SaveDC(hDC);
    if (::ExtSelectClipRgn(hDC, hRgn, RGN_AND) != NULLREGION)
    {
        // The region came in device coordinates, but GetClipBox answers in logical ones, which
        // PatBlt expects. The box may be larger than the region; the clipping protects the pixels
        // in between.
        RECT box;
        ::GetClipBox(hDC, &box);
        ::SelectObject(hDC, hBrush);
        ::PatBlt(hDC, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
    }
    ::RestoreDC(hDC, nSaved);
}

// Every other pixel set, in a checkered pattern.
class HalftoneBrush : public CBrush
{
public:
    HalftoneBrush()
    {
        WORD pattern[8];
        // Even rows hold the bits 01010101 and odd rows 10101010, so neighbours differ across and
        // down. Each row is a WORD because CreateBitmap wants rows padded to 16 bits, though only
        // 8 pixels of each are used.
        for (int i = 0; i < 8; i++)
            pattern[i] = static_cast<WORD>((i & 1) != 0 ? 0xAAAA : 0x5555);
        HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, pattern);
        // The brush keeps its own copy of the pattern, so the bitmap can go straight away.
        Attach(::CreatePatternBrush(hBitmap));
        ::DeleteObject(hBitmap);
    }
};

} // namespace

CDC::CDC()
    : m_hDC(nullptr), m_hAttribDC(nullptr), m_bPrinting(FALSE)
{
}

// Deletes the output DC only; a separate attribute DC is left to whoever set it. Detach runs
// before ::DeleteDC, so the map has dropped the handle by the time it becomes invalid.
CDC::~CDC()
{
    if (m_hDC != nullptr)
        ::DeleteDC(Detach());
}

// A NULL object answers NULL, so methods that take an optional CDC can pass the result straight to
// GDI.
HDC CDC::GetSafeHdc() const
{
    // Read through a volatile copy: the compiler may not assume it non-null.
    const CDC* volatile self = this;
    return self == nullptr ? nullptr : self->m_hDC;
}

// A handle without an attached CDC gets a temporary wrapper, which must not be kept past
// DeleteTempMap.
CDC* CDC::FromHandle(HDC hDC)
{
    return DCMap().FromHandle(hDC);
}

void CDC::DeleteTempMap()
{
    DCMap().DeleteTemporary();
}

// NULL is refused with nothing changed, which lets the Create methods pass their GDI result
// straight in and return the answer. The object should be empty beforehand, since a handle it
// already holds is overwritten here, not deleted.
BOOL CDC::Attach(HDC hDC)
{
    if (hDC == nullptr)
        return FALSE;
    m_hDC = hDC;
    DCMap().SetPermanent(hDC, this);
    SetAttribDC(hDC);
    return TRUE;
}

HDC CDC::Detach()
{
    // Copied first, because ReleaseOutputDC clears the field that has to be returned.
    HDC hDC = m_hDC;
    if (hDC != nullptr)
        DCMap().RemovePermanent(hDC, this);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

// Changes the field alone: the handle map is not updated and the previous handle is not deleted.
// The same goes for the three methods that follow.
void CDC::SetAttribDC(HDC hDC)
{
    m_hAttribDC = hDC;
}

// From here on the destructor and DeleteDC act on this handle, so a borrowed one must be released
// with ReleaseOutputDC first.
void CDC::SetOutputDC(HDC hDC)
{
    m_hDC = hDC;
}

void CDC::ReleaseAttribDC()
{
    m_hAttribDC = nullptr;
}

void CDC::ReleaseOutputDC()
{
    m_hDC = nullptr;
}

// The initialisation data is read as a DEVMODE; NULL selects the driver's default settings.
BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                   const void* lpInitData)
{
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput,
                             static_cast<const DEVMODE*>(lpInitData)));
}

// An information context answers questions about the device but cannot be drawn on.
BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                   const void* lpInitData)
{
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput,
                             static_cast<const DEVMODE*>(lpInitData)));
}

// A NULL source makes a memory DC that matches the screen. A new memory DC holds a 1 by 1
// monochrome bitmap, so a real one has to be selected before drawing.
BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    return Attach(::CreateCompatibleDC(pDC->GetSafeHdc()));
}

// An empty object returns FALSE, so a second call does no harm to a handle already deleted.
BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    return ::DeleteDC(Detach());
}

// Returns the state's number when one handle serves both purposes and -1 when a separate output DC
// was saved too. The result is meant to be passed to RestoreDC unchanged.
int CDC::SaveDC()
{
    int nSaved = 0;
    if (m_hAttribDC != nullptr)
        nSaved = ::SaveDC(m_hAttribDC);
    // The two handles number their states apart: restore by position then.
    if (m_hDC != m_hAttribDC && m_hDC != nullptr && ::SaveDC(m_hDC) != 0)
        nSaved = -1;
    return nSaved;
}

// A value of -1 means the latest saved state of each handle. If the attribute DC saved its state
// as number 3 and the output DC as number 1, each goes back to its own.
BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL bResult = TRUE;
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        bResult = ::RestoreDC(m_hDC, nSavedDC);
    // The GDI call stands left of the &&, so the attribute DC is restored even when the output DC
    // failed.
    if (m_hAttribDC != nullptr)
        bResult = ::RestoreDC(m_hAttribDC, nSavedDC) && bResult;
    return bResult;
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return ::GetDeviceCaps(m_hAttribDC, nIndex);
}

UINT CDC::SetBoundsRect(LPCRECT lpRectBounds, UINT flags)
{
    return ::SetBoundsRect(m_hDC, lpRectBounds, flags);
}

UINT CDC::GetBoundsRect(LPRECT lpRectBounds, UINT flags)
{
    return ::GetBoundsRect(m_hDC, lpRectBounds, flags);
}

// Success is judged by the returned handle, which is NULL on failure.
BOOL CDC::ResetDC(const DEVMODE* lpDevMode)
{
    return ::ResetDC(m_hAttribDC, lpDevMode) != nullptr;
}

DWORD CDC::GetLayout() const
{
    return ::GetLayout(m_hDC);
}

DWORD CDC::SetLayout(DWORD dwLayout)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetLayout(h, dwLayout); });
}

CPoint CDC::GetBrushOrg() const
{
    POINT point;
    ::GetBrushOrgEx(m_hDC, &point);
    return point;
}

// The origin anchors the pattern of a brush, which matters only where pixels are painted, so the
// output DC alone is told.
CPoint CDC::SetBrushOrg(int x, int y)
{
    POINT point;
    ::SetBrushOrgEx(m_hDC, x, y, &point);
    return point;
}

CPoint CDC::SetBrushOrg(POINT point)
{
    return SetBrushOrg(point.x, point.y);
}

// Selecting into both handles keeps text measurements, taken from the attribute DC, in line with
// what the output DC draws. The result is the attribute DC's previous object, to be selected back
// before the new one is deleted.
HGDIOBJ CDC::SelectGdiObject(HGDIOBJ hObject)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SelectObject(h, hObject); });
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    // Stock objects belong to the system, so the one selected here need not be deleted.
    return CGdiObject::FromHandle(SelectGdiObject(::GetStockObject(nIndex)));
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return CPen::FromHandle(static_cast<HPEN>(SelectGdiObject(pPen->GetSafeHandle())));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(SelectGdiObject(pBrush->GetSafeHandle())));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return CFont::FromHandle(static_cast<HFONT>(SelectGdiObject(pFont->GetSafeHandle())));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    // A bitmap can be selected into one DC only: the output one.
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, pBitmap->GetSafeHandle())));
}

// Unlike the other overloads, this returns the kind of the resulting clip region and not the
// previous object. There is nothing to select back, because GDI works with a copy of the region.
int CDC::SelectObject(CRgn* pRgn)
{
    return SelectClipRgn(pRgn);
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(SelectGdiObject(pObject->GetSafeHandle()));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    return SelectGdiObject(hObject);
}

CPen* CDC::GetCurrentPen() const
{
    return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hAttribDC, OBJ_PEN)));
}

CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hAttribDC, OBJ_BRUSH)));
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hAttribDC, OBJ_FONT)));
}

// Reads the output DC, since that is where SelectObject puts bitmaps.
CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

CPalette* CDC::GetCurrentPalette() const
{
    return CPalette::FromHandle(static_cast<HPALETTE>(::GetCurrentObject(m_hAttribDC, OBJ_PAL)));
}

// The palette goes into the output DC alone, and takes effect there once RealizePalette is called.
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    HPALETTE hPalette = static_cast<HPALETTE>(pPalette->GetSafeHandle());
    return CPalette::FromHandle(::SelectPalette(m_hDC, hPalette, bForceBackground));
}

UINT CDC::RealizePalette()
{
    return ::RealizePalette(m_hDC);
}

// The answer depends on the attribute DC's device, which may have fewer colours than the output
// one.
COLORREF CDC::GetNearestColor(COLORREF crColor) const
{
    return ::GetNearestColor(m_hAttribDC, crColor);
}

COLORREF CDC::GetBkColor() const
{
    return ::GetBkColor(m_hAttribDC);
}

int CDC::GetBkMode() const
{
    return ::GetBkMode(m_hAttribDC);
}

int CDC::GetPolyFillMode() const
{
    return ::GetPolyFillMode(m_hAttribDC);
}

int CDC::GetROP2() const
{
    return ::GetROP2(m_hAttribDC);
}

int CDC::GetStretchBltMode() const
{
    return ::GetStretchBltMode(m_hAttribDC);
}

COLORREF CDC::GetTextColor() const
{
    return ::GetTextColor(m_hAttribDC);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetBkColor(h, crColor); });
}

int CDC::SetBkMode(int nBkMode)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetBkMode(h, nBkMode); });
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetPolyFillMode(h, nPolyFillMode); });
}

int CDC::SetROP2(int nDrawMode)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetROP2(h, nDrawMode); });
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetStretchBltMode(h, nStretchMode); });
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetTextColor(h, crColor); });
}

int CDC::GetMapMode() const
{
    return ::GetMapMode(m_hAttribDC);
}

CPoint CDC::GetViewportOrg() const
{
    POINT point;
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return point;
}

// Set the mode before the extents: outside MM_ISOTROPIC and MM_ANISOTROPIC, GDI ignores calls that
// set window or viewport extents.
int CDC::SetMapMode(int nMapMode)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetMapMode(h, nMapMode); });
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    // Zeroed so that a failed call returns (0,0). With separate handles both calls write here, and
    // the attribute DC's previous origin is what remains.
    POINT point = {};
    ForBothDCs(*this, [&](HDC h) { return ::SetViewportOrgEx(h, x, y, &point); });
    return point;
}

CPoint CDC::SetViewportOrg(POINT point)
{
    return SetViewportOrg(point.x, point.y);
}

// The offset is in device units, whereas OffsetWindowOrg takes logical ones.
CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT point = {};
    ForBothDCs(*this, [&](HDC h) { return ::OffsetViewportOrgEx(h, nWidth, nHeight, &point); });
    return point;
}

CSize CDC::GetViewportExt() const
{
    SIZE size;
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}

// In MM_ISOTROPIC the window extent must be set before this one, because GDI adjusts the viewport
// to keep both axes at the same scale.
CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE size = {};
    ForBothDCs(*this, [&](HDC h) { return ::SetViewportExtEx(h, cx, cy, &size); });
    return size;
}

CSize CDC::SetViewportExt(SIZE size)
{
    return SetViewportExt(size.cx, size.cy);
}

// Each extent is multiplied by its numerator and then divided by its denominator: a width of 200
// with 3 and 2 becomes 300. The previous extent is returned, not the new one.
CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE size = {};
    ForBothDCs(*this, [&](HDC h) { return ::ScaleViewportExtEx(h, xNum, xDenom, yNum, yDenom, &size); });
    return size;
}

CPoint CDC::GetWindowOrg() const
{
    POINT point;
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return point;
}

// Names the logical point that falls on the viewport origin. In MM_TEXT a window origin of (0,100)
// shows logical y 100 at device y 0, which scrolls the content up.
CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT point = {};
    ForBothDCs(*this, [&](HDC h) { return ::SetWindowOrgEx(h, x, y, &point); });
    return point;
}

CPoint CDC::SetWindowOrg(POINT point)
{
    return SetWindowOrg(point.x, point.y);
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    POINT point = {};
    ForBothDCs(*this, [&](HDC h) { return ::OffsetWindowOrgEx(h, nWidth, nHeight, &point); });
    return point;
}

CSize CDC::GetWindowExt() const
{
    SIZE size;
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE size = {};
    ForBothDCs(*this, [&](HDC h) { return ::SetWindowExtEx(h, cx, cy, &size); });
    return size;
}

CSize CDC::SetWindowExt(SIZE size)
{
    return SetWindowExt(size.cx, size.cy);
}

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE size = {};
    ForBothDCs(*this, [&](HDC h) { return ::ScaleWindowExtEx(h, xNum, xDenom, yNum, yDenom, &size); });
    return size;
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    ::DPtoLP(m_hAttribDC, lpPoints, nCount);
}

// A RECT is laid out as two points, top left and bottom right, and is converted as such. If the
// mapping flips an axis, the result is not put back in order.
void CDC::DPtoLP(LPRECT lpRect) const
{
    ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::DPtoLP(LPSIZE lpSize) const
{
    // Sizes keep their sign: only the scale of the mapping applies.
    CSize sizeWinExt = GetWindowExt();
    CSize sizeVpExt = GetViewportExt();
    // With a window extent of 100 and a viewport extent of 200, 50 device units become 50 * 100 /
    // 200 = 25 logical ones. An extent of -200 gives the same, as only its magnitude counts.
    // MulDiv rounds and keeps the product in 64 bits.
    lpSize->cx = ::MulDiv(lpSize->cx, std::abs(sizeWinExt.cx), std::abs(sizeVpExt.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, std::abs(sizeWinExt.cy), std::abs(sizeVpExt.cy));
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    ::LPtoDP(m_hAttribDC, lpPoints, nCount);
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    CSize sizeWinExt = GetWindowExt();
    CSize sizeVpExt = GetViewportExt();
    // The inverse of the other conversion: with the same extents, 25 logical units become 25 * 200
    // / 100 = 50 device units. Rounding can keep a round trip from being exact.
    lpSize->cx = ::MulDiv(lpSize->cx, std::abs(sizeVpExt.cx), std::abs(sizeWinExt.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, std::abs(sizeVpExt.cy), std::abs(sizeWinExt.cy));
}

// GDI takes this region in logical coordinates, whereas SelectClipRgn takes one in device
// coordinates.
BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    return ::FillRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()),
                     static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    return ::FrameRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()),
                      static_cast<HBRUSH>(pBrush->GetSafeHandle()), nWidth, nHeight);
}

BOOL CDC::InvertRgn(CRgn* pRgn)
{
    return ::InvertRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()));
}

BOOL CDC::PaintRgn(CRgn* pRgn)
{
    return ::PaintRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()));
}

// The clipping queries ask the output DC, because that is where drawing gets cut off. The box
// comes back in logical coordinates.
int CDC::GetClipBox(LPRECT lpRect) const
{
    return ::GetClipBox(m_hDC, lpRect);
}

BOOL CDC::PtVisible(int x, int y) const
{
    return ::PtVisible(m_hDC, x, y);
}

BOOL CDC::PtVisible(POINT point) const
{
    return PtVisible(point.x, point.y);
}

BOOL CDC::RectVisible(LPCRECT lpRect) const
{
    return ::RectVisible(m_hDC, lpRect);
}

// A NULL region handle removes the clipping set earlier. GDI copies the region, so the caller
// still owns its own and may change or delete it.
int CDC::SelectClipRgn(CRgn* pRgn)
{
    HRGN hRgn = static_cast<HRGN>(pRgn->GetSafeHandle());
    return ForBothDCs(*this, [&](HDC h) { return ::SelectClipRgn(h, hRgn); });
}

// The mode says how the region combines with the present clipping, for instance RGN_AND to narrow
// it. A NULL region is accepted only with RGN_COPY.
int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    HRGN hRgn = static_cast<HRGN>(pRgn->GetSafeHandle());
    return ForBothDCs(*this, [&](HDC h) { return ::ExtSelectClipRgn(h, hRgn, nMode); });
}

// Takes logical coordinates and returns the kind of clip region that results, as IntersectClipRect
// does.
int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    return ForBothDCs(*this, [&](HDC h) { return ::ExcludeClipRect(h, x1, y1, x2, y2); });
}

int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    return ForBothDCs(*this, [&](HDC h) { return ::IntersectClipRect(h, x1, y1, x2, y2); });
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::OffsetClipRgn(int x, int y)
{
    return ForBothDCs(*this, [&](HDC h) { return ::OffsetClipRgn(h, x, y); });
}

int CDC::OffsetClipRgn(SIZE size)
{
    return OffsetClipRgn(size.cx, size.cy);
}

CPoint CDC::GetCurrentPosition() const
{
    POINT point;
    ::GetCurrentPositionEx(m_hAttribDC, &point);
    return point;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT point = {};
    ForBothDCs(*this, [&](HDC h) { return ::MoveToEx(h, x, y, &point); });
    return point;
}

CPoint CDC::MoveTo(POINT point)
{
    return MoveTo(point.x, point.y);
}

// Draws on the output DC only, yet moves both positions. GetCurrentPosition reads the attribute
// DC, so after LineTo(50, 20) it can answer (50,20) even with separate handles.
BOOL CDC::LineTo(int x, int y)
{
    // The attribute DC keeps the current position too.
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, x, y, nullptr);
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::LineTo(POINT point)
{
    return LineTo(point.x, point.y);
}

// The first four values bound the ellipse. The last two points only give directions from its
// centre, so they need not lie on the curve. Chord and Pie read their arguments the same way.
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return Arc(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
               ptEnd.x, ptEnd.y);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    return ::Polyline(m_hDC, lpPoints, nCount);
}

// The counts split one array of points into separate lines: counts of 3 and 2 draw the first three
// points as one line and the next two as another, with nCount being 2.
BOOL CDC::PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount)
{
    return ::PolyPolyline(m_hDC, lpPoints, lpPolyPoints, nCount);
}

// The first curve takes four points and each further one three more, starting where the last
// ended, so two curves need 7 points.
BOOL CDC::PolyBezier(const POINT* lpPoints, int nCount)
{
    return ::PolyBezier(m_hDC, lpPoints, nCount);
}

// The right and bottom edges are left out: a rectangle from 0 to 10 fills pixels 0 to 9 when a
// unit is a pixel.
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    ::FrameRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}

void CDC::InvertRect(LPCRECT lpRect)
{
    ::InvertRect(m_hDC, lpRect);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    return ::DrawIcon(m_hDC, x, y, hIcon);
}

BOOL CDC::DrawIcon(POINT point, HICON hIcon)
{
    return DrawIcon(point.x, point.y, hIcon);
}

// The image type is added here, so callers pass only the state flags, such as DSS_DISABLED. The
// brush matters only with DSS_MONO.
BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush)
{
    return ::DrawState(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hBitmap), 0, pt.x, pt.y,
                       size.cx, size.cy, nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, static_cast<HBITMAP>(pBitmap->GetSafeHandle()), nFlags,
                     static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush)
{
    return ::DrawState(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hIcon), 0, pt.x, pt.y,
                       size.cx, size.cy, nFlags | DST_ICON);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, hIcon, nFlags, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}

// A length of 0 makes Windows measure the text itself, which then has to end in a null. With
// bPrefixText an ampersand underlines the next character.
BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText,
                    int nTextLen, HBRUSH hBrush)
{
    return ::DrawState(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(lpszText),
                       static_cast<WPARAM>(nTextLen), pt.x, pt.y, size.cx, size.cy,
                       nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText,
                    int nTextLen, CBrush* pBrush)
{
    return DrawState(pt, size, lpszText, nFlags, bPrefixText, nTextLen,
                     static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}

// The callback draws the image itself, and lData reaches it unchanged.
BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags,
                    HBRUSH hBrush)
{
    return ::DrawState(m_hDC, hBrush, lpDrawProc, lData, 0, pt.x, pt.y, size.cx, size.cy,
                       nFlags | DST_COMPLEX);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

// Drawn by XOR, so a second call with the same rectangle removes it.
void CDC::DrawFocusRect(LPCRECT lpRect)
{
    ::DrawFocusRect(m_hDC, lpRect);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    return ::Ellipse(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    return ::Polygon(m_hDC, lpPoints, nCount);
}

// The counts divide the points as in PolyPolyline, but each polygon is closed automatically and
// needs at least two points.
BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount)
{
    return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    return ::Rectangle(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// The last two values are the width and height of the ellipse that rounds the corners, not a
// position.
BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point)
{
    return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

// A raster operation that uses no source, such as BLACKNESS, can do without a source DC.
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}

// The mask is a monochrome bitmap that chooses between two raster operations packed into dwRop:
// the foreground one where its bit is 1, the background one where it is 0.
BOOL CDC::MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                  CBitmap& maskBitmap, int xMask, int yMask, DWORD dwRop)
{
    return ::MaskBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                     static_cast<HBITMAP>(maskBitmap.GetSafeHandle()), xMask, yMask, dwRop);
}

// A point outside the clip region gives CLR_INVALID.
COLORREF CDC::GetPixel(int x, int y) const
{
    return ::GetPixel(m_hDC, x, y);
}

COLORREF CDC::GetPixel(POINT point) const
{
    return GetPixel(point.x, point.y);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    return ::SetPixel(m_hDC, x, y, crColor);
}

COLORREF CDC::SetPixel(POINT point, COLORREF crColor)
{
    return SetPixel(point.x, point.y, crColor);
}

// Reports only success, whereas SetPixel returns the colour really set, which may be an
// approximation.
BOOL CDC::SetPixelV(int x, int y, COLORREF crColor)
{
    return ::SetPixelV(m_hDC, x, y, crColor);
}

BOOL CDC::SetPixelV(POINT point, COLORREF crColor)
{
    return SetPixelV(point.x, point.y, crColor);
}

BOOL CDC::FloodFill(int x, int y, COLORREF crColor)
{
    return ::FloodFill(m_hDC, x, y, crColor);
}

// The fill type decides what the colour means: a border at which to stop, or the surface to be
// replaced. FloodFill has only the border meaning.
BOOL CDC::ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType)
{
    return ::ExtFloodFill(m_hDC, x, y, crColor, nFillType);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    // A local object, so it is constructed before the text goes out and destroyed after ::TextOut
    // has returned, on every path.
    CTextRecording recording(*this, x, y, lpszString, nCount, FALSE);
    return ::TextOut(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    // The string's stored length is passed, so the text is not cut at an embedded null.
    return TextOut(x, y, str, str.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     LPINT lpDxWidths)
{
    // The recording is also told whether the call fills the rectangle behind the text.
    CTextRecording recording(*this, x, y, lpszString, static_cast<int>(nCount), (nOptions & ETO_OPAQUE) != 0);
    return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
{
    return ExtTextOut(x, y, nOptions, lpRect, str, static_cast<UINT>(str.GetLength()), lpDxWidths);
}

CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                         LPINT lpnTabStopPositions, int nTabOrigin)
{
    // GDI packs the extent into one number, the height in the high word and the width in the low
    // word: 0x00100040 means 64 wide and 16 high.
    return CSize(static_cast<DWORD>(::TabbedTextOut(m_hDC, x, y, lpszString, nCount, nTabPositions,
                                                    lpnTabStopPositions, nTabOrigin)));
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    // Set up before the call because DrawText can change the rectangle, as it does with
    // DT_CALCRECT.
    CTextRecording recording(*this, lpszString, nCount, lpRect, nFormat);
    return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}

// Measures with the attribute DC's font, so it answers for the device whose settings are being
// followed. Zero is returned if the call fails.
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = {};
    ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(str, str.GetLength());
}

// Measures with the output DC instead, which gives another result than GetTextExtent only when the
// two handles differ.
CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = {};
    ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetOutputTextExtent(const CString& str) const
{
    return GetOutputTextExtent(str, str.GetLength());
}

CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions,
                               LPINT lpnTabStopPositions) const
{
    return CSize(::GetTabbedTextExtent(m_hAttribDC, lpszString, nCount, nTabPositions,
                                       lpnTabStopPositions));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return ::GetTextMetrics(m_hAttribDC, lpMetrics);
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return ::GetTextMetrics(m_hDC, lpMetrics);
}

int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const
{
    return ::GetTextFace(m_hAttribDC, nCount, lpszFacename);
}

int CDC::GetTextFace(CString& rString) const
{
    // GDI writes into the string's own buffer, and LF_FACESIZE counts the terminating null as
    // well.
    int nResult = ::GetTextFace(m_hAttribDC, LF_FACESIZE, rString.GetBuffer(LF_FACESIZE));
    // Sets the string's length from the null that GDI wrote; until then it must not be used as a
    // string.
    rString.ReleaseBuffer();
    return nResult;
}

UINT CDC::GetTextAlign() const
{
    return ::GetTextAlign(m_hAttribDC);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetTextAlign(h, nFlags); });
}

int CDC::GetTextCharacterExtra() const
{
    return ::GetTextCharacterExtra(m_hAttribDC);
}

int CDC::SetTextCharacterExtra(int nCharExtra)
{
    return ForBothDCs(*this, [&](HDC h) { return ::SetTextCharacterExtra(h, nCharExtra); });
}

// The buffer needs one entry for each character, both ends included: 'A' to 'Z' takes 26.
BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
{
    return ::GetCharWidth(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
}

// With a NULL buffer the result is the size needed; GDI_ERROR means failure.
DWORD CDC::GetFontData(DWORD dwTable, DWORD dwOffset, LPVOID lpData, DWORD cbData) const
{
    return ::GetFontData(m_hAttribDC, dwTable, dwOffset, lpData, cbData);
}

// The region and rectangle arguments receive the area uncovered by the scroll, which the caller
// has to repaint.
BOOL CDC::ScrollDC(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* pRgnUpdate,
                   LPRECT lpRectUpdate)
{
    return ::ScrollDC(m_hDC, dx, dy, lpRectScroll, lpRectClip,
                      static_cast<HRGN>(pRgnUpdate->GetSafeHandle()), lpRectUpdate);
}

// Drawing calls between this and EndPath are collected and not shown. FillPath, StrokePath and
// SelectClipPath then need the finished path and use it up.
BOOL CDC::BeginPath()
{
    return ::BeginPath(m_hDC);
}

BOOL CDC::EndPath()
{
    return ::EndPath(m_hDC);
}

BOOL CDC::AbortPath()
{
    return ::AbortPath(m_hDC);
}

BOOL CDC::CloseFigure()
{
    return ::CloseFigure(m_hDC);
}

BOOL CDC::FillPath()
{
    return ::FillPath(m_hDC);
}

BOOL CDC::StrokePath()
{
    return ::StrokePath(m_hDC);
}

// Filling and stroking in one step is needed because FillPath followed by StrokePath would find
// the path already gone.
BOOL CDC::StrokeAndFillPath()
{
    return ::StrokeAndFillPath(m_hDC);
}

BOOL CDC::SelectClipPath(int nMode)
{
    return ::SelectClipPath(m_hDC, nMode);
}

// Pages must lie between this and EndDoc, each inside its own StartPage and EndPage. A result of 0
// or less means failure.
int CDC::StartDoc(LPDOCINFO lpDocInfo)
{
    return ::StartDoc(m_hDC, lpDocInfo);
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO docInfo = {};
    // Windows checks the structure by its size. The fields left at zero send the job to the DC's
    // own device, not to a file.
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = lpszDocName;
    return StartDoc(&docInfo);
}

int CDC::StartPage()
{
    return ::StartPage(m_hDC);
}

int CDC::EndPage()
{
    return ::EndPage(m_hDC);
}

int CDC::EndDoc()
{
    return ::EndDoc(m_hDC);
}

// Ends the job and drops what has not been printed, so it takes the place of EndDoc.
int CDC::AbortDoc()
{
    return ::AbortDoc(m_hDC);
}

// The callback has to be set before StartDoc to be in force for the job.
int CDC::SetAbortProc(ABORTPROC lpfn)
{
    return ::SetAbortProc(m_hDC, lpfn);
}

// An opaque text call with no characters paints just the rectangle in the background colour, so no
// brush has to be made. The output DC keeps clr as its background colour afterwards.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    CRect rect(x, y, x + cx, y + cy);
    // Negative sizes are allowed: x = 10 with cx = -4 gives 10 to 6, which is turned into 6 to 10.
    rect.NormalizeRect();
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, clrTopLeft, clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The four strips do not overlap. At (0,0) with size 10 by 5, the top covers x 0 to 8 and the
    // left side y 0 to 3, which leaves the top right and bottom left corner pixels to the second
    // colour.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
{
    return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
}

// Moves a drag frame by removing the old one and drawing the new one. Both are done by XOR, so
// painting the same pixels with the same pattern again restores them. The caller must pass the
// last rectangle, size and brush exactly as drawn. A NULL last rectangle only draws, and a NULL
// new rectangle only erases.
void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast,
                       CBrush* pBrush, CBrush* pBrushLast)
{
    HBRUSH hBrush = static_cast<HBRUSH>((pBrush != nullptr ? pBrush : GetHalftoneBrush())->GetSafeHandle());
    // Without a brush for the old frame, the new frame's brush is assumed to have drawn it.
    HBRUSH hBrushLast = pBrushLast != nullptr ? static_cast<HBRUSH>(pBrushLast->GetSafeHandle()) : hBrush;

    HRGN hRgnNew = CreateFrameRegion(m_hDC, lpRect, size);
    HRGN hRgnLast = CreateFrameRegion(m_hDC, lpRectLast, sizeLast);
    if (hBrush == hBrushLast)
    {
        // Where the old and the new frame overlap, inverting twice would
        // leave the pixels alone: invert only where they differ.
        HRGN hRgnUpdate = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(hRgnUpdate, hRgnLast, hRgnNew, RGN_XOR);
        // If a frame 2 pixels thick moves right by 1, most of its top and bottom edges stay
        // covered and are left untouched, which also avoids flicker there.
        InvertRegion(m_hDC, hRgnUpdate, hBrush);
        ::DeleteObject(hRgnUpdate);
    }
    else
    {
        // With different brushes the overlap cannot be skipped: the old pattern has to come off
        // and the new one go on, so both regions are inverted in full.
        InvertRegion(m_hDC, hRgnLast, hBrushLast);
        InvertRegion(m_hDC, hRgnNew, hBrush);
    }
    ::DeleteObject(hRgnLast);
    ::DeleteObject(hRgnNew);
}

// The brush is made on the first call and shared by all callers until the program ends, so nobody
// may delete it or attach another handle to it.
CBrush* CDC::GetHalftoneBrush()
{
    static HalftoneBrush halftone;
    return &halftone;
}
