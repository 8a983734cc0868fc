#pragma once

// The library's OLE frames as the rest of the library sees them.

#include <windows.h>

class CFrameWnd;
class COleClientItem;
class CVrxPFrameBarManager;
class CWnd;

// The frame that toolbars, popup menus and the frames' dispatch treat as
// theirs: the in-place frame while one is active in a container (the
// override), else the window's own top-level frame.
CFrameWnd* ResolveTopLevelFrame(CWnd* pWnd);
// The bar manager of a library in-place or container frame; null for any
// other window.
CVrxPFrameBarManager* OleFrameBarManager(CWnd* pWnd);
// A frame hosts an object active in place while it holds that object's
// hook; a frame without a window hosts nothing.
BOOL HostsInPlaceItem(const CWnd* pFrame);
// The object active in place in its own window is told to size its bars
// again; nothing for any other item.
void RelayoutInPlaceItem(COleClientItem* pItem);
