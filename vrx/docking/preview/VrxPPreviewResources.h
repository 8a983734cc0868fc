#pragma once

// The print preview's command bar: its toolbar with its 16-colour image
// strip, the strip shown instead where high-colour images are allowed, and
// the carrier button whose image the page-count button shows for two pages.

#define VrxPIdrPreviewToolbar 0x4240
#define VrxPIdPreviewTwoPageImage 0x423F
#define VrxPIdbPreviewHighColourImages 0x423D
