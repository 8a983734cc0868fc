#pragma once

// Non-client painting into a window DC, through an off-screen bitmap of the
// window's size when one can be made; the bitmap goes to the window, within
// the window DC's clipping, when the painter ends.

#include "gdi/CDC.h"
#include "strings/CRect.h"

class CWnd;

class CVrxPNonClientDC
{
public:
    explicit CVrxPNonClientDC(CWnd* pWnd);
    ~CVrxPNonClientDC();
    CVrxPNonClientDC(const CVrxPNonClientDC&) = delete;
    CVrxPNonClientDC& operator=(const CVrxPNonClientDC&) = delete;

    BOOL IsValid() const { return m_hWindowDC != NULL; }
    // Clip regions go here: the bitmap is drawn whole.
    HDC WindowDC() const { return m_hWindowDC; }
    CDC* DC() { return &m_dc; }

private:
    CWnd* m_pWnd;
    HDC m_hWindowDC;
    HDC m_hMemoryDC = NULL;
    HBITMAP m_hBitmap = NULL;
    HGDIOBJ m_hOldBitmap = NULL;
    CSize m_size;
    CDC m_dc;
};
