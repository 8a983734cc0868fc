/*
 * Takes its size from the system's menu button metrics, leaves drawing to the visual manager and
 * turns a completed click into a WM_SYSCOMMAND carrying m_nID.
 */
#include "ribbon/CVrxPRibbonCaptionButton.h"

#include "themes/CVrxPVisualManager.h"
#include "windows/CWnd.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonCaptionButton, CVrxPRibbonButton)

CVrxPRibbonCaptionButton::CVrxPRibbonCaptionButton() : m_hWndTarget(NULL)
{
}

CVrxPRibbonCaptionButton::CVrxPRibbonCaptionButton(UINT nSysCommand, HWND hWndTarget) : m_hWndTarget(hWndTarget)
{
    m_nID = nSysCommand;
}

CVrxPRibbonCaptionButton::~CVrxPRibbonCaptionButton() = default;

CSize CVrxPRibbonCaptionButton::RegularSize(CDC*)
{
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
}

CSize CVrxPRibbonCaptionButton::CompactSize(CDC* pDC)
{
    return RegularSize(pDC);
}

void CVrxPRibbonCaptionButton::Paint(CDC* pDC)
{
    CVrxPVisualManager::Instance()->PaintRibbonCaptionButton(pDC, this);
}

void CVrxPRibbonCaptionButton::OnRelease(CPoint)
{
    // Letting go after the pointer has left the button cancels the click.
    if (!m_bPressed || !m_bHighlighted)
    {
        return;
    }
    HWND hTarget = m_hWndTarget;
    // Without a target, the parent of the host window gets the command.
    if (hTarget == NULL)
    {
        CWnd* pHost = FindHostWindow();
        hTarget = pHost != nullptr ? ::GetParent(pHost->GetSafeHwnd()) : NULL;
    }
    // Posting lets this method return before the command is handled.
    m_bHighlighted = FALSE;
    ::PostMessage(hTarget, WM_SYSCOMMAND, m_nID, 0);
}
