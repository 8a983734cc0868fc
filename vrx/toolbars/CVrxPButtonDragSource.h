#pragma once

// The one drop source through which toolbar buttons are dragged in
// customise mode. It shows the library's own cursors for a button moved,
// copied or dragged off every bar (removed), and remembers whether the
// drag really began and the key state the drag ended with, which the
// dragging bar reads afterwards.

#include "ole/COleDropSource.h"

class CVrxPButtonDragSource : public COleDropSource
{
public:
    CVrxPButtonDragSource();
    ~CVrxPButtonDragSource() override;

    // The process-wide instance.
    static CVrxPButtonDragSource& Shared();

    // A press released before the mouse left the button is no drag: the
    // bar then keeps its button whatever the last drag's key state was.
    BOOL OnBeginDrag(CWnd* pWnd) override;
    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    // The copy cursor for a copy, the move cursor for a move, the remove
    // cursor for anything else; the system's cursors while ours are not
    // loaded.
    SCODE GiveFeedback(DROPEFFECT dropEffect) override;

    // The three cursors are made once per process (the first drag does
    // it).
    void LoadCursors();
    // The cursor shown for the effect, null before LoadCursors.
    HCURSOR CursorFor(DROPEFFECT dropEffect) const;

    DWORD lastKeyState;
    // Cleared by the bar before it drags, set when the drag begins.
    BOOL dragStarted;

private:
    HCURSOR m_hRemoveCursor = NULL;
    HCURSOR m_hMoveCursor = NULL;
    HCURSOR m_hCopyCursor = NULL;
};
