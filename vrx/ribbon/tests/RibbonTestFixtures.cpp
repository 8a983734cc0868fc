#include "RibbonTestFixtures.h"

#include "foundation/VrxPMakeWindowClass.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"

FixedFontDC::FixedFontDC()
{
    CreateCompatibleDC(nullptr);
    m_font.CreateFont(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, _T("Arial"));
    m_pOldFont = SelectObject(&m_font);
}

FixedFontDC::~FixedFontDC()
{
    SelectObject(m_pOldFont);
}

CSize FixedFontDC::Extent(LPCTSTR lpszText)
{
    return GetTextExtent(CString(lpszText));
}

namespace
{
void AppendStrip(CVrxPToolbarImageList& list, int nSize, int nCount)
{
    list.SetImageSize(CSize(nSize, nSize));
    CClientDC screen(static_cast<HWND>(nullptr));
    CBitmap strip;
    strip.CreateCompatibleBitmap(&screen, nSize * nCount, nSize);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* pOld = dc.SelectObject(&strip);
    for (int i = 0; i < nCount; ++i)
    {
        dc.FillSolidRect(CRect(i * nSize, 0, (i + 1) * nSize, nSize), RGB(40 * i, 100, 200 - 40 * i));
    }
    dc.SelectObject(pOld);
    list.AppendImage(static_cast<HBITMAP>(strip.GetSafeHandle()));
}
}

void FillImages(CVrxPRibbonCategory& category)
{
    AppendStrip(category.GetImages(FALSE), 16, 4);
    AppendStrip(category.GetImages(TRUE), 32, 4);
}

BOOL CommandLogWindow::Create(const CRect& rect)
{
    CString strClass = VrxPMakeWindowClass(_T("VrxPRibbonTestWindow"));
    return CreateEx(0, strClass, _T("ribbon"), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect, nullptr, 0);
}

LRESULT CommandLogWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
    {
        commands.push_back(LOWORD(wParam));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

RibbonHost::RibbonHost()
{
    window.Create(CRect(30, 30, 830, 230));
    CRect rectClient;
    window.GetClientRect(rectClient);
    bar.Create(&window, rectClient, 100);
    window.ShowWindow(SW_SHOW);
    window.UpdateWindow();
}

RibbonHost::~RibbonHost()
{
    if (::IsWindow(window.GetSafeHwnd()))
    {
        window.DestroyWindow();
    }
}

CVrxPRibbonCategory* RibbonHost::AddCategory(LPCTSTR lpszName)
{
    CVrxPRibbonCategory* pCategory = bar.AddCategory(new CVrxPRibbonCategory(lpszName));
    FillImages(*pCategory);
    return pCategory;
}

void RibbonHost::Layout()
{
    bar.RecalcLayout();
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CPoint RibbonHost::ScreenPoint(const CVrxPBaseRibbonElement& element, CPoint offset) const
{
    CRect rect = element.GetElementRect();
    CPoint point = offset == CPoint(0, 0) ? rect.CenterPoint() : rect.TopLeft() + offset;
    bar.ClientToScreen(&point);
    return point;
}
