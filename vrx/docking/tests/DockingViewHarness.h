#pragma once

// What the docking views share: their frame, a wait until the virtual
// desktop shows a window, and the program's start with the picture it
// keeps.

#include "docking/tests/DockingTestBars.h"

#include "MessagePump.h"
#include "ScreenPicture.h"

#include <gtest/gtest.h>

#include <string>

class DockingViewHarness
{
public:
    // The path the picture is saved to.
    static std::string& Shot()
    {
        static std::string shot;
        return shot;
    }

    // The picture's path with a suffix before its extension, for a
    // program's further pictures.
    static std::string ShotNamed(const char* lpszSuffix)
    {
        std::string shot = Shot();
        shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), lpszSuffix);
        return shot;
    }

    // An 800 x 600 frame, still hidden, that docks on every side.
    static BOOL OpenFrame(DockingTestFrame& frame, LPCTSTR lpszTitle)
    {
        if (!frame.Create(nullptr, lpszTitle, WS_OVERLAPPEDWINDOW, CRect(20, 20, 820, 620)))
            return FALSE;
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        return TRUE;
    }

    // Runs messages until the window shows with nothing left to paint and
    // the screen has settled: the desktop shows a paint a moment later.
    static void WaitUntilShown(HWND hWnd)
    {
        windriver::pump_until_painted(hWnd);
        const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        windriver::pump_until_settled(screen);
    }

    static int Run(int argc, char** argv, const char* lpszDefaultShot)
    {
        Shot() = windriver::shot_path(argc, argv, lpszDefaultShot);
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    }
};
