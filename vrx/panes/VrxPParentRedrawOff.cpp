#include "panes/VrxPParentRedrawOff.h"

#include "windows/CWnd.h"

VrxPParentRedrawOff::VrxPParentRedrawOff(CWnd* pTabWnd)
{
    CWnd* pParent = pTabWnd != nullptr ? pTabWnd->GetParent() : nullptr;
    if (pParent == nullptr || pParent->GetSafeHwnd() == NULL || !pParent->IsWindowVisible())
        return;
    // Redraw switched off drops the paints the parent and its children still
    // owe: they are done first.
    pParent->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (::GetCapture() == NULL)
    {
        pTabWnd->SetCapture();
        m_pHolder = pTabWnd;
    }
    pParent->SetRedraw(FALSE);
    m_pParent = pParent;
}

void VrxPParentRedrawOff::End(CWnd* pShown)
{
    if (m_pParent == nullptr)
        return;
    CWnd* pParent = m_pParent;
    m_pParent = nullptr;
    pParent->SetRedraw(TRUE);
    // What came meanwhile went to the holder; it lets go only of a hold the
    // switch took.
    if (m_pHolder != nullptr && ::GetCapture() == m_pHolder->GetSafeHwnd())
        ::ReleaseCapture();
    m_pHolder = nullptr;
    // The windows of a strip's tabs all cover its content, so the one shown
    // now is all that changed there. Without one, what a window hidden
    // meanwhile left is not known: the parent paints whole.
    if (pShown != nullptr && pShown->GetSafeHwnd() != NULL)
        pShown->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    else
        pParent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
