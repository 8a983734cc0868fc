/*
 * Records where a frame's toolbars stand and later moves them back there. Remember fills the list
 * and PutBack walks it and then empties it, so one record serves one return.
 */
#include "docking/frames/CVrxPFullScreenBars.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/VrxPLibrary.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPToolBar.h"

void CVrxPFullScreenBars::Remember(CFrameWnd* pFrame)
{
    m_places.clear();
    for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(VrxPAllToolBars().GetNext(pos));
        if (!::IsWindow(pBar->GetSafeHwnd()) || pBar->GetTopLevelFrame() != pFrame)
            continue;
        Place place = {pBar, pBar->GetSafeHwnd(), 0, CRect(), FALSE, pBar->IsBarVisible()};
        if (CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent())
        {
            place.floating = TRUE;
            pMiniFrame->GetWindowRect(&place.rect);
        }
        else if (CVrxPDockBar* pDockBar = pBar->GetDockSite())
        {
            place.dockBarId = pDockBar->GetDockBarId();
            pBar->GetWindowRect(&place.rect);
        }
        else
            continue;
        m_places.push_back(place);
    }
}

void CVrxPFullScreenBars::PutBack(CVrxPFrameBarManager* pManager)
{
    for (const Place& place : m_places)
    {
        // The handle is tested before the pointer is followed, since the bar may have been
        // destroyed meanwhile and its handle reused for another window.
        if (!::IsWindow(place.window) || CWnd::FromHandlePermanent(place.window) != place.bar)
            continue;
        CVrxPToolBar* pBar = place.bar;
        CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
        if (place.floating)
        {
            // The floating frame goes back where it was, its bar inside.
            if (pMiniFrame == nullptr)
                pBar->FloatBar(place.rect, CVrxPControlBar::dockByWindowMenu, place.visible);
            // Looked up again, as FloatBar may have just made the floating frame. SWP_NOSIZE makes
            // the two zeros harmless: the position comes back, the size stays.
            if (CVrxPMiniFrameWnd* pFloating = pBar->FindMiniFrameParent())
                pFloating->SetWindowPos(nullptr, place.rect.left, place.rect.top, 0, 0,
                                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        else if (pManager != nullptr)
        {
            CRect rectNow;
            pBar->GetWindowRect(&rectNow);
            const CVrxPDockBar* pSite = pMiniFrame == nullptr ? pBar->GetDockSite() : nullptr;
            // Docking runs when the bar floats, sits in another dock bar or has another rectangle.
            // The rectangles are in screen coordinates, so the frame should be back in its old
            // place before this comparison.
            if (pSite == nullptr || pSite->GetDockBarId() != place.dockBarId || rectNow != place.rect)
                pManager->DockControlBar(pBar, place.dockBarId, &place.rect);
        }
        // Compared last, so that a change of visibility made by the docking or floating above is
        // undone too.
        if (pBar->IsBarVisible() != place.visible)
            pBar->SetBarShown(place.visible, FALSE, FALSE);
    }
    m_places.clear();
}
