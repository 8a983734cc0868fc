#pragma once

// The toolbars' places while a frame is full screen: where each of the
// frame's toolbars was (docked in which dock bar and where, or floating
// where) and whether it showed, so that leaving full screen puts back the
// toolbars the user moved, hid or floated meanwhile. The docking panes go
// through the bar manager's stored state instead.

#include "core/Platform.h"
#include "strings/CRect.h"

#include <vector>

class CFrameWnd;
class CVrxPFrameBarManager;
class CVrxPToolBar;

class CVrxPFullScreenBars
{
public:
    void Remember(CFrameWnd* pFrame);
    // Bars destroyed since are skipped; the record is emptied.
    void PutBack(CVrxPFrameBarManager* pManager);
    BOOL IsEmpty() const { return m_places.empty(); }

private:
    struct Place
    {
        CVrxPToolBar* bar;
        HWND window;
        UINT dockBarId;
        CRect rect;
        BOOL floating;
        BOOL visible;
    };
    std::vector<Place> m_places;
};
