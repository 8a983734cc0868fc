#pragma once

// The floating frame of a tasks pane. Its caption carries the pane's Back
// and Forward buttons at the left and a button dropping the menu of the
// pane's pages; they show while the pane has more than one page. Its border
// is 3 pixels whatever it hosts, and its buttons keep the inactive
// caption's colours.

#include "docking/CVrxPMiniFrameWnd.h"

class CVrxPTasksPane;

class CVrxPTaskPaneMiniFrameWnd : public CVrxPMiniFrameWnd
{
    DECLARE_DYNCREATE(CVrxPTaskPaneMiniFrameWnd)
public:
    static constexpr int borderWidth = 3;

    // The frame's buttons and the navigation buttons, always.
    void RebuildCaptionButtons(DWORD dwFlags) override;
    CRect GetBorderSize() const override;
    void OnCaptionButtonClick(int nHitCode) override;
    // The hosted tasks pane, or null.
    CVrxPTasksPane* HostedTasksPane() const;
    // The navigation buttons follow the pane's pages and history.
    void RefreshNavigationButtons();
    BOOL IsMenuOpen() const { return m_bMenuOpen; }
    // The navigation buttons' tips; the frame's own buttons keep theirs.
    static constexpr const char backTip[] = "Back";
    static constexpr const char forwardTip[] = "Forward";
    static constexpr const char menuTip[] = "Other Tasks Pane";

protected:
    CVrxPMiniFrameTitleButton* AddCaptionButton(int nHitCode) override;
    void PaintCaptionButtons(CDC* pDC) override;
    // While the page menu shows, its button stays pressed.
    void TrackCaptionButtonHover(CPoint pointScreen) override;
    void ResetCaptionButtonStates() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnNcPaint();

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bMenuOpen = FALSE;
};
