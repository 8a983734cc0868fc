/*
 * Loads the week cursor from the module that holds it at the first call and returns the same
 * handle afterwards.
 */
#include "VrxPWeekCursor.h"

#include "VrxPPlannerResources.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPResourceScope.h"

HCURSOR VrxPWeekCursor()
{
    // A null result is kept as well, so a failed load is not tried again.
    static const HCURSOR hCursor = [] {
        // The scope stays alive across both the module lookup and the load.
        CVrxPResourceScope scope;
        LPCTSTR lpszName = MAKEINTRESOURCE(VrxPIdcWeekCursor);
        return ::LoadCursor(AfxFindResourceHandle(lpszName, RT_GROUP_CURSOR), lpszName);
    }();
    return hCursor;
}
