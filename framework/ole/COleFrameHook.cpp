/*
 * Passes a frame's new layout on to the active item.
 */
#include "ole/COleFrameHook.h"

#include "ole/COleClientItem.h"

void COleFrameHook::OnRecalcLayout()
{
    m_pActiveItem->ResizeActiveObjectBorder();
}
