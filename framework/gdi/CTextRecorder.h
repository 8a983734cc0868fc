#pragma once

// While a recorder lives, the texts its thread draws through a CDC
// (DrawText, TextOut, ExtTextOut) are kept with their ink and the colour
// that lay under their glyphs before they were drawn, so that a picture
// test can measure whether each one reads. With no recorder alive, a text
// call makes no call of its own besides the drawing.

#include "core/FrameworkApi.h"
#include "strings/CRect.h"
#include "strings/CString.h"

#include <set>
#include <vector>

class CDC;

struct CDrawnText
{
    CString text;
    // Where the text may have drawn, in the target's coordinates.
    CRect rect;
    // The window drawn on, or the one being painted when the target is a
    // memory DC; NULL when there is neither.
    HWND hWnd = nullptr;
    COLORREF ink = 0;
    // The colour most of what lay around the glyphs before the text was
    // drawn has (the box of the pixels it changed), or the text's
    // background colour when it is drawn opaque; when it changed none (its
    // ink is its ground, or it stood there already), that of its rectangle.
    COLORREF ground = 0;
};

FRAMEWORK_API bool operator<(const CDrawnText& a, const CDrawnText& b);

class FRAMEWORK_API CTextRecorder
{
public:
    // A text drawn again as it was is kept once, and so many distinct
    // texts at most: an armed program that repaints for hours keeps no
    // more than what it showed.
    static const size_t kMaxTexts = 4096;

    CTextRecorder();
    ~CTextRecorder();
    CTextRecorder(const CTextRecorder&) = delete;
    CTextRecorder& operator=(const CTextRecorder&) = delete;

    const std::set<CDrawnText>& GetTexts() const { return m_texts; }
    // The distinct texts drawn past kMaxTexts, which it did not keep.
    size_t GetDropped() const { return m_nDropped; }
    void Clear();

    // The recorder of the calling thread, or NULL.
    static CTextRecorder* Active();
    void Add(CDrawnText&& text);

private:
    CTextRecorder* m_pOuter;
    std::set<CDrawnText> m_texts;
    size_t m_nDropped;
};

// The colour most of the pixels have.
FRAMEWORK_API COLORREF MostFrequentColor(const std::vector<COLORREF>& pixels);

// The window as a failure names it: its class, its text.
FRAMEWORK_API CString RecordedWindowName(HWND hWnd);

// One text call of a CDC, read before and after it draws when a recorder
// lives; otherwise it reads nothing.
class FRAMEWORK_API CTextRecording
{
public:
    // TextOut or ExtTextOut at (x, y).
    CTextRecording(const CDC& dc, int x, int y, LPCTSTR lpszText, int nCount, BOOL bOpaque);
    // DrawText in the rectangle with the format.
    CTextRecording(const CDC& dc, LPCTSTR lpszText, int nCount, LPCRECT lpRect, UINT nFormat);
    ~CTextRecording();
    CTextRecording(const CTextRecording&) = delete;
    CTextRecording& operator=(const CTextRecording&) = delete;

    // The window a CPaintDC paints, so that texts drawn in its paint on a
    // memory DC name it.
    static void PaintBegins(HWND hWnd);
    static void PaintEnds();

private:
    // rect: where the text may draw, in the DC's logical coordinates.
    void Begin(LPCTSTR lpszText, int nCount, const CRect& rect);
    // Where TextOut or ExtTextOut at (x, y) puts the text, following the
    // DC's text alignment.
    static CRect TextOutRect(const CDC& dc, int x, int y, LPCTSTR lpszText, int nCount);

    CTextRecorder* m_pRecorder;
    HDC m_hDC;
    CRect m_rect;
    CDrawnText m_text;
    std::vector<COLORREF> m_before;
    BOOL m_bOpaque;
};
