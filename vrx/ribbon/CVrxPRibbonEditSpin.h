#pragma once

// The spin of a ribbon edit: on the quick access toolbar above the ribbon
// in a glass caption it paints for glass.

#include "ribbon/CVrxPOwnerDrawnSpin.h"

class CVrxPRibbonEditSpin : public CVrxPOwnerDrawnSpin
{
    DECLARE_DYNAMIC(CVrxPRibbonEditSpin)
public:
    CVrxPRibbonEditSpin() : m_bQuickAccess(FALSE) {}

    void SetQuickAccess(BOOL bQuickAccess) { m_bQuickAccess = bQuickAccess; }
    BOOL IsQuickAccess() const { return m_bQuickAccess; }
    void PaintSpin(CDC* pDC) override;

private:
    BOOL m_bQuickAccess;
};
