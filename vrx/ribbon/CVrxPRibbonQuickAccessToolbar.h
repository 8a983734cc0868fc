#pragma once

// The row of commands the user keeps at hand: copies of ribbon elements and
// separators, always ending with the customise button. The commands of the
// first load that brings a customise button are the defaults, offered in the
// customise button's menu for ever after.

#include "collections/CList.h"
#include "ribbon/CVrxPRibbonButtonsGroup.h"

class CVrxPRibbonBar;
class CVrxPRibbonQuickAccessCustomizeButton;

class CVrxPRibbonQuickAccessToolbar : public CVrxPRibbonButtonsGroup
{
    DECLARE_DYNCREATE(CVrxPRibbonQuickAccessToolbar)
public:
    CVrxPRibbonQuickAccessToolbar();
    ~CVrxPRibbonQuickAccessToolbar() override;

    CSize RegularSize(CDC* pDC) override;
    void EnsureTexts(CDC* pDC) override;
    BOOL ReservesLastElement() const override;

    // Rebuilds the toolbar from the ids (0 a separator); ids no category
    // holds are left out. Without a customise button the one already there
    // is kept; FALSE for an empty toolbar then.
    BOOL LoadCommandList(CVrxPRibbonBar* pBar, const CList<UINT, UINT>& ids,
                         CVrxPRibbonQuickAccessCustomizeButton* pCustomize);
    BOOL ReloadCommandList(const CList<UINT, UINT>& ids);
    void InsertElementCopy(CVrxPBaseRibbonElement* pElement);
    void RemoveElementById(CVrxPBaseRibbonElement* pElement);
    // 0 stands for a separator; the customise button is not listed.
    void ListCommandIds(CList<UINT, UINT>& ids) const;
    void ListDefaultCommandIds(CList<UINT, UINT>& ids) const;
    BOOL HoldsCommand(UINT nID) const;
    CRect GetToolbarRect() const { return m_rectToolbar; }
    CVrxPRibbonQuickAccessCustomizeButton* CustomizeButton() const;

private:
    // The elements before the customise button.
    INT_PTR CommandCount() const;
    void RebuildHiddenList();
    BOOL IsShownAbove() const;

    CVrxPRibbonBar* m_pRibbonBar;
    CArray<UINT, UINT> m_defaultCommands;
    CArray<int, int> m_defaultFlags;
    CRect m_rectToolbar;
};
