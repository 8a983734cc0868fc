// The bar's window taking the size its buttons need, and its host (mini
// frame, dock row or frame) following.

#include "toolbars/CVrxPToolBar.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "panes/CVrxPTabWnd.h"
#include "toolbars/CVrxPToolbarLayout.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"

#include <algorithm>

// An unlimited length is the parent's client length, or the bar's maximum
// stretch length when that is shorter.
CSize CVrxPToolBar::StretchedToParent(CSize size) const
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return size;
    CRect rectParent;
    pParent->GetClientRect(&rectParent);
    const auto limit = [this](int nParent) {
        return maxStretchLength > 0 && maxStretchLength < nParent ? maxStretchLength : nParent;
    };
    if (size.cx >= CVrxPToolbarLayout::unlimited)
        size.cx = limit(rectParent.Width());
    if (size.cy >= CVrxPToolbarLayout::unlimited)
        size.cy = limit(rectParent.Height());
    return size;
}

void CVrxPToolBar::ResizeToLayout()
{
    if (GetHostFrame() == nullptr)
        return;
    const BOOL bHorizontal = IsAlignedHorizontally();
    const BOOL bDocked = dockRow != nullptr && (GetStyle() & WS_VISIBLE) != 0;
    // A bar placed straight in a window stretches along it; a floating one
    // gives its frame the size its buttons need.
    const BOOL bStretch = dockRow == nullptr && !IsFloatingInMiniFrame();
    CSize size = StretchedToParent(CalcBarSize(bStretch, bHorizontal));
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (const CVrxPTabWnd* pTabs = dynamic_cast<const CVrxPTabWnd*>(GetParent()))
    {
        // The tab window gives each of its pages the same area.
        size = pTabs->ContentRect().Size();
        if (rectWindow.Size() != size)
            SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (!customizeMode)
    {
        const CSize minimum = GetMinimumSize();
        size.cx = std::max(size.cx, minimum.cx);
        size.cy = std::max(size.cy, minimum.cy);
    }
    if (rectWindow.Size() == size)
        return;
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RecomputeLayoutRect();
    if (!bDocked)
    {
        if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(GetParent()))
        {
            pMiniFrame->FitClientTo(size);
            SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            pMiniFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
        }
        else if (dynamic_cast<CVrxPDropDownToolBar*>(this) == nullptr)
            RequestHostLayout(NULL);
        return;
    }
    FitDockRowExtent(size);
    dockRow->RepositionBars(this);
    RequestHostLayout(NULL);
}

// The row is as thick as its thickest bar.
void CVrxPToolBar::FitDockRowExtent(CSize size)
{
    if (dockRow != nullptr && dockSite != nullptr)
        dockSite->SetRowExtent(dockRow, IsAlignedHorizontally() ? size.cy : size.cx, FALSE);
}
