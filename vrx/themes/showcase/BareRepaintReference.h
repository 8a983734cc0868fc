#pragma once

// The window system's share of a full repaint: plain windows with nothing of
// the library in them, of the same sizes, places and borders as the windows
// a repaint of the showcase painted, each drawing on its own DC as many
// fills, blits, lines, pixels and texts of the same sizes as its original
// did, and the drawing the showcase did in memory done on one memory bitmap.

#include "foundation/benchmarks/VrxPGdiCallCounter.h"

#include <windows.h>

#include <vector>

// One window to stand in for: its window rectangle on the screen, its
// styles, the load of its top-level window (-1 for a top-level one), and
// what it drew on its own DC.
struct BareWindowLoad
{
    RECT rect = {};
    int root = -1;
    DWORD style = 0;
    DWORD exStyle = 0;
    VrxPGdiDrawing drawing;
};

class BareRepaintReference
{
public:
    // Makes the windows at once, over the showcase; Repaint() draws them all
    // again, as the showcase's repaint does.
    BareRepaintReference(const std::vector<BareWindowLoad>& windows, const VrxPGdiDrawing& inMemory);
    ~BareRepaintReference();
    BareRepaintReference(const BareRepaintReference&) = delete;
    BareRepaintReference& operator=(const BareRepaintReference&) = delete;

    BOOL IsOpen() const { return !m_windows.empty(); }
    void Repaint();

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    // The windows' blits come from the memory bitmap; one reference at a time.
    static HDC s_hBlitSource;

    std::vector<BareWindowLoad> m_loads;
    VrxPGdiDrawing m_inMemory;
    std::vector<HWND> m_windows;
    HDC m_hMemoryDC = NULL;
    HBITMAP m_hBitmap = NULL;
    HGDIOBJ m_hOldBitmap = NULL;
    SIZE m_memorySize = {};
};

// What the stand-ins take from a counted repaint: the windows it painted or
// drew on, with their top-level windows, top-level ones first.
std::vector<BareWindowLoad> BareLoadsOf(const VrxPGdiCallCounts& gdi, const std::vector<HWND>& painted);
