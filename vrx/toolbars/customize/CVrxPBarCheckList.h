#pragma once

// The Toolbars page's list: a check list whose rows can be made
// uncheckable (the menu bar, which cannot be hidden): a click on such a
// row's box or Space on it only beeps.

#include "controls/CCheckListBox.h"

#include <vector>

class CVrxPBarCheckList : public CCheckListBox
{
    DECLARE_DYNAMIC(CVrxPBarCheckList)
public:
    void SetItemCheckable(int nIndex, BOOL bCheckable);
    BOOL IsItemCheckable(int nIndex) const;

protected:
    BOOL AllowsCheck(int nIndex) const override { return IsItemCheckable(nIndex); }
    void OnRowInserted(int nIndex) override;
    void OnRowDeleted(int nIndex) override;
    void OnRowsCleared() override { m_checkable.clear(); }

private:
    // A new row is checkable.
    std::vector<int> m_checkable;
};
