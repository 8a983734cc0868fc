/*
 * Switches a frame into and out of print preview and lets a caller close a running preview.
 * Entering stores the focus, menu, accelerators, visible bars and main pane in the
 * CPrintPreviewState while taking them out of use; leaving puts them back from it, so both calls
 * need the same state object.
 */
#include "frames/CFrameWnd.h"

#include "frames/FrameIds.h"
#include "printing/CPreviewView.h"
#include "printing/CPrintPreviewState.h"

namespace
{
// The bars the preview state's word has a bit for.
const UINT kStateBars = 32;
} // namespace

void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    if (bPreview)
    {
        pState->hWndFocus = ::GetFocus();
        pState->hMenu = ::GetMenu(m_hWnd);
        // Taking the menu off the window does not destroy it, so the stored handle can be set
        // again later.
        if (pState->hMenu != NULL)
            ::SetMenu(m_hWnd, NULL);
        pState->hAccelTable = m_hAccelTable;
        m_hAccelTable = NULL;
        pState->dwStates = 0;
        // The message bar stays: the preview writes its page text there.
        for (UINT i = 0; i < kStateBars; i++)
        {
            HWND hBar = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_CONTROLBAR_FIRST + i));
            if (hBar != NULL && hBar != ::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR) &&
                (::GetWindowLong(hBar, GWL_STYLE) & WS_VISIBLE) != 0)
            {
                ::ShowWindow(hBar, SW_HIDE);
                // Bars hidden before the preview get no bit and stay hidden afterwards. A visible
                // bar at offset 2 sets bit 2, value 4.
                pState->dwStates |= 1u << i;
            }
        }
        pState->nIDMainPane = 0;
        // The pane gives up its ID as well as its place, which leaves AFX_IDW_PANE_FIRST free for
        // another window during the preview.
        if (HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        {
            ::ShowWindow(hPane, SW_HIDE);
            ::SetWindowLongPtr(hPane, GWLP_ID, AFX_IDW_PANE_SAVE);
            pState->nIDMainPane = AFX_IDW_PANE_SAVE;
        }
    }
    else
    {
        if (pState->nIDMainPane != 0)
        {
            if (HWND hPane = ::GetDlgItem(m_hWnd, static_cast<int>(pState->nIDMainPane)))
            {
                ::SetWindowLongPtr(hPane, GWLP_ID, AFX_IDW_PANE_FIRST);
                ::ShowWindow(hPane, SW_SHOWNOACTIVATE);
            }
        }
        for (UINT i = 0; i < kStateBars; i++)
        {
            HWND hBar = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_CONTROLBAR_FIRST + i));
            if (hBar != NULL && (pState->dwStates & (1u << i)) != 0)
                ::ShowWindow(hBar, SW_SHOWNOACTIVATE);
        }
        if (pState->hMenu != NULL)
            ::SetMenu(m_hWnd, pState->hMenu);
        m_hAccelTable = pState->hAccelTable;
        // The window that had the focus may have been destroyed during the preview.
        if (::IsWindow(pState->hWndFocus))
            ::SetFocus(pState->hWndFocus);
    }
    RecalcLayout();
}

// The preview's own close command, so that a preview view of another class
// ends as it ends itself.
BOOL AfxClosePrintPreview(CFrameWnd* pFrame)
{
    if (dynamic_cast<CPreviewView*>(pFrame->GetActiveView()) == nullptr)
        return FALSE;
    // Sent, not posted, so the command has been handled when this returns.
    pFrame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    return TRUE;
}
