#include "ribbon/CVrxPRibbonBar.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"
#include "ribbon/CVrxPRibbonCommandState.h"
#include "themes/CVrxPVisualManager.h"

IMPLEMENT_DYNAMIC(CVrxPRibbonBar, CWnd)

BEGIN_MESSAGE_MAP(CVrxPRibbonBar, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CVrxPRibbonBar::CVrxPRibbonBar() : m_pActive(nullptr), m_dwOptions(0), m_bTracking(FALSE), m_bCaptured(FALSE)
{
}

CVrxPRibbonBar::~CVrxPRibbonBar()
{
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        delete m_categories[i];
    }
}

BOOL CVrxPRibbonBar::Create(CWnd* pParent, const CRect& rect, UINT nID)
{
    CString strClass = VrxPMakeWindowClass(_T("VrxPRibbonBar"));
    return CWnd::Create(strClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, pParent, nID);
}

CVrxPRibbonCategory* CVrxPRibbonBar::AddCategory(CVrxPRibbonCategory* pCategory)
{
    pCategory->SetRibbonBar(this);
    m_categories.Add(pCategory);
    if (m_pActive == nullptr && pCategory->IsVisible())
    {
        SetActiveCategory(pCategory);
    }
    return pCategory;
}

BOOL CVrxPRibbonBar::SetActiveCategory(CVrxPRibbonCategory* pCategory, BOOL)
{
    if (pCategory == nullptr || !pCategory->IsVisible() || pCategory->GetRibbonBar() != this)
    {
        return FALSE;
    }
    if (pCategory == m_pActive)
    {
        return TRUE;
    }
    if (m_pActive != nullptr)
    {
        m_pActive->DropHighlight();
        m_pActive->MakeActive(FALSE);
        m_pActive->SetRect(CRect(0, 0, 0, 0));
    }
    m_pActive = pCategory;
    pCategory->MakeActive(TRUE);
    if (::IsWindow(GetSafeHwnd()))
    {
        RecalcLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return TRUE;
}

CVrxPBaseRibbonElement* CVrxPRibbonBar::DroppedDownElement()
{
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_categories[i]->FindDroppedDown())
        {
            return pFound;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonBar::LookupElementById(UINT nID, BOOL bVisibleOnly)
{
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        if (bVisibleOnly && !m_categories[i]->IsVisible())
        {
            continue;
        }
        if (CVrxPBaseRibbonElement* pFound = m_categories[i]->LookupElementById(nID, FALSE))
        {
            return pFound;
        }
    }
    return nullptr;
}

void CVrxPRibbonBar::SetMinimised(BOOL bMinimised)
{
    m_dwOptions = bMinimised ? (m_dwOptions | optionMinimised) : (m_dwOptions & ~optionsMinimisedMask);
}

void CVrxPRibbonBar::SelectRibbonFont(CDC& dc)
{
    dc.SelectObject(&VrxPGlobals().fontRegular);
}

void CVrxPRibbonBar::LayoutTabs(CDC* pDC)
{
    int x = tabGap * 2;
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        CVrxPRibbonCategoryTabElement& tab = m_categories[i]->GetTab();
        if (!m_categories[i]->IsVisible())
        {
            tab.SetElementRect(CRect(0, 0, 0, 0));
            continue;
        }
        CSize size = tab.RegularSize(pDC);
        tab.SetElementRect(CRect(x, tabRowHeight - size.cy, x + size.cx, tabRowHeight));
        tab.SetHostWindow(this);
        x += size.cx + tabGap;
    }
}

int CVrxPRibbonBar::CalcHeight()
{
    CClientDC dc(this);
    SelectRibbonFont(dc);
    int nHeight = tabRowHeight;
    if (m_pActive != nullptr && !IsMinimised())
    {
        nHeight += m_pActive->PanelAreaHeight(&dc);
    }
    return nHeight;
}

void CVrxPRibbonBar::RecalcLayout()
{
    CClientDC dc(this);
    SelectRibbonFont(dc);
    LayoutTabs(&dc);
    if (m_pActive == nullptr)
    {
        return;
    }
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectCategory = rectClient;
    rectCategory.top = tabRowHeight;
    m_pActive->SetRect(IsMinimised() ? CRect(0, 0, 0, 0) : rectCategory);
    m_pActive->ArrangePanels(&dc);
}

void CVrxPRibbonBar::UpdateCommandStates(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (m_pActive == nullptr)
    {
        return;
    }
    CVrxPRibbonCommandState state;
    m_pActive->UpdateCommandState(&state, pTarget, bDisableIfNoHandler);
}

void CVrxPRibbonBar::OnPaint()
{
    CPaintDC dc(this);
    SelectRibbonFont(dc);
    dc.SetBkMode(TRANSPARENT);
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectTabs = rectClient;
    rectTabs.bottom = tabRowHeight;
    dc.FillSolidRect(rectTabs, VrxPGlobals().colorBarFace);
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        m_categories[i]->GetTab().Paint(&dc);
    }
    if (m_pActive != nullptr)
    {
        m_pActive->Paint(&dc);
    }
}

BOOL CVrxPRibbonBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVrxPRibbonBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

CVrxPRibbonCategoryTabElement* CVrxPRibbonBar::TabAtPoint(CPoint point)
{
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        CVrxPRibbonCategoryTabElement& tab = m_categories[i]->GetTab();
        if (tab.GetElementRect().PtInRect(point))
        {
            return &tab;
        }
    }
    return nullptr;
}

void CVrxPRibbonBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    if (!m_bTracking)
    {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, GetSafeHwnd(), 0};
        m_bTracking = ::TrackMouseEvent(&track);
    }
    if (m_pActive != nullptr)
    {
        m_pActive->TrackHover(point);
    }
}

void CVrxPRibbonBar::OnMouseLeave()
{
    m_bTracking = FALSE;
    if (m_pActive != nullptr && !m_bCaptured)
    {
        m_pActive->DropHighlight();
        m_pActive->HoverPanel(nullptr, CPoint(-1, -1));
    }
}

void CVrxPRibbonBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    if (CVrxPRibbonCategoryTabElement* pTab = TabAtPoint(point))
    {
        pTab->OnPress(point);
        return;
    }
    if (m_pActive == nullptr)
    {
        return;
    }
    m_pActive->TrackHover(point);
    SetCapture();
    m_bCaptured = TRUE;
    m_pActive->PressAt(point);
}

void CVrxPRibbonBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    if (!m_bCaptured)
    {
        return;
    }
    m_bCaptured = FALSE;
    ::ReleaseCapture();
    if (m_pActive != nullptr)
    {
        m_pActive->ReleaseAt(point);
    }
}

void CVrxPRibbonBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
    if (CVrxPRibbonCategoryTabElement* pTab = TabAtPoint(point))
    {
        pTab->OnDoubleClick(point);
    }
}
