#pragma once

// The print preview's command bar: a library toolbar with its own images
// (it loads locked), never listed in the bar-list menu, without a context
// menu, that leaves its frame's bar manager's lists when its window goes.

#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPToolBar.h"

class CVrxPPrintPreviewToolBar : public CVrxPToolBar
{
    DECLARE_DYNAMIC(CVrxPPrintPreviewToolBar)
public:
    CVrxPPrintPreviewToolBar();
    ~CVrxPPrintPreviewToolBar() override;

    // The preview's strip holds it: the frame's layout leaves it alone.
    BOOL IsDockedInFrame() const override { return FALSE; }
    BOOL CanBeClosed() const override { return FALSE; }
    BOOL IsListedOnToolbarsPage() const override { return FALSE; }

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CVrxPToolbarImageList m_images;
};
