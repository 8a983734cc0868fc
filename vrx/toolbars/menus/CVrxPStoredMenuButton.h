#pragma once

// What a menu button appends to its button record (CVrxPStoredButton.h):
// int32 tear-off id; int32 palette mode and int32 palette rows, only in
// stored states whose version carries them; then the sub-items as an object
// list (the count, then each button with its class). No window is touched,
// so the reader also builds natively.

#include "collections/CObList.h"
#include "core/CObject.h"

class CArchive;

class CVrxPStoredMenuButton
{
public:
    static constexpr int palettePairAfterVersion = 0x6051F;
    // Stored states of this version never had the pair.
    static constexpr int versionWithoutPalettePair = 0x70000;
    // More rows than this hold no palette of ours.
    static constexpr int maxPaletteRows = 1024;

    // Writer and reader ask the same question, so that what one writes the
    // other expects. nPackedVersion -1: no stored state was read.
    static bool CarriesPalettePair(int nPackedVersion)
    {
        return nPackedVersion > palettePairAfterVersion && nPackedVersion != versionWithoutPalettePair;
    }

    // The sub-items are written, not taken.
    void Store(CArchive& ar, bool bPalettePair, const CObList& subItems) const;
    // The sub-items, each a new object of pBase or a class derived from it,
    // are appended to subItems; what was read stays there when the archive's
    // exception is thrown for damaged data (a palette mode that is no flag,
    // rows out of range, another class, a null entry).
    void Load(CArchive& ar, bool bPalettePair, const CRuntimeClass* pBase, CObList& subItems);

    int tearOffId = 0;
    int paletteMode = 0;
    int paletteRows = 1;
};
