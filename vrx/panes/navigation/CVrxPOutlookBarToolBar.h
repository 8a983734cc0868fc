#pragma once

// The row of page icons at the foot of a 2003-look outlook page window: one
// check button per visible page whose button found no room in the stack,
// right-aligned and ending in the customise button. An icon's command goes
// to the page window, which shows that icon's page. The row keeps no state.

#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPToolBar.h"

#include <map>

class CVrxPOutlookWnd;

class CVrxPOutlookBarToolBar : public CVrxPToolBar
{
    DECLARE_DYNAMIC(CVrxPOutlookBarToolBar)
public:
    static constexpr UINT barId = 0xE800;
    // Icon n carries command firstPageCommand + n, in the row and in the
    // customise menu alike; icons past the last command are not made.
    static constexpr UINT firstPageCommand = 61955;
    static constexpr UINT lastPageCommand = 0xF2FF;

    CVrxPOutlookBarToolBar();

    BOOL Create(CVrxPOutlookWnd* pOwner);
    // Icons again for the owner's pages that have no button rectangle.
    void RebuildPageIconBar();
    // The page icon n stands for, or -1.
    int PageOfIcon(int nIcon) const;
    // Shows the page of icon n and tells the owner's frame; FALSE for an
    // unknown icon or a page that could not be shown.
    BOOL ActivatePageOfIcon(int nIcon);
    // The room an icon takes.
    CSize IconButtonSize() const;

    BOOL StoreToRegistry(LPCTSTR, int, int) override { return TRUE; }
    BOOL RestoreFromRegistry(LPCTSTR, int, int) override { return TRUE; }
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
    CString TooltipText(const CVrxPToolbarButton& button) const override;
    void LayoutButtons() override;
    BOOL IsListedOnToolbarsPage() const override { return FALSE; }
    void OnCustomizeModeChanged(BOOL bOn) override;

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}
    afx_msg void OnNcPaint() {}

    DECLARE_MESSAGE_MAP()

private:
    CSize IconImageSize() const;

    std::map<int, int> m_iconPages;
    CVrxPOutlookWnd* m_pOwner = nullptr;
    CVrxPToolbarImageList m_icons;
};
