#pragma once

// A pocket calculator laid out as the items of a popup menu bar: a display,
// a backspace key and a 5 x 5 grid of keys, then any extra command keys.
// It lives in the popup a browse edit opens under itself, where "=" writes
// the result back into the edit, or as a fixed control in a dialog. The
// arithmetic is CVrxPCalculatorArithmetic's; this bar shows it and feeds it
// keys from the mouse and the keyboard.

#include "panes/edits/CVrxPCalculatorArithmetic.h"
#include "toolbars/CVrxPPopupMenuBar.h"

#include <vector>

class CCalculatorButton;
class CCalculatorDisplay;
class CVrxPBrowseEdit;

class CVrxPCalculator : public CVrxPPopupMenuBar
{
    DECLARE_SERIAL(CVrxPCalculator)
public:
    static constexpr int gridSize = 5;
    static constexpr int minimumKeySize = 25;
    // Below this width or height the margins shrink to one pixel.
    static constexpr int smallClient = 150;

    CVrxPCalculator();
    CVrxPCalculator(double dValue, UINT nCommand, CVrxPBrowseEdit* pOwnerEdit);
    // A fixed calculator going with its dialog's object takes its window
    // along while its handlers can still run.
    ~CVrxPCalculator() override;

    // The calculator as a fixed child control of a dialog, its commands
    // going to the dialog. FALSE when the window could not be made.
    BOOL CreateControl(CWnd* pParentDialog, const CRect& rect, UINT nID);
    BOOL CreateWithDefaultStyle(CWnd* pParent, DWORD dwStyle, UINT nID) override;
    // Replaces the extra keys; a live calculator shows them at once.
    void SetExtraCommands(const std::vector<CString>& commands);
    const std::vector<CString>& ExtraCommands() const { return extraCommands; }
    // A torn-off copy goes on where the source's calculation stands: its
    // command, extra keys, value, operand, memory and display.
    void TakeStateOf(const CVrxPCalculator& source);

    // The display key first, then the keys of the table, then the extras.
    virtual void RebuildButtons();
    // A key of the calculator was pressed; TRUE when it was one of its keys.
    BOOL HandleButtonCommand(CVrxPToolbarButton* pButton) override;
    // The first key that answers the character or virtual key runs; FALSE
    // when none did.
    virtual BOOL ProcessKey(int nKey, BOOL bKeyDown);
    // An extra key pressed while no edit owns the calculator.
    virtual void OnUserCommand(UINT) {}

    CSize MeasureButtonsExtent(BOOL bVertical) override;
    CSize ComputeLayoutSize(int nMode, int nLength) override;
    void LayoutButtons() override;
    BOOL AllowsTextLabels() const override { return FALSE; }
    // Torn off or fixed, it is listed with the toolbars.
    BOOL IsListedOnToolbarsPage() const override { return TRUE; }
    // The calculator's own command prompt, whatever key asks.
    UINT ShowCommandPrompt(UINT) const override { return SendOwnCommandPrompt(commandId); }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void Serialize(CArchive& ar) override;

    CString DisplayText() const { return m_arithmetic.DisplayText(); }
    CCalculatorDisplay* Display() const;
    // The key with the text, or null.
    CCalculatorButton* KeyWithText(LPCTSTR lpszText) const;
    int Rows() const { return rows; }
    int Columns() const { return columns; }
    // The calculator sits in a dialog: the dialog's font, its commands.
    BOOL InDialog() const;

    UINT commandId;
    CVrxPBrowseEdit* ownerEdit;
    int marginV;
    int marginH;
    CRect displayRect;

protected:
    void DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pImages, BOOL bHighlighted,
                       BOOL bFromDisabledList) override;
    void DrawKey(CDC& dc, CCalculatorButton& key, BOOL bHot, BOOL bPressed);
    void DrawDisplay(CDC& dc, CCalculatorDisplay& display);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    // The mouse works the keys as a toolbar's buttons, not as menu rows.
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The font keys are measured and drawn in: the dialog's in a dialog.
    HGDIOBJ KeyFont() const;
    void UpdateDisplay();
    // "=" hands the result to the owner edit and closes the popup.
    void HandBackResult();
    void ClosePopup();

    CVrxPCalculatorArithmetic m_arithmetic;
    int rows;
    int columns;
    std::vector<CString> extraCommands;

public:
    // The keys paint as a toolbar's buttons, wherever they are drawn.
    void PaintItems(CDC& dc) override;
};
