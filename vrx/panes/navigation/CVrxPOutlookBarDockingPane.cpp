/*
 * Registers the outlook bar's runtime class as the tabbed bar class at construction.
 */
#include "panes/navigation/CVrxPOutlookBarDockingPane.h"

#include "panes/navigation/CVrxPOutlookBar.h"

IMPLEMENT_DYNCREATE(CVrxPOutlookBarDockingPane, CVrxPDockingCBWrapper)

CVrxPOutlookBarDockingPane::CVrxPOutlookBarDockingPane()
{
    SetTabbedBarClass(RUNTIME_CLASS(CVrxPOutlookBar));
}
