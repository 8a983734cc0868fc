#pragma once

// A frame for the toolbox tests that notes the commands the toolbox posts it.

#include "docking/mdi/CVrxPMDIFrameWnd.h"

#include <utility>
#include <vector>

class ToolFrame : public CVrxPMDIFrameWnd
{
public:
    std::vector<std::pair<UINT, HWND>> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back({LOWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return TRUE;
    }
    void PostNcDestroy() override {}
};
