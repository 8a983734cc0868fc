#pragma once

// What a combo box button appends to its button record in an archive. No
// window is touched here, so the reader also builds natively.
//
// Int32 each in the archive's byte order unless said: width, combo style,
// selection, text (counted string), drop-down height, the context menu id
// only in stored states of version 0x60410 or later, the entry texts (a
// string list: count, then each counted string), then one int32 of entry
// data per entry text, without a count of its own.

#include "collections/CList.h"
#include "collections/CStringList.h"
#include "strings/CString.h"

class CArchive;

class CVrxPStoredComboBox
{
public:
    static constexpr int contextMenuIdVersion = 0x60410;
    static constexpr DWORD defaultComboStyle = 0x50200403;
    static constexpr int defaultWidth = 150;
    static constexpr int defaultDropDownHeight = 150;

    // nPackedVersion -1: no stored state was read (or there is no workspace).
    static bool CarriesContextMenuId(int nPackedVersion) { return nPackedVersion >= contextMenuIdVersion; }

    // Loading leaves one data value per entry text; an archive that ends
    // early throws the archive's exception.
    void Serialize(CArchive& ar, bool bContextMenuId);

    int width = defaultWidth;
    DWORD comboStyle = defaultComboStyle;
    int selection = -1;
    CString text;
    int dropDownHeight = defaultDropDownHeight;
    UINT contextMenuId = 0;
    CStringList entries;
    CList<DWORD, DWORD> entryData;
};
