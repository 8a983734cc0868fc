/*
 * Fills the popup with the quick customise entries and reports that as done.
 */
#include "docking/mdi/CVrxPFrameSlots.h"

#include "toolbars/chevron/CVrxPCustomizeMenuButton.h"

BOOL CVrxPFrameSlots::FillCustomizeMenu(CVrxPPopupMenu* pPopup, UINT)
{
    CVrxPCustomizeMenuButton::FillQuickCustomizeMenu(pPopup);
    return TRUE;
}
