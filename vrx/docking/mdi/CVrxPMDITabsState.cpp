/*
 * Turns the arrangement of the MDI children into a flat run of ints, strings and objects, and
 * back. Bytes runs Store over a memory file and Read runs Load over one; both sides walk the same
 * field order, so a field added to one needs its twin at the same place in the other. A fixed
 * header comes first, and its two mode flags choose which of three records follows. Loading fills
 * locals, checks each group of values soon after reading it, and moves the result into place as
 * the last step.
 */
#include "docking/mdi/CVrxPMDITabsState.h"

#include "core/CException.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"

namespace
{
using State = CVrxPMDITabsState;

// The throw means code after a failed Check does not run, so callers need no error path of their
// own.
void Damaged()
{
    AfxThrowArchiveException(CArchiveException::genericException);
}

int ReadInt(CArchive& ar)
{
    int n = 0;
    ar >> n;
    return n;
}

void Check(bool bSound)
{
    if (!bSound)
        Damaged();
}

// Only 0 and 1 pass, because the active flags are later summed to count active entries; a stored 2
// would spoil that count.
bool IsFlag(int n)
{
    return n == FALSE || n == TRUE;
}

// A COLORREF keeps its top byte zero, so 0x00FF8000 passes. The noColor value -1 has that byte set
// and fails, which is why the tab colour is compared with noColor first.
bool IsColor(int n)
{
    return (static_cast<DWORD>(n) & 0xFF000000u) == 0;
}

// Equal edges pass, so an empty rectangle is sound; only an inverted one is refused.
bool IsSound(const RECT& rect)
{
    return rect.left <= rect.right && rect.top <= rect.bottom;
}

// The limit is tested before the caller loops, so a damaged count cannot make a vector grow
// without bound.
int ReadCount(CArchive& ar, int nMax)
{
    const int n = ReadInt(ar);
    Check(n >= 0 && n <= nMax);
    return n;
}

void StoreRect(CArchive& ar, const RECT& rect)
{
    ar << static_cast<int>(rect.left) << static_cast<int>(rect.top) << static_cast<int>(rect.right)
       << static_cast<int>(rect.bottom);
}

RECT LoadRect(CArchive& ar)
{
    RECT rect;
    rect.left = ReadInt(ar);
    rect.top = ReadInt(ar);
    rect.right = ReadInt(ar);
    rect.bottom = ReadInt(ar);
    Check(IsSound(rect));
    return rect;
}

void StorePoint(CArchive& ar, const POINT& point)
{
    ar << static_cast<int>(point.x) << static_cast<int>(point.y);
}

// Negative coordinates are legitimate for a window position and there is no order to test, so any
// two ints pass.
POINT LoadPoint(CArchive& ar)
{
    POINT point;
    point.x = ReadInt(ar);
    point.y = ReadInt(ar);
    return point;
}

// The flag goes ahead of the object so that the reader knows whether one follows. The document
// keeps ownership; only a raw pointer is lent to the archive.
void StoreDocument(CArchive& ar, const State::Document& document)
{
    ar << document.name;
    ar << static_cast<int>(document.object != nullptr);
    if (document.object != nullptr)
        ar.WriteObject(document.object.get());
}

State::Document LoadDocument(CArchive& ar, const CRuntimeClass* pDocumentClass)
{
    State::Document document;
    ar >> document.name;
    const int hasObject = ReadInt(ar);
    Check(IsFlag(hasObject));
    if (hasObject)
    {
        // No object of a class the application did not name is made, and a
        // second reference to one read before would give it two owners.
        Check(pDocumentClass != nullptr);
        // Ownership is taken at once, so a throw later in the record still frees the object.
        document.object.reset(ar.ReadOwnedObject(pDocumentClass));
        Check(document.object != nullptr);
    }
    return document;
}

// Without stored ids nothing is read from the archive: taking an int here would shift every later
// field by four bytes.
int LoadPaneId(CArchive& ar, BOOL bWithPaneIds)
{
    if (!bWithPaneIds)
        return State::noPane;
    const int n = ReadInt(ar);
    Check(n >= State::noPane);
    return n;
}

} // namespace

// The archive's direction picks the branch. The last two parameters matter only when loading,
// since storing always writes the pane id.
void CVrxPMDITabsState::SerializeTabWindow(CArchive& ar, TabWindow& window, BOOL bWithPaneIds,
                                           const CRuntimeClass* pDocumentClass)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(window.tabs.size()) << window.active << window.activeGroup;
        for (Tab& tab : window.tabs)
        {
            StoreDocument(ar, tab.document);
            ar << tab.label << tab.resizeEdge << tab.color << tab.paneId;
        }
        ar << window.autoColors << static_cast<int>(window.palette.size());
        for (COLORREF color : window.palette)
            ar << static_cast<int>(color);
        ar << window.tabListButton << window.reorderByDrag << window.borderSize;
        StoreRect(ar, window.windowRect);
        return;
    }
    TabWindow read;
    const int nTabs = ReadCount(ar, maxTabs);
    read.active = ReadInt(ar);
    // With three tabs 0 to 2 pass. With none only -1 does: the upper bound rules out 0, and the
    // last clause demands an index only when there are tabs.
    Check(read.active >= -1 && read.active < nTabs && (nTabs == 0 || read.active >= 0));
    read.activeGroup = ReadInt(ar);
    Check(IsFlag(read.activeGroup));
    for (int i = 0; i < nTabs; i++)
    {
        Tab tab;
        tab.document = LoadDocument(ar, pDocumentClass);
        ar >> tab.label;
        tab.resizeEdge = ReadInt(ar);
        Check(tab.resizeEdge >= 0 && tab.resizeEdge <= 2);
        // The edge belongs to the tab window; every entry repeats it.
        Check(read.tabs.empty() || tab.resizeEdge == read.tabs.front().resizeEdge);
        tab.color = ReadInt(ar);
        Check(tab.color == noColor || IsColor(tab.color));
        tab.paneId = LoadPaneId(ar, bWithPaneIds);
        read.tabs.push_back(std::move(tab));
    }
    read.autoColors = ReadInt(ar);
    Check(IsFlag(read.autoColors));
    const int nColors = ReadCount(ar, maxPaletteColors);
    for (int i = 0; i < nColors; i++)
    {
        const int color = ReadInt(ar);
        Check(IsColor(color));
        read.palette.push_back(static_cast<COLORREF>(color));
    }
    read.tabListButton = ReadInt(ar);
    read.reorderByDrag = ReadInt(ar);
    Check(IsFlag(read.tabListButton) && IsFlag(read.reorderByDrag));
    read.borderSize = ReadInt(ar);
    Check(read.borderSize >= 0);
    read.windowRect = LoadRect(ar);
    window = std::move(read);
}

void CVrxPMDITabsState::SerializeMDIChildren(CArchive& ar, BOOL bWithPaneIds, const CRuntimeClass* pDocumentClass)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(children.size());
        for (Child& child : children)
        {
            StoreDocument(ar, child.document);
            ar << child.flags << child.length;
            StorePoint(ar, child.maxPosition);
            StorePoint(ar, child.minPosition);
            StoreRect(ar, child.normalPosition);
            ar << child.showCmd << child.active << child.paneId;
        }
        return;
    }
    std::vector<Child> read;
    const int nChildren = ReadCount(ar, maxTabs);
    // Summing works as a count because each flag has been checked to be 0 or 1.
    int nActive = 0;
    for (int i = 0; i < nChildren; i++)
    {
        Child child;
        child.document = LoadDocument(ar, pDocumentClass);
        child.flags = ReadInt(ar);
        child.length = ReadInt(ar);
        Check(child.length == placementLength);
        child.maxPosition = LoadPoint(ar);
        child.minPosition = LoadPoint(ar);
        child.normalPosition = LoadRect(ar);
        child.showCmd = ReadInt(ar);
        Check(child.showCmd >= 0 && child.showCmd <= showCmdMax);
        child.active = ReadInt(ar);
        Check(IsFlag(child.active));
        child.paneId = LoadPaneId(ar, bWithPaneIds);
        nActive += child.active;
        read.push_back(std::move(child));
    }
    // No active child is acceptable, two are not.
    Check(nActive <= 1);
    children = std::move(read);
}

// The order of these two chains is the format; Load lists the same fourteen fields in the same
// order.
void CVrxPMDITabsState::Store(CArchive& ar)
{
    ar << options.location << options.style << options.closeButton << options.icons << options.autoColors
       << options.tabListButton << options.reorderByDrag << options.borderSize;
    ar << mdiTabsOn << groupsOn << tabsShown << arrangement << resizeMargin << newGroupZone;
    if (mdiTabsOn)
    {
        // A reader that finds mdiTabsOn set expects exactly one tab window. With no strip an empty
        // one is written, whose active index of -1 and zero tabs pass the checks on loading.
        TabWindow none;
        SerializeTabWindow(ar, tabWindows.empty() ? none : tabWindows.front(), TRUE);
        return;
    }
    if (groupsOn)
    {
        ar << static_cast<int>(tabWindows.size());
        for (TabWindow& window : tabWindows)
            SerializeTabWindow(ar, window, TRUE);
        return;
    }
    SerializeMDIChildren(ar, TRUE);
}

void CVrxPMDITabsState::Load(CArchive& ar, BOOL bWithPaneIds, const CRuntimeClass* pDocumentClass)
{
    CVrxPMDITabsState state;
    Options& read = state.options;
    // Fourteen ints, 56 bytes, are read before any of them is judged.
    for (int* pField : {&read.location, &read.style, &read.closeButton, &read.icons, &read.autoColors,
                        &read.tabListButton, &read.reorderByDrag, &read.borderSize, &state.mdiTabsOn,
                        &state.groupsOn, &state.tabsShown, &state.arrangement, &state.resizeMargin,
                        &state.newGroupZone})
        *pField = ReadInt(ar);
    for (int flag : {read.closeButton, read.icons, read.autoColors, read.tabListButton, read.reorderByDrag,
                     state.mdiTabsOn, state.groupsOn, state.tabsShown})
        Check(IsFlag(flag));
    // -1: the look leaves the border size to the tab window.
    Check(read.borderSize >= -1 && state.arrangement >= 0 && state.arrangement <= 2 && state.resizeMargin >= 0 &&
          state.newGroupZone >= 0);
    // The single strip wins when both flags are set, as it does in Store.
    if (state.mdiTabsOn)
    {
        state.tabWindows.emplace_back();
        SerializeTabWindow(ar, state.tabWindows.back(), bWithPaneIds, pDocumentClass);
    }
    else if (state.groupsOn)
    {
        const int nGroups = ReadCount(ar, maxGroups);
        int nActive = 0;
        for (int i = 0; i < nGroups; i++)
        {
            state.tabWindows.emplace_back();
            SerializeTabWindow(ar, state.tabWindows.back(), bWithPaneIds, pDocumentClass);
            nActive += state.tabWindows.back().activeGroup;
        }
        Check(nActive <= 1);
    }
    else
        state.SerializeMDIChildren(ar, bWithPaneIds, pDocumentClass);
    // Asking for one byte more must yield none; a leftover byte means the data does not have this
    // layout.
    BYTE extra = 0;
    Check(ar.Read(&extra, 1) == 0);
    *this = std::move(state);
}

BOOL CVrxPMDITabsState::Read(const std::vector<BYTE>& bytes, BOOL bWithPaneIds, const CRuntimeClass* pDocumentClass)
{
    if (bytes.empty())
        return FALSE;
    // The memory file wants a writable buffer, while the caller's bytes are const. The copy is
    // declared first, so it outlives the file and the archive that use it.
    std::vector<BYTE> copy(bytes);
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    try
    {
        CArchive ar(&file, CArchive::load);
        Load(ar, bWithPaneIds, pDocumentClass);
    }
    catch (CException* e)
    {
        // The exception is caught by pointer, so it has to be released here by Delete.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

std::vector<BYTE> CVrxPMDITabsState::Bytes()
{
    // The inner scope ends the archive's life, which flushes its buffer into the file. Measured
    // earlier, the length could fall short.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        Store(ar);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    // Writing left the position at the end, where a read would return nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}
