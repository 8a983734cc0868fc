#pragma once

// A ribbon element holding a one-line text box: an optional small image and
// label on the left, a box of fixed width on the right, and an optional
// spin. The box is a real child window, made at the first layout with room
// for it. Edits that share a command id show one text everywhere (ribbon,
// quick access toolbar, popups).

#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonBar;
class CVrxPRibbonEditSpin;
class CVrxPRibbonEditWindow;

class CVrxPRibbonEdit : public CVrxPRibbonButton
{
    DECLARE_DYNCREATE(CVrxPRibbonEdit)
public:
    // The window style of the box.
    static constexpr DWORD editStyle = WS_CHILD | WS_TABSTOP | ES_WANTRETURN | ES_AUTOHSCROLL;

    CVrxPRibbonEdit();
    CVrxPRibbonEdit(UINT nID, int nBoxWidth, LPCTSTR lpszLabel = nullptr, int nSmallImage = -1);
    ~CVrxPRibbonEdit() override;

    BOOL HighlightedFlag() const override;
    CSize RegularSize(CDC* pDC) override;
    CSize CompactSize(CDC* pDC) override;
    void EnsureTexts(CDC* pDC) override;
    void OnShownChanged(BOOL bShown) override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;
    void DrawInList(CDC* pDC, const CString& strText, int nImageWidth, CRect rect, BOOL bSelected) override;
    void Paint(CDC* pDC) override;
    BOOL CanStretch() const override;
    void Redraw() override;
    void OnPress(CPoint point) override;
    void OnRelease(CPoint point) override;
    void OnEnableChanged(BOOL bEnabled) override;

    virtual BOOL OwnsKeyboardFocus() const;
    virtual CVrxPRibbonEditWindow* CreateEditWindow(CWnd* pParent, DWORD dwStyle);
    // The Down key; a drop-down box opens its list.
    virtual void HandleDownKey();

    // Shows the text here and in every other edit of the id.
    void ApplyText(const CString& strText);
    const CString& GetText() const { return m_strText; }
    // The text the box typed in, without telling the other edits.
    void TakeTypedText(const CString& strText) { m_strText = strText; }
    void SetHasFocus(BOOL bHasFocus) { m_bHasFocus = bHasFocus; }

    void SetBoxWidth(int nWidth) { m_nBoxWidth = nWidth; }
    int GetBoxWidth() const { return m_nBoxWidth; }
    void SetDropDown(BOOL bDropDown) { m_bDropDown = bDropDown; }
    BOOL IsDropDown() const { return m_bDropDown; }
    // The spin is made together with the edit window.
    void EnableSpin(int nMin, int nMax);
    BOOL HasSpin() const { return m_bHasSpin; }
    CVrxPRibbonEditWindow* GetEditWindow() const { return m_pEditWindow; }
    CVrxPRibbonEditSpin* GetSpin() const { return m_pSpin; }
    // The ribbon bar the element belongs to, or null.
    CVrxPRibbonBar* FindRibbonBar() const;

private:
    void DestroyWindows();
    void PaintBox(CDC* pDC);

    BOOL m_bHasFocus;
    CString m_strText;
    CVrxPRibbonEditWindow* m_pEditWindow;
    CVrxPRibbonEditSpin* m_pSpin;
    int m_nBoxWidth;
    BOOL m_bDropDown;
    BOOL m_bHasSpin;
    int m_nSpinMin;
    int m_nSpinMax;
};
