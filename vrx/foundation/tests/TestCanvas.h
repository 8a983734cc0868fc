/*
 * Painting goes through a memory DC, while reading goes straight to the bits of the DIB section
 * selected into it. Pixel counts and the comparison at a shifted origin both build on that
 * single-pixel read.
 */
#pragma once

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

// A memory DC drawing into a 32-bit top-down DIB section, so tests read the
// pixels straight from memory.
class TestCanvas
{
public:
    TestCanvas(int nWidth, int nHeight, COLORREF background = RGB(255, 255, 255)) : m_nWidth(nWidth), m_nHeight(nHeight)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = nWidth;
        // A negative height stores the top row first, as Pixel expects.
        info.bmiHeader.biHeight = -nHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pBits = nullptr;
        m_bitmap.Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
        m_pBits = static_cast<DWORD*>(pBits);
        m_dc.CreateCompatibleDC(nullptr);
        m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
        Fill(background);
    }
    // Members are destroyed in reverse order, bitmap before DC, and GDI does not delete a bitmap
    // that is still selected.
    ~TestCanvas() { m_dc.SelectObject(m_pOldBitmap); }

    CDC& DC() { return m_dc; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    void Fill(COLORREF color) { m_dc.FillSolidRect(0, 0, m_nWidth, m_nHeight, color); }

    COLORREF Pixel(int x, int y) const
    {
        // GDI may batch drawing calls, so they are flushed before the memory is read.
        GdiFlush();
        const DWORD pixel = m_pBits[y * m_nWidth + x];
        // Memory holds 0x00RRGGBB, COLORREF 0x00BBGGRR: the pixel 0x00FF0000 becomes 0x000000FF,
        // which is red.
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }

    int Count(const RECT& area, COLORREF color) const
    {
        int nCount = 0;
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++)
                nCount += Pixel(x, y) == color;
        return nCount;
    }

    // How many pixels of a painting made with the viewport origin moved by
    // offset differ from the same painting made at origin 0, moved by it.
    template <class Paint>
    static int DifferencesAtMovedOrigin(int nWidth, int nHeight, COLORREF background, CPoint offset, Paint paint)
    {
        TestCanvas plain(nWidth, nHeight, background);
        paint(plain.DC());
        // The larger canvas holds the whole shifted painting, given an offset that is not
        // negative; with (3, 2), pixel (0, 0) is compared with (3, 2).
        TestCanvas moved(nWidth + offset.x, nHeight + offset.y, background);
        moved.DC().SetViewportOrg(offset.x, offset.y);
        paint(moved.DC());
        int nDifferent = 0;
        for (int y = 0; y < nHeight; y++)
            for (int x = 0; x < nWidth; x++)
                nDifferent += plain.Pixel(x, y) != moved.Pixel(x + offset.x, y + offset.y);
        return nDifferent;
    }

private:
    int m_nWidth;
    int m_nHeight;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    DWORD* m_pBits = nullptr;
};
