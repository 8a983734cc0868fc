#pragma once

// The ribbon's customise sheet: one page that edits the quick access
// toolbar. OK hands the page's list to the toolbar; Cancel changes nothing.

#include "panes/sheets/CVrxPPropertySheet.h"

class CVrxPRibbonBar;
class CVrxPRibbonCustomizePage;

class CVrxPRibbonCustomize : public CVrxPPropertySheet
{
    DECLARE_DYNAMIC(CVrxPRibbonCustomize)
public:
    CVrxPRibbonCustomize(CWnd* pParentWnd, CVrxPRibbonBar* pRibbonBar);
    ~CVrxPRibbonCustomize() override;

    BOOL OnInitDialog() override;
    CVrxPRibbonCustomizePage& GetPage() { return *m_pPage; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CVrxPRibbonCustomizePage* m_pPage;
};
