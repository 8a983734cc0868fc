#pragma once

// A side marker of smart docking: its image (the library's own or the
// application's), the region of the image's opaque pixels that clicks and
// the hit test go by, and the small topmost window that shows it, framed
// in the highlight colour while the cursor is on it.

#include "core/CObject.h"
#include "docking/smart/CVrxPMarkerWnd.h"
#include "foundation/CVrxPToolbarImageList.h"

class CVrxPSmartDockingOptions;

class CVrxPSmartDockingMarker : public CObject
{
    DECLARE_DYNCREATE(CVrxPSmartDockingMarker)

public:
    // Frame colour of a marker under the cursor.
    static constexpr COLORREF highlightColor = RGB(0x41, 0x70, 0xCA);

    CVrxPSmartDockingMarker() = default;
    ~CVrxPSmartDockingMarker() override;
    CVrxPSmartDockingMarker(const CVrxPSmartDockingMarker&) = delete;
    CVrxPSmartDockingMarker& operator=(const CVrxPSmartDockingMarker&) = delete;

    virtual BOOL Create(int nCode, CWnd* pFrame);
    virtual void DestroyMarker();
    virtual void ShowMarker(BOOL bShow);
    // The docking area in screen coordinates.
    virtual void Place(int nLeft, int nTop, int nRight, int nBottom);
    virtual void SetHighlight(BOOL bOn);
    virtual BOOL HitTest(CPoint pointScreen);
    virtual void LoadImages(const CVrxPSmartDockingOptions& options);

    int GetCode() const { return m_nCode; }
    BOOL IsHighlighted() const { return m_bHighlighted; }
    BOOL IsLayered() const { return m_bLayered; }
    BOOL HasBuiltInImages() const { return m_bBuiltInImages; }
    CSize GetImageSize() const { return CSize(m_nWidth, m_nHeight); }
    // The bitmap shown now: the highlighted one while lit or when there is
    // no normal one.
    HBITMAP GetShownBitmap() const;
    CVrxPMarkerWnd& GetMarkerWnd() { return m_wnd; }

protected:
    // The region of the image's opaque pixels, from the image's top-left
    // corner; the caller owns it.
    HRGN MakeImageRegion() const;
    void DeleteImageRegion();
    // The image's opaque pixels become the marker's region, and the
    // region's extent its size; FALSE when no region could be made.
    BOOL TakeImageRegion();

    int m_nCode = -1;
    CVrxPMarkerWnd m_wnd;
    CVrxPToolbarImageList m_images;
    HBITMAP m_hBitmapLit = nullptr;
    HBITMAP m_hBitmapNormal = nullptr;
    HRGN m_hRegion = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    BOOL m_bHighlighted = FALSE;
    BOOL m_bLayered = FALSE;
    BOOL m_bBuiltInImages = TRUE;
};
