#pragma once

// A batch of window moves, applied at once in the order VrxPOrderMoves gives
// (a window leaves a place before another moves into it), the areas they
// uncover erased at the parent's next paint. The layout code
// defers into the batch's handle as into any: the library's bars through
// Defer, which gathers their moves; anything else (a bar of the framework
// answering WM_SIZEPARENT) straight into the system's batch, applied first.

#include <windows.h>

#include <vector>

class CVrxPWindowMoveBatch
{
public:
    explicit CVrxPWindowMoveBatch(int nWindows);
    // A batch left without Apply (an exception on the way) still moves.
    ~CVrxPWindowMoveBatch();
    CVrxPWindowMoveBatch(const CVrxPWindowMoveBatch&) = delete;
    CVrxPWindowMoveBatch& operator=(const CVrxPWindowMoveBatch&) = delete;

    // NULL when the system could not begin a batch: the callers then move
    // each window at once, as they do without a batch.
    HDWP GetHandle() const { return m_hdwp; }
    // hdwp is the handle as the layout left it (NULL when a deferral
    // failed and the system dropped it).
    void Apply(HDWP hdwp);

    // Gathers the move when hdwp is an open batch's handle; otherwise defers
    // it to the system as ::DeferWindowPos does.
    static HDWP Defer(HDWP hdwp, HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);

private:
    struct Request
    {
        HWND hWnd;
        HWND hWndInsertAfter;
        int x;
        int y;
        int cx;
        int cy;
        UINT nFlags;
    };
    static std::vector<CVrxPWindowMoveBatch*>& OpenBatches();

    HDWP m_hdwp;
    bool m_bOpen;
    std::vector<Request> m_requests;
};
