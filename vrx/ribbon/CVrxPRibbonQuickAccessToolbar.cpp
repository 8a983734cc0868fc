/*
 * Keeps a row of copied ribbon elements and separators in m_buttons, with the customise button as
 * the last entry once a list has been loaded. Loading looks up ids in the ribbon bar, clones what
 * it finds and links the copy to its original; listing turns the row back into ids that can be
 * loaded again. During layout, an empty rectangle marks a command that did not fit, and those
 * commands are handed to the customise button's hidden list. That list only borrows its pointers,
 * so it has to be cleared or rebuilt whenever elements are deleted.
 */
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"

#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonQuickAccessCustomizeButton.h"
#include "ribbon/CVrxPRibbonSeparator.h"
#include "themes/CVrxPVisualManager.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonQuickAccessToolbar, CVrxPRibbonButtonsGroup)

CVrxPRibbonQuickAccessToolbar::CVrxPRibbonQuickAccessToolbar() : m_pRibbonBar(nullptr), m_rectToolbar(0, 0, 0, 0)
{
}

CVrxPRibbonQuickAccessToolbar::~CVrxPRibbonQuickAccessToolbar() = default;

BOOL CVrxPRibbonQuickAccessToolbar::ReservesLastElement() const
{
    return TRUE;
}

BOOL CVrxPRibbonQuickAccessToolbar::IsShownAbove() const
{
    return m_pRibbonBar != nullptr && m_pRibbonBar->IsQuickAccessToolbarAbove();
}

CVrxPRibbonQuickAccessCustomizeButton* CVrxPRibbonQuickAccessToolbar::CustomizeButton() const
{
    if (m_buttons.GetSize() == 0)
    {
        return nullptr;
    }
    CVrxPBaseRibbonElement* pLast = m_buttons[m_buttons.GetSize() - 1];
    if (!pLast->IsKindOf(RUNTIME_CLASS(CVrxPRibbonQuickAccessCustomizeButton)))
    {
        return nullptr;
    }
    return static_cast<CVrxPRibbonQuickAccessCustomizeButton*>(pLast);
}

INT_PTR CVrxPRibbonQuickAccessToolbar::CommandCount() const
{
    // With three commands and the customise button m_buttons holds 4 and this gives 3; before the
    // first load there is no such button and every element counts.
    return CustomizeButton() != nullptr ? m_buttons.GetSize() - 1 : m_buttons.GetSize();
}

CSize CVrxPRibbonQuickAccessToolbar::RegularSize(CDC* pDC)
{
    CSize size = CVrxPRibbonButtonsGroup::RegularSize(pDC);
    if (IsShownAbove())
    {
        // Above the ribbon the customise button is shifted right by this offset in EnsureTexts, so
        // the toolbar has to ask for that much more width.
        size.cx += CVrxPVisualManager::Instance()->QueryQuickAccessOffset();
    }
    return size;
}

void CVrxPRibbonQuickAccessToolbar::EnsureTexts(CDC* pDC)
{
    CVrxPRibbonButtonsGroup::EnsureTexts(pDC);
    // Hidden elements are recognised by their rectangles, so the list is rebuilt here, where those
    // of the current layout are known.
    RebuildHiddenList();
    CVrxPRibbonQuickAccessCustomizeButton* pCustomize = CustomizeButton();
    if (pCustomize == nullptr)
    {
        m_rectToolbar = m_rect;
        return;
    }
    m_rectToolbar = m_rect;
    // The toolbar's own rectangle ends where the button stood before the shift below. With the
    // button at 200 to 212 and an offset of 10, the toolbar ends at 200 and the button moves to
    // 210 to 222.
    m_rectToolbar.right = pCustomize->GetElementRect().left;
    if (IsShownAbove())
    {
        CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
        CRect rectButton = pCustomize->GetElementRect();
        // The shift is added to the rectangle the button has now, so the layout must have placed
        // the button anew before this runs.
        rectButton.OffsetRect(pLook->QueryQuickAccessOffset(), 0);
        if (pLook->QueryQuickAccessTopAdjust() > 0)
        {
            rectButton.top -= 2;
        }
        pCustomize->SetElementRect(rectButton);
    }
    // The button's texts are placed again because its rectangle may have moved since the base
    // class dealt with it.
    pCustomize->EnsureTexts(pDC);
}

void CVrxPRibbonQuickAccessToolbar::RebuildHiddenList()
{
    CVrxPRibbonQuickAccessCustomizeButton* pCustomize = CustomizeButton();
    if (pCustomize == nullptr)
    {
        return;
    }
    CVrxPRibbonElementArray& hidden = pCustomize->HiddenElements();
    hidden.RemoveAll();
    for (INT_PTR i = 0; i < CommandCount(); ++i)
    {
        if (m_buttons[i]->GetElementRect().IsRectEmpty())
        {
            hidden.Add(m_buttons[i]);
        }
    }
    if (hidden.GetSize() > 0)
    {
        // The button joins the list only when something is hidden, so an empty list means that
        // everything fits. Two hidden commands give a list of three.
        hidden.Add(pCustomize);
    }
}

BOOL CVrxPRibbonQuickAccessToolbar::LoadCommandList(CVrxPRibbonBar* pBar, const CList<UINT, UINT>& ids,
                                                    CVrxPRibbonQuickAccessCustomizeButton* pCustomize)
{
    // Defaults are recorded while none are known and a button is handed in. A reload passes no
    // button and so leaves them alone, whatever the user has put in the row.
    const BOOL bRecordDefaults = pCustomize != nullptr && m_defaultCommands.GetSize() == 0;
    if (pCustomize == nullptr)
    {
        pCustomize = CustomizeButton();
        if (pCustomize == nullptr)
        {
            return FALSE;
        }
    }
    // The button handed in may be the one the toolbar holds: it must
    // outlive the elements deleted below.
    for (INT_PTR i = m_buttons.GetSize() - 1; i >= 0; --i)
    {
        // Taking the button out of the array first keeps DeleteAllElements from deleting it; it is
        // appended again at the end. Counting down keeps the remaining indices valid after a
        // removal.
        if (m_buttons[i] == pCustomize)
        {
            m_buttons.RemoveAt(i);
        }
    }
    DeleteAllElements();
    // What the next layout leaves out; until then nothing is known hidden.
    pCustomize->HiddenElements().RemoveAll();
    m_pRibbonBar = pBar;
    SetHostWindow(pBar);
    for (POSITION pos = ids.GetHeadPosition(); pos != nullptr;)
    {
        const UINT nID = ids.GetNext(pos);
        if (nID == 0)
        {
            CVrxPRibbonSeparator* pSeparator = new CVrxPRibbonSeparator(TRUE);
            pSeparator->SetHostWindow(pBar);
            pSeparator->SetQuickAccess(TRUE);
            AppendElement(pSeparator);
            continue;
        }
        // Without a bar no id can be found.
        CVrxPBaseRibbonElement* pFound = pBar != nullptr ? pBar->LookupElementById(nID, FALSE) : nullptr;
        if (pFound == nullptr)
        {
            // An id that is not found is skipped without failing the load, and it does not become
            // a default either.
            continue;
        }
        // The runtime class makes an object of the same type as the original, which CloneStateFrom
        // then fills.
        CVrxPBaseRibbonElement* pCopy = static_cast<CVrxPBaseRibbonElement*>(pFound->GetRuntimeClass()->CreateObject());
        pCopy->CloneStateFrom(*pFound);
        pCopy->SetHostWindow(pBar);
        pCopy->LinkToOriginal(pFound);
        pCopy->SetQuickAccess(TRUE);
        AppendElement(pCopy);
        if (bRecordDefaults)
        {
            // The two arrays grow together, so one index serves both. Separators have left the
            // loop before this point and are not recorded.
            m_defaultCommands.Add(nID);
            m_defaultFlags.Add(1);
        }
    }
    pCustomize->SetHostWindow(pBar);
    AppendElement(pCustomize);
    return TRUE;
}

BOOL CVrxPRibbonQuickAccessToolbar::ReloadCommandList(const CList<UINT, UINT>& ids)
{
    return LoadCommandList(m_pRibbonBar, ids, nullptr);
}

void CVrxPRibbonQuickAccessToolbar::InsertElementCopy(CVrxPBaseRibbonElement* pElement)
{
    CVrxPBaseRibbonElement* pCopy = static_cast<CVrxPBaseRibbonElement*>(pElement->GetRuntimeClass()->CreateObject());
    pCopy->CloneStateFrom(*pElement);
    pCopy->SetHostWindow(m_pHostWnd);
    // A copy of a copy is linked to the first original, so links do not form chains through
    // elements that may be deleted on their own.
    pCopy->LinkToOriginal(pElement->GetSourceElement() != nullptr ? pElement->GetSourceElement() : pElement);
    pCopy->SetQuickAccess(TRUE);
    pCopy->AttachToCategory(m_pCategory);
    pCopy->SetParentElement(this);
    // A toolbar never loaded has no customise button to stand before.
    m_buttons.InsertAt(CommandCount(), pCopy);
}

void CVrxPRibbonQuickAccessToolbar::RemoveElementById(CVrxPBaseRibbonElement* pElement)
{
    const UINT nID = pElement->CommandId();
    for (INT_PTR i = 0; i < CommandCount(); ++i)
    {
        // Elements are matched by command id, not by pointer, so the caller may pass the original
        // or another copy. Only the first match goes.
        if (m_buttons[i]->CommandId() == nID)
        {
            delete m_buttons[i];
            m_buttons.RemoveAt(i);
            break;
        }
    }
    // The hidden list may still hold the pointer just deleted, so it is rebuilt before anyone
    // reads it.
    RebuildHiddenList();
}

void CVrxPRibbonQuickAccessToolbar::ListCommandIds(CList<UINT, UINT>& ids) const
{
    ids.RemoveAll();
    for (INT_PTR i = 0; i < CommandCount(); ++i)
    {
        CVrxPBaseRibbonElement* pButton = m_buttons[i];
        if (pButton->IsKindOf(RUNTIME_CLASS(CVrxPRibbonSeparator)))
        {
            // Separators are told by their class and written as 0, the id that LoadCommandList
            // turns back into a separator. Other elements without an id are left out, as they
            // would come back as separators.
            ids.AddTail(0u);
        }
        else if (pButton->CommandId() != 0)
        {
            ids.AddTail(pButton->CommandId());
        }
    }
}

void CVrxPRibbonQuickAccessToolbar::ListDefaultCommandIds(CList<UINT, UINT>& ids) const
{
    ids.RemoveAll();
    for (INT_PTR i = 0; i < m_defaultCommands.GetSize(); ++i)
    {
        if (m_defaultFlags[i] != 0)
        {
            ids.AddTail(m_defaultCommands[i]);
        }
    }
}

BOOL CVrxPRibbonQuickAccessToolbar::HoldsCommand(UINT nID) const
{
    for (INT_PTR i = 0; i < CommandCount(); ++i)
    {
        if (m_buttons[i]->CommandId() == nID)
        {
            return TRUE;
        }
    }
    return FALSE;
}
