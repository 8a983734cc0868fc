#pragma once

// The library's OLE frames as the rest of the library sees them.

class CFrameWnd;
class CVrxPFrameBarManager;
class CWnd;

// The frame that toolbars, popup menus and the frames' dispatch treat as
// theirs: the in-place frame while one is active in a container (the
// override), else the window's own top-level frame.
CFrameWnd* ResolveTopLevelFrame(CWnd* pWnd);
// The bar manager of a library in-place or container frame; null for any
// other window.
CVrxPFrameBarManager* OleFrameBarManager(CWnd* pWnd);
