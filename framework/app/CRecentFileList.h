#pragma once

// The application's most recently used files, newest first, as full paths.
// An entry may be empty; it then has no name to show.

#include "collections/CStringArray.h"
#include "strings/CString.h"

class FRAMEWORK_API CRecentFileList
{
public:
    // nSize entries at most, all empty at first.
    explicit CRecentFileList(int nSize);
    virtual ~CRecentFileList();

    int GetSize() const { return static_cast<int>(m_names.GetSize()); }
    CString& operator[](int nIndex) { return m_names[nIndex]; }
    // The path becomes the first entry; the same path (case ignored) listed
    // further down goes, or else the oldest entry does.
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    // FALSE for an empty entry or an index outside the list. A path inside
    // the folder lpszCurDir (its first nCurDir characters, a backslash at
    // the end) is named without the folder; with bAtLeastName a name never
    // comes out empty: the file's own name then stands.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;

private:
    CStringArray m_names;
};
