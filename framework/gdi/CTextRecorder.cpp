/*
 * Measures the colours of text drawn through a CDC. A CTextRecording built before the drawing
 * works out where the text may fall and copies those pixels, and its destructor, run after the
 * drawing, reads them again to find the ground, then adds the text to the recorder. Recorders form
 * a stack per thread through m_pOuter, and the stack of painted windows, also per thread, names
 * the window when the target is a memory DC. A recording that cannot be read back clears its
 * m_pRecorder, which turns its destructor into a no-op.
 */
#include "gdi/CTextRecorder.h"

#include "gdi/CDC.h"
#include "windows/CWnd.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <tuple>
#include <utility>

namespace {

// Recorders alive in the process: while there is none, a text call looks
// no further.
std::atomic<int> g_nRecorders{0};
// The innermost recorder of this thread; the outer ones hang from its m_pOuter.
thread_local CTextRecorder* t_pRecorder = nullptr;
// The windows being painted, innermost last; paints nest no deeper than a
// few windows.
const int kPaintDepth = 16;
thread_local HWND t_painted[kPaintDepth];
thread_local int t_nPainted = 0;

// Only what a display DC draws at one pixel a unit can be read back
// pixel for pixel.
BOOL CanReadBack(HDC hDC)
{
    XFORM xform;
    // Moving the origin is allowed, since BitBlt takes the same logical coordinates as the text;
    // scaling, rotation and shear are not.
    return ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY && ::GetMapMode(hDC) == MM_TEXT &&
           (::GetGraphicsMode(hDC) == GM_COMPATIBLE ||
            (::GetWorldTransform(hDC, &xform) && xform.eM11 == 1.0f && xform.eM22 == 1.0f &&
             xform.eM12 == 0.0f && xform.eM21 == 0.0f));
}

// The pixels of the rectangle row by row from the top, or an empty vector when a GDI call fails.
std::vector<COLORREF> ReadPixels(HDC hDC, const CRect& rect)
{
    std::vector<COLORREF> pixels;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = rect.Width();
    // A negative height makes the rows run top down, so that index y * width + x is the pixel (x,
    // y).
    info.bmiHeader.biHeight = -rect.Height();
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows have no padding.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hBitmap == nullptr)
        return pixels;
    HDC hMemDC = ::CreateCompatibleDC(hDC);
    HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
    if (::BitBlt(hMemDC, 0, 0, rect.Width(), rect.Height(), hDC, rect.left, rect.top, SRCCOPY))
    {
        ::GdiFlush();
        const DWORD* pPixel = static_cast<const DWORD*>(pBits);
        const size_t nPixels = static_cast<size_t>(rect.Width()) * static_cast<size_t>(rect.Height());
        pixels.reserve(nPixels);
        // A DIB pixel holds red in its high colour byte, a COLORREF in its low one: 0x00FF0000
        // becomes 0x000000FF.
        for (size_t i = 0; i < nPixels; i++)
            pixels.push_back(RGB((pPixel[i] >> 16) & 0xFF, (pPixel[i] >> 8) & 0xFF, pPixel[i] & 0xFF));
    }
    ::SelectObject(hMemDC, hOld);
    ::DeleteDC(hMemDC);
    ::DeleteObject(hBitmap);
    return pixels;
}

} // namespace

COLORREF MostFrequentColor(const std::vector<COLORREF>& pixels)
{
    std::map<COLORREF, size_t> counts;
    for (COLORREF color : pixels)
        ++counts[color];
    COLORREF most = 0;
    size_t nMost = 0;
    // The map runs in ascending order and only a higher count wins, so a tie goes to the lowest
    // value; no pixels give 0.
    for (const auto& entry : counts)
        if (entry.second > nMost)
        {
            most = entry.first;
            nMost = entry.second;
        }
    return most;
}

CString RecordedWindowName(HWND hWnd)
{
    if (hWnd == nullptr)
        return "no window";
    CString name;
    // Only a window with a permanent CWnd has a C++ class to name; others give their window class.
    const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != nullptr)
        name = pWnd->GetRuntimeClass()->m_lpszClassName;
    else
    {
        TCHAR szClass[64] = "";
        ::GetClassName(hWnd, szClass, 64);
        name = szClass;
    }
    TCHAR szText[64] = "";
    ::GetWindowText(hWnd, szText, 64);
    return name + " \"" + szText + "\"";
}

const size_t CTextRecorder::kMaxTexts;

bool operator<(const CDrawnText& a, const CDrawnText& b)
{
    // The set takes two texts as one when neither is less, so a field left out here would merge
    // texts that differ in it.
    return std::make_tuple(std::cref(a.text), a.hWnd, a.rect.left, a.rect.top, a.rect.right, a.rect.bottom, a.ink,
                           a.ground) < std::make_tuple(std::cref(b.text), b.hWnd, b.rect.left, b.rect.top,
                                                       b.rect.right, b.rect.bottom, b.ink, b.ground);
}

CTextRecorder::CTextRecorder() : m_pOuter(t_pRecorder), m_texts(), m_nDropped(0)
{
    // Recorders must end in reverse order on the thread that made them, or the outer one is not
    // put back correctly.
    t_pRecorder = this;
    ++g_nRecorders;
}

CTextRecorder::~CTextRecorder()
{
    --g_nRecorders;
    t_pRecorder = m_pOuter;
}

CTextRecorder* CTextRecorder::Active()
{
    // Relaxed order is enough: the pointer belongs to the thread, which sees its own increments.
    return g_nRecorders.load(std::memory_order_relaxed) == 0 ? nullptr : t_pRecorder;
}

void CTextRecorder::Clear()
{
    m_texts.clear();
    m_nDropped = 0;
}

void CTextRecorder::Add(CDrawnText&& text)
{
    // When the set is full, a text it already holds does not count as dropped.
    if (m_texts.size() < kMaxTexts)
        m_texts.insert(std::move(text));
    else if (m_texts.find(text) == m_texts.end())
        m_nDropped++;
}

CTextRecording::CTextRecording(const CDC& dc, int x, int y, LPCTSTR lpszText, int nCount, BOOL bOpaque)
    : m_pRecorder(CTextRecorder::Active()), m_hDC(dc.m_hDC), m_rect(), m_text(), m_before(), m_bOpaque(bOpaque)
{
    if (m_pRecorder != nullptr)
        Begin(lpszText, nCount, TextOutRect(dc, x, y, lpszText, nCount));
}

CTextRecording::CTextRecording(const CDC& dc, LPCTSTR lpszText, int nCount, LPCRECT lpRect, UINT nFormat)
    : m_pRecorder(CTextRecorder::Active()), m_hDC(dc.m_hDC), m_rect(), m_text(), m_before(), m_bOpaque(FALSE)
{
    if (m_pRecorder == nullptr)
        return;
    CRect rect;
    // DT_CALCRECT only measures; the rectangle stays empty and Begin gives up.
    if (lpRect != nullptr && !(nFormat & DT_CALCRECT))
    {
        rect = *lpRect;
        // Unclipped, a line may run past its rectangle on either side.
        if (nFormat & DT_NOCLIP)
            rect.InflateRect(TextOutRect(dc, 0, 0, lpszText, nCount).Width(), 0);
    }
    Begin(lpszText, nCount, rect);
}

void CTextRecording::Begin(LPCTSTR lpszText, int nCount, const CRect& rect)
{
    if (m_hDC == nullptr || lpszText == nullptr || nCount == 0 || !CanReadBack(m_hDC))
    {
        m_pRecorder = nullptr;
        return;
    }
    m_text.text = nCount < 0 ? CString(lpszText) : CString(lpszText, nCount);
    CRect clip;
    if (CString(m_text.text).Trim().IsEmpty() || ::GetClipBox(m_hDC, &clip) == ERROR ||
        !m_rect.IntersectRect(&rect, &clip))
    {
        m_pRecorder = nullptr;
        return;
    }
    m_text.rect = m_rect;
    m_text.hWnd = ::WindowFromDC(m_hDC);
    // Paints nested past the array fall back to its last slot: at depth 17 it reads index 15.
    if (m_text.hWnd == nullptr && t_nPainted > 0)
        m_text.hWnd = t_painted[std::min(t_nPainted, kPaintDepth) - 1];
    m_text.ink = ::GetNearestColor(m_hDC, ::GetTextColor(m_hDC));
    m_bOpaque = m_bOpaque || ::GetBkMode(m_hDC) == OPAQUE;
    m_before = ReadPixels(m_hDC, m_rect);
}

CTextRecording::~CTextRecording()
{
    if (m_pRecorder == nullptr || m_before.empty())
        return;
    if (m_bOpaque)
        m_text.ground = ::GetNearestColor(m_hDC, ::GetBkColor(m_hDC));
    else
    {
        // Around the glyphs: the box of the pixels the text changed. Not only
        // the changed pixels themselves, which an embossed text's earlier
        // pass has already coloured.
        const std::vector<COLORREF> after = ReadPixels(m_hDC, m_rect);
        const int nWidth = m_rect.Width();
        // Starts inside out, so it stays empty until a pixel differs; a first change at (3, 2)
        // makes it (3, 2, 4, 3).
        CRect glyphs(nWidth, m_rect.Height(), -1, -1);
        for (size_t i = 0; i < after.size() && i < m_before.size(); i++)
            if (after[i] != m_before[i])
            {
                const int x = static_cast<int>(i % static_cast<size_t>(nWidth));
                const int y = static_cast<int>(i / static_cast<size_t>(nWidth));
                glyphs.SetRect(std::min<int>(glyphs.left, x), std::min<int>(glyphs.top, y), std::max<int>(glyphs.right, x + 1),
                               std::max<int>(glyphs.bottom, y + 1));
            }
        std::vector<COLORREF> ground;
        if (glyphs.IsRectEmpty())
            ground = std::move(m_before);
        else
            for (int y = glyphs.top; y < glyphs.bottom; y++)
                for (int x = glyphs.left; x < glyphs.right; x++)
                    ground.push_back(m_before[static_cast<size_t>(y * nWidth + x)]);
        m_text.ground = MostFrequentColor(ground);
    }
    m_pRecorder->Add(std::move(m_text));
}

CRect CTextRecording::TextOutRect(const CDC& dc, int x, int y, LPCTSTR lpszText, int nCount)
{
    SIZE size = {};
    TEXTMETRIC tm = {};
    if (lpszText == nullptr || !::GetTextExtentPoint32(dc.m_hAttribDC, lpszText, nCount, &size) ||
        !::GetTextMetrics(dc.m_hAttribDC, &tm))
        return CRect();
    // TA_CENTER and TA_BASELINE contain the bits of TA_RIGHT and TA_BOTTOM, so the whole masks are
    // tested first. A width of 40 centred at 100 gives 80 to 120.
    const UINT nAlign = ::GetTextAlign(dc.m_hDC);
    if (nAlign & TA_UPDATECP)
    {
        POINT current = {};
        ::GetCurrentPositionEx(dc.m_hDC, &current);
        x = current.x;
        y = current.y;
    }
    CRect rect(x, y, x + size.cx, y + size.cy);
    if ((nAlign & TA_CENTER) == TA_CENTER)
        rect.OffsetRect(-size.cx / 2, 0);
    else if (nAlign & TA_RIGHT)
        rect.OffsetRect(-size.cx, 0);
    if ((nAlign & TA_BASELINE) == TA_BASELINE)
        rect.OffsetRect(0, -tm.tmAscent);
    else if (nAlign & TA_BOTTOM)
        rect.OffsetRect(0, -size.cy);
    // Italic and overhanging glyphs reach past the advance.
    rect.InflateRect(tm.tmOverhang + tm.tmAveCharWidth / 2, 0);
    return rect;
}

void CTextRecording::PaintBegins(HWND hWnd)
{
    // The depth counts on when the array is full, so that PaintEnds stays paired.
    if (t_nPainted < kPaintDepth)
        t_painted[t_nPainted] = hWnd;
    t_nPainted++;
}

void CTextRecording::PaintEnds()
{
    if (t_nPainted > 0)
        t_nPainted--;
}
