#pragma once

// Stateless docking operations shared by bars, dock sites and floating
// frames: the bar manager of a window, side hit tests with the dock
// sensitivity, keeping a floating rectangle on screen, turning a rectangle,
// what a dragged window may join, moving bars to another parent, making a
// frame lay out all its children, and a window's small icon.

#include "collections/CObList.h"
#include "strings/CRect.h"

class CVrxPBarContainerManager;
class CVrxPDockingControlBar;
class CVrxPFrameBarManager;
class CWnd;

class CVrxPDockingUtils
{
public:
    // How close to an edge a point counts as near it.
    static constexpr int dockSensitivity = 15;

    // The bar manager of the frame the window is, or of the floating frame's
    // owner; null for anything else (a dialog sets the bars-outside-a-frame
    // flag).
    static CVrxPFrameBarManager* LocateBarManager(CWnd* pWnd);
    // The side (CBRS_ALIGN_* bit) whose band around the window (pRect when
    // no window is given) holds the point: bands just outside the edges
    // (bOutside) or straddling them, a pane's caption and tab strip inside
    // its bands. Only the allowed sides are tested, in the order top, left,
    // bottom, right. While the marker guide of the manager (the window's
    // parent's when none is given) shows, its marker alone answers: the side
    // markers outside, the diamond's across.
    static BOOL HitTestDockSide(CPoint point, CWnd* pWnd, int nSensitivity, CVrxPFrameBarManager* pManager,
                                BOOL bOutside, DWORD& dwSide, DWORD dwAllowedSides, const CRect* pRect);
    // The pane of the manager's tree a drop at the point (screen) would go
    // to: the pane of a floating frame's caption (bOnCaption), a pane whose
    // tab area or caption holds the point, or a pane near one of whose sides
    // (dwSide) the point lies; null otherwise. FALSE only without a manager.
    static BOOL FindContainerTarget(CVrxPBarContainerManager* pManager, CPoint point, CVrxPDockingControlBar*& pBar,
                                    DWORD& dwSide, BOOL& bInTabArea, BOOL& bOnCaption);
    // Where pDragged (a bar, or a floating frame by its bar) would go in the
    // manager's tree if dropped at the point: beside pTarget, in rect
    // (screen), or as its tab (bDrawAsTab, rect empty). Nothing (rect empty,
    // bDrawAsTab FALSE) while Ctrl is down, where no pane takes the drop, or
    // where the bars' docking sides or floating kinds do not agree.
    static void CalcExpectedContainerRect(CVrxPBarContainerManager* pManager, CWnd* pDragged, CPoint point,
                                          CRect& rect, BOOL& bDrawAsTab, CVrxPDockingControlBar*& pTarget);
    // Moves rect so that it keeps the margins inside the work area of the
    // monitor nearest its top-left corner (or the cursor when useCursor).
    static void KeepRectOnScreen(CRect& rect, const CRect* pMargins);
    // The band of the given thickness along one side (CBRS_ALIGN_* bit) of
    // the area, which loses it.
    static CRect CutSide(CRect& rectArea, DWORD dwSide, int nThickness);
    // 90, 180 or -90 degrees; any other angle leaves the rectangle.
    static void RotateRect(CRect& rect, int nAngle);

    // Whether the dragged window (a floating frame by its bar, or a bar)
    // may join a pane as a tab.
    static BOOL CanJoinTabs(CWnd* pWnd);
    // Whether it may share a floating frame with other bars: a tab of a
    // multi-pane floating frame always, else by its style.
    static BOOL CanFloatMulti(CWnd* pWnd);
    // Every bar of the list (only the visible ones with bVisibleOnly) moves
    // into pParent, hidden while it moves and parked off its client area;
    // a slider only changes its parent.
    static void ReparentBars(const CObList& bars, CWnd* pParent, BOOL bVisibleOnly);
    // With bForce, the manager's visible frame is sized one pixel larger
    // and back without drawing, so that every child lays out, then drawn
    // whole at once.
    static void ForceFrameRecalc(CVrxPFrameBarManager* pManager, BOOL bForce);
    // The window's small icon: its own, a 16 x 16 copy of its big one, or
    // its class's; null when it has none. The caller never frees it: a copy
    // is made once a big icon and kept by the library.
    static HICON GetSmallWindowIcon(CWnd* pWnd);

    // Set by a dragged floating frame around each of its move steps.
    static BOOL useCursor;
};
