#pragma once

// Counts the paint messages this thread's windows get while it runs: sent
// ones through a hook, posted ones as it pumps them. A window painted twice
// by one change shows up in its count.

#include "windows/CWnd.h"

#include <functional>
#include <map>

class PaintCounter
{
public:
    // Runs the step, then pumps what it left queued.
    void Count(const std::function<void()>& run);

    int paints = 0;
    int ncPaints = 0;
    std::map<HWND, int> paintsPerWindow;

private:
    static LRESULT CALLBACK OnMessage(int nCode, WPARAM wParam, LPARAM lParam);
    static PaintCounter* s_pCounting;
};
