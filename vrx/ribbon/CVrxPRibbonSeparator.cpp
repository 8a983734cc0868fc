/*
 * Measures, lists and paints a separator line. Paint picks one of three shapes: a short upright
 * bar on the quick access toolbar, a level line across a menu, or an upright line between columns.
 * The quick access flag is tested first, so a separator made horizontal is still drawn upright
 * there.
 */
#include "ribbon/CVrxPRibbonSeparator.h"

#include "controls/CListBox.h"
#include "docking/CVrxPBaseControlBar.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/VrxPRibbonResources.h"
#include "themes/CVrxPVisualManager.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonSeparator, CVrxPBaseRibbonElement)

CVrxPRibbonSeparator::CVrxPRibbonSeparator(BOOL bHorizontal) : m_bHorizontal(bHorizontal)
{
}

CVrxPRibbonSeparator::~CVrxPRibbonSeparator() = default;

CSize CVrxPRibbonSeparator::RegularSize(CDC*)
{
    return CSize(4, 4);
}

BOOL CVrxPRibbonSeparator::BreaksColumn() const
{
    return TRUE;
}

BOOL CVrxPRibbonSeparator::CanFocus() const
{
    return FALSE;
}

void CVrxPRibbonSeparator::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    CVrxPBaseRibbonElement::CloneStateFrom(other);
    if (other.IsKindOf(RUNTIME_CLASS(CVrxPRibbonSeparator)))
    {
        // Any other kind of element has no direction to give, so the present one stays.
        m_bHorizontal = static_cast<const CVrxPRibbonSeparator&>(other).m_bHorizontal;
    }
}

int CVrxPRibbonSeparator::AddToCommandList(CListBox* pList, BOOL)
{
    CString strName;
    strName.LoadString(IDS_VRXP_RIBBON_SEPARATOR);
    CString strText = _T(" ") + strName;
    int nIndex = static_cast<int>(pList->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strText))));
    // The item data ties the list row to this element, so the element has to outlive the row.
    pList->SendMessage(LB_SETITEMDATA, nIndex, reinterpret_cast<LPARAM>(this));
    return nIndex;
}

void CVrxPRibbonSeparator::DrawInList(CDC* pDC, const CString& strText, int nImageWidth, CRect rect, BOOL)
{
    BOOL bDisabled = m_bDisabled;
    m_bDisabled = FALSE;
    rect.DeflateRect(3, 0);
    // With a rectangle from 0 to 200 and an image width of 16 the text runs from 19 to 197, in
    // line with rows that do have an image.
    rect.left += nImageWidth;
    pDC->DrawText(strText, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    m_bDisabled = bDisabled;
}

void CVrxPRibbonSeparator::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if (m_bQuickAccess)
    {
        int nMiddle = m_rect.CenterPoint().x;
        // Two pixels wide around the middle: a rectangle from 10 to 14 gives a line from 11 to 13.
        CRect rectLine(nMiddle - 1, m_rect.top + 3, nMiddle + 1, m_rect.bottom - 3);
        pLook->PaintRibbonSeparator(pDC, this, rectLine);
        return;
    }
    CRect rectLine = m_rect;
    if (m_bHorizontal)
    {
        rectLine.top = m_rect.CenterPoint().y;
        rectLine.bottom = rectLine.top + 1;
    }
    else
    {
        rectLine.left = m_rect.CenterPoint().x;
        rectLine.right = rectLine.left + 1;
        // The upright line stops 5 pixels short at both ends, so it needs a rectangle more than 10
        // high to show.
        rectLine.DeflateRect(0, 5);
    }
    CWnd* pWnd = FindHostWindow();
    if (pWnd == nullptr)
    {
        return;
    }
    // The bar is handed on only if the host really is a control bar; for other windows, such as a
    // popup, the look gets null.
    CVrxPBaseControlBar* pBar = pWnd->IsKindOf(RUNTIME_CLASS(CVrxPBaseControlBar)) ? static_cast<CVrxPBaseControlBar*>(pWnd) : nullptr;
    pLook->PaintSeparator(pDC, pBar, rectLine, !m_bHorizontal);
}
