#pragma once

// Ids and styles of frames, panes and window commands. Included by resource
// scripts, so only #define lines.

// Frame styles: the title shows the active document's name after the
// frame's own title, or before it with FWS_PREFIXTITLE.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L

// Child windows of a frame: control bars take their place first, the pane
// (a view, or the MDI client area) gets what is left.
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF
// A frame's main pane waits under this id while a print preview shows.
#define AFX_IDW_PANE_SAVE 0xEA21
// The strip holding a print preview's command bar.
#define AFX_IDW_PREVIEW_BAR 0xE805

// Print preview's commands.
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_NUMPAGE 0xE301
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304
#define AFX_ID_PREVIEW_ZOOMIN 0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306
#define ID_FILE_PRINT 0xE107
#define ID_FILE_PRINT_PREVIEW 0xE109

// The pointer becomes the help cursor; the next click picks what to explain.
#define ID_CONTEXT_HELP 0xE145

// The MDI client numbers the Window menu's entries of the children from here.
#define AFX_IDM_FIRST_MDICHILD 0xFF00

// Window commands; a popup holding one of the range is the Window menu.
#define AFX_IDM_WINDOW_FIRST 0xE130
#define AFX_IDM_WINDOW_LAST 0xE13F
#define ID_WINDOW_NEW 0xE130
#define ID_WINDOW_ARRANGE 0xE131
#define ID_WINDOW_CASCADE 0xE132
#define ID_WINDOW_TILE_HORZ 0xE133
#define ID_WINDOW_TILE_VERT 0xE134

// The Edit menu's clipboard commands, routed to the active view.
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
