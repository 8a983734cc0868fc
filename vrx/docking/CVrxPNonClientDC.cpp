/*
 * Chooses the painter's target when constructed and, when destroyed, copies the finished picture
 * and frees the handles.
 */
#include "docking/CVrxPNonClientDC.h"

#include "windows/CWnd.h"

CVrxPNonClientDC::CVrxPNonClientDC(CWnd* pWnd) : m_pWnd(pWnd), m_hWindowDC(::GetWindowDC(pWnd->GetSafeHwnd()))
{
    CRect rectWindow;
    pWnd->GetWindowRect(&rectWindow);
    m_size = rectWindow.Size();
    if (m_hWindowDC == NULL)
        return;
    m_hMemoryDC = ::CreateCompatibleDC(m_hWindowDC);
    m_hBitmap = m_hMemoryDC != NULL ? ::CreateCompatibleBitmap(m_hWindowDC, m_size.cx, m_size.cy) : NULL;
    if (m_hBitmap != NULL)
        m_hOldBitmap = ::SelectObject(m_hMemoryDC, m_hBitmap);
    // Without a memory DC or bitmap, painting goes straight to the window.
    m_dc.Attach(m_hBitmap != NULL ? m_hMemoryDC : m_hWindowDC);
}

CVrxPNonClientDC::~CVrxPNonClientDC()
{
    if (m_hWindowDC == NULL)
        return;
    // m_dc lets go of its handle before that handle is deleted or released below.
    m_dc.Detach();
    if (m_hBitmap != NULL)
    {
        ::BitBlt(m_hWindowDC, 0, 0, m_size.cx, m_size.cy, m_hMemoryDC, 0, 0, SRCCOPY);
        ::SelectObject(m_hMemoryDC, m_hOldBitmap);
        ::DeleteObject(m_hBitmap);
    }
    if (m_hMemoryDC != NULL)
        ::DeleteDC(m_hMemoryDC);
    ::ReleaseDC(m_pWnd->GetSafeHwnd(), m_hWindowDC);
}
