/*
 * Counts the pixels by colour, then compares each colour found with the commonest one.
 */
#include "InkContrast.h"

#include "foundation/VrxPContrast.h"

#include <map>

Legibility InkContrast(const std::vector<COLORREF>& pixels)
{
    std::map<COLORREF, int> counts;
    for (COLORREF color : pixels)
        ++counts[color];
    Legibility legibility = {0, 0, 1.0};
    int nMost = 0;
    // On a tie the lower COLORREF wins, as the map is ordered.
    for (const auto& entry : counts)
        if (entry.second > nMost)
        {
            legibility.ground = entry.first;
            nMost = entry.second;
        }
    // A one-colour or empty picture keeps ink equal to ground and ratio 1.0.
    legibility.ink = legibility.ground;
    for (const auto& entry : counts)
    {
        const double dRatio = VrxPContrastRatio(entry.first, legibility.ground);
        if (dRatio > legibility.ratio)
        {
            legibility.ink = entry.first;
            legibility.ratio = dRatio;
        }
    }
    return legibility;
}
