/*
 * Hosts a calculator as the popup's child window and can hand its calculation to a floating bar.
 * OnCreate builds the child, and a failure there fails the popup too. TearOffToToolbar makes a
 * second calculator and leaves the popup's own in place.
 */
#include "panes/edits/CVrxPCalculatorPopup.h"

IMPLEMENT_DYNAMIC(CVrxPCalculatorPopup, CVrxPPopupMenu)

BEGIN_MESSAGE_MAP(CVrxPCalculatorPopup, CVrxPPopupMenu)
    ON_WM_CREATE()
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

int CVrxPCalculatorPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_calculator.CreateWithDefaultStyle(this, MenuBarStyle(calculatorStyle), calculatorId))
        return -1;
    return 0;
}

CVrxPCalculator* CVrxPCalculatorPopup::TearOffToToolbar(CFrameWnd* pFrame, UINT nID, const CString& title) const
{
    CVrxPCalculator* pCalculator = new CVrxPCalculator;
    if (!pCalculator->CreateWithDefaultStyle(pFrame, tornOffBarStyle, nID))
    {
        delete pCalculator;
        return nullptr;
    }
    // State is copied once the new window exists, and the caller receives the heap object.
    pCalculator->TakeStateOf(m_calculator);
    FinishTornOffBar(pCalculator, title, 0);
    return pCalculator;
}
