/*
 * Reparents one window into a docking pane, stretches it over the client area on each size
 * message, and takes docking limits and saved state from it when it is a bar. The caption is
 * stored and restored under a key of its own before the base class handles the pane's values.
 */
#include "docking/panes/CVrxPDockingCBWrapper.h"

#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/VrxPBuildRegistryPath.h"

IMPLEMENT_DYNCREATE(CVrxPDockingCBWrapper, CVrxPDockingControlBar)

BEGIN_MESSAGE_MAP(CVrxPDockingCBWrapper, CVrxPDockingControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CVrxPDockingCBWrapper::CVrxPDockingCBWrapper() = default;

BOOL CVrxPDockingCBWrapper::SetWrappedWindow(CWnd* pWnd)
{
    // A window without a handle yet is remembered but not reparented, and no later step here does
    // it.
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
        ::SetParent(pWnd->GetSafeHwnd(), m_hWnd);
    m_pWrappedWnd = pWnd;
    const CVrxPBaseControlBar* pBar = dynamic_cast<const CVrxPBaseControlBar*>(pWnd);
    if (pBar == nullptr)
    {
        AllowDocking(m_dwDefaultDocking);
        return TRUE;
    }
    AllowDocking(pBar->GetAllowedDocking());
    savedVisibility = pBar->GetSavedVisibility();
    SetStateRestored(pBar->WasStateRestored());
    if (const CVrxPControlBar* pControlBar = dynamic_cast<const CVrxPControlBar*>(pWnd))
        restoredDockedRect = pControlBar->GetRestoredDockedRect();
    return TRUE;
}

void CVrxPDockingCBWrapper::OnSize(UINT nType, int cx, int cy)
{
    CVrxPDockingControlBar::OnSize(nType, cx, cy);
    if (m_pWrappedWnd != nullptr && m_pWrappedWnd->GetSafeHwnd() != NULL)
        m_pWrappedWnd->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPDockingCBWrapper::PostNcDestroy()
{
    CVrxPDockingControlBar::PostNcDestroy();
    // Deletion comes last because nothing may touch the object after it; the flag therefore needs
    // a wrapper made with new.
    if (m_bDeleteWithWindow)
        delete this;
}

CString CVrxPDockingCBWrapper::WrapperKeyPath(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) const
{
    const CString path = VrxPBuildRegistryPath(barsSection, lpszProfileName);
    // An index of -1 means not given: with control id 5, (-1, -1) ends the key in "-5", while (7,
    // 26) ends it in "-71a".
    const int nId = nIndex == -1 ? GetDlgCtrlID() : nIndex;
    CString key;
    if (nSubIndex == -1)
        key.Format(wrapperKeyFormat, (LPCTSTR)path, nId);
    else
        key.Format(wrapperSubKeyFormat, (LPCTSTR)path, nId, nSubIndex);
    return key;
}

BOOL CVrxPDockingCBWrapper::StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        if (registry.MakeKey(WrapperKeyPath(lpszProfileName, nIndex, nSubIndex)))
        {
            CString caption;
            GetWindowText(caption);
            registry.WriteString(barNameValue, caption);
        }
    }
    // The base class gets the control id, not nIndex, so an explicit index changes only the
    // caption's key.
    return CVrxPDockingControlBar::StoreToRegistry(lpszProfileName, GetDlgCtrlID(), nSubIndex);
}

BOOL CVrxPDockingCBWrapper::RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        if (!registry.OpenKey(WrapperKeyPath(lpszProfileName, nIndex, nSubIndex)))
            return FALSE;
        CString caption;
        if (registry.ReadString(barNameValue, caption) && !caption.IsEmpty())
            SetWindowText(caption);
    }
    return CVrxPDockingControlBar::RestoreFromRegistry(lpszProfileName, GetDlgCtrlID(), nSubIndex);
}
