#pragma once

// The floating toolbar the floating-frame tests use: "Build", nButtons
// "Step" buttons, docked in the frame and floated at (100, 150) of its client
// area.

#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

// Its floating frame; null when the bar could not be made or floated.
inline CVrxPMiniFrameWnd* FloatBuildToolbar(DockingTestFrame& frame, CVrxPToolBar& toolBar, UINT nButtons)
{
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC;
    if (!toolBar.CreateWithDefaultStyle(&frame, dwStyle, 0xE861))
        return nullptr;
    toolBar.SetWindowText("Build");
    for (UINT i = 0; i < nButtons; i++)
        toolBar.InsertButtonCopy(CVrxPToolbarButton(32801 + i, -1, "Step"));
    toolBar.AllowDocking(CBRS_ALIGN_ANY);
    frame.GetBarManager().AddBar(&toolBar);
    frame.GetBarManager().DockControlBar(&toolBar, 0, nullptr);
    CPoint point(100, 150);
    frame.ClientToScreen(&point);
    toolBar.FloatBar(CRect(point, CSize(120, 40)), CVrxPControlBar::dockByWindowMenu, TRUE);
    return toolBar.FindMiniFrameParent();
}
