#pragma once

// A planner control inside a parent window that notes every planner
// notification it receives and answers them as the test says.

#include "CVrxPAppointment.h"
#include "CVrxPTimeLocale.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "windows/CWnd.h"

#include "InputArrival.h"
#include "PreTranslatingPump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

// A day at midnight.
inline COleDateTime Day(int nYear, int nMonth, int nDay)
{
    return COleDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

// Real input: the pointer to a point of the window's client area (the
// screen point it went to), and the left button.
POINT RealMouseTo(const CWnd* pWnd, POINT point);
void RealButton(bool bDown);

// Holds Shift down in the thread's key state for as long as it lives.
class ShiftHeld
{
public:
    ShiftHeld()
    {
        ::GetKeyboardState(m_keys);
        BYTE keys[256];
        ::memcpy(keys, m_keys, sizeof(keys));
        keys[VK_SHIFT] = 0x80;
        ::SetKeyboardState(keys);
    }
    ~ShiftHeld() { ::SetKeyboardState(m_keys); }

private:
    BYTE m_keys[256];
};

// Sets one value of the user's locale for as long as it lives; the user's
// own comes back after. The planner reads the values again each time, as
// when the system tells of a changed setting.
class UserLocaleValue
{
public:
    UserLocaleValue(LCTYPE type, const char* pszValue) : m_type(type)
    {
        ::GetLocaleInfoA(LOCALE_USER_DEFAULT, type, m_szSaved, sizeof m_szSaved);
        ::SetLocaleInfoA(LOCALE_USER_DEFAULT, type, pszValue);
        CVrxPTimeLocale::Forget();
    }
    ~UserLocaleValue()
    {
        ::SetLocaleInfoA(LOCALE_USER_DEFAULT, m_type, m_szSaved);
        CVrxPTimeLocale::Forget();
    }

private:
    LCTYPE m_type;
    char m_szSaved[80] = {};
};

inline POINT Middle(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

struct PlannerNote
{
    std::string name;
    WPARAM wParam;
    LPARAM lParam;
};

class NotedParent : public CWnd
{
public:
    std::vector<PlannerNote> notes;
    // The answer to a notification; 0 when none is set.
    std::function<LRESULT(const PlannerNote&)> answer;

    std::vector<std::string> Names() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class PlannerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A plain appointment added straight to the storage (no notification).
    CVrxPAppointment* AddAppointment(const COleDateTime& start, const COleDateTime& finish,
                                     const char* pszText, bool bAllDay = false);
    void Reload();
    // Presses at a client point of the control, leaves the drag box, and lets
    // a second thread carry the pointer through the client points of the path
    // and release it at the last while the system's drag loop runs on this
    // one; waits for the drag's end notification. FALSE when the press took
    // no capture.
    bool RealDrag(POINT from, const std::vector<POINT>& path);
    bool RealDrag(POINT from, POINT to) { return RealDrag(from, std::vector<POINT>{to}); }
    // The control the fixture makes.
    virtual CVrxPPlannerManagerCtrl* NewControl() { return new CVrxPPlannerManagerCtrl; }

    NotedParent parent;
    CVrxPPlannerManagerCtrl* ctrl = nullptr;
};
