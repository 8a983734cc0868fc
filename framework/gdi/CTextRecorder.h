#pragma once

// Test builds only: while a recorder lives, the texts its thread draws
// through a CDC (DrawText, TextOut, ExtTextOut) are kept with their ink and
// the colours that lay under their glyphs before they were drawn, so that a
// picture test can measure whether each one reads. A shipped build neither
// has the recorder nor pays for it in its text calls.

#include "core/FrameworkApi.h"
#include "strings/CRect.h"
#include "strings/CString.h"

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
    // What lay around the glyphs before the text was drawn (the box of the
    // pixels it changed), or the text's background colour when it is drawn
    // opaque; when it changed none (its ink is its ground, or it stood there
    // already), every pixel of its rectangle.
    std::vector<COLORREF> ground;
};

class FRAMEWORK_API CTextRecorder
{
public:
    CTextRecorder();
    ~CTextRecorder();
    CTextRecorder(const CTextRecorder&) = delete;
    CTextRecorder& operator=(const CTextRecorder&) = delete;

    const std::vector<CDrawnText>& GetTexts() const { return m_texts; }
    void Clear() { m_texts.clear(); }

    // The recorder of the calling thread, or NULL.
    static CTextRecorder* Active();
    void Add(CDrawnText&& text) { m_texts.push_back(std::move(text)); }

private:
    CTextRecorder* m_pOuter;
    std::vector<CDrawnText> m_texts;
};

// The colour most of the pixels have.
FRAMEWORK_API COLORREF MostFrequentColor(const std::vector<COLORREF>& pixels);

// The window as a failure names it: its class, its text.
FRAMEWORK_API CString RecordedWindowName(HWND hWnd);

// One text call of a CDC, read before and after it draws; does nothing
// when no recorder lives.
class FRAMEWORK_API CTextRecording
{
public:
    // rect: where the text may draw, in the DC's logical coordinates.
    CTextRecording(const CDC& dc, LPCTSTR lpszText, int nCount, const CRect& rect, BOOL bOpaque);
    ~CTextRecording();
    CTextRecording(const CTextRecording&) = delete;
    CTextRecording& operator=(const CTextRecording&) = delete;

    // Where TextOut or ExtTextOut at (x, y) puts the text, following the
    // DC's text alignment.
    static CRect TextOutRect(const CDC& dc, int x, int y, LPCTSTR lpszText, int nCount);

    // The window a CPaintDC paints, so that texts drawn in its paint on a
    // memory DC name it.
    static void PaintBegins(HWND hWnd);
    static void PaintEnds();

private:
    CTextRecorder* m_pRecorder;
    HDC m_hDC;
    CRect m_rect;
    CDrawnText m_text;
    std::vector<COLORREF> m_before;
    BOOL m_bOpaque;
};
