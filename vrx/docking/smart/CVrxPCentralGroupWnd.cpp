/*
 * Makes the diamond's popup and paints it in one pass through a memory DC. Create fixes the two
 * brushes and the window; each paint then lays down the colour key, the diamond's region and the
 * markers, in that order, so the markers end up on top. Region, markers and centre state are read
 * from the group at paint time, so the group must have prepared them before the window is first
 * shown.
 */
#include "docking/smart/CVrxPCentralGroupWnd.h"

#include "app/AfxRegisterWndClass.h"
#include "docking/smart/CVrxPSDCentralGroup.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/smart/CVrxPSmartDockingOptions.h"
#include "foundation/CVrxPMemoryDC.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"

using Layout = CVrxPSmartDockingLayout;

BEGIN_MESSAGE_MAP(CVrxPCentralGroupWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CVrxPCentralGroupWnd::Create(CVrxPSDCentralGroup* pGroup, CWnd* pFrame, CSize size, BOOL bLayered)
{
    m_pGroup = pGroup;
    const CVrxPSmartDockingOptions& options = CVrxPSmartDockingOptions::Get();
    COLORREF colorFill = RGB(0xE8, 0xE8, 0xE8);
    COLORREF colorBorder = RGB(0x80, 0x80, 0x80);
    // Later sources win: the greys stand unless the visual manager overwrites them, and a colour
    // set in the options overrides both.
    if (CVrxPVisualManager::Instance() != nullptr)
        CVrxPVisualManager::Instance()->QuerySmartDockingColors(colorFill, colorBorder);
    if (options.m_colorGroupFill != CVrxPSmartDockingOptions::notSet)
        colorFill = options.m_colorGroupFill;
    if (options.m_colorGroupBorder != CVrxPSmartDockingOptions::notSet)
        colorBorder = options.m_colorGroupBorder;
    // The window object can be created again after its group was destroyed, so brushes of an
    // earlier round are freed first.
    m_brushFill.DeleteObject();
    m_brushBorder.DeleteObject();
    m_brushFill.CreateSolidBrush(colorFill);
    m_brushBorder.CreateSolidBrush(colorBorder);
    DWORD dwExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    if (bLayered)
        dwExStyle |= WS_EX_LAYERED;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS | CS_OWNDC);
    return CreateEx(dwExStyle, lpszClass, "", WS_POPUP, CRect(CPoint(0, 0), size), pFrame, 0);
}

void CVrxPCentralGroupWnd::OnPaint()
{
    CPaintDC paintDC(this);
    CVrxPMemoryDC memoryDC(paintDC, this);
    CDC& dc = memoryDC.GetDC();
    CRect rect;
    GetClientRect(&rect);
    const COLORREF colorKey = CVrxPSmartDockingOptions::Get().m_colorTransparent;
    // Whatever keeps this colour is see-through on a layered window; without layering the window's
    // region cuts it away.
    dc.FillSolidRect(&rect, colorKey);
    CVrxPCentralGroupMarker* pCentre = m_pGroup->GetMarker(Layout::centre);
    // The diamond's frame lights up along with the centre marker, but only with the built-in
    // images and while that marker is both shown and enabled.
    const BOOL bCentreLit = pCentre->HasBuiltInImages() && m_pGroup->IsCentreShown() && pCentre->IsEnabled() &&
                            pCentre->IsHighlighted();
    CBrush brushLit;
    if (bCentreLit)
        brushLit.CreateSolidBrush(CVrxPCentralGroupMarker::highlightColor);
    ::FillRgn(dc.GetSafeHdc(), m_pGroup->GetDiamond(), m_brushFill);
    ::FrameRgn(dc.GetSafeHdc(), m_pGroup->GetDiamond(), bCentreLit ? brushLit : m_brushBorder, 1, 1);
    // The centre has the last code of the group, so stopping at centralBottom leaves out just that
    // marker.
    const int nLast = m_pGroup->IsCentreShown() ? Layout::centre : Layout::centralBottom;
    for (int nCode = Layout::centralLeft; nCode <= nLast; ++nCode)
        m_pGroup->GetMarker(nCode)->Draw(dc);
}

BOOL CVrxPCentralGroupWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Not passing WM_CLOSE on keeps the default handling from destroying the window; its group does
// that.
void CVrxPCentralGroupWnd::OnClose()
{
}
