#pragma once

// One of the five markers of the diamond: it has no window of its own but
// draws into the group's, at its offset there, greyed while its side is
// not allowed.

#include "docking/smart/CVrxPSmartDockingMarker.h"
#include "gdi/CPen.h"

class CVrxPSDCentralGroup;

class CVrxPCentralGroupMarker : public CVrxPSmartDockingMarker
{
public:
    // Frame colour of the diamond while its centre marker is lit.
    static constexpr COLORREF highlightColor = CVrxPSmartDockingMarker::highlightColor;
    // How far the outline along a marker's sides stops short of the centre.
    static constexpr int outlineGap = 7;

    CVrxPCentralGroupMarker() = default;

    virtual BOOL Prepare(int nCode, CVrxPSDCentralGroup* pGroup);
    virtual void DeleteRegion();
    virtual void Draw(CDC& dc);

    void SetHighlight(BOOL bOn) override;
    BOOL HitTest(CPoint pointScreen) override;

    void SetEnabled(BOOL bEnabled) { m_bEnabled = bEnabled; }
    BOOL IsEnabled() const { return m_bEnabled; }
    // Its region in the group window's coordinates (owned by the marker).
    HRGN GetRegion() const { return m_hRegion; }

private:
    void DrawOutline(CDC& dc, const CRect& box) const;

    CVrxPSDCentralGroup* m_pGroup = nullptr;
    CPen m_penNormal;
    CPen m_penHighlight;
    COLORREF m_colorLook = 0;
    CPoint m_pointOffset;
    BOOL m_bEnabled = TRUE;
};
