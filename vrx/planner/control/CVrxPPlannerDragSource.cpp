/*
 * Shows an application's own cursors during a drag and remembers how the drag began and which keys
 * were last down. The remembered values stay readable after the drag until ResetDragState clears
 * them, while the cursors are kept across drags until they are replaced or the source is
 * destroyed.
 */
#include "control/CVrxPPlannerDragSource.h"

CVrxPPlannerDragSource::~CVrxPPlannerDragSource()
{
    DestroyCursors();
}

SCODE CVrxPPlannerDragSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    m_dwKeyState = dwKeyState;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CVrxPPlannerDragSource::GiveFeedback(DROPEFFECT dropEffect)
{
    HCURSOR hCursor = nullptr;
    if (dropEffect == DROPEFFECT_COPY)
        hCursor = m_hCopyCursor;
    else if (dropEffect == DROPEFFECT_MOVE)
        hCursor = m_hMoveCursor;
    // With no cursor for this effect, the base class decides what is shown.
    if (hCursor == nullptr)
        return COleDropSource::GiveFeedback(dropEffect);
    ::SetCursor(hCursor);
    return S_OK;
}

BOOL CVrxPPlannerDragSource::OnBeginDrag(CWnd* pWnd)
{
    m_bBeginResult = COleDropSource::OnBeginDrag(pWnd);
    return m_bBeginResult;
}

// Every drag starts here: the application's cursors stay for it.
void CVrxPPlannerDragSource::ResetDragState()
{
    m_dwKeyState = 0;
    m_bBeginResult = FALSE;
}

void CVrxPPlannerDragSource::SetCursors(HCURSOR hCopy, HCURSOR hMove)
{
    // The old cursors are destroyed first, so handles the source already holds must not be passed
    // in again.
    DestroyCursors();
    m_hCopyCursor = hCopy;
    m_hMoveCursor = hMove;
}

void CVrxPPlannerDragSource::DestroyCursors()
{
    if (m_hCopyCursor != nullptr)
        ::DestroyCursor(m_hCopyCursor);
    // One handle may serve both effects and must be destroyed only once.
    if (m_hMoveCursor != nullptr && m_hMoveCursor != m_hCopyCursor)
        ::DestroyCursor(m_hMoveCursor);
    m_hCopyCursor = nullptr;
    m_hMoveCursor = nullptr;
}
