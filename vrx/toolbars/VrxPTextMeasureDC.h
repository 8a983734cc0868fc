#pragma once

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"

#include <windows.h>

// A memory DC with the bars' regular font, for measuring their text: it
// measures as a window's own DC would, without asking the window system for
// one.
class VrxPTextMeasureDC
{
public:
    VrxPTextMeasureDC()
        : m_hDC(::CreateCompatibleDC(NULL)), m_hOldFont(::SelectObject(m_hDC, VrxPGlobals().fontRegular.GetSafeHandle()))
    {
    }
    ~VrxPTextMeasureDC()
    {
        ::SelectObject(m_hDC, m_hOldFont);
        ::DeleteDC(m_hDC);
    }
    VrxPTextMeasureDC(const VrxPTextMeasureDC&) = delete;
    VrxPTextMeasureDC& operator=(const VrxPTextMeasureDC&) = delete;

    CDC* GetDC() const { return CDC::FromHandle(m_hDC); }

private:
    HDC m_hDC;
    HGDIOBJ m_hOldFont;
};
