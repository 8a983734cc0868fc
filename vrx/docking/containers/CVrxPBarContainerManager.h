#pragma once

// The docked panes of one dock site: the panes along one side of a frame
// behind a default slider (which owns the manager), or those of a floating
// frame. It keeps the pane list, the inner sliders and the container tree
// that shares the site among the panes; docking a pane beside another,
// removing it, a slider's drag limits and a moved slider all go through it.

#include "core/CObject.h"
#include "docking/CVrxPDockStateRecord.h"
#include "strings/CRect.h"

#include <climits>
#include <functional>
#include <vector>
#include <windows.h>

class CVrxPBarContainer;
class CVrxPDockHistoryEntry;
class CVrxPDockingControlBar;
class CVrxPSlider;
class CWnd;

class CVrxPBarContainerManager : public CObject
{
    DECLARE_DYNCREATE(CVrxPBarContainerManager)
public:
    // A dragged default slider stays this far inside the frame's free
    // client area.
    static constexpr int clientMargin = 4;

    CVrxPBarContainerManager() = default;
    ~CVrxPBarContainerManager() override;
    CVrxPBarContainerManager(const CVrxPBarContainerManager&) = delete;
    CVrxPBarContainerManager& operator=(const CVrxPBarContainerManager&) = delete;

    // pContainerClass (a CVrxPBarContainer class made by its run-time
    // class, null for the plain one) makes every node of the tree.
    virtual BOOL Create(CWnd* pDockSite, CVrxPSlider* pDefaultSlider, CRuntimeClass* pContainerClass = nullptr);
    // A node of the manager's container class, not yet in the tree.
    CVrxPBarContainer* NewContainer(CVrxPDockingControlBar* pFirst = nullptr, CVrxPDockingControlBar* pSecond = nullptr,
                                    CVrxPSlider* pSlider = nullptr);
    // The first pane of an empty tree; FALSE when the tree holds one.
    virtual BOOL AddPane(CVrxPDockingControlBar* pBar);
    // An empty tree takes the shown panes and sliders of pOther's tree, its
    // hidden ones staying there; the panes are docked at the default
    // slider's side and listed in the frame's bars (at the head with
    // bFlag). FALSE when this tree holds anything.
    virtual BOOL MergeManager(CVrxPBarContainerManager* pOther, BOOL bFlag);
    // pOther's tree (with bCopy its shown part) beside pTarget at the side
    // of dwAlignment (a CBRS_ALIGN_ bit), taking up to half its room. FALSE,
    // with nothing changed, when pTarget is not this manager's.
    virtual BOOL MergeManagerBeside(CVrxPDockingControlBar* pTarget, DWORD dwAlignment,
                                    CVrxPBarContainerManager* pOther, BOOL bCopy);
    // Every pane of pOther becomes a tab of pTarget's tab group.
    virtual BOOL MergeManagerIntoTabs(CVrxPDockingControlBar* pTarget, CVrxPBarContainerManager* pOther);
    virtual BOOL InsertPaneBeside(CVrxPDockingControlBar* pBar, CVrxPDockingControlBar* pExisting,
                                  DWORD dwAlignment);
    // The panes follow a slider moved by nDistance; the distance they
    // could follow (their minimum sizes stop them).
    virtual int OnSliderMoved(CVrxPSlider* pSlider, int nDistance, HDWP& hdwp);
    virtual void GetRootRect(CRect& rect) const;
    // The room the root holds (hidden panes' places included) that no shown
    // pane or slider covers, on the screen; empty when that room is no
    // rectangle.
    virtual void GetFreeRect(CRect& rect) const;
    virtual void ShowPaneCaptions(BOOL bShow);
    // Every pane and slider window hidden.
    virtual void HideAll();
    virtual BOOL RemovePane(CVrxPDockingControlBar* pBar);
    // pNew takes pOld's place in the tree and its window's rectangle; FALSE
    // when pOld is not held or pNew already is.
    virtual BOOL ReplacePane(CVrxPDockingControlBar* pOld, CVrxPDockingControlBar* pNew);
    virtual void ResizeRoot(const CRect& rectScreen, HDWP& hdwp);
    // The whole tree grows (bGrow) or shrinks by nAmount at its right or
    // bottom edge: the right one for a WMSZ_LEFT or WMSZ_RIGHT nEdge.
    virtual void StretchRoot(int nEdge, BOOL bGrow, int nAmount, HDWP& hdwp);
    virtual void GetSliderLimits(CVrxPSlider* pSlider, int& nMin, int& nMax, int& nStep) const;
    virtual BOOL UpdateVisibility();
    virtual BOOL IsRootVisible() const;
    virtual void GetRootMinSize(CSize& size) const;
    virtual int CountVisiblePanes() const;
    virtual BOOL CanFloatAnyPane() const;
    virtual BOOL AnyPaneFloatAllowed() const;
    // Every pane may become a tab (FALSE with none): the tree may join
    // another pane's tabs as a whole.
    virtual BOOL CanAllPanesBeTabbed() const;
    virtual CVrxPDockingControlBar* GetFirstPane() const;
    virtual CVrxPDockingControlBar* GetFirstVisiblePane() const;
    virtual CWnd* GetDockSite() const { return m_pDockSite; }
    virtual void SetPanesSizing(BOOL bSizing);
    virtual void RemoveSlider(CVrxPSlider* pSlider);
    virtual CVrxPBarContainer* FindContainer(CVrxPDockingControlBar* pBar, BOOL& bIsFirst) const;
    // The node holding the pane becomes its remembered place.
    virtual void StoreRecentContainerOf(CVrxPDockingControlBar* pBar);
    // The pane under a screen point: in its tab area, on its caption, or
    // within nSensitivity of its edge (anywhere in it for 0, or while the
    // marker guide shows); without an exact hit, the first pane within
    // nSensitivity outside its window unless bExactOnly.
    virtual CVrxPDockingControlBar* PaneFromPoint(CPoint point, int nSensitivity, BOOL bExactOnly, BOOL& bInTabArea,
                                                  BOOL& bOnCaption) const;
    // A floating frame showing one pane at most: TRUE, with that pane, when
    // the point is on the frame's caption.
    virtual BOOL HitTestFrameCaption(CPoint point, CVrxPDockingControlBar*& pBar) const;

    // pBar back into pNode at the place its dock history remembers
    // (CVrxPBarContainer::AddPaneAtRecentPlace); a node that lost its slider
    // to a copy gets one again. A pane placed alone is listed after the
    // nearest pane of its history's id list still listed. The pane placed,
    // or the tab group it joined; null when pNode is not in this tree.
    virtual CVrxPDockingControlBar* AddPaneToRecentPlace(CVrxPDockingControlBar* pBar, CVrxPBarContainer* pNode);
    // Which dock history entry holds a pane's place in this tree: a
    // floating frame's panes keep theirs in the floating entry (FALSE).
    BOOL KeepsDockedEntries() const;
    // The control ids of the listed panes, in list order.
    std::vector<UINT> GetPaneIds() const;

    // A shown inner slider of the library's slider class in the dock site;
    // id -1, or one below 1, takes the next free one. Null when its window
    // cannot be made.
    CVrxPSlider* CreateSlider(const CRect& rectClient, DWORD dwStyle, int nId);
    // pContainer's subtree split off pBar's place at the side of
    // dwAlignment; FALSE when its slider cannot be made.
    BOOL AddPaneBySplit(CVrxPDockingControlBar* pBar, CVrxPBarContainer* pContainer, DWORD dwAlignment);
    // The rectangles of such a split (dock-site client coordinates): the
    // container, at least minContainer, takes up to half of the pane's
    // rectangle at the alignment's edge, a slider of dwSliderStyle next.
    void CalcSplitRects(CRect& rectPane, CRect& rectContainer, CRect& rectSlider, DWORD& dwSliderStyle,
                        DWORD dwAlignment, CSize minContainer) const;
    BOOL IsEmpty() const { return m_lstPanes.empty(); }
    // pBar joins the end of the pane list unless listed already.
    void AddPaneToList(CVrxPDockingControlBar* pBar);
    // The tree's panes that are no longer valid leave their sides.
    void DropInvalidPanes();
    // A pane a layout can name: a live window of an id other than -1, or a
    // tab group with a tab. Any other leaves the pane list; FALSE.
    BOOL IsValidPane(CVrxPDockingControlBar* pBar);
    // The default slider of an empty site that nothing remembers goes.
    void ReleaseIfEmpty();
    int CountContainers() const;
    int SumRefCounts() const;
    void CollectPanes(std::vector<CVrxPDockingControlBar*>& panes, std::vector<CVrxPSlider*>& sliders) const;
    BOOL IsListed(const CVrxPDockingControlBar* pBar) const;
    CVrxPBarContainer* GetRootContainer() const { return m_pRootContainer; }
    CVrxPSlider* GetDefaultSlider() const { return m_pDefaultSlider; }
    const std::vector<CVrxPSlider*>& GetSliders() const { return m_lstSliders; }
    // The tree, after unused nodes have left it, and the panes listed; a
    // tabbed pane without tabs is left out of the list.
    void StoreRecord(CVrxPDockStateRecord::ManagerRecord& record);
    // How a pane list names the pane: its id, or for a tabbed pane made at
    // run time -1 and its first tab's id. FALSE for such a pane with no
    // tab, which no list names.
    static BOOL PaneEntryOf(const CVrxPDockingControlBar* pBar, CVrxPDockStateRecord::PaneEntry& entry);
    // A pane by its control id; null when there is none.
    using PaneLookup = std::function<CVrxPDockingControlBar*(int nId)>;
    // An empty manager takes its record's tree, inner sliders and pane list
    // again. Its panes are those findPane gives, each taken out of the
    // site or tab group it was in; a node whose pane is not found is left
    // out of the tree as a removed pane's node is. The panes found, tab
    // groups' tabs included, are added to placed. FALSE, with nothing
    // changed, when the manager holds a pane already.
    BOOL LoadRecord(const CVrxPDockStateRecord::ManagerRecord& record, const PaneLookup& findPane,
                    std::vector<CVrxPDockingControlBar*>& placed);
    // A pane that a rebuilt layout places leaves the site, floating frame
    // or tab group it is in for pDockSite. FALSE for no pane, and for a tab
    // group the docking made, which a layout rebuilds instead.
    static BOOL TakePane(CVrxPDockingControlBar* pPane, CWnd* pDockSite);
    // A dock site of pFrame made again from its default slider's record:
    // the slider at its stored side and place, its tree and panes, listed in
    // the frame's bars after its panes. Null, with no pane moved, when the
    // record names no side, its slider cannot be made or none of its panes
    // is found.
    static CVrxPSlider* RebuildDockSite(CWnd* pFrame, const CVrxPDockStateRecord::SliderRecord& record,
                                        const PaneLookup& findPane, std::vector<CVrxPDockingControlBar*>& placed);
    // The next id CreateSlider gives; the first slider gets 1, and the one
    // after the last id starts again at 1.
    static int nextSliderId;
    static constexpr int maxSliderId = INT_MAX;

private:
    static int NextSliderIdAfter(int nId);
    static int TakeNextSliderId();
    // Panes and sliders pOther's pTree holds leave pOther for this manager.
    void TakeCarried(CVrxPBarContainerManager* pOther, CVrxPBarContainer* pTree,
                     const std::vector<CVrxPDockingControlBar*>& panes, const std::vector<CVrxPSlider*>& sliders);
    void InsertPane(CVrxPDockingControlBar* pExisting, CVrxPDockingControlBar* pBar, DWORD dwAlignment);
    // pBar enters the pane list after the nearest pane before it in ids.
    void ListAfterNeighbour(CVrxPDockingControlBar* pBar, const std::vector<UINT>& ids);
    // pNode, or with it empty each ancestor below the root, gets a slider
    // again from the style and place a copy saved.
    void RestoreSavedSliders(CVrxPBarContainer* pNode);
    BOOL IsRightToLeft() const;
    // Whether a split at dwAlignment's side lies after the split pane.
    BOOL SplitsAtFarEdge(DWORD dwAlignment) const;

    std::vector<CVrxPDockingControlBar*> m_lstPanes;
    std::vector<CVrxPSlider*> m_lstSliders;
    CVrxPBarContainer* m_pRootContainer = nullptr;
    CVrxPSlider* m_pDefaultSlider = nullptr;
    BOOL m_bOwnsTree = TRUE;
    CWnd* m_pDockSite = nullptr;
    CRuntimeClass* m_pContainerClass = nullptr;
};
