/*
 * Replaces the visible categories with the print preview category and later brings them back.
 * Entering stores the indexes of the visible ones in m_savedVisible and the active one in
 * m_pSavedActive; leaving reads both. The indexes fit only as long as the categories keep their
 * order during the preview.
 */
#include "ribbon/CVrxPRibbonBar.h"

void CVrxPRibbonBar::SwitchPrintPreviewCategory(BOOL bPreview)
{
    // A repeated switch would save the preview's own state over the real one.
    if (bPreview == m_bPrintPreview)
    {
        return;
    }
    m_bPrintPreview = bPreview;
    if (bPreview)
    {
        m_savedVisible.RemoveAll();
        for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
        {
            if (m_categories[i]->IsVisible())
            {
                m_savedVisible.Add(static_cast<int>(i));
                m_categories[i]->SetVisible(FALSE);
            }
        }
        m_pSavedActive = m_pActive;
        if (m_pActive != nullptr)
        {
            m_pActive->DropHighlight();
            m_pActive->MakeActive(FALSE);
            // The empty rectangle keeps the former category from holding on to its place under the
            // preview.
            m_pActive->SetRect(CRect(0, 0, 0, 0));
            m_pActive = nullptr;
        }
        // Without a preview category m_pActive stays null, which the input handlers allow for.
        if (m_pPrintPreviewCategory != nullptr)
        {
            m_pPrintPreviewCategory->SetVisible(TRUE);
            m_pActive = m_pPrintPreviewCategory;
            m_pActive->MakeActive(TRUE);
        }
    }
    else
    {
        for (INT_PTR i = 0; i < m_savedVisible.GetSize(); ++i)
        {
            // A saved index may have lost its category in the meantime, so the result is tested
            // before use.
            if (CVrxPRibbonCategory* pCategory = CategoryAt(m_savedVisible[i]))
            {
                pCategory->SetVisible(TRUE);
            }
        }
        m_savedVisible.RemoveAll();
        if (m_pPrintPreviewCategory != nullptr)
        {
            m_pPrintPreviewCategory->MakeActive(FALSE);
            m_pPrintPreviewCategory->SetRect(CRect(0, 0, 0, 0));
            m_pPrintPreviewCategory->SetVisible(FALSE);
        }
        m_pActive = m_pSavedActive;
        m_pSavedActive = nullptr;
        if (m_pActive != nullptr)
        {
            m_pActive->MakeActive(TRUE);
        }
    }
    if (::IsWindow(GetSafeHwnd()))
    {
        RelayoutAfterChange();
    }
}
