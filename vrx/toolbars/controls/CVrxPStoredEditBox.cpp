/*
 * Reads or writes one edit box record; the version passed in, not the stream, decides which
 * trailing fields are present, so writer and reader must be given the same one.
 */
#include "toolbars/controls/CVrxPStoredEditBox.h"

#include "files/CArchive.h"

void CVrxPStoredEditBox::Serialize(CArchive& ar, int nPackedVersion)
{
    const bool bContextMenuId = CarriesContextMenuId(nPackedVersion);
    const bool bCalculator = CarriesCalculatorFlag(nPackedVersion);
    if (ar.IsStoring())
    {
        ar << width << editStyle << text;
        if (bContextMenuId)
            ar << contextMenuId;
        if (bCalculator)
            ar << calculator;
        return;
    }
    ar >> width >> editStyle >> text;
    if (bContextMenuId)
        ar >> contextMenuId;
    if (bCalculator)
        ar >> calculator;
}
