/*
 * Builds and lays out a column made of one title label and a numbered button for each recent file
 * that has a display name. Fill replaces the children, EnsureTexts measures and stacks them inside
 * the list's rectangle, and Paint draws them there. A layout pass must follow each Fill, because
 * EnsureTexts places just the children that exist when it runs.
 */
#include "ribbon/mainpanel/CVrxPRibbonRecentFilesList.h"

#include "app/CRecentFileList.h"
#include "app/CWinApp.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonLabel.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonRecentFilesList, CVrxPRibbonButtonsGroup)

namespace
{
// Room above and below each item's text.
constexpr int itemPadding = 8;
} // namespace

CVrxPRibbonRecentFilesList::CVrxPRibbonRecentFilesList(LPCTSTR lpszTitle)
{
    if (lpszTitle != nullptr)
    {
        m_strLabel = lpszTitle;
    }
}

CVrxPRibbonRecentFilesList::~CVrxPRibbonRecentFilesList() = default;

CSize CVrxPRibbonRecentFilesList::RegularSize(CDC* pDC)
{
    return CVrxPRibbonButtonsGroup::RegularSize(pDC);
}

CSize CVrxPRibbonRecentFilesList::CompactSize(CDC*)
{
    return CSize(compactSide, compactSide);
}

void CVrxPRibbonRecentFilesList::EnsureTexts(CDC* pDC)
{
    int y = m_rect.top + 2;
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pItem = m_buttons[i];
        pItem->SetPanelMenuBar(m_pPanelMenuBar);
        pItem->MeasureLabel(pDC);
        // With text 16 high an item takes 24, so the first starts at top + 2 and the next at top +
        // 26.
        const int nHeight = pItem->CurrentSize(pDC).cy + itemPadding;
        pItem->SetElementRect(CRect(m_rect.left + 1, y, m_rect.right - 2, y + nHeight));
        y += nHeight;
    }
    // A second pass, so that each item's own layout starts from its final rectangle.
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->EnsureTexts(pDC);
    }
}

void CVrxPRibbonRecentFilesList::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->Paint(pDC);
    }
}

void CVrxPRibbonRecentFilesList::Fill()
{
    DeleteAllElements();
    AppendElement(new CVrxPRibbonLabel(m_strLabel));
    CWinApp* pApp = AfxGetApp();
    CRecentFileList* pList = pApp != nullptr ? pApp->m_pRecentFileList : nullptr;
    if (pList == nullptr)
    {
        // Without an application or a list the title stands alone.
        return;
    }
    TCHAR szFolder[MAX_PATH + 1] = {};
    ::GetCurrentDirectory(MAX_PATH, szFolder);
    CString strFolder = szFolder;
    strFolder += _T('\\');
    int nShown = 0;
    for (int i = 0; i < pList->GetSize(); ++i)
    {
        CString strName;
        if (!pList->GetDisplayName(strName, i, strFolder, strFolder.GetLength(), TRUE))
        {
            continue;
        }
        CString strLabel;
        // The number counts shown files while the command keeps the list index. If index 1 is
        // skipped, index 2 reads "&2" but sends 57616 + 2 = 57618.
        strLabel.Format(_T("&%d %s"), ++nShown, static_cast<LPCTSTR>(strName));
        CVrxPRibbonButton* pButton = new CVrxPRibbonButton(firstFileCommand + static_cast<UINT>(i), strLabel);
        pButton->AssignTooltip((*pList)[i]);
        AppendElement(pButton);
    }
}
