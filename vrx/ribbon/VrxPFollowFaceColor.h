#pragma once

// A ribbon image list's drop-shade and faded images are built for the face
// colour they are drawn on; colorBuiltFor, kept beside the list, remembers
// the colour they were last built for.

#include "foundation/CVrxPToolbarImageList.h"

inline void VrxPFollowFaceColor(CVrxPToolbarImageList& images, COLORREF& colorBuiltFor, COLORREF colorFace)
{
    if (colorFace == colorBuiltFor)
    {
        return;
    }
    colorBuiltFor = colorFace;
    if (images.GetCount() > 0)
    {
        images.BuildDerivedImage(CVrxPToolbarImageList::dropShadeImage);
        images.BuildDerivedImage(CVrxPToolbarImageList::fadedImage);
    }
}
