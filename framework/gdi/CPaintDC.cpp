#include "gdi/CPaintDC.h"

#include "core/CException.h"
#ifdef KORVO_RECORDS_TEXTS
#include "gdi/CTextRecorder.h"
#endif

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(HWND hWnd)
    : m_hWnd(hWnd), m_ps()
{
    if (!Attach(::BeginPaint(m_hWnd, &m_ps)))
        AfxThrowResourceException();
#ifdef KORVO_RECORDS_TEXTS
    CTextRecording::PaintBegins(m_hWnd);
#endif
}

CPaintDC::~CPaintDC()
{
#ifdef KORVO_RECORDS_TEXTS
    CTextRecording::PaintEnds();
#endif
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}
