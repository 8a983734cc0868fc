#pragma once

// One button of an auto-hide toolbar, bound to one auto-hidden pane. The
// toolbar makes its buttons of the class in VrxPAutoHideButtonClass
// (foundation/VrxPLibrary.h), this one unless the application put a class
// derived from it there.

#include "core/CObject.h"
#include "strings/CRect.h"
#include "strings/CSize.h"

class CDC;
class CVrxPAutoHideToolBar;
class CVrxPDockingControlBar;

class CVrxPAutoHideButton : public CObject
{
    DECLARE_DYNCREATE(CVrxPAutoHideButton)
public:
    // The border's width, also how far group members overlap.
    static constexpr int border = 1;
    static constexpr int margin = 2;
    static constexpr int iconGap = 10;
    // Extra length of a button without icon: the label's lead and a gap.
    static constexpr int lengthWithoutIcon = 22;

    CVrxPAutoHideButton();

    // Bound to its toolbar and pane at the strip's side (one CBRS_ALIGN_*
    // bit); the pane learns its button.
    virtual BOOL Create(CVrxPAutoHideToolBar* pToolBar, CVrxPDockingControlBar* pPane, DWORD dwAlignment);
    virtual void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
    virtual BOOL IsVisible() const { return m_bVisible; }
    virtual void Draw(CDC* pDC);
    virtual void PaintFace(CDC* pDC, const CRect& rect);
    virtual void PaintFrame(CDC* pDC, const CRect& rect, const CRect& rectBorders);
    // The pane leaves auto-hide: as a tab beside pDockNextTo, or back to its
    // recent place without one. The button goes with it.
    virtual void RestorePane(CVrxPDockingControlBar* pDockNextTo);
    // The label's extent, along x for top and bottom strips; 0 along when
    // the label is not shown.
    virtual CSize GetTextSize() const;
    virtual CSize CalcSize() const;
    // The pane slides in (or out); its toolbar becomes (or stops being) the
    // active member of its group.
    void ShowPane(BOOL bShow);

    // The docking side: the CBRS_ALIGN_* bit of its strip.
    DWORD GetDockSide() const { return m_dwAlignment; }
    BOOL IsHorizontal() const;
    CVrxPDockingControlBar* GetPane() const { return m_pPane; }
    CVrxPAutoHideToolBar* GetToolBar() const { return m_pToolBar; }
    CRect GetScreenRect() const;

    // When 1, only the active member of a toolbar group shows its label.
    static int labelsHidden;

    CRect rect;

protected:
    // The label shows unless the setting hides it for a member that is not
    // active; a toolbar alone in its group is its active member.
    BOOL ShowsLabel() const;

private:
    DWORD m_dwAlignment;
    BOOL m_bVisible;
    CVrxPAutoHideToolBar* m_pToolBar;
    CVrxPDockingControlBar* m_pPane;
};
