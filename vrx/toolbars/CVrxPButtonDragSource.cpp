/*
 * Runs the feedback of a toolbar button drag and records how it went. OnBeginDrag makes the
 * cursors before the drag can ask for one. QueryContinueDrag then notes the key state and leaves
 * the decision to the base class, while GiveFeedback picks the cursor.
 */
#include "toolbars/CVrxPButtonDragSource.h"

#include "toolbars/VrxPDragCursors.h"

CVrxPButtonDragSource::CVrxPButtonDragSource() : lastKeyState(0), dragStarted(FALSE)
{
}

CVrxPButtonDragSource::~CVrxPButtonDragSource()
{
    for (HCURSOR hCursor : {m_hRemoveCursor, m_hMoveCursor, m_hCopyCursor})
        if (hCursor != NULL)
            ::DestroyCursor(hCursor);
}

CVrxPButtonDragSource& CVrxPButtonDragSource::Shared()
{
    static CVrxPButtonDragSource source;
    return source;
}

void CVrxPButtonDragSource::LoadCursors()
{
    // The remove cursor stands for all three: once it exists, later drags reuse the handles
    // instead of overwriting them.
    if (m_hRemoveCursor != NULL)
        return;
    m_hRemoveCursor = VrxPCreateDragCursor(VrxPDragCursor::remove);
    m_hMoveCursor = VrxPCreateDragCursor(VrxPDragCursor::move);
    m_hCopyCursor = VrxPCreateDragCursor(VrxPDragCursor::copy);
}

HCURSOR CVrxPButtonDragSource::CursorFor(DROPEFFECT dropEffect) const
{
    switch (dropEffect)
    {
    case DROPEFFECT_COPY:
        return m_hCopyCursor;
    case DROPEFFECT_MOVE:
        return m_hMoveCursor;
    default:
        return m_hRemoveCursor;
    }
}

BOOL CVrxPButtonDragSource::OnBeginDrag(CWnd* pWnd)
{
    LoadCursors();
    dragStarted = COleDropSource::OnBeginDrag(pWnd);
    return dragStarted;
}

SCODE CVrxPButtonDragSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    lastKeyState = dwKeyState;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CVrxPButtonDragSource::GiveFeedback(DROPEFFECT dropEffect)
{
    HCURSOR hCursor = CursorFor(dropEffect);
    if (hCursor == NULL)
        return COleDropSource::GiveFeedback(dropEffect);
    ::SetCursor(hCursor);
    // S_OK tells OLE that the cursor is already set, so it does not show its default one.
    return S_OK;
}
