/*
 * Finds each split cursor through the resource chain and keeps its handle in the global record.
 */
#include "foundation/VrxPSplitCursors.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPGlobals.h"

namespace
{
// hCursor refers to the field in the global record, so storing the result here makes later calls
// return at the first test.
HCURSOR LoadSplitCursorOnce(HCURSOR& hCursor, UINT nId, LPCTSTR lpszFallback)
{
    if (hCursor != NULL)
        return hCursor;
    const LPCTSTR lpszName = MAKEINTRESOURCE(nId);
    if (HINSTANCE hModule = AfxFindResourceHandle(lpszName, RT_GROUP_CURSOR))
        hCursor = ::LoadCursor(hModule, lpszName);
    // Reached both when no module has the resource and when loading it failed.
    if (hCursor == NULL)
        hCursor = ::LoadCursor(NULL, lpszFallback);
    return hCursor;
}
} // namespace

HCURSOR VrxPSplitCursorHorz()
{
    return LoadSplitCursorOnce(VrxPGlobals().cursorSplitHorz, CVrxPGlobals::idCursorSplitHorz, IDC_SIZEWE);
}

HCURSOR VrxPSplitCursorVert()
{
    return LoadSplitCursorOnce(VrxPGlobals().cursorSplitVert, CVrxPGlobals::idCursorSplitVert, IDC_SIZENS);
}
