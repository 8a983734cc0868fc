#pragma once

// The frame helper's side of a frame caption that the look draws: when the
// current look owns the frames' non-client area, the frame loses its Windows
// caption (WS_BORDER), keeps the caption band in WM_NCCALCSIZE, and this
// lays out its close, maximise and minimise buttons, hit-tests and tracks
// them, posts their system commands, and lets the look paint and shape the
// non-client area. A ribbon bar in caption mode draws the caption in the
// frame's client area instead: the frame then loses its Windows caption
// too, and the ribbon's free caption band answers as the caption. With any
// other look and no such ribbon everything here stands aside.

#include "collections/CObList.h"
#include "strings/CRect.h"

class CFrameWnd;
class CWnd;
class CVrxPFrameTitleButton;
class CVrxPRibbonBar;

class CVrxPFrameCaption
{
public:
    static constexpr int hitClose = 19;
    static constexpr int hitMaximize = 26;
    static constexpr int hitMinimize = 27;

    explicit CVrxPFrameCaption(CFrameWnd* pFrame) : frame(pFrame) {}
    ~CVrxPFrameCaption();
    CVrxPFrameCaption(const CVrxPFrameCaption&) = delete;
    CVrxPFrameCaption& operator=(const CVrxPFrameCaption&) = delete;

    static BOOL Owned();
    CRect CaptionRect() const;
    void LayoutCaptionButtons();
    UINT HitTestNonClient(CPoint screenPoint) const;
    CVrxPFrameTitleButton* FindCaptionButton(int nHitCode) const;
    void RedrawCaptionButton(CVrxPFrameTitleButton* pButton);
    BOOL PaintNonClient();
    BOOL CalcNonClientSize(BOOL bCalcValid, NCCALCSIZE_PARAMS* pParams);
    BOOL OnNcActivateFrame(BOOL bActive);
    void OnAppActivated(BOOL bActive);
    // After the frame's WM_SETTEXT.
    void OnTitleChanged();
    // After WM_DWMCOMPOSITIONCHANGED.
    void OnCompositionChanged();
    // The frame's visible ribbon in caption mode, or null.
    CVrxPRibbonBar* CaptionRibbonBar() const;
    // After the frame listed a bar of its own.
    void OnBarRegistered(CWnd* pBar);
    void OnFramePosChanging(WINDOWPOS* pPos);
    void ComputeMaximizedBounds(MINMAXINFO* pInfo) const;
    void ApplyVisualManager();
    void PressCaptionButton();
    int TrackNcMouse(UINT nHit, int x, int y);
    int TrackCaptionMouse(int x, int y);
    int TrackCaptionButtons(CPoint screenPoint);
    void ReleaseCaptionButtons();
    void ClickCaptionButton();
    BOOL HandleNonClient(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& nResult);

    CFrameWnd* frame;
    CObList captionButtons;
    int hotButton = 0;
    int pressedButton = 0;
    CRect updateRect;
    BOOL regionSet = FALSE;
    BOOL createdWithBorder = FALSE;

private:
    // The buttons' places in the caption band, nothing painted; FALSE
    // while the look draws no caption.
    BOOL PlaceCaptionButtons();
    void FitMaximizedChild() const;
    void FitMaximizedFrame() const;
};
