#pragma once

// An up-down control painted by the current look, with its halves pressed
// and hot-tracked: the look takes the state as upper pressed 1, lower
// pressed 2, upper hot 4, lower hot 8, disabled 16.

#include "controls/CSpinButtonCtrl.h"

class CVrxPOwnerDrawnSpin : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(CVrxPOwnerDrawnSpin)
public:
    static constexpr UINT stateUpperPressed = 1;
    static constexpr UINT stateLowerPressed = 2;
    static constexpr UINT stateUpperHot = 4;
    static constexpr UINT stateLowerHot = 8;
    static constexpr UINT stateDisabled = 16;

    CVrxPOwnerDrawnSpin();

    // The flags the look is given for the current state.
    UINT PaintState() const;
    virtual void PaintSpin(CDC* pDC);

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

private:
    // Whether the point lies in the upper half of the client area.
    BOOL IsInUpperHalf(CPoint point) const;
    void ClearFlags();

    BOOL m_bUpperPressed;
    BOOL m_bLowerPressed;
    BOOL m_bUpperHot;
    BOOL m_bLowerHot;
    BOOL m_bTracking;
};
