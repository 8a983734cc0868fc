#pragma once

// The diamond's topmost popup: paints the diamond in the fill and border
// colours and lets each marker of the group draw itself.

#include "gdi/CBrush.h"
#include "windows/CWnd.h"

class CVrxPSDCentralGroup;

class CVrxPCentralGroupWnd : public CWnd
{
public:
    CVrxPCentralGroupWnd() = default;
    // Fill and border come from the options, or from the look where those
    // are not set.
    BOOL Create(CVrxPSDCentralGroup* pGroup, CWnd* pFrame, CSize size, BOOL bLayered);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CVrxPSDCentralGroup* m_pGroup = nullptr;
    CBrush m_brushFill;
    CBrush m_brushBorder;
};
