#include "panes/edits/CVrxPCalculatorPopup.h"

IMPLEMENT_DYNAMIC(CVrxPCalculatorPopup, CVrxPPopupMenu)

BEGIN_MESSAGE_MAP(CVrxPCalculatorPopup, CVrxPPopupMenu)
    ON_WM_CREATE()
    ON_WM_ACTIVATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP with tooltips and fly-by: the
// popup draws the border.
const DWORD calculatorStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | 0x30;
const UINT calculatorId = 1;
} // namespace

CVrxPCalculatorPopup::CVrxPCalculatorPopup(double dValue, UINT nCommand, CVrxPBrowseEdit* pOwnerEdit)
    : m_calculator(dValue, nCommand, pOwnerEdit)
{
}

BOOL CVrxPCalculatorPopup::Open(CWnd* pParent, CPoint pointScreen)
{
    CWnd* pTop = pParent != nullptr && pParent->GetSafeHwnd() != NULL ? pParent->GetTopLevelParent() : nullptr;
    // On failure the object has deleted itself.
    if (!Create(nullptr, "", WS_POPUP | WS_BORDER, CRect(pointScreen, CSize(0, 0)), pTop))
        return FALSE;
    const CSize size = m_calculator.MeasureButtonsExtent(FALSE);
    ShowBorderedAround(pointScreen, size);
    m_calculator.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_calculator.LayoutButtons();
    m_calculator.SetFocus();
    return TRUE;
}

int CVrxPCalculatorPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_calculator.CreateWithDefaultStyle(this, calculatorStyle, calculatorId))
        return -1;
    m_calculator.SetOwner(GetOwner());
    return 0;
}

void CVrxPCalculatorPopup::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CVrxPPopupMenu::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE && IsWindowVisible())
        PostMessage(WM_CLOSE);
}

void CVrxPCalculatorPopup::OnDestroy()
{
    // Hidden first: opened outside the menu chain's count and hooks, the
    // popup must not take itself off them.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CVrxPPopupMenu::OnDestroy();
}
