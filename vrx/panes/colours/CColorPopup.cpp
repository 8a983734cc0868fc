/*
 * Shows a colour bar as the body of a popup menu. Both constructors pass the colours and captions
 * to the embedded bar, one for a popup with a choice of dialog, the other for a ribbon button.
 * OnCreate makes the bar's window along with the popup's, and CreatePopup then highlights the
 * selected colour. TearOffToToolbar makes a separate bar from a copy of the embedded one.
 */
#include "panes/colours/CColorPopup.h"

#include "panes/colours/CVrxPColorMenuButton.h"

IMPLEMENT_DYNAMIC(CColorPopup, CVrxPPopupMenu)

BEGIN_MESSAGE_MAP(CColorPopup, CVrxPPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace
{
// WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP with tooltips and fly-by: the
// popup draws the border.
const DWORD barStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | 0x30;
const UINT barId = 1;
} // namespace

CColorPopup::CColorPopup(const std::vector<COLORREF>& colorList, COLORREF colorSelected, LPCTSTR lpszAutomatic,
                         LPCTSTR lpszOther, LPCTSTR lpszDocument, const std::vector<COLORREF>& documentList,
                         int nColumns, int nRowsWhenHorizontal, int nColumnsWhenVertical, COLORREF colorAutomatic,
                         UINT nCommand, BOOL bUseSystemDialog)
    : m_colorBar(colorList, colorSelected, lpszAutomatic, lpszOther, lpszDocument, documentList, nColumns,
                 nRowsWhenHorizontal, nColumnsWhenVertical, colorAutomatic, nCommand)
{
    m_colorBar.useSystemDialog = bUseSystemDialog;
}

CColorPopup::CColorPopup(CVrxPRibbonColorButton* pRibbonButton, const std::vector<COLORREF>& colorList,
                         COLORREF colorSelected, LPCTSTR lpszAutomatic, LPCTSTR lpszOther, LPCTSTR lpszDocument,
                         const std::vector<COLORREF>& documentList, int nColumns, COLORREF colorAutomatic,
                         UINT nCommand)
    : m_colorBar(colorList, colorSelected, lpszAutomatic, lpszOther, lpszDocument, documentList, nColumns,
                 colorAutomatic, nCommand, pRibbonButton)
{
}

CVrxPColorMenuButton* CColorPopup::MenuButton() const
{
    // Null both when no button opened the popup and when the button is of another kind.
    return dynamic_cast<CVrxPColorMenuButton*>(openingButton);
}

int CColorPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes the window's creation fail, so no colour popup opens in customize mode.
    if (CVrxPToolBar::customizeMode)
        return -1;
    // Calls the mini frame's handler directly instead of the popup menu's, because the body made
    // here is the colour bar.
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_colorBar.CreateBar(this, MenuBarStyle(barStyle), barId))
        return -1;
    return 0;
}

BOOL CColorPopup::CreatePopup(CWnd* pParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnReceiver)
{
    // A popup that failed has deleted itself.
    if (!CVrxPPopupMenu::CreatePopup(pParent, x, y, hMenu, bLocked, bOwnReceiver))
        return FALSE;
    // Needs the bar's window, and must stay behind the check above: after a failure m_colorBar is
    // gone with the popup.
    m_colorBar.HighlightSelection();
    return TRUE;
}

CVrxPColorBar* CColorPopup::TearOffToToolbar(CFrameWnd* pFrame, UINT nID, const CString& title) const
{
    const CVrxPColorMenuButton* pButton = MenuButton();
    if (pButton == nullptr)
        return nullptr;
    // The embedded bar is a member and ends with the popup, so the toolbar needs a copy on the
    // heap. It carries the button's command.
    CVrxPColorBar* pBar = new CVrxPColorBar(m_colorBar, pButton->commandId);
    if (!pBar->CreateBar(pFrame, tornOffBarStyle, nID))
    {
        // Nobody else has the pointer yet. On success it goes to the caller.
        delete pBar;
        return nullptr;
    }
    FinishTornOffBar(pBar, title, CBRS_ALIGN_ANY);
    return pBar;
}
