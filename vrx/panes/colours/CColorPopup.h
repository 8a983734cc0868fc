#pragma once

// The popup whose body is a colour bar. The colour menu button opens it
// through the menu chain; a pick closes the chain and sends the command.

#include "panes/colours/CVrxPColorBar.h"
#include "toolbars/CVrxPPopupMenu.h"

class CVrxPColorMenuButton;
class CVrxPRibbonColorButton;

class CColorPopup : public CVrxPPopupMenu
{
    DECLARE_DYNAMIC(CColorPopup)
public:
    CColorPopup(const std::vector<COLORREF>& colorList, COLORREF colorSelected, LPCTSTR lpszAutomatic,
                LPCTSTR lpszOther, LPCTSTR lpszDocument, const std::vector<COLORREF>& documentList, int nColumns,
                int nRowsWhenHorizontal, int nColumnsWhenVertical, COLORREF colorAutomatic, UINT nCommand,
                BOOL bUseSystemDialog);
    // The popup of a ribbon colour button, which takes the pick.
    CColorPopup(CVrxPRibbonColorButton* pRibbonButton, const std::vector<COLORREF>& colorList, COLORREF colorSelected,
                LPCTSTR lpszAutomatic, LPCTSTR lpszOther, LPCTSTR lpszDocument,
                const std::vector<COLORREF>& documentList, int nColumns, COLORREF colorAutomatic, UINT nCommand);

    CVrxPPopupMenuBar* MenuBar() const override { return &m_colorBar; }
    CVrxPColorBar& ColorBar() { return m_colorBar; }
    // The grid takes the keys: arrows move the highlight, Return picks.
    BOOL HasFocusableControls() const override { return TRUE; }
    // The selected colour's cell is the keyboard's start.
    BOOL CreatePopup(CWnd* pParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE,
                     BOOL bOwnReceiver = FALSE) override;
    // The colour menu button that opened the popup, or null.
    CVrxPColorMenuButton* MenuButton() const;
    // Only a colour menu button's popup leaves a bar of its colours, for
    // the button's command; null otherwise or when the bar fails.
    CVrxPColorBar* TearOffToToolbar(CFrameWnd* pFrame, UINT nID, const CString& title) const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()

private:
    mutable CVrxPColorBar m_colorBar;
};
