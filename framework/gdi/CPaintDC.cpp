/*
 * Brackets a window's painting, with text recording running between BeginPaint and EndPaint.
 */
#include "gdi/CPaintDC.h"

#include "core/CException.h"
#include "gdi/CTextRecorder.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(HWND hWnd)
    : m_hWnd(hWnd), m_ps()
{
    if (!Attach(::BeginPaint(m_hWnd, &m_ps)))
        AfxThrowResourceException();
    CTextRecording::PaintBegins(m_hWnd);
}

CPaintDC::~CPaintDC()
{
    CTextRecording::PaintEnds();
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint has released the DC, so the base must not.
    Detach();
}
