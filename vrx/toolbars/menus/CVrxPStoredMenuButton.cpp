#include "toolbars/menus/CVrxPStoredMenuButton.h"

#include "files/CArchive.h"
#include "toolbars/CVrxPStoredButton.h"

void CVrxPStoredMenuButton::Store(CArchive& ar, bool bPalettePair, const CObList& subItems) const
{
    ar << tearOffId;
    if (bPalettePair)
        ar << paletteMode << paletteRows;
    ar.WriteCount(static_cast<DWORD_PTR>(subItems.GetCount()));
    for (POSITION pos = subItems.GetHeadPosition(); pos != NULL;)
        ar.WriteObject(subItems.GetNext(pos));
}

void CVrxPStoredMenuButton::Load(CArchive& ar, bool bPalettePair, const CRuntimeClass* pBase, CObList& subItems)
{
    ar >> tearOffId;
    paletteMode = 0;
    paletteRows = 1;
    if (bPalettePair)
    {
        ar >> paletteMode >> paletteRows;
        // The rows divide the palette's items: none would divide by zero.
        if ((paletteMode != 0 && paletteMode != 1) || paletteRows < 1 || paletteRows > maxPaletteRows)
            AfxThrowArchiveException(CArchiveException::genericException);
    }
    VrxPReadButtonList(ar, pBase, subItems);
}
