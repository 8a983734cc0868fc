/*
 * Fills a list box with ribbon elements and has each element draw its own line. Entries are made
 * by the element's AddToCommandList, and ElementAt reads the pointers back from the item data for
 * drawing, searching and listing ids. ShowIds and ShowCategory both gather an element array and
 * pass it to ShowElements, which refills the list and works out the image column afresh.
 */
#include "ribbon/CVrxPRibbonCommandList.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonSeparator.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVrxPRibbonCommandList, CListBox)

CVrxPRibbonCommandList::CVrxPRibbonCommandList(CVrxPRibbonBar* pRibbonBar, BOOL bWithSeparator)
    : m_pRibbonBar(pRibbonBar), m_nImageWidth(0), m_pSeparator(bWithSeparator ? new CVrxPRibbonSeparator(TRUE) : nullptr)
{
}

CVrxPRibbonCommandList::~CVrxPRibbonCommandList()
{
    // Only the separator is owned; the other listed elements are not deleted here and must outlive
    // their entries.
    delete m_pSeparator;
}

UINT CVrxPRibbonCommandList::ItemHeight()
{
    return static_cast<UINT>(VrxPGlobals().textHeight + 6);
}

void CVrxPRibbonCommandList::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = ItemHeight();
}

void CVrxPRibbonCommandList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // A list box can ask for drawing with item -1 when it is empty; the cast makes that negative,
    // and nothing is drawn.
    const int nIndex = static_cast<int>(lpDrawItemStruct->itemID);
    CVrxPBaseRibbonElement* pElement = nIndex < 0 ? nullptr : ElementAt(nIndex);
    if (pElement == nullptr)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect(lpDrawItemStruct->rcItem);
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    // Three looks follow: highlight colours for the selected line with the focus, the face colour
    // for a selected line without it, and window colours for the rest.
    const BOOL bFocused = bSelected && (lpDrawItemStruct->itemState & ODS_FOCUS) != 0;
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->SetBkMode(TRANSPARENT);
    if (bFocused)
    {
        ::FillRect(pDC->GetSafeHdc(), &rect, ::GetSysColorBrush(COLOR_HIGHLIGHT));
        pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    else if (bSelected)
    {
        pDC->FillRect(&rect, &globals.brushFace);
        pDC->SetTextColor(globals.colorButtonText);
    }
    else
    {
        pDC->FillRect(&rect, &globals.brushWindow);
        pDC->SetTextColor(globals.colorWindowText);
    }
    CString strText;
    GetText(nIndex, strText);
    // The line's arrow turns light only on the highlight fill.
    pElement->DrawInList(pDC, strText, m_nImageWidth, rect, bFocused);
}

CVrxPBaseRibbonElement* CVrxPRibbonCommandList::ElementAt(int nIndex) const
{
    const LRESULT data = SendMessage(LB_GETITEMDATA, nIndex);
    // LB_ERR, the answer for an index out of range, becomes null here so that it is not taken for
    // a pointer.
    if (data == LB_ERR)
        return nullptr;
    return reinterpret_cast<CVrxPBaseRibbonElement*>(data);
}

CVrxPBaseRibbonElement* CVrxPRibbonCommandList::SelectedElement() const
{
    const int nIndex = GetCurSel();
    return nIndex < 0 ? nullptr : ElementAt(nIndex);
}

int CVrxPRibbonCommandList::IndexOfCommand(UINT nID) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = ElementAt(i);
        if (pElement != nullptr && pElement->CommandId() == nID)
            return i;
    }
    return -1;
}

BOOL CVrxPRibbonCommandList::InsertCommand(CVrxPBaseRibbonElement* pElement, BOOL bSelect)
{
    if (pElement == nullptr)
        return FALSE;
    const UINT nID = pElement->CommandId();
    if (nID != 0 && IndexOfCommand(nID) >= 0)
        return FALSE;
    const int nIndex = pElement->AddToCommandList(this, FALSE);
    if (nIndex < 0)
        return FALSE;
    WidenImageColumn(pElement);
    if (bSelect)
        SetCurSel(nIndex);
    return TRUE;
}

void CVrxPRibbonCommandList::WidenImageColumn(CVrxPBaseRibbonElement* pElement)
{
    // The column only grows here: after images 16 and then 12 wide it stays at 18. ShowElements
    // and ShowCategory set it back to 0.
    m_nImageWidth = std::max(m_nImageWidth, static_cast<int>(pElement->QueryImageSize(1).cx) + 2);
}

void CVrxPRibbonCommandList::ShowElements(const CVrxPRibbonElementArray& elements, BOOL bSkipSeparators)
{
    // The column is reset along with the entries, or the width of earlier images would carry over.
    // Unlike InsertCommand, this does not refuse a command that occurs twice.
    ResetContent();
    m_nImageWidth = 0;
    for (INT_PTR i = 0; i < elements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = elements[i];
        if (bSkipSeparators && pElement->IsKindOf(RUNTIME_CLASS(CVrxPRibbonSeparator)))
            continue;
        if (pElement->AddToCommandList(this, FALSE) >= 0)
            WidenImageColumn(pElement);
    }
    if (GetCount() > 0)
        SetCurSel(0);
}

void CVrxPRibbonCommandList::ShowIds(const CList<UINT, UINT>& ids)
{
    CVrxPRibbonElementArray elements;
    for (POSITION pos = ids.GetHeadPosition(); pos != nullptr;)
    {
        const UINT nID = ids.GetNext(pos);
        CVrxPBaseRibbonElement* pElement = nullptr;
        // The same separator element is added once for each 0, so several entries can share one
        // pointer. In a list built without a separator the zeros are dropped.
        if (nID == 0)
            pElement = m_pSeparator;
        else if (m_pRibbonBar != nullptr)
            pElement = m_pRibbonBar->LookupElementById(nID, FALSE);
        if (pElement != nullptr)
            elements.Add(pElement);
    }
    ShowElements(elements, FALSE);
}

void CVrxPRibbonCommandList::ShowCategory(CVrxPRibbonCategory* pCategory)
{
    // Clearing comes before the null test, so a null category leaves an empty list and not the
    // previous commands.
    ResetContent();
    m_nImageWidth = 0;
    if (pCategory == nullptr)
        return;
    CVrxPRibbonElementArray elements;
    pCategory->CollectElements(elements);
    ShowElements(elements, TRUE);
    // ShowElements skipped the category's own separators, so the list's own, added last, is the
    // only one offered.
    if (m_pSeparator != nullptr)
        m_pSeparator->AddToCommandList(this, FALSE);
}

void CVrxPRibbonCommandList::ListCommandIds(CList<UINT, UINT>& ids) const
{
    ids.RemoveAll();
    for (int i = 0; i < GetCount(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = ElementAt(i);
        if (pElement != nullptr)
            ids.AddTail(pElement->CommandId());
    }
}
