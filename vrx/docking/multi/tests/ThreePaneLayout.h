#pragma once

// The floating-frame tests' frame: Tools docked at the left, Find and Log
// at the bottom, with consecutive ids from the test's first one.

#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"

struct ThreePaneLayout
{
    explicit ThreePaneLayout(UINT firstId) : m_firstId(firstId) {}
    ~ThreePaneLayout() { DestroyIfOpen(frame); }

    bool Open()
    {
        if (!frame.CreateWithClient(700, 500))
            return false;
        const PaneToDock panes[] = {{&tools, "Tools", m_firstId, CBRS_ALIGN_LEFT, CSize(140, 140)},
                                    {&find, "Find", m_firstId + 1, CBRS_ALIGN_BOTTOM, CSize(140, 140)},
                                    {&log, "Log", m_firstId + 2, CBRS_ALIGN_BOTTOM, CSize(140, 140)}};
        for (const PaneToDock& pane : panes)
            if (!CreateDockedPane(frame, pane, CBRS_ALIGN_ANY))
                return false;
        return true;
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar tools, find, log;

private:
    UINT m_firstId;
};
