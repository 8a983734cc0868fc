#pragma once

// Where the real-input tests click a docking pane's caption button.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"

// The middle of the button with the hit code, on the screen; (-1, -1) when
// the pane shows no such button.
inline CPoint CaptionButtonPoint(const CVrxPDockingControlBar& pane, int nHitCode)
{
    const CVrxPMiniFrameTitleButton* pButton = pane.FindCaptionButton(nHitCode);
    if (pButton == nullptr || pButton->hidden || !pane.IsWindowVisible())
        return CPoint(-1, -1);
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    CRect rect = pButton->GetRect();
    rect.OffsetRect(rectWindow.TopLeft());
    return rect.CenterPoint();
}
