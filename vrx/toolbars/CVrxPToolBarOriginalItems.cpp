// The buttons the bar's resource gave it, kept apart from the user's changes: a reset
// brings them back, and a resource that changed since the state was stored is merged in.

#include "toolbars/CVrxPToolBar.h"

#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/VrxPButtonList.h"

#include <algorithm>

namespace
{
// The search is linear and counts nothing: one match in the list answers for any number of equal
// buttons.
BOOL HasSameButton(const CObList& list, const CVrxPToolbarButton& button)
{
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        if (AsButton(list.GetNext(pos))->SameAs(button))
            return TRUE;
    return FALSE;
}
} // namespace

// Without a resource id there is nothing to reload and the bar stays as it is. The layout is
// recalculated even when the load fails; the result only reports the load.
BOOL CVrxPToolBar::RestoreOriginalState()
{
    if (m_nResourceId == 0)
        return FALSE;
    const BOOL bLoaded = LoadToolbarResource(m_nResourceId, 0, 0, m_bLocked);
    if (m_hWnd != NULL)
        RecalcBarLayout();
    return bLoaded;
}

// The first pass drops buttons whose stored original is gone from the resource, the second inserts
// originals the stored list lacks. The user's other changes to the bar stay. TRUE means the two
// lists differ in any way, order included.
BOOL CVrxPToolBar::MergeOriginalItems(const CObList& stored)
{
    BOOL bChanged = FALSE;
    for (POSITION pos = stored.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton& item = *AsButton(stored.GetNext(pos));
        if (HasSameButton(m_originalItems, item))
            continue;
        bChanged = TRUE;
        RemoveButtonAt(IndexOfCommand(item.commandId));
    }
    int nIndex = 0;
    for (POSITION pos = m_originalItems.GetHeadPosition(); pos != NULL; nIndex++)
    {
        const CVrxPToolbarButton& item = *AsButton(m_originalItems.GetNext(pos));
        if (HasSameButton(stored, item))
            continue;
        bChanged = TRUE;
        // The user may have removed buttons, so the original position can lie past the end:
        // position 7 on a bar of 5 buttons becomes 5, an append.
        const int nAt = std::min(nIndex, ButtonCount());
        if (item.commandId == 0)
            InsertSeparatorAt(nAt);
        else
            InsertButtonCopy(CVrxPToolbarButton(item.commandId, ResourceImageOf(nIndex), nullptr, FALSE, m_bLocked),
                             nAt);
    }
    // Both passes miss a differing number of equal items, such as three separators against two.
    // Equal counts also let the loop below step through both lists while testing only one
    // position.
    if (stored.GetCount() != m_originalItems.GetCount())
        return TRUE;
    POSITION posStored = stored.GetHeadPosition();
    for (POSITION pos = m_originalItems.GetHeadPosition(); pos != NULL && !bChanged;)
        bChanged = !AsButton(stored.GetNext(posStored))->SameAs(*AsButton(m_originalItems.GetNext(pos)));
    return bChanged;
}

// Takes -1 or the count itself as an append: with 4 items, -1 and 4 both add at 4, while 5 is
// refused with -1.
int CVrxPToolBar::InsertOriginalItem(const CVrxPToolbarButton& button, int nIndex)
{
    const int nCount = static_cast<int>(m_originalItems.GetCount());
    if (nIndex == -1)
        nIndex = nCount;
    if (nIndex < 0 || nIndex > nCount)
        return -1;
    // Created through the runtime class, so the copy keeps the button's derived type.
    CVrxPToolbarButton* pCopy = static_cast<CVrxPToolbarButton*>(button.GetRuntimeClass()->CreateObject());
    if (pCopy == nullptr)
        return -1;
    pCopy->AssignFrom(button);
    // FindIndex gives NULL at the count, and InsertBefore would then add at the head.
    if (nIndex == nCount)
        m_originalItems.AddTail(pCopy);
    else
        m_originalItems.InsertBefore(m_originalItems.FindIndex(nIndex), pCopy);
    return nIndex;
}

BOOL CVrxPToolBar::RemoveOriginalItem(UINT nCommand)
{
    for (POSITION pos = m_originalItems.GetHeadPosition(); pos != NULL;)
    {
        // GetNext moves pos on, so the item's own position is kept for the removal.
        const POSITION posItem = pos;
        if (AsButton(m_originalItems.GetNext(pos))->commandId == nCommand)
        {
            delete m_originalItems.GetAt(posItem);
            m_originalItems.RemoveAt(posItem);
            return TRUE;
        }
    }
    return FALSE;
}

void CVrxPToolBar::ReplaceResetButtons(CObList& buttons)
{
    DeleteButtons(m_resetButtons);
    m_resetButtons.AddTail(&buttons);
    // The pointers now belong to m_resetButtons; the caller's list must let go of them.
    buttons.RemoveAll();
}

CString CVrxPToolBar::ResetPromptText() const
{
    CString name;
    if (m_hWnd != NULL)
        GetWindowText(name);
    name.Trim();
    if (name.IsEmpty())
        name.LoadString(VrxPIdsUntitled);
    CString format;
    format.LoadString(VrxPIdsResetToolbarPrompt);
    CString text;
    text.Format(format, (LPCTSTR)name);
    return text;
}

LRESULT CVrxPToolBar::OnResetPrompt(WPARAM, LPARAM)
{
    if (MessageBox(ResetPromptText(), nullptr, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK)
        RestoreOriginalState();
    return 0;
}
