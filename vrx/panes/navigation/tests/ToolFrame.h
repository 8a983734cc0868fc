#pragma once

// A frame for the toolbox tests that notes the commands the toolbox posts
// it, and the bars it is asked to show the bars' menu for (it refuses).

#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/VrxPMessages.h"

#include <utility>
#include <vector>

class ToolFrame : public CVrxPMDIFrameWnd
{
public:
    std::vector<std::pair<UINT, HWND>> commands;
    std::vector<HWND> barMenus;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != VrxTOOLBAR_POPUPMENU)
            return CVrxPMDIFrameWnd::WindowProc(message, wParam, lParam);
        barMenus.push_back(reinterpret_cast<HWND>(wParam));
        return 0;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back({LOWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return TRUE;
    }
    void PostNcDestroy() override {}
};
