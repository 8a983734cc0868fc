/*
 * Prints the planner through a page object that matches the current view and lives for one job.
 * CreatePrintObject picks and makes it, StartPrinting makes it only if that has not happened yet,
 * PrintPage uses it for each page and FinishPrinting deletes it. The control owns the object
 * through m_pPrinter, so a returned pointer is good only until the next create or finish.
 */
#include "control/CVrxPPlannerManagerCtrl.h"

#include "CVrxPPlannerView.h"
#include "printing/CVrxPPlannerPrintDay.h"
#include "printing/CVrxPPlannerPrintDual.h"
#include "printing/CVrxPPlannerPrintMonth.h"
#include "printing/CVrxPPlannerPrintWeek.h"

CVrxPPlannerPrint* CVrxPPlannerManagerCtrl::CreatePrintObject(CPrintInfo* pInfo, CRuntimeClass* pPageClass)
{
    // A missing or unrelated class falls back to the one for the view, which also makes the cast
    // below valid.
    if (pPageClass == nullptr || !pPageClass->IsDerivedFrom(RUNTIME_CLASS(CVrxPPlannerPrint)))
        pPageClass = PageClassForView();
    CVrxPPlannerPrint* pPrinter =
        pPageClass != nullptr ? static_cast<CVrxPPlannerPrint*>(pPageClass->CreateObject()) : nullptr;
    // A page object left from an earlier job is replaced, even if the new one is null.
    delete m_pPrinter;
    m_pPrinter = pPrinter;
    if (m_pPrinter != nullptr)
        m_pPrinter->SetupPrintDialog(pInfo);
    return m_pPrinter;
}

CRuntimeClass* CVrxPPlannerManagerCtrl::PageClassForView() const
{
    switch (m_nViewType)
    {
    case CVrxPPlannerView::typeDay:
        // One shown day prints as a day page; any other count, such as 3, uses the dual page.
        return ShownDayCount() == 1 ? RUNTIME_CLASS(CVrxPPlannerPrintDay) : RUNTIME_CLASS(CVrxPPlannerPrintDual);
    case CVrxPPlannerView::typeWeek:
    case CVrxPPlannerView::typeWorkWeek:
        return RUNTIME_CLASS(CVrxPPlannerPrintWeek);
    case CVrxPPlannerView::typeMonth:
        return RUNTIME_CLASS(CVrxPPlannerPrintMonth);
    default:
        return nullptr;
    }
}

void CVrxPPlannerManagerCtrl::StartPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPageClass)
{
    if (m_pPrinter == nullptr)
        CreatePrintObject(pInfo, pPageClass);
    if (m_pPrinter != nullptr)
        m_pPrinter->StartPrinting(pDC, pInfo, this);
}

void CVrxPPlannerManagerCtrl::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pPrinter != nullptr && pDC != nullptr && pInfo != nullptr)
        m_pPrinter->PrintPage(pDC, pInfo);
}

// The page laid out the appointments' print pieces; the screen is laid
// out afresh after it.
void CVrxPPlannerManagerCtrl::FinishPrinting(CDC*, CPrintInfo*)
{
    delete m_pPrinter;
    m_pPrinter = nullptr;
    RebuildLayout(true);
}
