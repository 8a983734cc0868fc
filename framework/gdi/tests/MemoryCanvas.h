/*
 * Gives tests a drawing surface whose pixels can be read without GetPixel. The constructor selects
 * a DIB section into a memory DC and fills it with the background. Tests draw through dc(), and
 * Pixel and CountPixels then read the bitmap's memory.
 */
#pragma once

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// A memory DC drawing into a 32-bit top-down DIB section, so tests can read
// the pixels straight from memory.
class MemoryCanvas
{
public:
    MemoryCanvas(int width, int height, COLORREF background = RGB(255, 255, 255))
        : m_width(width), m_height(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // The negative height puts the top row first in memory, so y can index rows directly.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        // Four bytes a pixel leave no padding between rows, so a row is exactly width DWORDs.
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pBits = nullptr;
        m_bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
        m_pBits = static_cast<DWORD*>(pBits);
        m_dc.CreateCompatibleDC(nullptr);
        m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, background);
    }

    ~MemoryCanvas()
    {
        // m_bitmap is destroyed before m_dc, so it has to be deselected here to be deletable.
        m_dc.SelectObject(m_pOldBitmap);
    }

    CDC& dc() { return m_dc; }
    CBitmap& bitmap() { return m_bitmap; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The pixel as a COLORREF, read from the DIB's memory.
    COLORREF Pixel(int x, int y) const
    {
        ::GdiFlush();
        // GDI may batch drawing, hence the flush before the read. Coordinates are not checked and
        // must lie inside the canvas. Red is stored as 0x00FF0000, while its COLORREF is
        // 0x000000FF, so the bytes are swapped.
        DWORD bgra = m_pBits[y * m_width + x];
        return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
    }

    // The right and bottom edges are exclusive, and the area must fit the canvas.
    int CountPixels(const RECT& area, COLORREF color) const
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++)
                if (Pixel(x, y) == color)
                    count++;
        return count;
    }

private:
    int m_width;
    int m_height;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    // Points into memory owned by m_bitmap and is valid as long as that bitmap exists.
    DWORD* m_pBits = nullptr;
};
