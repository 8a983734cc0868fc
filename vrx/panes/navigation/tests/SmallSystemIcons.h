#pragma once

// Four of the system's icons at the 16 x 16 of the toolbox's cells: taken at
// their large size they would be drawn cut to the cell's top left quarter.

#include "foundation/CVrxPToolbarImageList.h"

inline void AppendSmallSystemIcons(CVrxPToolbarImageList& images)
{
    for (LPCTSTR icon : {IDI_APPLICATION, IDI_INFORMATION, IDI_WARNING, IDI_QUESTION})
        images.AppendIcon(static_cast<HICON>(::LoadImage(NULL, icon, IMAGE_ICON, 16, 16, LR_SHARED)), TRUE);
}
