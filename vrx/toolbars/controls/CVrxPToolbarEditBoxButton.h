#pragma once

// A toolbar button hosting a single-line edit. The button's text is the
// persistent state; the edit window, a child of the bar, is kept in step
// with it. A change the user types goes to the bar's owner as the button's
// command with EN_UPDATE and into every other edit box button of the
// command. On a vertical bar it is an ordinary button. Its archive follows
// the button record as CVrxPStoredEditBox.h describes.

#include "toolbars/CVrxPToolbarButton.h"

class CVrxPEditBoxField;

class CVrxPToolbarEditBoxButton : public CVrxPToolbarButton
{
    DECLARE_SERIAL(CVrxPToolbarEditBoxButton)
public:
    // The edit keeps this far inside the button's sides.
    static constexpr int editInsetX = 3;
    // Class-wide: the looks that draw flat frame a hot edit with a line
    // instead of the sunken edge.
    static BOOL flatStyle;

    CVrxPToolbarEditBoxButton();
    ~CVrxPToolbarEditBoxButton() override;

    void Serialize(CArchive& ar) override;
    void AssignFrom(const CVrxPToolbarButton& other) override;
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;
    CSize MeasureSize(CDC* pDC, CSize sizeDefault, BOOL bHorizontal) override;
    // A click on a shown edit belongs to the edit.
    BOOL OnClick(CWnd* pBar) override;
    void AttachToParent(CWnd* pParent) override;
    void OnPositionChanged() override;
    // A copy listed by the customise dialog takes a live button's state.
    void OnAddedToCommandsPage() override;
    void DrawCommandListPicture(CDC* pDC, const CRect& rectRow, int nUsedWidth) override;
    HWND HostedWindowHandle() const override;
    HBRUSH HostedControlColor(CDC* pDC, UINT nCtlColor) override;
    BOOL RegisterHostedTooltip(CWnd* pBar, UINT_PTR nTool, CToolTipCtrl* pTip, CString& text) override;
    void RefreshFonts() override;
    BOOL OnControlNotify(UINT nCode) override;
    BOOL DrawsHotBorder() const override { return !IsFieldVisible(); }

    virtual CWnd* MakeEditWindow(CWnd* pParent, const CRect& rect);
    // A text differing from the stored one (case-sensitive) is stored and
    // written into the edit window without being forwarded to the owner.
    virtual void ReplaceText(const CString& text);
    // The edit window's rectangle in its parent, one pixel larger all round.
    virtual void QueryEditFrame(CRect& rect) const;
    // Called whenever the button shows or hides its edit window.
    virtual void OnFieldVisibility(BOOL bShown) {}

    void SetHotState(BOOL bHot);
    BOOL IsHot() const { return m_bHot; }
    void OnWidthChanged(int nWidth) override;
    // Customise mode may widen or narrow the button by its right edge.
    BOOL AllowsStretching() const override { return TRUE; }
    void ShowHostedControl(BOOL bShow) override;
    // The edit takes the command's state; while customising it waits.
    void ApplyStyle(UINT nStyle) override;

    const CString& GetContents() const { return m_text; }
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int nWidth) { m_nWidth = nWidth; }
    DWORD GetEditStyle() const { return m_dwEditStyle; }
    UINT GetContextMenuId() const { return m_nContextMenuId; }
    void SetContextMenuId(UINT nMenuId) { m_nContextMenuId = nMenuId; }
    BOOL HasCalculator() const { return m_bCalculator; }
    // The edit's button then opens a calculator whose "=" fills the edit.
    void EnableCalculator(BOOL bOn);
    CWnd* EditWindow() const;

protected:
    BOOL IsFieldVisible() const;
    BOOL IsDisabled() const;

    DWORD m_dwEditStyle;
    CVrxPEditBoxField* m_pEdit;
    CString m_text;
    BOOL m_bSettingText;
    int m_nWidth;
    BOOL m_bHorizontal;
    BOOL m_bHot;
    UINT m_nContextMenuId;
    BOOL m_bCalculator;
    // The label's size under the edit, from the last measuring.
    CSize m_sizeLabel;
};
