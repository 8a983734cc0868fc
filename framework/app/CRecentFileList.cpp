/*
 * Keeps paths in order of use by shifting entries within an array whose size the constructor
 * fixes. Unused places hold empty strings, so adding and removing never change the size.
 */
#include "app/CRecentFileList.h"

CRecentFileList::CRecentFileList(int nSize)
{
    m_names.SetSize(nSize > 0 ? nSize : 0);
}

CRecentFileList::~CRecentFileList() = default;

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (GetSize() == 0 || lpszPathName == nullptr)
    {
        return;
    }
    // The text may be one of the entries, which the shift overwrites.
    const CString strPathName(lpszPathName);
    // Without a match the last entry is the one overwritten. From A, B, C, adding D gives D, A, B,
    // while adding B gives B, A, C.
    int nFound = GetSize() - 1;
    for (int i = 0; i < GetSize(); ++i)
    {
        if (m_names[i].CompareNoCase(strPathName) == 0)
        {
            nFound = i;
            break;
        }
    }
    for (int i = nFound; i > 0; --i)
    {
        m_names[i] = m_names[i - 1];
    }
    m_names[0] = strPathName;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
    {
        return;
    }
    for (int i = nIndex; i < GetSize() - 1; ++i)
    {
        m_names[i] = m_names[i + 1];
    }
    m_names[GetSize() - 1].Empty();
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                     BOOL bAtLeastName) const
{
    if (nIndex < 0 || nIndex >= GetSize() || m_names[nIndex].IsEmpty())
    {
        return FALSE;
    }
    const CString& strPath = m_names[nIndex];
    strName = strPath;
    if (lpszCurDir != nullptr && nCurDir > 0 && strPath.GetLength() >= nCurDir &&
        strPath.Left(nCurDir).CompareNoCase(CString(lpszCurDir).Left(nCurDir)) == 0)
    {
        strName = strPath.Mid(nCurDir);
    }
    if (strName.IsEmpty() && bAtLeastName)
    {
        const int nSlash = strPath.ReverseFind(_T('\\'));
        strName = nSlash >= 0 ? strPath.Mid(nSlash + 1) : strPath;
    }
    return !strName.IsEmpty();
}
