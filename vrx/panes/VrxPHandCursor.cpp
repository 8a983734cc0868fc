/*
 * Loads the hand cursor at the first call and keeps it in the shared globals for later calls.
 */
#include "panes/VrxPHandCursor.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPGlobals.h"

HCURSOR VrxPHandCursor()
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (globals.cursorHand == NULL)
    {
        HINSTANCE hInstance =
            AfxFindResourceHandle(MAKEINTRESOURCE(CVrxPGlobals::idCursorHand), RT_GROUP_CURSOR);
        if (hInstance != NULL)
            globals.cursorHand = ::LoadCursor(hInstance, MAKEINTRESOURCE(CVrxPGlobals::idCursorHand));
        // Also reached when the resource was found but did not load.
        if (globals.cursorHand == NULL)
            globals.cursorHand = ::LoadCursor(NULL, IDC_HAND);
    }
    return globals.cursorHand;
}
