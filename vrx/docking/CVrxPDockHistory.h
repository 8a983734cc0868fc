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

    // The pane's place in its tree (its default slider's, or that of the
    // multi-pane frame it floats in): the node and side that hold it, its
    // share, its window rectangle in its parent and the order of the tree's
    // panes. FALSE, and nothing remembered, when no tree holds it.
    BOOL Store(CVrxPDockingControlBar* pPane);
    // The place of a pane floating alone in pMiniFrame: its rectangle in the
    // frame's client coordinates and its share; no node holds it.
    void StoreFloating(CVrxPDockingControlBar* pPane, CWnd* pMiniFrame);
    void CopyFrom(const CVrxPDockHistoryEntry& other);
    // The node's reference is given back; a node no one needs then leaves
    // its tree.
    void Forget();
    // The remembered node while the tree that held it still does, else null.
    CVrxPBarContainer* GetContainer() const;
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
    CVrxPBarContainer* m_pContainer = nullptr;
    // Tells the node apart from a later one made at the same address.
    int m_nContainerSerial = 0;
    HWND m_hSlider = NULL;
};

class CVrxPDockHistory
{
public:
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

    // The pane floats in pMiniFrame: the frame, its window rectangle and the
    // pane's place in it are remembered.
    void StoreFloatingState(CVrxPDockingControlBar* pPane, CWnd* pMiniFrame);
    // One half of other's memory replaces this one's: the docked half (side
    // and docked entry) or the floating half (rectangle, frame and
    // floating entry).
    void CopyHalfFrom(BOOL bDocked, const CVrxPDockHistory& other);
};
