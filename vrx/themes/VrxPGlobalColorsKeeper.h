#pragma once

// A temporary look works its palette out of the library's bar, caption and
// selection colours and writes them as it goes; this puts back, when it
// goes, what the current look had set, remaking a brush whose colour it
// gives back.

#include "foundation/CVrxPGlobals.h"
#include "themes/VrxPLookObjects.h"

class VrxPGlobalColorsKeeper
{
public:
    explicit VrxPGlobalColorsKeeper(BOOL bKeep) : m_bKeep(bKeep)
    {
        if (!m_bKeep)
            return;
        const CVrxPGlobals& globals = VrxPGlobals();
        for (size_t i = 0; i < count; i++)
            m_saved[i] = globals.*kept[i].color;
    }
    ~VrxPGlobalColorsKeeper()
    {
        if (!m_bKeep)
            return;
        CVrxPGlobals& globals = VrxPGlobals();
        for (size_t i = 0; i < count; i++)
        {
            if (globals.*kept[i].color == m_saved[i])
                continue;
            globals.*kept[i].color = m_saved[i];
            if (kept[i].brush != nullptr)
                RemakeBrush(globals.*kept[i].brush, m_saved[i]);
        }
    }
    VrxPGlobalColorsKeeper(const VrxPGlobalColorsKeeper&) = delete;
    VrxPGlobalColorsKeeper& operator=(const VrxPGlobalColorsKeeper&) = delete;

private:
    struct Kept
    {
        COLORREF CVrxPGlobals::*color;
        CBrush CVrxPGlobals::*brush;
    };
    static constexpr size_t count = 13;
    static constexpr Kept kept[count] = {
        {&CVrxPGlobals::colorBarFace, &CVrxPGlobals::brushBarFace},
        {&CVrxPGlobals::colorBarShade, nullptr},
        {&CVrxPGlobals::colorBarLightEdge, nullptr},
        {&CVrxPGlobals::colorBarDarkShade, nullptr},
        {&CVrxPGlobals::colorBarLight, nullptr},
        {&CVrxPGlobals::colorBarText, nullptr},
        {&CVrxPGlobals::colorActiveCaption, &CVrxPGlobals::brushActiveCaption},
        {&CVrxPGlobals::colorInactiveCaption, &CVrxPGlobals::brushInactiveCaption},
        {&CVrxPGlobals::colorCaptionText, nullptr},
        {&CVrxPGlobals::colorInactiveCaptionText, nullptr},
        {&CVrxPGlobals::colorSelection, &CVrxPGlobals::brushSelection},
        {&CVrxPGlobals::colorSelectionText, nullptr},
        {&CVrxPGlobals::colorLinkHot, nullptr},
    };
    BOOL m_bKeep;
    COLORREF m_saved[count] = {};
};
