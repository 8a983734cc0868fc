/*
 * Builds the diamond from its markers and runs it as one window. Create has each marker prepare
 * its region, joins these, derives the diamond from their bounds and only then makes the window,
 * which paints from the finished parts. The joined shape becomes the window's region only where
 * colour keys are not available. Afterwards Place moves the window and ShowGroup shows or hides
 * it, independently of each other.
 */
#include "docking/smart/CVrxPSDCentralGroup.h"

#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/smart/CVrxPSmartDockingOptions.h"
#include "foundation/CVrxPGlobals.h"

IMPLEMENT_DYNCREATE(CVrxPSDCentralGroup, CObject)

using Layout = CVrxPSmartDockingLayout;

CVrxPSDCentralGroup::~CVrxPSDCentralGroup()
{
    // Virtual calls in a destructor stop at this class, so an override of DestroyGroup in a
    // derived class is not reached from here.
    DestroyGroup();
}

BOOL CVrxPSDCentralGroup::Create(CWnd* pFrame)
{
    // A second call changes nothing; rebuilding takes DestroyGroup first.
    if (m_bCreated)
        return TRUE;
    // CombineRgn needs an existing region as its target, so the union starts out empty.
    HRGN hUnion = ::CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < markerCount; ++i)
    {
        if (!m_markers[i].Prepare(Layout::centralLeft + i, this))
        {
            ::DeleteObject(hUnion);
            // Markers prepared so far keep their regions until DestroyGroup.
            return FALSE;
        }
        ::CombineRgn(hUnion, hUnion, m_markers[i].GetRegion(), RGN_OR);
    }
    const CVrxPSmartDockingOptions& options = CVrxPSmartDockingOptions::Get();
    RECT rectUnited;
    ::GetRgnBox(hUnion, &rectUnited);
    POINT corners[4];
    Layout::Diamond(rectUnited, options.m_nCentralOffset, corners);
    m_hDiamond = ::CreatePolygonRgn(corners, 4, WINDING);
    ::CombineRgn(hUnion, hUnion, m_hDiamond, RGN_OR);
    m_bLayered = VrxPGlobals().layeredWindowsAvailable;
    // The size is the right and bottom of the bounds, not their width and height: the window
    // starts at the group's origin, so marker offsets serve directly as client coordinates.
    if (!m_wnd.Create(this, pFrame, CSize(rectUnited.right, rectUnited.bottom), m_bLayered))
    {
        ::DeleteObject(hUnion);
        DestroyGroup();
        return FALSE;
    }
    if (m_bLayered)
    {
        // The colour key hides everything outside the shape, so the union is no longer needed.
        VrxPGlobals().SetLayeredAttributes(m_wnd.m_hWnd, options.m_colorTransparent, 0, LWA_COLORKEY);
        ::DeleteObject(hUnion);
    }
    else
    {
        // The window owns the region from here on.
        m_wnd.SetWindowRgn(hUnion, FALSE);
    }
    m_bCreated = TRUE;
    return TRUE;
}

// Copes with a partly made group, since window and diamond are each checked first, and leaves it
// ready for another Create.
void CVrxPSDCentralGroup::DestroyGroup()
{
    for (CVrxPCentralGroupMarker& marker : m_markers)
        marker.DeleteRegion();
    if (m_wnd.GetSafeHwnd() != NULL)
        m_wnd.DestroyWindow();
    if (m_hDiamond != nullptr)
        ::DeleteObject(m_hDiamond);
    m_hDiamond = nullptr;
    m_bCreated = FALSE;
}

void CVrxPSDCentralGroup::ShowGroup(BOOL bShow)
{
    if (m_wnd.GetSafeHwnd() != NULL)
        m_wnd.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

BOOL CVrxPSDCentralGroup::Place(int nLeft, int nTop, int nRight, int nBottom, int nCentreState)
{
    if (m_wnd.GetSafeHwnd() == NULL)
        return FALSE;
    // A negative state skips this. A change is painted at once, even if the group then stays where
    // it is.
    if (nCentreState >= 0 && (nCentreState != 0) != m_bCentreShown)
    {
        m_bCentreShown = nCentreState != 0;
        Redraw();
    }
    CRect rectWindow;
    m_wnd.GetWindowRect(&rectWindow);
    const RECT rect =
        Layout::PlaceCentralGroup(RECT{nLeft, nTop, nRight, nBottom}, SIZE{rectWindow.Width(), rectWindow.Height()});
    // Changing only the centre does not count as a move.
    if (rect.left == rectWindow.left && rect.top == rectWindow.top)
        return FALSE;
    m_wnd.SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

CVrxPCentralGroupMarker* CVrxPSDCentralGroup::GetMarker(int nCode)
{
    if (nCode < Layout::centralLeft || nCode > Layout::centre)
        return nullptr;
    // Code 4 gives the first array element, code 8 the last.
    return &m_markers[nCode - Layout::centralLeft];
}

void CVrxPSDCentralGroup::SetMarkerEnabled(int nCode, BOOL bEnabled, BOOL bRedraw)
{
    CVrxPCentralGroupMarker* pMarker = GetMarker(nCode);
    // Unchanged markers return early, which spares a repaint of the whole group on repeated calls
    // during a drag.
    if (pMarker == nullptr || pMarker->IsEnabled() == bEnabled)
        return;
    pMarker->SetEnabled(bEnabled);
    if (bRedraw)
        Redraw();
}

void CVrxPSDCentralGroup::Redraw()
{
    if (m_wnd.GetSafeHwnd() != NULL)
        m_wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
