/*
 * Paints the whole planner control once into an off-screen bitmap, so that tests can read single
 * pixels or count a colour within a rectangle. It is a snapshot: what changes in the control
 * afterwards needs a new object.
 */
#pragma once

#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"

// The control's contents as its paint draws them, kept in a bitmap.
class Picture
{
public:
    explicit Picture(CVrxPPlannerManagerCtrl* pCtrl)
    {
        CClientDC screen(pCtrl);
        CRect client;
        pCtrl->GetClientRect(&client);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
        pOld = dc.SelectObject(&bitmap);
        // A colour the control is unlikely to use marks the places its paint leaves out.
        dc.FillSolidRect(&client, RGB(1, 2, 3));
        dc.SetBkMode(TRANSPARENT);
        const HGDIOBJ hOldFont = pCtrl->CurrentView()->SelectViewFont(&dc);
        pCtrl->DrawContents(&dc);
        ::SelectObject(dc.GetSafeHdc(), hOldFont);
    }
    // The bitmap must leave the device context first, because GDI does not delete a bitmap that is
    // still selected.
    ~Picture() { dc.SelectObject(pOld); }

    COLORREF At(int x, int y) const { return ::GetPixel(dc.GetSafeHdc(), x, y); }
    int CountOf(const RECT& rect, COLORREF color) const
    {
        // The right and bottom edges are left out, as GDI does for a RECT.
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
        {
            for (int x = rect.left; x < rect.right; ++x)
                n += At(x, y) == color ? 1 : 0;
        }
        return n;
    }

    CDC dc;

private:
    CBitmap bitmap;
    CBitmap* pOld = nullptr;
};
