#pragma once

// Where a bar was last floating and last docked: the places a control bar
// goes back to (a double click, "Docking" in its window-position menu) and
// saves under "VrxControlBars". A docking pane that leaves its container
// tree to float also remembers the node and the side it held there, so that
// it comes back to the same side with the same share.

#include "docking/VrxPBarStyles.h"
#include "strings/CRect.h"

#include <vector>

class CVrxPBarContainer;
class CVrxPControlBar;
class CVrxPDockBar;
class CVrxPDockBarRow;
class CVrxPDockingControlBar;
class CVrxPSlider;
class CWnd;

// A pane's place in a container tree. It holds a counted reference on the
// node, so that the node keeps the pane's side open while the pane is away;
// a copy takes a reference of its own.
class CVrxPDockHistoryEntry
{
public:
    CVrxPDockHistoryEntry() = default;
    CVrxPDockHistoryEntry(const CVrxPDockHistoryEntry& other) { CopyFrom(other); }
    CVrxPDockHistoryEntry& operator=(const CVrxPDockHistoryEntry& other);
    ~CVrxPDockHistoryEntry() { Forget(); }

    // pPane's place in pContainer: through pTabbedBar, the tab group that
    // holds it, the node becomes the tabbed container and the group's side
    // and share are kept; else the node and the pane's own. The rectangle
    // is the pane's window in screen coordinates (the history converts
    // it). FALSE, with only the rectangle kept, without a node.
    BOOL Store(CVrxPBarContainer* pContainer, CVrxPDockingControlBar* pPane, CVrxPDockingControlBar* pTabbedBar);
    // The place of a pane floating alone in pMiniFrame: its rectangle in the
    // frame's client coordinates and its share; no node holds it.
    void StoreFloating(CVrxPDockingControlBar* pPane, CWnd* pMiniFrame);
    void CopyFrom(const CVrxPDockHistoryEntry& other);
    // The nodes' references are given back; a node no one needs then leaves
    // its tree.
    void Forget();
    // The remembered node while the tree that held it still does, else null.
    CVrxPBarContainer* GetContainer() const;
    // The node that held the pane's tab group, on the same terms.
    CVrxPBarContainer* GetTabbedContainer() const;
    // The default slider whose tree held the pane, or null when it is gone.
    CVrxPSlider* GetRecentSlider() const;

    // In the client coordinates of the window that held the pane.
    CRect rect{0, 0, 30, 30};
    int proportion = 50;
    BOOL firstPane = TRUE;
    // The control ids of the tree's panes in their list order, the pane's own
    // among them: it goes back after its nearest neighbour still listed.
    std::vector<UINT> idList;

private:
    // A node of its own tree while it is there; the serial tells it apart
    // from a later node made at the same address.
    struct NodeRef
    {
        CVrxPBarContainer* node = nullptr;
        int serial = 0;
    };
    CVrxPBarContainer* LiveNode(const NodeRef& ref) const;

    NodeRef m_container;
    NodeRef m_tabbedContainer;
    // The window that owns the nodes' tree: a default slider, or a
    // multi-pane frame.
    HWND m_hSlider = NULL;
};

class CVrxPDockHistory
{
public:
    CVrxPDockHistory() = default;
    CVrxPDockHistory(const CVrxPDockHistory& other) = default;
    // Another bar's memory; the owner stays.
    CVrxPDockHistory& operator=(const CVrxPDockHistory& other);

    // The bar whose history this is.
    CVrxPControlBar* owner = nullptr;
    // Screen coordinates.
    CRect recentFloatRect{10, 10, 110, 110};
    // In the dock bar's client coordinates (the host frame's without one).
    CRect recentDockedRect;
    DWORD recentAlignment = CBRS_ALIGN_LEFT;
    int recentRowIndex = 0;
    CVrxPDockBar* recentDockBar = nullptr;
    CVrxPDockBarRow* recentRow = nullptr;
    // The place in a container tree a floating pane left.
    CVrxPDockHistoryEntry dockedEntry;
    // The floating frame the pane was last in, and its place there.
    HWND recentMiniFrame = NULL;
    CVrxPDockHistoryEntry floatingEntry;

    // The owner pane's place in pContainer (directly, or through the tab
    // group pTabbedBar): the floating entry while it floats in a frame,
    // else the docked entry while it (or the group) has a default slider,
    // else a floating entry without a node.
    void StoreState(CVrxPBarContainer* pContainer, CVrxPDockingControlBar* pTabbedBar);
    // The pane floats in pMiniFrame: the frame, its window rectangle and the
    // pane's place in it are remembered.
    void StoreFloatingState(CVrxPDockingControlBar* pPane, CWnd* pMiniFrame);
    // One half of other's memory replaces this one's: the docked half (side
    // and docked entry) or the floating half (rectangle, frame and
    // floating entry).
    void CopyHalfFrom(BOOL bDocked, const CVrxPDockHistory& other);

    // The docked entry's (bDocked) or the floating entry's memory.
    CVrxPBarContainer* GetContainer(BOOL bDocked) const { return Entry(bDocked).GetContainer(); }
    CVrxPBarContainer* GetTabbedContainer(BOOL bDocked) const { return Entry(bDocked).GetTabbedContainer(); }
    CRect* GetEntryRect(BOOL bDocked) { return &Entry(bDocked).rect; }
    int GetProportion(BOOL bDocked) const { return Entry(bDocked).proportion; }
    BOOL IsFirstPaneEntry(BOOL bDocked) const { return Entry(bDocked).firstPane; }
    std::vector<UINT>* GetIdList(BOOL bDocked) { return &Entry(bDocked).idList; }
    void SetIdList(const std::vector<UINT>& ids, BOOL bDocked) { Entry(bDocked).idList = ids; }
    CVrxPSlider* GetRecentSlider() const { return dockedEntry.GetRecentSlider(); }

private:
    CVrxPDockHistoryEntry& Entry(BOOL bDocked) { return bDocked ? dockedEntry : floatingEntry; }
    const CVrxPDockHistoryEntry& Entry(BOOL bDocked) const { return bDocked ? dockedEntry : floatingEntry; }
};
