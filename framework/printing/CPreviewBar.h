#pragma once

// The strip across the top of a frame that holds a print preview's command
// bar. It answers the frame's layout (WM_SIZEPARENT) by taking its default
// height from the top of the room left; a preview view fills it.

#include "strings/CSize.h"
#include "windows/CWnd.h"

class FRAMEWORK_API CPreviewBar : public CWnd
{
    DECLARE_DYNAMIC(CPreviewBar)
public:
    CPreviewBar();

    BOOL Create(CWnd* pParentFrame, UINT nID);

    // The height taken in the frame's layout; the width is the frame's.
    CSize m_sizeDefault;

protected:
    void PostNcDestroy() override;

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};
