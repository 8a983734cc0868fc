#pragma once

// The docking library's resources.

#define VrxPIdsWindowsDialog 16927
#define VrxPIdcWindowsList 16923
#define VrxPIdcActivate 16920
#define VrxPIdcSave 16921
#define VrxPIdcCloseWindows 16922
#define VrxPIdcTileHorizontally 16924
#define VrxPIdcMinimize 16925
#define VrxPIdcCascade 16926
#define VrxPIdcTileVertically 16928
#define VrxPIdcWindowsHelp 57670

// The window-position menu of a bar.
#define VrxPIdsWindowPosition 17038
#define VrxPIdsFloating 17039
#define VrxPIdsDocking 17040
#define VrxPIdsAutoHide 17041
#define VrxPIdsHide 17042
#define VrxPIdsTabbedDocument 17088

// The outlook bar's customise menu (they share a string block with the
// window-position menu's).
#define VrxPIdsShowMoreButtons 17029
#define VrxPIdsShowFewerButtons 17030
#define VrxPIdsNavigationOptions 17031

// The caption buttons' tooltips: the pin's (also on a floating frame's
// caption), with Ctrl the pin's of the whole side, a pane's close button's.
#define VrxPIdsAutoHideButton 16033
#define VrxPIdsAutoHideAll 16036
#define VrxPIdsPaneClose 16032

// The cursors of a tab dragged between MDI tab groups: over the client
// area, and outside it.
#define VrxPIdcTabMove 17047
#define VrxPIdcTabOutside 17048

// Shown when every user-toolbar id is taken.
#define VrxPIdsUserToolbarLimit 16243

// The library's own smart-docking marker images (made at build time,
// smart/tools/make_marker_images.py).
#define VrxPIdbMarkerTop 17033
#define VrxPIdbMarkerBottom 17034
#define VrxPIdbMarkerLeft 17035
#define VrxPIdbMarkerCentre 17036
#define VrxPIdbMarkerRight 17037
