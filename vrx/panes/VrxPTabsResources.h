#pragma once

// The tab strip buttons' tooltips; the close button's is the panes' own
// "Close" (VrxPIdsPaneClose, 16032).
#define VrxPIdsScrollLeft 16034
#define VrxPIdsScrollRight 16035
// The next button's tip while it drops down the list of tabs.
#define VrxPIdsActiveFiles 17043
