#include "docking/moves/CVrxPWindowMoveBatch.h"

#include "docking/moves/VrxPMoveOrder.h"
#include "foundation/VrxPWindowPlace.h"

#include <algorithm>
#include <cstddef>

namespace
{
// Where a window stands and where its requests take it, on the screen.
// Several requests for one window fold as the system folds them.
template <typename Request> VrxPPlannedMove PlanMove(HWND hWnd, const std::vector<const Request*>& requests)
{
    VrxPPlannedMove move;
    // A child's requests are in its parent's client coordinates.
    const HWND hWndSpace = VrxPMoveSpaceOf(hWnd);
    CRect rectWindow = VrxPWindowPlace(hWnd);
    bool bShown = ::IsWindowVisible(hWnd) != FALSE;
    if (bShown)
        ::GetWindowRect(hWnd, &move.rectBefore);
    for (const Request* pRequest : requests)
    {
        if ((pRequest->nFlags & SWP_NOMOVE) == 0)
            rectWindow.OffsetRect(pRequest->x - rectWindow.left, pRequest->y - rectWindow.top);
        if ((pRequest->nFlags & SWP_NOSIZE) == 0)
        {
            rectWindow.right = rectWindow.left + pRequest->cx;
            rectWindow.bottom = rectWindow.top + pRequest->cy;
        }
        if ((pRequest->nFlags & SWP_SHOWWINDOW) != 0)
            bShown = true;
        if ((pRequest->nFlags & SWP_HIDEWINDOW) != 0)
            bShown = false;
        if ((pRequest->nFlags & SWP_NOZORDER) == 0 || (pRequest->nFlags & SWP_NOACTIVATE) == 0)
            move.bKeepsTurn = true;
    }
    if (bShown)
    {
        ::MapWindowPoints(hWndSpace, NULL, reinterpret_cast<POINT*>(&rectWindow), 2);
        rectWindow.NormalizeRect();
        move.rectAfter = rectWindow;
    }
    return move;
}

// Requests that keep the window's place, size, turn in the Z order, frame and
// visibility change nothing on the screen.
template <typename Request> bool LeavesWindowAsItIs(HWND hWnd, const std::vector<const Request*>& requests)
{
    const UINT changes = SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED;
    const CRect rectWindow = VrxPWindowPlace(hWnd);
    for (const Request* pRequest : requests)
    {
        if ((pRequest->nFlags & SWP_NOZORDER) == 0 || (pRequest->nFlags & changes) != 0)
            return false;
        const bool bKeepsPlace = (pRequest->nFlags & SWP_NOMOVE) != 0 ||
                                 (pRequest->x == rectWindow.left && pRequest->y == rectWindow.top);
        const bool bKeepsSize = (pRequest->nFlags & SWP_NOSIZE) != 0 ||
                                (pRequest->cx == rectWindow.Width() && pRequest->cy == rectWindow.Height());
        if (!bKeepsPlace || !bKeepsSize)
            return false;
    }
    return true;
}
} // namespace

CVrxPWindowMoveBatch::CVrxPWindowMoveBatch(int nWindows)
    : m_hdwp(::BeginDeferWindowPos(nWindows)), m_bOpen(m_hdwp != NULL)
{
    if (m_bOpen)
        OpenBatches().push_back(this);
}

CVrxPWindowMoveBatch::~CVrxPWindowMoveBatch()
{
    if (m_bOpen)
        Apply(m_hdwp);
}

std::vector<CVrxPWindowMoveBatch*>& CVrxPWindowMoveBatch::OpenBatches()
{
    // Each thread lays out its own windows.
    thread_local std::vector<CVrxPWindowMoveBatch*> batches;
    return batches;
}

HDWP CVrxPWindowMoveBatch::Defer(HDWP hdwp, HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy,
                                 UINT nFlags)
{
    for (CVrxPWindowMoveBatch* pBatch : OpenBatches())
    {
        if (pBatch->m_hdwp == hdwp)
        {
            pBatch->m_requests.push_back({hWnd, hWndInsertAfter, x, y, cx, cy, nFlags});
            return hdwp;
        }
    }
    return ::DeferWindowPos(hdwp, hWnd, hWndInsertAfter, x, y, cx, cy, nFlags);
}

void CVrxPWindowMoveBatch::Apply(HDWP hdwp)
{
    if (!m_bOpen)
        return;
    m_bOpen = false;
    std::vector<CVrxPWindowMoveBatch*>& batches = OpenBatches();
    batches.erase(std::remove(batches.begin(), batches.end(), this), batches.end());

    // A window destroyed since its move was asked for has nowhere to go.
    std::vector<HWND> windows;
    std::vector<std::vector<const Request*>> requestsOf;
    for (const Request& request : m_requests)
    {
        if (!::IsWindow(request.hWnd))
            continue;
        const size_t k = size_t(std::find(windows.begin(), windows.end(), request.hWnd) - windows.begin());
        if (k == windows.size())
        {
            windows.push_back(request.hWnd);
            requestsOf.emplace_back();
        }
        requestsOf[k].push_back(&request);
    }
    // A layout run again with nothing changed asks every window to stay where it is.
    for (size_t i = windows.size(); i-- > 0;)
    {
        if (LeavesWindowAsItIs(windows[i], requestsOf[i]))
        {
            windows.erase(windows.begin() + std::ptrdiff_t(i));
            requestsOf.erase(requestsOf.begin() + std::ptrdiff_t(i));
        }
    }
    std::vector<VrxPPlannedMove> moves;
    for (size_t i = 0; i < windows.size(); i++)
        moves.push_back(PlanMove(windows[i], requestsOf[i]));

    for (size_t i : VrxPOrderMoves(moves))
    {
        for (const Request* pRequest : requestsOf[i])
        {
            const Request& r = *pRequest;
            // What the moves uncover is erased once, at the parent's next paint, not after each window.
            const UINT nFlags = r.nFlags | SWP_DEFERERASE;
            const HDWP hNext = hdwp != NULL
                                   ? ::DeferWindowPos(hdwp, r.hWnd, r.hWndInsertAfter, r.x, r.y, r.cx, r.cy, nFlags)
                                   : NULL;
            // The system could not hold it: the window moves at once.
            if (hNext == NULL)
                ::SetWindowPos(r.hWnd, r.hWndInsertAfter, r.x, r.y, r.cx, r.cy, nFlags);
            hdwp = hNext;
        }
    }
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
}
