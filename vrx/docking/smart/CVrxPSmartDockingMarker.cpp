/*
 * Carries one side marker from bitmap to window. Create loads the image, turns its opaque pixels
 * into a region, takes the marker's size from that region and only then opens the window, which is
 * either colour-keyed or cut to the region. Placing uses the size and hit testing uses the region,
 * so both depend on Create having got that far. The image slot, transparent colour and recolouring
 * come from the shared options.
 */
#include "docking/smart/CVrxPSmartDockingMarker.h"

#include "docking/VrxPDockingResources.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/smart/CVrxPSmartDockingOptions.h"
#include "foundation/CVrxPGlobals.h"

IMPLEMENT_DYNCREATE(CVrxPSmartDockingMarker, CObject)

namespace
{
// The order must match the image slots, because ImageIndexOf's result indexes both this table and
// the options' custom bitmaps.
const UINT kBuiltInImages[CVrxPSmartDockingOptions::imageCount] = {VrxPIdbMarkerLeft, VrxPIdbMarkerRight,
                                                                   VrxPIdbMarkerTop, VrxPIdbMarkerBottom,
                                                                   VrxPIdbMarkerCentre};

// Side and central markers of one direction share an image.
int ImageIndexOf(int nCode)
{
    // The central codes 4 to 7 wrap onto slots 0 to 3, so centralTop (6) shares slot 2 with
    // sideTop. The centre needs its own case, as 8 % 4 would give the left image.
    return nCode == CVrxPSmartDockingLayout::centre ? 4 : nCode % 4;
}
} // namespace

CVrxPSmartDockingMarker::~CVrxPSmartDockingMarker()
{
    // The window was given a pointer to this marker, so it goes before the marker's own data does.
    DestroyMarker();
    DeleteImageRegion();
}

BOOL CVrxPSmartDockingMarker::Create(int nCode, CWnd* pFrame)
{
    // Set before LoadImages, which chooses the image slot from it.
    m_nCode = nCode;
    LoadImages(CVrxPSmartDockingOptions::Get());
    // A failed image load shows up here: it leaves no lit bitmap, hence no region, and Create
    // stops before making a window.
    if (!TakeImageRegion())
        return FALSE;
    const CVrxPGlobals& globals = VrxPGlobals();
    m_bLayered = globals.layeredWindowsAvailable;
    if (!m_wnd.Create(this, pFrame, m_bLayered))
        return FALSE;
    if (m_bLayered)
        return globals.SetLayeredAttributes(m_wnd.m_hWnd, CVrxPSmartDockingOptions::Get().m_colorTransparent, 0,
                                            LWA_COLORKEY);
    // Without a colour key the window is cut to the image; it owns its copy.
    HRGN hWindowRegion = ::CreateRectRgn(0, 0, 0, 0);
    ::CombineRgn(hWindowRegion, m_hRegion, nullptr, RGN_COPY);
    // After a successful call the system owns the region passed in, so a copy goes there and
    // m_hRegion stays valid for HitTest and DeleteImageRegion.
    m_wnd.SetWindowRgn(hWindowRegion, FALSE);
    return TRUE;
}

void CVrxPSmartDockingMarker::DestroyMarker()
{
    if (m_wnd.GetSafeHwnd() != NULL)
        m_wnd.DestroyWindow();
}

void CVrxPSmartDockingMarker::ShowMarker(BOOL bShow)
{
    if (m_wnd.GetSafeHwnd() != NULL)
        m_wnd.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CVrxPSmartDockingMarker::Place(int nLeft, int nTop, int nRight, int nBottom)
{
    if (m_wnd.GetSafeHwnd() == NULL)
        return;
    // The size is the one measured from the loaded image, so an application's bitmap of another
    // size still keeps its margin and middle.
    const RECT rect = CVrxPSmartDockingLayout::PlaceSideMarker(m_nCode, RECT{nLeft, nTop, nRight, nBottom},
                                                               SIZE{m_nWidth, m_nHeight});
    m_wnd.SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void CVrxPSmartDockingMarker::SetHighlight(BOOL bOn)
{
    if (bOn == m_bHighlighted)
        return;
    // The state is recorded even while there is no window, so a window made later can still find
    // it.
    m_bHighlighted = bOn;
    if (m_wnd.GetSafeHwnd() != NULL)
        m_wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

BOOL CVrxPSmartDockingMarker::HitTest(CPoint pointScreen)
{
    if (m_wnd.GetSafeHwnd() == NULL || !m_wnd.IsWindowVisible() || m_hRegion == nullptr)
        return FALSE;
    // The region counts from the image's top-left corner, so the point must be in client
    // coordinates: with the client corner at (116, 236), screen point (120, 240) is tested as (4,
    // 4).
    CPoint point = pointScreen;
    m_wnd.ScreenToClient(&point);
    return ::PtInRegion(m_hRegion, point.x, point.y);
}

void CVrxPSmartDockingMarker::LoadImages(const CVrxPSmartDockingOptions& options)
{
    const int nImage = ImageIndexOf(m_nCode);
    const UINT nCustom = options.m_nCustomBitmaps[nImage];
    m_bBuiltInImages = nCustom == 0;
    // Cleared first so that a failed load leaves no handle to the previous image.
    m_hBitmapLit = nullptr;
    m_hBitmapNormal = nullptr;
    m_images.RemoveAllImages();
    if (!m_images.LoadFromResource(m_bBuiltInImages ? kBuiltInImages[nImage] : nCustom))
        return;
    if (m_images.GetTransparentColor() != options.m_colorTransparent)
        m_images.ChangeTransparentColor(options.m_colorTransparent);
    // One whole image; this also rebuilds the derived images in the key.
    m_images.UseWholeBitmap();
    // Recolouring applies to the application's bitmaps alone, and needs both colours; leaving
    // either at notSet turns it off.
    if (!m_bBuiltInImages && options.m_colorRecolorFrom != CVrxPSmartDockingOptions::notSet &&
        options.m_colorRecolorTo != CVrxPSmartDockingOptions::notSet)
        m_images.ShiftImageHues(options.m_colorRecolorFrom, options.m_colorRecolorTo);
    m_hBitmapLit = m_images.GetStrip();
    if (m_wnd.GetSafeHwnd() == NULL)
        return;
    if (m_bLayered)
        VrxPGlobals().SetLayeredAttributes(m_wnd.m_hWnd, options.m_colorTransparent, 0, LWA_COLORKEY);
    m_wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

HBITMAP CVrxPSmartDockingMarker::GetShownBitmap() const
{
    if (m_bBuiltInImages || m_bHighlighted || m_hBitmapNormal == nullptr)
        return m_hBitmapLit;
    return m_hBitmapNormal;
}

HRGN CVrxPSmartDockingMarker::MakeImageRegion() const
{
    if (m_hBitmapLit == nullptr)
        return nullptr;
    return CVrxPToolbarImageList::RegionFromBitmap(m_hBitmapLit, CVrxPSmartDockingOptions::Get().m_colorTransparent);
}

BOOL CVrxPSmartDockingMarker::TakeImageRegion()
{
    DeleteImageRegion();
    m_hRegion = MakeImageRegion();
    if (m_hRegion == nullptr)
        return FALSE;
    CRect rectBox;
    ::GetRgnBox(m_hRegion, &rectBox);
    // The box's right and bottom edges serve as the size, not its width and height, so transparent
    // columns on the left still count: opaque pixels from x = 2 to 30 give a width of 31, not 29.
    m_nWidth = rectBox.right;
    m_nHeight = rectBox.bottom;
    return TRUE;
}

void CVrxPSmartDockingMarker::DeleteImageRegion()
{
    if (m_hRegion != nullptr)
        ::DeleteObject(m_hRegion);
    // Cleared so that a repeated call does not delete the same handle twice, and HitTest sees that
    // there is no region.
    m_hRegion = nullptr;
}
