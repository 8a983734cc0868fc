#pragma once

// A minimise, restore or close button of a maximised MDI child, shown at
// the right end of the ribbon's tab row while the child has no caption of
// its own. A click sends the system command to the child.

#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonCaptionButton : public CVrxPRibbonButton
{
    DECLARE_DYNCREATE(CVrxPRibbonCaptionButton)
public:
    CVrxPRibbonCaptionButton();
    CVrxPRibbonCaptionButton(UINT nSysCommand, HWND hWndTarget);
    ~CVrxPRibbonCaptionButton() override;

    CSize RegularSize(CDC* pDC) override;
    CSize CompactSize(CDC* pDC) override;
    void Paint(CDC* pDC) override;
    void OnRelease(CPoint point) override;

    HWND GetTarget() const { return m_hWndTarget; }
    void SetTarget(HWND hWnd) { m_hWndTarget = hWnd; }

private:
    HWND m_hWndTarget;
};
