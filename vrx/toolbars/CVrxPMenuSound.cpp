/*
 * Hands menu sounds from the requesting thread to one polling thread through a single atomic
 * state, which holds either a request or the thread's condition. RequestSound writes the state and
 * starts the thread when there is none; PlayPending reads it, plays, and sets it back to idle. The
 * player and the thread starter are replaceable function pointers.
 */
#include "toolbars/CVrxPMenuSound.h"

#include "foundation/VrxPEntryPoint.h"

#include <windows.h>

#include <mmsystem.h>
#include <process.h>

namespace
{
typedef BOOL(WINAPI* PlaySoundProc)(LPCSTR, HMODULE, DWORD);

// The sound library is loaded with the first sound, on the sound thread:
// loading it with the program would lengthen every start.
void PlaySystemSound(const char* lpszAlias)
{
    // Initialised once, so a library or entry point not found the first time is not looked for
    // again.
    static const PlaySoundProc playSound = VrxPEntryPoint<PlaySoundProc>(::LoadLibraryA("winmm.dll"), "PlaySoundA");
    if (playSound == nullptr)
        return;
    // SND_NODEFAULT keeps an alias without a sound silent instead of playing the default one.
    if (lpszAlias == nullptr)
        playSound(nullptr, nullptr, SND_PURGE);
    else
        playSound(lpszAlias, nullptr, SND_ALIAS | SND_NOWAIT | SND_NODEFAULT);
}

uintptr_t BeginThread(void (*pThreadMain)(void*), void* pArgument)
{
    return _beginthread(pThreadMain, 0, pArgument);
}
} // namespace

CVrxPMenuSound::CVrxPMenuSound()
    : soundsOn(TRUE), player(PlaySystemSound), threadStarter(BeginThread), m_state(noThread), m_thread(0)
{
}

// Never destroyed: the thread may still poll while the process ends.
CVrxPMenuSound& CVrxPMenuSound::Shared()
{
    static CVrxPMenuSound* pSounds = new CVrxPMenuSound;
    return *pSounds;
}

void CVrxPMenuSound::RequestSound(int nSound)
{
    if (!soundsOn)
        return;
    if (m_state != noThread)
    {
        m_state = nSound;
        if (nSound == stop)
            m_thread = 0;
        return;
    }
    if (nSound == stop)
        return;
    m_starting.Lock();
    // Checked again under the lock: another caller may have started the thread since the test
    // above.
    if (m_state == noThread)
    {
        const uintptr_t thread = threadStarter(ThreadMain, this);
        if (thread != 0 && thread != static_cast<uintptr_t>(-1))
        {
            m_thread = thread;
            ::SetThreadPriority(reinterpret_cast<HANDLE>(thread), THREAD_PRIORITY_BELOW_NORMAL);
            m_state = nSound;
        }
        else
            m_thread = 0;
    }
    else
        m_state = nSound;
    m_starting.Unlock();
}

BOOL CVrxPMenuSound::PlayPending()
{
    const int nState = m_state;
    if (nState == stop)
    {
        player(nullptr);
        return FALSE;
    }
    if (nState == command || nState == popup)
    {
        player(nState == command ? commandAlias : popupAlias);
        m_state = idle;
    }
    // noThread also ends here, so a thread that polls before RequestSound has written the first
    // sound just keeps polling.
    return TRUE;
}

void CVrxPMenuSound::ThreadMain(void* pSounds)
{
    CVrxPMenuSound* pThis = static_cast<CVrxPMenuSound*>(pSounds);
    while (pThis->PlayPending())
        ::Sleep(5);
}
