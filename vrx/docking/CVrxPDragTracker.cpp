#include "docking/CVrxPDragTracker.h"

#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"

namespace
{
// XOR drawing on the desktop: drawing the same outline again erases it.
void DrawDragRect(const CRect* pNew, int nWidth, const CRect* pLast, int nLastWidth)
{
    const HWND hDesktop = ::GetDesktopWindow();
    const HDC hDC = ::GetDCEx(hDesktop, NULL, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (hDC == NULL)
        return;
    CDC dc;
    dc.Attach(hDC);
    const CRect rectNone;
    dc.DrawDragRect(pNew != nullptr ? pNew : &rectNone, CSize(nWidth, nWidth), pLast, CSize(nLastWidth, nLastWidth));
    dc.Detach();
    ::ReleaseDC(hDesktop, hDC);
}
} // namespace

CVrxPDragTracker::TabOutline CVrxPDragTracker::ComputeTabOutline(const CRect& rectPane, int nDragWidth,
                                                                 int nStripHeight)
{
    TabOutline outline;
    outline.main = rectPane;
    outline.main.bottom = rectPane.bottom - nStripHeight;
    outline.tab = CRect(rectPane.left + tabOffset, outline.main.bottom, rectPane.left + tabEnd, rectPane.bottom);
    if (outline.tab.right >= rectPane.right)
        outline.tab.right = rectPane.right - nDragWidth - 4;
    const int nJoint = outline.tab.top;
    outline.joint = CRect(outline.tab.left + nDragWidth, nJoint - nDragWidth, outline.tab.right - nDragWidth,
                          nJoint + nDragWidth);
    return outline;
}

int CVrxPDragTracker::TabStripHeight()
{
    return VrxPGlobals().textHeight;
}

CVrxPDragTracker::~CVrxPDragTracker()
{
    EndTracking();
}

BOOL CVrxPDragTracker::GuideShown() const
{
    return m_pGuide != nullptr && m_pGuide->IsShown();
}

void CVrxPDragTracker::ResetTracking()
{
    m_rectDrawn.SetRectEmpty();
    m_nWidth = 0;
    m_bDrawn = FALSE;
    m_rectTabTarget.SetRectEmpty();
    m_bTabPreview = FALSE;
}

void CVrxPDragTracker::TrackOutline(const CRect& rect, BOOL bDocks)
{
    RemoveTabPreview();
    const int nWidth = bDocks ? dockingDragWidth : normalDragWidth;
    if (GuideShown())
    {
        if (bDocks && !rect.IsRectEmpty())
            m_pGuide->ShowHighlight(rect);
        else
            m_pGuide->HideHighlight();
        m_rectDrawn = bDocks ? rect : CRect();
        m_nWidth = nWidth;
        return;
    }
    if (rect == m_rectDrawn && nWidth == m_nWidth && m_bDrawn)
        return;
    if (rect.IsRectEmpty())
    {
        EraseOutline();
        return;
    }
    DrawDragRect(&rect, nWidth, m_bDrawn ? &m_rectDrawn : nullptr, m_nWidth);
    m_rectDrawn = rect;
    m_nWidth = nWidth;
    m_bDrawn = TRUE;
}

void CVrxPDragTracker::EraseOutline()
{
    if (m_bDrawn)
        DrawDragRect(nullptr, 0, &m_rectDrawn, m_nWidth);
    m_bDrawn = FALSE;
    m_rectDrawn.SetRectEmpty();
}

void CVrxPDragTracker::PreviewTarget(const CRect& rectPane)
{
    if (m_bTabPreview && rectPane == m_rectTabTarget)
        return;
    RemoveTabPreview();
    if (GuideShown())
    {
        const TabOutline outline = ComputeTabOutline(rectPane, dockingDragWidth, TabStripHeight());
        m_pGuide->ShowTabbedHighlight(outline.main, outline.tab);
    }
    else
    {
        EraseOutline();
        DrawTabOutline(rectPane);
    }
    m_rectTabTarget = rectPane;
    m_bTabPreview = TRUE;
}

void CVrxPDragTracker::DrawTabOutline(const CRect& rectPane)
{
    const TabOutline outline = ComputeTabOutline(rectPane, dockingDragWidth, TabStripHeight());
    for (const CRect* pRect : {&outline.tab, &outline.main, &outline.joint})
        DrawDragRect(pRect, dockingDragWidth, nullptr, 0);
}

void CVrxPDragTracker::RemoveTabPreview()
{
    if (!m_bTabPreview)
        return;
    if (GuideShown())
        m_pGuide->HideHighlight();
    else
        DrawTabOutline(m_rectTabTarget);
    m_bTabPreview = FALSE;
    m_rectTabTarget.SetRectEmpty();
}

void CVrxPDragTracker::EndTracking()
{
    RemoveTabPreview();
    if (GuideShown())
        m_pGuide->HideHighlight();
    EraseOutline();
    ResetTracking();
}
