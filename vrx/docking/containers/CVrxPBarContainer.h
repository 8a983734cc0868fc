#pragma once

// A node of the layout tree of docked panes. It splits its rectangle into
// a first side (left of a vertical slider, above a horizontal one) and a
// second side, divided by an inner slider; each side holds one pane or a
// child node. It lays both sides out when its rectangle changes, keeps
// each side's share in percent so that growth and shrinkage follow it, and
// hands a removed pane's space to the part that remains. Rectangles it
// answers are in screen coordinates; windows move in the dock site's.

#include "core/CObject.h"
#include "docking/CVrxPDockStateRecord.h"
#include "strings/CRect.h"

#include <functional>
#include <vector>
#include <windows.h>

class CVrxPBarContainerManager;
class CVrxPDockingControlBar;
class CVrxPSlider;
struct CVrxPTabbedPaneRecord;

class CVrxPBarContainer : public CObject
{
    DECLARE_DYNCREATE(CVrxPBarContainer)
public:
    // What FindNode looks for.
    enum NodeKind
    {
        byFirstPane = 0,
        bySecondPane = 1,
        bySlider = 2,
        byNode = 3
    };

    explicit CVrxPBarContainer(CVrxPBarContainerManager* pManager = nullptr,
                               CVrxPDockingControlBar* pFirst = nullptr, CVrxPDockingControlBar* pSecond = nullptr,
                               CVrxPSlider* pSlider = nullptr);
    ~CVrxPBarContainer() override;
    CVrxPBarContainer(const CVrxPBarContainer&) = delete;
    // What the constructor takes, for a node its manager made of its own
    // container class.
    void Assign(CVrxPBarContainerManager* pManager, CVrxPDockingControlBar* pFirst, CVrxPDockingControlBar* pSecond,
                CVrxPSlider* pSlider);
    CVrxPBarContainer& operator=(const CVrxPBarContainer&) = delete;

    virtual void GetWindowRect(CRect& rect, BOOL bIncludeHidden) const;
    virtual void GetMinSize(CSize& size) const;
    virtual void GetMinSizeFirst(CSize& size) const;
    virtual void GetMinSizeSecond(CSize& size) const;
    virtual int GetResizeStep() const;
    // The pane was just hidden: its room goes to what the node still
    // shows, or, with nothing left to show, to its parent's other part.
    // Nothing with bDone.
    virtual void OnPaneHidden(CVrxPDockingControlBar* pBar, BOOL bDone);
    virtual void RemovePaneFromTree(CVrxPDockingControlBar* pBar);
    virtual void RemovePane(CVrxPDockingControlBar* pBar, int nSide);
    // pBar back at the side its dock history names, with the share it had:
    // into the child there, as a tab of the pane there, or alone on a free
    // side. The pane placed (pBar, or the tab group it joined); null when
    // the join failed.
    virtual CVrxPDockingControlBar* AddPaneAtRecentPlace(CVrxPDockingControlBar* pBar);
    // This node becomes the pane's remembered place, unless the pane is
    // docked behind an auto-hidden default slider (whose tree goes when the
    // pane shows again).
    virtual void StoreAsRecentContainer(CVrxPDockingControlBar* pBar);
    // The subtree moves, unsized, so that its top-left corner lies at (x, y)
    // of the dock site's client area.
    virtual void MoveTo(int x, int y);
    // One edge of the node moves by nDelta pixels (a horizontal one with
    // bAlongX; the right or bottom one with bAtFarEdge, else the left or
    // top), as far as the minimum sizes let it; across the split the
    // slider (with bMoveSlider) shares the change between the sides. The
    // distance the edge moved.
    virtual int StretchContainer(int nDelta, BOOL bAlongX, BOOL bAtFarEdge, BOOL bMoveSlider, HDWP& hdwp);
    // The border between the sides moved by nDelta, as far as the sides'
    // minimum sizes let it go; the distance it moved.
    virtual int ResizeBySlider(int nDelta, HDWP& hdwp);
    // One edge of a side's pane (or, without one, of its child) moved by
    // nDelta, as StretchContainer names edges.
    virtual void StretchPart(int nDelta, CVrxPDockingControlBar* pBar, CVrxPBarContainer* pChild, BOOL bAlongX,
                             BOOL bAtFarEdge, HDWP& hdwp);
    // How much of nDelta the edge of a side's pane or child at the split
    // can move without making it smaller than its minimum; nDelta for an
    // empty side.
    virtual int ClampPartDelta(int nDelta, CVrxPDockingControlBar* pBar, CVrxPBarContainer* pChild,
                               BOOL bAtFarEdge);
    // (dx, dy) for the node's right and bottom edges (bAtFarEdge) or its
    // left and top ones, each reduced, sign kept, to what leaves the node
    // its minimum size.
    virtual void ClampOffset(CSize& offset, int dx, int dy, BOOL bAtFarEdge);
    virtual void ResizeContainer(const CRect& rectScreen, HDWP& hdwp, BOOL bRepaint);
    // One side's edge at the slider moved by nDelta, the side kept at its
    // minimum size; nothing without a slider or with the side empty.
    virtual void ResizeSide(int nDelta, BOOL bFirstSide, HDWP& hdwp);
    // The subtree for another dock site: shown panes and sliders go to the
    // copy, hidden ones stay here, so this tree keeps the layout's shape
    // (a slider that left is remembered by its style and place).
    virtual CVrxPBarContainer* Copy(CVrxPBarContainer* pParent);

    CVrxPDockingControlBar* GetPane(BOOL bFirst) const { return bFirst ? m_pBarFirst : m_pBarSecond; }
    CVrxPBarContainer* GetChild(BOOL bFirst) const { return bFirst ? m_pFirstContainer : m_pSecondContainer; }
    CVrxPBarContainer* GetParentContainer() const { return m_pParentContainer; }
    CVrxPSlider* GetSlider() const { return m_pSlider; }
    void SetSlider(CVrxPSlider* pSlider) { m_pSlider = pSlider; }
    CVrxPBarContainerManager* GetManager() const { return m_pManager; }
    int GetPercent() const { return m_nPercent; }
    void SetPercent(int nPercent) { m_nPercent = nPercent; }
    BOOL IsDetached() const { return m_bDetached; }
    int GetRefCount() const { return m_nRefCount; }
    // Unique to this node among all nodes made in the process.
    int GetSerial() const { return m_nSerial; }

    int AddRef() { return ++m_nRefCount; }
    int Release();
    void SetPane(CVrxPDockingControlBar* pBar, BOOL bFirst);
    void SetChild(CVrxPBarContainer* pChild, BOOL bFirst);
    CVrxPBarContainer* FindNode(const void* pObject, NodeKind kind);
    BOOL IsFirstPane(const CVrxPDockingControlBar* pBar) const { return pBar != nullptr && pBar == m_pBarFirst; }
    BOOL IsEmpty() const;
    BOOL IsVisible() const;
    BOOL IsFirstSideEmpty(BOOL bVisibleOnly) const;
    BOOL IsSecondSideEmpty(BOOL bVisibleOnly) const;
    // The slider is shown only while both sides are visible.
    void UpdateSliderVisibility();
    void SetManager(CVrxPBarContainerManager* pManager, BOOL bRecursive);
    // The pane goes to the first free side (depth first) that a record
    // named by nId; FALSE when none did.
    BOOL SetPaneById(int nId, CVrxPDockingControlBar* pBar);
    // Panes the manager no longer takes as valid leave their sides.
    void DropInvalidPanes();
    // The tab group whose recorded tabs held the pane of control id nId.
    CVrxPDockingControlBar* FindTabbedPaneByTabId(int nId);
    // The tab ids recorded for the tab group on pBar's side; null when
    // pBar holds no side here.
    const std::vector<int>* GetTabIdList(const CVrxPDockingControlBar* pBar) const;
    // The ids a record gave this node, bound to panes later (SetPaneById).
    void SetSavedIds(int nFirstId, int nSecondId, int nSliderId);
    void SetSavedTabIds(const std::vector<int>& ids, BOOL bFirst)
    {
        (bFirst ? m_lstFirstTabIds : m_lstSecondTabIds) = ids;
    }
    int GetSavedId(BOOL bFirst) const { return bFirst ? m_nSavedFirstId : m_nSavedSecondId; }
    // The record of the tab group made at run time (id -1) on one side;
    // FALSE, record untouched, when the side holds no such group or the
    // group has no tab (the side is then stored empty).
    BOOL StoreTabbedPane(BOOL bFirst, CVrxPTabbedPaneRecord& record) const;
    // A stored tab group made again on one side, in the manager's dock
    // site, with the panes takePane gives for its tab ids; the ids are kept
    // for FindTabbedPaneByTabId. FALSE, side and ids left empty, when its
    // window cannot be made or none of its tabs is found.
    BOOL LoadTabbedPane(const CVrxPTabbedPaneRecord& record, BOOL bFirst,
                        const std::function<CVrxPDockingControlBar*(int)>& takePane);
    int CountNodes() const;
    int SumRefCounts() const;
    // Called on the root: pNode takes the place of the pane it holds first
    // (bFirst) or second. FALSE when no node holds that pane.
    BOOL InsertNode(CVrxPBarContainer* pNode, BOOL bFirst);
    // A node that no longer divides anything and that nothing remembers
    // leaves the tree; its remaining part takes its place.
    void DetachIfUnused();
    void ReleaseUnusedNodes();
    void StorePercentages();
    // The first side's part of what both sides hold along the split, in
    // thousandths; 0 while a side does not show.
    int FirstShare() const;
    // The inner slider moves so that the first side holds that part, as
    // far as the sides' minimum sizes let it.
    void SetFirstShare(int nPerMille);
    // The node's part of its manager's record: a tabbed pane made at run
    // time is written as an empty side (the group is named in the pane
    // lists instead).
    void StoreRecord(CVrxPDockStateRecord::ContainerRecord& record) const;
    BOOL IsSplitAlongY() const;
    // A copy's panes and sliders come back to the nodes they were copied
    // from (a merge that could not be made).
    void TakeBackFrom(CVrxPBarContainer* pCopy);
    DWORD GetSavedSliderStyle() const { return m_dwSavedSliderStyle; }
    // In the dock site's client coordinates.
    const CRect& GetSavedSliderRect() const { return m_rectSavedSlider; }

private:
    BOOL IsPaneShown(const CVrxPDockingControlBar* pBar) const;
    // How one side is stored: its pane's id, and with id -1 its tab group's
    // record; 0 for a free side or a group without tabs.
    int StoreSide(BOOL bFirst, std::shared_ptr<CVrxPTabbedPaneRecord>& tabbed) const;
    BOOL IsChildShown(const CVrxPBarContainer* pChild) const;
    // The rectangle of one side: its pane's, else its child's; empty when
    // neither is shown.
    CRect SideRect(BOOL bFirst) const;
    CSize SideMinSize(BOOL bFirst) const;
    // The share stored for one side: its pane's, else its child's, else
    // 50; 0 and 100 count as 50.
    int StoredShare(BOOL bFirst) const;
    // A shown child of a pass whose rectangles are read is laid out from
    // them (bFromPass), any other reads its own first.
    void PlaceSide(BOOL bFirst, const CRect& rectScreen, HDWP& hdwp, BOOL bRepaint, int nPercent,
                   BOOL bFromPass);
    // Where the shown sides, and the node with its slider, lie before a
    // layout pass moves anything: each window is read once per pass
    // instead of once for every node above it.
    void ReadPassRects();
    void LayoutFromPass(const CRect& rectScreen, HDWP& hdwp, BOOL bRepaint);
    int PartCount() const;
    // The size of one side's pane or child, hidden ones included.
    CSize SideExtent(BOOL bFirst) const;
    BOOL IsRoot() const { return m_pParentContainer == nullptr; }
    // A pane placed in an empty node at rectPart (site client coordinates):
    // the nearest ancestor splitting it from a filled side moves its slider
    // next to the pane and shrinks that side.
    void MakeRoomInAncestor(const CRect& rectPart, HDWP& hdwp);
    // A removed pane (at rectPart, screen) left this node empty: the nearest
    // ancestor holding something stretches over its room.
    void GiveRoomToAncestor(const CRect& rectPart, HDWP& hdwp);
    void ReleaseUnusedBelow(int nDepth);

    CVrxPDockingControlBar* m_pBarFirst = nullptr;
    CVrxPDockingControlBar* m_pBarSecond = nullptr;
    CVrxPSlider* m_pSlider = nullptr;
    CVrxPBarContainer* m_pFirstContainer = nullptr;
    CVrxPBarContainer* m_pSecondContainer = nullptr;
    CVrxPBarContainer* m_pParentContainer = nullptr;
    CVrxPBarContainerManager* m_pManager = nullptr;
    int m_nPercent = 50;
    BOOL m_bSavedHorizontal = FALSE;
    int m_nRefCount = 0;
    DWORD m_dwSavedSliderStyle = 0;
    CRect m_rectSavedSlider;
    int m_nSavedFirstId = -1;
    int m_nSavedSecondId = -1;
    int m_nSavedSliderId = -1;
    std::vector<int> m_lstFirstTabIds;
    std::vector<int> m_lstSecondTabIds;
    BOOL m_bDetached = FALSE;
    int m_nSerial;
    struct PassRects
    {
        CRect first;
        CRect second;
        CRect node;
    };
    PassRects m_pass;
};
