#pragma once

// A month calendar inside a parent window that counts the calendar's
// selection notifications, with real mouse and key input.

#include "CVrxPMonthCalendar.h"

#include "InputArrival.h"
#include "PreTranslatingPump.h"

#include <gtest/gtest.h>

class SelectionCountingParent : public CWnd
{
public:
    int nNotifications = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CalendarWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the months as a grid of nColumns by nRows blocks, starting at
    // the given month.
    void ShowGrid(int nColumns, int nRows, int nMonth, int nYear);

    // The screen point the pointer went to.
    static POINT MouseTo(const CWnd* pWnd, POINT point);
    // A move sent as input only, to a screen point.
    static void SendMove(POINT screen);
    static void Button(bool bDown);
    static void Key(WORD wKey, bool bDown);
    void Click(POINT point);
    // A held Ctrl goes down after the pointer reached the start.
    void Drag(POINT from, POINT to, bool bControl = false);
    POINT CellCentre(int nYear, int nMonth, int nDay) const;

    SelectionCountingParent parent;
    CVrxPMonthCalendar calendar;
};
