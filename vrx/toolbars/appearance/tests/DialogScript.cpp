/*
 * Plays a list of steps from a thread timer while a modal dialog runs its own message loop. Ticks
 * reach the live script through g_pScript, so one DialogScript may exist at a time. A tick outside
 * a running step starts at most one step, and only if its condition holds; past the time limit it
 * cancels dialogs instead. The free functions find windows and send input for use in steps.
 */
#include "DialogScript.h"

#include "WindowDriver.h"

namespace
{
DialogScript* g_pScript = nullptr;

BOOL CALLBACK CancelDialog(HWND hWnd, LPARAM)
{
    if (::IsWindowVisible(hWnd) && windriver::class_of(hWnd) == "#32770")
        ::PostMessage(hWnd, WM_COMMAND, IDCANCEL, 0);
    // TRUE keeps the enumeration going, so nested dialogs get their cancel too.
    return TRUE;
}
} // namespace

DialogScript::DialogScript(std::vector<ScriptStep> steps, DWORD dwLimit)
    : m_steps(std::move(steps)), m_dwStart(::GetTickCount()), m_dwLimit(dwLimit)
{
    g_pScript = this;
    m_nTimer = ::SetTimer(NULL, 0, 50, Tick);
}

DialogScript::~DialogScript()
{
    ::KillTimer(NULL, m_nTimer);
    g_pScript = nullptr;
}

void CALLBACK DialogScript::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_pScript != nullptr)
        g_pScript->RunReadySteps();
}

void DialogScript::RunReadySteps()
{
    // A step's input may start a nested loop that ticks again.
    if (m_bInStep)
        return;
    // Unsigned subtraction keeps the elapsed time right when GetTickCount wraps to zero.
    if (::GetTickCount() - m_dwStart > m_dwLimit)
    {
        GiveUp();
        return;
    }
    if (Finished() || !m_steps[m_nNext].ready())
        return;
    m_bInStep = true;
    // The index moves on before the step acts, so Finished() is already true while the last step
    // runs.
    const size_t nStep = m_nNext++;
    m_steps[nStep].act();
    m_bInStep = false;
}

void DialogScript::GiveUp()
{
    ::EndMenu();
    ::EnumThreadWindows(::GetCurrentThreadId(), CancelDialog, 0);
}

HWND FindDialogTitled(const char* lpszTitle)
{
    HWND hDialog = windriver::find_dialog(::GetCurrentProcessId(), lpszTitle);
    return hDialog != NULL && ::IsWindowVisible(hDialog) ? hDialog : NULL;
}

void PressKey(WORD nKey)
{
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = nKey;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

POINT ControlCentre(HWND hControl)
{
    RECT rect = {};
    ::GetClientRect(hControl, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::string OpenMessageBoxText()
{
    HWND hBox = windriver::find_message_box(::GetCurrentProcessId());
    return hBox != NULL ? windriver::message_box_text(hBox) : std::string();
}

void CloseMessageBox()
{
    if (HWND hBox = windriver::find_message_box(::GetCurrentProcessId()))
        ::PostMessage(hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}
