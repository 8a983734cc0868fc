#pragma once

// What the floating-frame tests share: where a window stands on the screen,
// a point on a floating frame's caption, panes docked in a test's frame, the frame closed when the test left it
// open, the idle time that brings floating frames back above their owner,
// and the tiling of a multi-pane frame.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

inline CRect WindowRect(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

inline CRect ClientOnScreen(const CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(&rect);
    wnd.ClientToScreen(&rect);
    return rect;
}

// A point on a floating frame's caption, clear of its buttons.
inline CPoint OnFrameCaption(const CVrxPMiniFrameWnd& miniFrame)
{
    CRect rect = miniFrame.GetCaptionRect();
    rect.OffsetRect(WindowRect(miniFrame).TopLeft());
    return CPoint(rect.left + 30, rect.CenterPoint().y);
}

struct PaneToDock
{
    CVrxPDockingControlBar* pPane;
    const char* title;
    UINT id;
    DWORD side;
    CSize size;
};

// Made and docked at its side of the frame; dwDocking names the sides the
// user may dock it at later (none when 0).
inline bool CreateDockedPane(CVrxPMDIFrameWnd& frame, const PaneToDock& pane, DWORD dwDocking)
{
    if (!pane.pPane->Create(pane.title, &frame, pane.size, TRUE, pane.id, WS_CHILD | WS_VISIBLE | pane.side, 0x20,
                            0xF))
        return false;
    pane.pPane->EnableDocking(dwDocking);
    frame.PlaceBarDocked(pane.pPane);
    return pane.pPane->IsDocked() != FALSE;
}

// nCount panes titled "Pane" (ids from 300) in a column at the frame's left
// edge, each docked below the one before; the frame laid out.
inline bool DockPaneColumn(CVrxPMDIFrameWnd& frame, std::vector<std::unique_ptr<CVrxPDockingControlBar>>& panes,
                           int nCount)
{
    for (int i = 0; i < nCount; i++)
    {
        auto pane = std::make_unique<CVrxPDockingControlBar>();
        if (!pane->Create("Pane", &frame, CSize(200, 200), TRUE, UINT(300 + i), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                          0x20, 0xF))
            return false;
        pane->EnableDocking(CBRS_ALIGN_ANY);
        if (i == 0)
            frame.PlaceBarDocked(pane.get());
        const BOOL bDocked =
            i == 0 ? pane->IsDocked() : pane->DockBesidePane(panes.back().get(), CBRS_ALIGN_BOTTOM, nullptr);
        panes.push_back(std::move(pane));
        if (!bDocked)
            return false;
    }
    frame.RecalcLayout();
    return true;
}

// Called before the test's panes go, so that none outlives its window.
inline void DestroyIfOpen(CWnd& frame)
{
    if (frame.GetSafeHwnd() != NULL)
        frame.DestroyWindow();
}

// The cursor rests just inside the middle of the frame's side (a
// CBRS_ALIGN_ bit) of the area its bar manager leaves to docking panes,
// where a drop docks at that side.
inline void PutCursorAtFrameSide(const CVrxPFrameBarManager& manager, const CWnd& frame, DWORD dwSide)
{
    CRect area = manager.GetOuterRect();
    frame.ClientToScreen(&area);
    const CPoint middle = area.CenterPoint();
    const CPoint point = dwSide == CBRS_ALIGN_LEFT    ? CPoint(area.left + 2, middle.y)
                         : dwSide == CBRS_ALIGN_RIGHT ? CPoint(area.right - 3, middle.y)
                         : dwSide == CBRS_ALIGN_TOP   ? CPoint(middle.x, area.top + 2)
                                                      : CPoint(middle.x, area.bottom - 3);
    ::SetCursorPos(point.x, point.y);
}

inline std::vector<HWND> FloatingFrameWindows(const CVrxPFrameBarManager& manager)
{
    std::vector<HWND> floating;
    const CObList& frames = manager.GetMiniFrames();
    for (POSITION pos = frames.GetHeadPosition(); pos != NULL;)
        if (const CWnd* pFloating = dynamic_cast<const CWnd*>(frames.GetNext(pos)))
            floating.push_back(pFloating->GetSafeHwnd());
    return floating;
}

// What the application's idle time sends its floating frames.
inline void SendIdleToFloatingFrames(const CVrxPFrameBarManager& manager)
{
    for (HWND hWnd : FloatingFrameWindows(manager))
        ::SendMessage(hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
}

// True when every shown floating frame lies above its owner, where the idle
// time puts it.
inline bool FloatingFramesAboveOwners(const CVrxPFrameBarManager& manager)
{
    for (HWND hFloating : FloatingFrameWindows(manager))
    {
        const HWND hOwner = ::GetWindow(hFloating, GW_OWNER);
        if (hOwner == NULL || !::IsWindowVisible(hFloating))
            continue;
        for (HWND hWnd = ::GetWindow(hFloating, GW_HWNDPREV); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV))
            if (hWnd == hOwner)
                return false;
    }
    return true;
}

// What is wrong with the tiling of a multi-pane frame, empty when its shown
// panes and sliders lie inside its client area, none over another, and
// together cover it.
inline std::string TilingFault(const CVrxPMultiMiniFrameWnd& frame)
{
    const CRect client = ClientOnScreen(frame);
    std::vector<CRect> parts;
    for (CVrxPDockingControlBar* pPane : frame.GetPanes())
        if (pPane->IsWindowVisible())
            parts.push_back(WindowRect(*pPane));
    for (CVrxPSlider* pSlider : frame.GetContainerManager().GetSliders())
        if (pSlider->IsWindowVisible())
            parts.push_back(WindowRect(*pSlider));
    std::ostringstream fault;
    long area = 0;
    for (size_t i = 0; i < parts.size(); i++)
    {
        CRect inside;
        if (!inside.IntersectRect(&parts[i], &client) || inside != parts[i])
            fault << "part " << i << " lies outside its frame's client area; ";
        area += parts[i].Width() * parts[i].Height();
        for (size_t j = i + 1; j < parts.size(); j++)
        {
            CRect overlap;
            if (overlap.IntersectRect(&parts[i], &parts[j]))
                fault << "parts " << i << " and " << j << " of a frame overlap; ";
        }
    }
    if (area != client.Width() * client.Height())
        fault << "the parts cover " << area << " of " << client.Width() * client.Height() << "; ";
    return fault.str();
}
