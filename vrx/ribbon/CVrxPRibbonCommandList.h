#pragma once

// An owner-drawn list of ribbon commands, as the customise page and the
// keyboard dialog show them: each entry is an element (its item data) that
// draws its own line with its small image in a common column. Built with
// the separator option, the list owns a separator element to offer.

#include "collections/CList.h"
#include "controls/CListBox.h"
#include "ribbon/CVrxPBaseRibbonElement.h"

class CVrxPRibbonBar;
class CVrxPRibbonSeparator;

class CVrxPRibbonCommandList : public CListBox
{
    DECLARE_DYNAMIC(CVrxPRibbonCommandList)
public:
    CVrxPRibbonCommandList(CVrxPRibbonBar* pRibbonBar, BOOL bWithSeparator);
    ~CVrxPRibbonCommandList() override;

    // Of every entry: the library's text height and a margin.
    static UINT ItemHeight();
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    CVrxPBaseRibbonElement* ElementAt(int nIndex) const;
    // Null when nothing is selected.
    CVrxPBaseRibbonElement* SelectedElement() const;
    // The entry of the command, or -1.
    int IndexOfCommand(UINT nID) const;
    // Refuses a command already listed; commands of id 0 (separators) are
    // never refused. Whether the element was added.
    BOOL InsertCommand(CVrxPBaseRibbonElement* pElement, BOOL bSelect = TRUE);
    void ShowElements(const CVrxPRibbonElementArray& elements, BOOL bSkipSeparators);
    // Id 0 stands for the separator; ids the bar does not know are left out.
    void ShowIds(const CList<UINT, UINT>& ids);
    // The category's commands, and the separator when the list has one.
    void ShowCategory(CVrxPRibbonCategory* pCategory);
    // The command ids of the entries, in order; 0 for a separator.
    void ListCommandIds(CList<UINT, UINT>& ids) const;

    CVrxPRibbonSeparator* GetSeparator() const { return m_pSeparator; }
    int GetImageColumnWidth() const { return m_nImageWidth; }

private:
    void WidenImageColumn(CVrxPBaseRibbonElement* pElement);

    CVrxPRibbonBar* m_pRibbonBar;
    int m_nImageWidth;
    CVrxPRibbonSeparator* m_pSeparator;
};
