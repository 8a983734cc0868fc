#pragma once

// A button standing for a whole source toolbar: it shows and runs the command
// last chosen from it on a quick click; held for half a second, it drops the
// source's buttons down in a small frame under (or beside) itself.
//
// Archive, after the button record: int32 the source toolbar's control id
// (0 without one), the name (counted string), int32 the current image.

#include "toolbars/CVrxPToolbarButton.h"

class CVrxPDropDownFrame;
class CVrxPToolBar;

class CVrxPDropDownToolbarButton : public CVrxPToolbarButton
{
    DECLARE_SERIAL(CVrxPDropDownToolbarButton)
public:
    static constexpr UINT dropDownDelay = 500;
    static constexpr UINT_PTR timerId = 1;

    CVrxPDropDownToolbarButton();
    CVrxPDropDownToolbarButton(LPCTSTR lpszName, CVrxPToolBar* pSource);
    ~CVrxPDropDownToolbarButton() override;

    void Serialize(CArchive& ar) override;
    void AssignFrom(const CVrxPToolbarButton& other) override;
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;
    CSize MeasureSize(CDC* pDC, CSize sizeDefault, BOOL bHorizontal) override;
    // The chosen command's image keeps the place it has on its own bar.
    BOOL UsesBarPadding() const override { return !m_bDrawing && CVrxPToolbarButton::UsesBarPadding(); }
    void AttachToParent(CWnd* pParent) override;
    // A press starts the drop-down timer; its tick (or a second call) opens
    // or closes the frame. FALSE: the bar keeps the button pressed.
    BOOL HandleClick(CWnd* pBar, BOOL bDelayed) override;
    // FALSE while the timer still runs: the bar sends the current command.
    BOOL HandleClickRelease() override;
    // Asked for help, the button drops the source's buttons down as a held
    // press does, so that one of them can be asked about.
    BOOL HandleContextHelp(CWnd* pBar) override { return HandleClick(pBar, FALSE); }
    // The commands lists know the button by its name.
    int DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected) override;

    // Dropped on a menu, the button becomes a submenu of the source's
    // commands under its name. FALSE without a source or a menu target.
    BOOL FillFromDropData(CVrxPToolbarButton* pTarget) override;
    // The button's face is the chosen command's image: the image and text
    // items of the customise menu do not apply.
    BOOL AdjustCustomizeMenu(CMenu* pMenu) override;

    // The command and image of that command on the source toolbar.
    void SetDefaultCommand(UINT nID);
    void CloseDropDown() override;
    // The frame that is open, or null.
    CVrxPDropDownFrame* DropDownFrame() const { return m_pFrame; }
    CVrxPToolBar* SourceToolBar() const { return m_pSource; }
    const CString& GetName() const { return m_name; }
    int CurrentImage() const { return m_nCurrentImage; }
    // The current image is in the library's user image list.
    BOOL CurrentIsUserImage() const { return m_bCurrentUserImage; }
    // The button whose timer runs, or null.
    static CVrxPDropDownToolbarButton* PendingButton() { return pendingButton; }
    // Every button standing for this toolbar, which is going away, closes
    // its frame and is left without a source (a plain button of image 0).
    static void ForgetSourceToolBar(const CVrxPToolBar* pBar);

private:
    friend class CVrxPDropDownFrame;
    void DropDown(CWnd* pBar);
    void StopTimer();
    void CloseFrameAtOnce();
    static void CALLBACK OnTimerTick(HWND hWnd, UINT nMessage, UINT_PTR nId, DWORD dwTime);

    CVrxPToolBar* m_pSource;
    CString m_name;
    CVrxPDropDownFrame* m_pFrame;
    UINT_PTR m_nTimer;
    HWND m_hTimerWnd;
    int m_nCurrentImage;
    BOOL m_bCurrentUserImage;
    BOOL m_bDrawing = FALSE;
    static CVrxPDropDownToolbarButton* pendingButton;
};
