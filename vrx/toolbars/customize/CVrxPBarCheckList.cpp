/*
 * Keeps one flag per row, inserted and erased at the row's own index by the row hooks, so a flag
 * follows its row. An index out of range reads as uncheckable, and setting it does nothing.
 */
#include "toolbars/customize/CVrxPBarCheckList.h"

IMPLEMENT_DYNAMIC(CVrxPBarCheckList, CCheckListBox)

void CVrxPBarCheckList::SetItemCheckable(int nIndex, BOOL bCheckable)
{
    if (nIndex >= 0 && nIndex < static_cast<int>(m_checkable.size()))
        m_checkable[static_cast<size_t>(nIndex)] = bCheckable != FALSE;
}

BOOL CVrxPBarCheckList::IsItemCheckable(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_checkable.size()) && m_checkable[static_cast<size_t>(nIndex)] != 0;
}

void CVrxPBarCheckList::OnRowInserted(int nIndex)
{
    m_checkable.insert(m_checkable.begin() + nIndex, 1);
}

void CVrxPBarCheckList::OnRowDeleted(int nIndex)
{
    m_checkable.erase(m_checkable.begin() + nIndex);
}
