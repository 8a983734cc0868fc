/*
 * Composes one small clock per five minutes of the day and draws single ones on request. Drawing
 * and size queries go through Initialize, which loads the face and hand strips into temporary
 * image lists, takes the icon size from the faces and has Compose merge them. The result stays in
 * m_strip, which DrawIcon draws from, and in m_icons, whose count bounds the index. m_bBuilt is
 * set only once both are filled.
 */
#include "CVrxPPlannerClockIcons.h"

#include "VrxPPlannerResources.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

IMPLEMENT_DYNCREATE(CVrxPPlannerClockIcons, CObject)

namespace {

// White in the composed icons lets the background show.
const COLORREF transparentColor = RGB(255, 255, 255);

} // namespace

CVrxPPlannerClockIcons::CVrxPPlannerClockIcons() : m_nIconWidth(0), m_nIconHeight(0), m_bBuilt(0)
{
}

CVrxPPlannerClockIcons::~CVrxPPlannerClockIcons() = default;

bool CVrxPPlannerClockIcons::LoadStrip(UINT nBitmapId, CBitmap& strip)
{
    return strip.LoadBitmap(nBitmapId) != FALSE;
}

bool CVrxPPlannerClockIcons::Initialize()
{
    if (m_bBuilt)
        return true;
    CBitmap faceStrip;
    if (!LoadStrip(VrxPIdbClockFaces, faceStrip))
        return false;
    BITMAP faceInfo = {};
    // A strip less than 48 pixels wide would give icons of zero width.
    if (faceStrip.GetBitmap(&faceInfo) == 0 || faceInfo.bmWidth < faceCount || faceInfo.bmHeight <= 0)
        return false;
    const int nWidth = faceInfo.bmWidth / faceCount;
    const int nHeight = faceInfo.bmHeight;
    CImageList faces;
    if (!faces.Create(nWidth, nHeight, ILC_COLOR24, faceCount, 0) || faces.Add(&faceStrip, nullptr) < 0)
        return false;

    CBitmap handStrip;
    CImageList hands;
    // The hands are cut to the size of a face, so that both cover the same pixels when laid over
    // each other.
    if (!LoadStrip(VrxPIdbClockHands, handStrip) || !hands.Create(nWidth, nHeight, ILC_COLOR24, handCount, 0) ||
        hands.Add(&handStrip, nullptr) < 0)
        return false;

    // Compose sizes its bitmap and places the icons by these members, so they are set before the
    // call.
    m_nIconWidth = nWidth;
    m_nIconHeight = nHeight;
    if (!Compose(faces, hands))
    {
        m_icons.DeleteImageList();
        m_nIconWidth = m_nIconHeight = 0;
        return false;
    }
    m_bBuilt = 1;
    return true;
}

// Lays the hand of each five minutes over the face of its hour: a morning
// hand is black on white (AND), an afternoon hand white on black (OR).
bool CVrxPPlannerClockIcons::Compose(CImageList& faces, CImageList& hands)
{
    CDC memoryDC;
    if (!memoryDC.CreateCompatibleDC(nullptr))
        return false;
    CBitmap composed;
    {
        // The screen's DC is used because a new memory DC holds a monochrome bitmap, and one
        // compatible with it would lose the colours.
        const HDC hScreen = GetDC(nullptr);
        const HBITMAP hComposed = CreateCompatibleBitmap(hScreen, iconCount * m_nIconWidth, m_nIconHeight);
        ReleaseDC(nullptr, hScreen);
        if (hComposed == nullptr)
            return false;
        composed.Attach(hComposed);
    }
    CBitmap* pOld = memoryDC.SelectObject(&composed);
    for (int nHour = 0; nHour < 24; ++nHour)
    {
        for (int nStep = 0; nStep < 12; ++nStep)
        {
            IMAGELISTDRAWPARAMS params = {};
            params.cbSize = sizeof params;
            params.hdcDst = memoryDC.GetSafeHdc();
            // For 14:35, hour 14 and step 7 give slot 175, face 29 and hand 19; IconIndex finds
            // the same slot when drawing.
            params.x = (nHour * 12 + nStep) * m_nIconWidth;
            params.rgbBk = CLR_DEFAULT;
            params.rgbFg = CLR_DEFAULT;
            params.i = FaceOf(nHour, nStep);
            params.fStyle = ILD_IMAGE;
            faces.DrawIndirect(&params);
            params.i = HandOf(nHour, nStep);
            params.fStyle = ILD_IMAGE | ILD_ROP;
            params.dwRop = nHour < 12 ? SRCAND : SRCPAINT;
            hands.DrawIndirect(&params);
        }
    }
    // The bitmap is deselected before the strip and the image list read it.
    memoryDC.SelectObject(pOld);
    return m_strip.Take(composed, transparentColor) &&
           m_icons.Create(m_nIconWidth, m_nIconHeight, ILC_MASK | ILC_COLOR24, iconCount, 0) &&
           m_icons.Add(&composed, transparentColor) >= 0;
}

void CVrxPPlannerClockIcons::DrawIcon(CDC* pDC, POINT point, int nHour, int nMinute)
{
    if (!Initialize() || pDC == nullptr || pDC->GetSafeHdc() == nullptr)
        return;
    // Hour 24 at minute 0 gives 288, one past the last icon, and draws nothing.
    const int nIndex = IconIndex(nHour, nMinute);
    if (nIndex >= 0 && nIndex < m_icons.GetImageCount())
        m_strip.Draw(pDC, point, nIndex * m_nIconWidth, SIZE{m_nIconWidth, m_nIconHeight});
}

void CVrxPPlannerClockIcons::DrawTime(CDC* pDC, POINT point, const COleDateTime& date)
{
    if (!Initialize() || m_icons.GetSafeHandle() == nullptr || pDC == nullptr || pDC->GetSafeHdc() == nullptr)
        return;
    DrawIcon(pDC, point, date.GetHour(), date.GetMinute());
}

SIZE CVrxPPlannerClockIcons::GetIconSize()
{
    Initialize();
    return m_bBuilt ? SIZE{m_nIconWidth, m_nIconHeight} : SIZE{0, 0};
}
