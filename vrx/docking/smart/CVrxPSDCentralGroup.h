#pragma once

// The diamond of smart docking over the pane under the cursor: five markers
// (beside the pane on each side, into its tabs) in one topmost popup whose
// shape is the diamond joined with the markers' images.

#include "core/CObject.h"
#include "docking/smart/CVrxPCentralGroupMarker.h"
#include "docking/smart/CVrxPCentralGroupWnd.h"

class CVrxPSDCentralGroup : public CObject
{
    DECLARE_DYNCREATE(CVrxPSDCentralGroup)

public:
    static constexpr int markerCount = 5;

    CVrxPSDCentralGroup() = default;
    ~CVrxPSDCentralGroup() override;
    CVrxPSDCentralGroup(const CVrxPSDCentralGroup&) = delete;
    CVrxPSDCentralGroup& operator=(const CVrxPSDCentralGroup&) = delete;

    virtual BOOL Create(CWnd* pFrame);
    virtual void DestroyGroup();
    virtual void ShowGroup(BOOL bShow);
    // Centred on a screen rectangle; centre state 0 hides the centre marker,
    // 1 shows it, -1 leaves it. Answers whether the group moved.
    virtual BOOL Place(int nLeft, int nTop, int nRight, int nBottom, int nCentreState);
    // Codes 4..8, else null.
    virtual CVrxPCentralGroupMarker* GetMarker(int nCode);

    void SetMarkerEnabled(int nCode, BOOL bEnabled, BOOL bRedraw);
    void Redraw();

    BOOL IsCentreShown() const { return m_bCentreShown; }
    BOOL IsLayered() const { return m_bLayered; }
    HRGN GetDiamond() const { return m_hDiamond; }
    CVrxPCentralGroupWnd& GetGroupWnd() { return m_wnd; }

private:
    CVrxPCentralGroupWnd m_wnd;
    CVrxPCentralGroupMarker m_markers[markerCount];
    HRGN m_hDiamond = nullptr;
    BOOL m_bCreated = FALSE;
    BOOL m_bCentreShown = TRUE;
    BOOL m_bLayered = FALSE;
};
