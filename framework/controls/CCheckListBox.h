#pragma once

#include "controls/CListBox.h"

#include <vector>

// An owner-drawn list box whose rows carry a check box at their left. A
// click on a box, or Space on the caret row, toggles it and tells the
// parent (WM_COMMAND with checkChange and the list's id, the list window as
// lParam); a row a derived class refuses only beeps. The checks follow the
// rows as strings are added, inserted, deleted and reset.
class FRAMEWORK_API CCheckListBox : public CListBox
{
    DECLARE_DYNAMIC(CCheckListBox)

public:
    static constexpr UINT checkChange = 40;
    static constexpr int rowHeight = 18;

    CCheckListBox();

    // 0 clear, 1 checked, 2 indeterminate; nothing for a row outside.
    void SetCheck(int nIndex, int nCheck);
    int GetCheck(int nIndex) const;
    // The check box of a row, in client coordinates.
    CRect CheckBoxRect(int nIndex) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    // A row whose box the user may change; drawn inactive when not.
    virtual BOOL AllowsCheck(int /*nIndex*/) const { return TRUE; }
    // Rows came or went at nIndex; derived records follow.
    virtual void OnRowInserted(int /*nIndex*/) {}
    virtual void OnRowDeleted(int /*nIndex*/) {}
    virtual void OnRowsCleared() {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The row whose box holds the point, or -1.
    int RowOfCheckBox(CPoint point) const;
    // FALSE (after a beep) when the row's box may not change.
    BOOL ToggleByUser(int nIndex);
    void KeepChecksInStep(UINT message, WPARAM wParam, LRESULT result);

    std::vector<int> m_checks;
};
