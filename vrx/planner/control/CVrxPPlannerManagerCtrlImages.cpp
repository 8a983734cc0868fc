// The images every planner shares: the appointment icons (recurrence marks
// first), and the look's choice of how appointments are drawn.

#include "control/CVrxPPlannerManagerCtrl.h"

#include "VrxPPlannerResources.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPResourceScope.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"

namespace
{
// One strip for the whole process, not one per control. A size of {0, 0} means that no strip is
// loaded, and EnsureAppointmentImages relies on that.
struct AppointmentImages
{
    CImageList list;
    SIZE size = {0, 0};
};

// The static is built on the first call, so its set-up does not depend on the order in which other
// globals are built.
AppointmentImages& Images()
{
    static AppointmentImages images;
    return images;
}
}

int CVrxPPlannerManagerCtrl::AppointmentDrawFlags() const
{
    if (m_bDrawFlagsFromLook)
    {
        CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
        return pLook != nullptr ? static_cast<int>(pLook->QueryPlannerDrawFlags()) : 0;
    }
    return m_nOwnDrawFlags;
}

// Replaces the shared strip for every planner. The old list goes first, so any failure leaves no
// list and a zero size, and the next EnsureAppointmentImages then tries the built-in strip.
bool CVrxPPlannerManagerCtrl::LoadAppointmentImages(LPCTSTR lpszResource, int nImageWidth, COLORREF clrMask)
{
    AppointmentImages& images = Images();
    images.list.DeleteImageList();
    images.size = SIZE{0, 0};
    if (lpszResource == nullptr || nImageWidth <= 0)
        return false;
    HINSTANCE hInstance = AfxFindResourceHandle(lpszResource, RT_BITMAP);
    CBitmap bitmap;
    if (!bitmap.Attach(::LoadBitmapA(hInstance, lpszResource)))
        return false;
    BITMAP info = {};
    if (bitmap.GetBitmap(&info) == 0 || info.bmWidth < nImageWidth || info.bmHeight <= 0)
        return false;
    // A mask colour of all one bits stands for no mask.
    const bool bMasked = clrMask != static_cast<COLORREF>(-1);
    UINT nFlags = bMasked ? ILC_MASK : 0;
    switch (info.bmBitsPixel)
    {
    case 4: nFlags |= ILC_COLOR4; break;
    case 8: nFlags |= ILC_COLOR8; break;
    case 16: nFlags |= ILC_COLOR16; break;
    case 24: nFlags |= ILC_COLOR24; break;
    // This assigns instead of adding a flag: a 32-bit strip gets a mask plane even when no mask
    // colour was given.
    case 32: nFlags = ILC_COLOR32 | ILC_MASK; break;
    default: break;
    }
    // The initial capacity is the number of whole images: a strip 100 pixels wide with 16-pixel
    // images gives 6.
    if (!images.list.Create(nImageWidth, info.bmHeight, nFlags, info.bmWidth / nImageWidth, 0))
        return false;
    // Without a mask colour, a 32-bit strip is added with no mask bitmap, so its transparency
    // comes from its own alpha channel.
    const bool bAlpha = info.bmBitsPixel == 32 && !bMasked;
    const int nAdded = bAlpha ? images.list.Add(&bitmap, static_cast<CBitmap*>(nullptr))
                              : images.list.Add(&bitmap, clrMask);
    if (nAdded < 0)
    {
        images.list.DeleteImageList();
        return false;
    }
    // Set only on full success, because a non-zero size stops EnsureAppointmentImages from loading
    // again.
    images.size = SIZE{nImageWidth, info.bmHeight};
    return true;
}

void CVrxPPlannerManagerCtrl::EnsureAppointmentImages()
{
    const AppointmentImages& images = Images();
    if (images.size.cx == 0 && images.size.cy == 0)
    {
        CVrxPResourceScope scope;
        LoadAppointmentImages(MAKEINTRESOURCE(VrxPIdbAppointmentImages), 16, RGB(255, 0, 255));
    }
}

void CVrxPPlannerManagerCtrl::DrawAppointmentImage(CDC* pDC, POINT* pPoint, int nIndex)
{
    EnsureAppointmentImages();
    AppointmentImages& images = Images();
    // An index outside the strip draws nothing. The handle is tested too, since the load just
    // above may have failed.
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pPoint == nullptr ||
        images.list.GetSafeHandle() == nullptr || nIndex < 0 || nIndex >= images.list.GetImageCount())
        return;
    images.list.Draw(pDC, nIndex, *pPoint, ILD_NORMAL);
}

SIZE CVrxPPlannerManagerCtrl::AppointmentImageSize()
{
    EnsureAppointmentImages();
    return Images().size;
}

int CVrxPPlannerManagerCtrl::AppointmentImageCount()
{
    EnsureAppointmentImages();
    const AppointmentImages& images = Images();
    return images.list.GetSafeHandle() != nullptr ? images.list.GetImageCount() : 0;
}
