/*
 * Saves accelerator tables to the registry, reads them back, swaps them into document templates
 * and frames, and answers which key runs which command. Saving and restoring walk the
 * multi-document templates that have a table, then the main frame. SetAccelTable does the
 * replacing for loaded and edited tables, and it destroys the table it displaces. Lookups don't
 * query the system table each time but read one of two cached copies, shared by the whole process
 * and refilled when a different handle is asked for.
 */
#include "foundation/CVrxPKeyboardManager.h"

#include "app/CWinApp.h"
#include "app/CWinThread.h"
#include "app/ResourceChain.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPStoredAccelTable.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPSectionNames.h"
#include "frames/CDocument.h"
#include "frames/CFrameWnd.h"
#include "frames/CMultiDocTemplate.h"
#include "frames/CView.h"
#include "toolbars/CVrxPToolBar.h"

#include <cctype>
#include <cstddef>
#include <memory>
#include <vector>

namespace
{
CVrxPKeyboardManager* s_pKeyboardManager = nullptr;

// A copy of a frame's accelerator table, kept while the frame uses it.
struct TableCopy
{
    std::vector<ACCEL> entries;
    HACCEL hSource = NULL;
};
// Two slots let a lookup in the main frame be followed by one in its active child without either
// pushing out the other's copy.
TableCopy s_copies[2];

// The stored entries are the system's own records.
static_assert(sizeof(ACCEL) == sizeof(VrxPStoredAccel) && offsetof(ACCEL, key) == offsetof(VrxPStoredAccel, key) &&
                  offsetof(ACCEL, cmd) == offsetof(VrxPStoredAccel, cmd),
              "ACCEL and the stored entry differ");

// Returns the entries of a table, copying them only when the slot holds another handle. The
// reference stays good until the slot is refilled or ReleaseTables runs. A NULL handle gives an
// empty list.
const std::vector<ACCEL>& CopyOf(HACCEL hAccel, BOOL bOtherCache)
{
    TableCopy& copy = s_copies[bOtherCache ? 1 : 0];
    if (copy.hSource != hAccel)
    {
        copy.entries.clear();
        // With no buffer, the call only reports the number of entries, which sizes the vector for
        // the second call.
        const int nCount = hAccel != NULL ? CopyAcceleratorTableA(hAccel, NULL, 0) : 0;
        copy.entries.resize(static_cast<size_t>(nCount));
        if (nCount > 0)
            CopyAcceleratorTableA(hAccel, copy.entries.data(), nCount);
        copy.hSource = hAccel;
    }
    return copy.entries;
}

const int numberPadFirst = 0x60;
const int numberPadLast = 0x69;
} // namespace

CVrxPKeyboardManager::CVrxPKeyboardManager()
{
    // The newest manager becomes the one that Instance returns.
    s_pKeyboardManager = this;
}

CVrxPKeyboardManager::~CVrxPKeyboardManager()
{
    // If a second manager was built after this one, the pointer is already the second's and must
    // survive this destructor.
    if (s_pKeyboardManager == this)
        s_pKeyboardManager = nullptr;
}

CVrxPKeyboardManager* CVrxPKeyboardManager::Instance()
{
    return s_pKeyboardManager;
}

void CVrxPKeyboardManager::ReleaseTables()
{
    for (TableCopy& copy : s_copies)
    {
        // Swapping with a temporary gives the memory back; clear() would keep the capacity.
        std::vector<ACCEL>().swap(copy.entries);
        // Forgetting the handle makes the next lookup copy the table again instead of trusting the
        // emptied list.
        copy.hSource = NULL;
    }
}

// Falls back to the main window, and yields null when that is missing or isn't a frame, so callers
// must test the result.
CFrameWnd* CVrxPKeyboardManager::FrameOrMainWindow(CFrameWnd* pFrame)
{
    if (pFrame != nullptr)
        return pFrame;
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != nullptr && pMainWnd->IsFrameWnd() ? static_cast<CFrameWnd*>(pMainWnd) : nullptr;
}

CString CVrxPKeyboardManager::TablePath(LPCTSTR lpszProfile, int nNumber) const
{
    CString path;
    path.Format(keyFormat, static_cast<LPCTSTR>(VrxPBuildRegistryPath(VrxPSectionKeyboardManager, lpszProfile)),
                nNumber);
    return path;
}

// Each template's table is filed under its resource id and the main frame's under mainFrameTable.
// The result is TRUE even when a table could not be written.
BOOL CVrxPKeyboardManager::StoreState(LPCTSTR lpszProfile, CFrameWnd* pFrame)
{
    for (CMultiDocTemplate* pTemplate : TemplatesWithTables())
        SaveTable(lpszProfile, static_cast<int>(pTemplate->m_nIDResource), pTemplate->m_hAccelTable);
    pFrame = FrameOrMainWindow(pFrame);
    if (pFrame != nullptr && pFrame->m_hAccelTable != NULL)
        SaveTable(lpszProfile, mainFrameTable, pFrame->m_hAccelTable);
    return TRUE;
}

BOOL CVrxPKeyboardManager::RestoreState(LPCTSTR lpszProfile, CFrameWnd* pFrame)
{
    for (CMultiDocTemplate* pTemplate : TemplatesWithTables())
    {
        HACCEL hAccel = NULL;
        // SetAccelTable takes ownership only when it succeeds; after a refusal the loaded table
        // still belongs to this method and has to be destroyed here.
        if (LoadTable(lpszProfile, static_cast<int>(pTemplate->m_nIDResource), hAccel) &&
            !SetAccelTable(pTemplate, hAccel, nullptr))
            DestroyAcceleratorTable(hAccel);
    }
    pFrame = FrameOrMainWindow(pFrame);
    if (pFrame != nullptr && pFrame->m_hAccelTable != NULL)
    {
        HACCEL hAccel = NULL;
        if (LoadTable(lpszProfile, mainFrameTable, hAccel) && !SetAccelTable(nullptr, hAccel, pFrame))
            DestroyAcceleratorTable(hAccel);
    }
    return TRUE;
}

void CVrxPKeyboardManager::RestoreDefaultAccelerators()
{
    for (CMultiDocTemplate* pTemplate : TemplatesWithTables())
    {
        HACCEL hAccel = LoadAcceleratorResource(pTemplate->m_nIDResource);
        if (hAccel != NULL && !SetAccelTable(pTemplate, hAccel, nullptr))
            DestroyAcceleratorTable(hAccel);
    }
    CFrameWnd* pFrame = FrameOrMainWindow(nullptr);
    if (pFrame == nullptr || pFrame->m_hAccelTable == NULL)
        return;
    // The library's frames (MDI, plain and in-place) keep their menu's id.
    CVrxPFrameSlots* pLibraryFrame = dynamic_cast<CVrxPFrameSlots*>(pFrame);
    const UINT nMenuId = pLibraryFrame != nullptr ? pLibraryFrame->FrameHelper().resourceId : 0;
    HACCEL hAccel = LoadAcceleratorResource(nMenuId);
    // A frame outside the library has id 0, for which no resource is loaded, so it keeps its
    // present table. The old table is destroyed only once its replacement exists.
    if (hAccel == NULL)
        return;
    DestroyAcceleratorTable(pFrame->m_hAccelTable);
    pFrame->m_hAccelTable = hAccel;
}

std::vector<CMultiDocTemplate*> CVrxPKeyboardManager::TemplatesWithTables()
{
    std::vector<CMultiDocTemplate*> templates;
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return templates;
    for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != NULL;)
    {
        CDocTemplate* pTemplate = pApp->GetNextDocTemplate(pos);
        if (!pTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate)))
            continue;
        CMultiDocTemplate* pMulti = static_cast<CMultiDocTemplate*>(pTemplate);
        // Templates without a table are left out, so storing, restoring and resetting all pass
        // them by.
        if (pMulti->m_hAccelTable != NULL)
            templates.push_back(pMulti);
    }
    return templates;
}

HACCEL CVrxPKeyboardManager::LoadAcceleratorResource(UINT nId)
{
    if (nId == 0)
        return NULL;
    const LPCTSTR lpszName = MAKEINTRESOURCE(nId);
    return LoadAccelerators(AfxFindResourceHandle(lpszName, RT_ACCELERATOR), lpszName);
}

// Writes nothing and returns FALSE for a table without entries. The cast of the buffer relies on
// the layout check near the top.
BOOL CVrxPKeyboardManager::SaveTable(LPCTSTR lpszPath, int nNumber, HACCEL hAccel)
{
    const int nCount = CopyAcceleratorTableA(hAccel, NULL, 0);
    if (nCount <= 0)
        return FALSE;
    std::vector<VrxPStoredAccel> entries(static_cast<size_t>(nCount));
    CopyAcceleratorTableA(hAccel, reinterpret_cast<ACCEL*>(entries.data()), nCount);
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    if (!registry.MakeKey(TablePath(lpszPath, nNumber)))
        return FALSE;
    const std::vector<BYTE> bytes = CVrxPStoredAccelTable::Store(entries);
    return registry.WriteBinary(valueAccelerators, bytes.data(), static_cast<UINT>(bytes.size()));
}

// Sets hAccel only on success, and the caller then owns the new table. A missing key or value,
// data that Read rejects, or a failed creation returns FALSE and leaves hAccel as it was.
BOOL CVrxPKeyboardManager::LoadTable(LPCTSTR lpszPath, int nNumber, HACCEL& hAccel)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    if (!registry.OpenKey(TablePath(lpszPath, nNumber)))
        return FALSE;
    BYTE* pData = nullptr;
    UINT nSize = 0;
    if (!registry.ReadBinary(valueAccelerators, pData, nSize))
        return FALSE;
    // The buffer that ReadBinary hands back is ours to free; the holder does so on every return
    // below.
    std::unique_ptr<BYTE[]> data(pData);
    const CList<UINT, UINT>& forbidden = CVrxPToolBar::ForbiddenCommands();
    std::vector<UINT> forbiddenCommands;
    for (POSITION pos = forbidden.GetHeadPosition(); pos != NULL;)
        forbiddenCommands.push_back(forbidden.GetNext(pos));
    CVrxPStoredAccelTable table;
    if (!table.Read(pData, nSize, forbiddenCommands))
        return FALSE;
    std::vector<VrxPStoredAccel> entries = table.GetEntries();
    HACCEL hLoaded = CreateAcceleratorTable(reinterpret_cast<ACCEL*>(entries.data()), static_cast<int>(entries.size()));
    if (hLoaded == NULL)
        return FALSE;
    hAccel = hLoaded;
    return TRUE;
}

BOOL CVrxPKeyboardManager::InstallAccelTable(CMultiDocTemplate* pTemplate, const ACCEL* pEntries, int nCount,
                                             CFrameWnd* pFrame)
{
    // The system call takes a non-const pointer but only reads the entries, so the cast is
    // harmless.
    HACCEL hAccel = CreateAcceleratorTable(const_cast<ACCEL*>(pEntries), nCount);
    if (hAccel == NULL)
        return FALSE;
    if (!SetAccelTable(pTemplate, hAccel, pFrame))
    {
        DestroyAcceleratorTable(hAccel);
        return FALSE;
    }
    return TRUE;
}

BOOL CVrxPKeyboardManager::InstallEntries(CMultiDocTemplate* pTemplate, const std::vector<ACCEL>& entries,
                                          CFrameWnd* pFrame)
{
    // The system can't create a table with zero entries, so an empty list is installed as NULL. A
    // template treated this way no longer appears in TemplatesWithTables.
    if (entries.empty())
        return SetAccelTable(pTemplate, NULL, pFrame);
    return InstallAccelTable(pTemplate, entries.data(), static_cast<int>(entries.size()), pFrame);
}

// Replaces the table of the template or, when pTemplate is null, of the frame, and destroys the
// old one. On TRUE the new table belongs to its new holder; on FALSE, when no frame is found,
// nothing has changed and the caller keeps it.
BOOL CVrxPKeyboardManager::SetAccelTable(CMultiDocTemplate* pTemplate, HACCEL hAccel, CFrameWnd* pFrame)
{
    HACCEL hOld;
    if (pTemplate != nullptr)
    {
        hOld = pTemplate->m_hAccelTable;
        pTemplate->m_hAccelTable = hAccel;
        POSITION posDocument = pTemplate->GetFirstDocPosition();
        while (posDocument != NULL)
        {
            CDocument* pDocument = pTemplate->GetNextDoc(posDocument);
            POSITION posView = pDocument->GetFirstViewPosition();
            while (posView != NULL)
            {
                CFrameWnd* pViewFrame = pDocument->GetNextView(posView)->GetParentFrame();
                // Open frames share the template's handle, so they must switch before the old
                // table is destroyed below. A frame whose handle differs has a table of its own
                // and keeps it.
                if (pViewFrame != nullptr && pViewFrame->m_hAccelTable == hOld)
                    pViewFrame->m_hAccelTable = hAccel;
            }
        }
    }
    else
    {
        pFrame = FrameOrMainWindow(pFrame);
        if (pFrame == nullptr)
            return FALSE;
        hOld = pFrame->m_hAccelTable;
        pFrame->m_hAccelTable = hAccel;
    }
    // Setting the same handle again must not destroy the table just installed.
    if (hOld != NULL && hOld != hAccel)
        DestroyAcceleratorTable(hOld);
    return TRUE;
}

BOOL CVrxPKeyboardManager::IsKeyBound(WORD key, BYTE fVirt, CFrameWnd* pFrame, BOOL bOtherCache)
{
    pFrame = FrameOrMainWindow(pFrame);
    if (pFrame == nullptr)
        return FALSE;
    // The flags must match exactly: an entry for Ctrl+S with FVIRTKEY and FCONTROL (0x09) doesn't
    // match a query that adds FSHIFT (0x0D).
    for (const ACCEL& entry : CopyOf(pFrame->GetDefaultAccelerator(), bOtherCache))
        if (entry.key == key && entry.fVirt == fVirt)
            return TRUE;
    return FALSE;
}

BOOL CVrxPKeyboardManager::LookupShortcutText(UINT nCommand, CString& text, CFrameWnd* pFrame, BOOL bOtherCache)
{
    text.Empty();
    pFrame = FrameOrMainWindow(pFrame);
    if (pFrame == nullptr)
        return FALSE;
    // The first entry for the command wins, so a command with several shortcuts shows the one
    // listed earliest in the table. Without a match the text stays empty.
    for (const ACCEL& entry : CopyOf(pFrame->GetDefaultAccelerator(), bOtherCache))
        if (entry.cmd == nCommand)
        {
            CVrxPAccelFormatter(&entry).BuildText(text);
            return TRUE;
        }
    return FALSE;
}

BOOL CVrxPKeyboardManager::LookupFrameShortcutText(UINT nCommand, CString& text, CFrameWnd* pFrame)
{
    if (LookupShortcutText(nCommand, text, pFrame, FALSE))
        return TRUE;
    pFrame = FrameOrMainWindow(pFrame);
    CFrameWnd* pActive = pFrame != nullptr ? pFrame->GetActiveFrame() : nullptr;
    // The active frame is searched only if it is a different window, and through the second slot,
    // so the outer frame's copy stays cached.
    return pActive != nullptr && pActive != pFrame && LookupShortcutText(nCommand, text, pActive, TRUE);
}

BOOL CVrxPKeyboardManager::ProducesCharacter(UINT nVirtualKey)
{
    BYTE keyState[256] = {};
    GetKeyboardState(keyState);
    WORD characters[2] = {};
    // The answer depends on the modifier keys held at the time of the call. Zero means no
    // translation and a negative result means a dead key; both count as no character.
    return ToAsciiEx(nVirtualKey, MapVirtualKey(nVirtualKey, 0), keyState, characters, 0,
                     GetKeyboardLayout(GetCurrentThreadId())) > 0;
}

// Normalises a key code for comparison. Outside the number pad range, letters become upper case;
// with Alt down every code comes back unchanged. Number pad keys become the character they type:
// 0x61 with Num Lock on gives '1' (0x31).
UINT CVrxPKeyboardManager::UpperCaseKey(UINT nCode)
{
    const BOOL bAlt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    if (static_cast<int>(nCode) < numberPadFirst || static_cast<int>(nCode) > numberPadLast || bAlt)
    {
        if ((nCode >= 'A' && nCode <= 'Z') || bAlt)
            return nCode;
        return static_cast<UINT>(toupper(static_cast<int>(nCode)));
    }
    BYTE keyState[256] = {};
    GetKeyboardState(keyState);
    WORD characters[2] = {};
    if (ToAsciiEx(nCode, MapVirtualKey(nCode, 0), keyState, characters, 1, GetKeyboardLayout(GetCurrentThreadId())) <= 0)
        return nCode;
    // The first character sits in the low byte; the mask keeps the argument within the range
    // toupper accepts.
    return static_cast<UINT>(toupper(characters[0] & 0xFF));
}
