#pragma once

// The print preview's command bar: its toolbar and image strip, and the
// carrier button whose image the page-count button shows for two pages.

#define VrxPIdrPreviewToolbar 0x4240
#define VrxPIdPreviewTwoPageImage 0x423F
