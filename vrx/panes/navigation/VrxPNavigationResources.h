#pragma once

// The tasks pane's navigation toolbar images: Back, Forward, Home, Close,
// light grey transparent; 12 x 12 in 16 colours and 16 x 16 in high colour.
#define VrxPIdbTasksPaneNavigation 17019
#define VrxPIdbTasksPaneNavigationHighColor 17052

// The outlook page window's options dialog: its pages' order and which
// of them show.
#define VrxPIddPageOrder 17004
#define VrxPIdcPageList 16923
#define VrxPIdcPageMoveUp 17025
#define VrxPIdcPageMoveDown 17026
#define VrxPIdcPageReset 16613
