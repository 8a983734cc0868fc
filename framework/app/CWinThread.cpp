/*
 * Runs a thread's message loop and ties the thread object to its thread through a thread-local
 * slot whose index is kept in CModuleState. Run alternates between idle work and PumpMessage,
 * which fetches a message into m_msgCur, offers it to the pre-translation hooks and then
 * dispatches it. IsIdleMessage and ExitInstance read that same m_msgCur afterwards. The slot is
 * filled by AttachToCurrentThread; before that, AfxGetThread finds nothing on the thread.
 */
#include "app/CWinThread.h"

#include "app/CModuleState.h"
#include "app/CWindowLayer.h"
#include "gdi/CTextRecordFile.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace
{
// The caret blinks through this undocumented system timer message.
const UINT WM_SYSTIMER = 0x0118;
} // namespace

CWinThread::CWinThread()
    : m_pMainWnd(nullptr), m_pActiveWnd(nullptr), m_nThreadID(0), m_msgCur(), m_ptCursorLast{-1, -1},
      m_nMsgLast(0)
{
}

CWinThread::~CWinThread()
{
    DetachFromCurrentThread();
}

void CWinThread::AttachToCurrentThread()
{
    m_nThreadID = GetCurrentThreadId();
    DWORD dwSlot = CModuleState::Get().m_dwThreadSlot;
    if (dwSlot != TLS_OUT_OF_INDEXES)
        TlsSetValue(dwSlot, this);
}

void CWinThread::DetachFromCurrentThread()
{
    DWORD dwSlot = CModuleState::Get().m_dwThreadSlot;
    // Clears the slot only if it holds this object, so destroying another CWinThread leaves the
    // current one attached.
    if (dwSlot != TLS_OUT_OF_INDEXES && TlsGetValue(dwSlot) == this)
        TlsSetValue(dwSlot, nullptr);
}

CWnd* CWinThread::GetMainWnd()
{
    return m_pMainWnd;
}

BOOL CWinThread::InitInstance()
{
    return TRUE;
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;)
    {
        // PM_NOREMOVE leaves the message in the queue for PumpMessage to fetch.
        while (bIdle && !PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        // Entered also with an empty queue once idle work is done; GetMessage then blocks until
        // something arrives.
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur))
            {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    CWindowLayer* pLayer = AfxGetWindowLayer();
    return pLayer != nullptr && pLayer->WalkPreTranslateTree(GetMainWnd(), pMsg);
}

BOOL CWinThread::PumpMessage()
{
    // 0 means WM_QUIT and -1 an error; both end the loop.
    if (GetMessage(&m_msgCur, NULL, 0, 0) <= 0)
        return FALSE;
    if (CTextRecordFile::Answer(m_msgCur))
        return TRUE;
    if (!PreTranslateMessage(&m_msgCur))
    {
        TranslateMessage(&m_msgCur);
        DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    CWindowLayer* pLayer = AfxGetWindowLayer();
    if (lCount <= 0)
    {
        if (pLayer != nullptr)
            pLayer->UpdateIdleCommandUI(this);
        // Asks for count 1 even without a window layer; that pass then returns FALSE and ends the
        // round.
        return TRUE;
    }
    if (lCount == 1 && pLayer != nullptr)
        pLayer->DeleteTempObjects();
    return FALSE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        // The message must match as well as the point, so WM_NCMOUSEMOVE after WM_MOUSEMOVE at the
        // same point still starts idle work.
        BOOL bSameMove = pMsg->message == m_nMsgLast && pMsg->pt.x == m_ptCursorLast.x &&
                         pMsg->pt.y == m_ptCursorLast.y;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return !bSameMove;
    }
    return pMsg->message != WM_PAINT && pMsg->message != WM_SYSTIMER;
}

int CWinThread::ExitInstance()
{
    return static_cast<int>(m_msgCur.wParam);
}

CWinThread* AfxGetThread()
{
    DWORD dwSlot = CModuleState::Get().m_dwThreadSlot;
    return dwSlot != TLS_OUT_OF_INDEXES ? static_cast<CWinThread*>(TlsGetValue(dwSlot)) : nullptr;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != nullptr ? pThread->GetMainWnd() : nullptr;
}
