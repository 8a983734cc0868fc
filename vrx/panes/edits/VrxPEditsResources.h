#pragma once

// The browse edit's button images: browse, (spare), calculator; 16 x 16
// each, magenta transparent, in high colour and in 16 colours.
#define VrxPIdbBrowseButtonsHighColor 17049
#define VrxPIdbBrowseButtons 17032
