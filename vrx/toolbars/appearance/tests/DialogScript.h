#pragma once

// Steps that work a modal dialog from inside its loop: a thread timer runs
// the next step once its condition holds. Past the time limit every dialog
// box of the thread is cancelled and open menus end, so that a fault
// cannot hang the run.

#include "core/Platform.h"

#include <functional>
#include <string>
#include <vector>

struct ScriptStep
{
    std::function<bool()> ready;
    std::function<void()> act;
};

class DialogScript
{
public:
    explicit DialogScript(std::vector<ScriptStep> steps, DWORD dwLimit = 20000);
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // Every step ran.
    bool Finished() const { return m_nNext == m_steps.size(); }
    size_t StepsRun() const { return m_nNext; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void RunReadySteps();
    void GiveUp();

    std::vector<ScriptStep> m_steps;
    size_t m_nNext = 0;
    DWORD m_dwStart;
    DWORD m_dwLimit;
    UINT_PTR m_nTimer;
    bool m_bInStep = false;
};

// A visible dialog box of this process with the title, or NULL.
HWND FindDialogTitled(const char* lpszTitle);
// A key pressed and released as a user does.
void PressKey(WORD nKey);
// The centre of a control of a dialog, in its client coordinates.
POINT ControlCentre(HWND hControl);
// The text of the message box of this process that is open, or "".
std::string OpenMessageBoxText();
// Presses OK in the message box of this process that is open.
void CloseMessageBox();
