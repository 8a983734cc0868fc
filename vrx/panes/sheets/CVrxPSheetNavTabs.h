#pragma once

// The library's tab window standing in for a property sheet's tab row. The
// pages stay children of the sheet; a tab turns the sheet to its page and
// lays that page over the tab window's content area.

#include "panes/CVrxPTabWnd.h"

class CVrxPPropertySheet;

class CVrxPSheetNavTabs : public CVrxPTabWnd
{
public:
    explicit CVrxPSheetNavTabs(CVrxPPropertySheet* pSheet);

    // FALSE when the sheet keeps its page.
    BOOL ActivateTab(int nIndex) override;
    // The content area in the sheet's client coordinates.
    CRect PageAreaInSheet() const;

private:
    CVrxPPropertySheet* m_pSheet;
};
