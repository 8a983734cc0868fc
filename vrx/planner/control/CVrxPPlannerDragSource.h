#pragma once

#include "ole/COleDropSource.h"

// The planner control's side of a drag it starts: it keeps the last key
// state and the start's result, and shows the copy and move cursors an
// application gives it (the system's otherwise).
class CVrxPPlannerDragSource : public COleDropSource
{
public:
    ~CVrxPPlannerDragSource() override;

    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    SCODE GiveFeedback(DROPEFFECT dropEffect) override;
    BOOL OnBeginDrag(CWnd* pWnd) override;
    // Forgets the last drag's key state and start result.
    virtual void ResetDragState();

    // The source owns the cursors from now on: give it cursors made for it
    // (CreateCursor, CopyCursor), never shared ones.
    void SetCursors(HCURSOR hCopy, HCURSOR hMove);
    DWORD LastKeyState() const { return m_dwKeyState; }
    BOOL LastBeginResult() const { return m_bBeginResult; }

private:
    void DestroyCursors();

    DWORD m_dwKeyState = 0;
    BOOL m_bBeginResult = FALSE;
    HCURSOR m_hCopyCursor = nullptr;
    HCURSOR m_hMoveCursor = nullptr;
};
