/*
 * Writes a bar's buttons through its own Serialize into a temporary file per menu handle and reads
 * them back from there. The map owns the open file handles: closing one deletes its file, so a
 * handle stays open as long as its entry exists. Restore copies the file to memory, tries it on a
 * separate CVrxPStoredMenuBar and only then lets the real bar read the same bytes.
 */
#include "toolbars/CVrxPMenuStore.h"

#include "files/CArchive.h"
#include "files/CFile.h"
#include "files/CMemFile.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/menus/CVrxPStoredMenuBar.h"

namespace
{
// A flag, not a count: a store or restore run inside another would clear it before the outer one
// is done.
BOOL s_bStoring = FALSE;
} // namespace

CVrxPMenuStore::CVrxPMenuStore() = default;

CVrxPMenuStore::~CVrxPMenuStore()
{
    CloseAll();
}

CVrxPMenuStore& CVrxPMenuStore::Global()
{
    // Built at the first call and destroyed as the process exits, which closes the files left.
    static CVrxPMenuStore store;
    return store;
}

BOOL CVrxPMenuStore::IsStoring()
{
    return s_bStoring;
}

BOOL CVrxPMenuStore::HasStored(HMENU hMenu) const
{
    HANDLE hFile = NULL;
    return m_files.Lookup(hMenu, hFile);
}

// The new file is written before the old one goes, so a failed store
// loses nothing.
BOOL CVrxPMenuStore::Store(HMENU hMenu, CVrxPToolBar* pBar)
{
    if (pBar == nullptr || pBar->ButtonCount() == 0)
        return FALSE;
    char folder[MAX_PATH] = "";
    char path[MAX_PATH] = "";
    if (::GetTempPath(sizeof(folder), folder) == 0 || ::GetTempFileName(folder, tempFilePrefix, 0, path) == 0)
        return FALSE;
    // GetTempFileName has already created the file, hence CREATE_ALWAYS over it. Share mode 0
    // keeps other openers out.
    HANDLE hFile = ::CreateFile(path, GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                                FILE_FLAG_DELETE_ON_CLOSE | FILE_ATTRIBUTE_TEMPORARY, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    s_bStoring = TRUE;
    try
    {
        CFile file(hFile);
        CArchive ar(&file, CArchive::store);
        pBar->Serialize(ar);
        // Closing flushes the archive's buffer and can throw, so it belongs inside the try.
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        s_bStoring = FALSE;
        ::CloseHandle(hFile);
        return FALSE;
    }
    s_bStoring = FALSE;
    // SetAt alone would overwrite the earlier handle and leave its file open.
    Discard(hMenu);
    m_files.SetAt(hMenu, hFile);
    return TRUE;
}

BOOL CVrxPMenuStore::StoredBytes(HMENU hMenu, std::vector<BYTE>& bytes) const
{
    HANDLE hFile = NULL;
    if (!m_files.Lookup(hMenu, hFile))
        return FALSE;
    const DWORD dwSize = ::GetFileSize(hFile, NULL);
    // Writing left the file pointer at the end, so it is rewound before reading. A file over
    // maxBytes is refused before memory is taken for it.
    if (dwSize == INVALID_FILE_SIZE || dwSize > CVrxPStoredMenuBar::maxBytes ||
        ::SetFilePointer(hFile, 0, NULL, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return FALSE;
    bytes.assign(dwSize, 0);
    DWORD dwRead = 0;
    return dwSize == 0 || (::ReadFile(hFile, bytes.data(), dwSize, &dwRead, NULL) && dwRead == dwSize);
}

BOOL CVrxPMenuStore::ReadStoredBar(const std::vector<BYTE>& bytes, CVrxPStoredMenuBar& bar)
{
    // The trial read needs the flag as the real one does, since it decides which fields a button
    // record carries.
    s_bStoring = TRUE;
    const bool bRead = bar.Load(bytes.data(), bytes.size(), RUNTIME_CLASS(CVrxPToolbarButton));
    s_bStoring = FALSE;
    return bRead;
}

BOOL CVrxPMenuStore::Restore(HMENU hMenu, CVrxPToolBar* pBar)
{
    std::vector<BYTE> bytes;
    CVrxPStoredMenuBar checked;
    if (pBar == nullptr || !StoredBytes(hMenu, bytes) || !ReadStoredBar(bytes, checked))
        return FALSE;
    s_bStoring = TRUE;
    try
    {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        pBar->Serialize(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        s_bStoring = FALSE;
        return FALSE;
    }
    s_bStoring = FALSE;
    return TRUE;
}

BOOL CVrxPMenuStore::Discard(HMENU hMenu)
{
    HANDLE hFile = NULL;
    if (!m_files.Lookup(hMenu, hFile))
        return FALSE;
    ::CloseHandle(hFile);
    m_files.RemoveKey(hMenu);
    return TRUE;
}

void CVrxPMenuStore::CloseAll()
{
    // The entries stay in the map while the position walks it, and are removed together
    // afterwards.
    for (POSITION pos = m_files.GetStartPosition(); pos != NULL;)
    {
        HMENU hMenu = NULL;
        HANDLE hFile = NULL;
        m_files.GetNextAssoc(pos, hMenu, hFile);
        ::CloseHandle(hFile);
    }
    m_files.RemoveAll();
}
