/*
 * Tracks embedded items by plain pointer, each at most once, and ends an item's activation when
 * its view leaves the document.
 */
#include "ole/COleDocument.h"

#include "frames/CView.h"
#include "ole/COleClientItem.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(COleDocument, CDocument)

COleDocument::COleDocument() = default;

// Each item leaves the list as it is deleted.
COleDocument::~COleDocument()
{
    while (!m_items.empty())
        delete m_items.back();
}

void COleDocument::AddItem(COleClientItem* pItem)
{
    if (pItem != nullptr && std::find(m_items.begin(), m_items.end(), pItem) == m_items.end())
        m_items.push_back(pItem);
}

void COleDocument::RemoveItem(COleClientItem* pItem)
{
    m_items.erase(std::remove(m_items.begin(), m_items.end(), pItem), m_items.end());
}

COleClientItem* COleDocument::GetInPlaceActiveItem(CWnd* pView)
{
    // Without the null test, a null pView would match an active item that has no view.
    for (COleClientItem* pItem : m_items)
        if (pItem->IsInPlaceActive() && pView != nullptr && pItem->GetActiveView() == pView)
            return pItem;
    return nullptr;
}

void COleDocument::OnChangedViewList()
{
    // Walks a copy, since deactivating an item may change m_items and invalidate its iterators.
    for (COleClientItem* pItem : std::vector<COleClientItem*>(m_items))
    {
        CView* pView = pItem->GetActiveView();
        if (pView == nullptr)
            continue;
        // The document's views are searched by address; pView itself is not used.
        BOOL bListed = FALSE;
        for (POSITION pos = GetFirstViewPosition(); pos != NULL && !bListed;)
            bListed = GetNextView(pos) == pView;
        if (!bListed)
            pItem->Deactivate();
    }
    CDocument::OnChangedViewList();
}
