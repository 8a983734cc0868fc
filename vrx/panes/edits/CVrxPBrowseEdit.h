#pragma once

// A single-line edit with a small button at its right edge, drawn in its
// non-client area. The button shows a label ("..." by default) and runs
// OnBrowse, which a derived class gives its action; Alt+Down and Alt+Right
// run it too. In calculator mode the button opens a calculator under the
// edit whose "=" writes the result back, and typing is held to a number.
// After a browse action changed the text the owner hears of it as if the
// user had typed.

#include "controls/CEdit.h"
#include "gdi/CImageList.h"
#include "strings/CRect.h"
#include "strings/CString.h"

#include <vector>

class CDC;
class CVrxPCalculator;
class CVrxPCalculatorPopup;

class CVrxPBrowseEdit : public CEdit
{
public:
    static constexpr int modeNone = 0;
    static constexpr int modeBrowse = 1;
    static constexpr int modeCalculator = 2;
    static constexpr int defaultButtonWidth = 20;
    static constexpr int imageSize = 16;
    // The default images: browse, (spare), calculator.
    static constexpr int browseImage = 0;
    static constexpr int calculatorImage = 2;

    CVrxPBrowseEdit();
    ~CVrxPBrowseEdit() override;

    void ShowBrowseButton(BOOL bShow = TRUE, LPCTSTR lpszLabel = "...");
    // The button opens a calculator (with the extra keys, if any) and
    // typing is held to a number.
    void UseCalculatorBrowse(const std::vector<CString>* pExtraCommands = nullptr);
    CVrxPCalculatorPopup* CalculatorPopup() const { return calculatorPopup; }
    // The calculator's window is going: the edit forgets it and takes the focus.
    void OnCalculatorClosed();
    int GetMode() const { return m_nMode; }
    const CRect& GetButtonRect() const { return m_buttonRect; }
    int GetButtonWidth() const { return m_nButtonWidth; }
    BOOL IsButtonPressed() const { return m_bPressedInside; }
    BOOL IsButtonHot() const { return m_bHot; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The base only takes the focus.
    virtual void OnBrowse();
    virtual void DrawBrowseButton(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot);
    virtual void RecalcNcLayout();
    // EN_CHANGE, then EN_UPDATE, posted to the owner.
    virtual void OnAfterUpdate();
    // FALSE for a character that would not keep the text a number.
    virtual BOOL FilterChar(UINT nChar);
    // An extra key of the calculator was pressed.
    virtual void OnCalculatorCommand(CVrxPCalculator*, UINT) {}

protected:
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();

    DECLARE_MESSAGE_MAP()

private:
    BOOL OverButton(CPoint clientPoint) const;
    void StartPress();
    void ClearButtonState();
    void LoadDefaultImages();
    void OpenCalculator();
    // FALSE when no calculator was open.
    BOOL CloseCalculator();

    CRect m_buttonRect;
    BOOL m_bPressedInside;
    BOOL m_bHot;
    BOOL m_bTracking;
    int m_nMode;
    CString m_label;
    int m_nButtonWidth;
    CImageList m_images;
    int m_nImageWidth;
    int m_nImageHeight;
    CVrxPCalculatorPopup* calculatorPopup;
    std::vector<CString> calculatorCommands;
    // The press on the button closed the open calculator: its release
    // does not open another.
    BOOL m_bPressClosedCalculator;
};
