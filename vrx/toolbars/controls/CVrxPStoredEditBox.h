#pragma once

// What an edit box button appends to its button record in an archive. No
// window is touched here, so the reader also builds natively.
//
// Int32 each in the archive's byte order unless said: width, edit style,
// text (counted string), then the context menu id in stored states of a
// version above 0x6040F, and the calculator flag in those above 0x6071F;
// version 0x70000 carries neither. Writing emits exactly what reading the
// same version takes, so records that follow in the stream stay in step.

#include "strings/CString.h"

class CArchive;

class CVrxPStoredEditBox
{
public:
    static constexpr int contextMenuIdVersion = 0x60410;
    static constexpr int calculatorVersion = 0x60720;
    // A version that carries neither of the two fields.
    static constexpr int bareVersion = 0x70000;
    static constexpr DWORD defaultEditStyle = 0x50000080;
    static constexpr int defaultWidth = 150;

    // nPackedVersion -1: no stored state was read (or there is no workspace).
    static bool CarriesContextMenuId(int nPackedVersion)
    {
        return nPackedVersion >= contextMenuIdVersion && nPackedVersion != bareVersion;
    }
    static bool CarriesCalculatorFlag(int nPackedVersion)
    {
        return nPackedVersion >= calculatorVersion && nPackedVersion != bareVersion;
    }

    void Serialize(CArchive& ar, int nPackedVersion);

    int width = defaultWidth;
    DWORD editStyle = defaultEditStyle;
    CString text;
    UINT contextMenuId = 0;
    BOOL calculator = FALSE;
};
