#pragma once

// The Menu page tests' menus: the frame's default menu, and the document
// menu two templates share; the context menu previewed.
#define IDR_MENU_PAGE_DEFAULT 1230
#define IDR_MENU_PAGE_DOCUMENT 1231
#define IDR_MENU_PAGE_CONTEXT 1232
#define ID_MENU_PAGE_NEW 33200
#define ID_MENU_PAGE_CUT 33201
#define ID_MENU_PAGE_COPY 33202
