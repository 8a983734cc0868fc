/*
 * Prints a day page and a week page side by side by handing each half of its own client area to a
 * part it owns. Both parts are started with their footers off, so only the outer page's footer
 * setting counts. The header switch goes to both parts, while the option flag is kept by the week
 * part alone.
 */
#include "printing/CVrxPPlannerPrintDual.h"

#include "control/CVrxPPlannerManagerCtrl.h"
#include "printing/CVrxPPlannerPrintDay.h"
#include "printing/CVrxPPlannerPrintWeek.h"

#include "printing/CPrintInfo.h"

IMPLEMENT_DYNCREATE(CVrxPPlannerPrintDual, CVrxPPlannerPrint)

CVrxPPlannerPrintDual::CVrxPPlannerPrintDual()
    : m_pDayPart(static_cast<CVrxPPlannerPrintDay*>(RUNTIME_CLASS(CVrxPPlannerPrintDay)->CreateObject())),
      m_pWeekPart(static_cast<CVrxPPlannerPrintWeek*>(RUNTIME_CLASS(CVrxPPlannerPrintWeek)->CreateObject()))
{
}

CVrxPPlannerPrintDual::~CVrxPPlannerPrintDual()
{
    // The parts belong to this object, so pointers from DayPart and WeekPart end with it.
    delete m_pDayPart;
    delete m_pWeekPart;
}

void CVrxPPlannerPrintDual::SetOptionFlag(bool bFlag)
{
    m_pWeekPart->SetOptionFlag(bFlag);
}

bool CVrxPPlannerPrintDual::OptionFlag() const
{
    return m_pWeekPart->OptionFlag();
}

void CVrxPPlannerPrintDual::StartPrinting(CDC* pDC, CPrintInfo* pInfo, CVrxPPlannerManagerCtrl* pCtrl)
{
    if (pCtrl == nullptr || pCtrl->GetSafeHwnd() == nullptr)
        return;
    CVrxPPlannerPrint::StartPrinting(pDC, pInfo, pCtrl);
    m_pDayPart->SetShowPageFooter(false);
    m_pDayPart->StartPrinting(pDC, pInfo, pCtrl);
    m_pWeekPart->SetShowPageFooter(false);
    m_pWeekPart->StartPrinting(pDC, pInfo, pCtrl);
}

void CVrxPPlannerPrintDual::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    // Each part gets its area through m_rectDraw, so the caller's value is kept and put back at
    // the end.
    const CRect saved = pInfo->m_rectDraw;
    CVrxPPlannerPrint::PrintPage(pDC, pInfo);
    // Three units stay free on either side of the middle: a width of 1000 with a unit of 2 gives 0
    // to 494 and 506 to 1000.
    const int nMiddle = m_rectClient.left + (m_rectClient.right - m_rectClient.left) / 2;
    // The parts share appointments: each lays them out again before it
    // paints, once its own layout exists.
    pInfo->m_rectDraw = CRect(m_rectClient.left, m_rectClient.top, nMiddle - 3 * m_nUnitX, m_rectClient.bottom);
    m_pDayPart->LayoutAppointments();
    m_pDayPart->PrintPage(pDC, pInfo);
    pInfo->m_rectDraw = CRect(nMiddle + 3 * m_nUnitX, m_rectClient.top, m_rectClient.right, m_rectClient.bottom);
    m_pWeekPart->LayoutAppointments();
    m_pWeekPart->PrintPage(pDC, pInfo);
    pInfo->m_rectDraw = saved;
}

void CVrxPPlannerPrintDual::SetShowPageHeader(bool bShow)
{
    CVrxPPlannerPrint::SetShowPageHeader(bShow);
    m_pDayPart->SetShowPageHeader(bShow);
    m_pWeekPart->SetShowPageHeader(bShow);
}

void CVrxPPlannerPrintDual::LayoutPageHeader(CDC*)
{
    // Left empty, so the outer page takes no header space.
    m_rectPageHeader = RECT{};
}
