/*
 * Walks the library's list of toolbars and gathers the buttons that match both a command and a
 * runtime class.
 */
#include "toolbars/controls/VrxPButtonsByCommand.h"

#include "foundation/VrxPLibrary.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

std::vector<CVrxPToolbarButton*> VrxPCollectButtonsByCommand(UINT nID, const CRuntimeClass* pClass)
{
    // Holds plain pointers to buttons the bars still refer to, so the result should be used before
    // bars or buttons change.
    std::vector<CVrxPToolbarButton*> buttons;
    CObList& bars = VrxPAllToolBars();
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(bars.GetNext(pos));
        for (int i = 0; i < pBar->ButtonCount(); i++)
        {
            CVrxPToolbarButton* pButton = pBar->ButtonAt(i);
            if (pButton->commandId == nID && pButton->IsKindOf(pClass))
                buttons.push_back(pButton);
        }
    }
    return buttons;
}
