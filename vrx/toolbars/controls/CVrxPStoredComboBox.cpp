/*
 * Moves one combo record through an archive with the same field order in both directions; the
 * caller decides whether the menu id is part of the stream.
 */
#include "toolbars/controls/CVrxPStoredComboBox.h"

#include "files/CArchive.h"

void CVrxPStoredComboBox::Serialize(CArchive& ar, bool bContextMenuId)
{
    if (ar.IsStoring())
    {
        ar << width << comboStyle << selection << text << dropDownHeight;
        if (bContextMenuId)
            ar << contextMenuId;
        entries.Serialize(ar);
        POSITION posData = entryData.GetHeadPosition();
        for (POSITION pos = entries.GetHeadPosition(); pos != NULL; entries.GetNext(pos))
        {
            // A missing value is written as 0 so the reader still finds one per text.
            const DWORD dwData = posData != NULL ? entryData.GetNext(posData) : 0;
            ar << dwData;
        }
        return;
    }
    ar >> width >> comboStyle >> selection >> text >> dropDownHeight;
    if (bContextMenuId)
        ar >> contextMenuId;
    entries.RemoveAll();
    entryData.RemoveAll();
    entries.Serialize(ar);
    // The number of values is not stored: it follows from the texts just read, so three texts mean
    // three values come next.
    for (INT_PTR i = 0; i < entries.GetCount(); i++)
    {
        DWORD dwData = 0;
        ar >> dwData;
        entryData.AddTail(dwData);
    }
}
