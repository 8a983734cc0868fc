#pragma once

// "Navigation Pane Options": the pages of an outlook page window as a
// checked list, in page order. Lines move up and down; a line's check is
// whether its page shows; "Reset" (only under an outlook bar) goes back to
// the bar's remembered order with every page shown. OK applies the order
// and the checks.

#include "dialogs/CDialog.h"
#include "toolbars/customize/CVrxPBarCheckList.h"

#include <vector>

class CVrxPOutlookWnd;

class CVrxPPageOrderDialog : public CDialog
{
public:
    explicit CVrxPPageOrderDialog(CVrxPOutlookWnd* pPages);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CVrxPBarCheckList& PageList() { return m_list; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // One checked line per page index, in that order; line 0 selected.
    void Fill(const std::vector<int>& pages, BOOL bAllChecked);
    void UpdateMoveButtons();
    // The selected line one place up (-1) or down (1).
    void MoveSelection(int nStep);
    void Reset();

    CVrxPBarCheckList m_list;
    CVrxPOutlookWnd* m_pPages;
};
